/// @file
/// What a form's texts need, as the model asks the window system that draws them: whether the
/// text of a control still fits its box when its font is larger or smaller than at the design.
///
/// Only a front end that draws the texts can tell: the same face grows in whole pixels and its
/// glyphs in steps, and each kind of control puts its own frame, margins and parts around its
/// text. The model on its own measures nothing, and every text fits.
#pragma once

#include "morvane/host_export.h"

namespace morvane::host {

class Control;

/// One question about one control, in twips and points.
struct TextFitQuestion {
  /// The control's font size at the design size, and its box then.
  ///@{
  double design_points = 0;
  double design_width = 0;
  double design_height = 0;
  ///@}
  /// Its box now, and the largest factor of the design font size asked about.
  ///@{
  double width = 0;
  double height = 0;
  double limit = 1;
  ///@}
};

/// What the texts of the forms need, as the front end that draws them measures it.
class MORVANE_HOST_EXPORT TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  /// The largest factor, at most `q.limit`, by which the control's design font size may be
  /// multiplied so that its text still fits its box now, on each side (across, down) where it
  /// fitted the design box at the design size. `q.limit` when the control has no text the front
  /// end measures, or its text fitted on no side at the design.
  virtual double FittingRatio(const Control& c, const TextFitQuestion& q) = 0;
};

/// The model on its own: every text fits.
class MORVANE_HOST_EXPORT NoTextMeasure final : public TextMeasure {
 public:
  double FittingRatio(const Control&, const TextFitQuestion& q) override { return q.limit; }
};

}  // namespace morvane::host
