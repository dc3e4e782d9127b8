#include "morvane/qt/kind_views.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/host/controls/file_list_box.h"
#include "morvane/host/controls/generic_control.h"
#include "morvane/host/controls/image.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/controls/option_button.h"
#include "morvane/host/controls/page.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/controls/text_box.h"
#include "morvane/qt/controls/check_box_view.h"
#include "morvane/qt/controls/combo_box_view.h"
#include "morvane/qt/controls/command_button_view.h"
#include "morvane/qt/controls/frame_view.h"
#include "morvane/qt/controls/generic_control_view.h"
#include "morvane/qt/controls/image_view.h"
#include "morvane/qt/controls/label_view.h"
#include "morvane/qt/controls/list_box_view.h"
#include "morvane/qt/controls/option_button_view.h"
#include "morvane/qt/controls/page_view.h"
#include "morvane/qt/controls/tab_dialog_view.h"
#include "morvane/qt/controls/text_box_view.h"

namespace morvane::qt {
namespace {

using host::ControlKind;

// The adapter `View` for a control of class `Model`, or null for a control of another class.
template <class Model, class View>
ControlView* Show(ControlViewHost& owner, host::Control& c) {
  Model* x = c.As<Model>();
  if (!x) return nullptr;
  if constexpr (std::is_constructible_v<View, ControlViewHost&, Model&>) {
    return new View(owner, *x);
  } else {
    return new View(*x);
  }
}

ControlView* ShowTextBox(ControlViewHost& owner, host::Control& c) {
  host::TextBox* x = c.As<host::TextBox>();
  if (!x) return nullptr;
  if (x->multi_line()) return new MultiLineTextBoxView(owner, *x);
  return new TextBoxView(owner, *x);
}

template <class... Q>
bool IsAny(const QWidget& w) {
  return (qobject_cast<const Q*>(&w) || ...);
}

// A frame of Qt's own class, not of one derived from it (a label, a text edit, a list are
// frames too, drawn as they are).
bool IsPlainFrame(const QWidget& w) {
  return &QtClassOf(w) == &QFrame::staticMetaObject;
}

bool HasChildWidgets(const QWidget& w) {
  for (const QObject* o : w.children()) {
    if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isWindow()) return true;
  }
  return false;
}

// A rule that adopts every widget of the classes `Q` as a control of kind `K`.
template <ControlKind K, class... Q>
std::optional<WidgetKind> Adopts(const QWidget& w, bool) {
  if (IsAny<Q...>(w)) return WidgetKind{K};
  return std::nullopt;
}

std::optional<WidgetKind> AdoptsPage(const QWidget&, bool page) {
  if (page) return WidgetKind{ControlKind::kPage};
  return std::nullopt;
}

std::optional<WidgetKind> AdoptsImage(const QWidget& w, bool) {
  const auto* label = qobject_cast<const QLabel*>(&w);
  if (label && !label->pixmap().isNull()) return WidgetKind{ControlKind::kImage};
  return std::nullopt;
}

std::optional<WidgetKind> AdoptsTextBox(const QWidget& w, bool) {
  if (IsAny<QTextEdit, QPlainTextEdit>(w)) {
    return WidgetKind{ControlKind::kTextBox, LineShape::kNone, true};
  }
  if (IsAny<QLineEdit, QAbstractSpinBox>(w)) return WidgetKind{ControlKind::kTextBox};
  return std::nullopt;
}

std::optional<WidgetKind> AdoptsLine(const QWidget& w, bool) {
  if (!IsPlainFrame(w)) return std::nullopt;
  const auto shape = static_cast<const QFrame&>(w).frameShape();
  if (shape == QFrame::HLine) return WidgetKind{ControlKind::kLine, LineShape::kHorizontal};
  if (shape == QFrame::VLine) return WidgetKind{ControlKind::kLine, LineShape::kVertical};
  return std::nullopt;
}

// A group box, or a plain frame that holds widgets of its own.
std::optional<WidgetKind> AdoptsFrame(const QWidget& w, bool) {
  if (IsAny<QGroupBox>(w) || (IsPlainFrame(w) && HasChildWidgets(w))) {
    return WidgetKind{ControlKind::kFrame};
  }
  return std::nullopt;
}

std::optional<WidgetKind> AdoptsAnyWidget(const QWidget&, bool) {
  return WidgetKind{ControlKind::kGeneric};
}

// The ranks of the adoption's rules: a page is a page whatever its class; then the particular
// rules, then those that take what the particular ones leave, and last the rule for any widget.
constexpr int kByHolder = 0;
constexpr int kParticular = 1;
constexpr int kBroad = 2;
constexpr int kAnyWidget = 3;

// In the order of ControlKind.
const KindView kKinds[] = {
    {ControlKind::kCommandButton, Show<host::CaptionControl, CommandButtonView>, false,
     Adopts<ControlKind::kCommandButton, QAbstractButton>, kBroad},
    {ControlKind::kTextBox, ShowTextBox, false, AdoptsTextBox, kParticular},
    {ControlKind::kCheckBox, Show<host::CheckBox, CheckBoxView>, false,
     Adopts<ControlKind::kCheckBox, QCheckBox>, kParticular},
    {ControlKind::kListBox, Show<host::ListBox, ListBoxView>, false,
     Adopts<ControlKind::kListBox, QAbstractItemView>, kParticular},
    {ControlKind::kComboBox, Show<host::ComboBox, ComboBoxView>, false,
     Adopts<ControlKind::kComboBox, QComboBox>, kParticular},
    {ControlKind::kFrame, Show<host::CaptionControl, FrameView>, false, AdoptsFrame, kBroad},
    {ControlKind::kLabel, Show<host::CaptionControl, LabelView>, false,
     Adopts<ControlKind::kLabel, QLabel>, kBroad},
    {ControlKind::kLine, nullptr, true, AdoptsLine, kParticular},
    {ControlKind::kImage, Show<host::Image, ImageView>, false, AdoptsImage, kParticular},
    {ControlKind::kFileListBox, Show<host::ListBox, ListBoxView>, false, nullptr, kParticular},
    {ControlKind::kTabDialog, Show<host::TabDialog, TabDialogView>, false, nullptr, kParticular},
    {ControlKind::kOptionButton, Show<host::OptionButton, OptionButtonView>, false,
     Adopts<ControlKind::kOptionButton, QRadioButton>, kParticular},
    {ControlKind::kGeneric, nullptr, false, AdoptsAnyWidget, kAnyWidget},
    {ControlKind::kPage, Show<host::Page, PageView>, false, AdoptsPage, kByHolder},
};
static_assert(std::size(kKinds) == static_cast<size_t>(ControlKind::kCOUNT),
              "every control kind has its record");

}  // namespace

const KindView& ViewOfKind(ControlKind k) {
  const auto i = static_cast<size_t>(k);
  // A number that is no kind: a plain panel, as for a kind that the front end does not know.
  static constexpr KindView kNoKind{ControlKind::kCOUNT, nullptr, false, nullptr, kAnyWidget};
  return i < std::size(kKinds) ? kKinds[i] : kNoKind;
}

ControlView* MakeControlView(ControlViewHost& owner, host::Control& c) {
  // By the kind, and then by the class: a program's own control may say it is of a kind without
  // being of that kind's class, and is shown as a plain panel in its box.
  const KindView& k = ViewOfKind(c.kind());
  if (k.drawn_by_container) return nullptr;  // one that is no line is drawn by no one
  if (ControlView* v = k.show ? k.show(owner, c) : nullptr) return v;
  return new GenericControlView(owner, c);
}

std::span<const KindView> KindViews() {
  return kKinds;
}

const QMetaObject& QtClassOf(const QWidget& w) {
  const QMetaObject* mo = w.metaObject();
  while (mo->superClass()) {
    const char* name = mo->className();
    if (name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z') break;
    mo = mo->superClass();
  }
  return *mo;
}

}  // namespace morvane::qt
