#include "tests/stress/stress_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "host/application.h"
#include "host/controls/list_controls.h"
#include "host/controls/tab_dialog.h"
#include "host/convert.h"
#include "host/err_object.h"
#include "host/member_access.h"
#include "host/text_compare.h"
#include "scaler/modMorvane.h"
#include "scaler/registry.h"
#include "tests/stress/odd_objects.h"

namespace morvane::stress {

uint64_t ByteEntropy::Below(uint64_t n) {
  if (n <= 1) return 0;
  uint64_t v = 0;
  for (uint64_t range = n - 1; range > 0 && pos_ < bytes_.size(); range >>= 8) {
    v = (v << 8) | bytes_[pos_++];
  }
  return v % n;
}

// ---------------------------------------------------------------------------------------------
// The registry's rules.

struct RegistryWatch::Last {
  std::string registered;
  int32_t form_count = 0;
  int32_t max_controls = 0;
  std::array<std::string, modMorvane::kSlotCount> names;
};

RegistryWatch::RegistryWatch() : last_(std::make_unique<Last>()) {}
RegistryWatch::~RegistryWatch() = default;

std::string RegistryWatch::Check(int32_t captured_max) {
  using namespace modMorvane;
  std::ostringstream out;
  const ControlTable* tables[] = {&CtlLeft, &CtlTop, &CtlHeight, &CtlWidth, &CtlFontSize};
  const char* table_names[] = {"CtlLeft", "CtlTop", "CtlHeight", "CtlWidth", "CtlFontSize"};

  if (FormCount < 0 || FormCount > kMaxSlot) out << "FormCount is " << FormCount << "; ";
  for (int32_t s = 0; s < kSlotCount; ++s) {
    if (s >= 1 && s <= FormCount) {
      if (FormNames[s].empty()) out << "slot " << s << " is taken but has no name; ";
      continue;
    }
    if (!FormNames[s].empty() || FormWidths[s] != 0 || FormHeights[s] != 0 ||
        FormFontSizes[s].has_value()) {
      out << "slot " << s << " is not taken but holds '" << FormNames[s] << "' " << FormWidths[s]
          << " x " << FormHeights[s] << "; ";
    }
    for (int t = 0; t < 5; ++t) {
      for (int32_t c = 0; c < tables[t]->columns(); ++c) {
        const auto v = tables[t]->At(s, c);
        if (!v.ok() || *v != 0) {
          out << table_names[t] << "(" << s << ", " << c << ") of a slot not taken is not 0; ";
          break;
        }
      }
    }
  }
  if (MaxControls < captured_max) {
    out << "MaxControls " << MaxControls << " is below a captured count of " << captured_max
        << "; ";
  }
  for (int t = 0; t < 5; ++t) {
    if (tables[t]->allocated() != (MaxControls > 0)) {
      out << table_names[t] << (tables[t]->allocated() ? " has" : " has no") << " storage with "
          << "MaxControls " << MaxControls << "; ";
    } else if (tables[t]->allocated() && tables[t]->columns() != MaxControls + 1) {
      out << table_names[t] << " has " << tables[t]->columns() << " columns, MaxControls is "
          << MaxControls << "; ";
    }
  }
  if (RegisteredForms.compare(0, last_->registered.size(), last_->registered) != 0) {
    out << "RegisteredForms was '" << last_->registered << "' and is now '" << RegisteredForms
        << "'; ";
  }
  if (FormCount < last_->form_count) out << "FormCount fell from " << last_->form_count << "; ";
  if (MaxControls < last_->max_controls) {
    out << "MaxControls fell from " << last_->max_controls << "; ";
  }
  for (int32_t s = 1; s <= std::min(last_->form_count, kMaxSlot); ++s) {
    if (FormNames[s] != last_->names[static_cast<size_t>(s)]) {
      out << "slot " << s << " was '" << last_->names[static_cast<size_t>(s)] << "' and is now '"
          << FormNames[s] << "'; ";
    }
  }

  last_->registered = RegisteredForms;
  last_->form_count = std::max(last_->form_count, FormCount);
  last_->max_controls = std::max(last_->max_controls, MaxControls);
  for (int32_t s = 0; s < kSlotCount; ++s) last_->names[static_cast<size_t>(s)] = FormNames[s];
  return out.str();
}

// ---------------------------------------------------------------------------------------------
// One sequence.

namespace {

using host::ErrNo;
using host::Member;
using host::Value;

constexpr double kTwipsPerPixel = 15.0;  // the model's screen: 96 dpi
constexpr int kMaxNesting = 3;           // how deep interfering handlers may reach
constexpr size_t kMaxInstances = 40;

std::string ErrText(ErrNo n) {
  return std::to_string(static_cast<int32_t>(n));
}

// The slot whose name equals `name` exactly, lowest first; 0 for none.
int32_t SlotOf(std::string_view name) {
  for (int32_t s = 1; s <= modMorvane::kMaxSlot; ++s) {
    if (modMorvane::FormNames[s] == name) return s;
  }
  return 0;
}

std::optional<double> ReadNumber(host::Object* o, Member m) {
  const auto v = host::GetMember(o, m);
  if (!v) return std::nullopt;
  const auto d = host::ToDouble(*v);
  if (!d) return std::nullopt;
  return *d;
}

std::optional<int32_t> ReadLong(host::Object* o, Member m) {
  const auto v = host::GetMember(o, m);
  if (!v) return std::nullopt;
  const auto l = host::ToLong(*v);
  if (!l) return std::nullopt;
  return *l;
}

std::string ReadTag(host::Object* o) {
  const auto v = host::GetMember(o, Member::kTag);
  if (!v) return {};
  const auto t = host::ToText(*v);
  return t ? t->str() : std::string();
}

// Whether the window system gives a form exactly `twips` on a side whose smallest size is `min`.
bool FormSideTakes(int32_t twips, int32_t min_px) {
  if (twips % static_cast<int32_t>(kTwipsPerPixel) != 0) return false;
  const int32_t px = twips / static_cast<int32_t>(kTwipsPerPixel);
  return px >= min_px && px <= host::WindowFrame::kMaxExtent;
}

// The size a font shows after being asked for `points`; nullopt when it refuses them.
std::optional<host::Currency> FontTakes(const host::Font& like, double points) {
  host::Font probe(like.design());
  if (!probe.SetSize(points).ok()) return std::nullopt;
  return probe.size();
}

struct FormPlan {
  host::FormDesign design;
  int32_t resize_all = -1;
  std::optional<OddRead> odd_fault;  // an OddForm with this fault, or a plain host::Form
  uint64_t interference_percent = 0;
  // Another plan, of another design, has exactly this name: the two share a slot, so the cells
  // describe whichever was captured last, and a restore is not checked against them.
  bool name_shared = false;
};

struct Instance {
  host::FormRef form;
  size_t plan = 0;
};

class Sequence {
 public:
  Sequence(Entropy& e, const Options& o, Figures& f, uint64_t number)
      : e_(e), options_(o), figures_(f), number_(number) {}
  ~Sequence() { host::App().Reset(); }

  std::string Run();

 private:
  // Building.
  void Build();
  host::FormDesign DesignForm(const std::string& name, host::FormKind kind);
  host::ControlDesign DesignControl(const host::FormDesign& form, size_t i);
  double OddSize(double lo, double hi);
  double OddCoordinate(double lo, double hi);
  std::string RandomTag();
  host::FontDesign RandomFont();
  Instance& NewInstance(size_t plan);

  // Running.
  void Step();
  void OnResize(host::Form& f, size_t plan);
  void Interfere(host::Form& f);
  ErrNo RestoreCommand(host::Form& f);
  void Capture(host::Form& f);
  void Judge(host::Form& f, ErrNo n, bool restore, bool was_registered);
  void NoteCapture(host::Form& f, bool attempted);
  bool Check();
  double RandomFormTwips();
  void UserResizeAtRandom(host::Form& f);
  Instance* RandomInstance(bool loaded_only);

  // The end of the sequence.
  void Drift();
  void CheckRestore(host::Form& f, bool name_shared);
  void CheckProportions(host::Form& f, int32_t resize_all);
  void CheckRestoredControl(host::Form& f, int32_t slot, int32_t i);
  void Fail(const std::string& what);

  Entropy& e_;
  const Options& options_;
  Figures& figures_;
  uint64_t number_;
  std::vector<FormPlan> plans_;
  std::vector<Instance> instances_;
  RegistryWatch watch_;
  int32_t captured_max_ = 0;
  // Whether the latest Resize of each form ran a scaling pass over its controls to the end.
  // What the latest Resize of each form did: whether it ran a scaling pass over its controls to
  // the end, how many captures had happened by then (a capture of the same name since records
  // other values), and the font size it left (an MDI parent's pass sets the fonts of the other
  // forms, and one whose size it leaves as it was runs no pass of its own).
  struct Pass {
    bool scaled = false;
    uint64_t captures = 0;
    host::Currency font;
  };
  std::unordered_map<const host::Form*, Pass> last_pass_;
  uint64_t captures_ = 0;
  int depth_ = 0;
  bool calm_ = false;
  int32_t errors_seen_ = 0;
  uint64_t step_ = 0;
  std::string last_error_text_;
  std::string failure_;
};

void Sequence::Fail(const std::string& what) {
  if (!failure_.empty()) return;
  std::ostringstream out;
  out << "sequence " << number_ << ", step " << step_ << (calm_ ? " (final checks)" : "") << ": "
      << what;
  failure_ = out.str();
}

double Sequence::OddSize(double lo, double hi) {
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

double Sequence::OddCoordinate(double lo, double hi) {
  if (e_.Percent(10)) return -static_cast<double>(e_.Between(0, static_cast<int64_t>(hi)));
  return OddSize(lo, hi);
}

std::string Sequence::RandomTag() {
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

host::FontDesign Sequence::RandomFont() {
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

host::ControlDesign Sequence::DesignControl(const host::FormDesign& form, size_t i) {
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

host::FormDesign Sequence::DesignForm(const std::string& name, host::FormKind kind) {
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

Instance& Sequence::NewInstance(size_t plan) {
  const FormPlan& p = plans_[plan];
  host::FormRef f;
  if (p.odd_fault) {
    f = host::FormRef(host::MakeRef<OddForm>(p.design, *p.odd_fault));
  } else {
    f = host::MakeRef<host::Form>(p.design);
  }
  // The handler holds no reference to its form: a form that held itself would never go.
  f->set_on_resize([this, plan](host::Form& form) { OnResize(form, plan); });
  instances_.push_back(Instance{f, plan});
  ++figures_.forms;
  return instances_.back();
}

void Sequence::Build() {
  host::App().Reset();
  modMorvane::ResetRegistry();
  host::App().set_error_sink([this](const std::string& text) { last_error_text_ = text; });

  const int64_t n = e_.Between(1, options_.max_forms);
  int parents = 0;
  for (int64_t i = 0; i < n; ++i) {
    std::string name = "Form" + std::to_string(i + 1);
    if (i > 0 && e_.Percent(8)) {
      // The name of an earlier form in other letter case: registered as that one, no slot of its
      // own.
      name = plans_[e_.Below(plans_.size())].design.name.str();
      for (char& ch : name) ch = static_cast<char>(ch ^ (e_.Percent(50) ? 0x20 : 0));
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
    plans_.push_back(std::move(p));
  }
  for (FormPlan& p : plans_) {
    for (const FormPlan& q : plans_) {
      if (&p != &q && p.design.name == q.design.name) p.name_shared = true;
    }
  }
  for (size_t i = 0; i < plans_.size(); ++i) {
    Instance& in = NewInstance(i);
    if (e_.Percent(75)) in.form->Show(0).IgnoreError();
  }
}

Instance* Sequence::RandomInstance(bool loaded_only) {
  if (instances_.empty()) return nullptr;
  Instance* pick = &instances_[e_.Below(instances_.size())];
  if (loaded_only && !pick->form->loaded()) return nullptr;
  return pick;
}

// Choices are drawn one statement at a time: the order in which a call's arguments are
// evaluated differs between compilers, and a fuzzer's input must mean the same to every build.
void Sequence::UserResizeAtRandom(host::Form& f) {
  const double w = RandomFormTwips();
  const double h = RandomFormTwips();
  f.UserResize(w, h);
}

double Sequence::RandomFormTwips() {
  if (e_.Percent(90)) return static_cast<double>(e_.Between(0, 30000));
  return OddSize(0, 30000);
}

// ---------------------------------------------------------------------------------------------
// Handlers and the judgement of errors.

// After a call that may have captured `f`: an ordinary form that holds a slot of its exact name
// now was captured by it (a name without one was either captured just now or not at all).
void Sequence::NoteCapture(host::Form& f, bool attempted) {
  if (!attempted) return;
  ++captures_;
  if (f.kind() == host::FormKind::kMDIParent) return;  // a parent's controls: none
  if (SlotOf(f.name().view()) == 0) return;
  captured_max_ = std::max(captured_max_, f.controls().count());
}

void Sequence::OnResize(host::Form& f, size_t plan) {
  ++figures_.resize_events;
  ++depth_;
  const bool interfere =
      !calm_ && depth_ <= kMaxNesting && e_.Percent(plans_[plan].interference_percent);
  if (interfere && e_.Percent(50)) Interfere(f);

  const bool was_registered = modMorvane::IsRegistered(f.name().view());
  const bool visible = f.visible();
  ErrNo err = ErrNo::kNone;
  try {
    modMorvane::ResizeForm(f, plans_[plan].resize_all);
  } catch (const host::HostError& e) {
    err = e.number();
  }
  NoteCapture(f, /*attempted=*/!was_registered);
  // A pass scaled the form's controls when it met the form registered, visible and not
  // minimised, and got past the steps before its loop.
  last_pass_[&f] = {
      was_registered && visible && f.window_state() != host::kMinimized && err == ErrNo::kNone,
      captures_, f.font().size()};
  if (err == ErrNo::kNone && interfere) Interfere(f);
  --depth_;
  if (err != ErrNo::kNone) {
    Judge(f, err, /*restore=*/false, was_registered);
    throw host::HostError(err);  // on to the runtime, as an error that left the handler
  }
}

void Sequence::Interfere(host::Form& self) {
  ++figures_.faults_injected;
  Instance* other = RandomInstance(/*loaded_only=*/true);
  host::FormRef keep_self(&self);
  host::FormRef target = other ? other->form : keep_self;
  switch (e_.Below(8)) {
    case 0:
      target->SetWidth(RandomFormTwips()).IgnoreError();
      break;
    case 1:
      target->SetHeight(RandomFormTwips()).IgnoreError();
      break;
    case 2:
      UserResizeAtRandom(*target);
      break;
    case 3:
      target->Unload().IgnoreError();
      break;
    case 4:
      self.Unload().IgnoreError();
      break;
    case 5:
      self.Hide().IgnoreError();
      break;
    case 6:
      target->SetWindowState(static_cast<int32_t>(e_.Below(3))).IgnoreError();
      break;
    default:
      host::SetMember(&*target, Member::kTag, Value(host::Text(RandomTag()))).IgnoreError();
      break;
  }
}

ErrNo Sequence::RestoreCommand(host::Form& f) {
  ErrNo err = ErrNo::kNone;
  host::FormRef keep(&f);
  // As the Click of a "Restore Original Size" button: an error goes on to the runtime.
  host::App().RaiseEvent([&] {
    const bool was_registered = modMorvane::IsRegistered(f.name().view());
    try {
      modMorvane::RestoreOriginalSize(f);
    } catch (const host::HostError& e) {
      err = e.number();
      Judge(f, err, /*restore=*/true, was_registered);
      throw;
    }
  });
  return err;
}

void Sequence::Capture(host::Form& f) {
  host::FormRef keep(&f);
  host::App().RaiseEvent([&] {
    ErrNo err = ErrNo::kNone;
    try {
      modMorvane::StoreOriginalLayout(f);
    } catch (const host::HostError& e) {
      err = e.number();
    }
    NoteCapture(f, /*attempted=*/true);
    if (err != ErrNo::kNone) {
      Judge(f, err, /*restore=*/false, /*was_registered=*/false);
      throw host::HostError(err);
    }
  });
}

// Whether error `n`, which just left the scaler for form `f`, may leave it: errors pass to the
// caller only from the capture's steps before its control loop and from the scaling's steps
// outside its loop (and from all of the path that resizes an MDI parent's forms). Nothing may
// come out of a probe or a control loop.
void Sequence::Judge(host::Form& f, ErrNo n, bool restore, bool was_registered) {
  ++errors_seen_;
  ++figures_.errors_out;
  ++figures_.errors_by_number[static_cast<int32_t>(n)];
  const auto* odd = dynamic_cast<const OddForm*>(&f);
  if (odd && odd->armed()) return;  // its size reads as no usable number: any head step may fail
  const std::string who = "'" + f.name().str() + "'" + (restore ? " (restore)" : "");
  const bool capture = !restore && !was_registered;
  if (f.kind() == host::FormKind::kMDIParent) {
    // Its capture reads only its size; the path that resizes its forms passes every error on.
    if (capture) Fail("error " + ErrText(n) + " left the capture of MDI parent " + who);
    return;
  }
  if (capture) {
    Fail("error " + ErrText(n) + " left the capture of " + who);
    return;
  }
  const int32_t slot = SlotOf(f.name().view());
  if (slot == 0) {
    Fail("error " + ErrText(n) + " left the scaling of " + who + ", which has no slot");
    return;
  }
  const double fw = modMorvane::FormWidths[slot];
  const double fh = modMorvane::FormHeights[slot];
  const double w = ReadNumber(&f, Member::kWidth).value_or(0);
  bool allowed = false;
  if (fw == 0 || fh == 0) allowed |= (n == ErrNo::kDivisionByZero || n == ErrNo::kOverflow);
  if (!host::ContainsIgnoringCase(ReadTag(&f), "NoFontResize")) {
    const auto& recorded = modMorvane::FormFontSizes[slot];
    const double size = (recorded ? recorded->ToDouble() : 0.0) * (w / fw);
    if (!(std::isfinite(size) && size > 0 && size <= 2160)) {
      allowed |= (n == ErrNo::kInvalidPropertyValue || n == ErrNo::kOverflow);
    }
  }
  if (restore) {
    if (f.window_state() != host::kNormal) allowed |= (n == ErrNo::kCantSizeMinimizedOrMaximized);
    if (fw < 0 || fh < 0) allowed |= (n == ErrNo::kInvalidPropertyValue);
  }
  if (!allowed) {
    std::ostringstream out;
    out << "error " << ErrText(n) << " left the scaling of " << who << " in slot " << slot
        << ", recorded " << fw << " x " << fh << ", now " << w << " x "
        << ReadNumber(&f, Member::kHeight).value_or(0) << ", state " << f.window_state();
    Fail(out.str());
  }
}

bool Sequence::Check() {
  if (!failure_.empty()) return false;
  const std::string broken = watch_.Check(captured_max_);
  if (!broken.empty()) Fail("registry: " + broken);
  if (host::App().uncaught_errors() != errors_seen_) {
    Fail("the runtime saw " + std::to_string(host::App().uncaught_errors()) +
         " uncaught errors and the handlers " + std::to_string(errors_seen_) +
         "; last: " + last_error_text_);
  }
  return failure_.empty();
}

// ---------------------------------------------------------------------------------------------
// Steps.

void Sequence::Step() {
  Instance* in = RandomInstance(/*loaded_only=*/false);
  if (!in) return;
  host::FormRef f = in->form;
  const bool modal_above = !host::App().modal_stack().empty();
  switch (e_.Below(20)) {
    case 0:
    case 1:
    case 2:
      f->Show(0).IgnoreError();
      break;  // show, or show again after a close
    case 3:
      f->Hide().IgnoreError();
      break;
    case 4:
    case 5:
    case 6:
      UserResizeAtRandom(*f);
      break;
    case 7:
      f->SetWidth(RandomFormTwips()).IgnoreError();
      break;
    case 8:
      f->SetHeight(RandomFormTwips()).IgnoreError();
      break;
    case 9:
      f->UserSetWindowState(host::kMinimized);
      break;
    case 10:
      if (e_.Percent(50)) {
        f->UserSetWindowState(host::kMaximized);
      } else {
        const auto w = static_cast<int32_t>(e_.Between(1, 40000));
        const auto h = static_cast<int32_t>(e_.Between(1, 40000));
        f->UserSetWindowState(host::kMaximized, w, h);
      }
      break;
    case 11:
      f->UserSetWindowState(host::kNormal);
      break;
    case 12:
      RestoreCommand(*f);
      break;
    case 13:
      if (e_.Percent(50)) {
        f->UserClose();
      } else {
        f->Unload().IgnoreError();
      }
      break;
    case 14:
      if (instances_.size() < kMaxInstances) NewInstance(in->plan).form->Show(0).IgnoreError();
      break;
    case 15: {
      // Tags change at run time: which controls follow changes with them.
      if (e_.Percent(50) || f->controls().count() == 0) {
        host::SetMember(&*f, Member::kTag, Value(host::Text(RandomTag()))).IgnoreError();
      } else {
        host::Control* c = f->controls().at(
            static_cast<int32_t>(e_.Below(static_cast<uint64_t>(f->controls().count()))));
        host::SetMember(c, Member::kTag, Value(host::Text(RandomTag()))).IgnoreError();
      }
      break;
    }
    case 16:
      if (auto* odd = dynamic_cast<OddForm*>(f.get())) {
        odd->set_armed(!odd->armed());
        ++figures_.faults_injected;
      }
      break;
    case 17:
      if (f->loaded() && f->visible()) Capture(*f);
      break;
    case 18:
      if (!modal_above && f->loaded() && !f->visible()) {
        // A modal show: the posted actions run in its loop, then the form is hidden.
        for (int64_t k = e_.Between(0, 4); k > 0; --k) {
          host::App().Post([this, f] {
            if (e_.Percent(50)) {
              UserResizeAtRandom(*f);
            } else {
              RestoreCommand(*f);
            }
          });
        }
        host::App().Post([f] { f->Hide().IgnoreError(); });
        f->Show(1).IgnoreError();
      }
      break;
    default:
      f->SetWindowState(static_cast<int32_t>(e_.Below(3))).IgnoreError();
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Final checks: the restore command and drift.

void Sequence::CheckRestoredControl(host::Form& f, int32_t slot, int32_t i) {
  using modMorvane::CtlFontSize;
  using modMorvane::CtlHeight;
  using modMorvane::CtlLeft;
  using modMorvane::CtlTop;
  using modMorvane::CtlWidth;
  host::Control* c = f.controls().at(i);
  if (!ReadLong(c, Member::kLeft) && !ReadLong(c, Member::kX1)) return;  // no position
  const auto* odd = dynamic_cast<const OddControl*>(c);
  const std::string where = "'" + f.name().str() + "' control " + std::to_string(i) + " (" +
                            std::string(c->TypeName()) + " " + c->name().str() + ")";
  // Whether the checker can know what this member must read: a custom control's member counts
  // only when it reads and takes values as an ordinary one does.
  auto plain = [&](Member m) {
    if (!odd) return true;
    const int k = OddMemberIndex(m);
    return odd->behaviour().read[static_cast<size_t>(k)] == OddRead::kNormal &&
           odd->behaviour().write[static_cast<size_t>(k)] == OddWrite::kAccept;
  };
  auto expect = [&](Member m, int64_t want) {
    if (!plain(m)) return;
    const auto got = ReadLong(c, m);
    if (!got || *got != want) {
      Fail(where + ": " + std::string(host::MemberName(m)) + " is " +
           (got ? std::to_string(*got) : std::string("unreadable")) + " after the restore, " +
           "recorded " + std::to_string(want));
    }
  };
  const int32_t left = *CtlLeft.At(slot, i);
  const int32_t top = *CtlTop.At(slot, i);
  const int32_t width = *CtlWidth.At(slot, i);
  const int32_t height = *CtlHeight.At(slot, i);
  if (host::IsLine(c)) {
    expect(Member::kX1, left);
    expect(Member::kY1, top);
    if (plain(Member::kX1)) expect(Member::kX2, int64_t{left} + width);
    if (plain(Member::kY1)) expect(Member::kY2, int64_t{top} + height);
  } else {
    expect(Member::kWidth, width);
    expect(Member::kTop, top);
    expect(Member::kLeft, left);
    switch (c->kind()) {
      case host::ControlKind::kComboBox:
        break;  // its height follows its font
      case host::ControlKind::kListBox:
      case host::ControlKind::kFileListBox: {
        // Whole rows only: what the list box makes of the recorded height.
        const auto* list = static_cast<const host::ListBox*>(c);
        const int32_t row = list->row_px();
        const auto px = static_cast<int32_t>(std::nearbyint(height / kTwipsPerPixel));
        const int32_t rows = std::max(1, (px - 4) / row);
        // Read back as a single, which holds a tall list's height only to its 24 bits.
        const float read = static_cast<float>((rows * row + 4) * kTwipsPerPixel);
        expect(Member::kHeight, static_cast<int64_t>(std::nearbyint(read)));
        break;
      }
      default:
        expect(Member::kHeight, height);
    }
  }
  // The font: the recorded whole points, as the font takes them.
  const bool own_font = !odd || odd->behaviour().font == OddFont::kOwn;
  host::Font* font = nullptr;
  if (own_font) {
    if (const auto v = host::GetMember(c, Member::kFont); v)
      font = dynamic_cast<host::Font*>(v->object());
  }
  const bool tag_readable = !odd || odd->behaviour().tag == OddRead::kNormal;
  if (font && tag_readable && !host::ContainsIgnoringCase(c->tag().view(), "NoFontResize")) {
    const auto want = FontTakes(*font, *CtlFontSize.At(slot, i));
    if (want && !(font->size() == *want)) {
      Fail(where + ": font " + std::to_string(font->size_points()) + " after the restore, " +
           "recorded " + std::to_string(*CtlFontSize.At(slot, i)));
    }
  }
}

void Sequence::CheckRestore(host::Form& f, bool name_shared) {
  if (!f.loaded()) return;
  auto* odd = dynamic_cast<OddForm*>(&f);
  if (odd) odd->set_armed(false);
  const int32_t slot = SlotOf(f.name().view());
  const bool ordinary = f.kind() != host::FormKind::kMDIParent;
  if (RestoreCommand(f) != ErrNo::kNone) return;  // judged already
  if (!f.loaded()) return;
  if (!ordinary) {
    // The first MDI parent among the loaded forms (not necessarily this one, when there are two)
    // goes back to the recorded parent size, where the window system takes it.
    if (modMorvane::MDIWidth == 0 || modMorvane::MDIHeight == 0) return;
    host::Form* parent = nullptr;
    for (int32_t i = 0; i < host::Forms().count() && !parent; ++i) {
      host::Form* g = host::Forms().at(i);
      if (g->kind() == host::FormKind::kMDIParent) parent = g;
    }
    const int32_t fw = modMorvane::MDIWidth, fh = modMorvane::MDIHeight;
    if (parent && !dynamic_cast<OddForm*>(parent) &&
        FormSideTakes(fw, host::WindowFrame::kMinWidth) &&
        FormSideTakes(fh, host::WindowFrame::kMinHeight) &&
        (ReadLong(parent, Member::kWidth) != fw || ReadLong(parent, Member::kHeight) != fh)) {
      Fail("MDI parent '" + parent->name().str() + "' is " +
           std::to_string(ReadLong(parent, Member::kWidth).value_or(-1)) + " x " +
           std::to_string(ReadLong(parent, Member::kHeight).value_or(-1)) +
           " after the restore, recorded " + std::to_string(fw) + " x " + std::to_string(fh));
    }
    return;
  }
  if (slot == 0 || name_shared || odd) return;
  ++figures_.restores_checked;
  const int32_t fw = modMorvane::FormWidths[slot], fh = modMorvane::FormHeights[slot];
  if (!FormSideTakes(fw, host::WindowFrame::kMinWidth) ||
      !FormSideTakes(fh, host::WindowFrame::kMinHeight)) {
    return;  // the window system cannot give it that size, so the ratios are not 1
  }
  const auto w = ReadLong(&f, Member::kWidth), h = ReadLong(&f, Member::kHeight);
  if (w != fw || h != fh || f.window_state() != host::kNormal) {
    Fail("'" + f.name().str() + "' is " + std::to_string(w.value_or(-1)) + " x " +
         std::to_string(h.value_or(-1)) + " after the restore, recorded " + std::to_string(fw) +
         " x " + std::to_string(fh));
    return;
  }
  if (!host::ContainsIgnoringCase(f.tag().view(), "NoFontResize") &&
      modMorvane::FormFontSizes[slot]) {
    const auto want = FontTakes(f.font(), modMorvane::FormFontSizes[slot]->ToDouble());
    if (want && !(f.font().size() == *want)) {
      Fail("'" + f.name().str() + "' font is " + std::to_string(f.font().size_points()) +
           " after the restore, recorded " +
           std::to_string(modMorvane::FormFontSizes[slot]->ToDouble()));
    }
  }
  const int32_t n = std::min(f.controls().count(), modMorvane::CtlLeft.columns());
  for (int32_t i = 0; i < n && failure_.empty(); ++i) CheckRestoredControl(f, slot, i);
}

void Sequence::Drift() {
  std::vector<size_t> candidates;
  for (size_t k = 0; k < instances_.size(); ++k) {
    const host::Form& f = *instances_[k].form;
    const FormPlan& p = plans_[instances_[k].plan];
    if (f.loaded() && f.visible() && f.kind() != host::FormKind::kMDIParent && !p.odd_fault &&
        !p.name_shared && SlotOf(f.name().view()) != 0) {
      candidates.push_back(k);
    }
  }
  if (candidates.empty()) return;
  const Instance& in = instances_[candidates[e_.Below(candidates.size())]];
  host::FormRef f = in.form;
  const int32_t resize_all = plans_[in.plan].resize_all;
  ++figures_.drift_runs;
  f->SetWindowState(host::kNormal).IgnoreError();
  for (int r = 0; r < options_.drift_resizes && failure_.empty() && !e_.exhausted(); ++r) {
    const double w = static_cast<double>(e_.Between(1500, 40000));
    const double h = static_cast<double>(e_.Between(500, 30000));
    switch (e_.Below(4)) {
      case 0:
        f->SetWidth(w).IgnoreError();
        break;
      case 1:
        f->SetHeight(h).IgnoreError();
        break;
      default:
        f->UserResize(w, h);
        break;
    }
  }
  // One last pass of its own, after whatever changed Tags since the previous one (a fuzzer's
  // input may have run dry before any of the resizes above).
  if (const auto w = ReadNumber(f.get(), Member::kWidth), h = ReadNumber(f.get(), Member::kHeight);
      w && h) {
    f->UserResize(*w + (*w > 3000 ? -105 : 105), *h);
  }
  if (failure_.empty() && f->loaded() && f->visible()) CheckProportions(*f, resize_all);
  if (failure_.empty()) CheckRestore(*f, /*name_shared=*/false);
}

// After the last resize, at whatever size it left: every chosen intrinsic control is at its
// recorded geometry times the ratios, as the window system rounds it to whole pixels, and every
// font at its recorded size times the width ratio.
void Sequence::CheckProportions(host::Form& f, int32_t resize_all) {
  using namespace modMorvane;
  const int32_t slot = SlotOf(f.name().view());
  // A pass that stopped before its loop (its form's font refused the product, say) left the
  // controls where the pass before put them; a capture leaves them where they were.
  const Pass& pass = last_pass_[&f];
  if (slot == 0 || f.window_state() != host::kNormal || !pass.scaled ||
      pass.captures != captures_) {
    return;
  }
  const double rx = *ReadNumber(&f, Member::kWidth) / static_cast<double>(FormWidths[slot]);
  const double ry = *ReadNumber(&f, Member::kHeight) / static_cast<double>(FormHeights[slot]);
  // What the window system makes of a product in twips: whole pixels, read back in twips as a
  // single, which holds far positions only to its 24 bits.
  auto on_screen = [](double twips) -> std::optional<int64_t> {
    const double px = std::nearbyint(twips / kTwipsPerPixel);
    if (!(std::fabs(px) < 2147483647.0)) return std::nullopt;
    const double read = static_cast<float>(px * kTwipsPerPixel);
    if (std::fabs(read) >= 2147483647.0) return std::nullopt;
    return static_cast<int64_t>(std::nearbyint(read));
  };
  auto font_check = [&](host::Font& font, double points, const std::string& where) {
    const auto want = FontTakes(font, points);
    if (want && !(font.size() == *want)) {
      Fail(where + ": font " + std::to_string(font.size_points()) + " at ratio " +
           std::to_string(rx) + ", recorded " + std::to_string(points / rx));
    }
  };
  if (!host::ContainsIgnoringCase(f.tag().view(), "NoFontResize") && FormFontSizes[slot] &&
      f.font().size() == pass.font) {
    font_check(f.font(), FormFontSizes[slot]->ToDouble() * rx, "'" + f.name().str() + "'");
  }
  const int32_t n = std::min(f.controls().count(), CtlLeft.columns());
  for (int32_t i = 0; i < n && failure_.empty(); ++i) {
    host::Control* c = f.controls().at(i);
    if (dynamic_cast<const OddControl*>(c)) continue;
    if (!ReadLong(c, Member::kLeft) && !ReadLong(c, Member::kX1)) continue;  // no position
    const std::string_view tag = c->tag().view();
    if (resize_all == 0 && !(host::ContainsIgnoringCase(tag, "AutoResize") &&
                             !host::ContainsIgnoringCase(tag, "NoResize"))) {
      continue;
    }
    const std::string where = "'" + f.name().str() + "' control " + std::to_string(i) + " (" +
                              std::string(c->TypeName()) + ")";
    auto expect = [&](Member m, std::optional<int64_t> want) {
      const auto got = ReadLong(c, m);
      if (want && got != want) {
        Fail(where + ": " + std::string(host::MemberName(m)) + " is " +
             std::to_string(got.value_or(-1)) + " at ratios " + std::to_string(rx) + " x " +
             std::to_string(ry) + ", want " + std::to_string(*want));
      }
    };
    const double left = *CtlLeft.At(slot, i), top = *CtlTop.At(slot, i);
    const double width = *CtlWidth.At(slot, i), height = *CtlHeight.At(slot, i);
    if (host::IsLine(c)) {
      expect(Member::kX1, on_screen(left * rx));
      expect(Member::kY1, on_screen(top * ry));
      if (const auto x1 = ReadNumber(c, Member::kX1))
        expect(Member::kX2, on_screen(*x1 + width * rx));
      if (const auto y1 = ReadNumber(c, Member::kY1))
        expect(Member::kY2, on_screen(*y1 + height * ry));
    } else {
      expect(Member::kWidth, on_screen(width * rx));
      expect(Member::kTop, on_screen(top * ry));
      if (left >= 0) expect(Member::kLeft, on_screen(left * rx));
      const host::ControlKind k = c->kind();
      if (k != host::ControlKind::kListBox && k != host::ControlKind::kFileListBox &&
          k != host::ControlKind::kComboBox) {
        expect(Member::kHeight, on_screen(height * ry));
      }
    }
    if (c->font() && !host::ContainsIgnoringCase(tag, "NoFontResize")) {
      font_check(*c->font(), *CtlFontSize.At(slot, i) * rx, where);
    }
  }
}

std::string Sequence::Run() {
  Build();
  const int64_t steps = e_.Between(1, options_.max_steps);
  for (step_ = 0; step_ < static_cast<uint64_t>(steps) && !e_.exhausted(); ++step_) {
    Step();
    ++figures_.steps;
    if (!Check()) return failure_;
  }
  calm_ = true;
  // A modal loop left waiting would keep the forms below it from taking input.
  host::App().RunPosted();
  Drift();
  for (size_t k = 0; k < instances_.size() && failure_.empty(); ++k) {
    host::FormRef f = instances_[k].form;
    CheckRestore(*f, plans_[instances_[k].plan].name_shared);
  }
  Check();
  return failure_;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Driver::Driver(Entropy& entropy, Options options) : entropy_(entropy), options_(options) {}
Driver::~Driver() = default;

bool Driver::RunSequence() {
  Sequence s(entropy_, options_, figures_, figures_.sequences);
  failure_ = s.Run();
  ++figures_.sequences;
  return failure_.empty();
}

}  // namespace morvane::stress
