#!/usr/bin/python3
"""A PyQt6 program that loads a Qt Designer form with uic.loadUi and makes it follow its window:
its widgets move and grow with the window, their fonts too, and Ctrl+0 puts it back.

    python3 adopt_designer_form.py [FILE.ui]     (the settings dialog of examples/forms/)

The module comes from an installed Morvane (/usr/lib/python3/dist-packages with Debian's
package python3-morvane; <prefix>/lib/python3/dist-packages on PYTHONPATH for another prefix).
On Qt's offscreen platform (no display, as in a test) the program resizes the window once, checks
that the largest widget followed and came back on restore, font included, and ends.
"""

import os
import sys

from PyQt6 import QtCore, QtGui, QtWidgets, uic

import morvane

app = QtWidgets.QApplication(sys.argv)
here = os.path.dirname(os.path.abspath(__file__))
window = uic.loadUi(sys.argv[1] if len(sys.argv) > 1 else
                    os.path.join(here, "..", "forms", "settings_dialog.ui"))

# What it takes to make the window follow its size.
form = morvane.adopt(window)
QtGui.QShortcut(QtGui.QKeySequence("Ctrl+0"), window).activated.connect(form.restoreOriginalSize)
window.show()

if app.platformName() != "offscreen":
    sys.exit(app.exec())

# Without a display: the window is recorded when first shown, then made larger as a user would.
while not form.isRecorded():
    app.processEvents()
# The largest widget shown, but for a main window's bars, which keep their height.
bars = (QtWidgets.QMenuBar, QtWidgets.QStatusBar, QtWidgets.QToolBar)
widget = max((w for w in window.findChildren(QtWidgets.QWidget)
              if w.isVisible() and not isinstance(w, bars)),
             key=lambda w: w.width() * w.height())
before, points = widget.geometry(), widget.font().pointSizeF()
window.resize(window.width() * 3 // 2, window.height() * 3 // 2)
app.processEvents()
followed = widget.width() > before.width() and widget.height() > before.height()
form.restoreOriginalSize()
app.processEvents()
restored = widget.geometry() == before and widget.font().pointSizeF() == points
print(f"{widget.objectName()} {'followed' if followed else 'did NOT follow'} the window "
      f"and {'came back' if restored else 'did NOT come back'} on restore")
sys.exit(0 if followed and restored else 1)
