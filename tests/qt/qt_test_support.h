// What the tests of the front end share: a fresh model with a Qt view, and comparisons of the
// widgets with the model.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "morvane/host/application.h"
#include "morvane/host/control.h"
#include "morvane/qt/qt_view.h"

namespace morvane::qt::testing {

// Runs what the event loop has pending, deferred deletions included.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::App().Reset();
    view_ = std::make_unique<QtView>();
    host::App().set_error_sink([this](const std::string& s) { errors_.push_back(s); });
  }
  void TearDown() override {
    host::App().Reset();
    view_.reset();
    Settle();
  }

  FormWindow& window(const host::Form& f) {
    FormWindow* w = view_->window(f);
    EXPECT_NE(w, nullptr) << "no window for " << f.name().view();
    return *w;
  }

  std::unique_ptr<QtView> view_;
  std::vector<std::string> errors_;
};

// What a control looks like on the screen: its widget's place and size and its font's height.
struct Look {
  QRect box;
  int font_px = 0;
  bool operator==(const Look&) const = default;
};

inline std::string NameOf(const host::Control& c) {
  std::string n(c.name().view());
  if (c.index() >= 0) n += "(" + std::to_string(c.index()) + ")";
  return n;
}

// Every widget of the form, by control name.
inline std::map<std::string, Look> Looks(const FormWindow& w) {
  std::map<std::string, Look> out;
  for (const host::ControlRef& c : w.form().controls().items()) {
    if (const QWidget* widget = w.widget(*c)) {
      out[NameOf(*c)] = {widget->geometry(), widget->font().pixelSize()};
    }
  }
  return out;
}

// The window shows the model: its client area is the form's, and every widget has its
// control's box and font.
inline void ExpectWindowShowsModel(const FormWindow& w) {
  host::Form& f = w.form();
  EXPECT_EQ(w.size(), QSize(f.client_width_px(), f.client_height_px())) << f.name().view();
  for (const host::ControlRef& c : f.controls().items()) {
    const QWidget* widget = w.widget(*c);
    if (c->kind() == host::ControlKind::kLine) {
      EXPECT_EQ(widget, nullptr);
      continue;
    }
    ASSERT_NE(widget, nullptr) << NameOf(*c);
    const QRect model(c->box_px(host::Box::kLeft), c->box_px(host::Box::kTop),
                      c->box_px(host::Box::kWidth), c->box_px(host::Box::kHeight));
    EXPECT_EQ(widget->geometry(), model) << NameOf(*c);
    if (const host::Font* font = c->font()) {
      EXPECT_EQ(widget->font().pixelSize(), font->pixel_height()) << NameOf(*c);
      EXPECT_EQ(widget->font().family().toStdString(), font->name().view()) << NameOf(*c);
    }
  }
}

}  // namespace morvane::qt::testing
