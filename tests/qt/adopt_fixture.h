// What the tests of adopted windows share: a fresh model and registry per test, a sample window
// laid out with absolute positions, and comparisons of widgets with the model.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/control.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/form_name.h"
#include "morvane/host/text_compare.h"
#include "morvane/qt/adopt.h"
#include "morvane/qt/adopt/form_of.h"
#include "morvane/qt/adopt/window_names.h"
#include "morvane/scaler/registry.h"
#include "tests/qt/qt_test_support.h"

namespace morvane::qt::testing {

// A widget of the program's own class, which the adoption knows nothing of.
class Gauge : public QWidget {
 public:
  using QWidget::QWidget;
};

template <class W>
W* Make(QWidget* parent, const char* name, QRect box) {
  auto* w = new W(parent);
  w->setObjectName(name);
  w->setGeometry(box);
  return w;
}

// A settings dialog laid out with absolute positions, one widget of each class that matters, in
// 400 x 300 pixels: a group box with radio buttons, tabs with a page each holding a widget, a
// line, a custom widget.
inline std::unique_ptr<QDialog> SampleDialog(const char* name = "SampleDialog") {
  auto d = std::make_unique<QDialog>();
  d->setObjectName(name);
  d->resize(400, 300);
  Make<QLabel>(d.get(), "nameLabel", {10, 10, 80, 20})->setText("Name:");
  Make<QLineEdit>(d.get(), "nameEdit", {100, 10, 200, 24});
  QGroupBox* box = Make<QGroupBox>(d.get(), "options", {10, 40, 180, 90});
  box->setTitle("Options");
  Make<QRadioButton>(box, "fast", {10, 20, 150, 20})->setText("Fast");
  Make<QRadioButton>(box, "safe", {10, 50, 150, 20})->setText("Safe");
  Make<QCheckBox>(d.get(), "remember", {200, 40, 150, 20})->setText("Remember");
  Make<QComboBox>(d.get(), "colour", {200, 70, 150, 24})->addItems({"Red", "Green"});
  Make<QListWidget>(d.get(), "files", {200, 100, 190, 60})->addItems({"a.txt", "b.txt"});
  QTabWidget* tabs = Make<QTabWidget>(d.get(), "tabs", {10, 140, 240, 100});
  auto* page = new QWidget;
  page->setObjectName("general");
  Make<QSpinBox>(page, "count", {10, 10, 80, 24});
  tabs->addTab(page, "General");
  auto* other = new QWidget;
  other->setObjectName("advanced");
  Make<QTextEdit>(other, "notes", {5, 5, 150, 40});
  tabs->addTab(other, "Advanced");
  QFrame* line = Make<QFrame>(d.get(), "rule", {10, 246, 380, 8});
  line->setFrameShape(QFrame::HLine);
  Make<Gauge>(d.get(), "gauge", {260, 170, 120, 60});
  Make<QPushButton>(d.get(), "ok", {300, 262, 90, 30})->setText("OK");
  return d;
}

class AdoptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::App().Reset();
    modMorvane::ResetRegistry();
    host::App().set_error_sink([this](const std::string& s) { errors_.push_back(s); });
  }
  void TearDown() override {
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    host::App().Reset();
    modMorvane::ResetRegistry();
    Settle();
  }

  // Shows the window and lets it settle: the first show records it.
  static void ShowAndSettle(QWidget& w) {
    w.show();
    Settle();
  }

  std::vector<std::string> errors_;
};

// The warnings the library writes while one lives (not the platform's own).
class Warnings {
 public:
  Warnings() : previous_(qInstallMessageHandler(&Warnings::Take)) { Taken().clear(); }
  ~Warnings() { qInstallMessageHandler(previous_); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  const QStringList& all() const { return Taken(); }

 private:
  static QStringList& Taken() {
    static QStringList taken;
    return taken;
  }
  static void Take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && context.category &&
        std::string_view(context.category) == "morvane.qt") {
      Taken() << text;
    }
  }
  QtMessageHandler previous_;
};

inline QRect ModelBox(const host::Control& c) {
  return {c.box_px(host::Box::kLeft), c.box_px(host::Box::kTop), c.box_px(host::Box::kWidth),
          c.box_px(host::Box::kHeight)};
}

// A control's font size in points as a widget shows it: in points, or in pixels at 96 dpi.
inline double Points(const QFont& f) {
  return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
}

// The pixel height a widget's font is drawn at, at 96 dpi.
inline int Pixels(const QFont& f) {
  return f.pixelSize() > 0 ? f.pixelSize()
                           : static_cast<int>(std::nearbyint(f.pointSizeF() * 96 / 72));
}

// A box of the design scaled as the scaler scales it: by the ratios of the form's outer size now
// to its outer size when recorded, each side rounded to the nearest pixel, halves to even.
struct Ratios {
  double x, y;
  // From the client sizes: an adopted window has no frame of the model's.
  static Ratios Of(QSize from, QSize to) {
    return {static_cast<double>(to.width()) / from.width(),
            static_cast<double>(to.height()) / from.height()};
  }
  QRect operator()(QRect r) const {
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    return {round(r.x() * x), round(r.y() * y), round(r.width() * x), round(r.height() * y)};
  }
};

// The geometry of every widget of the window that has an objectName and is no part that Qt
// makes, by objectName.
inline std::map<QString, QRect> Geometries(const QWidget& window) {
  std::map<QString, QRect> out;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
        !w->objectName().startsWith("Scroll")) {
      out[w->objectName()] = w->geometry();
    }
  }
  return out;
}

// The widget of each control shows what the model holds: the box (for a widget that the scaler
// places) and the font size.
inline void ExpectWidgetsShowModel(const AdoptedForm& a,
                                   const std::vector<std::string>& laid_out = {}) {
  for (const host::ControlRef& c : FormOf(a).controls().items()) {
    const QWidget* w = a.window()->findChild<QWidget*>(QString::fromStdString(c->name().str()));
    if (!w) continue;  // a control named for its class
    const std::string name = c->name().str();
    if (c->kind() != host::ControlKind::kLine &&
        std::find(laid_out.begin(), laid_out.end(), name) == laid_out.end() &&
        c->kind() != host::ControlKind::kPage) {
      EXPECT_EQ(w->geometry(), ModelBox(*c)) << name;
    }
    if (const host::Font* f = c->font()) {
      EXPECT_EQ(Pixels(w->font()), f->pixel_height()) << name;
    }
  }
}

}  // namespace morvane::qt::testing
