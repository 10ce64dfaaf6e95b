#include "games/kit/bot_factory.h"

#include "games/cuenta/juego1_bot.h"
#include "games/intruso/juego2_bot.h"
#include "games/locas/juego3_bot.h"
#include "games/pasoapaso/juego4_bot.h"
#include "shell/monkey_bot.h"

namespace silabeo {

void BotFactory::add(const std::string& scene, const std::string& name, Maker maker) {
  makers_[scene][name] = std::move(maker);
}

std::unique_ptr<Bot> BotFactory::make(const std::string& scene, const std::string& name, std::uint32_t seed) const {
  for (const std::string& s : {scene, kAnyScene}) {
    auto byScene = makers_.find(s);
    if (byScene == makers_.end()) continue;
    auto it = byScene->second.find(name);
    if (it != byScene->second.end()) return it->second(seed);
  }
  return nullptr;
}

std::vector<std::string> BotFactory::names(const std::string& scene) const {
  std::vector<std::string> out;
  for (const std::string& s : {scene, kAnyScene}) {
    auto byScene = makers_.find(s);
    if (byScene == makers_.end()) continue;
    for (const auto& [name, maker] : byScene->second) out.push_back(name);
  }
  return out;
}

BotFactory BotFactory::standard() {
  BotFactory f;
  MonkeyBot::addTo(f);
  Juego1Bot::addTo(f);
  Juego2Bot::addTo(f);
  Juego3Bot::addTo(f);
  Juego4Bot::addTo(f);
  return f;
}

}  // namespace silabeo
