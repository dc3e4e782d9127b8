// Adopted windows fit their texts: at any size, a text that fitted its widget at the design size
// still fits it, as the widget's own style measures it.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBox>
#include <QToolButton>
#include <functional>
#include <set>
#include <string>

#include "morvane/qt/fit_check.h"
#include "morvane/qt/label_markup.h"
#include "morvane/qt/text_room.h"
#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// Each widget exactly as large as its text needs at the design size (a line edit as tall), so
// that text which grows a little more than its box is clipped.
std::unique_ptr<QDialog> TightDialog() {
  auto d = std::make_unique<QDialog>();
  d->setObjectName("TightDialog");
  d->resize(300, 200);
  auto tight = [](QWidget* w, QPoint at) {
    const TextRoom room = RoomForText(*w, w->font(), 1000);
    w->setGeometry(QRect(at, QSize(room.width >= 0 ? room.width : 120, room.height)));
    return w;
  };
  auto* label = Make<QLabel>(d.get(), "remoteLabel", {});
  label->setText("Remote address:");
  tight(label, {10, 10});
  auto* check = Make<QCheckBox>(d.get(), "remember", {});
  check->setText("Remember me");
  tight(check, {10, 40});
  auto* button = Make<QPushButton>(d.get(), "connect", {});
  button->setText("Connect");
  tight(button, {150, 40});
  tight(Make<QLineEdit>(d.get(), "address", {}), {10, 80});
  auto* spin = Make<QDoubleSpinBox>(d.get(), "timeout", {});
  spin->setValue(12.5);
  tight(spin, {150, 80});
  auto* combo = Make<QComboBox>(d.get(), "protocol", {});
  combo->addItems({"Secure shell", "Telnet"});
  tight(combo, {10, 130});
  // An icon beside a button's text, which grows with the text.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::darkCyan);
  auto* browse = Make<QPushButton>(d.get(), "browse", {});
  browse->setText("Browse");
  browse->setIcon(QIcon(pixmap));
  browse->setIconSize(QSize(16, 16));
  tight(browse, {150, 130});
  return d;
}

class TextFitTest : public AdoptTest {};

TEST_F(TextFitTest, UnderFitNoTextThatFittedIsClippedAtAnySizeAsUnderTheWidthSome) {
  const struct {
    double x, y;
  } kSizes[] = {{0.7, 0.7}, {1.5, 1.2}, {1.2, 1.5}, {2, 1}, {3.43, 2.27}};
  for (const char* rule : {"fit", "width"}) {
    SCOPED_TRACE(rule);
    modMorvane::ResetRegistry();
    auto dialog = TightDialog();
    dialog->setProperty(kFontRuleProperty, rule);
    AdoptedForm* adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
    const QSize design = dialog->size();
    const FitCheck check(*dialog);
    int clipped_sizes = 0;
    for (const auto& s : kSizes) {
      SCOPED_TRACE(s.x);
      dialog->resize(static_cast<int>(design.width() * s.x),
                     static_cast<int>(design.height() * s.y));
      Settle();
      const std::vector<ClippedText> clipped = check.Clipped();
      if (std::string(rule) == "fit") {
        for (const ClippedText& c : clipped) {
          ADD_FAILURE() << c.widget->objectName().toStdString() << " needs " << c.needs.width()
                        << " x " << c.needs.height() << ", has " << c.has.width() << " x "
                        << c.has.height();
        }
      }
      clipped_sizes += !clipped.empty();
    }
    if (std::string(rule) == "width") {
      EXPECT_GE(clipped_sizes, 3);
    }
    // Fit does not shrink text for nothing: the label grows at 2 x 2.
    dialog->resize(design * 2);
    Settle();
    EXPECT_GT(Pixels(dialog->findChild<QLabel*>()->font()), 20) << rule;
  }
}

// A label's rich text (what Designer writes for a bold or coloured label) needs what the label
// itself says it does, at its font and at a larger one, whose markup sizes are then as much
// larger, as the adoption makes them.
TEST_F(TextFitTest, ARichLabelNeedsWhatTheLabelLaysOut) {
  QDialog dialog;
  const char* kTexts[] = {
      "Remote address:",
      "<b>Remote address:</b>",
      "<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">Remote "
      "address:</span> <span style=\" color:#ff0000;\">now</span></p></body></html>",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    auto* label = new QLabel(text, &dialog);
    const TextRoom room = RoomForText(*label, label->font(), 1000);
    EXPECT_EQ(room.width, label->sizeHint().width());
    EXPECT_EQ(room.height, label->sizeHint().height());

    QFont larger = label->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    auto* grown = new QLabel(WithFontSizesScaled(text, 2), &dialog);
    grown->setFont(larger);
    const TextRoom grown_room = RoomForText(*label, larger, 1000);
    EXPECT_EQ(grown_room.width, grown->sizeHint().width());
    EXPECT_EQ(grown_room.height, grown->sizeHint().height());
  }
}

// What a widget's text needs is what the widget itself asks for, at its font and at a font more
// than twice as large: a framed or indented label's indent (which grows with the font), a check
// box's text rectangle, a tool button that shows its text for want of an icon, or beside or under
// one, or beside the arrow of a split button.
TEST_F(TextFitTest, AWidgetsTextNeedsWhatTheWidgetAsksFor) {
  QDialog dialog;
  const QIcon icon(QPixmap(16, 16));
  auto label = [&](const char* text) { return new QLabel(text, &dialog); };
  auto tool = [&](Qt::ToolButtonStyle style, bool with_icon) {
    auto* b = new QToolButton(&dialog);
    b->setText("Browse...");
    b->setToolButtonStyle(style);
    if (with_icon) b->setIcon(icon);
    return b;
  };
  const struct {
    const char* what;
    std::function<QWidget*()> make;
  } kCases[] = {
      {"label", [&] { return label("Remote address:"); }},
      {"boxed label",
       [&] {
         auto* l = label("Remote address:");
         l->setFrameShape(QFrame::Box);
         return l;
       }},
      {"panel label aligned right",
       [&] {
         auto* l = label("<b>Remote address:</b>");
         l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
         l->setLineWidth(2);
         l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         return l;
       }},
      {"indented label at the top",
       [&] {
         auto* l = label("Remote address:");
         l->setIndent(6);
         l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         return l;
       }},
      {"check box", [&] { return new QCheckBox("Remember me for a while", &dialog); }},
      {"radio button", [&] { return new QRadioButton("Remember me for a while", &dialog); }},
      {"tool button without icon", [&] { return tool(Qt::ToolButtonIconOnly, false); }},
      {"tool button, text beside", [&] { return tool(Qt::ToolButtonTextBesideIcon, true); }},
      {"tool button, text under", [&] { return tool(Qt::ToolButtonTextUnderIcon, true); }},
      {"split tool button",
       [&] {
         QToolButton* b = tool(Qt::ToolButtonTextOnly, false);
         b->setPopupMode(QToolButton::MenuButtonPopup);
         return b;
       }},
  };
  for (const auto& c : kCases) {
    for (double grown : {1.0, 2.3}) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(grown));
      QWidget* w = c.make();
      QFont font = w->font();
      font.setPointSizeF(font.pointSizeF() * grown);
      w->setFont(font);
      const TextRoom room = RoomForText(*w, font, 1000);
      EXPECT_EQ(room.width, w->sizeHint().width());
      EXPECT_EQ(room.height, w->sizeHint().height());
    }
  }
}

// An adopted widget's icon grows with its font: the room its text needs at a larger font counts
// the icon as much larger, as the widget has it once it has that font.
TEST_F(TextFitTest, AtALargerFontTheIconBesideTheTextIsAsMuchLarger) {
  QDialog dialog;
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::darkCyan);
  const QIcon icon(pixmap);
  const struct {
    const char* what;
    std::function<QWidget*()> make;
    std::function<void(QWidget*, QSize)> set_icon_size;
  } kCases[] = {
      {"push button", [&] { return new QPushButton(icon, "Close", &dialog); },
       [](QWidget* w, QSize s) { static_cast<QPushButton*>(w)->setIconSize(s); }},
      {"check box",
       [&] {
         auto* b = new QCheckBox("Keep", &dialog);
         b->setIcon(icon);
         return b;
       },
       [](QWidget* w, QSize s) { static_cast<QCheckBox*>(w)->setIconSize(s); }},
      {"tool button, text beside",
       [&] {
         auto* b = new QToolButton(&dialog);
         b->setText("Browse...");
         b->setIcon(icon);
         b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
         return b;
       },
       [](QWidget* w, QSize s) { static_cast<QToolButton*>(w)->setIconSize(s); }},
      {"combo box",
       [&] {
         auto* c = new QComboBox(&dialog);
         c->addItem(icon, "Secure shell");
         return c;
       },
       [](QWidget* w, QSize s) { static_cast<QComboBox*>(w)->setIconSize(s); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    QWidget* design = c.make();
    c.set_icon_size(design, QSize(16, 16));
    QFont twice = design->font();
    twice.setPointSizeF(twice.pointSizeF() * 2);
    QWidget* grown = c.make();
    c.set_icon_size(grown, QSize(32, 32));
    grown->setFont(twice);
    const TextRoom asked = RoomForText(*design, twice, 1000);
    const TextRoom has = RoomForText(*grown, twice, 1000);
    EXPECT_EQ(asked.width, has.width);
    EXPECT_EQ(asked.height, has.height);
  }
}

// A rich label as wide as its text at the design size keeps its text whole when the window
// grows alike both ways, where glyphs grow in steps past the window.
TEST_F(TextFitTest, UnderFitARichLabelThatFittedKeepsItsText) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName("RichDialog");
  dialog->resize(200, 60);
  auto* bold = Make<QLabel>(dialog.get(), "bold", {});
  bold->setText("<b>Remote address:</b>");
  bold->setGeometry(QRect({10, 10}, bold->sizeHint()));
  auto* sized = Make<QLabel>(dialog.get(), "sized", {});
  sized->setText("<span style=\"font-size:11pt\">Remote address:</span>");
  sized->setGeometry(QRect({10, 30}, sized->sizeHint()));
  AdoptedForm* adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
  const QSize design = dialog->size();
  for (double r : {1.15, 1.3, 1.55, 1.8, 2.3}) {
    SCOPED_TRACE(r);
    dialog->resize(design * r);
    Settle();
    for (const QLabel* l : {bold, sized}) {
      EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
      EXPECT_LE(l->sizeHint().height(), l->height()) << l->objectName().toStdString();
    }
  }
}

// A font that a style sheet gives (10pt, which the model holds at the nearest whole pixel, 9.75pt)
// grows from its own size: fit measures it there, and a text that fitted keeps fitting.
TEST_F(TextFitTest, UnderFitATextSizedByAStyleSheetKeepsFitting) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName("SheetDialog");
  dialog->resize(220, 80);
  const struct {
    const char* name;
    const char* sheet;
  } kLabels[] = {{"points", "font: 10pt;"}, {"boldPoints", "QLabel { font: bold 11pt; }"}};
  int y = 10;
  for (const auto& k : kLabels) {
    auto* l = Make<QLabel>(dialog.get(), k.name, {});
    l->setText("Remote address:");
    l->setStyleSheet(k.sheet);
    l->ensurePolished();
    l->setGeometry(QRect({10, y}, l->sizeHint()));
    y += 30;
  }
  AdoptedForm* adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
  const QSize design = dialog->size();
  for (double r : {1.15, 1.3, 1.55, 1.8, 2.0, 2.3, 2.7, 3.0}) {
    SCOPED_TRACE(r);
    dialog->resize(design * r);
    Settle();
    for (const QLabel* l : dialog->findChildren<QLabel*>()) {
      EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
      EXPECT_LE(l->sizeHint().height(), l->height()) << l->objectName().toStdString();
    }
  }
}

// A text on a page not shown (of tabs, of a stack, of a tool box, on a page of tabs inside it)
// is what the user reads on turning to that page: the check measures it there, as it does the
// shown page's, and leaves each holder showing the page it showed. A widget hidden for a reason
// of its own is left out.
TEST_F(TextFitTest, TheCheckMeasuresTheTextsOfPagesNotShown) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName("Pages");
  dialog->resize(420, 300);
  auto tight_label = [](QWidget* page, const char* name) {
    auto* l = Make<QLabel>(page, name, {});
    l->setText("Remote address:");
    const TextRoom room = RoomForText(*l, l->font(), 1000);
    l->setGeometry(QRect({4, 4}, QSize(room.width, room.height)));
    return l;
  };
  auto* tabs = Make<QTabWidget>(dialog.get(), "tabs", {10, 10, 190, 130});
  tight_label(tabs->widget(tabs->addTab(new QWidget, "Shown")), "onShownTab");
  auto* inner_page = new QWidget;
  tabs->addTab(inner_page, "Other");
  tight_label(inner_page, "onOtherTab");
  tight_label(inner_page, "hiddenByProgram")->hide();
  auto* inner = Make<QTabWidget>(inner_page, "innerTabs", {4, 40, 170, 60});
  inner->addTab(new QWidget, "A");
  tight_label(inner->widget(inner->addTab(new QWidget, "B")), "onInnerTab");
  auto* stack = Make<QStackedWidget>(dialog.get(), "stack", {210, 10, 190, 60});
  stack->addWidget(new QWidget);
  tight_label(stack->widget(stack->addWidget(new QWidget)), "onStackPage");
  auto* box = Make<QToolBox>(dialog.get(), "box", {10, 150, 190, 140});
  box->addItem(new QWidget, "First");
  tight_label(box->widget(box->addItem(new QWidget, "Second")), "inToolBox");

  dialog->setProperty(kFontRuleProperty, "width");
  AdoptedForm* adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
  const FitCheck check(*dialog);
  dialog->resize(840, 300);
  Settle();
  std::set<std::string> clipped;
  for (const ClippedText& c : check.Clipped()) clipped.insert(c.widget->objectName().toStdString());
  EXPECT_EQ(clipped, (std::set<std::string>{"onShownTab", "onOtherTab", "onInnerTab", "onStackPage",
                                            "inToolBox"}));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(inner->currentIndex(), 0);
  EXPECT_EQ(stack->currentIndex(), 0);
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_TRUE(dialog->findChild<QLabel*>("hiddenByProgram")->isHidden());
}

// What a pass gives a widget around its text grows with the pass: a radio button's indicator with
// its font, a style sheet's padding with its box. The fit rule measures each text with what the
// pass being decided gives it, not what the pass before gave: on each form, a widget exactly as
// large as its text needs at the design size fits at every size a drag passes through.
TEST_F(TextFitTest, UnderFitTheIndicatorsAndPaddingsOfThePassAskedAreMeasured) {
  const struct {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
  } kForms[] = {
      {"radio",
       [](QWidget* d) {
         auto* b = Make<QRadioButton>(d, "tightRadio", {});
         b->setText("Use a secure connection");
         return b;
       }},
      {"radio under a sheet of colours",
       [](QWidget* d) {
         d->setStyleSheet("QDialog { background: white; }");
         auto* b = Make<QRadioButton>(d, "tightRadio", {});
         b->setText("Use a secure connection");
         return b;
       }},
      {"padded label",
       [](QWidget* d) {
         auto* l = Make<QLabel>(d, "paddedLabel", {});
         l->setText("Remote address:");
         l->setStyleSheet("padding: 3px 6px;");
         return l;
       }},
      {"padded button",
       [](QWidget* d) {
         auto* b = Make<QPushButton>(d, "paddedButton", {});
         b->setText("Connect to the server");
         b->setStyleSheet("QPushButton { padding: 4px 10px; }");
         return b;
       }},
  };
  for (const auto& f : kForms) {
    SCOPED_TRACE(f.name);
    modMorvane::ResetRegistry();
    auto dialog = std::make_unique<QDialog>();
    dialog->setObjectName("Tight");
    dialog->resize(260, 60);
    QWidget* w = f.make(dialog.get());
    w->ensurePolished();
    w->setGeometry(QRect({10, 10}, w->sizeHint()));
    AdoptedForm* adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
    const QSize design = dialog->size();
    const FitCheck check(*dialog);
    for (int step = 1; step <= 30; ++step) {
      const double r = 1 + step * 0.05;
      SCOPED_TRACE(r);
      dialog->resize(design * r);
      Settle();
      for (const ClippedText& c : check.Clipped()) {
        ADD_FAILURE() << c.widget->objectName().toStdString() << " needs " << c.needs.width()
                      << " x " << c.needs.height() << ", has " << c.has.width() << " x "
                      << c.has.height();
      }
      EXPECT_LE(w->sizeHint().width(), w->width());
      EXPECT_LE(w->sizeHint().height(), w->height());
    }
  }
}

TEST_F(TextFitTest, AnAdoptedWindowFitsUnlessItsOptionsOrItsPropertySayOtherwise) {
  const struct {
    const char* property;  // null: none
    std::optional<FontRule> option;
    host::FontRule rule;
  } kCases[] = {
      {nullptr, std::nullopt, host::FontRule::kFit},
      {"width", std::nullopt, host::FontRule::kWidth},
      {"Smaller", std::nullopt, host::FontRule::kSmaller},
      {"tallest", std::nullopt, host::FontRule::kFit},  // with a warning
      {"width", FontRule::Smaller, host::FontRule::kSmaller},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.property ? c.property : "none");
    auto dialog = SampleDialog();
    if (c.property) dialog->setProperty(kFontRuleProperty, c.property);
    AdoptOptions options;
    if (c.option) options.setFontRule(*c.option);
    options.setMinimumFontSize(6);
    AdoptedForm* adopted = adopt(dialog.get(), options);
    EXPECT_EQ(FormOf(*adopted).scaling().font_rule, c.rule);
    EXPECT_EQ(FormOf(*adopted).scaling().min_font_points, 6);
  }
}

}  // namespace
}  // namespace morvane::qt::testing
