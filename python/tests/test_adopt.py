"""morvane.adopt() from Python: a Designer form loaded with uic.loadUi follows its window as
the same form adopted from C++ does, restores exactly, connects and owns as a QObject should,
and refuses what the C++ layer would with Python's errors."""

import gc
import math
import re

import pytest
from PyQt6 import QtCore, QtWidgets, sip, uic

import morvane
from conftest import MORVANE_UI, form_path, run


def wait_until(done, app, ms=10000):
    timer = QtCore.QElapsedTimer()
    timer.start()
    while not done():
        if timer.elapsed() > ms:
            return False
        app.processEvents()
        QtCore.QThread.msleep(2)
    return True


def settle(app):
    QtCore.QCoreApplication.sendPostedEvents()
    app.processEvents()


def shown(app, window, **options):
    """`window` adopted with `options` and shown, once the scaler has recorded it."""
    form = morvane.adopt(window, **options)
    window.show()
    assert wait_until(form.isRecorded, app)
    settle(app)
    return form


def font_text(font):
    """A font as morvane-ui --dump writes it."""
    if font.pixelSize() > 0:
        size = f"{font.pixelSize()}px"
    else:
        points = font.pointSizeF()
        size = f"{int(points) if points == int(points) else points}pt"
    return f'"{font.family()}" {size}' + (" bold" if font.bold() else "") + \
        (" italic" if font.italic() else "")


DUMP_LINE = re.compile(r"^( *)(\S+) (\S+) (-?\d+),(-?\d+) (\d+)x(\d+) (.*)$")


def dumped(file, *options):
    """morvane-ui's --dump of `file` with `options`: {name: (class, box, font)}, the window's
    box without its place on the screen."""
    r = run([MORVANE_UI, file, "--dump", *options])
    assert (r.returncode, r.stderr) == (0, "")
    widgets = {}
    for i, line in enumerate(r.stdout.splitlines()):
        m = DUMP_LINE.match(line)
        assert m, line
        x, y, w, h = (int(v) for v in m.group(4, 5, 6, 7))
        widgets[m.group(3)] = (m.group(2), (0, 0, w, h) if i == 0 else (x, y, w, h), m.group(8))
    return widgets


def listed(window, names):
    """The same, of the widgets of `window` named `names`, in this process."""
    widgets = {}
    for name in names:
        widget = window if window.objectName() == name else \
            window.findChild(QtWidgets.QWidget, name)
        assert widget is not None, name
        g = widget.geometry()
        box = (0, 0, g.width(), g.height()) if widget is window else \
            (g.x(), g.y(), g.width(), g.height())
        widgets[name] = (widget.metaObject().className(), box, font_text(widget.font()))
    return widgets


@pytest.mark.parametrize("name, size", [
    ("settings_dialog.ui", (780, 456)),   # everything follows, a form layout among it
    ("settings_dialog.ui", (400, 300)),
    ("data_entry.ui", (900, 620)),        # ResizeAll 0: only the widgets tagged AutoResize
])
def test_a_uic_form_follows_its_window_as_from_cpp(app, name, size):
    window = uic.loadUi(form_path(name))
    shown(app, window)
    window.resize(*size)
    assert wait_until(lambda: window.size() == QtCore.QSize(*size), app)
    settle(app)
    expected = dumped(form_path(name), "--size", f"{size[0]}x{size[1]}")
    assert len(expected) > 20
    got = listed(window, expected)
    for widget in expected:
        assert got[widget] == expected[widget], widget
    window.deleteLater()
    settle(app)


def test_restore_gives_back_every_box_and_font_exactly(app):
    window = uic.loadUi(form_path("settings_dialog.ui"))
    form = shown(app, window)
    names = dumped(form_path("settings_dialog.ui")).keys()
    design = listed(window, names)
    scaled, restored = [], []
    form.scaled.connect(lambda x, y: scaled.append((x, y)))
    form.restored.connect(lambda: restored.append(True))
    for size in [(1000, 700), (300, 200), (640, 480)]:
        window.resize(*size)
        assert wait_until(lambda: window.size() == QtCore.QSize(*size), app)
    settle(app)
    assert listed(window, names) != design
    assert len(scaled) == 3
    # The ratios are the outer size's against the recorded one, frame included.
    recorded = form.recordedSize()
    frame_w, frame_h = recorded.width() - 520, recorded.height() - 380
    assert scaled[-1] == pytest.approx(((640 + frame_w) / recorded.width(),
                                        (480 + frame_h) / recorded.height()))
    # A slot of the form connects like any Qt slot.
    button = QtWidgets.QPushButton("Restore Original Size", window)
    button.clicked.connect(form.restoreOriginalSize)
    button.click()
    settle(app)
    assert restored == [True]
    assert listed(window, names) == design
    window.deleteLater()
    settle(app)


def test_properties_tags_and_resize_all(app):
    window = QtWidgets.QWidget()
    window.setObjectName("TagsForm")
    window.setGeometry(100, 100, 300, 200)
    follows = QtWidgets.QPushButton("follows", window)
    follows.setGeometry(10, 10, 100, 30)
    stays = QtWidgets.QPushButton("stays", window)
    stays.setGeometry(10, 100, 100, 30)
    morvane.setTag(follows, "AutoResize")
    assert follows.property(morvane.TAG_PROPERTY) == "AutoResize"
    form = morvane.adopt(window, resize_all=False, zoom=1.5, font_rule="width")
    statuses = []
    form.statusChanged.connect(statuses.append)
    window.show()
    assert wait_until(form.isRecorded, app)
    settle(app)
    assert statuses == [morvane.AdoptedForm.Status.Following]
    assert window.property(morvane.FONT_RULE_PROPERTY) == "width"
    assert window.property(morvane.RESIZE_ALL_PROPERTY) == 0
    assert (form.resizeAll(), form.property("resizeAll")) == (0, 0)
    assert form.zoom() == form.property("zoom") == 1.5
    assert form.status() == morvane.AdoptedForm.Status.Following
    assert form.parent() is window and form.window() is window
    assert follows.width() == 150 and stays.geometry() == QtCore.QRect(10, 100, 100, 30)

    changes = []
    form.zoomChanged.connect(changes.append)
    assert form.setProperty("zoom", 2.0)
    settle(app)
    assert changes == [2.0] and follows.width() == 200
    form.setTag("NoFontResize")
    assert window.property(morvane.TAG_PROPERTY) == "NoFontResize" == form.tag()
    morvane.setResizeAll(window, 1)
    assert form.resizeAll() == 1
    window.resize(700, 450)
    settle(app)
    assert stays.width() > 150
    window.deleteLater()
    settle(app)


def test_the_font_rule_reads_and_writes_as_the_windows_property_and_scales_again(app):
    window = QtWidgets.QWidget()
    window.setObjectName("FontRuleForm")
    window.resize(300, 200)
    label = QtWidgets.QLabel("Name:", window)
    label.setGeometry(10, 10, 100, 20)
    design = label.font().pointSizeF()
    form = morvane.adopt(window)
    window.show()
    assert wait_until(form.isRecorded, app)
    window.resize(600, 200)  # 2 x 1: the smaller ratio is 1
    settle(app)
    assert form.fontRule() == form.property("fontRule") == morvane.FontRule.Fit
    assert label.font().pointSizeF() == pytest.approx(design, abs=0.5)
    told = []
    form.fontRuleChanged.connect(told.append)
    form.setFontRule(morvane.FontRule.Width)
    settle(app)
    assert window.property(morvane.FONT_RULE_PROPERTY) == "width"
    assert label.font().pointSizeF() == pytest.approx(2 * design, abs=0.5)
    assert window.size() == QtCore.QSize(600, 200)
    assert form.setProperty("fontRule", morvane.FontRule.Smaller)
    morvane.setFontRule(window, morvane.FontRule.Smaller)  # the same: not told again
    settle(app)
    assert told == [morvane.FontRule.Width, morvane.FontRule.Smaller]
    assert form.property("fontRule") == morvane.FontRule.Smaller
    assert label.font().pointSizeF() == pytest.approx(design, abs=0.5)
    window.deleteLater()
    settle(app)


@pytest.mark.parametrize("name, window_property, on, size", [
    ("keepAspect", morvane.KEEP_ASPECT_PROPERTY, True, (600, 200)),
    ("minimumFontSize", morvane.MIN_FONT_SIZE_PROPERTY, 9.0, (150, 100)),
    ("zoomKeys", morvane.ZOOM_KEYS_PROPERTY, True, (300, 200)),
])
def test_the_other_options_read_and_write_as_the_windows_properties(app, name, window_property,
                                                                     on, size):
    window = QtWidgets.QWidget()
    window.setObjectName("Options" + name)
    window.resize(300, 200)
    label = QtWidgets.QLabel("Name:", window)
    label.setGeometry(100, 10, 100, 20)
    form = shown(app, window)
    window.resize(*size)
    settle(app)
    getter = getattr(form, name)
    setter = getattr(form, "set" + name[0].upper() + name[1:])
    changed = getattr(form, name + "Changed")
    off = type(on)()
    assert getter() == form.property(name) == off
    before = (label.geometry(), label.font().pointSizeF())
    told, scaled = [], []
    changed.connect(told.append)
    form.scaled.connect(lambda x, y: scaled.append((x, y)))
    setter(on)
    setter(on)  # the same: not told again
    settle(app)
    assert getter() == form.property(name) == window.property(window_property) == on
    assert told == [on]
    assert window.size() == QtCore.QSize(*size)
    if name == "keepAspect":  # twice as wide: at its design size, centred
        assert scaled == [(1.0, 1.0)]
        assert label.geometry() == QtCore.QRect(250, 10, 100, 20)
    elif name == "minimumFontSize":  # half the size: the floor
        assert len(scaled) == 1
        assert before[1] < 8 and label.font().pointSizeF() == pytest.approx(9, abs=0.5)
    else:
        assert scaled == []
    window.setProperty(window_property, off)
    settle(app)
    assert told == [on, off]
    assert getter() == off
    assert (label.geometry(), label.font().pointSizeF()) == before
    assert form.setProperty(name, on)
    settle(app)
    assert told == [on, off, on]
    window.deleteLater()
    settle(app)


def test_the_window_owns_its_form_and_deleting_it_leaves_nothing_dangling(app):
    # The form lives as long as its window, whatever Python holds of it.
    window = QtWidgets.QWidget()
    window.resize(200, 100)
    form = morvane.adopt(window)
    del form
    gc.collect()
    form = window.findChild(morvane.AdoptedForm)
    assert form is not None and not sip.isdeleted(form)

    # deleteLater: the form goes with its window; its wrapper says so, and using it raises.
    window.deleteLater()
    settle(app)
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.Type.DeferredDelete.value)
    assert sip.isdeleted(form)
    with pytest.raises(RuntimeError):
        form.restoreOriginalSize()

    # The last reference of a parentless window: Python deletes it, and the form with it.
    window = QtWidgets.QWidget()
    form = morvane.adopt(window)
    window.show()
    del window
    gc.collect()
    assert sip.isdeleted(form)
    with pytest.raises(RuntimeError):
        form.zoom()
    settle(app)


def test_errors_are_pythons_and_checked_before_the_call(app):
    window = QtWidgets.QWidget()
    window.resize(400, 300)
    child = QtWidgets.QPushButton(window)
    cases = [
        ((None,), {}, TypeError, "takes a QWidget, not NoneType"),
        (("window",), {}, TypeError, "not str"),
        ((QtCore.QObject(),), {}, TypeError, "not QObject"),
        ((child,), {}, ValueError, "is not a top-level window"),
        ((window,), {"zoom": 0}, ValueError, "above 0"),
        ((window,), {"zoom": -1.5}, ValueError, "above 0"),
        ((window,), {"zoom": math.nan}, ValueError, "finite"),
        ((window,), {"zoom": math.inf}, ValueError, "finite"),
        ((window,), {"zoom": 1e6}, ValueError, "larger than Qt's largest widget"),
        ((window,), {"zoom": "2"}, TypeError, "zoom takes a number"),
        ((window,), {"zoom": True}, TypeError, "zoom takes a number"),
        ((window,), {"resize_all": 2 ** 40}, ValueError, "32-bit"),
        ((window,), {"resize_all": "0"}, TypeError, "resize_all takes a whole number"),
        ((window,), {"resize_all": 0.5}, TypeError, "resize_all takes a whole number"),
        ((window,), {"font_rule": "Fit"}, ValueError, "font_rule takes 'width', 'smaller', 'fit'"),
        ((window,), {"font_rule": 2}, TypeError, "font_rule takes a FontRule"),
        ((window,), {"keep_aspect": 1}, TypeError, "keep_aspect takes True or False"),
    ]
    for args, kwargs, error, says in cases:
        with pytest.raises(error, match=re.escape(says)):
            morvane.adopt(*args, **kwargs)
        # Nothing was adopted on the way.
        assert window.findChild(morvane.AdoptedForm) is None

    form = morvane.adopt(window, zoom=2, resize_all=7, font_rule=morvane.FontRule.Smaller)
    assert (form.zoom(), form.resizeAll()) == (2.0, 7)
    assert window.property(morvane.FONT_RULE_PROPERTY) == "smaller"
    with pytest.raises(ValueError, match="is adopted already"):
        morvane.adopt(window)
    with pytest.raises(TypeError):
        morvane.setTag("not a widget", "AutoResize")

    window.deleteLater()
    settle(app)
    gone = QtWidgets.QWidget()
    sip.delete(gone)
    with pytest.raises(RuntimeError, match="deleted"):
        morvane.adopt(gone)


def test_keep_aspect_centres_the_layout_at_the_smaller_ratio(app):
    window = QtWidgets.QWidget()
    window.resize(400, 300)
    edit = QtWidgets.QLineEdit(window)
    edit.setGeometry(100, 10, 200, 24)
    form = shown(app, window, keep_aspect=True)
    assert window.property(morvane.KEEP_ASPECT_PROPERTY) is True
    # Twice as wide: the design's boxes, 200 pixels in.
    window.resize(800, 300)
    assert wait_until(lambda: edit.geometry() == QtCore.QRect(300, 10, 200, 24), app)
    # Turned off by the program: each side its own ratio from the next resize.
    window.setProperty(morvane.KEEP_ASPECT_PROPERTY, False)
    window.resize(800, 600)
    assert wait_until(lambda: edit.geometry() == QtCore.QRect(200, 20, 400, 48), app)
    form.restoreOriginalSize()
    assert wait_until(lambda: edit.geometry() == QtCore.QRect(100, 10, 200, 24), app)
    window.deleteLater()
    settle(app)
