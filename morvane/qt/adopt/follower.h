// What of an adopted widget follows the scaling besides its geometry and its font: lengths in a
// style sheet, a minimum or maximum size, a layout's margins and spacing, an icon size, a
// header's section sizes, an item view's indentation, grid and spacing (follower_kinds.h has one
// kind each). Each follower records what it follows once, when the widget is adopted, and sets it
// from that record times the ratios, never from the current value, so that nothing drifts
// however often the window is resized.
#pragma once

#include <QStyle>
#include <QWidget>
#include <memory>
#include <vector>

namespace morvane::qt {

// How far one adopted control has been scaled: its box now against its box when it was adopted
// (the form's own ratios for a side that was 0 then), and its font size now against then.
struct FollowRatios {
  double x = 1;
  double y = 1;
  double font = 1;
};

class Follower {
 public:
  virtual ~Follower() = default;
  // Before the widget is given its new geometry: what Qt clamps a geometry to (minimum and
  // maximum sizes) must already allow it.
  virtual void BeforeGeometry(QWidget& /*w*/, const FollowRatios& /*r*/) {}
  // After the widget has its new geometry and font.
  virtual void AfterGeometry(QWidget& /*w*/, const FollowRatios& /*r*/) {}

  // The fit rule is about to measure the widget's text for a pass to the box ratios of `r`
  // (`r.font`: the font's ratio now, which that pass is deciding): what the pass would put on the
  // widget by its box alone and that changes the room its text has (a style sheet's paddings) is
  // put on it now, so that the text is measured with it.
  virtual void BeforeMeasure(QWidget& /*w*/, const FollowRatios& /*r*/) {}
  // The style that draws the widget as a pass to font ratio `font` would, with its metrics set
  // for that until Measured; null when the follower gives the widget no style.
  virtual const QStyle* StyleAt(const QWidget& /*w*/, double /*font*/) { return nullptr; }
  // The measuring is done: the style draws the widget as the last pass left it.
  virtual void Measured(const QWidget& /*w*/) {}
  // While `on`, what the follower puts on the widget by its box is as at the design (a style
  // sheet as it was recorded), for the room its text needed then to be measured.
  virtual void AtDesign(QWidget& /*w*/, bool /*on*/) {}
};

// The followers that a widget needs, each having recorded what it follows of `w` as it is now.
// Called once per widget at adoption.
std::vector<std::unique_ptr<Follower>> MakeFollowers(QWidget& w);

}  // namespace morvane::qt
