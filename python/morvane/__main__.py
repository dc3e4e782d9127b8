"""python3 -m morvane FILE.ui [options]: morvane-ui, the same program (its C++ code, run in this
interpreter), with the same options and exit statuses. python3 -m morvane --help lists them."""

import sys

from morvane import _morvane

if __name__ == "__main__":
    sys.exit(_morvane._runUi(["morvane-ui"] + sys.argv[1:]))
