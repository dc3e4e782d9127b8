// Conversions and text comparison: the arithmetic every recorded size and font passes through.
#include "morvane/host/convert.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "morvane/host/rounding.h"
#include "morvane/host/text_compare.h"

namespace morvane::host {
namespace {

// Every conversion rounds through this; the largest magnitudes that still have halves are where a
// shortcut with a bigger constant goes wrong for negative values.
TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbourOverTheWholeRange) {
  // Between 2^51 and 2^52 doubles lie 0.5 apart, so this is the largest double that still has a
  // half. It stands midway between ...495 and ...496, and the even ...496 wins.
  constexpr double kHalfBelow252 = 4503599627370495.5;  // 2^52 - 0.5
  const struct {
    double in, out;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-2.5, -2},
      {-3.5, -4},
      {2.4999999999999996, 2},
      {-7.5000000000000009, -8},
      {kHalfBelow252, 4503599627370496.0},
      {-kHalfBelow252, -4503599627370496.0},
      {-3000000000000001.5, -3000000000000002.0},
      {9007199254740993.0, 9007199254740993.0},
      {1e300, 1e300},
  };
  // The comparison is exact, with no tolerance. 9007199254740993 is 2^53 + 1, which no double
  // holds, so both columns become the same neighbouring double, and the row checks that such a
  // number passes through unchanged.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  // -0.0 == 0.0 holds, so the table could not tell a lost sign; the sign of a negative value that
  // rounds to zero is checked by its bit.
  EXPECT_TRUE(std::signbit(RoundHalfEven(-0.3)));
  // NaN is unequal even to itself, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()),
            -std::numeric_limits<double>::infinity());
}

// The range is judged after rounding, which makes its two ends differ. 2147483647.5 goes to the
// even 2147483648 and overflows, while -2147483648.5 goes to the even -2147483648 and still fits.
// Currency counts ten-thousandths, so 82500 is 8.25 and gives 8.
TEST(ToLongTest, RoundsHalvesToEvenAndRefusesWhatIsNoWholeNumber) {
  const struct {
    Value in;
    ErrNo err;
    // Read only in rows that expect no error; in the others the 0 is filler.
    int32_t want;
  } cases[] = {
      {Value(8.5), ErrNo::kNone, 8},
      {Value(9.5), ErrNo::kNone, 10},
      {Value(-2.5), ErrNo::kNone, -2},
      {Value(-3.5), ErrNo::kNone, -4},
      {Value(0.5), ErrNo::kNone, 0},
      {Value(2.5000001), ErrNo::kNone, 3},
      {Value(-0.4), ErrNo::kNone, 0},
      {Value(8.5f), ErrNo::kNone, 8},
      {Value(Currency{25000}), ErrNo::kNone, 2},    // 2.5
      {Value(Currency{35000}), ErrNo::kNone, 4},    // 3.5
      {Value(Currency{-25000}), ErrNo::kNone, -2},  // -2.5
      {Value(Currency{-35000}), ErrNo::kNone, -4},  // -3.5
      {Value(Currency{-26000}), ErrNo::kNone, -3},  // -2.6
      {Value(Currency{82500}), ErrNo::kNone, 8},    // a font of 8.25 points
      {Value(true), ErrNo::kNone, -1},
      {Value(int16_t{-7}), ErrNo::kNone, -7},
      {Value(), ErrNo::kNone, 0},
      {Value(" 12.5 "), ErrNo::kNone, 12},
      {Value("-74580"), ErrNo::kNone, -74580},
      {Value(2147483647.0), ErrNo::kNone, 2147483647},
      {Value(2147483647.4), ErrNo::kNone, 2147483647},
      {Value(-2147483648.5), ErrNo::kNone, std::numeric_limits<int32_t>::min()},  // to even
      {Value(2147483647.5), ErrNo::kOverflow, 0},
      {Value(-2147483649.0), ErrNo::kOverflow, 0},
      {Value(1e300), ErrNo::kOverflow, 0},
      {Value(std::numeric_limits<double>::quiet_NaN()), ErrNo::kOverflow, 0},
      {Value(Currency{int64_t{2147483648} * 10000}), ErrNo::kOverflow, 0},
      {Value("3000000000"), ErrNo::kOverflow, 0},
      {Value("1e400"), ErrNo::kOverflow, 0},  // a number, if one no double holds
      {Value("-1e400"), ErrNo::kOverflow, 0},
      {Value("1e-400"), ErrNo::kNone, 0},
      {Value("Text1"), ErrNo::kTypeMismatch, 0},
      {Value(""), ErrNo::kTypeMismatch, 0},
      {Value("12abc"), ErrNo::kTypeMismatch, 0},
      {Value("+-5"), ErrNo::kTypeMismatch, 0},
      {Value("inf"), ErrNo::kTypeMismatch, 0},
      {Value::Null(), ErrNo::kInvalidUseOfNull, 0},
      {Value(ObjectRef()), ErrNo::kObjectNotSet, 0},
  };
  // Rows are told apart by their index in a failure message, counted from 0.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const auto got = ToLong(c.in);
    EXPECT_EQ(got.error(), c.err) << "case " << i;
    // The result is dereferenced only when it holds a number, so a row that fails on its error
    // does not go on to read a missing value.
    if (got.ok() && c.err == ErrNo::kNone) {
      EXPECT_EQ(*got, c.want) << "case " << i;
    }
  }
}

// The same rounding before the range check, at sixteen bits: 32767.5 goes to the even 32768 and
// overflows, -32768.5 goes to -32768 and fits.
TEST(ToIntegerTest, OverflowsOutsideSixteenBits) {
  EXPECT_EQ(*ToInteger(Value(32767.4)), 32767);
  EXPECT_EQ(*ToInteger(Value(-32768.5)), -32768);
  EXPECT_EQ(ToInteger(Value(32767.5)).error(), ErrNo::kOverflow);
  // A whole number needs no rounding but must still pass the range check.
  EXPECT_EQ(ToInteger(Value(int32_t{40000})).error(), ErrNo::kOverflow);
}

TEST(ToCurrencyTest, KeepsFourDecimalsAndRoundsTheFifthHalfToEven) {
  // The tie rows are binary fractions, so that value times 10000 is a true half: 0.03125 gives
  // 312.5 and 0.09375 gives 937.5. A decimal such as 0.00005 has no exact double and would not
  // test a tie.
  const struct {
    double in;
    int64_t ticks;
  } cases[] = {
      {8.25, 82500},     {9.75, 97500},
      {1.0 / 3.0, 3333}, {0.03125, 312},  // 312.5 ticks, exactly: to even
      {0.09375, 938},                     // 937.5 ticks: to even
      {-0.03125, -312},  {12.375, 123750},
  };
  for (const auto& c : cases) {
    const auto got = ToCurrency(c.in);
    ASSERT_TRUE(got.ok()) << c.in;
    EXPECT_EQ(got->ticks, c.ticks) << c.in;
    // The overload that takes a Value must give the same ticks as the one that takes a double.
    EXPECT_EQ(ToCurrency(Value(c.in))->ticks, c.ticks) << c.in;
  }
  // 1e16 would be 1e20 ticks, and a signed 64-bit count ends near 9.22e18.
  EXPECT_EQ(ToCurrency(1e16).error(), ErrNo::kOverflow);
  EXPECT_EQ(ToCurrency(Value("eight")).error(), ErrNo::kTypeMismatch);
  // Whole numbers convert exactly, however large within range.
  EXPECT_EQ(ToCurrency(Value(int32_t{2147483647}))->ticks, int64_t{2147483647} * 10000);
}

TEST(ToSingleTest, NarrowsToSinglePrecisionAndOverflowsPastItsRange) {
  // 0.1 has no exact form in either precision; the result must be the float nearest to it.
  EXPECT_EQ(*ToSingle(Value(0.1)), 0.1f);
  EXPECT_EQ(*ToSingle(Value(Currency{82500})), 8.25f);
  EXPECT_EQ(*ToSingle(Value("-74760")), -74760.0f);
  // 1e39 fits a double but passes the largest float, about 3.4e38. Text is held to the same limit,
  // and text that is no number is a type mismatch instead.
  EXPECT_EQ(ToSingle(Value(1e39)).error(), ErrNo::kOverflow);
  EXPECT_EQ(ToSingle(Value("1e39")).error(), ErrNo::kOverflow);
  EXPECT_EQ(ToSingle(Value("wide")).error(), ErrNo::kTypeMismatch);
}

TEST(ToBooleanTest, NumbersAndTheWordsTrueAndFalse) {
  EXPECT_TRUE(*ToBoolean(Value(int16_t{-1})));
  // Anything but zero is true, tested before any rounding: 0.5 rounded to a whole number would be
  // 0 and so false.
  EXPECT_TRUE(*ToBoolean(Value(0.5)));
  EXPECT_FALSE(*ToBoolean(Value(int32_t{0})));
  EXPECT_FALSE(*ToBoolean(Value()));
  EXPECT_TRUE(*ToBoolean(Value("True")));
  EXPECT_TRUE(*ToBoolean(Value("tRUE")));
  EXPECT_FALSE(*ToBoolean(Value("false")));
  // Text that is not one of the two words may still be a number, and then counts as one.
  EXPECT_TRUE(*ToBoolean(Value("1")));
  EXPECT_EQ(ToBoolean(Value("yes")).error(), ErrNo::kTypeMismatch);
  EXPECT_EQ(ToBoolean(Value::Null()).error(), ErrNo::kInvalidUseOfNull);
}

// Currency text drops trailing zeros, so 120000 ticks read "12", and keeps leading ones, so -5
// ticks read "-0.0005". An empty Value gives empty text, whereas Null is an error.
TEST(ToTextTest, NumbersReadAsTheRuntimeWritesThem) {
  const struct {
    Value in;
    const char* want;
  } cases[] = {
      {Value(true), "True"},
      {Value(int16_t{-7}), "-7"},
      {Value(8.25f), "8.25"},
      {Value(0.1), "0.1"},
      {Value(Currency{82500}), "8.25"},
      {Value(Currency{120000}), "12"},
      {Value(Currency{-5}), "-0.0005"},
      // The largest currency value: exact, where a double would lose the last digits.
      {Value(Currency{std::numeric_limits<int64_t>::max()}), "922337203685477.5807"},
      {Value(Currency{std::numeric_limits<int64_t>::min()}), "-922337203685477.5808"},
      {Value(), ""},
  };
  for (const auto& c : cases) {
    const auto got = ToText(c.in);
    ASSERT_TRUE(got.ok()) << c.want;
    EXPECT_EQ(got->str(), c.want);
  }
  EXPECT_EQ(ToText(Value::Null()).error(), ErrNo::kInvalidUseOfNull);
}

// A Qt application takes its locale from the user's environment, and many write the decimal point
// as a comma. Numbers are written and read with a point all the same, so that what is written
// reads back. The locale is made for the test in a folder of its own (no system locale needed).
TEST(ConversionLocaleTest, NumbersAreWrittenAndReadWithAPointWhateverTheProgramsLocale) {
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char folder[] = "/tmp/morvane-locale-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  const std::string made = "localedef -c -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' 2>/dev/null";
  // The exit status is not looked at: whether the locale was made shows when setlocale tries to
  // load it.
  std::system(made.c_str());
  // Locale and environment belong to the whole process and would leak into later tests. A
  // destructor puts them back on every way out, including the returns hidden in GTEST_SKIP and
  // ASSERT_STREQ.
  struct Restore {
    std::string dir;
    ~Restore() {
      std::setlocale(LC_NUMERIC, "C");
      unsetenv("LOCPATH");
      std::filesystem::remove_all(dir);
    }
  } restore{dir};
  // Must come before setlocale, which looks in this folder for the locale.
  setenv("LOCPATH", dir.c_str(), 1);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    GTEST_SKIP() << "no comma locale could be made (Debian: locales)";
  }
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.2f", 1.5);
  // Proves that the comma is in force; without it the checks below could pass under a locale that
  // writes a point.
  ASSERT_STREQ(printed, "1,50") << "the locale writes its decimal point as a comma";

  EXPECT_EQ(ToText(Value(1.5))->str(), "1.5");
  EXPECT_EQ(ToText(Value(8.25f))->str(), "8.25");
  EXPECT_EQ(ToText(Value(-1e-7))->str(), "-1e-07");
  EXPECT_EQ(ParseNumber("1.5"), 1.5);
  // The comma makes the whole text no number; it is not read as 1 with the rest dropped.
  EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
  // Text too large or too small for a double is still a number: it parses to infinity or zero, not
  // to nullopt.
  EXPECT_EQ(ParseNumber("1.5e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumber("-2.5e-999"), 0.0);
  for (const double x : {0.1, 1234.5678, -3.25e100}) {
    // Exact equality: the text must carry enough digits to give back the same double.
    EXPECT_EQ(*ToDouble(Value(*ToText(Value(x)))), x) << x;
  }
}

// 0 means not found. An empty needle is found at 1, even in empty text. Folding case by dropping
// the bit 0x20 would make "{" (0x7B) equal "[" (0x5B), which the sign rows rule out.
TEST(InStrTest, TextModeIgnoresCaseAndGivesTheOneBasedPosition) {
  const struct {
    const char* hay;
    const char* needle;
    int32_t text_mode;
    int32_t binary_mode;
  } cases[] = {
      {"AutoResize", "AutoResize", 1, 1},
      {"autoresize", "AutoResize", 1, 0},
      {"x NOFONTRESIZE y", "NoFontResize", 3, 0},
      {"NoAutoResizeHere", "AutoResize", 3, 3},
      {"AutoResize NoResize", "NoResize", 12, 12},
      {"", "AutoResize", 0, 0},
      {"Auto", "AutoResize", 0, 0},
      {"AutoResiz", "AutoResize", 0, 0},
      {"anything", "", 1, 1},
      {"", "", 1, 1},
      // Only letters have two cases: signs one bit apart are different characters.
      {"{x", "[x", 0, 0},
      {"`b", "@B", 0, 0},
      {"x[Y", "[y", 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InStr(c.hay, c.needle, CompareMode::kText), c.text_mode) << c.hay;
    EXPECT_EQ(InStr(c.hay, c.needle, CompareMode::kBinary), c.binary_mode) << c.hay;
    EXPECT_EQ(ContainsIgnoringCase(c.hay, c.needle), c.text_mode != 0) << c.hay;
  }
  // From a later start the earlier match is skipped; past the end nothing is found.
  EXPECT_EQ(InStr(2, "aXbX", "x", CompareMode::kText), 2);
  // The position counts from the beginning of the text, not from the start given: the second X is
  // at 4, though it is the second character searched.
  EXPECT_EQ(InStr(3, "aXbX", "x", CompareMode::kText), 4);
  EXPECT_EQ(InStr(9, "aXbX", "x", CompareMode::kText), 0);
}

TEST(TextEqualsTest, IsExactAndCaseSensitive) {
  EXPECT_TRUE(TextEquals("Form1", "Form1"));
  EXPECT_FALSE(TextEquals("Form1", "form1"));
  // A trailing space counts; neither side is trimmed or padded.
  EXPECT_FALSE(TextEquals("Form1", "Form1 "));
  EXPECT_TRUE(TextEqualsIgnoringCase("Form1", "FORM1"));
}

}  // namespace
}  // namespace morvane::host
