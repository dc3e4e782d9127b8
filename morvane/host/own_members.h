/// @file
/// The adaptor for a program's own kind of object: a class derived from one of the host's kinds
/// (a control of a design's own `create`, a form or a font of its own) that answers some members
/// in its own way, as values, whatever their type.
///
///   class Odd : public host::OwnMembers<host::Control> {
///    public:
///     using OwnMembers::OwnMembers;
///    protected:
///     std::optional<host::Result<host::Value>> Answer(host::Member m) override {
///       if (m == host::Member::kLeft) return host::Value("not a number");
///       return std::nullopt;  // every other member as a Control answers it
///     }
///   };
///
/// It plugs into the member table like any kind: its table asks Answer and Take first for every
/// member that is read or set (typed or with a Value, by id or by name), and leaves what they do
/// not answer to the table of the kind it derives from. Methods and property arrays stay that
/// kind's. A kind that only adds or replaces members of known types needs no adaptor: it puts a
/// table of its own in place with set_members.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "morvane/host/member_access.h"
#include "morvane/host/member_table.h"
#include "morvane/host/result.h"
#include "morvane/host/value.h"

namespace morvane::host {

template <class Base>
class OwnMembers : public Base {
 public:
  template <class... Args>
  explicit OwnMembers(Args&&... args) : Base(std::forward<Args>(args)...), base_(&this->members()) {
    this->set_members(Wrapped(*base_));
  }

 protected:
  /// What the object says of member `m` itself; nullopt leaves the member to the kind it derives
  /// from.
  virtual std::optional<Result<Value>> Answer(Member) { return std::nullopt; }
  virtual std::optional<Status> Take(Member, const Value&) { return std::nullopt; }
  /// The member as the kind it derives from answers it.
  Result<Value> BaseGet(Member m) { return GetMember(*base_, *this, m); }
  Status BaseSet(Member m, const Value& v) { return SetMember(*base_, *this, m, v); }

 private:
  /// The table of the kind derived from, with every member that is read and set (and every one it
  /// lacks) asking the object first. Made once for each table it starts from.
  static const MemberTable& Wrapped(const MemberTable& base) {
    static constexpr auto kGet = [](Object& o, Member m) -> Result<Value> {
      auto& self = static_cast<OwnMembers&>(o);
      if (std::optional<Result<Value>> own = self.Answer(m)) return std::move(*own);
      return self.BaseGet(m);
    };
    static constexpr auto kSet = [](Object& o, Member m, const Value& v) -> Status {
      auto& self = static_cast<OwnMembers&>(o);
      if (std::optional<Status> own = self.Take(m, v)) return *own;
      return self.BaseSet(m, v);
    };
    static std::vector<std::pair<const MemberTable*, std::unique_ptr<const MemberTable>>> made;
    for (const auto& [from, table] : made) {
      if (from == &base) return *table;
    }
    std::vector<MemberEntry> own;
    for (size_t i = 0; i < static_cast<size_t>(Member::kCOUNT); ++i) {
      const auto m = static_cast<Member>(i);
      const MemberType type = base[m].type;
      if (type == MemberType::kMethod || type == MemberType::kTextArray ||
          type == MemberType::kObjectArray) {
        continue;
      }
      own.push_back({m, ValueMember(kGet, kSet)});
    }
    made.emplace_back(&base,
                      std::make_unique<const MemberTable>(base, std::span<const MemberEntry>(own)));
    return *made.back().second;
  }

  const MemberTable* base_;
};

}  // namespace morvane::host
