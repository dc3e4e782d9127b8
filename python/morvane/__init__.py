"""Morvane for PyQt6: a window of absolutely placed widgets follows its size in proportion.

python3 -m morvane FILE.ui runs morvane-ui, the Designer file tool (python3 -m morvane --help
says how).
"""

from PyQt6 import QtCore as _QtCore

from . import _build
from ._qt_check import loaded_qt_cores as _loaded_qt_cores, qt_problem as _qt_problem

_problem = _qt_problem(_loaded_qt_cores(), _QtCore.qVersion(), _build.QT_LIBRARY,
                       _build.QT_VERSION)
if _problem:
    raise ImportError(_problem)

from . import _morvane  # noqa: E402,F401

__version__ = _build.VERSION
