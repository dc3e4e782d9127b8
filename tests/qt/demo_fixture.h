// The demonstration started on the front end, as a fresh process starts it, for the tests that
// drive Form1 and Form2 on real windows.
#pragma once

#include <memory>

#include "app/forms.h"
#include "morvane/scaler/registry.h"
#include "tests/qt/qt_test_support.h"

namespace morvane::qt::testing {

class DemoTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    modMorvane::ResetRegistry();
    demo_ = std::make_unique<app::Demo>();
    ASSERT_TRUE(demo_->Start().ok());
    Settle();
  }
  void TearDown() override {
    demo_.reset();
    ViewTest::TearDown();
    modMorvane::ResetRegistry();
  }

  FormWindow& form1() { return window(demo_->form1()); }

  std::unique_ptr<app::Demo> demo_;
};

}  // namespace morvane::qt::testing
