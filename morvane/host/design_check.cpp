#include "morvane/host/design_check.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>

#include "morvane/host/control.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/err_object.h"
#include "morvane/host/member.h"
#include "morvane/host/quoted_text.h"
#include "morvane/host/screen.h"

namespace morvane::host {
namespace {

// A control as a description names it: Line1(2) for an element of a control array.
std::string ControlName(const StoredControls& controls, size_t i) {
  std::string name(controls.name(i).view());
  if (controls.index(i) >= 0) name += "(" + std::to_string(controls.index(i)) + ")";
  return QuotedText(name);
}

Status Refuse(ErrNo n, std::string words) {
  Err().LeaveWords(n, std::move(words));
  return n;
}

// The refusal of the loop that control `first` closes: `first`, then its containers up to
// `first` again, the first few of them named.
Status RefuseLoop(const StoredControls& controls, const std::vector<int32_t>& holders,
                  int32_t first) {
  const std::string name = ControlName(controls, static_cast<size_t>(first));
  if (holders[static_cast<size_t>(first)] == first) {
    return Refuse(ErrNo::kInvalidPropertyValue,
                  "Invalid property value: the control " + name + " is its own container");
  }
  constexpr int kNamed = 8;
  std::string chain = name;
  int named = 0;
  for (int32_t j = holders[static_cast<size_t>(first)];; j = holders[static_cast<size_t>(j)]) {
    if (j == first || ++named > kNamed) {
      chain += j == first ? " in " + name : " in ...";
      break;
    }
    chain += " in " + ControlName(controls, static_cast<size_t>(j));
  }
  return Refuse(ErrNo::kInvalidPropertyValue, "Invalid property value: the control " + name +
                                                  " is inside itself, its containers lead back "
                                                  "to it: " +
                                                  chain);
}

Status ResolveContainers(const StoredControls& controls, std::vector<int32_t>& holders) {
  const size_t n = controls.size();
  holders.assign(n, -1);
  // The names that controls give as their containers, each to the first control of that name:
  // the elements of a control array share one, and a container named so is its first element.
  // Most forms name a few containers, or none.
  std::unordered_map<std::string_view, int32_t> named;
  for (size_t i = 0; i < n; ++i) {
    if (!controls.container(i).empty()) named.try_emplace(controls.container(i).view(), -1);
  }
  if (named.empty()) return kOk;
  for (size_t i = 0; i < n; ++i) {
    const auto it = named.find(controls.name(i).view());
    if (it != named.end() && it->second < 0) it->second = static_cast<int32_t>(i);
  }
  for (size_t i = 0; i < n; ++i) {
    if (controls.container(i).empty()) continue;
    holders[i] = named.find(controls.container(i).view())->second;
  }

  // Each chain of containers is walked once: a control is left marked done when its chain ends
  // at the form, and a chain that meets a control on itself has found a loop.
  enum : uint8_t { kNew, kOnPath, kDone };
  std::vector<uint8_t> state(n, kNew);
  std::vector<int32_t> path;
  for (size_t i = 0; i < n; ++i) {
    int32_t j = static_cast<int32_t>(i);
    while (j >= 0 && state[static_cast<size_t>(j)] == kNew) {
      state[static_cast<size_t>(j)] = kOnPath;
      path.push_back(j);
      j = holders[static_cast<size_t>(j)];
    }
    if (j >= 0 && state[static_cast<size_t>(j)] == kOnPath) return RefuseLoop(controls, holders, j);
    for (int32_t k : path) state[static_cast<size_t>(k)] = kDone;
    path.clear();
  }
  return kOk;
}

std::string Number(double v) {
  char buf[32];
  // Not printf, which writes the decimal point of the program's locale.
  return {buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10).ptr};
}

// The coordinates of one control, named `name` (as ControlName gives it, made only when it is
// refused): the four that its kind uses, as its design gives them.
template <class Name>
Status CheckPlace(const Name& name, bool line, const double (&c)[4], bool on_tabs) {
  const Screen& screen = TheScreen();
  for (int k = 0; k < 4; ++k) {
    const int32_t margin = !line && k == 0 && on_tabs ? TabDialog::HiddenTabOffsetPx() : 0;
    bool held = true;
    if (line) {
      float twips = 0;
      held = std::isnan(c[k]) || Line::HoldsTwips(c[k], twips);
    } else {
      int32_t px = screen.DesignPixels(c[k]);
      if (k >= 2) px = std::max(0, px);  // a negative size is taken as none
      held = screen.HoldsPx(px, margin);
    }
    if (held) continue;
    const Member m = static_cast<Member>(static_cast<int>(line ? Member::kX1 : Member::kLeft) + k);
    return Refuse(ErrNo::kOverflow,
                  "Overflow: the control " + name() + " has " + std::string(MemberName(m)) + " " +
                      Number(c[k]) +
                      " twips, outside the range of a position (a 32-bit whole number of "
                      "twips" +
                      (margin > 0 ? ", also once its tabbed dialog moves it aside" : "") + ")");
  }
  return kOk;
}

Status CheckCoordinates(const StoredControls& controls, const std::vector<int32_t>& holders) {
  for (size_t i = 0; i < controls.size(); ++i) {
    const int32_t holder = holders[i];
    const bool on_tabs =
        holder >= 0 && controls.kind(static_cast<size_t>(holder)) == ControlKind::kTabDialog;
    if (Status s =
            CheckPlace([&] { return ControlName(controls, i); },
                       controls.kind(i) == ControlKind::kLine, controls.coordinates(i), on_tabs);
        !s) {
      return s;
    }
  }
  return kOk;
}

}  // namespace

Status CheckDesign(const StoredControls& controls, std::vector<int32_t>& holders) {
  if (Status s = ResolveContainers(controls, holders); !s) return s;
  return CheckCoordinates(controls, holders);
}

Status CheckCoordinates(const ControlDesign& d, bool on_tabs) {
  const bool line = d.kind == ControlKind::kLine;
  const double c[4] = {line ? d.x1 : d.left, line ? d.y1 : d.top, line ? d.x2 : d.width,
                       line ? d.y2 : d.height};
  return CheckPlace(
      [&] {
        std::string name(d.name.view());
        if (d.index >= 0) name += "(" + std::to_string(d.index) + ")";
        return QuotedText(name);
      },
      line, c, on_tabs);
}

}  // namespace morvane::host
