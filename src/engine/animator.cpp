/*
 * Keeps a current state and a clock, and turns the clock into a picture name on the owner's
 * sprite; a known new trigger restarts the clock, and skip covers many frames at once.
 */
#include "engine/animator.h"

#include "engine/game_object.h"

namespace silabeo {

void Animator::setTrigger(const std::string& trigger) {
  if (trigger == current_ || states.count(trigger) == 0) return;
  current_ = trigger;
  elapsed_ = 0;
  advance(0);
}

void Animator::advance(float dt) {
  if (current_.empty() && !initial.empty() && states.count(initial) != 0) current_ = initial;
  auto it = states.find(current_);
  if (it == states.end() || it->second.frames.empty()) return;
  const AnimationState& s = it->second;
  elapsed_ += dt;
  auto n = static_cast<long>(s.frames.size());
  // With four pictures of 0.25 s, 1.3 s gives 5: a loop shows index 1, a single run stays on 3.
  long k = s.frameTime > 0 ? static_cast<long>(elapsed_ / s.frameTime) : 0;
  if (s.loop)
    k %= n;
  else if (k >= n)
    k = n - 1;
  if (Sprite* sp = owner_->sprite()) sp->picture = s.frames[static_cast<std::size_t>(k)];
}

void Animator::skip(int frames, float dt) {
  if (frames <= 0) return;
  advance(dt);
  auto it = states.find(current_);
  if (it == states.end() || it->second.frames.empty()) return;
  int left = frames - 1;
  if (it->second.loop) {
    // Repeated addition keeps the rounding of single frames; one multiplication could land on
    // another picture.
    for (; left > 0; --left) elapsed_ += dt;
  } else {
    for (; left > 0 && moving(); --left) elapsed_ += dt;
  }
  advance(0);
}

bool Animator::moving() const {
  const std::string& name = current_.empty() ? initial : current_;
  auto it = states.find(name);
  if (it == states.end() || it->second.frames.size() < 2 || it->second.frameTime <= 0) return false;
  const AnimationState& s = it->second;
  return s.loop || elapsed_ < s.frameTime * static_cast<float>(s.frames.size() - 1);
}

}  // namespace silabeo
