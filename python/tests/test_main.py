"""python3 -m morvane is morvane-ui: the same output, messages and statuses."""

import pytest

from conftest import MORVANE_UI, form_path, run, run_python


@pytest.mark.parametrize("args", [
    [form_path("data_entry.ui"), "--dump", "--size", "700x500"],
    [form_path("settings_dialog.ui"), "--dump", "--scale", "1.5,1.2"],
    [form_path("orders_mdi.ui"), "--dump", "--zoom", "1.25"],
    ["--help"],
    # A bad command line (status 2, the usage), a file that gives no form (status 1).
    [form_path("data_entry.ui"), "--size", "7"],
    [form_path("no_such_form.ui"), "--dump"],
])
def test_python_m_morvane_runs_morvane_ui(args, tmp_path):
    env = {"TMPDIR": str(tmp_path)}
    python = run_python("-m", "morvane", *args, env=env)
    program = run([MORVANE_UI, *args], env=env)
    assert (python.returncode, python.stdout, python.stderr) == \
        (program.returncode, program.stdout, program.stderr)
    if "--dump" in args and python.returncode == 0:
        assert len(python.stdout.splitlines()) > 5


def test_a_picture_is_written(tmp_path):
    picture = tmp_path / "entry.png"
    r = run_python("-m", "morvane", form_path("data_entry.ui"), "--picture", str(picture),
                   env={"TMPDIR": str(tmp_path)})
    assert (r.returncode, r.stderr) == (0, "")
    assert picture.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
