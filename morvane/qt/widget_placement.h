// Which widget each control's widget goes into, and in which order they go in.
//
// A control's widget goes into the widget of its container, or into the window. Qt walks up the
// parents of a widget for much of what it does to it (finding its window, its screen, its place
// on the window), so that a form of n frames each inside the one before takes time in n squared
// to make, show and paint. Widgets are therefore nested only kMaxNesting containers deep: what
// stands deeper goes into the container at that depth, beside its own container and above it,
// moved by the places of the containers between. Those containers then do not clip what they
// hold; nothing else changes.
//
// Qt stacks a widget above the siblings that went into their parent before it. Controls without
// a window of their own (labels and images; lines are drawn by their container) are drawn
// beneath every control that has one in the same container; within each kind, a control later
// in the design stands higher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvane::qt {

struct WidgetPlacement {
  static constexpr size_t kTheForm = SIZE_MAX;
  static constexpr uint32_t kMaxNesting = 32;

  // For each control: the control that contains it, or kTheForm. Containers that loop, which
  // the model refuses, are cut where the loop closes: that control stands on the form.
  std::vector<size_t> holder;
  // For each control: the control whose widget its widget goes into, or kTheForm. The holder,
  // but for a control nested deeper than kMaxNesting.
  std::vector<size_t> parent;
  // Every control, in the order in which the widgets go into their parents: each after the one
  // it goes into, and in its parent in stacking order, lowest first.
  std::vector<size_t> order;
};

// `container[i]` is the control that contains control i (kTheForm for the form); `windowless[i]`
// tells a label or an image. Takes time in proportion to the number of controls.
WidgetPlacement PlaceWidgets(const std::vector<size_t>& container,
                             const std::vector<bool>& windowless);

}  // namespace morvane::qt
