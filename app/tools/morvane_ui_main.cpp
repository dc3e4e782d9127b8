/*
 * Hands the command line over and returns the status it gets.
 */
#include "app/tools/morvane_ui.h"

int main(int argc, char** argv) {
  return morvane::app::RunMorvaneUi(argc, argv);
}
