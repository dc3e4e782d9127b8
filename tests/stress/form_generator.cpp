#include "tests/stress/form_generator.h"

#include <cctype>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "morvane/host/control_kinds.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/form_name.h"

namespace morvane::stress {
namespace {

// The kinds of the draws, place by place, as the table of kinds gives them.
struct DrawnKinds {
  std::vector<host::ControlKind> design;  // a designed control's kind
  std::vector<host::ControlKind> rare;    // instead, once in a hundred
  std::vector<host::ControlKind> own;     // a program's own plain control of a known kind
};

const DrawnKinds& Draws() {
  static const DrawnKinds draws = [] {
    DrawnKinds d;
    auto put = [](std::vector<host::ControlKind>& v, int8_t place, host::ControlKind k) {
      if (place == host::KindDraws::kNone) return;
      const auto at = static_cast<size_t>(place);
      if (v.size() <= at) v.resize(at + 1);
      v[at] = k;
    };
    for (const host::ControlKindInfo& k : host::ControlKinds()) {
      for (const int8_t place : k.draws.design) put(d.design, place, k.kind);
      if (k.draws.rare) d.rare.push_back(k.kind);
      put(d.own, k.draws.own, k.kind);
    }
    return d;
  }();
  return draws;
}

}  // namespace

double FormGenerator::OddSize(double lo, double hi) {
  if (e_.Percent(85))
    return static_cast<double>(e_.Between(static_cast<int64_t>(lo), static_cast<int64_t>(hi)));
  ++figures_.faults_injected;
  static const double kOdd[] = {0,
                                -1,
                                -7.5,
                                7.5,
                                0.4,
                                -120000,
                                3e9,
                                -3e9,
                                1e12,
                                1e308,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  return kOdd[e_.Below(std::size(kOdd))];
}

double FormGenerator::OddCoordinate(double lo, double hi) {
  if (e_.Percent(10)) return -static_cast<double>(e_.Between(0, static_cast<int64_t>(hi)));
  return OddSize(lo, hi);
}

std::string FormGenerator::RandomTag() {
  static const char* kPieces[] = {"AutoResize",   "autoresize",      "AUTORESIZE",   "aUtOrEsIzE",
                                  "NoResize",     "noresize",        "NoFontResize", "NOFONTRESIZE",
                                  "xAutoResizey", "preNoResizepost", "Auto Resize",  "AutoResiz",
                                  "NoFont",       "Resize",          "keep",         "Form1"};
  static const char* kJoints[] = {"", " ", ",", ";", "  "};
  std::string tag;
  const int64_t n = e_.Percent(30) ? 0 : e_.Between(1, 3);
  for (int64_t i = 0; i < n; ++i) {
    if (i > 0) tag += kJoints[e_.Below(std::size(kJoints))];
    tag += kPieces[e_.Below(std::size(kPieces))];
  }
  return tag;
}

host::FontDesign FormGenerator::RandomFont() {
  static const char* kFaces[] = {"MS Sans Serif", "Arial", "Courier New", "Times New Roman",
                                 "MS Serif"};
  static const double kSizes[] = {8.25, 9.75, 12, 13.5, 18, 24, 7, 10, 11.5, 36, 72};
  host::FontDesign f;
  f.name = kFaces[e_.Below(std::size(kFaces))];
  if (e_.Percent(8)) {
    ++figures_.faults_injected;
    static const double kOdd[] = {0, -3, 3000, 0.01, std::numeric_limits<double>::quiet_NaN()};
    f.size = kOdd[e_.Below(std::size(kOdd))];
  } else {
    f.size = kSizes[e_.Below(std::size(kSizes))];
  }
  f.weight = e_.Percent(20) ? 700 : 400;
  return f;
}

host::ControlRef FormGenerator::PlainControl(host::Form& f, const host::ControlDesign& d) {
  return host::MakeRef<host::Control>(f, d);
}

host::ControlRef FormGenerator::NoControl(host::Form&, const host::ControlDesign&) {
  return {};
}

void FormGenerator::PutPast(host::ControlDesign& c) {
  static const double kPast[] = {3e9,
                                 -3e9,
                                 2147483647,
                                 -1e12,
                                 1e308,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
  double v = kPast[e_.Below(std::size(kPast))];
  const auto k = static_cast<size_t>(e_.Below(4));
  if (c.kind == host::ControlKind::kLine) {
    *std::array{&c.x1, &c.y1, &c.x2, &c.y2}[k] = v;
  } else {
    if (k >= 2) v = std::fabs(v);  // a negative size is taken as none
    *std::array{&c.left, &c.top, &c.width, &c.height}[k] = v;
  }
}

host::ControlDesign FormGenerator::DesignControl(const host::FormDesign& form, size_t i) {
  using host::ControlKind;
  // Every kind, as often as the table of kinds says: the common kinds often, a rare one (the
  // file list box, which reads a directory) once in a hundred.
  const DrawnKinds& draws = Draws();
  host::ControlDesign c;
  const bool rare = !draws.rare.empty() && e_.Percent(1);
  c.kind =
      rare ? draws.rare[e_.Below(draws.rare.size())] : draws.design[e_.Below(draws.design.size())];
  // A page is a page of a generic control: without one on the form, the generic control itself.
  std::vector<const host::ControlDesign*> generics;
  for (const host::ControlDesign& d : form.controls) {
    if (d.kind == ControlKind::kGeneric && !d.create) generics.push_back(&d);
  }
  if (c.kind == ControlKind::kPage && generics.empty()) c.kind = ControlKind::kGeneric;
  const host::ControlDesign* prev = form.controls.empty() ? nullptr : &form.controls.back();
  if (prev && prev->kind == c.kind && e_.Percent(30)) {
    // An element of a control array, as Line1(0), Line1(1), ...
    c.name = prev->name;
    c.index = static_cast<int16_t>(std::max<int16_t>(prev->index, 0) + 1);
  } else {
    c.name = "Ctl" + std::to_string(i);
    if (e_.Percent(20)) c.index = 0;
  }
  c.left = OddCoordinate(0, 12000);
  c.top = OddCoordinate(0, 9000);
  c.width = OddSize(0, 6000);
  c.height = OddSize(0, 4000);
  c.x1 = OddCoordinate(0, 12000);
  c.y1 = OddCoordinate(0, 9000);
  c.x2 = OddCoordinate(0, 12000);
  c.y2 = OddCoordinate(0, 9000);
  if (e_.Percent(40)) c.font = RandomFont();
  c.tag = RandomTag();
  c.multi_line = e_.Percent(20);
  if (c.kind == ControlKind::kTabDialog) {
    c.tabs = static_cast<int16_t>(e_.Between(1, 5));
    c.current_tab = static_cast<int16_t>(e_.Below(static_cast<uint64_t>(c.tabs)));
    c.tab_height = static_cast<double>(e_.Between(0, 1200));
  }

  // In a container now and then: a frame, a generic control or one of its pages, or a tab of the
  // tabbed dialog (hidden tabs far left). A program's own control of a container's kind is named
  // as one too: the form must take it by its class, which holds nothing.
  std::vector<const host::ControlDesign*> containers;
  for (const host::ControlDesign& d : form.controls) {
    if (d.kind == ControlKind::kFrame || d.kind == ControlKind::kTabDialog ||
        d.kind == ControlKind::kGeneric || d.kind == ControlKind::kPage)
      containers.push_back(&d);
  }
  if (c.kind == ControlKind::kPage) {
    c.container = generics[e_.Below(generics.size())]->name;
    c.caption = "Page " + std::to_string(i);
  } else if (!containers.empty() && e_.Percent(25)) {
    const host::ControlDesign& box = *containers[e_.Below(containers.size())];
    c.container = box.name;
    if (box.kind == ControlKind::kTabDialog) {
      c.tab = static_cast<int16_t>(e_.Below(static_cast<uint64_t>(box.tabs)));
      if (c.tab != box.current_tab && std::isfinite(c.left)) {
        c.left -= host::TabDialog::kHiddenTabOffsetTwips;
      }
    }
  }

  if (e_.Percent(12)) {
    // A custom control: which members misbehave, and how, is fixed for its life.
    OddBehaviour b;
    for (int m = 0; m < kOddMembers; ++m) {
      if (e_.Percent(35)) {
        b.read[static_cast<size_t>(m)] = static_cast<OddRead>(e_.Between(1, kOddReadCount - 1));
        ++figures_.faults_injected;
      }
      if (e_.Percent(35)) {
        b.write[static_cast<size_t>(m)] = static_cast<OddWrite>(e_.Between(1, kOddWriteCount - 1));
        ++figures_.faults_injected;
      }
    }
    if (e_.Percent(40)) {
      b.font = static_cast<OddFont>(e_.Between(1, kOddFontCount - 1));
      ++figures_.faults_injected;
    }
    if (e_.Percent(15)) {
      b.tag = e_.Percent(50) ? OddRead::kNull : OddRead::kMissing;
      ++figures_.faults_injected;
    }
    c.kind = e_.Percent(30) ? ControlKind::kLine : ControlKind::kLabel;
    c.create = [b](host::Form& f, const host::ControlDesign& d) -> host::ControlRef {
      return host::MakeRef<OddControl>(f, d, b);
    };
  } else if (e_.Percent(5)) {
    // A program's own control of a kind the runtime knows, made as a plain control: it has only
    // the members every control of that kind has, and none of what the kind's class does.
    c.kind = draws.own[e_.Below(draws.own.size())];
    c.create = PlainControl;
  }
  // A form refuses to load a position that its control could not hold (Spoil tries that): odd
  // values past 2e9 twips stop there, which a control holds, on a tabbed dialog too.
  for (double* v : {&c.left, &c.top, &c.width, &c.height, &c.x1, &c.y1, &c.x2, &c.y2}) {
    if (std::fabs(*v) > 2e9) *v = std::copysign(2e9, *v);
  }
  return c;
}

void FormGenerator::Spoil(FormPlan& p) {
  std::vector<host::ControlDesign>& controls = p.design.controls;
  if (controls.empty()) controls.push_back(DesignControl(p.design, 0));
  ++figures_.faults_injected;
  const size_t i = e_.Below(controls.size());
  const uint64_t how = e_.Below(100);
  if (how < 20) {
    // A program's constructor that makes no control.
    controls[i].create = NoControl;
    p.refusal = host::ErrNo::kInvalidPropertyValue;
    return;
  }
  if (how < 60) {
    // A loop of containers: the top of the chain that holds control i (found as the form finds
    // containers, by the first control of a name) is put inside the control itself.
    std::unordered_map<std::string_view, size_t> first;
    for (size_t k = 0; k < controls.size(); ++k) first.try_emplace(controls[k].name.view(), k);
    const size_t self = first[controls[i].name.view()];
    size_t top = self;
    for (size_t guard = 0; guard < controls.size(); ++guard) {
      const auto it = controls[top].container.empty() ? first.end()
                                                      : first.find(controls[top].container.view());
      if (it == first.end()) break;
      top = it->second;
    }
    controls[top].container = controls[self].name;
    p.refusal = host::ErrNo::kInvalidPropertyValue;
    return;
  }
  // A position or size past what a control can hold.
  PutPast(controls[i]);
  p.refusal = host::ErrNo::kOverflow;
}

host::FormDesign FormGenerator::DesignForm(const std::string& name, host::FormKind kind) {
  host::FormDesign d;
  d.name = name;
  d.caption = name;
  d.kind = kind;
  d.tag = RandomTag();
  d.client_width = OddSize(0, 15000);
  d.client_height = OddSize(0, 11000);
  d.font = RandomFont();
  int64_t n = 0;
  const uint64_t r = e_.Below(100);
  if (r < 10) {
    n = 0;
  } else if (r < 50) {
    n = e_.Between(1, 6);
  } else if (r < 90) {
    n = e_.Between(1, 40);
  } else {
    n = e_.Between(1, options_.max_controls);
  }
  n = std::min<int64_t>(n, options_.max_controls);
  for (int64_t i = 0; i < n; ++i) d.controls.push_back(DesignControl(d, static_cast<size_t>(i)));
  figures_.controls += static_cast<uint64_t>(n);
  return d;
}

std::vector<FormPlan> FormGenerator::Plans() {
  std::vector<FormPlan> plans;
  const int64_t n = e_.Between(1, options_.max_forms);
  int parents = 0;
  for (int64_t i = 0; i < n; ++i) {
    std::string name = "Form" + std::to_string(i + 1);
    // One draw decides both odd kinds of name, so that a fuzzer's input means what it did before
    // names that are no identifiers were tried.
    const uint64_t odd_name = i > 0 ? e_.Below(100) : 0;
    static const char* kNoNames[] = {"Main Window", "", "1Form"};
    if (i > 0 && odd_name < 8) {
      // The name of an earlier form in other letter case: registered as that one, no slot of its
      // own.
      name = plans[e_.Below(plans.size())].design.name.str();
      for (char& ch : name) {
        const bool flip = e_.Percent(50);
        if (flip && std::isalpha(static_cast<unsigned char>(ch))) ch = static_cast<char>(ch ^ 0x20);
      }
    } else if (odd_name >= 100 - std::size(kNoNames)) {
      // A name that is no identifier: the form never loads, and the scaler never sees it.
      name = kNoNames[odd_name - (100 - std::size(kNoNames))];
    }
    host::FormKind kind = host::FormKind::kPlain;
    const uint64_t k = e_.Below(100);
    if (k < 10 && parents < 2) {
      kind = host::FormKind::kMDIParent;
      ++parents;
    } else if (k < 40) {
      kind = host::FormKind::kMDIChild;
    }
    FormPlan p;
    p.design = DesignForm(name, kind);
    if (host::IsFormName(name) && e_.Percent(4)) Spoil(p);
    static const int32_t kFlags[] = {-1, -1, 0, 0, 1, 7, std::numeric_limits<int32_t>::min()};
    p.resize_all = kFlags[e_.Below(std::size(kFlags))];
    if (e_.Percent(8)) {
      static const OddRead kFaults[] = {OddRead::kNaN,    OddRead::kInfinite, OddRead::kHuge,
                                        OddRead::kText,   OddRead::kNull,     OddRead::kEmpty,
                                        OddRead::kMissing};
      p.odd_fault = kFaults[e_.Below(std::size(kFaults))];
      ++figures_.faults_injected;
    }
    static const uint64_t kInterference[] = {0, 0, 0, 10, 30, 70};
    p.interference_percent = kInterference[e_.Below(std::size(kInterference))];
    plans.push_back(std::move(p));
  }
  for (FormPlan& p : plans) {
    for (const FormPlan& q : plans) {
      if (&p != &q && p.design.name == q.design.name) p.name_shared = true;
    }
  }
  return plans;
}

host::ControlDesign FormGenerator::AddedControl(const host::FormDesign& form, size_t serial,
                                                bool& no_control, bool& past) {
  host::ControlDesign c = DesignControl(form, form.controls.size());
  // Named apart from the design's controls, unless it is the next element of a control array,
  // which a control added before may be already.
  const bool array_element = !form.controls.empty() && c.name == form.controls.back().name;
  if (!array_element) c.name = "Added" + std::to_string(serial);
  no_control = e_.Percent(5);
  if (no_control) c.create = NoControl;
  past = e_.Percent(15);
  if (past) {
    PutPast(c);
    ++figures_.faults_injected;
  }
  return c;
}

double FormGenerator::RandomFormTwips() {
  if (e_.Percent(90)) return static_cast<double>(e_.Between(0, 30000));
  return OddSize(0, 30000);
}

}  // namespace morvane::stress
