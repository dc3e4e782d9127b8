/// @file
/// One table of members per kind of object: for every member the kind has, what it holds, how it
/// is read and, when code may set it, how it is set.
///
/// A kind declares its members once, beside its own code, in a table such as
///
///   {Member::kTag, TextMember(
///       [](Object& o, Member) -> Result<Text> { return Self(o).tag_; },
///       [](Object& o, Member, const Text& t) -> Status { Self(o).tag_ = t; return kOk; })},
///
/// and every way to a member goes through that entry: the typed reads and assignments of the
/// scaler (a number stays a double, a tag is shared text), and the reads and assignments by name,
/// with a Value, that programs and late binding make (member_access.h). A member that the table
/// does not list is one the kind lacks (438); one listed without a setter is read-only (383).
/// Several members may share one accessor, which is told the member it serves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "morvane/host/member.h"
#include "morvane/host/ref.h"
#include "morvane/host/result.h"
#include "morvane/host/text.h"
#include "morvane/host_export.h"

namespace morvane::host {

class Object;
class Value;

/// What a member holds, which decides the types of its getter and setter.
enum class MemberType : uint8_t {
  kNone,    ///< the kind has no such member
  kNumber,  ///< a number, handed over as a double; it reads as the value type of its NumberType
  kText,
  kObject,  ///< a reference to another object, such as a Font or Controls
  kTruth,
  kValue,        ///< any value: a member of a program's own object that may hold anything
  kMethod,       ///< a method called with arguments, such as Refresh or AddItem
  kTextArray,    ///< a property array of texts read and set by a whole-number index (List)
  kObjectArray,  ///< a collection's objects by position (Item); calling it reads it
};

/// The value type that a number member reads as: positions and sizes are single-precision
/// numbers, a font's size is a currency, states and indexes are whole numbers.
enum class NumberType : uint8_t { kInteger, kLong, kSingle, kDouble, kCurrency };

/// How one member of a kind of object is read and set: its type and the functions that do it.
struct MemberAccessor {
  /// The getters and setters of each type of member; each takes the object and the member's id
  /// (an arrays' also the index, a method its arguments).
  ///@{
  using NumberGetter = Result<double> (*)(Object&, Member);
  using NumberSetter = Status (*)(Object&, Member, double);
  using TextGetter = Result<Text> (*)(Object&, Member);
  using TextSetter = Status (*)(Object&, Member, const Text&);
  using ObjectGetter = Result<Ref<Object>> (*)(Object&, Member);
  /// The object assigned, or null for Nothing.
  using ObjectSetter = Status (*)(Object&, Member, Object*);
  using TruthGetter = Result<bool> (*)(Object&, Member);
  using TruthSetter = Status (*)(Object&, Member, bool);
  using ValueGetter = Result<Value> (*)(Object&, Member);
  using ValueSetter = Status (*)(Object&, Member, const Value&);
  using Method = Result<Value> (*)(Object&, Member, std::span<const Value>);
  using TextItemGetter = Result<Text> (*)(Object&, Member, int32_t);
  /// The element comes as it was given: a property array checks the index before the element.
  using TextItemSetter = Status (*)(Object&, Member, int32_t, const Value&);
  using ObjectItemGetter = Result<Ref<Object>> (*)(Object&, Member, int32_t);
  ///@}

  MemberType type = MemberType::kNone;           ///< kNone: the kind has no such member
  NumberType number_type = NumberType::kDouble;  ///< what a number member reads as
  /// Only the pointers of `type` are set; a null setter makes a read-only member.
  union Getter {
    constexpr Getter() : number(nullptr) {}
    /// One getter, of the member's type.
    ///@{
    NumberGetter number;
    TextGetter text;
    ObjectGetter object;
    TruthGetter truth;
    ValueGetter value;
    Method method;
    TextItemGetter text_item;
    ObjectItemGetter object_item;
    ///@}
  } get;  ///< the getter, or a method
  /// Its setter, or null for a read-only member.
  union Setter {
    constexpr Setter() : number(nullptr) {}
    /// One setter, of the member's type.
    ///@{
    NumberSetter number;
    TextSetter text;
    ObjectSetter object;
    TruthSetter truth;
    ValueSetter value;
    TextItemSetter text_item;
    ///@}
  } set;  ///< the setter; null for a read-only member

  /// Whether the member can be set.
  constexpr bool has_setter() const {
    switch (type) {
      case MemberType::kNumber:
        return set.number != nullptr;
      case MemberType::kText:
        return set.text != nullptr;
      case MemberType::kObject:
        return set.object != nullptr;
      case MemberType::kTruth:
        return set.truth != nullptr;
      case MemberType::kValue:
        return set.value != nullptr;
      case MemberType::kTextArray:
        return set.text_item != nullptr;
      default:
        return false;
    }
  }
};

/// The accessor of a member of each type, from its getter (and setter: none for a read-only
/// member), for the tables of the kinds.
///@{
constexpr MemberAccessor NumberMember(NumberType t, MemberAccessor::NumberGetter get,
                                      MemberAccessor::NumberSetter set = nullptr) {
  MemberAccessor a;
  a.type = MemberType::kNumber;
  a.number_type = t;
  a.get.number = get;
  a.set.number = set;
  return a;
}

constexpr MemberAccessor TextMember(MemberAccessor::TextGetter get,
                                    MemberAccessor::TextSetter set = nullptr) {
  MemberAccessor a;
  a.type = MemberType::kText;
  a.get.text = get;
  a.set.text = set;
  return a;
}

constexpr MemberAccessor ObjectMember(MemberAccessor::ObjectGetter get,
                                      MemberAccessor::ObjectSetter set = nullptr) {
  MemberAccessor a;
  a.type = MemberType::kObject;
  a.get.object = get;
  a.set.object = set;
  return a;
}

constexpr MemberAccessor TruthMember(MemberAccessor::TruthGetter get,
                                     MemberAccessor::TruthSetter set = nullptr) {
  MemberAccessor a;
  a.type = MemberType::kTruth;
  a.get.truth = get;
  a.set.truth = set;
  return a;
}

constexpr MemberAccessor ValueMember(MemberAccessor::ValueGetter get,
                                     MemberAccessor::ValueSetter set = nullptr) {
  MemberAccessor a;
  a.type = MemberType::kValue;
  a.get.value = get;
  a.set.value = set;
  return a;
}

constexpr MemberAccessor MethodMember(MemberAccessor::Method call) {
  MemberAccessor a;
  a.type = MemberType::kMethod;
  a.get.method = call;
  return a;
}

constexpr MemberAccessor TextArrayMember(MemberAccessor::TextItemGetter get,
                                         MemberAccessor::TextItemSetter set = nullptr) {
  MemberAccessor a;
  a.type = MemberType::kTextArray;
  a.get.text_item = get;
  a.set.text_item = set;
  return a;
}

constexpr MemberAccessor ObjectArrayMember(MemberAccessor::ObjectItemGetter get) {
  MemberAccessor a;
  a.type = MemberType::kObjectArray;
  a.get.object_item = get;
  return a;
}
///@}

/// For a kind that lacks a member its base kind has.
constexpr MemberAccessor NoMember() {
  return MemberAccessor{};
}

/// One member of a kind's table: its id and its accessor.
struct MemberEntry {
  Member id;                ///< the member
  MemberAccessor accessor;  ///< how it is read and set
};

/// Every member id has its place, so finding a member is one index, whatever the kind.
class MORVANE_HOST_EXPORT MemberTable {
 public:
  /// A kind's members, `own` alone.
  constexpr MemberTable(std::initializer_list<MemberEntry> own) { Add(own); }
  /// A kind's members: its base kind's, with `own` added or put in the place of the base's.
  constexpr MemberTable(const MemberTable& base, std::initializer_list<MemberEntry> own)
      : entries_(base.entries_) {
    Add(own);
  }
  /// The same, from a span of entries.
  constexpr MemberTable(const MemberTable& base, std::span<const MemberEntry> own)
      : entries_(base.entries_) {
    Add(own);
  }

  /// The accessor of member `m`; one whose type is kNone when the kind has no such member.
  constexpr const MemberAccessor& operator[](Member m) const {
    return entries_[static_cast<size_t>(m)];
  }

 private:
  constexpr void Add(std::span<const MemberEntry> own) {
    for (const MemberEntry& e : own) entries_[static_cast<size_t>(e.id)] = e.accessor;
  }
  std::array<MemberAccessor, static_cast<size_t>(Member::kCOUNT)> entries_{};
};

}  // namespace morvane::host
