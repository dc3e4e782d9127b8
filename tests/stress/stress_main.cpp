// morvane-stress: runs the stress driver for any seed by hand.
//
//   morvane-stress --seed 7 --sequences 500 [--steps 60] [--drift 1000]
//   morvane-stress --replay FILE
//
// Prints the figures; on a failed check prints what failed and exits with 1. --replay runs one
// sequence from a fuzzer's input file with the fuzz target's options, to look into what the
// fuzzer found with an ordinary build.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/stress/stress_driver.h"

namespace {

// Status 2 means that nothing was run, which keeps a bad command line or an unreadable file apart
// from a failed check, status 1.
int Usage() {
  std::cerr << "usage: morvane-stress --seed N --sequences K [--steps S] [--drift R]\n"
               "       morvane-stress --replay FILE\n";
  return 2;
}

int Replay(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    return 2;
  }
  // The stream buffer iterators take every byte as it is, whitespace included. The extra
  // parentheses keep this from being parsed as a function declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  morvane::stress::ByteEntropy entropy(bytes);
  // With no slot stream passed, the sequence leaves the number of slots as ResetRegistry set it.
  morvane::stress::Driver driver(entropy, morvane::stress::FuzzerOptions());
  if (driver.RunSequence()) {
    std::cout << path << ": all checks hold\n";
    return 0;
  }
  std::cout << "FAILED (" << path << "): " << driver.failure() << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 1;
  uint64_t sequences = 100;
  morvane::stress::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Each option takes a value, so one that stands last, or a lone --help, ends in the usage
    // text.
    if (i + 1 >= argc) return Usage();
    // Takes effect at once: options before it have no influence on the replay, and those after its
    // file name are not read.
    if (arg == "--replay") return Replay(argv[i + 1]);
    char* end = nullptr;
    const unsigned long long v = std::strtoull(argv[++i], &end, 10);
    // The whole argument must be a number: "abc" stops at its first character and "10x" at the x,
    // and both are turned down.
    if (end == argv[i] || *end != '\0') return Usage();
    if (arg == "--seed") {
      seed = v;
    } else if (arg == "--sequences") {
      sequences = v;
    } else if (arg == "--steps") {
      options.max_steps = static_cast<int>(v);
    } else if (arg == "--drift") {
      options.drift_resizes = static_cast<int>(v);
    } else {
      return Usage();
    }
  }

  morvane::stress::SeededEntropy entropy(seed);
  morvane::stress::SeededEntropy slots = morvane::stress::SeededEntropy::SlotsFor(seed);
  morvane::stress::Driver driver(entropy, options, &slots);
  bool ok = true;
  // A single stream feeds all the sequences, so what the 41st does depends on the draws of the 40
  // before it. To see a failure again, run from the same seed with the same options and at least
  // as many sequences. The loop ends at the first failure, which keeps failure() from being
  // overwritten by a later sequence.
  for (uint64_t k = 0; k < sequences && ok; ++k) ok = driver.RunSequence();

  // Printed after a failure too, and the failed sequence is counted in them.
  const auto& f = driver.figures();
  std::cout << "seed " << seed << ": " << f.sequences << " sequences, " << f.steps << " steps, "
            << f.forms << " forms, " << f.controls << " controls designed, " << f.resize_events
            << " Resize events, " << f.faults_injected << " faults injected, " << f.errors_out
            << " errors out (all where allowed), " << f.captures_checked << " captures checked, "
            << f.restores_checked << " restores checked, " << f.drift_runs << " drift runs, "
            << f.refusals_checked << " designs refused, " << f.attacks_checked
            << " refusals of a program's settings checked, " << f.groups_checked
            << " option groups checked, " << f.added_checked << " controls added at run time, "
            << f.more_slots << " sequences with more slots\n";
  if (!f.errors_by_number.empty()) {
    std::cout << "errors out by number:";
    // The map keeps its keys sorted, so the numbers come out in ascending order, each with its
    // count: " 5 x3" is error 5 three times.
    for (const auto& [number, times] : f.errors_by_number) {
      std::cout << " " << number << " x" << times;
    }
    std::cout << "\n";
  }
  if (!ok) {
    std::cout << "FAILED (seed " << seed << "): " << driver.failure() << "\n";
    return 1;
  }
  return 0;
}
