// Two adopted windows under what a program of its own may do to them, thousands of times in a
// random order: resizes, fonts set over and over, widgets moved from one window into the other or
// deleted, full screen and back, zooms the window system cannot give, restores; and at the end
// the handles deleted from inside a pass. Nothing may fail, under the sanitizers too, and each
// window must end in step with its form.
#include <QTest>
#include <random>

#include "morvane/qt/adopt/form_of.h"
#include "morvane/scaler/modMorvane.h"
#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// A button that deletes the handle of its window from its own resizeEvent, inside the pass.
class Dropper : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QPointer<AdoptedForm> handle;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QPushButton::resizeEvent(e);
    if (handle) delete handle.data();
  }
};

// The widgets of `window` that a program may take away: not the window, not Qt's own parts.
std::vector<QWidget*> Movable(QWidget& window) {
  std::vector<QWidget*> out;
  for (QObject* o : window.children()) {
    if (o->isWidgetType() && !o->objectName().isEmpty() && !o->objectName().startsWith("qt_")) {
      out.push_back(static_cast<QWidget*>(o));
    }
  }
  return out;
}

TEST_F(AdoptTest, TwoAdoptedWindowsUnderAProgramsAttacksEndInStepWithTheirForms) {
  std::unique_ptr<QDialog> windows[] = {SampleDialog("AttackedA"), SampleDialog("AttackedB")};
  QPointer<AdoptedForm> handles[2];
  for (int k = 0; k < 2; ++k) {
    handles[k] = adopt(windows[k].get());
    ShowAndSettle(*windows[k]);
  }
  std::mt19937 random(24);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  constexpr qreal kZooms[] = {0.5, 1.5, 1000, 0.001, 1e10};
  Warnings quiet;  // the refused zooms say so; nothing else may
  for (int step = 0; step < 3000; ++step) {
    const size_t k = pick(2);
    QDialog& w = *windows[k];
    AdoptedForm& handle = *handles[k];
    switch (pick(9)) {
      case 0:
      case 1:
        w.resize(60 + static_cast<int>(pick(900)), 40 + static_cast<int>(pick(700)));
        break;
      case 2: {
        const std::vector<QWidget*> widgets = Movable(w);
        if (widgets.empty()) break;
        QWidget& target = *widgets[pick(widgets.size())];
        QFont f = target.font();
        if (pick(2)) {
          f.setPixelSize(6 + static_cast<int>(pick(30)));
        } else {
          f.setPointSizeF(5 + static_cast<double>(pick(20000)) / 1000);
        }
        target.setFont(f);
        break;
      }
      case 3: {
        const std::vector<QWidget*> widgets = Movable(w);
        if (widgets.size() < 4) break;
        QWidget* moved = widgets[pick(widgets.size())];
        moved->setParent(windows[1 - k].get());
        moved->move(static_cast<int>(pick(300)), static_cast<int>(pick(200)));
        moved->show();
        break;
      }
      case 4:
        handle.restoreOriginalSize();
        break;
      case 5:
        if (w.isFullScreen() || w.isMaximized()) {
          w.showNormal();
        } else if (pick(2)) {
          w.showFullScreen();
        } else {
          w.showMaximized();
        }
        break;
      case 6:
        handle.setZoom(kZooms[pick(std::size(kZooms))]);
        break;
      case 7: {
        const std::vector<QWidget*> widgets = Movable(w);
        if (widgets.size() > 8 && pick(4) == 0) delete widgets[pick(widgets.size())];
        break;
      }
      default:
        Settle();
        break;
    }
    if (pick(8) == 0) Settle();
  }
  for (int k = 0; k < 2; ++k) {
    windows[k]->showNormal();
    Settle();
    handles[k]->restoreOriginalSize();
  }
  QTest::qWait(350);  // past any wait for the window system
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const host::Form& form = FormOf(*handles[k]);
    EXPECT_EQ(windows[k]->size(), QSize(form.client_width_px(), form.client_height_px()));
    EXPECT_EQ(windows[k]->size(), QSize(400, 300));
  }
  for (const QString& text : quiet.all()) {
    EXPECT_TRUE(text.contains("zoom")) << text.toStdString();
  }
  // The handles deleted from a widget's resizeEvent, inside a resize's pass and a restore's.
  for (int k = 0; k < 2; ++k) {
    auto* dropper = Make<Dropper>(windows[k].get(), "dropper", {10, 262, 80, 30});
    dropper->show();
    ASSERT_TRUE(handles[k]->adoptWidget(dropper));
    // Recorded again with it, so that the passes place it.
    modMorvane::StoreOriginalLayout(FormOf(*handles[k]));
    if (k == 0) {
      dropper->handle = handles[k];
      windows[k]->resize(700, 500);
    } else {
      windows[k]->resize(700, 500);
      Settle();
      ASSERT_FALSE(handles[k].isNull());
      dropper->handle = handles[k];
      handles[k]->restoreOriginalSize();
    }
    Settle();
    EXPECT_TRUE(handles[k].isNull());
    windows[k]->resize(300, 200);
    Settle();
  }
  EXPECT_EQ(host::Forms().count(), 0);
}

}  // namespace
}  // namespace morvane::qt::testing
