/// @file
/// Reference-counted ownership for host objects, as the runtime hands them out: a reference keeps
/// its object alive, so a handler that unloads a form while someone still holds one of its
/// controls leaves that holder with a valid (if detached) object, never a dangling pointer.
/// Everything runs on the one user-interface thread, so the count is not atomic.
#pragma once

#include <cstdint>
#include <utility>

#include "morvane/host_export.h"

namespace morvane::host {

/// The base of what the model shares by counted references (Ref): it deletes itself when the last
/// reference goes.
class MORVANE_HOST_EXPORT RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  /// One reference more, and one fewer: the last Release deletes the object.
  ///@{
  void AddRef() const { ++refs_; }
  void Release() const {
    if (--refs_ == 0) delete this;
  }
  ///@}

 protected:
  virtual ~RefCounted() = default;

 private:
  mutable int32_t refs_ = 0;
};

/// A counted reference to a RefCounted `T`, or none: copies share the object, which lives as long
/// as the last of them.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  ///< NOLINT
  /// Refers to `p` (which may be null), counting one reference more.
  explicit Ref(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  /// Copies share `o`'s object; a moved-from reference refers to none.
  ///@{
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ///@}
  template <class U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  ///< NOLINT: upcasts are implicit.
  ~Ref() {
    if (p_) p_->Release();
  }
  /// Refers to what `o` refers to.
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  /// The object, as a pointer or a reference, and whether there is one.
  ///@{
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  ///@}
  friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }

 private:
  T* p_ = nullptr;
};

/// A new `T` made of `args`, and the first reference to it.
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace morvane::host
