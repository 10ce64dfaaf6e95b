/*
 * Keeps delayed calls and step sequences in two lists and works through both in run: due calls
 * first, then sequences whose wait is over. Cancelling or stopping only marks an entry; compact
 * erases marked entries, and those whose owner is gone, at the end of run. Entries sit behind
 * unique_ptr, so their addresses hold when a callback adds more.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/component.h"

namespace silabeo {

void Scheduler::invoke(Component& owner, const std::string& name, double due, float interval, bool repeat,
                       std::function<void()> fn) {
  auto call = std::make_unique<Call>();
  call->owner = Ref<Component>(&owner);
  call->name = name;
  call->due = due;
  call->interval = interval;
  call->repeat = repeat;
  // Breaks ties between calls due at the same time: the first added runs first.
  call->order = counter_++;
  call->fn = std::move(fn);
  calls_.push_back(std::move(call));
}

// Marks instead of erasing, because run may be holding pointers to these calls. A dead owner reads
// as null and so never matches.
void Scheduler::cancel(const Component& owner) {
  for (auto& c : calls_)
    if (c->owner.get() == &owner) c->cancelled = true;
}

void Scheduler::cancel(const Component& owner, const std::string& name) {
  for (auto& c : calls_)
    if (c->owner.get() == &owner && c->name == name) c->cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
    return !c->cancelled && c->owner.get() == &owner && c->name == name;
  });
}

void Scheduler::startSequence(Component& owner, const std::string& name, std::vector<Step> steps, double now) {
  auto seq = std::make_unique<Sequence>();
  seq->owner = Ref<Component>(&owner);
  seq->name = name;
  seq->steps = std::move(steps);
  // Taken before the move empties seq; the object itself stays put when the vector grows.
  Sequence& s = *seq;
  sequences_.push_back(std::move(seq));
  advance(s, now);  // the first step runs at once
}

// Runs one step and stores the wait it returns. A step that returns 0.5 seconds at now = 2.0 leads
// to a resume at 2.5. The wait of the last step is ignored, as the sequence stops right after it.
void Scheduler::advance(Sequence& s, double now) {
  if (s.stopped) return;
  if (s.next >= s.steps.size() || !s.owner) {
    s.stopped = true;
    return;
  }
  // Copy the step: it may start or stop sequences and so grow the list we live in.
  Step step = s.steps[s.next++];
  Wait w = step();
  // The step may have stopped its own sequence; its wait is then dropped.
  if (s.stopped) return;
  if (w.kind == Wait::Kind::End || s.next >= s.steps.size()) {
    s.stopped = true;
    return;
  }
  s.wait = std::move(w);
  s.resumeAt = now + s.wait.seconds;
}

void Scheduler::stopSequence(const Component& owner, const std::string& name) {
  for (auto& s : sequences_)
    if (s->owner.get() == &owner && s->name == name) s->stopped = true;
}

void Scheduler::stopSequences(const Component& owner) {
  for (auto& s : sequences_)
    if (s->owner.get() == &owner) s->stopped = true;
}

bool Scheduler::isRunning(const Component& owner, const std::string& name) const {
  return std::any_of(sequences_.begin(), sequences_.end(), [&](const auto& s) {
    return !s->stopped && s->owner.get() == &owner && s->name == name;
  });
}

double Scheduler::nextDue() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& c : calls_)
    if (!c->cancelled && c->owner) next = std::min(next, c->due);
  for (const auto& s : sequences_) {
    if (s->stopped || !s->owner) continue;
    if (s->wait.kind == Wait::Kind::Until) return -std::numeric_limits<double>::infinity();
    next = std::min(next, s->resumeAt);
  }
  return next;
}

bool Scheduler::run(double now) {
  bool ran = false;
  // Delayed calls due by now, earliest first; a repeat comes back on a later frame.
  std::vector<Call*> due;
  for (auto& c : calls_)
    if (!c->cancelled && c->due <= now) due.push_back(c.get());
  std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  for (Call* c : due) {
    if (c->cancelled) continue;
    if (!c->owner) {
      c->cancelled = true;
      continue;
    }
    if (c->repeat) {
      // Counts from the old due time, so lateness does not add up. With due 1.0, interval 0.5 and
      // now 2.2, the call runs once and moves to 1.5, still overdue for the next run.
      c->due += c->interval > 0 ? c->interval : 0;
      if (c->due <= now && c->interval <= 0) c->due = now + 1e-9;
    } else {
      // Marked before fn runs, so fn may invoke the same name again and isInvoking does not count
      // the finished call.
      c->cancelled = true;
    }
    auto fn = c->fn;  // the call may cancel itself
    ran = true;
    fn();
  }

  // Read after the calls, so a sequence that one of them started is checked in this pass, while
  // one started by a step below waits for the next run.
  std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Sequence* s = sequences_[i].get();
    if (s->stopped) continue;
    if (!s->owner) {
      s->stopped = true;
      continue;
    }
    // An Until wait is polled once per run; without a condition it never becomes ready.
    bool ready = s->wait.kind == Wait::Kind::Until ? (s->wait.condition && s->wait.condition())
                                                   : s->resumeAt <= now;
    if (ready) {
      ran = true;
      advance(*s, now);
    }
  }
  compact();
  return ran;
}

void Scheduler::compact() {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const auto& c) { return c->cancelled || !c->owner; }),
               calls_.end());
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](const auto& s) { return s->stopped || !s->owner; }),
                   sequences_.end());
}

}  // namespace silabeo
