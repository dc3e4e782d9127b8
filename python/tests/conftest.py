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
