// Knows every bot by name, per game scene, and makes them for `silabeo --headless --bot`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/kit/bot.h"

namespace silabeo {

class BotFactory {
 public:
  using Maker = std::function<std::unique_ptr<Bot>(std::uint32_t seed)>;

  // A bot for one scene; kAnyScene for a bot that plays anywhere.
  void add(const std::string& scene, const std::string& name, Maker maker);
  // The scene's own bot of that name, else one that plays anywhere; none when unknown.
  std::unique_ptr<Bot> make(const std::string& scene, const std::string& name, std::uint32_t seed) const;
  std::vector<std::string> names(const std::string& scene) const;

  // Every game's bots.
  static BotFactory standard();

  static inline const std::string kAnyScene = "*";

 private:
  std::map<std::string, std::map<std::string, Maker>> makers_;  // scene -> name -> maker
};

}  // namespace silabeo
