/*
 * Feeds lists of arguments to the command line parser and checks what comes back: an outcome of
 * kRun, kHelp or kBad, the options for a run, and the error text for a refusal. Each test goes
 * through Parse and builds its own results, so the tests share no state and can run in any order.
 * The first three cover what is accepted, with defaults and limits, and the last is a table of
 * what is refused. The limits are tested from both sides: the last good value in the early tests,
 * the first bad ones in the table.
 */
#include "app/tools/ui_command_line.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QSizeF>

namespace morvane::app {
namespace {

// Puts a program name in front, where argv has it, so that a test lists only what a user would
// type and an empty list stands for a start without arguments.
UiCommandLine Parse(const QStringList& args) {
  return ParseUiCommandLine(QStringList{"morvane-ui"} + args);
}

TEST(UiCommandLine, TakesTheFileAndEveryOptionInEitherSpelling) {
  // The file comes first here and last in the next command line, since its place among the options
  // is free. A value may follow a space or an equals sign, and -zoom with one dash is the whole
  // word, not the letters z, o, o and m.
  const UiCommandLine c =
      Parse({"form.ui", "--picture", "out.png", "--size=800x600", "-zoom", "1.25"});
  ASSERT_EQ(c.outcome, UiCommandLine::kRun) << c.error.toStdString();
  EXPECT_EQ(c.options.file, "form.ui");
  EXPECT_EQ(c.options.picture, "out.png");
  EXPECT_EQ(c.options.size, QSize(800, 600));
  // Size and scale exclude each other in a plain run, so the one not given has to stay unset
  // rather than take a default.
  EXPECT_FALSE(c.options.scale);
  EXPECT_DOUBLE_EQ(c.options.zoom, 1.25);

  const UiCommandLine s = Parse({"--scale", "1.5,1.2", "form.ui"});
  ASSERT_EQ(s.outcome, UiCommandLine::kRun) << s.error.toStdString();
  // X comes before the comma and Y after it: "1.5,1.2" gives a width factor of 1.5 and a height
  // factor of 1.2.
  EXPECT_EQ(s.options.scale, QSizeF(1.5, 1.2));
  EXPECT_FALSE(s.options.size);
  EXPECT_TRUE(s.options.picture.isEmpty());
  // Unlike size and scale, zoom always holds a number; 1.0 leaves the size as it is.
  EXPECT_DOUBLE_EQ(s.options.zoom, 1.0);
  EXPECT_FALSE(s.options.dump);
  // Scaling alone still shows a window. A picture, as in c, or a dump without a picture, as in d
  // below, makes the run offscreen.
  EXPECT_FALSE(s.options.Offscreen());
  EXPECT_TRUE(c.options.Offscreen());

  const UiCommandLine d = Parse({"form.ui", "--dump", "--size", "640x480"});
  ASSERT_EQ(d.outcome, UiCommandLine::kRun) << d.error.toStdString();
  EXPECT_TRUE(d.options.dump);
  EXPECT_TRUE(d.options.Offscreen());
  EXPECT_TRUE(d.options.picture.isEmpty());

  // Both ends of the range are allowed: 10000 and 1 pass here, while 10001 and 0 are refused in
  // the table below.
  EXPECT_EQ(Parse({"form.ui", "--size", "10000x1"}).options.size, QSize(10000, 1));
  EXPECT_DOUBLE_EQ(Parse({"form.ui", "--zoom", "10"}).options.zoom, 10.0);
  // Help needs no file, and it wins over a run when a file is given too.
  EXPECT_EQ(Parse({"--help"}).outcome, UiCommandLine::kHelp);
  EXPECT_EQ(Parse({"form.ui", "-h"}).outcome, UiCommandLine::kHelp);
}

// How the window follows, in place of the file's window properties: in every mode, the file's
// when not given.
TEST(UiCommandLine, TakesTheFontRuleTheAspectAndTheSmallestFontInEveryMode) {
  const UiCommandLine none = Parse({"form.ui"});
  ASSERT_EQ(none.outcome, UiCommandLine::kRun);
  EXPECT_TRUE(none.options.font_rule.isEmpty());
  EXPECT_FALSE(none.options.keep_aspect);
  // Unset is not the same as 0 here: 0 is a value of its own, tested below.
  EXPECT_FALSE(none.options.min_font);
  // The plain window, the fit check and the dump; the empty list is the plain window, whose trace
  // line is therefore blank.
  for (const QStringList& mode :
       {QStringList{}, QStringList{"--check-fit"}, QStringList{"--dump", "--size", "800x300"}}) {
    SCOPED_TRACE(mode.join(' ').toStdString());
    const UiCommandLine c = Parse(
        QStringList{"form.ui", "--font-rule", "width", "--keep-aspect", "--min-font=7.5"} + mode);
    ASSERT_EQ(c.outcome, UiCommandLine::kRun) << c.error.toStdString();
    EXPECT_EQ(c.options.font_rule, "width");
    EXPECT_TRUE(c.options.keep_aspect);
    // 7.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(c.options.min_font, 7.5);
  }
  EXPECT_EQ(Parse({"form.ui", "--font-rule", "smaller"}).options.font_rule, "smaller");
  EXPECT_EQ(Parse({"form.ui", "--font-rule", "fit"}).options.font_rule, "fit");
  // None, whatever the file says; and the largest.
  EXPECT_EQ(Parse({"form.ui", "--min-font", "0"}).options.min_font, 0.0);
  EXPECT_EQ(Parse({"form.ui", "--min-font", "100"}).options.min_font, 100.0);
}

TEST(UiCommandLine, AFitCheckTakesEverySizeGivenOrTheUsualOnes) {
  // Sizes, scales and the zoom are mixed on purpose, to show that the order typed is not the order
  // checked. The spelling --maximized is accepted as well as --maximised.
  const UiCommandLine c =
      Parse({"form.ui", "--check-fit", "--size", "800x600", "--scale", "2,1", "--size=640x480",
             "--zoom", "1.5", "--maximized", "--scale", "0.7,0.7"});
  ASSERT_EQ(c.outcome, UiCommandLine::kRun) << c.error.toStdString();
  ASSERT_TRUE(c.options.check_fit);
  QStringList asked;
  for (const UiCheckSize& s : c.options.check_sizes) asked << s.option;
  // Grouped by kind: sizes, scales, zoom, maximised, each kind in the order typed. So "--scale
  // 2,1", typed between the two sizes, comes third, and --size=640x480 is written back with a
  // space.
  EXPECT_EQ(asked, (QStringList{"--size 800x600", "--size 640x480", "--scale 2,1",
                                "--scale 0.7,0.7", "--zoom 1.5", "--maximised"}));
  EXPECT_EQ(c.options.check_sizes[0].size, QSize(800, 600));
  EXPECT_EQ(c.options.check_sizes[2].factors, QSizeF(2, 1));
  // One zoom number counts for both directions, so 1.5 becomes the factors 1.5 and 1.5.
  EXPECT_EQ(c.options.check_sizes[4].factors, QSizeF(1.5, 1.5));
  EXPECT_EQ(c.options.check_sizes[5].kind, UiCheckSize::kMaximised);

  const UiCommandLine none = Parse({"form.ui", "--check-fit"});
  ASSERT_EQ(none.outcome, UiCommandLine::kRun);
  // The list is appended to, so the first command line's entries have to go first.
  asked.clear();
  for (const UiCheckSize& s : none.options.check_sizes) asked << s.option;
  EXPECT_EQ(asked, (QStringList{"--scale 0.7,0.7", "--scale 1.5,1.2", "--scale 1.2,1.5",
                                "--scale 2,1", "--scale 3.4,2.3", "--maximised"}));
}

// Each bad command line is refused with a line that says what is wrong.
TEST(UiCommandLine, RefusesBadCommandLinesSayingWhy) {
  struct Case {
    QStringList args;
    // A part of the error, not the whole text, so the wording around it may change.
    const char* says;
  };
  // Some rows look valid but are not: "1e1,1" would be 10 and 1, within range, yet exponents are
  // refused, and "1,25" is no zoom because the decimal sign is a point. An empty name is told
  // apart from no name at all. In a fit check a good first size does not excuse a bad second one.
  const Case cases[] = {
      {{}, "no Designer file"},
      {{"a.ui", "b.ui"}, "one Designer file at a time"},
      {{""}, "name is empty"},
      {{"a.ui", "--frobnicate"}, "Unknown option 'frobnicate'"},
      {{"a.ui", "--size"}, "Missing value after '--size'"},
      {{"a.ui", "--picture"}, "Missing value after '--picture'"},
      {{"a.ui", "--picture="}, "--picture needs the name"},
      {{"a.ui", "--size", "800x600", "--scale", "2,2"}, "not both"},
      {{"a.ui", "--size", "800x600", "--size", "640x480"}, "--size is given twice"},
      {{"a.ui", "--zoom", "2", "--zoom", "3"}, "--zoom is given twice"},
      // Sizes are whole pixels, both sides, from 1 to the largest.
      {{"a.ui", "--size", "800"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", "800x"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", "800x600x2"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", "800.5x600"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", "-800x600"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", "0x600"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", "10001x600"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", "800X600"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--size", " 800x600"}, "--size takes WIDTHxHEIGHT"},
      // Factors are numbers above 0 and at most the largest.
      {{"a.ui", "--scale", "1.5"}, "--scale takes X,Y"},
      {{"a.ui", "--scale", "1.5,"}, "--scale takes X,Y"},
      {{"a.ui", "--scale", "1.5,1.2,1"}, "--scale takes X,Y"},
      {{"a.ui", "--scale", "0,1"}, "--scale takes X,Y"},
      {{"a.ui", "--scale", "1,-1"}, "--scale takes X,Y"},
      {{"a.ui", "--scale", "1,11"}, "--scale takes X,Y"},
      {{"a.ui", "--scale", "nan,1"}, "--scale takes X,Y"},
      {{"a.ui", "--scale", "1e1,1"}, "--scale takes X,Y"},
      {{"a.ui", "--zoom", "0"}, "--zoom takes a number"},
      {{"a.ui", "--zoom", "inf"}, "--zoom takes a number"},
      {{"a.ui", "--zoom", "1,25"}, "--zoom takes a number"},
      {{"a.ui", "--zoom", "10.5"}, "--zoom takes a number"},
      {{"a.ui", "--zoom", ""}, "--zoom takes a number"},
      // A fit check takes every size it is given, each checked alike, and makes no picture.
      {{"a.ui", "--maximised"}, "--maximised goes with --check-fit"},
      {{"a.ui", "--check-fit", "--picture", "p.png"}, "not both"},
      {{"a.ui", "--check-fit", "--size", "800x600", "--size", "800"}, "--size takes WIDTHxHEIGHT"},
      {{"a.ui", "--check-fit", "--scale", "0,1"}, "--scale takes X,Y"},
      {{"a.ui", "--check-fit", "--zoom", "11"}, "--zoom takes a number"},
      // How the window follows: a rule by its name, a size in points, each once.
      {{"a.ui", "--font-rule", "tall"}, "--font-rule takes width, smaller or fit, not \"tall\""},
      {{"a.ui", "--font-rule", "Width"}, "--font-rule takes width, smaller or fit"},
      {{"a.ui", "--font-rule", ""}, "--font-rule takes width, smaller or fit"},
      {{"a.ui", "--font-rule"}, "Missing value after '--font-rule'"},
      {{"a.ui", "--check-fit", "--font-rule", "width", "--font-rule", "fit"},
       "--font-rule is given twice"},
      {{"a.ui", "--min-font", "-1"}, "--min-font takes a size in points from 0 to 100"},
      {{"a.ui", "--min-font", "100.5"}, "--min-font takes a size in points"},
      {{"a.ui", "--min-font", "nan"}, "--min-font takes a size in points"},
      {{"a.ui", "--min-font", "9pt"}, "--min-font takes a size in points"},
      {{"a.ui", "--min-font", ""}, "--min-font takes a size in points"},
      {{"a.ui", "--min-font", "8", "--min-font", "9"}, "--min-font is given twice"},
      {{"a.ui", "--keep-aspect=yes"}, "Unexpected value after '--keep-aspect'"},
  };
  for (const Case& c : cases) {
    const UiCommandLine r = Parse(c.args);
    // Names the row in a failure, as the checks below are the same for all of them.
    SCOPED_TRACE(c.args.join(' ').toStdString());
    EXPECT_EQ(r.outcome, UiCommandLine::kBad);
    EXPECT_TRUE(r.error.contains(c.says)) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains('\n')) << r.error.toStdString();
  }
}

}  // namespace
}  // namespace morvane::app
