// morvane-ui as a user runs it: what it says and its status for bad input, and the pictures it
// makes at the sizes asked for.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/ui_tool/scratch_files.h"

#include <sys/resource.h>
#include <sys/stat.h>

namespace morvane::app {
namespace {

struct UiRun {
  int status = -1;
  QStringList out, err;  // lines
};

UiRun RunProgram(const QString& program, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without --picture the program opens a window: on no display at all, should it get that far.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // No runtime folder of the machine's: one named with loose rights, as some sessions have, makes
  // Qt warn on standard error. The program makes its own private one under a folder of the test.
  static const QTemporaryDir tmp;
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", tmp.path());
  p.setProcessEnvironment(env);
  p.start(program, args);
  EXPECT_TRUE(p.waitForFinished(60000)) << args.join(' ').toStdString();
  UiRun r;
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  r.err = QString::fromLocal8Bit(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
  return r;
}

UiRun RunUi(const QStringList& args) {
  return RunProgram(MORVANE_UI, args);
}

QString Sample(const char* name) {
  return QDir(MORVANE_FORMS_DIR).filePath(name);
}

using MorvaneUiTest = ScratchFilesTest;

// A file that gives no form, a scale or zoom that leaves no client area or one too large, or a
// picture that cannot be written: one line that says why, and status 1. A bad command line: what is
// wrong, the usage, and status 2. Nothing on standard output either way.
TEST_F(MorvaneUiTest, BadInputGetsOneClearMessageAndAFailingStatus) {
  const QString text = Write("text.ui", "hello");
  const QString none = Write("none.ui", "<?xml version=\"1.0\"?><ui version=\"4.0\"></ui>");
  const QString form = Sample("settings_dialog.ui");
  // Ten times this one would be a window of gigabytes: refused before it is painted.
  const QString large = Write("large.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QWidget" name="Large">
     <property name="geometry"><rect><x>0</x><y>0</y><width>2000</width><height>1500</height></rect></property>
    </widget></ui>)");
  auto sized = [&](const QString& name, int w, int h) {
    return Write(name, QString(R"(<?xml version="1.0"?><ui version="4.0">
      <widget class="QWidget" name="Sized">
       <property name="geometry"><rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect></property>
      </widget></ui>)")
                           .arg(w)
                           .arg(h)
                           .toUtf8());
  };
  const QString huge = sized("huge.ui", 12000, 900);
  const QString empty = sized("empty.ui", 0, 0);
  const QString wide = sized("wide.ui", 40000, 30000);
  const QString vast = sized("vast.ui", 10000000, 10000000);
  const QString least = Write("least.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QWidget" name="Least">
     <property name="geometry"><rect><x>0</x><y>0</y><width>100</width><height>100</height></rect></property>
     <property name="minimumSize"><size><width>30000</width><height>30000</height></size></property>
    </widget></ui>)");
  const QString fifo = dir_.filePath("fifo.ui");
  EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString loop = Write("loop.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QWidget" name="Loop"><widget class="A" name="a"/></widget>
    <customwidgets>
     <customwidget><class>A</class><extends>B</extends></customwidget>
     <customwidget><class>B</class><extends>A</extends></customwidget>
    </customwidgets></ui>)");
  struct Case {
    QStringList args;
    int status;
    const char* first_line;  // what standard error's first line holds
  };
  const Case cases[] = {
      {{dir_.filePath("missing.ui")}, 1, "missing.ui: no such file"},
      {{dir_.path()}, 1, "is a folder, not a Designer file"},
      {{fifo}, 1, "fifo.ui is not a regular file"},
      {{fifo, "--picture", dir_.filePath("f.png")}, 1, "fifo.ui is not a regular file"},
      {{loop, "--picture", dir_.filePath("o.png")},
       1,
       "loop.ui: the custom classes extend each other"},
      {{text, "--picture", dir_.filePath("t.png")}, 1, "text.ui is not a Designer file"},
      {{none}, 1, "none.ui has no top-level widget that Qt can make"},
      {{form, "--picture", dir_.filePath("no/such/folder.png")},
       1,
       "folder.png: No such file or directory"},
      {{form, "--picture", "/dev/full"}, 1, "cannot write /dev/full: No space left on device"},
      {{form, "--picture", dir_.path()}, 1, "is a folder"},
      {{form, "--scale", "0.0001,1", "--picture", dir_.filePath("s.png")},
       1,
       "--scale 0.0001,1 makes a client area of 0x380 pixels"},
      {{large, "--zoom", "10", "--picture", dir_.filePath("l.png")},
       1,
       "--zoom 10 makes a client area of 20000x15000 pixels"},
      // A picture is painted at the design size first, whatever it is resized to after.
      {{least, "--size", "100x100", "--picture", dir_.filePath("m.png")},
       1,
       "least.ui at its design size makes a client area of 30000x30000 pixels"},
      {{wide, "--scale", "0.0026,0.0033", "--picture", dir_.filePath("w.png")},
       1,
       "wide.ui at its design size makes a client area of 40000x30000 pixels"},
      {{vast, "--zoom", "0.00001", "--picture", dir_.filePath("v.png")},
       1,
       "vast.ui at its design size makes a client area of 10000000x10000000 pixels"},
      {{large, "--zoom", "10"}, 1, "--zoom 10 makes a client area of"},
      {{huge, "--picture", dir_.filePath("h.png")},
       1,
       "huge.ui at its design size makes a client area of 12000x900 pixels"},
      {{empty, "--picture", dir_.filePath("e.png")},
       1,
       "empty.ui at its design size makes a client area of 0x0 pixels"},
      {{}, 2, "no Designer file given"},
      {{form, "--size", "800"}, 2, "--size takes WIDTHxHEIGHT"},
      {{form, "--scale", "1.5"}, 2, "--scale takes X,Y"},
      {{form, "--zoom", "-1"}, 2, "--zoom takes a number"},
      {{form, "--bogus"}, 2, "Unknown option 'bogus'"},
      {{form, "--font-rule", "tall", "--check-fit"}, 2, "--font-rule takes width, smaller or fit"},
      {{form, "--min-font", "-2", "--dump"}, 2, "--min-font takes a size in points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const UiRun r = RunUi(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.join('\n').toStdString();
    ASSERT_FALSE(r.err.isEmpty());
    EXPECT_TRUE(r.err[0].startsWith("morvane-ui: ")) << r.err[0].toStdString();
    EXPECT_TRUE(r.err[0].contains(c.first_line)) << r.err[0].toStdString();
    if (c.status == 1) {
      EXPECT_EQ(r.err.size(), 1) << r.err.join('\n').toStdString();
    } else {
      ASSERT_GE(r.err.size(), 2);
      EXPECT_TRUE(r.err[1].startsWith("usage: morvane-ui FILE.ui")) << r.err[1].toStdString();
    }
  }
  const UiRun help = RunUi({"--help"});
  EXPECT_EQ(help.status, 0);
  ASSERT_FALSE(help.out.isEmpty());
  EXPECT_TRUE(help.out[0].startsWith("usage: morvane-ui FILE.ui"));
  EXPECT_TRUE(help.err.isEmpty());
}

// Without a display, a window is painted at its design size as soon as it is shown, whatever
// is asked of it after: a design too large to paint is refused before it is shown, in every mode
// that shows it so (a window of 40000 x 30000 pixels took 4.7 GB to paint).
TEST_F(MorvaneUiTest, ADesignTooLargeToPaintIsRefusedBeforeItIsShown) {
  const QString wide = Write("wide.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QWidget" name="Wide">
     <property name="geometry"><rect><x>0</x><y>0</y><width>40000</width><height>30000</height></rect></property>
    </widget></ui>)");
  const QString picture = dir_.filePath("wide.png");
  const QStringList modes[] = {
      {"--picture", picture}, {"--size", "100x100", "--picture", picture}, {"--dump"},
      {"--check-fit"},        {"--check-fit", "--size", "100x100"},
  };
  for (const QStringList& mode : modes) {
    SCOPED_TRACE(mode.join(' ').toStdString());
    const UiRun r = RunUi(QStringList{wide} + mode);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.join('\n').toStdString();
    EXPECT_EQ(r.err, QStringList{"morvane-ui: wide.ui at its design size makes a client area of "
                                 "40000x30000 pixels, outside 1 to 10000"});
  }
  EXPECT_FALSE(QFile::exists(picture));
  // Not one of the runs so far took the gigabytes that such a window takes to paint.
  struct rusage children {};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
  EXPECT_LT(children.ru_maxrss, 1024 * 1024) << "kilobytes";
}

// A custom widget that Qt cannot make is shown as the class it extends, with one note.
TEST_F(MorvaneUiTest, ACustomClassIsShownAsTheClassItExtendsWithOneNote) {
  const QString file = Write("custom.ui", R"(<?xml version="1.0" encoding="UTF-8"?>
    <ui version="4.0">
     <widget class="QWidget" name="Form">
      <property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>120</height></rect></property>
      <widget class="FancyDial" name="dial">
       <property name="geometry"><rect><x>10</x><y>10</y><width>80</width><height>80</height></rect></property>
      </widget>
     </widget>
     <customwidgets>
      <customwidget><class>FancyDial</class><extends>QDial</extends><header>fancydial.h</header></customwidget>
     </customwidgets>
    </ui>)");
  const QString picture = dir_.filePath("custom.png");
  const UiRun r = RunUi({file, "--picture", picture});
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.err.size(), 1) << r.err.join('\n').toStdString();
  EXPECT_TRUE(r.err[0].contains("custom class FancyDial")) << r.err[0].toStdString();
  EXPECT_EQ(QImage(picture).size(), QSize(200, 120));
}

// The picture is the client area, which has no frame: at the design size, at the size asked
// for, at the multiples of the design's client area that --scale and --zoom ask for (within a
// pixel), and the size asked for last when both are given.
TEST_F(MorvaneUiTest, PicturesHaveTheSizesAskedFor) {
  struct Case {
    QString file;
    QStringList options;
    QSize size;
  };
  const QString settings = Sample("settings_dialog.ui");  // 520 x 380
  const QString plain = Write("plain.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QWidget" name="Plain">
     <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
     <widget class="QPushButton" name="ok">
      <property name="geometry"><rect><x>300</x><y>250</y><width>90</width><height>40</height></rect></property>
     </widget>
    </widget></ui>)");
  const Case cases[] = {
      {settings, {}, {520, 380}},
      {settings, {"--size", "800x600"}, {800, 600}},
      {settings, {"--size=333x222"}, {333, 222}},
      {settings, {"--scale", "1.5,1.2"}, {780, 456}},
      {settings, {"--scale", "0.6,0.6"}, {312, 228}},
      {settings, {"--zoom", "1.25"}, {650, 475}},
      // Opened larger, then resized: the size asked for is what the user gave it.
      {settings, {"--zoom", "1.25", "--size", "640x480"}, {640, 480}},
      {settings, {"--zoom", "2", "--scale", "0.5,1"}, {260, 380}},
      {plain, {"--zoom", "2"}, {800, 600}},
      {plain, {"--zoom", "0.3"}, {120, 90}},
      {plain, {"--zoom", "1.333"}, {533, 400}},
      // An MDI parent's record is its own, not a slot's.
      {Sample("orders_mdi.ui"), {"--scale", "1.5,1.2"}, {1200, 528}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((QFileInfo(c.file).fileName() + " " + c.options.join(' ')).toStdString());
    const QString picture = dir_.filePath("p.png");
    QFile::remove(picture);
    const UiRun r = RunUi(QStringList{c.file, "--picture", picture} + c.options);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.join('\n').toStdString();
    EXPECT_EQ(QImage(picture).size(), c.size);
  }
}

// The fit check lists what the width rule clips (line edits and labels made wider, not taller,
// with text twice as large) and nothing under the fit rule, at the usual sizes or those asked.
TEST_F(MorvaneUiTest, TheFitCheckListsTheClippedTextsAndFailsOnlyWhenThereAreAny) {
  const char* form = R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QDialog" name="Tight">%1
     <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>120</height></rect></property>
     <widget class="QLabel" name="remoteLabel">
      <property name="geometry"><rect><x>10</x><y>10</y><width>110</width><height>18</height></rect></property>
      <property name="text"><string>Remote address:</string></property>
     </widget>
     <widget class="QLineEdit" name="address">
      <property name="geometry"><rect><x>130</x><y>8</y><width>160</width><height>24</height></rect></property>
     </widget>
     <widget class="QCheckBox" name="remember">
      <property name="geometry"><rect><x>10</x><y>50</y><width>140</width><height>22</height></rect></property>
      <property name="text"><string>Remember me</string></property>
     </widget>
    </widget></ui>)";
  const QString width = Write(
      "width.ui", QString(form)
                      .arg(R"(<property name="morvaneFontRule"><string>width</string></property>)")
                      .toUtf8());
  const QString fit = Write("fit.ui", QString(form).arg("").toUtf8());

  const UiRun clipped = RunUi({width, "--check-fit", "--scale", "2,1", "--size", "300x120"});
  EXPECT_EQ(clipped.status, 1);
  ASSERT_FALSE(clipped.out.isEmpty());
  for (const QString& line : clipped.out) {
    EXPECT_TRUE(line.startsWith("width.ui --scale 2,1 (")) << line.toStdString();
  }
  EXPECT_TRUE(clipped.out.filter("address (QLineEdit) needs").size() == 1)
      << clipped.out.join('\n').toStdString();
  EXPECT_TRUE(clipped.out.filter(QRegularExpression("px down, has 24$")).size() >= 1);

  for (const QStringList& sizes : {QStringList{}, QStringList{"--zoom", "2", "--maximised"}}) {
    const UiRun fits = RunUi(QStringList{fit, "--check-fit"} + sizes);
    EXPECT_EQ(fits.status, 0) << fits.out.join('\n').toStdString();
    EXPECT_TRUE(fits.out.isEmpty());
  }
}

// --font-rule, --keep-aspect and --min-font take the place of the file's window properties, in the
// fit check and the list alike: under the width rule the settings dialog twice as wide clips its
// texts, under the file's own rule (fit) or the option's nothing is; kept to its aspect, the
// layout stands at its design size in the middle of a wide window; the smallest font size holds
// the fonts of a window made smaller.
TEST_F(MorvaneUiTest, TheFontRuleTheAspectAndTheSmallestFontOptionsOverrideTheFile) {
  const QString settings = Sample("settings_dialog.ui");
  QFile file(settings);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  // The file asks for the width rule, keeps no aspect and has a floor of 20 points.
  const qsizetype top = text.indexOf('>', text.indexOf("<widget "));
  ASSERT_GT(top, 0);
  text.insert(top + 1, R"(<property name="morvaneFontRule"><string>width</string></property>
    <property name="morvaneMinFontSize"><double>20</double></property>)");
  const QString width = Write("settings_width.ui", text);

  // The fit check's status, and how many widgets it lists.
  struct Check {
    QString file;
    QStringList options;
    int status;
  };
  const Check checks[] = {
      {settings, {"--font-rule", "width"}, 1},
      {settings, {}, 0},
      {settings, {"--font-rule", "fit"}, 0},
      {width, {}, 1},
      {width, {"--font-rule", "fit"}, 0},
      {width, {"--font-rule", "smaller"}, 0},
      // Both ratios the smaller one: the fonts follow that, and fit.
      {settings, {"--font-rule", "width", "--keep-aspect"}, 0},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE((QFileInfo(c.file).fileName() + " " + c.options.join(' ')).toStdString());
    const UiRun r = RunUi(QStringList{c.file, "--check-fit", "--scale", "2,1"} + c.options);
    EXPECT_EQ(r.status, c.status) << r.out.join('\n').toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.join('\n').toStdString();
    if (c.status == 0) {
      EXPECT_TRUE(r.out.isEmpty()) << r.out.join('\n').toStdString();
      continue;
    }
    EXPECT_GE(r.out.size(), 10);
    EXPECT_EQ(
        r.out
            .filter(QRegularExpression("^settings_(dialog|width)\\.ui --scale 2,1 \\(1040x380\\): "
                                       "hostEdit \\(QLineEdit\\) needs [0-9]+ px down, "
                                       "has 24$"))
            .size(),
        1)
        << r.out.join('\n').toStdString();
  }

  // The window's box, the tabs' and a check box's in them, and its font, as --dump lists them.
  static const QRegularExpression line("^ *(\\S+) (\\S+) (-?\\d+),(-?\\d+) (\\d+x\\d+) (.*)$");
  auto dumped = [&](const QString& file, const QStringList& options) {
    const UiRun r = RunUi(QStringList{file, "--dump"} + options);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.join('\n').toStdString();
    QStringList boxes;
    for (const QString& l : r.out) {
      const QRegularExpressionMatch m = line.match(l);
      if (!m.hasMatch()) continue;
      const QString name = m.captured(2);
      if (name == "tabs" || name == "proxyCheck") {
        boxes << name + " " + m.captured(3) + "," + m.captured(4) + " " + m.captured(5);
      }
      // The size of its font, whatever face the machine gives it.
      if (name == "proxyCheck") boxes << m.captured(6).section(' ', -1);
    }
    return boxes.join("; ");
  };
  struct Dump {
    QString file;
    QStringList options;
    const char* boxes;
  };
  const Dump dumps[] = {
      {settings, {"--size", "1040x380"}, "tabs 20,10 1000x320; proxyCheck 40,20 500x22; 9pt"},
      // 260 pixels either side.
      {settings,
       {"--size", "1040x380", "--keep-aspect"},
       "tabs 270,10 500x320; proxyCheck 20,20 250x22; 9pt"},
      {settings,
       {"--size", "520x1140", "--keep-aspect"},
       "tabs 10,390 500x320; proxyCheck 20,20 250x22; 9pt"},
      // Half the size: fit takes the fonts far down, the floor keeps them.
      {settings,
       {"--scale", "0.5,0.5", "--min-font", "9"},
       "tabs 5,5 250x160; proxyCheck 10,10 125x11; 9pt"},
      {width, {"--scale", "0.5,0.5"}, "tabs 5,5 250x160; proxyCheck 10,10 125x11; 9pt"},
      {width,
       {"--scale", "0.5,0.5", "--min-font", "6"},
       "tabs 5,5 250x160; proxyCheck 10,10 125x11; 6pt"},
      {width,
       {"--scale", "0.5,0.5", "--min-font", "0"},
       "tabs 5,5 250x160; proxyCheck 10,10 125x11; 4.5pt"},
  };
  for (const Dump& d : dumps) {
    SCOPED_TRACE((QFileInfo(d.file).fileName() + " " + d.options.join(' ')).toStdString());
    EXPECT_EQ(dumped(d.file, d.options).toStdString(), d.boxes);
  }
}

// Real Designer files, the examples' and those of public projects (most of them placed by hand,
// as the windows this is for are): under the fit rule, an adopted window's default, nothing is
// clipped at the usual sizes (0.7 x 0.7, 1.5 x 1.2, 1.2 x 1.5, 2 x 1, 3.4 x 2.3, maximised).
// Under the width rule the check finds what that rule clips in them: it does look at them.
TEST_F(MorvaneUiTest, RealDesignerFormsKeepTheirTextsAtTheUsualSizes) {
  QStringList forms;
  const QDir dir(MORVANE_FORMS_DIR);
  for (const QString& name : dir.entryList({"*.ui"}, QDir::Files, QDir::Name)) {
    forms << dir.filePath(name);
  }
  ASSERT_GE(forms.size(), 3);
  int clipped_by_width = 0;
  for (const QString& form : forms) {
    const QString name = QFileInfo(form).fileName();
    SCOPED_TRACE(name.toStdString());
    const UiRun fit = RunUi({form, "--check-fit"});
    EXPECT_EQ(fit.status, 0) << fit.out.join('\n').toStdString();
    EXPECT_TRUE(fit.out.isEmpty());
    EXPECT_TRUE(fit.err.isEmpty()) << fit.err.join('\n').toStdString();

    QFile file(form);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    // The top-level widget's opening tag, whichever way the file writes it.
    const qsizetype top = text.indexOf('>', text.indexOf("<widget "));
    ASSERT_GT(top, 0);
    text.insert(top + 1, R"(<property name="morvaneFontRule"><string>width</string></property>)");
    const UiRun width = RunUi({Write(name, text), "--check-fit"});
    EXPECT_EQ(width.status, width.out.isEmpty() ? 0 : 1);
    clipped_by_width += !width.out.isEmpty();
  }
  // The MDI example's subwindows keep their design fonts: nothing of it grows to be clipped.
  EXPECT_GE(clipped_by_width, forms.size() - 1);
}

// A window system that gives the window another size than the one asked for, for reasons of its
// own (Qt's offscreen platform keeps a window at least 104 pixels wide, which the window's own
// minimum does not say), is taken at its word as soon as it has answered, without waiting out
// the time a window manager may take; the program says what size it gave, and the picture has it.
TEST_F(MorvaneUiTest, ASizeTheWindowSystemRefusesIsSaidAsSoonAsItAnswers) {
  const QString main = Write("main.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QMainWindow" name="Main">
     <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
     <widget class="QWidget" name="central"/>
     <widget class="QMenuBar" name="menubar"/>
     <widget class="QStatusBar" name="statusbar"/>
    </widget></ui>)");
  const QString plain = Write("plain.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QWidget" name="Plain">
     <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
    </widget></ui>)");
  struct Case {
    QStringList args;
    QSize asked;
  };
  const Case cases[] = {
      {{main, "--size", "100x100"}, {100, 100}},
      {{plain, "--zoom", "0.01"}, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString picture = dir_.filePath("given.png");
    QFile::remove(picture);
    QElapsedTimer timer;
    timer.start();
    const UiRun r = RunUi(c.args + QStringList{"--picture", picture});
    // Far less than the ten seconds that the program gives a window manager to answer.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.err.size(), 1) << r.err.join('\n').toStdString();
    const QSize given = QImage(picture).size();
    EXPECT_NE(given, c.asked);
    EXPECT_EQ(r.err[0], QString("morvane-ui: the window takes a client area of %1x%2 pixels, "
                                "not %3x%4")
                            .arg(given.width())
                            .arg(given.height())
                            .arg(c.asked.width())
                            .arg(c.asked.height()));
  }
}

// --dump lists the form after the sizing options, on standard output and without a display:
// the window at the client size asked for, its widgets scaled with it.
TEST_F(MorvaneUiTest, DumpListsTheWidgetsAtTheSizeAskedFor) {
  const UiRun design = RunUi({Sample("settings_dialog.ui"), "--dump"});
  const UiRun wide = RunUi({Sample("settings_dialog.ui"), "--dump", "--size", "1040x760"});
  for (const UiRun* r : {&design, &wide}) {
    EXPECT_EQ(r->status, 0);
    EXPECT_TRUE(r->err.isEmpty()) << r->err.join('\n').toStdString();
    ASSERT_GT(r->out.size(), 10);
    EXPECT_EQ(r->out.size(), design.out.size());
  }
  EXPECT_TRUE(design.out[0].startsWith("QDialog SettingsDialog ")) << design.out[0].toStdString();
  EXPECT_TRUE(design.out[0].contains(" 520x380 ")) << design.out[0].toStdString();
  EXPECT_TRUE(wide.out[0].contains(" 1040x760 ")) << wide.out[0].toStdString();
  // The tabs, the window's first child, follow it: about twice as wide and as high (the ratios
  // are the outer size's, frame included).
  static const QRegularExpression tabs("^  QTabWidget tabs [0-9]+,[0-9]+ ([0-9]+)x([0-9]+) ");
  const QRegularExpressionMatch at_design = tabs.match(design.out[1]);
  const QRegularExpressionMatch at_wide = tabs.match(wide.out[1]);
  ASSERT_TRUE(at_design.hasMatch()) << design.out[1].toStdString();
  ASSERT_TRUE(at_wide.hasMatch()) << wide.out[1].toStdString();
  EXPECT_GT(at_wide.captured(1).toInt(), 1.9 * at_design.captured(1).toInt());
  EXPECT_GT(at_wide.captured(2).toInt(), 1.85 * at_design.captured(2).toInt());
}

// A picture that the disk has no room for: status 1, one line that names the file and says why,
// and nothing of it left, neither an empty or cut file nor a temporary one; a picture it was to
// replace keeps what it held. Tried on a small file system of its own, mounted in a namespace of
// its own, where the system lets the test make one.
TEST_F(MorvaneUiTest, APictureTheDiskHasNoRoomForLeavesNothingBehind) {
  if (RunProgram("unshare", {"-rm", "true"}).status != 0) {
    GTEST_SKIP() << "no mount namespace can be made here";
  }
  const QString tiny = Write("tiny.ui", R"(<?xml version="1.0"?><ui version="4.0">
    <widget class="QWidget" name="Tiny">
     <property name="geometry"><rect><x>0</x><y>0</y><width>20</width><height>10</height></rect></property>
    </widget></ui>)");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("disk"));
  const QString disk = dir_.filePath("disk");
  // 16 pages: a page for the old picture and 14 for the filler leave one, less than the picture
  // (about 30 KB) needs; then none, which even a picture of a few bytes needs.
  const char* script = R"(set -u
    disk=$1 ui=$2 form=$3 tiny=$4
    mount -t tmpfs -o size=64k tmpfs "$disk" || exit 77
    cd "$disk"
    printf old >kept.png
    head -c 57344 /dev/zero >filler
    "$ui" "$form" --picture part.png; echo "part $?"
    "$ui" "$form" --picture kept.png; echo "kept $?"
    cat /dev/zero >>filler 2>/dev/null
    "$ui" "$tiny" --picture tiny.png; echo "tiny $?"
    ls -A; cat kept.png; echo)";
  const UiRun r = RunProgram("unshare", {"-rm", "sh", "-c", script, "sh", disk, MORVANE_UI,
                                         Sample("settings_dialog.ui"), tiny});
  if (r.status == 77) GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(r.out.join(", ").toStdString(), "part 1, kept 1, tiny 1, filler, kept.png, old");
  ASSERT_EQ(r.err.size(), 3) << r.err.join('\n').toStdString();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.err[i], QString("morvane-ui: cannot write %1.png: No space left on device")
                            .arg(QStringList({"part", "kept", "tiny"})[i]));
  }
}

}  // namespace
}  // namespace morvane::app
