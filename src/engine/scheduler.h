// Delayed calls and timed sequences of components, run on the main loop in due order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/wait.h"

namespace silabeo {

class Component;

class Scheduler {
 public:
  void invoke(Component& owner, const std::string& name, double due, float interval, bool repeat,
              std::function<void()> fn);
  void cancel(const Component& owner);
  void cancel(const Component& owner, const std::string& name);
  bool isInvoking(const Component& owner, const std::string& name) const;

  void startSequence(Component& owner, const std::string& name, std::vector<Step> steps, double now);
  void stopSequence(const Component& owner, const std::string& name);
  void stopSequences(const Component& owner);
  bool isRunning(const Component& owner, const std::string& name) const;

  // Runs what is due at time now; calls added meanwhile wait for the next frame. Says whether
  // anything ran.
  bool run(double now);
  // The earliest time a call or a sequence step is due; -infinity while a sequence waits for
  // a condition (it is looked at every frame), infinity when nothing is pending.
  double nextDue() const;
  std::size_t pending() const { return calls_.size() + sequences_.size(); }

 private:
  struct Call {
    Ref<Component> owner;
    std::string name;
    double due;
    float interval;
    bool repeat;
    bool cancelled = false;
    std::uint64_t order;
    std::function<void()> fn;
  };
  struct Sequence {
    Ref<Component> owner;
    std::string name;
    std::vector<Step> steps;
    std::size_t next = 0;
    Wait wait;
    double resumeAt = 0;
    bool stopped = false;
  };
  void advance(Sequence& s, double now);
  void compact();

  std::vector<std::unique_ptr<Call>> calls_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::uint64_t counter_ = 0;
};

}  // namespace silabeo
