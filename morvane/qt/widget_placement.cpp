#include "morvane/qt/widget_placement.h"

#include <algorithm>

namespace morvane::qt {
namespace {

constexpr size_t kTheForm = WidgetPlacement::kTheForm;

// Walks up from each control to one whose holder is known, marking the way, so that every
// control is visited once however deep the nesting.
std::vector<size_t> Holders(const std::vector<size_t>& container) {
  const size_t n = container.size();
  std::vector<size_t> holder(n, kTheForm);
  enum : uint8_t { kUnknown, kOnTheWay, kKnown };
  std::vector<uint8_t> state(n, kUnknown);
  std::vector<size_t> way;
  for (size_t i = 0; i < n; ++i) {
    for (size_t at = i; state[at] == kUnknown;) {
      state[at] = kOnTheWay;
      way.push_back(at);
      const size_t up = container[at];
      if (up >= n || state[up] == kOnTheWay) break;  // the form, or the way came round
      holder[at] = up;
      at = up;
    }
    for (size_t at : way) state[at] = kKnown;
    way.clear();
  }
  return holder;
}

// How many containers stand above each control.
std::vector<uint32_t> Depths(const std::vector<size_t>& holder) {
  const size_t n = holder.size();
  std::vector<uint32_t> depth(n, UINT32_MAX);
  std::vector<size_t> way;
  for (size_t i = 0; i < n; ++i) {
    size_t at = i;
    while (depth[at] == UINT32_MAX && holder[at] != kTheForm) {
      way.push_back(at);
      at = holder[at];
    }
    if (depth[at] == UINT32_MAX) depth[at] = 0;
    for (auto k = way.rbegin(); k != way.rend(); ++k) depth[*k] = depth[holder[*k]] + 1;
    way.clear();
  }
  return depth;
}

}  // namespace

WidgetPlacement PlaceWidgets(const std::vector<size_t>& container,
                             const std::vector<bool>& windowless) {
  constexpr uint32_t kMax = WidgetPlacement::kMaxNesting;
  const size_t n = container.size();
  WidgetPlacement out;
  out.holder = Holders(container);
  const std::vector<uint32_t> depth = Depths(out.holder);
  out.parent = out.holder;
  // Taken from the outside in, the holder's parent is known first.
  std::vector<size_t> by_depth(n);
  for (size_t i = 0; i < n; ++i) by_depth[i] = i;
  std::stable_sort(by_depth.begin(), by_depth.end(), [&](size_t a, size_t b) {
    if (depth[a] != depth[b]) return depth[a] < depth[b];
    return windowless[a] && !windowless[b];
  });
  for (size_t i : by_depth) {
    if (depth[i] > kMax) out.parent[i] = out.parent[out.holder[i]];
  }

  // Down to kMaxNesting - 1, each depth in turn: everything a widget goes into is in before it.
  out.order.reserve(n);
  for (size_t i : by_depth) {
    if (depth[i] < kMax) out.order.push_back(i);
  }
  // Deeper, in one container at depth kMaxNesting - 1: each control followed by all it holds,
  // so that what a container holds stands above it and beneath the container's next sibling.
  std::vector<std::vector<size_t>> held(n);
  for (size_t i : by_depth) {
    if (depth[i] >= kMax) held[out.holder[i]].push_back(i);
  }
  std::vector<size_t> todo;
  for (size_t top : by_depth) {
    if (depth[top] != kMax - 1 || held[top].empty()) continue;
    todo.assign(held[top].rbegin(), held[top].rend());
    while (!todo.empty()) {
      const size_t i = todo.back();
      todo.pop_back();
      out.order.push_back(i);
      todo.insert(todo.end(), held[i].rbegin(), held[i].rend());
    }
  }
  return out;
}

}  // namespace morvane::qt
