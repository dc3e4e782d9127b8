// The stress driver with fixed seeds, and a check that its registry watch notices what it must.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "morvane/host/application.h"
#include "morvane/scaler/registry.h"
#include "tests/stress/stress_driver.h"

namespace morvane::stress {
namespace {

TEST(Stress, FixedSeedSequencesKeepEveryRule) {
  SeededEntropy entropy(20261222);
  SeededEntropy slots = SeededEntropy::SlotsFor(20261222);
  Driver driver(entropy, {}, &slots);
  for (int k = 0; k < 100; ++k) ASSERT_TRUE(driver.RunSequence()) << driver.failure();
  const Figures& f = driver.figures();
  RecordProperty("steps", std::to_string(f.steps));
  RecordProperty("faults_injected", std::to_string(f.faults_injected));
  // The seed must reach the interesting paths, or the run proves little.
  EXPECT_GT(f.errors_out, 0u);
  EXPECT_GT(f.restores_checked, 0u);
  EXPECT_GT(f.drift_runs, 0u);
  EXPECT_GT(f.refusals_checked, 0u);
  EXPECT_GT(f.attacks_checked, 0u);
  EXPECT_GT(f.groups_checked, 0u);
  EXPECT_GT(f.added_checked, 0u);
  EXPECT_GT(f.more_slots, 0u);
}

TEST(Stress, FuzzerBytesDriveTheSameChecks) {
  // What the fuzz target does with an input, here with a short fixed one that runs dry.
  const uint8_t bytes[] = {3, 1, 200, 17, 0, 99, 45, 7, 250, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  ByteEntropy entropy(bytes);
  Options small;
  small.drift_resizes = 50;
  Driver driver(entropy, small);
  EXPECT_TRUE(driver.RunSequence()) << driver.failure();
  EXPECT_TRUE(entropy.exhausted());
}

// Registries that break one rule each, made from a valid one with two forms captured.
TEST(RegistryWatchTest, NoticesEachBrokenRule) {
  using namespace modMorvane;
  auto valid = [] {
    ResetRegistry();
    TheModule().FormNames[1] = "Form1";
    TheModule().FormNames[2] = "Form2";
    TheModule().RegisteredForms = " Form1  Form2 ";
    TheModule().FormWidths[1] = TheModule().FormWidths[2] = 4800;
    TheModule().FormHeights[1] = TheModule().FormHeights[2] = 3600;
    TheModule().FormCount = 2;
    TheModule().MaxControls = 3;
    for (ControlTable* t : {&TheModule().CtlLeft, &TheModule().CtlTop, &TheModule().CtlHeight,
                            &TheModule().CtlWidth, &TheModule().CtlFontSize}) {
      ASSERT_TRUE(t->Redim(3).ok());
    }
  };
  const struct {
    const char* rule;
    std::function<void()> breaks;
    int32_t captured_max;
  } cases[] = {
      {"slot 0 stays empty", [] { TheModule().FormWidths[0] = 1; }, 3},
      {"a slot above FormCount stays empty", [] { TheModule().FormNames[3] = "Form3"; }, 3},
      {"cells of a slot not taken stay 0", [] { TheModule().CtlTop.Put(5, 1, 7).IgnoreError(); },
       3},
      {"a taken slot has a name", [] { TheModule().FormNames[2] = ""; }, 3},
      {"a slot keeps its name", [] { TheModule().FormNames[1] = "Form9"; }, 3},
      {"FormCount never falls",
       [] {
         TheModule().FormCount = 1;
         TheModule().FormNames[2] = "";
       },
       3},
      {"MaxControls covers every capture", [] {}, 4},
      {"tables are as wide as MaxControls", [] { TheModule().CtlWidth.Redim(5).IgnoreError(); }, 3},
      {"RegisteredForms only grows", [] { TheModule().RegisteredForms = " Form1 "; }, 3},
      {"FormCount stays within 12", [] { TheModule().FormCount = 13; }, 3},
  };
  for (const auto& c : cases) {
    valid();
    RegistryWatch watch;
    ASSERT_EQ(watch.Check(3), "") << c.rule;
    c.breaks();
    EXPECT_NE(watch.Check(c.captured_max), "") << c.rule;
  }
  ResetRegistry();
}

}  // namespace
}  // namespace morvane::stress
