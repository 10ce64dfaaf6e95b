// Weak references: a handle that reads as none as soon as its target is destroyed.
#pragma once

#include <memory>

namespace silabeo {

class Trackable;

namespace detail {
struct Life {
  Trackable* target = nullptr;
};
}  // namespace detail

// Base of everything game code may hold across frames (objects, components).
// The life block outlives the target, so a handle never dangles.
class Trackable {
 public:
  Trackable() : life_(std::make_shared<detail::Life>(detail::Life{this})) {}
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { life_->target = nullptr; }

  bool alive() const { return life_->target != nullptr; }

 protected:
  // Makes every handle read as none at once; the memory stays until the owner frees it.
  void markDead() { life_->target = nullptr; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<detail::Life> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target != nullptr && target->alive()) life_ = static_cast<const Trackable*>(target)->life_;
  }
  template <class U>
  Ref(const Ref<U>& other) : life_(other.life_) {
    static_assert(std::is_base_of_v<T, U>);
  }

  T* get() const {
    if (!life_ || life_->target == nullptr) return nullptr;
    return static_cast<T*>(life_->target);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { life_.reset(); }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::Life> life_;
};

// Casts a handle down the class tree; none when the target is not a U.
template <class U, class T>
Ref<U> refCast(const Ref<T>& r) {
  return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace silabeo
