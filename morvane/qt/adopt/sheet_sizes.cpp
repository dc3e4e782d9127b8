/*
 * Works out, from the text of the style sheets in force, which parts of a widget they give a size.
 * A sheet is stripped of its comments and cut at its braces; a block that sets a size turns each
 * selector before it into a rule, a type name with a mask of parts, and a rule without parts is
 * dropped. The rules are kept by sheet text, so asking again about a widget costs lookups and type
 * tests but no reading.
 */
#include "morvane/qt/adopt/sheet_sizes.h"

#include <QApplication>
#include <QHash>
#include <QStringView>
#include <array>
#include <utility>

namespace morvane::qt {
namespace {

// The sheet without its comments, whose text may hold braces and selectors of its own.
QString WithoutComments(const QString& sheet) {
  QString out;
  out.reserve(sheet.size());
  qsizetype i = 0;
  while (i < sheet.size()) {
    const qsizetype open = sheet.indexOf(QLatin1String("/*"), i);
    if (open < 0) {
      out += QStringView(sheet).mid(i);
      break;
    }
    out += QStringView(sheet).mid(i, open - i);
    // The search starts past the opening mark, so that its star cannot also serve as the start of
    // the closing one.
    const qsizetype close = sheet.indexOf(QLatin1String("*/"), open + 2);
    if (close < 0) break;
    // Without the space, the names on either side of the comment would run together into one.
    out += QLatin1Char(' ');
    i = close + 2;
  }
  return out;
}

// Whether the declarations give what they style a size of its own.
bool SizesIt(QStringView block) {
  for (QStringView decl : block.split(QLatin1Char(';'))) {
    const qsizetype colon = decl.indexOf(QLatin1Char(':'));
    if (colon < 0) continue;
    const QString name = decl.left(colon).trimmed().toString().toLower();
    for (const char* sized :
         {"width", "height", "min-width", "min-height", "max-width", "max-height", "image"}) {
      // The whole name must match: "border-width" and "border-image" do not count as sizes.
      if (name == QLatin1String(sized)) return true;
    }
  }
  return false;
}

// The rule that sized declarations make of this selector.
SizedRule RuleOf(QStringView selector) {
  // For "QDialog QSlider::handle:horizontal" the walk back stops at the space, the type is
  // "QSlider", and the part name ends at the single colon: "handle", which gives kScrollBarPart |
  // kSliderHandle.
  selector = selector.trimmed();
  // The subject, the last compound of the selector, is what the rule styles.
  qsizetype start = selector.size();
  while (start > 0) {
    const QChar c = selector[start - 1];
    if (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+') || c == QLatin1Char('~')) {
      break;
    }
    --start;
  }
  const QStringView subject = selector.mid(start);
  qsizetype typed = 0;
  while (typed < subject.size() && (subject[typed].isLetterOrNumber() || subject[typed] == '_')) {
    ++typed;
  }
  // With "*" or "#name" no letters are taken and the type stays empty, which SheetSizedParts
  // matches to any widget. The type is a copy, as the text that the selector views is gone once
  // Read returns.
  SizedRule rule{subject.left(typed).toLatin1(), 0};
  const qsizetype part = subject.indexOf(QLatin1String("::"));
  if (part < 0) {
    // A size on the widget itself is a scroll bar's extent.
    rule.parts = kScrollBarPart;
    return rule;
  }
  qsizetype end = part + 2;
  while (end < subject.size() && (subject[end].isLetterOrNumber() || subject[end] == '-')) ++end;
  const QString name = subject.mid(part + 2, end - part - 2).toString().toLower();
  static const std::array<std::pair<const char*, unsigned>, 16> kParts = {{
      {"indicator", kIndicator},
      {"up-button", kSpinButtons},
      {"down-button", kSpinButtons},
      {"up-arrow", kSpinButtons | kScrollBarPart},
      {"down-arrow", kSpinButtons | kDropDown | kScrollBarPart},
      {"drop-down", kDropDown},
      {"add-line", kScrollBarPart},
      {"sub-line", kScrollBarPart},
      {"add-page", kScrollBarPart},
      {"sub-page", kScrollBarPart},
      {"left-arrow", kScrollBarPart},
      {"right-arrow", kScrollBarPart},
      {"handle", kScrollBarPart | kSliderHandle},
      {"groove", kSliderHandle},
      {"menu-indicator", kMenuArrow},
      {"menu-button", kMenuArrow},
  }};
  // A name found neither here nor in the table leaves 0, and Read drops the rule.
  rule.parts = name == QLatin1String("menu-arrow") ? kMenuArrow : 0u;
  for (const auto& [known, parts] : kParts) {
    if (name == QLatin1String(known)) rule.parts = parts;
  }
  return rule;
}

std::vector<SizedRule> Read(const QString& sheet) {
  const QString text = WithoutComments(sheet);
  const QStringView view(text);
  std::vector<SizedRule> rules;
  const auto add = [&rules](SizedRule rule) {
    if (rule.parts) rules.push_back(std::move(rule));
  };
  // A sheet of declarations alone styles the widget it is set on.
  if (!view.contains(QLatin1Char('{'))) {
    if (SizesIt(view)) add(RuleOf(QStringView()));
    return rules;
  }
  qsizetype i = 0;
  while (i < view.size()) {
    const qsizetype open = view.indexOf(QLatin1Char('{'), i);
    if (open < 0) break;
    qsizetype close = view.indexOf(QLatin1Char('}'), open + 1);
    // An unclosed block runs to the end of the sheet, and the loop ends after it.
    if (close < 0) close = view.size();
    if (SizesIt(view.mid(open + 1, close - open - 1))) {
      for (QStringView selector : view.mid(i, open - i).split(QLatin1Char(','))) {
        add(RuleOf(selector));
      }
    }
    i = close + 1;
  }
  return rules;
}

}  // namespace

const std::vector<SizedRule>& SheetSizedRules(const QString& sheet) {
  static const std::vector<SizedRule> none;
  if (sheet.isEmpty()) return none;
  // Every widget of a window shares its sheets: read each text once.
  static QHash<QString, std::vector<SizedRule>> read;
  const auto it = read.constFind(sheet);
  if (it != read.constEnd()) return *it;
  // The reference points into the hash, where a later insertion may move the values: use it up
  // before asking about another sheet, as SheetSizedParts does.
  return *read.insert(sheet, Read(sheet));
}

unsigned SheetSizedParts(const QWidget& w) {
  unsigned parts = 0;
  const auto take = [&](const QString& sheet) {
    for (const SizedRule& rule : SheetSizedRules(sheet)) {
      if (rule.type.isEmpty() || w.inherits(rule.type.constData())) parts |= rule.parts;
    }
  };
  take(qApp->styleSheet());
  // The walk starts at the widget itself. A parent's rules are still tested against the type of w,
  // not the parent's.
  for (const QWidget* at = &w; at; at = at->parentWidget()) take(at->styleSheet());
  return parts;
}

}  // namespace morvane::qt
