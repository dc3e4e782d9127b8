// What the scaler's tests share: a fresh runtime and an empty registry per test, forms whose
// Resize handler calls the scaler, and host objects that lack members or refuse values on purpose.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/control.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/convert.h"
#include "morvane/host/err_object.h"
#include "morvane/host/form.h"
#include "morvane/host/member_access.h"
#include "morvane/host/object.h"
#include "morvane/host/own_members.h"
#include "morvane/host/value.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"
#include "tests/host/host_test_support.h"

namespace morvane::scaler_test {

using host::ControlDesign;
using host::ControlKind;
using host::ErrNo;
using host::FormDesign;
using host::FormKind;
using host::FormRef;
using host::Member;
using host::Value;
using host::testing::Ctl;
using host::testing::LineCtl;
using host::testing::Num;

// Records what the view would hear, in order.
class Recorder : public host::ViewObserver {
 public:
  std::vector<std::pair<host::Object*, Member>> changes;
  int refreshes = 0;
  void Changed(host::Object& o, Member m) override { changes.emplace_back(&o, m); }
  void Refreshed(host::Form&) override { ++refreshes; }
  std::vector<Member> ChangesOf(host::Object* o) const {
    std::vector<Member> out;
    for (const auto& [obj, m] : changes) {
      if (obj == o) out.push_back(m);
    }
    return out;
  }
};

class ScalerTest : public host::testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    modMorvane::ResetRegistry();
  }
  void TearDown() override {
    HostTest::TearDown();
    modMorvane::ResetRegistry();
  }
  // A view for the tests that watch changes: it outlives the forms that TearDown unloads.
  Recorder view;
};

// A form design by outer size, as Width and Height read: the window frame adds 120 twips to the
// client width and 465 to the client height at 96 dpi.
inline FormDesign Design(std::string_view name, double width, double height,
                         std::vector<ControlDesign> controls = {},
                         FormKind kind = FormKind::kPlain) {
  FormDesign d;
  d.name = host::Text(name);
  d.caption = host::Text(name);
  d.kind = kind;
  d.client_width = width - 120;
  d.client_height = height - 465;
  d.controls = std::move(controls);
  return d;
}

// A form that takes part in scaling, as a form's Resize handler makes it do.
inline FormRef Taking(FormDesign d, int32_t resize_all) {
  FormRef f = host::MakeRef<host::Form>(std::move(d));
  f->set_on_resize([resize_all](host::Form& form) { modMorvane::ResizeForm(form, resize_all); });
  return f;
}

inline ControlDesign Tagged(ControlDesign d, std::string_view tag) {
  d.tag = host::Text(tag);
  return d;
}

inline ControlDesign WithFont(ControlDesign d, std::string_view face, double size) {
  d.font = host::testing::FontOf(face, size);
  return d;
}

// Geometry of a control as its members read, in twips.
struct Box {
  double left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}
inline Box BoxOf(host::Object* c) {
  return {Num(c, "Left"), Num(c, "Top"), Num(c, "Width"), Num(c, "Height")};
}
inline Box EndsOf(host::Object* c) {
  return {Num(c, "X1"), Num(c, "Y1"), Num(c, "X2"), Num(c, "Y2")};
}
inline double FontSizeOf(host::Object* o) {
  return host::GetMember(host::GetByName(o, "Font")->object(), Member::kSize)
      ->currency()
      .ToDouble();
}

// The five recorded cells of a control.
struct Cells {
  int32_t left, top, width, height, font;
  friend bool operator==(const Cells&, const Cells&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const Cells& c) {
  return os << "{" << c.left << ", " << c.top << ", " << c.width << ", " << c.height << ", "
            << c.font << "}";
}
inline Cells CellsAt(int32_t slot, int32_t i) {
  return {*modMorvane::TheModule().CtlLeft.At(slot, i), *modMorvane::TheModule().CtlTop.At(slot, i),
          *modMorvane::TheModule().CtlWidth.At(slot, i),
          *modMorvane::TheModule().CtlHeight.At(slot, i),
          *modMorvane::TheModule().CtlFontSize.At(slot, i)};
}

// A font-like object that holds any size it is given, and remembers each one: it shows the
// sizes the scaler asks for, which the host's fonts would snap to whole pixels. A stubborn one
// refuses every size.
class FakeFont : public host::Object {
 public:
  explicit FakeFont(double points, bool stubborn = false)
      : Object(Members()),
        size_(host::Currency{static_cast<int64_t>(points * 10000)}),
        stubborn_(stubborn) {}
  std::string_view TypeName() const override { return "Font"; }
  std::vector<double> sets;

 private:
  // Size alone.
  static const host::MemberTable& Members() {
    static const host::MemberTable table{
        {Member::kSize, host::NumberMember(
                            host::NumberType::kCurrency,
                            [](host::Object& o, Member) -> host::Result<double> {
                              return static_cast<FakeFont&>(o).size_.ToDouble();
                            },
                            [](host::Object& o, Member, double d) -> host::Status {
                              auto& f = static_cast<FakeFont&>(o);
                              if (f.stubborn_) return ErrNo::kInvalidPropertyValue;
                              f.sets.push_back(d);
                              f.size_ = *host::ToCurrency(d);
                              return host::kOk;
                            })},
    };
    return table;
  }
  host::Currency size_;
  bool stubborn_;
};

inline host::Ref<FakeFont> NewFakeFont(double points) {
  return host::MakeRef<FakeFont>(points);
}

// How a custom control departs from an ordinary one of its kind:
//   Oddities().Fails(Member::kTop, ErrNo::kNotSupported).Reads(Member::kLeft, Value("x"))
struct Oddities {
  std::map<Member, ErrNo> read_fails;   // reading the member fails with this number
  std::map<Member, ErrNo> write_fails;  // setting it fails with this number
  std::map<Member, Value> reads;        // reading it gives this value
  int* x1_reads = nullptr;              // counts the reads of X1
  int32_t* err_at_tag = nullptr;        // the number Err holds when its Tag is first read (from -1)

  Oddities& Fails(Member m, ErrNo e) {
    read_fails[m] = e;
    return *this;
  }
  Oddities& Refuses(Member m, ErrNo e) {
    write_fails[m] = e;
    return *this;
  }
  Oddities& Reads(Member m, Value v) {
    reads[m] = std::move(v);
    return *this;
  }
  Oddities& CountsX1(int* n) {
    x1_reads = n;
    return *this;
  }
  Oddities& SeesErrAtTag(int32_t* n) {
    err_at_tag = n;
    return *this;
  }
};

template <class Base>
class OddControl : public host::OwnMembers<Base> {
 public:
  OddControl(host::Form& f, const ControlDesign& d, Oddities odd)
      : host::OwnMembers<Base>(f, d), odd_(std::move(odd)) {}

 protected:
  std::optional<host::Result<Value>> Answer(Member m) override {
    if (m == Member::kX1 && odd_.x1_reads) ++*odd_.x1_reads;
    if (m == Member::kTag && odd_.err_at_tag && *odd_.err_at_tag < 0) {
      *odd_.err_at_tag = host::Err().Number();
    }
    if (auto it = odd_.read_fails.find(m); it != odd_.read_fails.end()) return it->second;
    if (auto it = odd_.reads.find(m); it != odd_.reads.end()) return it->second;
    return std::nullopt;
  }
  std::optional<host::Status> Take(Member m, const Value&) override {
    if (auto it = odd_.write_fails.find(m); it != odd_.write_fails.end()) return it->second;
    return std::nullopt;
  }

 private:
  Oddities odd_;
};

// The control `d` describes, departing from its kind as `odd` says.
inline ControlDesign Odd(ControlDesign d, Oddities odd) {
  d.create = [odd](host::Form& f, const ControlDesign& cd) -> host::Ref<host::Control> {
    if (cd.kind == ControlKind::kLine) return host::MakeRef<OddControl<host::Line>>(f, cd, odd);
    return host::MakeRef<OddControl<host::Control>>(f, cd, odd);
  };
  return d;
}

// A form whose members can be made to read otherwise, and that counts what is set on it.
class OddForm : public host::OwnMembers<host::Form> {
 public:
  explicit OddForm(FormDesign d) : OwnMembers(std::move(d)) {}
  std::map<Member, Value> reads;
  std::map<Member, int> sets;
  std::vector<Member> set_order;

 protected:
  std::optional<host::Result<Value>> Answer(Member m) override {
    if (auto it = reads.find(m); it != reads.end()) return it->second;
    return std::nullopt;
  }
  std::optional<host::Status> Take(Member m, const Value&) override {
    ++sets[m];
    set_order.push_back(m);
    return std::nullopt;
  }
};

}  // namespace morvane::scaler_test
