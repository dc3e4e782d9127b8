"""What the tests of the Python module share: the programs and forms of this build, and a way
to run Python in a process of its own."""

import os
import subprocess
import sys

import pytest

FORMS_DIR = os.environ.get("MORVANE_FORMS_DIR", "")
MORVANE_UI = os.environ.get("MORVANE_UI", "")


def form_path(name):
    return os.path.join(FORMS_DIR, name)


def run(args, env=None, **kwargs):
    """Runs `args` with this test's environment and `env` on top; its status, output and
    errors as text."""
    full_env = dict(os.environ)
    full_env.update(env or {})
    return subprocess.run(args, env=full_env, capture_output=True, text=True, timeout=120,
                          **kwargs)


def run_python(*args, env=None):
    return run([sys.executable, *args], env=env)


@pytest.fixture(scope="session", autouse=True)
def _built_here():
    if not FORMS_DIR or not MORVANE_UI:
        pytest.exit("run by the build's test command (ctest), which says where the forms and "
                    "morvane-ui are")


# The screen that morvane-ui draws its pictures and lists on: the same figures here, so that a
# form adopted in this process and one adopted by morvane-ui are laid out alike.
PICTURE_SCREEN = ('{"screens": [{"name": "morvane-ui", "x": 0, "y": 0, "width": 1920, '
                  '"height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}')


@pytest.fixture(scope="session")
def app(tmp_path_factory):
    """The process's QApplication, on Qt's offscreen platform with morvane-ui's screen, in the
    Fusion style and with the font substitutes that morvane-ui installs."""
    from PyQt6 import QtWidgets

    import morvane

    # A runtime folder of its own, as morvane-ui makes one: Qt wants one, private to the user.
    runtime = tmp_path_factory.mktemp("runtime")
    runtime.chmod(0o700)
    os.environ["XDG_RUNTIME_DIR"] = str(runtime)
    screen = tmp_path_factory.mktemp("screen") / "screen.json"
    screen.write_text(PICTURE_SCREEN)
    qapp = QtWidgets.QApplication([sys.argv[0], "-platform", f"offscreen:configfile={screen}"])
    QtWidgets.QApplication.setStyle("Fusion")
    morvane.installFontSubstitutes()
    yield qapp
