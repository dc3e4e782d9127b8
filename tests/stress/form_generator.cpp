#include "tests/stress/form_generator.h"

#include <cctype>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "morvane/host/controls/tab_dialog.h"

namespace morvane::stress {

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

host::ControlDesign FormGenerator::DesignControl(const host::FormDesign& form, size_t i) {
  using host::ControlKind;
  // Weights: the common kinds often, the file list box (which reads a directory) rarely.
  static const ControlKind kKinds[] = {
      ControlKind::kCommandButton, ControlKind::kTextBox,      ControlKind::kCheckBox,
      ControlKind::kListBox,       ControlKind::kComboBox,     ControlKind::kFrame,
      ControlKind::kLabel,         ControlKind::kLine,         ControlKind::kLine,
      ControlKind::kImage,         ControlKind::kTabDialog,    ControlKind::kLabel,
      ControlKind::kTextBox,       ControlKind::kCommandButton};
  host::ControlDesign c;
  c.kind = e_.Percent(1) ? ControlKind::kFileListBox : kKinds[e_.Below(std::size(kKinds))];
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

  // In a container now and then: a frame, or a tab of the tabbed dialog (hidden tabs far left).
  std::vector<const host::ControlDesign*> containers;
  for (const host::ControlDesign& d : form.controls) {
    if (d.kind == ControlKind::kFrame || d.kind == ControlKind::kTabDialog)
      containers.push_back(&d);
  }
  if (!containers.empty() && e_.Percent(25)) {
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
  }
  return c;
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

double FormGenerator::RandomFormTwips() {
  if (e_.Percent(90)) return static_cast<double>(e_.Between(0, 30000));
  return OddSize(0, 30000);
}

}  // namespace morvane::stress
