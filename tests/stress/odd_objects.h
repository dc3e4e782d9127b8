// Host objects that misbehave on purpose, for the stress driver: a custom control whose members
// are missing, read as values that are no usable number, refuse what is set or cannot be set while
// the program runs; a font that will not change its size; a form whose size reads wrongly while a
// fault is armed. Each behaves the same way every time, so a checker can tell what it accepts.
#pragma once

#include <array>
#include <cstdint>

#include "morvane/host/control.h"
#include "morvane/host/font.h"
#include "morvane/host/form.h"
#include "morvane/host/own_members.h"

namespace morvane::stress {

// How one member of an odd object answers a read.
enum class OddRead : uint8_t {
  kNormal,   // the value last set, as a single
  kMissing,  // 438: the object has no such member
  kNaN,
  kInfinite,
  kHuge,         // 3e9: past what a 32-bit integer holds
  kText,         // "abc": no number
  kNumericText,  // the value as text, which converts
  kNull,
  kEmpty,  // converts to 0
};
inline constexpr int kOddReadCount = 9;
static_assert(static_cast<int>(OddRead::kEmpty) + 1 == kOddReadCount);

// How it answers an assignment.
enum class OddWrite : uint8_t {
  kAccept,
  kRefuse,    // 380
  kReadOnly,  // 383: cannot be set while the program runs
  kMissing,   // 438
};
inline constexpr int kOddWriteCount = 4;
static_assert(static_cast<int>(OddWrite::kMissing) + 1 == kOddWriteCount);

// What the control's Font member gives.
enum class OddFont : uint8_t {
  kOwn,          // a font like any other
  kStubborn,     // a font whose Size refuses every value
  kMissing,      // 438
  kNotAnObject,  // a number where an object belongs
  kNothing,      // an empty reference
};
inline constexpr int kOddFontCount = 5;
static_assert(static_cast<int>(OddFont::kNothing) + 1 == kOddFontCount);

// The geometry members in the order Left, Top, Width, Height, X1, Y1, X2, Y2.
inline constexpr int kOddMembers = 8;

struct OddBehaviour {
  std::array<OddRead, kOddMembers> read{};
  std::array<OddWrite, kOddMembers> write{};
  OddFont font = OddFont::kOwn;
  OddRead tag = OddRead::kNormal;  // kNormal gives the design's Tag; kNull and kMissing fail
};

// Index of a geometry member in OddBehaviour, or -1.
int OddMemberIndex(host::Member m);

// A custom control. Its design's kind says whether it is a Line to the type test; it keeps its
// geometry in twips as doubles, without the window system's whole pixels.
class OddControl : public host::OwnMembers<host::Control> {
 public:
  OddControl(host::Form& form, const host::ControlDesign& d, const OddBehaviour& b);
  std::string_view TypeName() const override { return "OddControl"; }
  const OddBehaviour& behaviour() const { return behaviour_; }
  double stored(int member) const { return values_[static_cast<size_t>(member)]; }

 protected:
  std::optional<host::Result<host::Value>> Answer(host::Member m) override;
  std::optional<host::Status> Take(host::Member m, const host::Value& v) override;

 private:
  OddBehaviour behaviour_;
  std::array<double, kOddMembers> values_{};
  host::Ref<host::Font> odd_font_;
};

// A font whose Size cannot be changed while the program runs: a font's members with a Size of
// its own.
class StubbornFont : public host::Font {
 public:
  explicit StubbornFont(const host::FontDesign& d);
};

// A form whose Width and Height read as `fault` while the fault is armed.
class OddForm : public host::OwnMembers<host::Form> {
 public:
  OddForm(host::FormDesign d, OddRead fault) : OwnMembers(std::move(d)), fault_(fault) {}
  void set_armed(bool armed) { armed_ = armed; }
  bool armed() const { return armed_; }

 protected:
  std::optional<host::Result<host::Value>> Answer(host::Member m) override;

 private:
  OddRead fault_;
  bool armed_ = false;
};

}  // namespace morvane::stress
