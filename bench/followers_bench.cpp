// What the followers of adopted widgets cost in a pass: nothing much when the ratios are those of
// the pass before (a drag that did not change this control's box), and what Qt itself spends on
// the sizes, sheets, sections and layouts when they do change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "bench/pass_counter.h"
#include "morvane/qt/adopt/follower.h"

namespace morvane::bench {
namespace {

// The kinds of widget in the cases, each with what it has to follow.
enum Kind : int {
  kMixed,        // a tenth of each below, and a tenth with nothing to follow
  kIconButton,   // an icon size
  kSheetButton,  // an icon size and a style sheet of paddings and a font size
  kMinimumSize,  // a line edit with a minimum size
  kSheetLabel,   // a style sheet of borders and paddings
  kTable,        // two headers
  kTree,         // a header and an indentation
  kLayoutBox,    // a group box's layout, margins and spacing
  kPlain,        // nothing
};

QWidget* Make(Kind kind, int i, QWidget* parent, const QIcon& icon) {
  if (kind == kMixed) kind = static_cast<Kind>(i % 9 + 1);
  switch (kind) {
    case kIconButton:
      return new QPushButton(icon, "Button", parent);
    case kSheetButton: {
      auto* b = new QPushButton(icon, "Button", parent);
      b->setStyleSheet("QPushButton { padding: 2px 6px; font-size: 12px }");
      return b;
    }
    case kMinimumSize: {
      auto* e = new QLineEdit("Text", parent);
      e->setMinimumSize(60, 21);
      return e;
    }
    case kSheetLabel: {
      auto* l = new QLabel("Label", parent);
      l->setStyleSheet("border: 1px solid gray; padding-left: 3px");
      return l;
    }
    case kTable:
      return new QTableWidget(3, 3, parent);
    case kTree:
      return new QTreeWidget(parent);
    case kLayoutBox: {
      auto* g = new QGroupBox("Group", parent);
      auto* v = new QVBoxLayout(g);
      v->addWidget(new QCheckBox("One"));
      v->addWidget(new QCheckBox("Two"));
      return g;
    }
    case kMixed:
    case kPlain:
      break;
  }
  return new QLabel("Plain", parent);
}

// N widgets of a kind on a shown window, each with its followers as adoption makes them.
class AdoptedWidgets {
 public:
  AdoptedWidgets(int n, Kind kind) {
    top_.resize(1600, 900);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkCyan);
    const QIcon icon(pixmap);
    for (int i = 0; i < n; ++i) {
      QWidget* w = Make(kind, i, &top_, icon);
      const QRect box((i * 37) % 1400, (i / 40) * 7 % 800, 90, 40);
      w->setGeometry(box);
      widgets_.push_back({w, box, {}});
    }
    top_.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (Widget& w : widgets_) w.followers = qt::MakeFollowers(*w.widget);
  }

  // One pass as the adopted view makes it: the followers, the geometry, the followers.
  void Pass(double x, double y) {
    const qt::FollowRatios r{x, y, x};
    for (Widget& w : widgets_) {
      for (const auto& f : w.followers) f->BeforeGeometry(*w.widget, r);
      w.widget->setGeometry(QRect(static_cast<int>(w.box.x() * x), static_cast<int>(w.box.y() * y),
                                  static_cast<int>(w.box.width() * x),
                                  static_cast<int>(w.box.height() * y)));
      for (const auto& f : w.followers) f->AfterGeometry(*w.widget, r);
    }
  }
  // The same geometry without the followers: the floor of a pass.
  void GeometryOnly(double x, double y) {
    for (Widget& w : widgets_) {
      w.widget->setGeometry(QRect(static_cast<int>(w.box.x() * x), static_cast<int>(w.box.y() * y),
                                  static_cast<int>(w.box.width() * x),
                                  static_cast<int>(w.box.height() * y)));
    }
  }

 private:
  struct Widget {
    QWidget* widget;
    QRect box;
    std::vector<std::unique_ptr<qt::Follower>> followers;
  };
  QWidget top_;
  std::vector<Widget> widgets_;
};

// The ratios of the pass before: every follower finds nothing to do.
void BM_FollowersRepeatedRatios(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  AdoptedWidgets widgets(n, kMixed);
  widgets.Pass(1.5, 1.2);
  PassCounter counter(state);
  for (auto _ : state) widgets.Pass(1.5, 1.2);
  counter.Finish(n);
}
BENCHMARK(BM_FollowersRepeatedRatios)->Arg(1000)->ArgName("widgets")->Unit(benchmark::kMicrosecond);

// New ratios on every pass, for 1,000 widgets of each kind, against the same geometry put
// without followers (followers:0).
void BM_FollowersChangingRatios(benchmark::State& state) {
  const int n = 1000;
  const auto kind = static_cast<Kind>(state.range(0));
  const bool followers = state.range(1) != 0;
  AdoptedWidgets widgets(n, kind);
  bool grow = false;
  PassCounter counter(state);
  for (auto _ : state) {
    grow = !grow;
    const double x = grow ? 1.5 : 1.25, y = grow ? 1.2 : 1.1;
    if (followers) {
      widgets.Pass(x, y);
    } else {
      widgets.GeometryOnly(x, y);
    }
  }
  counter.Finish(n);
}
BENCHMARK(BM_FollowersChangingRatios)
    ->ArgsProduct({{kMixed, kIconButton, kSheetButton, kMinimumSize, kSheetLabel, kTable, kTree,
                    kLayoutBox, kPlain},
                   {0, 1}})
    ->ArgNames({"kind", "followers"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane::bench
