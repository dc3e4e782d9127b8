#include "app/tools/ui_command_line.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QSizeF>

namespace morvane::app {
namespace {

UiCommandLine Parse(const QStringList& args) {
  return ParseUiCommandLine(QStringList{"morvane-ui"} + args);
}

TEST(UiCommandLine, TakesTheFileAndEveryOptionInEitherSpelling) {
  const UiCommandLine c =
      Parse({"form.ui", "--picture", "out.png", "--size=800x600", "-zoom", "1.25"});
  ASSERT_EQ(c.outcome, UiCommandLine::kRun) << c.error.toStdString();
  EXPECT_EQ(c.options.file, "form.ui");
  EXPECT_EQ(c.options.picture, "out.png");
  EXPECT_EQ(c.options.size, QSize(800, 600));
  EXPECT_FALSE(c.options.scale);
  EXPECT_DOUBLE_EQ(c.options.zoom, 1.25);

  const UiCommandLine s = Parse({"--scale", "1.5,1.2", "form.ui"});
  ASSERT_EQ(s.outcome, UiCommandLine::kRun) << s.error.toStdString();
  EXPECT_EQ(s.options.scale, QSizeF(1.5, 1.2));
  EXPECT_FALSE(s.options.size);
  EXPECT_TRUE(s.options.picture.isEmpty());
  EXPECT_DOUBLE_EQ(s.options.zoom, 1.0);
  EXPECT_FALSE(s.options.dump);
  EXPECT_FALSE(s.options.Offscreen());
  EXPECT_TRUE(c.options.Offscreen());

  const UiCommandLine d = Parse({"form.ui", "--dump", "--size", "640x480"});
  ASSERT_EQ(d.outcome, UiCommandLine::kRun) << d.error.toStdString();
  EXPECT_TRUE(d.options.dump);
  EXPECT_TRUE(d.options.Offscreen());
  EXPECT_TRUE(d.options.picture.isEmpty());

  EXPECT_EQ(Parse({"form.ui", "--size", "10000x1"}).options.size, QSize(10000, 1));
  EXPECT_DOUBLE_EQ(Parse({"form.ui", "--zoom", "10"}).options.zoom, 10.0);
  EXPECT_EQ(Parse({"--help"}).outcome, UiCommandLine::kHelp);
  EXPECT_EQ(Parse({"form.ui", "-h"}).outcome, UiCommandLine::kHelp);
}

TEST(UiCommandLine, AFitCheckTakesEverySizeGivenOrTheUsualOnes) {
  const UiCommandLine c =
      Parse({"form.ui", "--check-fit", "--size", "800x600", "--scale", "2,1", "--size=640x480",
             "--zoom", "1.5", "--maximized", "--scale", "0.7,0.7"});
  ASSERT_EQ(c.outcome, UiCommandLine::kRun) << c.error.toStdString();
  ASSERT_TRUE(c.options.check_fit);
  QStringList asked;
  for (const UiCheckSize& s : c.options.check_sizes) asked << s.option;
  EXPECT_EQ(asked, (QStringList{"--size 800x600", "--size 640x480", "--scale 2,1",
                                "--scale 0.7,0.7", "--zoom 1.5", "--maximised"}));
  EXPECT_EQ(c.options.check_sizes[0].size, QSize(800, 600));
  EXPECT_EQ(c.options.check_sizes[2].factors, QSizeF(2, 1));
  EXPECT_EQ(c.options.check_sizes[4].factors, QSizeF(1.5, 1.5));
  EXPECT_EQ(c.options.check_sizes[5].kind, UiCheckSize::kMaximised);

  const UiCommandLine none = Parse({"form.ui", "--check-fit"});
  ASSERT_EQ(none.outcome, UiCommandLine::kRun);
  asked.clear();
  for (const UiCheckSize& s : none.options.check_sizes) asked << s.option;
  EXPECT_EQ(asked, (QStringList{"--scale 0.7,0.7", "--scale 1.5,1.2", "--scale 1.2,1.5",
                                "--scale 2,1", "--scale 3.4,2.3", "--maximised"}));
}

// Each bad command line is refused with a line that says what is wrong.
TEST(UiCommandLine, RefusesBadCommandLinesSayingWhy) {
  struct Case {
    QStringList args;
    const char* says;
  };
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
  };
  for (const Case& c : cases) {
    const UiCommandLine r = Parse(c.args);
    SCOPED_TRACE(c.args.join(' ').toStdString());
    EXPECT_EQ(r.outcome, UiCommandLine::kBad);
    EXPECT_TRUE(r.error.contains(c.says)) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains('\n')) << r.error.toStdString();
  }
}

}  // namespace
}  // namespace morvane::app
