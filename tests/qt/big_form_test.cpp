// The generated large form of morvane-bigform on real widgets: shown at its design layout, every
// control follows a drag on the window, and its "Restore Original Size" brings the design back.
#include <cmath>
#include <memory>

#include <QListWidget>
#include <QTest>

#include "app/big_form.h"
#include "morvane/scaler/registry.h"
#include "tests/qt/qt_test_support.h"

namespace morvane::qt::testing {
namespace {

class BigFormTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    modMorvane::ResetRegistry();
    // Two tiles, the second cut short: every kind, and a partly filled tile.
    big_ = std::make_unique<app::BigForm>(50);
    ASSERT_TRUE(big_->Start().ok());
    Settle();
  }
  void TearDown() override {
    big_.reset();
    ViewTest::TearDown();
    modMorvane::ResetRegistry();
  }

  std::unique_ptr<app::BigForm> big_;
};

TEST_F(BigFormTest, EveryControlFollowsADragAndRestoreBringsTheDesignBack) {
  host::Form& f = big_->form();
  FormWindow& w = window(f);
  ASSERT_EQ(f.controls().count(), 50);
  ExpectWindowShowsModel(w);
  EXPECT_EQ(big_->resizes(), 1);  // showing it recorded the layout
  auto* list = qobject_cast<QListWidget*>(w.widget(*f.control("List1")));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 5);  // filled when the form loaded
  const auto design = Looks(w);
  const QSize design_size = w.size();
  const double outer_width = f.width_px(), outer_height = f.height_px();

  // A border drag to 1.5 times the width and 1.25 times the height, as the window system
  // reports one.
  w.resize(static_cast<int>(std::lround(1.5 * outer_width)) - f.frame().width(),
           static_cast<int>(std::lround(1.25 * outer_height)) - f.frame().height());
  Settle();
  EXPECT_EQ(big_->resizes(), 2);
  ExpectWindowShowsModel(w);
  const double rx = f.width_px() / outer_width, ry = f.height_px() / outer_height;
  const auto scaled = Looks(w);
  for (const auto& [name, look] : design) {
    SCOPED_TRACE(name);
    const QRect now = scaled.at(name).box;
    if (look.box.left() >= 0) {  // one on a tab not shown keeps its Left
      EXPECT_NEAR(now.left(), look.box.left() * rx, 1.5);
    }
    EXPECT_NEAR(now.top(), look.box.top() * ry, 1.5);
    EXPECT_NEAR(now.width(), look.box.width() * rx, 1.5);
    const host::Control& c = *f.control(name);
    if (c.kind() == host::ControlKind::kListBox || c.kind() == host::ControlKind::kFileListBox) {
      // A list box holds whole rows: it is lower than the proportion by less than a row,
      // which is less than twice its font's height.
      EXPECT_LE(now.height(), look.box.height() * ry + 1.5);
      EXPECT_GT(now.height(), look.box.height() * ry - scaled.at(name).font_px * 2);
    } else {
      EXPECT_NEAR(now.height(), look.box.height() * ry, 1.5);
    }
    if (c.font()) {
      EXPECT_GT(scaled.at(name).font_px, look.font_px);
    }
  }

  QTest::mouseClick(w.widget(*f.control("Command1")), Qt::LeftButton);
  Settle();
  EXPECT_EQ(w.size(), design_size);
  EXPECT_EQ(Looks(w), design);
}

}  // namespace
}  // namespace morvane::qt::testing
