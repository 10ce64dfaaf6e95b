/*
 * Simulates a burst: play replaces old particles with new ones flying out in random directions,
 * and advance or skip then moves and ages them until their lifetime ends. The generator state
 * carries on from burst to burst.
 */
#include "engine/particle_effect.h"

#include <algorithm>
#include <cmath>

namespace silabeo {

namespace {
// Gives 0 to 0.9999 in steps of 0.0001. The state must not be zero, since xorshift would stay
// there.
float next(std::uint32_t& state) {
  // xorshift: cheap, and enough for confetti
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state % 10000u) / 10000.0f;
}
}  // namespace

void ParticleEffect::play() {
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    float angle = next(seed_) * 6.2831853f;
    // Between 40 and 100 percent of speed: with 3.0, from 1.2 up to nearly 3.0.
    float speedNow = speed * (0.4f + 0.6f * next(seed_));
    Particle p;
    p.velocity = {std::cos(angle) * speedNow, std::sin(angle) * speedNow + speed * 0.5f, 0};
    p.look = static_cast<std::uint8_t>(next(seed_) * 255);
    particles_.push_back(p);
  }
}

void ParticleEffect::advance(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before the offset; skip keeps this order so that both give the same path.
    p.velocity.y += gravity * dt;
    p.offset = p.offset + p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [&](const Particle& p) { return p.age >= lifetime; }),
                   particles_.end());
}

void ParticleEffect::skip(int frames, float dt) {
  for (auto& p : particles_)
    for (int f = 0; f < frames && p.age < lifetime; ++f) {
      p.age += dt;
      p.velocity.y += gravity * dt;
      p.offset = p.offset + p.velocity * dt;
    }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [&](const Particle& p) { return p.age >= lifetime; }),
                   particles_.end());
}

}  // namespace silabeo
