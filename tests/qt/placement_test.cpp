// Where the widgets go: into their containers in stacking order, nested no deeper than Qt can
// take in time, and never round a loop of containers; on real widgets, a deep nest still shows,
// moves, hides and takes clicks as the model says.
#include <functional>
#include <string>

#include <QTest>

#include "morvane/host/convert.h"
#include "morvane/host/form.h"
#include "morvane/host/member_access.h"
#include "morvane/qt/widget_placement.h"
#include "tests/qt/qt_test_support.h"

namespace morvane::qt::testing {
namespace {

constexpr size_t kForm = WidgetPlacement::kTheForm;
constexpr uint32_t kMax = WidgetPlacement::kMaxNesting;

// A chain of `n` containers, each inside the one before; the last holds a label and a button.
std::vector<size_t> Chain(size_t n) {
  std::vector<size_t> c(n + 2);
  for (size_t i = 0; i < n; ++i) c[i] = i == 0 ? kForm : i - 1;
  c[n] = c[n + 1] = n - 1;
  return c;
}

TEST(PlaceWidgetsTest, EachWidgetGoesInAfterItsParentInStackingOrder) {
  const struct {
    const char* what;
    std::vector<size_t> container;
    std::vector<bool> windowless;
    std::vector<size_t> holder, order;  // empty: only the rules below are checked
  } kCases[] = {
      {"labels and images beneath the rest, each kind in design order",
       {kForm, kForm, kForm, kForm},
       {false, true, false, true},
       {kForm, kForm, kForm, kForm},
       {1, 3, 0, 2}},
      {"a frame listed after what it holds",
       {2, 2, kForm},
       {true, false, false},
       {2, 2, kForm},
       {2, 0, 1}},
      {"a control that holds itself stands on the form",
       {0, 0},
       {false, false},
       {kForm, 0},
       {0, 1}},
      {"two containers that hold each other",
       {1, 0, 1},
       {false, false, false},
       {1, kForm, 1},
       {1, 0, 2}},
      {"a loop of three with a control inside and one outside",
       {1, 2, 0, 1, kForm},
       {false, false, false, false, false},
       {1, 2, kForm, 1, kForm},
       {2, 4, 1, 0, 3}},
      {"a container that is no control's", {7}, {false}, {kForm}, {0}},
      {"nested deeper than Qt is given", Chain(kMax + 8), std::vector<bool>(kMax + 10), {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const WidgetPlacement p = PlaceWidgets(c.container, c.windowless);
    const size_t n = c.container.size();
    if (!c.holder.empty()) {
      EXPECT_EQ(p.holder, c.holder);
    }
    if (!c.order.empty()) {
      EXPECT_EQ(p.order, c.order);
    }
    // Whatever the design: every control once, each after the widget it goes into, and no
    // widget deeper than the limit allows.
    ASSERT_EQ(p.order.size(), n);
    std::vector<size_t> at(n, n);
    for (size_t k = 0; k < n; ++k) at[p.order[k]] = k;
    for (size_t i = 0; i < n; ++i) {
      ASSERT_LT(at[i], n) << i;
      if (p.parent[i] != kForm) {
        EXPECT_LT(at[p.parent[i]], at[i]) << i;
      }
      uint32_t depth = 0;
      for (size_t up = p.parent[i]; up != kForm && depth <= n; up = p.parent[up]) ++depth;
      EXPECT_LE(depth, kMax) << i;
    }
  }
}

TEST(PlaceWidgetsTest, WhatStandsTooDeepGoesInBesideItsContainerAndAboveIt) {
  // Chain: container i holds container i + 1, the last holds a label and a button.
  const size_t n = kMax + 3;
  std::vector<bool> windowless(n + 2);
  windowless[n + 1] = true;
  const WidgetPlacement p = PlaceWidgets(Chain(n), windowless);
  const size_t anchor = kMax - 1;  // the deepest container that holds its contents itself
  for (size_t i = 0; i < n + 2; ++i) {
    const size_t want = i <= kMax ? p.holder[i] : anchor;
    EXPECT_EQ(p.parent[i], want) << i;
  }
  // Above its container, and the label beneath the button in the deepest one.
  const std::vector<size_t> tail(p.order.end() - 5, p.order.end());
  EXPECT_EQ(tail, (std::vector<size_t>{n - 3, n - 2, n - 1, n + 1, n}));
}

// A form of `kDepth` frames, each 10 pixels in from the last and 20 smaller, and a button in the
// innermost one.
constexpr int kDepth = kMax + 8;

host::FormDesign NestedFrames() {
  host::FormDesign d;
  d.name = "Nested";
  d.client_width = 15 * 1000;
  d.client_height = 15 * 1000;
  for (int i = 0; i < kDepth; ++i) {
    host::ControlDesign f;
    f.kind = host::ControlKind::kFrame;
    f.name = host::Text("Frame" + std::to_string(i));
    if (i > 0) f.container = host::Text("Frame" + std::to_string(i - 1));
    f.left = f.top = 150;
    f.width = f.height = 15 * (980 - 20 * i);
    d.controls.push_back(f);
  }
  host::ControlDesign b;
  b.kind = host::ControlKind::kCommandButton;
  b.name = "Deep";
  b.container = host::Text("Frame" + std::to_string(kDepth - 1));
  b.left = b.top = 150;
  b.width = 1500;
  b.height = 450;
  d.controls.push_back(b);
  return d;
}

class NestedFramesTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    form_ = host::MakeRef<host::Form>(NestedFrames());
    form_->set_on_click("Deep", [this](host::Form&, host::Control&) { ++clicks_; });
    ASSERT_TRUE(form_->Show().ok());
    Settle();
  }
  host::Control& frame(int i) { return *form_->control("Frame" + std::to_string(i)); }
  host::Control& deep() { return *form_->control("Deep"); }
  QWidget* widget(host::Control& c) { return window(*form_).widget(c); }

  // Where the model has `c` on the window: its box moved by those of its containers.
  QPoint ModelPlace(const host::Control& c) {
    QPoint at;
    for (const host::Control* x = &c; x; x = x->container()) {
      at += QPoint(x->box_px(host::Box::kLeft), x->box_px(host::Box::kTop));
    }
    return at;
  }
  void ExpectPlacesAsModel() {
    FormWindow& w = window(*form_);
    for (const host::ControlRef& c : form_->controls().items()) {
      QWidget* x = w.widget(*c);
      EXPECT_EQ(x->mapTo(&w, QPoint()), ModelPlace(*c)) << NameOf(*c);
      EXPECT_EQ(x->size(), QSize(c->box_px(host::Box::kWidth), c->box_px(host::Box::kHeight)))
          << NameOf(*c);
    }
  }

  host::FormRef form_;
  int clicks_ = 0;
};

TEST_F(NestedFramesTest, ADeepNestShowsMovesHidesAndTakesClicksAsTheModelSays) {
  FormWindow& w = window(*form_);
  ExpectPlacesAsModel();
  int levels = 0;
  for (QWidget* x = widget(deep()); x != &w; x = x->parentWidget()) ++levels;
  EXPECT_LE(levels, static_cast<int>(kMax) + 1);

  // Through the window, as a real click finds its widget.
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, widget(deep())->mapTo(&w, QPoint(5, 5)));
  EXPECT_EQ(clicks_, 1);

  // Moved by code, one frame above the limit and one below: what each holds moves with it.
  for (int i : {10, kDepth - 3}) {
    ASSERT_TRUE(host::SetMember(&frame(i), host::Member::kLeft, host::Value(450.0)).ok());
  }
  form_->Refresh();
  ExpectPlacesAsModel();

  const struct {
    const char* what;
    host::Member member;
    bool (QWidget::*now)() const;
  } kCases[] = {{"hidden", host::Member::kVisible, &QWidget::isVisible},
                {"disabled", host::Member::kEnabled, &QWidget::isEnabled}};
  for (const auto& c : kCases) {
    for (int i : {kDepth - 4, 5}) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(i));
      ASSERT_TRUE(host::SetMember(&frame(i), c.member, host::Value(false)).ok());
      Settle();
      EXPECT_FALSE((widget(deep())->*c.now)());
      EXPECT_TRUE((widget(frame(i - 1))->*c.now)());
      ASSERT_TRUE(host::SetMember(&frame(i), c.member, host::Value(true)).ok());
      Settle();
      EXPECT_TRUE((widget(deep())->*c.now)());
    }
  }
}

}  // namespace
}  // namespace morvane::qt::testing
