// What a program did before its first adoption: this file runs alone in a process of its own,
// since whatever the process adopted before would have heard it.
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// The font `menu` has when it is shown.
QFont FontWhenShown(QMenu& menu, const QWidget& over) {
  QFont shown;
  const auto c = QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
    QTimer::singleShot(0, &menu, [&] {
      shown = menu.font();
      menu.close();
    });
  });
  menu.exec(over.mapToGlobal(QPoint(10, 10)));
  QObject::disconnect(c);
  return shown;
}

// Menus that were shown, and so polished, before anything was adopted: one the window keeps as
// its child for its context menu, one the program keeps without a parent.
TEST_F(AdoptTest, MenusShownBeforeTheFirstAdoptionFollowTheWindowsFonts) {
  QDialog dialog;
  dialog.setObjectName("Early");
  dialog.setProperty(kFontRuleProperty, "width");
  dialog.resize(300, 200);
  Make<QLineEdit>(&dialog, "edit", {10, 10, 120, 24});
  auto* child = new QMenu(&dialog);
  child->addAction("Copy");
  QMenu loose;
  loose.addAction("Paste");
  ShowAndSettle(dialog);
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  const int design = Pixels(FontWhenShown(*child, dialog));
  ASSERT_EQ(Pixels(FontWhenShown(loose, dialog)), design);

  AdoptedForm* adopted = adopt(&dialog);
  Settle();
  dialog.resize(600, 400);
  Settle();
  for (QMenu* m : {child, &loose}) EXPECT_NEAR(Pixels(FontWhenShown(*m, dialog)), 2 * design, 1);
  adopted->restoreOriginalSize();
  Settle();
  for (QMenu* m : {child, &loose}) EXPECT_EQ(Pixels(FontWhenShown(*m, dialog)), design);
}

}  // namespace
}  // namespace morvane::qt::testing
