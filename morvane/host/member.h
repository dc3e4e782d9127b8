/// @file
/// Members that host objects offer by name.
///
/// A name read or set at run time becomes a small id once (MemberByName); a scaling pass passes the
/// id, so asking a control for a member it lacks costs one look-up in its kind's table and no
/// string comparison.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "morvane/host_export.h"

namespace morvane::host {

/// The members of the model's objects, by id: a name is looked up once (MemberByName), and a table
/// of each kind of object holds an entry per member it has.
enum class Member : uint8_t {
  kName,
  kCaption,
  kText,
  kTag,
  kVisible,
  kEnabled,
  kWindowState,
  kLeft,
  kTop,
  kWidth,
  kHeight,
  kScaleWidth,
  kScaleHeight,
  kX1,
  kY1,
  kX2,
  kY2,
  kBorderWidth,
  kBorderStyle,
  kFont,
  kSize,
  kBold,
  kItalic,
  kUnderline,
  kStrikethrough,
  kWeight,
  kCharset,
  kControls,
  kCount,
  kItem,
  kMDIChild,
  kRefresh,
  kShow,
  kHide,
  kIndex,
  kTabIndex,
  kMultiLine,
  kValue,
  kAddItem,
  kRemoveItem,
  kClear,
  kListCount,
  kList,
  kListIndex,
  kStretch,
  kPicture,
  kPath,
  kPattern,
  kTabs,
  kTabsPerRow,
  kTab,
  kTabCaption,
  kTabHeight,
  kContainer,
  kStartUpPosition,
  kHiddenOffset,
  kPage,
  kCOUNT,  ///< not a member: the number of members
};

/// The member's name as the runtime spells it ("Left", "MDIChild").
MORVANE_HOST_EXPORT std::string_view MemberName(Member m);

/// The member whose name is `name`, ignoring case as the runtime does; nullopt for a name that no
/// host object has (every object answers such a member with error 438).
MORVANE_HOST_EXPORT std::optional<Member> MemberByName(std::string_view name);

}  // namespace morvane::host
