#include "app/tools/ui_file.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDial>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/ui_tool/scratch_files.h"

#include <sys/stat.h>

namespace morvane::app {
namespace {

// What Qt logs meanwhile, so that a test can see that nothing was printed.
class QtLog {
 public:
  // Sets `current_` before the handler goes in, because Take uses it without a null test and a
  // message may come as soon as the handler is installed.
  QtLog() {
    current_ = this;
    previous_ = qInstallMessageHandler(&QtLog::Take);
  }
  // Undoes the constructor in reverse: the old handler is back before `current_` becomes null, so
  // Take is not called with nowhere to put a message.
  ~QtLog() {
    qInstallMessageHandler(previous_);
    current_ = nullptr;
  }
  QStringList messages;

 private:
  // Qt takes a plain function pointer with no user data, so this is static and finds its object
  // through `current_`. That allows one QtLog at a time: a second one inside the first would
  // overwrite both statics and save Take itself as the previous handler.
  static void Take(QtMsgType, const QMessageLogContext&, const QString& m) {
    // The offscreen platform's own remark on every window with a layout.
    if (!m.contains("propagateSizeHints")) current_->messages.append(m);
  }
  static inline QtLog* current_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

using UiFileTest = ScratchFilesTest;

// Opens the `ui` element but does not close it: text added to it must end with `</ui>`.
constexpr char kHead[] = R"(<?xml version="1.0" encoding="UTF-8"?><ui version="4.0">)";

constexpr char kLaughs[] = R"(<?xml version="1.0"?><!DOCTYPE ui [<!ENTITY a0 "laugh">
  <!ENTITY a1 "&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;"><!ENTITY a2 "&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;">
  <!ENTITY a3 "&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;"><!ENTITY a4 "&a3;&a3;&a3;&a3;&a3;&a3;&a3;&a3;&a3;&a3;">
  <!ENTITY a5 "&a4;&a4;&a4;&a4;&a4;&a4;&a4;&a4;&a4;&a4;"><!ENTITY a6 "&a5;&a5;&a5;&a5;&a5;&a5;&a5;&a5;&a5;&a5;">
  <!ENTITY a7 "&a6;&a6;&a6;&a6;&a6;&a6;&a6;&a6;&a6;&a6;"><!ENTITY a8 "&a7;&a7;&a7;&a7;&a7;&a7;&a7;&a7;&a7;&a7;">
  <!ENTITY a9 "&a8;&a8;&a8;&a8;&a8;&a8;&a8;&a8;&a8;&a8;">]><ui version="4.0"><customwidgets>
  <customwidget><class>&a9;</class><extends>QWidget</extends></customwidget></customwidgets>
  <widget class="QWidget" name="w"><property name="windowTitle"><string>&a9;</string></property></widget></ui>)";

// A file that gives no form: no window, one line that names the file and says why, no notes,
// and nothing else printed.
TEST_F(UiFileTest, AFileWithoutAFormSaysWhyInOneLine) {
  struct Case {
    const char* name;
    const char* contents;  // null: no such file
    const char* says;
  };
  const QByteArray head = kHead;
  const Case cases[] = {
      {"missing.ui", nullptr, "missing.ui: no such file"},
      {"text.ui", "hello", "text.ui is not a Designer file: at line 1, column 1"},
      {"empty.ui", "", "empty.ui is not a Designer file"},
      {"page.ui", "<?xml version=\"1.0\"?><html><body/></html>",
       "page.ui is not a Designer file: The root element <ui> is missing."},
      {"cut.ui", "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"QWidget\" name=\"w\">",
       "cut.ui is not a Designer file: at line 1"},
      // Entities that would expand to a billion words, and bytes that are no text.
      {"laughs.ui", kLaughs, "the entity expansion limit"},
      {"junk.ui", "\x89\xfe\xff\x80\x01\x02junk\x9c", "junk.ui is not a Designer file: at line 1"},
      {"nowidget.ui", "<?xml version=\"1.0\"?><ui version=\"4.0\"><class>X</class></ui>",
       "nowidget.ui has no top-level widget that Qt can make"},
      {"layout.ui",
       "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"QLayout\" name=\"x\"/></ui>",
       "layout.ui has no top-level widget that Qt can make"},
      {"unknown.ui",
       "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"NoSuchWindow\" "
       "name=\"x\"/></ui>",
       "unknown.ui has no top-level widget that Qt can make"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = c.contents ? Write(c.name, c.contents) : dir_.filePath(c.name);
    QtLog log;
    const LoadedUiForm loaded = LoadUiForm(path);
    EXPECT_EQ(loaded.window, nullptr);
    EXPECT_TRUE(loaded.error.startsWith(dir_.path())) << loaded.error.toStdString();
    EXPECT_TRUE(loaded.error.contains(c.says)) << loaded.error.toStdString();
    EXPECT_FALSE(loaded.error.contains('\n')) << loaded.error.toStdString();
    EXPECT_TRUE(loaded.notes.isEmpty());
    EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join('\n').toStdString();
  }
  const LoadedUiForm folder = LoadUiForm(dir_.path());
  EXPECT_EQ(folder.window, nullptr);
  EXPECT_EQ(folder.error, dir_.path() + " is a folder, not a Designer file");
}

// What is not a regular file is refused at once, without a read that would wait for a writer
// (a FIFO) or never end (a device); a loop of symbolic links is called that.
TEST_F(UiFileTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  const QString fifo = dir_.filePath("fifo.ui");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString loop = dir_.filePath("loop.ui");
  ASSERT_TRUE(QFile::link(dir_.filePath("loop2.ui"), loop));
  ASSERT_TRUE(QFile::link(loop, dir_.filePath("loop2.ui")));
  const QString to_fifo = dir_.filePath("to_fifo.ui");
  ASSERT_TRUE(QFile::link(fifo, to_fifo));
  const QString dangling = dir_.filePath("dangling.ui");
  ASSERT_TRUE(QFile::link(dir_.filePath("gone.ui"), dangling));
  struct Case {
    QString path;
    QString says;
  };
  const Case cases[] = {
      {fifo, fifo + " is not a regular file"},
      {to_fifo, to_fifo + " is not a regular file"},
      {"/dev/zero", "/dev/zero is not a regular file"},
      {loop, loop + " is a loop of symbolic links, not a file"},
      {dangling, dangling + ": no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(UiFileProblem(c.path), c.says);
    const LoadedUiForm loaded = LoadUiForm(c.path);
    EXPECT_EQ(loaded.window, nullptr);
    EXPECT_EQ(loaded.error, c.says);
  }
}

// Custom classes that extend each other, by any number of steps, would have Qt's loader call
// itself without end: refused before the loader sees them, in one line that names them. A class
// that extends one of Qt's through a chain of them loads.
TEST_F(UiFileTest, CustomClassesThatExtendEachOtherAreRefused) {
  auto file = [&](const QString& name, const QList<std::pair<QString, QString>>& declared) {
    QByteArray text = QByteArray(kHead) + R"(
      <widget class="QWidget" name="Form">
       <property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>100</height></rect></property>
       <widget class="A" name="a"/>
      </widget><customwidgets>)";
    for (const auto& [cls, base] : declared) {
      text += QString("<customwidget><class>%1</class><extends>%2</extends></customwidget>")
                  .arg(cls, base)
                  .toUtf8();
    }
    return Write(name, text + "</customwidgets></ui>");
  };
  QList<std::pair<QString, QString>> deep;
  for (int i = 0; i < 5000; ++i)
    deep.append(
        std::pair<QString, QString>(i ? QString("A%1").arg(i) : "A", QString("A%1").arg(i + 1)));
  deep.append(std::pair<QString, QString>("A5000", "QFrame"));
  struct Case {
    QString path;
    const char* says;  // null: it loads
  };
  const Case cases[] = {
      {file("self.ui", {{"A", "A"}}), "the custom class A extends itself"},
      {file("two.ui", {{"A", "B"}, {"B", "A"}}),
       "the custom classes extend each other: A extends B extends A"},
      {file("three.ui", {{"B", "C"}, {"A", "B"}, {"C", "B"}}),
       "the custom classes extend each other: B extends C extends B"},
      {file("twice.ui", {{"A", "QFrame"}, {"A", "A"}}), "the custom class A extends itself"},
      {file("deep.ui", deep), "the custom class A extends a chain of more than 64 custom classes"},
      {file("chain.ui", {{"A", "B"}, {"B", "C"}, {"C", "QFrame"}}), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QtLog log;
    const LoadedUiForm loaded = LoadUiForm(c.path);
    if (!c.says) {
      ASSERT_NE(loaded.window, nullptr) << loaded.error.toStdString();
      EXPECT_NE(loaded.window->findChild<QFrame*>("a"), nullptr);
      continue;
    }
    EXPECT_EQ(loaded.window, nullptr);
    EXPECT_TRUE(loaded.error.startsWith(c.path + ": " + c.says)) << loaded.error.toStdString();
    EXPECT_FALSE(loaded.error.contains('\n'));
    EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join('\n').toStdString();
  }
}

// A custom widget whose class Qt cannot make is shown as the class it extends, and a widget of a
// class that Qt does not know is left out: one note for each class, however many widgets.
TEST_F(UiFileTest, ClassesQtCannotMakeGetOneNoteEach) {
  const QByteArray file = QByteArray(kHead) + R"(
    <widget class="QWidget" name="Form">
     <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
     <widget class="FancyDial" name="dial1">
      <property name="geometry"><rect><x>10</x><y>10</y><width>80</width><height>80</height></rect></property>
      <property name="value"><number>40</number></property>
     </widget>
     <widget class="FancyDial" name="dial2">
      <property name="geometry"><rect><x>100</x><y>10</y><width>80</width><height>80</height></rect></property>
     </widget>
     <widget class="NoSuchThing" name="thing">
      <property name="geometry"><rect><x>190</x><y>10</y><width>80</width><height>80</height></rect></property>
     </widget>
    </widget>
    <customwidgets>
     <customwidget><class>FancyDial</class><extends>QDial</extends><header>fancydial.h</header></customwidget>
    </customwidgets>
   </ui>)";
  QtLog log;
  const LoadedUiForm loaded = LoadUiForm(Write("custom.ui", file));
  ASSERT_NE(loaded.window, nullptr) << loaded.error.toStdString();
  EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join('\n').toStdString();
  auto* dial = loaded.window->findChild<QDial*>("dial1");
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->value(), 40);
  EXPECT_EQ(dial->geometry(), QRect(10, 10, 80, 80));
  EXPECT_NE(loaded.window->findChild<QDial*>("dial2"), nullptr);
  EXPECT_EQ(loaded.window->findChild<QWidget*>("thing"), nullptr);
  ASSERT_EQ(loaded.notes.size(), 2) << loaded.notes.join('\n').toStdString();
  EXPECT_TRUE(loaded.notes[0].contains("custom.ui: Qt cannot make the custom class FancyDial"));
  EXPECT_TRUE(loaded.notes[0].contains("shown as QDial, the class it extends"));
  EXPECT_TRUE(loaded.notes[1].contains("Qt has no class NoSuchThing"));
  EXPECT_TRUE(loaded.notes[1].contains("left out"));

  // With placeholders, each widget that Qt cannot make is a framed box naming its class, at its
  // place.
  const LoadedUiForm boxes = LoadUiForm(Write("boxes.ui", file), /*placeholders=*/true);
  ASSERT_NE(boxes.window, nullptr) << boxes.error.toStdString();
  for (const auto& [name, cls, box] :
       {std::tuple{"dial2", "FancyDial", QRect(100, 10, 80, 80)},
        std::tuple{"thing", "NoSuchThing", QRect(190, 10, 80, 80)}}) {
    auto* frame = boxes.window->findChild<QFrame*>(name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    EXPECT_EQ(frame->geometry(), box);
    auto* label = frame->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), cls);
  }
  // Not the class it extends either: what is not there is seen to be missing.
  EXPECT_EQ(boxes.window->findChild<QDial*>(), nullptr);
  EXPECT_NE(boxes.window->findChild<QFrame*>("dial1"), nullptr);
}

// The Designer files of the examples load as they are, without a word, with what each is there
// to show.
class SampleFormTest : public ::testing::Test {
 protected:
  // Loads one sample and checks that it came without notes or Qt messages. It returns a value, so
  // it can use only EXPECT, as a gtest ASSERT needs a void function. Each caller must therefore
  // test `window` itself before using it, and keep the result alive while it uses the widgets.
  static LoadedUiForm Load(const char* name) {
    QtLog log;
    LoadedUiForm loaded = LoadUiForm(QDir(MORVANE_FORMS_DIR).filePath(name));
    EXPECT_NE(loaded.window, nullptr) << loaded.error.toStdString();
    EXPECT_TRUE(loaded.notes.isEmpty()) << loaded.notes.join('\n').toStdString();
    EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join('\n').toStdString();
    return loaded;
  }
  // Counts the widgets below `w` at any depth that carry the property, whatever its value. `w`
  // itself is not counted.
  static int Tagged(const QWidget& w) {
    int n = 0;
    for (const QWidget* c : w.findChildren<QWidget*>()) n += c->property("morvaneTag").isValid();
    return n;
  }
  // The layouts that the file makes (Qt's widgets have unnamed ones of their own).
  static int Layouts(const QWidget& w) {
    int n = 0;
    // A named layout adds 1 and an unnamed one 0, so a layout in the file counts only if it has a
    // name there.
    for (const QLayout* l : w.findChildren<QLayout*>()) n += !l->objectName().isEmpty();
    return n;
  }
};

TEST_F(SampleFormTest, SettingsDialogHasTabsGroupBoxesAndALaidOutGroup) {
  const LoadedUiForm loaded = Load("settings_dialog.ui");
  ASSERT_NE(loaded.window, nullptr);
  QWidget& w = *loaded.window;
  // Compares the exact class name, so a class derived from QDialog would not pass.
  EXPECT_STREQ(w.metaObject()->className(), "QDialog");
  auto* tabs = w.findChild<QTabWidget*>("tabs");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 3);
  EXPECT_GE(w.findChildren<QGroupBox*>().size(), 5);
  EXPECT_NE(w.findChild<QWidget*>("textGroup")->layout(), nullptr);
  EXPECT_EQ(w.findChild<QWidget*>("hintLabel")->property("morvaneTag").toString(), "NoFontResize");
}

TEST_F(SampleFormTest, DataEntryFormFollowsOnlyWhatIsTaggedAndFindsItsPicture) {
  const LoadedUiForm loaded = Load("data_entry.ui");
  ASSERT_NE(loaded.window, nullptr);
  QWidget& w = *loaded.window;
  // The property must be present with the number 0: a missing one reads as an invalid QVariant,
  // which does not equal `QVariant(0)`.
  EXPECT_EQ(w.property("morvaneResizeAll"), QVariant(0));
  EXPECT_GE(Tagged(w), 20);
  EXPECT_FALSE(w.findChild<QWidget*>("newButton")->property("morvaneTag").isValid());
  auto* portrait = w.findChild<QLabel*>("portrait");
  ASSERT_NE(portrait, nullptr);
  // A label whose picture file was not found would still exist, but with a null pixmap.
  EXPECT_FALSE(portrait->pixmap().isNull());
  EXPECT_GE(w.findChildren<QAbstractItemView*>().size(), 2);
  // No layout from the file may be here: the form's controls are placed by their geometry alone.
  EXPECT_EQ(Layouts(w), 0);
}

TEST_F(SampleFormTest, MdiWindowHasTwoSubwindowsPlacedAsInTheFile) {
  const LoadedUiForm loaded = Load("orders_mdi.ui");
  ASSERT_NE(loaded.window, nullptr);
  auto* main = qobject_cast<QMainWindow*>(loaded.window.get());
  ASSERT_NE(main, nullptr);
  auto* area = qobject_cast<QMdiArea*>(main->centralWidget());
  ASSERT_NE(area, nullptr);
  // The list is in order of creation by default, so entry `i` can be matched with `pages[i]`
  // below.
  const QList<QMdiSubWindow*> subs = area->subWindowList();
  ASSERT_EQ(subs.size(), 2);
  // The pages' places and sizes in the file, each within its subwindow's frame.
  const QRect pages[] = {{10, 10, 300, 300}, {330, 10, 440, 340}};
  // Shown before measuring, so the frames and places compared are those of a window on display.
  main->show();
  for (int i = 0; i < 2; ++i) {
    const QMargins frame = subs[i]->contentsMargins();
    // The page's corner in the file becomes the subwindow's corner, and the frame is added to the
    // size only. With margins of 4 at the left, right and bottom and 24 at the top, the first
    // would be 308 by 328 at (10, 10), around a page that keeps its 300 by 300.
    EXPECT_EQ(subs[i]->geometry(), QRect(pages[i].topLeft(), pages[i].size().grownBy(frame)));
    EXPECT_EQ(subs[i]->widget()->size(), pages[i].size());
  }
  // Read from the page directly, since the tag belongs to the widget inside and not to the
  // subwindow around it.
  EXPECT_EQ(subs[1]->widget()->property("morvaneTag").toString(), "AutoResize");
  EXPECT_EQ(main->property("morvaneResizeAll"), QVariant(0));
  EXPECT_EQ(Layouts(*subs[1]->widget()), 1);  // the row of buttons
}

}  // namespace
}  // namespace morvane::app
