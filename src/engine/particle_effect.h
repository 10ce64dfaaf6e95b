// A burst of small pictures (confetti, sparkles) that fly out, fall and fade.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace silabeo {

class GameObject;

class ParticleEffect {
 public:
  std::vector<std::string> pictures{"particula"};
  int count = 24;
  float lifetime = 1.2f;
  float speed = 3.0f;
  float gravity = -4.0f;
  float size = 0.25f;
  std::vector<Color> colors{{1, 0.8f, 0.2f, 1}, {0.3f, 0.7f, 1, 1}, {1, 0.4f, 0.6f, 1}, {0.5f, 0.9f, 0.4f, 1}};

  void play();
  void stop() { particles_.clear(); }
  bool isPlaying() const { return !particles_.empty(); }

  struct Particle {
    Vec3 offset;
    Vec3 velocity;
    float age = 0;
    std::uint8_t look = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  void advance(float dt);
  // The same as `frames` calls of advance(dt): each particle flies on alone until it dies.
  void skip(int frames, float dt);

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  std::vector<Particle> particles_;
  // Its own generator: effects must never use up the game's shared random numbers.
  std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace silabeo
