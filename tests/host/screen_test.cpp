// The screen the model measures with: which figures of dots per inch it takes, and that a figure
// it refuses leaves every conversion as it was.
#include "host/screen.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvane::host {
namespace {

TEST(ScreenTest, TakesTheDpiOfRealScreensOnlyAndKeepsItsOwnOtherwise) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double dpi;
    bool taken;
  } cases[] = {
      {96, true},
      {120, true},
      {1, true},
      {10000, true},
      {kInf, false},
      {-kInf, false},
      {0, false},
      {-96, false},
      {0.999, false},
      {10000.5, false},
      {1e300, false},
      {std::numeric_limits<double>::quiet_NaN(), false},
      {std::numeric_limits<double>::denorm_min(), false},
  };
  for (const auto& c : cases) {
    Screen s;
    ASSERT_TRUE(s.set_dpi(144).ok());
    const Status st = s.set_dpi(c.dpi);
    EXPECT_EQ(st.ok(), c.taken) << c.dpi;
    if (c.taken) {
      EXPECT_EQ(s.dpi(), c.dpi);
      EXPECT_EQ(s.ToTwips(3), 3 * (1440.0 / c.dpi)) << c.dpi;
    } else {
      EXPECT_EQ(st.error(), ErrNo::kInvalidPropertyValue) << c.dpi;
      // As it was: 10 twips to the pixel.
      EXPECT_EQ(s.dpi(), 144) << c.dpi;
      EXPECT_EQ(s.ToTwips(3), 30) << c.dpi;
      EXPECT_EQ(s.ToPixels(30), 3) << c.dpi;
      EXPECT_EQ(s.FontPixels(72), 144) << c.dpi;
    }
  }
}

}  // namespace
}  // namespace morvane::host
