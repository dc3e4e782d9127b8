#include "morvane/host/member.h"

#include "morvane/host/text_compare.h"

namespace morvane::host {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "Name",     "Caption",     "Text",        "Tag",         "Visible",
    "Enabled",  "WindowState", "Left",        "Top",         "Width",
    "Height",   "ScaleWidth",  "ScaleHeight", "X1",          "Y1",
    "X2",       "Y2",          "BorderWidth", "BorderStyle", "Font",
    "Size",     "Bold",        "Italic",      "Underline",   "Strikethrough",
    "Weight",   "Charset",     "Controls",    "Count",       "Item",
    "MDIChild", "Refresh",     "Show",        "Hide",        "Index",
    "TabIndex", "MultiLine",   "Value",       "AddItem",     "RemoveItem",
    "Clear",    "ListCount",   "List",        "ListIndex",   "Stretch",
    "Picture",  "Path",        "Pattern",     "Tabs",        "TabsPerRow",
    "Tab",      "TabCaption",  "TabHeight",   "Container",   "StartUpPosition",
    "HiddenOffset", "Page",
};
// clang-format on
static_assert(std::size(kNames) == static_cast<size_t>(Member::kCOUNT),
              "every member needs its name");

}  // namespace

std::string_view MemberName(Member m) {
  return kNames[static_cast<size_t>(m)];
}

std::optional<Member> MemberByName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (TextEqualsIgnoringCase(kNames[i], name)) return static_cast<Member>(i);
  }
  return std::nullopt;
}

}  // namespace morvane::host
