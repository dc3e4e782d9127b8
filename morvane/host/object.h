/// @file
/// The base of every host object: a kind of object with a table of members (member_table.h),
/// which every way to a member goes through (member_access.h).
#pragma once

#include <string_view>

#include "morvane/host/member_table.h"
#include "morvane/host/ref.h"
#include "morvane/host_export.h"

namespace morvane::host {

class Control;

/// The base of every object of the model (forms, controls, fonts, collections): its members are
/// read and set by name through its kind's table (member_table.h).
class MORVANE_HOST_EXPORT Object : public RefCounted {
 public:
  /// The runtime's type name ("CommandButton", "Line", "Form", "Font").
  virtual std::string_view TypeName() const = 0;

  /// The control this object is, or null: a type test without a dynamic_cast.
  /// The control this object is, or null: a type test without a dynamic_cast.
  ///@{
  virtual const Control* AsControl() const { return nullptr; }
  virtual Control* AsControl() { return nullptr; }
  ///@}

  /// The members of this object's kind.
  const MemberTable& members() const { return *members_; }

 protected:
  /// An object of the kind whose members `members` holds.
  explicit Object(const MemberTable& members) : members_(&members) {}
  /// A kind derived from another one puts its own table in place of its base kind's, in its
  /// constructor; so does a program's own kind of object (a control of a design's own `create`).
  void set_members(const MemberTable& members) { members_ = &members; }

 private:
  const MemberTable* members_;
};

/// A counted reference to any object of the model.
using ObjectRef = Ref<Object>;

}  // namespace morvane::host
