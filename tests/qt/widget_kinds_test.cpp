// Which control kind a program's widget becomes, where two rules would take it: the more particular
// one wins (a label with a picture is an image, a check box no command button, a frame drawn as a
// line a line even when it holds widgets).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <memory>

#include "morvane/qt/adopt/widget_kinds.h"

namespace morvane::qt {
namespace {

using host::ControlKind;

std::unique_ptr<QWidget> Framed(QFrame::Shape shape, bool holding) {
  auto frame = std::make_unique<QFrame>();
  frame->setFrameShape(shape);
  if (holding) new QWidget(frame.get());
  return frame;
}

TEST(WidgetKinds, EachWidgetTakesTheKindOfItsMostParticularRule) {
  const struct {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    bool page;
    ControlKind kind;
    LineShape line = LineShape::kNone;
    bool multi_line = false;
  } kCases[] = {
      {"a label", [] { return std::make_unique<QLabel>("text"); }, false, ControlKind::kLabel},
      {"a label with a picture",
       [] {
         auto label = std::make_unique<QLabel>();
         QPixmap picture(4, 4);
         picture.fill(Qt::red);
         label->setPixmap(picture);
         return label;
       },
       false, ControlKind::kImage},
      {"a check box", [] { return std::make_unique<QCheckBox>(); }, false, ControlKind::kCheckBox},
      {"an option", [] { return std::make_unique<QRadioButton>(); }, false,
       ControlKind::kOptionButton},
      {"a push button", [] { return std::make_unique<QPushButton>(); }, false,
       ControlKind::kCommandButton},
      {"a tool button", [] { return std::make_unique<QToolButton>(); }, false,
       ControlKind::kCommandButton},
      {"a text edit", [] { return std::make_unique<QTextEdit>(); }, false, ControlKind::kTextBox,
       LineShape::kNone, true},
      {"a plain text edit", [] { return std::make_unique<QPlainTextEdit>(); }, false,
       ControlKind::kTextBox, LineShape::kNone, true},
      {"a line edit", [] { return std::make_unique<QLineEdit>(); }, false, ControlKind::kTextBox},
      {"a spin box", [] { return std::make_unique<QSpinBox>(); }, false, ControlKind::kTextBox},
      {"a combo box", [] { return std::make_unique<QComboBox>(); }, false, ControlKind::kComboBox},
      {"a list", [] { return std::make_unique<QListWidget>(); }, false, ControlKind::kListBox},
      {"a tree", [] { return std::make_unique<QTreeView>(); }, false, ControlKind::kListBox},
      {"a group box", [] { return std::make_unique<QGroupBox>(); }, false, ControlKind::kFrame},
      {"a frame holding a widget", [] { return Framed(QFrame::StyledPanel, true); }, false,
       ControlKind::kFrame},
      {"an empty frame", [] { return Framed(QFrame::StyledPanel, false); }, false,
       ControlKind::kGeneric},
      {"a frame drawn across", [] { return Framed(QFrame::HLine, false); }, false,
       ControlKind::kLine, LineShape::kHorizontal},
      {"a frame drawn down, holding a widget", [] { return Framed(QFrame::VLine, true); }, false,
       ControlKind::kLine, LineShape::kVertical},
      {"a plain widget", [] { return std::make_unique<QWidget>(); }, false, ControlKind::kGeneric},
      {"a button shown as a page", [] { return std::make_unique<QPushButton>(); }, true,
       ControlKind::kPage},
  };
  for (const auto& k : kCases) {
    const std::unique_ptr<QWidget> w = k.make();
    const WidgetKind kind = KindOf(*w, k.page);
    EXPECT_EQ(kind.kind, k.kind) << k.what;
    EXPECT_EQ(kind.line, k.line) << k.what;
    EXPECT_EQ(kind.multi_line, k.multi_line) << k.what;
  }
}

}  // namespace
}  // namespace morvane::qt
