"""Morvane for PyQt6: a window of absolutely placed widgets follows its size in proportion.

    form = morvane.adopt(window)                 # a top-level QWidget, before it is shown
    restore_button.clicked.connect(form.restoreOriginalSize)
    window.show()

adopt() makes the window the view of a model form. From then on every resize of the window moves
and resizes its widgets and rescales their fonts in proportion to the size recorded when it was
first shown; restoreOriginalSize() puts it back. The names are those of the C++ API
(morvane::qt): AdoptedForm with its slots, signals and properties, FontRule, setTag(),
setResizeAll() and setFontRule(), or the dynamic properties "morvaneTag", "morvaneResizeAll" and
"morvaneFontRule" that those set, and "morvaneKeepAspect", "morvaneMinFontSize" and
"morvaneZoomKeys", which AdoptedForm's keepAspect, minimumFontSize and zoomKeys set.

python3 -m morvane FILE.ui runs morvane-ui, the Designer file tool (python3 -m morvane --help
says how).
"""

import math
import numbers

from PyQt6 import QtCore as _QtCore

from . import _build
from ._qt_check import loaded_qt_cores as _loaded_qt_cores, qt_problem as _qt_problem

_problem = _qt_problem(_loaded_qt_cores(), _QtCore.qVersion(), _build.QT_LIBRARY,
                       _build.QT_VERSION)
if _problem:
    raise ImportError(_problem)

from PyQt6 import sip as _sip  # noqa: E402
from PyQt6.QtWidgets import QWidget as _QWidget  # noqa: E402

from . import _morvane  # noqa: E402

_qt = _morvane.morvane.qt
AdoptedForm = _qt.AdoptedForm
FontRule = _qt.FontRule
setTag = _qt.setTag
setResizeAll = _qt.setResizeAll
setFontRule = _qt.setFontRule
installFontSubstitutes = _qt.InstallFontSubstitutes

__all__ = ["AdoptedForm", "FontRule", "adopt", "setTag", "setResizeAll", "setFontRule",
           "installFontSubstitutes", "TAG_PROPERTY", "RESIZE_ALL_PROPERTY", "FONT_RULE_PROPERTY",
           "KEEP_ASPECT_PROPERTY", "MIN_FONT_SIZE_PROPERTY", "ZOOM_KEYS_PROPERTY"]
__version__ = _build.VERSION

TAG_PROPERTY = "morvaneTag"
RESIZE_ALL_PROPERTY = "morvaneResizeAll"
FONT_RULE_PROPERTY = "morvaneFontRule"
KEEP_ASPECT_PROPERTY = "morvaneKeepAspect"
MIN_FONT_SIZE_PROPERTY = "morvaneMinFontSize"
ZOOM_KEYS_PROPERTY = "morvaneZoomKeys"

# The font rules by the names the window's property takes.
_FONT_RULES = {"width": FontRule.Width, "smaller": FontRule.Smaller, "fit": FontRule.Fit}
# Qt's bound on a widget's sides (QWIDGETSIZE_MAX): a zoom that takes the window past it would be
# cut to it.
_MAX_SIDE = (1 << 24) - 1
_INT_MIN, _INT_MAX = -(1 << 31), (1 << 31) - 1


def adopt(window, zoom=1.0, resize_all=None, font_rule=None, keep_aspect=False):
    """Adopts `window`, a top-level QWidget (a QDialog, a QMainWindow, any QWidget without a
    parent), and returns its AdoptedForm, a QObject that the window owns and deletes with it.
    Adopt before the window is first shown: its first visible resize records its design.

    zoom: the multiple of its design size that the window opens at (a number above 0).
    resize_all: the form's ResizeAll flag, as setResizeAll() sets it (0 or False: only the
    widgets tagged "AutoResize" follow; any other whole number: every widget follows); None
    leaves it to the window's "morvaneResizeAll" property.
    font_rule: the rule the fonts follow, a FontRule or its name ("width", "smaller", "fit");
    None leaves it to the window's "morvaneFontRule" property, and without one the fonts fit.
    keep_aspect: True keeps the design's aspect (both box ratios the smaller one, the layout
    centred in the window) by setting the window's "morvaneKeepAspect" property, which the
    program may change later; False leaves it to that property.

    TypeError for what is not a QWidget, a number, a rule or a truth value; ValueError for a widget that is not
    a top-level window or is adopted already, and for a zoom, flag or rule out of range. Nothing
    is adopted when an argument is refused."""
    if not isinstance(window, _QWidget):
        raise TypeError(f"adopt() takes a QWidget, not {type(window).__name__}")
    if _sip.isdeleted(window):
        raise RuntimeError(f"wrapped C/C++ object of type {type(window).__name__} has been "
                           f"deleted")
    if not window.isWindow():
        raise ValueError(f"{_describe(window)} is not a top-level window: adopt its window, "
                         f"{_describe(window.window())}")
    if _morvane._adoptedForm(window) is not None:
        raise ValueError(f"{_describe(window)} is adopted already")
    if isinstance(zoom, bool) or not isinstance(zoom, numbers.Real):
        raise TypeError(f"zoom takes a number, not {type(zoom).__name__}")
    zoom = float(zoom)
    if not math.isfinite(zoom) or zoom <= 0:
        raise ValueError(f"zoom takes a finite number above 0, not {zoom}")
    if zoom * max(window.width(), window.height(), 1) > _MAX_SIDE:
        raise ValueError(f"a zoom of {zoom} makes {_describe(window)} larger than Qt's largest "
                         f"widget, {_MAX_SIDE} pixels a side")
    if resize_all is not None:
        if not isinstance(resize_all, numbers.Integral):
            raise TypeError(f"resize_all takes a whole number or None, not "
                            f"{type(resize_all).__name__}")
        resize_all = int(resize_all)
        if not _INT_MIN <= resize_all <= _INT_MAX:
            raise ValueError(f"resize_all takes a 32-bit whole number, not {resize_all}")
    rule = -1
    if isinstance(font_rule, str):
        if font_rule not in _FONT_RULES:
            raise ValueError(f"font_rule takes {', '.join(map(repr, _FONT_RULES))} or a "
                             f"FontRule, not {font_rule!r}")
        rule = _FONT_RULES[font_rule].value
    elif isinstance(font_rule, FontRule):
        rule = font_rule.value
    elif font_rule is not None:
        raise TypeError(f"font_rule takes a FontRule, its name or None, not "
                        f"{type(font_rule).__name__}")
    if not isinstance(keep_aspect, bool):
        raise TypeError(f"keep_aspect takes True or False, not {type(keep_aspect).__name__}")
    form = _morvane._adopt(window, zoom, resize_all is not None,
                           0 if resize_all is None else resize_all, rule, keep_aspect)
    if form is None:
        raise ValueError(f"{_describe(window)} cannot be adopted")
    return form


def _describe(widget):
    name = widget.objectName()
    return f"{type(widget).__name__} \"{name}\"" if name else type(widget).__name__
