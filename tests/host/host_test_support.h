// Small helpers shared by the tests of the form runtime: a fresh runtime per test, uncaught
// errors collected instead of printed, and short ways to write design data.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/design.h"
#include "morvane/host/form.h"
#include "morvane/host/member_access.h"

namespace morvane::host::testing {

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App().Reset();
    App().set_error_sink([this](const std::string& text) { uncaught.push_back(text); });
  }
  // A test's view is gone by now: the forms that Reset unloads must not be reported to it.
  void TearDown() override {
    App().set_observer(nullptr);
    App().Reset();
  }

  std::vector<std::string> uncaught;
};

inline ControlDesign Ctl(ControlKind kind, std::string_view name, double left = 0, double top = 0,
                         double width = 1200, double height = 300) {
  ControlDesign d;
  d.kind = kind;
  d.name = Text(name);
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  return d;
}

inline ControlDesign LineCtl(std::string_view name, int16_t index, double x1, double y1, double x2,
                             double y2) {
  ControlDesign d;
  d.kind = ControlKind::kLine;
  d.name = Text(name);
  d.index = index;
  d.x1 = x1;
  d.y1 = y1;
  d.x2 = x2;
  d.y2 = y2;
  return d;
}

inline FontDesign FontOf(std::string_view name, double size = 8.25) {
  FontDesign f;
  f.name = Text(name);
  f.size = size;
  return f;
}

inline FormRef NewForm(std::string_view name, std::vector<ControlDesign> controls = {},
                       FormKind kind = FormKind::kPlain) {
  FormDesign d;
  d.name = Text(name);
  d.caption = Text(name);
  d.kind = kind;
  d.controls = std::move(controls);
  return MakeRef<Form>(std::move(d));
}

// A form loaded and shown (not modally), as a start-up form is.
inline FormRef ShownForm(std::string_view name, std::vector<ControlDesign> controls = {},
                         FormKind kind = FormKind::kPlain) {
  FormRef f = NewForm(name, std::move(controls), kind);
  EXPECT_TRUE(f->Show(0).ok());
  return f;
}

// Reads a member that must exist, as a double.
inline double Num(Object* o, std::string_view member) {
  const auto v = GetByName(o, member);
  EXPECT_TRUE(v.ok()) << member << " failed with " << static_cast<int>(v.error());
  if (!v.ok()) return -1e300;
  switch (v->type()) {
    case VarType::kBoolean:
      return v->boolean() ? -1 : 0;
    case VarType::kInteger:
      return v->integer();
    case VarType::kLong:
      return v->long_value();
    case VarType::kSingle:
      return v->single();
    case VarType::kDouble:
      return v->dbl();
    case VarType::kCurrency:
      return v->currency().ToDouble();
    default:
      ADD_FAILURE() << member << " is no number";
      return -1e300;
  }
}

}  // namespace morvane::host::testing
