// The generated large form: exactly the controls asked for, of every kind, laid out side by side
// inside their containers and the client area, and made smaller, fonts too, to fit an area.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/big_form_design.h"
#include "morvane/host/controls/tab_dialog.h"

namespace morvane {
namespace {

using host::ControlDesign;
using host::ControlKind;

struct Box {
  double left, top, right, bottom;
};

// Where a control is in its container, with the controls of the tabs not shown in their place.
Box BoxOf(const ControlDesign& c) {
  if (c.kind == ControlKind::kLine) {
    return {std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2), std::max(c.y1, c.y2)};
  }
  const double left = c.tab > 0 ? c.left + host::TabDialog::kHiddenTabOffsetTwips : c.left;
  return {left, c.top, left + c.width, c.top + c.height};
}

std::string NameOf(const ControlDesign& c) {
  return c.name.str() + (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : "");
}

// Every control is inside its container (or the client area), a control at a negative Left is
// exactly one on a tab not shown, and no two controls in one place overlap (lines apart, which
// cross on purpose).
void ExpectLaidOut(const host::FormDesign& f) {
  std::map<std::string, const ControlDesign*> by_name;
  for (const ControlDesign& c : f.controls) {
    EXPECT_TRUE(by_name.emplace(NameOf(c), &c).second) << "two controls named " << NameOf(c);
  }
  std::map<std::pair<std::string, int>, std::vector<std::pair<Box, std::string>>> places;
  for (const ControlDesign& c : f.controls) {
    const Box b = BoxOf(c);
    double width = f.client_width, height = f.client_height;
    if (!c.container.empty()) {
      auto it = by_name.find(c.container.str());
      ASSERT_NE(it, by_name.end()) << NameOf(c) << " in " << c.container.view();
      width = it->second->width;
      height = it->second->height;
    }
    EXPECT_GE(b.left, 0) << NameOf(c);
    EXPECT_GE(b.top, 0) << NameOf(c);
    EXPECT_LE(b.right, width) << NameOf(c);
    EXPECT_LE(b.bottom, height) << NameOf(c);
    if (c.kind != ControlKind::kLine) {
      const bool hidden = c.tab > 0, negative = c.left < 0;
      EXPECT_EQ(negative, hidden) << NameOf(c);
      places[{c.container.str(), c.tab}].emplace_back(b, NameOf(c));
    }
  }
  for (const auto& [place, boxes] : places) {
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i].first, &b = boxes[j].first;
        const bool apart =
            a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
        EXPECT_TRUE(apart) << boxes[i].second << " overlaps " << boxes[j].second;
      }
    }
  }
}

TEST(BigFormDesignTest, HoldsTheControlsAskedForLaidOutSideBySide) {
  const struct {
    int32_t asked, made;
  } kCases[] = {{1, 1},
                {2, 2},
                {20, 20},
                {33, 33},
                {34, 34},
                {1000, 1000},
                // kept within the range
                {0, 1},
                {-5, 1},
                {app::kBigFormMaxControls + 1, app::kBigFormMaxControls}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.asked);
    const host::FormDesign f = app::BigFormDesign(c.asked);
    ASSERT_EQ(f.controls.size(), static_cast<size_t>(c.made));
    EXPECT_EQ(f.controls[0].name.view(), "Command1");
    EXPECT_EQ(f.controls[0].caption.view(), "Restore Original Size");
    if (c.made <= 1000) ExpectLaidOut(f);  // the check takes the square of the count
  }
}

TEST(BigFormDesignTest, OneWholeTileHoldsEveryKind) {
  std::set<ControlKind> kinds;
  for (const ControlDesign& c : app::BigFormDesign(33).controls) kinds.insert(c.kind);
  EXPECT_EQ(kinds.size(), static_cast<size_t>(ControlKind::kTabDialog) + 1);
}

TEST(BigFormDesignTest, AFormTooLargeForTheAreaIsMadeSmallerFontsToo) {
  // A screen of 1920 by 1080 pixels at 15 twips to the pixel, less a window's frame.
  app::BigFormOptions screen;
  screen.fit_width = 1912 * 15.0;
  screen.fit_height = 1049 * 15.0;
  const struct {
    int32_t controls;
    bool smaller;
  } kCases[] = {{100, false}, {1000, true}, {app::kBigFormMaxControls, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.controls);
    const host::FormDesign f = app::BigFormDesign(c.controls, screen);
    EXPECT_LE(f.client_width, screen.fit_width + 1e-6);
    EXPECT_LE(f.client_height, screen.fit_height + 1e-6);
    const double font = f.controls[0].font->size;
    EXPECT_EQ(font < 8.25, c.smaller);
    for (const ControlDesign& d : f.controls) {
      if (d.font) {
        EXPECT_DOUBLE_EQ(d.font->size, font) << NameOf(d);
      }
    }
    if (c.controls <= 1000) ExpectLaidOut(f);
  }
}

}  // namespace
}  // namespace morvane
