// A window built in code with setGeometry, as programs ported from older toolkits are, made to
// follow its size: adopt it, connect its restore button, show it. Drag a border or maximise it:
// the widgets move and grow in proportion, and so do their fonts; "Restore Original Size" puts
// it back. On Qt's offscreen platform (no display, as in a test) the program resizes the window
// once, as a user would, checks that the widgets followed, and ends.
#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <morvane/qt/adopt.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  // The window as the program has always built it.
  QWidget window;
  window.setObjectName("SearchWindow");  // the name the scaler records it under
  window.setWindowTitle("Search");
  window.resize(420, 300);
  auto* label = new QLabel("Find:", &window);
  label->setGeometry(12, 15, 40, 20);
  auto* text = new QLineEdit(&window);
  text->setGeometry(56, 12, 260, 24);
  auto* find = new QPushButton("Find", &window);
  find->setGeometry(326, 11, 82, 26);
  auto* whole = new QCheckBox("Whole words only", &window);
  whole->setGeometry(56, 42, 200, 22);
  auto* results = new QListWidget(&window);
  results->setGeometry(12, 72, 396, 176);
  results->addItems({"Invoices 2026", "Invoice template", "Letters to suppliers"});
  auto* restore = new QPushButton("Restore Original Size", &window);
  restore->setGeometry(12, 260, 160, 28);
  auto* hint = new QLabel("Drag a border: everything follows.", &window);
  hint->setGeometry(184, 264, 224, 20);
  // Tags work as in Designer's "morvaneTag" property: this label keeps its font's size.
  morvane::qt::setTag(hint, "NoFontResize");

  // What it takes to make the window follow its size.
  auto adopted = morvane::qt::adopt(&window);
  QObject::connect(restore, &QPushButton::clicked, adopted,
                   &morvane::qt::AdoptedForm::restoreOriginalSize);

  window.show();
  if (QApplication::platformName() != "offscreen") return app.exec();

  QApplication::processEvents();
  const QRect before = find->geometry();
  const int points = find->font().pointSize();
  window.resize(window.width() * 3 / 2, window.height() * 3 / 2);
  QApplication::processEvents();
  const QRect after = find->geometry();
  const bool followed = after.x() > before.x() && after.width() > before.width() &&
                        after.height() > before.height() && find->font().pointSize() > points;
  std::printf(followed ? "the widgets followed the window\n"
                       : "the widgets did NOT follow the window\n");
  return followed ? 0 : 1;
}
