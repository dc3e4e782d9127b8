// morvane-ui's whole run, as a function: the program's main() and Python's `python3 -m morvane`
// both call it, so that the two are one program.
#pragma once

namespace morvane::app {

// Runs morvane-ui with the command line `argv` (the program's name first) and returns its exit
// status. Makes the program's QApplication: a program that has one already gets status 1.
int RunMorvaneUi(int argc, char** argv);

}  // namespace morvane::app
