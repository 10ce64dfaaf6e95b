// A class-wide (static) game field that starts afresh in every run of the app and keeps
// its value across scene loads within a run.
#pragma once

#include <functional>
#include <vector>

namespace silabeo {

class ClassFields {
 public:
  static void add(std::function<void()> reset) { resets().push_back(std::move(reset)); }
  // Called when a run starts.
  static void resetAll() {
    for (auto& r : resets()) r();
  }

 private:
  static std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
  }
};

template <class T>
class ClassField {
 public:
  explicit ClassField(T initial) : initial_(initial), value_(initial) {
    ClassFields::add([this] { value_ = initial_; });
  }
  ClassField(const ClassField&) = delete;
  ClassField& operator=(const ClassField&) = delete;

  ClassField& operator=(T v) {
    value_ = std::move(v);
    return *this;
  }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }
  T* operator->() { return &value_; }

 private:
  T initial_;
  T value_;
};

}  // namespace silabeo
