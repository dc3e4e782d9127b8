"""Whether the Qt that PyQt6 runs on is the one this module was built for.

The module is compiled against one Qt, and PyQt6 loads a Qt of its own choosing: Debian's PyQt6
the system's, pip's PyQt6 wheels a copy they bring. Two copies of Qt in one process, or a
module's widgets handled by a Qt older or of another minor version than it was compiled for,
fail in ways that say nothing of the cause; so the module refuses to load, with one message.
"""

import os


def loaded_qt_cores(maps_path="/proc/self/maps"):
    """The real paths of the QtCore libraries mapped into this process, or None when the
    system does not say."""
    try:
        with open(maps_path, encoding="utf-8", errors="replace") as maps:
            lines = maps.read().splitlines()
    except OSError:
        return None
    found = set()
    for line in lines:
        fields = line.split(None, 5)
        if len(fields) == 6 and os.path.basename(fields[5]).startswith("libQt6Core.so"):
            found.add(os.path.realpath(fields[5]))
    return sorted(found)


def _minor(version):
    return tuple(int(part) for part in version.split(".")[:2])


def _at_least(version, floor):
    def parts(v):
        return tuple(int(part) for part in v.split("."))
    return parts(version) >= parts(floor)


def qt_problem(loaded, runtime_version, built_library, built_version):
    """What keeps the module from running on this process's Qt, in one line; None when nothing.

    loaded: the real paths of the QtCore libraries mapped (None: unknown, only the version is
    checked); runtime_version: the version of the Qt running (qVersion()); built_library: the
    path of the QtCore library the module was linked with; built_version: the Qt version it was
    compiled with."""
    built_dir = os.path.dirname(os.path.realpath(built_library))
    fix = ("use the PyQt6 of that Qt (on Debian: the package python3-pyqt6 and Debian's "
           "/usr/bin/python3), or build morvane with the interpreter whose PyQt6 you use")
    if loaded is not None:
        others = sorted({os.path.dirname(path) for path in loaded} - {built_dir})
        if others:
            return (f"morvane was built for the Qt {built_version} in {built_dir}, but PyQt6 "
                    f"runs on another copy of Qt, in {', '.join(others)}: {fix}")
    if (_minor(runtime_version) != _minor(built_version)
            or not _at_least(runtime_version, built_version)):
        return (f"morvane was built for Qt {built_version}, but PyQt6 runs on Qt "
                f"{runtime_version}: {fix}")
    return None
