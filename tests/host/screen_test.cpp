// The screen the model measures with: which figures of dots per inch it takes, and that a figure
// it refuses leaves every conversion as it was.
#include "morvane/host/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "morvane/host/convert.h"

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

// A pixel coordinate is one a control may hold exactly when, reported in twips as a
// single-precision number, it converts to a 32-bit whole number, at either end of the range.
TEST(ScreenTest, HoldsThePixelsWhoseTwipsConvertToA32BitWholeNumber) {
  for (const double dpi : {96.0, 120.0, 72.5, 1.0, 10000.0}) {
    Screen s;
    ASSERT_TRUE(s.set_dpi(dpi).ok());
    const double twips_per_pixel = 1440.0 / dpi;
    for (const double end : {2147483647.0, -2147483648.0}) {
      // Around the end of the range, where a pixel coordinate can reach it at all.
      const auto near = std::clamp<int64_t>(static_cast<int64_t>(end / twips_per_pixel),
                                            INT32_MIN + 300, INT32_MAX - 300);
      bool held = false, not_held = false;
      for (int64_t px = near - 300; px <= near + 300; ++px) {
        const auto twips = static_cast<float>(static_cast<double>(px) * twips_per_pixel);
        const bool converts = ToLong(static_cast<double>(twips)).ok();
        ASSERT_EQ(s.HoldsPx(static_cast<double>(px)), converts) << dpi << " dpi, " << px << " px";
        (converts ? held : not_held) = true;
      }
      EXPECT_TRUE(held) << dpi << " dpi, " << end;
      if (std::fabs(end / twips_per_pixel) < INT32_MAX - 300) {
        EXPECT_TRUE(not_held) << dpi << " dpi, " << end;
      }
    }
  }
}

}  // namespace
}  // namespace morvane::host
