#include "morvane/qt/text_room.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "morvane/qt/label_markup.h"

namespace morvane::qt {
namespace {

// Styles give some widgets a smallest size of their own (a push button with text is at least
// 80 pixels wide in some); asked about contents this large, a style adds only what it draws
// around them.
constexpr int kLarge = 4096;

// A widget's initStyleOption is protected: reached through a pointer to the member, which the
// widget's own class declares.
template <class Widget, class Option>
void InitOption(const Widget& w, Option& opt) {
  struct Access : Widget {
    static void Init(const Widget& w, Option& opt) { (w.*(&Access::initStyleOption))(&opt); }
  };
  Access::Init(w, opt);
}

QSize AroundContents(const QStyle& style, const QWidget& w, QStyle::ContentsType type,
                     const QStyleOption& opt, QSize contents) {
  const QSize s = style.sizeFromContents(type, &opt, contents + QSize(kLarge, kLarge), &w);
  return s - QSize(kLarge, kLarge);
}

TextRoom Room(QSize s, bool across, bool down) {
  TextRoom r;
  if (across) r.width = std::max(0, s.width());
  if (down) r.height = std::max(0, s.height());
  return r;
}

// The size of a font, in the unit it is given in.
double SizeOf(const QFont& f) {
  return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
}

// Rich text laid out as the label lays it out: a document with the label's font, no margin
// around it, one line unless the label wraps its words. The sizes the markup gives its spans are
// those of the label's font now, which the adoption keeps them in step with: at another font they
// are as much larger.
TextRoom RichLabelRoom(const QLabel& l, const QFont& font, int box_width, int hextra, int vextra) {
  QString markup = l.text();
  const double now = SizeOf(l.font());
  if (now > 0 && SizeOf(font) != now && HasFontSizes(markup)) {
    markup = WithFontSizesScaled(markup, SizeOf(font) / now);
  }
  QTextDocument doc;
  doc.setDefaultFont(font);
  doc.setDocumentMargin(0);
  if (l.textFormat() == Qt::MarkdownText) {
    doc.setMarkdown(markup);
  } else {
    doc.setHtml(markup);
  }
  QTextOption option = doc.defaultTextOption();
  option.setWrapMode(l.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
  doc.setDefaultTextOption(option);
  TextRoom r;
  if (l.wordWrap()) {
    doc.setTextWidth(std::max(0, box_width - hextra));
    r.height = static_cast<int>(std::ceil(doc.size().height())) + vextra;
    r.wraps = true;
    return r;
  }
  doc.setTextWidth(-1);
  const QSizeF s = doc.size();
  r.width = static_cast<int>(std::ceil(s.width())) + hextra;
  r.height = static_cast<int>(std::ceil(s.height())) + vextra;
  return r;
}

TextRoom LabelRoom(const QLabel& l, const QFont& font, int box_width) {
  if (l.text().isEmpty()) return {};
  const QFontMetrics fm(font);
  const QMargins m = l.contentsMargins();
  int hextra = 2 * l.margin() + m.left() + m.right();
  int vextra = 2 * l.margin() + m.top() + m.bottom();
  // A label indents its text from the side it is aligned to: by its indent, or, with a frame and
  // no indent of its own, by an x of its font.
  int indent = l.indent();
  if (indent < 0 && l.frameWidth() > 0) indent = fm.horizontalAdvance(u'x') - 2 * l.margin();
  if (indent > 0) {
    if (l.alignment() & (Qt::AlignLeft | Qt::AlignRight)) hextra += indent;
    if (l.alignment() & (Qt::AlignTop | Qt::AlignBottom)) vextra += indent;
  }
  if (l.textFormat() == Qt::MarkdownText || ShowsRichText(l)) {
    return RichLabelRoom(l, font, box_width, hextra, vextra);
  }
  int flags = Qt::TextExpandTabs;
  if (l.buddy()) flags |= Qt::TextShowMnemonic;
  if (l.wordWrap()) {
    const int width = std::max(1, box_width - hextra);
    const QRect br =
        fm.boundingRect(QRect(0, 0, width, kLarge * 4), flags | Qt::TextWordWrap, l.text());
    TextRoom r;
    r.height = br.height() + vextra;
    r.wraps = true;
    return r;
  }
  const QSize s = fm.size(flags, l.text());
  return Room(QSize(s.width() + hextra, s.height() + vextra), true, true);
}

// The icon beside a widget's text at another font: an adopted widget's icon keeps its proportion
// to the text, so that at a font as much larger as the fit rule tries it is as much larger too.
QSize IconAt(QSize icon, const QWidget& w, const QFont& font) {
  const double now = SizeOf(w.font());
  const double then = SizeOf(font);
  if (!(now > 0) || !(then > 0) || now == then) return icon;
  const double f = then / now;
  return {static_cast<int>(std::lround(icon.width() * f)),
          static_cast<int>(std::lround(icon.height() * f))};
}

template <class Button>
TextRoom CheckRoom(const QStyle& st, const Button& b, const QFont& font,
                   QStyle::ContentsType type) {
  if (b.text().isEmpty()) return {};
  QStyleOptionButton opt;
  InitOption(b, opt);
  opt.fontMetrics = QFontMetrics(font);
  // The text's rectangle as the button measures it, which the style may make larger than the
  // text's own size.
  QSize s = st.itemTextRect(opt.fontMetrics, QRect(), Qt::TextShowMnemonic, false, b.text()).size();
  if (!b.icon().isNull()) {
    const QSize icon = IconAt(b.iconSize(), b, font);
    s = QSize(s.width() + icon.width() + 4, std::max(s.height(), icon.height()));
  }
  return Room(AroundContents(st, b, type, opt, s), true, true);
}

TextRoom PushRoom(const QStyle& st, const QPushButton& b, const QFont& font) {
  if (b.text().isEmpty()) return {};
  QStyleOptionButton opt;
  InitOption(b, opt);
  opt.fontMetrics = QFontMetrics(font);
  const QSize t = opt.fontMetrics.size(Qt::TextShowMnemonic, b.text());
  int w = t.width();
  int h = t.height();
  if (!b.icon().isNull()) {
    const QSize icon = IconAt(b.iconSize(), b, font);
    opt.iconSize = icon;
    w += icon.width() + 4;
    h = std::max(h, icon.height());
  }
  if (b.menu()) w += st.pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &b);
  return Room(AroundContents(st, b, QStyle::CT_PushButton, opt, QSize(w, h)), true, true);
}

// What the button draws is the style its option settles on (a button without an icon shows its
// text whatever its own style says); the text has a space either side, and a split button its
// arrow beside it.
TextRoom ToolRoom(const QStyle& st, const QToolButton& b, const QFont& font) {
  if (b.text().isEmpty()) return {};
  QStyleOptionToolButton opt;
  InitOption(b, opt);
  if (opt.toolButtonStyle == Qt::ToolButtonIconOnly) return {};
  opt.fontMetrics = QFontMetrics(font);
  QSize t = opt.fontMetrics.size(Qt::TextShowMnemonic, b.text());
  t.setWidth(t.width() + 2 * opt.fontMetrics.horizontalAdvance(u' '));
  const QSize icon = IconAt(opt.iconSize, b, font);
  opt.iconSize = icon;
  QSize s = t;
  if (opt.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
    s = QSize(std::max(t.width(), icon.width()), icon.height() + 4 + t.height());
  } else if (opt.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
    s = QSize(icon.width() + 4 + t.width(), std::max(t.height(), icon.height()));
  }
  if (b.popupMode() == QToolButton::MenuButtonPopup) {
    opt.rect.setSize(s);
    s.rwidth() += st.pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &b);
  }
  return Room(AroundContents(st, b, QStyle::CT_ToolButton, opt, s), true, true);
}

// A line edit's text scrolls across; down, it needs a line and the edit's margins.
TextRoom EditRoom(const QStyle& st, const QLineEdit& e, const QFont& font) {
  QStyleOptionFrame opt;
  InitOption(e, opt);
  opt.fontMetrics = QFontMetrics(font);
  const QMargins tm = e.textMargins();
  const QMargins cm = e.contentsMargins();
  const int h = opt.fontMetrics.height() + 2 + tm.top() + tm.bottom() + cm.top() + cm.bottom();
  return Room(AroundContents(st, e, QStyle::CT_LineEdit, opt, QSize(0, h)), false, true);
}

TextRoom SpinRoom(const QStyle& st, const QAbstractSpinBox& s, const QFont& font) {
  QStyleOptionSpinBox opt;
  InitOption(s, opt);
  opt.fontMetrics = QFontMetrics(font);
  // The text as shown, with the edit's margins and the room its cursor takes.
  const int w = s.text().isEmpty() ? -1 : opt.fontMetrics.horizontalAdvance(s.text()) + 2 + 4;
  const int h = opt.fontMetrics.height() + 2;
  const QSize around = AroundContents(st, s, QStyle::CT_SpinBox, opt, QSize(std::max(w, 0), h));
  return Room(around, w >= 0, true);
}

TextRoom ComboRoom(const QStyle& st, const QComboBox& c, const QFont& font) {
  QStyleOptionComboBox opt;
  InitOption(c, opt);
  opt.fontMetrics = QFontMetrics(font);
  const QString text = c.currentText();
  int w = text.isEmpty() ? -1 : opt.fontMetrics.horizontalAdvance(text);
  int h = opt.fontMetrics.height() + 2;
  if (!c.itemIcon(c.currentIndex()).isNull()) {
    const QSize icon = IconAt(c.iconSize(), c, font);
    if (w >= 0) w += icon.width() + 4;
    h = std::max(h, icon.height() + 2);
  }
  const QSize around = AroundContents(st, c, QStyle::CT_ComboBox, opt, QSize(std::max(w, 0), h));
  return Room(around, w >= 0, true);
}

// A list's rows: the widest of the first rows across, one row down, with the frame and the
// scroll bars the list has now around its viewport.
constexpr int kRowsMeasured = 100;

TextRoom ListRoom(const QStyle& st, const QListView& l, const QFont& font) {
  const QAbstractItemModel* model = l.model();
  if (!model || model->rowCount(l.rootIndex()) == 0 || l.viewMode() == QListView::IconMode) {
    return {};
  }
  const QFontMetrics fm(font);
  int widest = 0;
  const int rows = std::min(model->rowCount(l.rootIndex()), kRowsMeasured);
  for (int r = 0; r < rows; ++r) {
    const QString text = model->index(r, l.modelColumn(), l.rootIndex()).data().toString();
    widest = std::max(widest, fm.horizontalAdvance(text));
  }
  const QStyle* style = &st;
  const int hm = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1;
  const int vm = style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, &l);
  const QWidget* port = l.viewport();
  const int around_w = l.width() - port->width();
  const int around_h = l.height() - port->height();
  return Room(QSize(widest + 2 * hm + around_w, fm.height() + 2 * vm + around_h), true, true);
}

TextRoom GroupRoom(const QStyle& st, const QGroupBox& g, const QFont& font) {
  if (g.title().isEmpty()) return {};
  const QFontMetrics fm(font);
  int w = fm.size(Qt::TextShowMnemonic, g.title()).width() + 2 * fm.horizontalAdvance(u' ');
  if (g.isCheckable()) {
    w += st.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &g) +
         st.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &g);
  }
  return Room(QSize(w, 0), true, false);
}

}  // namespace

TextRoom RoomForText(const QWidget& w, const QFont& font, int box_width) {
  return RoomForText(w, font, box_width, *w.style());
}

TextRoom RoomForText(const QWidget& w, const QFont& font, int box_width, const QStyle& st) {
  if (const auto* l = qobject_cast<const QLabel*>(&w)) return LabelRoom(*l, font, box_width);
  // A command link lays out a bold title and a wrapped description of its own, with smallest
  // sizes of its own: not measured, rather than measured as the push button it is not.
  if (qobject_cast<const QCommandLinkButton*>(&w)) return {};
  if (const auto* b = qobject_cast<const QPushButton*>(&w)) return PushRoom(st, *b, font);
  if (const auto* b = qobject_cast<const QCheckBox*>(&w)) {
    return CheckRoom(st, *b, font, QStyle::CT_CheckBox);
  }
  if (const auto* b = qobject_cast<const QRadioButton*>(&w)) {
    return CheckRoom(st, *b, font, QStyle::CT_RadioButton);
  }
  if (const auto* b = qobject_cast<const QToolButton*>(&w)) return ToolRoom(st, *b, font);
  if (const auto* e = qobject_cast<const QLineEdit*>(&w)) return EditRoom(st, *e, font);
  if (const auto* s = qobject_cast<const QAbstractSpinBox*>(&w)) return SpinRoom(st, *s, font);
  if (const auto* c = qobject_cast<const QComboBox*>(&w)) return ComboRoom(st, *c, font);
  if (const auto* l = qobject_cast<const QListView*>(&w)) return ListRoom(st, *l, font);
  if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return GroupRoom(st, *g, font);
  return {};
}

QSize MeasuredIconSize(const QWidget& w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->iconSize();
  if (const auto* c = qobject_cast<const QComboBox*>(&w)) return c->iconSize();
  return {};
}

QString MeasuredText(const QWidget& w) {
  if (const auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
  if (const auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text();
  if (const auto* s = qobject_cast<const QAbstractSpinBox*>(&w)) return s->text();
  if (const auto* c = qobject_cast<const QComboBox*>(&w)) return c->currentText();
  if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
  if (const auto* l = qobject_cast<const QListView*>(&w)) {
    const QAbstractItemModel* model = l->model();
    if (!model) return {};
    const int rows = model->rowCount(l->rootIndex());
    return QString::number(rows) + u'\n' +
           (rows ? model->index(0, l->modelColumn(), l->rootIndex()).data().toString() : QString());
  }
  return {};
}

}  // namespace morvane::qt
