"""The module refuses to load on a Qt that is not its own, with one message."""

import os
import shutil

import pytest

from conftest import run_python
from morvane import _build
from morvane._qt_check import loaded_qt_cores, qt_problem

BUILT = "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2"


@pytest.mark.parametrize("loaded, running, problem", [
    ([BUILT], "6.4.2", None),
    # A later patch release of the same Qt is the same Qt to the module.
    ([BUILT], "6.4.3", None),
    # Where the process does not say which files it maps, the version alone is checked.
    (None, "6.4.2", None),
    (None, "6.4.1", "built for Qt 6.4.2, but PyQt6 runs on Qt 6.4.1"),
    ([BUILT], "6.5.0", "built for Qt 6.4.2, but PyQt6 runs on Qt 6.5.0"),
    ([BUILT], "7.0.0", "runs on Qt 7.0.0"),
    # pip's PyQt6 brings its own Qt, even of the very same version.
    (["/venv/PyQt6/Qt6/lib/libQt6Core.so.6"], "6.4.2", "another copy of Qt, in /venv/PyQt6/Qt6/lib"),
    # Two copies in one process: the library's and another.
    ([BUILT, "/opt/qt/lib/libQt6Core.so.6"], "6.4.2", "another copy of Qt, in /opt/qt/lib"),
])
def test_qt_problem(loaded, running, problem):
    said = qt_problem(loaded, running, BUILT, "6.4.2")
    if problem is None:
        assert said is None
    else:
        assert problem in said
        assert "python3-pyqt6" in said


def test_this_process_maps_the_qt_the_module_was_built_with():
    mapped = loaded_qt_cores()
    assert mapped == [os.path.realpath(_build.QT_LIBRARY)]


def test_another_copy_of_qt_is_refused_on_import(tmp_path):
    # PyQt6 finds libQt6Core.so.6 first in LD_LIBRARY_PATH: a copy of the same file is another
    # copy to the module all the same.
    shutil.copy(os.path.realpath(_build.QT_LIBRARY), tmp_path / "libQt6Core.so.6")
    r = run_python("-c", "import morvane", env={"LD_LIBRARY_PATH": str(tmp_path)})
    assert r.returncode == 1
    last = r.stderr.strip().splitlines()[-1]
    assert last.startswith("ImportError: morvane was built for the Qt ")
    assert f"another copy of Qt, in {tmp_path}" in last
    assert r.stdout == ""
