/*
 * Finds the px and pt lengths of a Qt style sheet once, then writes the sheet again with them
 * scaled as often as asked. Scanner cuts the text into tokens, and the constructor runs a small
 * state machine over them that records where each number stands, its value, the ratio it follows
 * and its rounding. Scaled copies the text between those places and writes new numbers into them.
 * The places are offsets into the stored sheet, kept in ascending order, so the two must stay
 * together.
 */
#include "morvane/qt/adopt/style_sheet_lengths.h"

#include <QLatin1StringView>
#include <QStringView>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvane::qt {
namespace {

using Axis = StyleSheetLengths::Axis;

bool IsAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}
bool IsDigit(QChar c) {
  return c.unicode() >= '0' && c.unicode() <= '9';
}
// Letters outside ASCII may be part of a name in a sheet, as in CSS.
bool IsNameStart(QChar c) {
  return IsAsciiLetter(c) || c == u'_' || c.unicode() >= 0x80;
}
bool IsNameChar(QChar c) {
  // Digits and hyphens may continue a name but not start one here; Next decides what a leading
  // hyphen begins.
  return IsNameStart(c) || IsDigit(c) || c == u'-';
}

// The pieces of a sheet that matter for finding lengths. Spaces and comments are passed over.
struct Token {
  enum Kind { kEnd, kName, kNumber, kString, kUrl, kHash, kChar } kind = kEnd;
  qsizetype begin = 0, end = 0;  // the whole token
  qsizetype number_end = 0;      // kNumber: where its unit begins
  QChar c;                       // kChar
};

// Views the text without owning it, so the text must outlive the scanner. Each call of Next moves
// on by at least one character until the end, after which it keeps returning kEnd.
class Scanner {
 public:
  explicit Scanner(QStringView s) : s_(s) {}

  Token Next() {
    SkipSpaceAndComments();
    Token t;
    t.begin = i_;
    if (i_ >= n()) return t;
    const QChar c = s_[i_];
    if (c == u'"' || c == u'\'') {
      SkipString(c);
      t.kind = Token::kString;
    } else if (NumberStartsAt(i_)) {
      if (c == u'+' || c == u'-') ++i_;
      SkipDigits();
      // A dot belongs to the number only when a digit follows it.
      if (At(i_) == u'.' && IsDigit(At(i_ + 1))) {
        ++i_;
        SkipDigits();
      }
      // For "-1.5px" at offset 0, number_end is 4 and end is 6, so the sign is part of the number
      // and the unit can be compared alone.
      t.number_end = i_;
      while (i_ < n() && (IsAsciiLetter(s_[i_]) || s_[i_] == u'%')) ++i_;
      t.kind = Token::kNumber;
    } else if (IsNameStart(c) || c == u'\\' ||
               (c == u'-' && (IsNameStart(At(i_ + 1)) || At(i_ + 1) == u'-'))) {
      SkipName();
      t.kind = Token::kName;
      // url() holds a path without quotes, which may hold anything, "12px" included.
      if (At(i_) == u'(' &&
          s_.sliced(t.begin, i_ - t.begin).compare(u"url", Qt::CaseInsensitive) == 0) {
        SkipParenthesis();
        t.kind = Token::kUrl;
      }
    } else if (c == u'#') {
      // The digits of a colour such as #336699 go with the hash; read as a number, they would
      // upset the count that AxisOf relies on.
      ++i_;
      SkipName();
      t.kind = Token::kHash;
    } else {
      ++i_;
      t.kind = Token::kChar;
      t.c = c;
    }
    t.end = i_;
    return t;
  }

 private:
  qsizetype n() const { return s_.size(); }
  // Past the end this gives a null character, which passes none of the tests, so callers can look
  // ahead without checking bounds.
  QChar At(qsizetype i) const { return i < n() ? s_[i] : QChar(); }

  void SkipSpaceAndComments() {
    while (i_ < n()) {
      if (s_[i_].isSpace()) {
        ++i_;
      } else if (s_[i_] == u'/' && At(i_ + 1) == u'*') {
        const qsizetype close = s_.indexOf(u"*/", i_ + 2);
        i_ = close < 0 ? n() : close + 2;
      } else {
        return;
      }
    }
  }
  void SkipString(QChar quote) {
    ++i_;
    while (i_ < n() && s_[i_] != quote) i_ += s_[i_] == u'\\' ? 2 : 1;
    // Steps over the closing quote. A backslash as the last character, or a missing quote, would
    // carry the position past the end, which is where it is held instead.
    i_ = std::min(i_ + 1, n());
  }
  void SkipDigits() {
    while (i_ < n() && IsDigit(s_[i_])) ++i_;
  }
  void SkipName() {
    while (i_ < n() && (IsNameChar(s_[i_]) || s_[i_] == u'\\')) i_ += s_[i_] == u'\\' ? 2 : 1;
    // An escape at the very end steps two; Next slices up to this position, so it must lie within
    // the text.
    i_ = std::min(i_, n());
  }
  void SkipParenthesis() {
    ++i_;
    while (i_ < n() && s_[i_] != u')') {
      if (s_[i_] == u'"' || s_[i_] == u'\'') {
        // A closing parenthesis inside quotes does not end the url.
        SkipString(s_[i_]);
      } else {
        ++i_;
      }
    }
    i_ = std::min(i_ + 1, n());
  }
  bool NumberStartsAt(qsizetype i) const {
    const QChar c = At(i);
    // A sign counts only with a number behind it: "-3px" is a number, "-qt-block" a name.
    if (c == u'+' || c == u'-') ++i;
    return IsDigit(At(i)) || (At(i) == u'.' && IsDigit(At(i + 1)));
  }

  QStringView s_;
  qsizetype i_ = 0;
};

bool IsOneOf(QStringView name, std::initializer_list<const char16_t*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char16_t* n) { return name == n; });
}

bool NamesSide(QStringView name, QStringView side) {
  // "left", "margin-left", "border-left-width", "border-left"
  const qsizetype at = name.indexOf(side);
  if (at < 0) return false;
  // The side must be a whole word between hyphens: "border-left-width" names left, but "stop" does
  // not name top.
  const qsizetype after = at + side.size();
  return (at == 0 || name[at - 1] == u'-') && (after == name.size() || name[after] == u'-');
}

// What length number `k` of the `n` numbers in the value of `name` is scaled by.
Axis AxisOf(QStringView name, int k, int n) {
  // The name must be in lower case, as the constructor makes it. Radii are tested before sides,
  // since "border-top-left-radius" holds the names of two sides.
  if (name == u"font" || name == u"font-size") return Axis::kFont;
  if (name.endsWith(u"-radius")) {
    // One radius for both directions, or the horizontal one and then the vertical one.
    if (n < 2) return Axis::kBoth;
    return k % 2 == 0 ? Axis::kX : Axis::kY;
  }
  if (IsOneOf(name, {u"margin", u"padding", u"border-width"})) {
    // top, right, bottom, left; fewer values stand for the sides left out, as in CSS.
    switch (n) {
      case 1:
        return Axis::kBoth;
      case 2:
        return k == 0 ? Axis::kY : Axis::kX;
      case 3:
        return k == 1 ? Axis::kX : Axis::kY;
      default:
        // For four values, k = 0 and 2 are top and bottom, k = 1 and 3 right and left.
        return k % 2 == 0 ? Axis::kY : Axis::kX;
    }
  }
  if (NamesSide(name, u"left") || NamesSide(name, u"right")) return Axis::kX;
  if (NamesSide(name, u"top") || NamesSide(name, u"bottom")) return Axis::kY;
  if (IsOneOf(name, {u"width", u"min-width", u"max-width"})) return Axis::kX;
  if (IsOneOf(name, {u"height", u"min-height", u"max-height"})) return Axis::kY;
  return Axis::kBoth;
}

int8_t RoundingOf(QStringView name) {
  if (name.startsWith(u"min-")) return -1;
  if (name.startsWith(u"max-")) return 1;
  return 0;
}

double Factor(Axis axis, const FollowRatios& r) {
  switch (axis) {
    case Axis::kX:
      return r.x;
    case Axis::kY:
      return r.y;
    case Axis::kFont:
      return r.font;
    case Axis::kBoth:
      break;
  }
  return std::min(r.x, r.y);
}

// `value` in hundredths (pt) or in wholes (px), at least 1 of the unit when `value` was not 0.
void AppendScaled(const StyleSheetLengths::Length& l, double value, QString& out) {
  const double scale = l.points ? 100 : 1;
  // Rounding works on the magnitude, and the sign is put back from the recorded value. The cap
  // keeps the cast to long long in range and the digits well within buf.
  double v = std::min(std::abs(value) * scale, 1e12);
  // The small allowance absorbs floating-point error: a max-width of 100px at 1.1 comes to
  // slightly over 110 and would otherwise round up to 111.
  v = l.rounding < 0 ? std::floor(v + 1e-7) : l.rounding > 0 ? std::ceil(v - 1e-7) : std::round(v);
  long long n = static_cast<long long>(v);
  if (l.value != 0) n = std::max(n, static_cast<long long>(scale));
  char buf[32];
  char* p = buf;
  if (l.value < 0) *p++ = '-';
  p = std::to_chars(p, buf + sizeof buf, l.points ? n / 100 : n).ptr;
  if (l.points && n % 100 != 0) {
    // 9pt at 1.25 gives n = 1125, written "11.25"; 1120 gives "11.2", 1105 "11.05" and 1100 just
    // "11". The unit is not written here, as it stays in the text that Scaled copies.
    const int hundredths = static_cast<int>(n % 100);
    *p++ = '.';
    *p++ = static_cast<char>('0' + hundredths / 10);
    if (hundredths % 10 != 0) *p++ = static_cast<char>('0' + hundredths % 10);
  }
  out.append(QLatin1StringView(buf, p - buf));
}

}  // namespace

StyleSheetLengths::StyleSheetLengths(const QString& sheet) : sheet_(sheet) {
  const QStringView s(sheet_);
  // A sheet without a block is the declarations of the widget it is set on.
  bool blocks = false;
  // Looking through the scanner keeps a brace in a comment or string from counting as a block.
  for (Scanner scan(s);;) {
    const Token t = scan.Next();
    if (t.kind == Token::kEnd) break;
    if (t.kind == Token::kChar && t.c == u'{') {
      blocks = true;
      break;
    }
  }

  // A length waits here until its value ends, because its axis depends on how many numbers the
  // value has: at the 2px of "padding: 2px 6px" that is not yet known.
  struct Pending {
    qsizetype begin, end;
    double value;
    bool points;
    int k;
  };
  std::vector<Pending> pending;
  QString name;
  int numbers = 0;  // in the value so far, outside functions
  int depth = 0;    // of parentheses in the value
  // The state says what is expected next; kSkip passes over a declaration that does not read as
  // one, up to its semicolon.
  enum { kName, kColon, kValue, kSkip } state = kName;
  bool in_block = !blocks;
  // Runs at the end of each value, be it a semicolon, a closing brace or the end of the sheet,
  // when the count of numbers is final.
  const auto finish = [&] {
    const int8_t rounding = RoundingOf(name);
    for (const Pending& p : pending) {
      const Axis axis = AxisOf(name, p.k, numbers);
      lengths_.push_back({p.begin, p.end, p.value, p.points, axis, rounding});
      axes_ |= 1u << static_cast<unsigned>(axis);
    }
    pending.clear();
    numbers = 0;
    depth = 0;
    state = kName;
  };

  for (Scanner scan(s);;) {
    const Token t = scan.Next();
    const bool is_char = t.kind == Token::kChar;
    if (t.kind == Token::kEnd) {
      if (state == kValue) finish();
      break;
    }
    if (!in_block) {
      if (is_char && t.c == u'{') {
        in_block = true;
        state = kName;
      }
      continue;
    }
    if (is_char && t.c == u'}') {
      if (state == kValue) finish();
      state = kName;
      // Back to selectors, or still among declarations when the sheet has no blocks.
      in_block = !blocks;
      continue;
    }
    switch (state) {
      case kName:
        if (t.kind == Token::kName) {
          name = s.sliced(t.begin, t.end - t.begin).toString().toLower();
          state = kColon;
        } else if (!(is_char && t.c == u';')) {
          state = kSkip;
        }
        break;
      case kColon:
        state = is_char && t.c == u':' ? kValue : kSkip;
        break;
      case kValue:
        // A semicolon inside parentheses does not end the value.
        if (is_char && t.c == u';' && depth == 0) {
          finish();
        } else if (is_char && t.c == u'(') {
          ++depth;
        } else if (is_char && t.c == u')') {
          // A stray closing parenthesis must not take the depth below 0, or the tests for depth 0
          // would fail for the rest of the value.
          depth = std::max(0, depth - 1);
        } else if (t.kind == Token::kNumber && depth == 0) {
          const QStringView unit = s.sliced(t.number_end, t.end - t.number_end);
          const bool px = unit.compare(u"px", Qt::CaseInsensitive) == 0;
          const bool pt = unit.compare(u"pt", Qt::CaseInsensitive) == 0;
          if (px || pt) {
            const double value = s.sliced(t.begin, t.number_end - t.begin).toDouble();
            pending.push_back({t.begin, t.number_end, value, pt, numbers});
          }
          // Numbers without a px or pt unit count too: in "margin: 0 6px" the 6px is number 1 of 2
          // and follows x, where alone it would follow both.
          ++numbers;
        }
        break;
      case kSkip:
        if (is_char && t.c == u';') state = kName;
        break;
    }
  }
}

void StyleSheetLengths::Scaled(const FollowRatios& r, QString& out) const {
  // Unlike clear(), resizing to 0 keeps the storage for the next sheet.
  out.resize(0);
  out.reserve(sheet_.size() + 4 * static_cast<qsizetype>(lengths_.size()));
  const QStringView s(sheet_);
  qsizetype at = 0;
  for (const Length& l : lengths_) {
    // Slicing from the end of the last number relies on the lengths being in order and not
    // overlapping.
    out.append(s.sliced(at, l.begin - at));
    const double value = l.value * Factor(l.axis, r);
    // An unchanged value keeps its own spelling, such as "1.50" or "+2", which AppendScaled would
    // rewrite.
    if (value == l.value) {
      out.append(s.sliced(l.begin, l.end - l.begin));
    } else {
      AppendScaled(l, value, out);
    }
    at = l.end;
  }
  out.append(s.sliced(at));
}

}  // namespace morvane::qt
