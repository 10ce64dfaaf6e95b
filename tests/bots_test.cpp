// Bots play as they are meant to. Every game's bot plays at any frame rate a device may have, from 1 to 1000 frames a second:
// its taps and drops land whatever the frame is against the fixed step that judges contacts.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "games/kit/board_reporter.h"
#include "games/kit/bot_factory.h"
#include "hosts/headless/driver.h"
#include "shell/scenes.h"

namespace silabeo {
namespace {

// Lines of the transcript that match: what shows that a bot really played.
std::size_t results(const std::string& transcript, const std::regex& shows) {
  std::size_t n = 0;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) n += std::regex_search(line, shows) ? 1 : 0;
  return n;
}

// Each bot in each game, at one and at a thousand frames a second: one case per bot, game and
// rate, so that CTest spreads them over the cores.
struct BotCase {
  const char* scene;
  const char* bot;
  float seconds;
  const char* shows;  // a transcript line once the bot has really played
  int fps;
};

class EveryBot : public testing::TestWithParam<BotCase> {};

TEST_P(EveryBot, PlaysItsGame) {
  const BotCase& c = GetParam();
  Driver d(registerScenes, Driver::Options{1, c.fps, {1280, 720}});
  d.host.buildFrames = false;
  std::ostringstream transcript;
  d.host.setTranscript(&transcript);
  BoardReporter board(d);
  d.afterFrame = [&board] { board.check(); };
  d.start(c.scene);
  auto bot = BotFactory::standard().make(c.scene, c.bot, 1);
  ASSERT_NE(bot, nullptr);
  bot->playUntil(d, c.seconds);
  EXPECT_GE(results(transcript.str(), std::regex(c.shows)), 1u);
  EXPECT_EQ(d.app().sceneName(), c.scene);
}

std::vector<BotCase> everyBotAtBothRates() {
  const BotCase bots[] = {
      {"juego1", "right", 150, " board Mono ", 0},
      {"juego1", "wrong-then-right", 150, " board Mono ", 0},
      {"juego2", "right", 150, " board Mono ", 0},
      {"juego3", "right", 150, " board Mono ", 0},
      {"juego4", "right", 60, " bot right drop ", 0},
      // The monkey keeps a child's pace in seconds: it plays at every frame rate.
      {"juego1", "monkey", 600, " board Mono ", 0},
      {"juego2", "monkey", 600, " board Mono ", 0},
      {"juego3", "monkey", 600, " info chocando$", 0},
      {"juego4", "monkey", 600, " info [A-Z]+-[0-9]+$", 0},  // into the exercise
  };
  std::vector<BotCase> out;
  for (const BotCase& b : bots)
    for (int fps : {1, 1000}) {
      BotCase c = b;
      c.fps = fps;
      out.push_back(c);
    }
  return out;
}

std::string botCaseName(const testing::TestParamInfo<BotCase>& info) {
  std::string name = std::string(info.param.scene) + "_" + info.param.bot + "_at" + std::to_string(info.param.fps) + "fps";
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Bots, EveryBot, testing::ValuesIn(everyBotAtBothRates()), botCaseName);

// "monkey" never leaves the scene it started in, so an hour of it is an hour of that game;
// "monkey-roam" goes through the doors too.
TEST(Bots, TheMonkeyStaysInItsSceneAndTheRoamingOneLeavesIt) {
  struct Case {
    const char* bot;
    bool stays;
  };
  for (const Case& c : {Case{"monkey", true}, Case{"monkey-roam", false}}) {
    int left = 0;
    for (const char* scene : {"menu", "juego1", "juego2", "juego3", "juego4"}) {
      SCOPED_TRACE(std::string(c.bot) + " in " + scene);
      Driver d(registerScenes);
      d.host.buildFrames = false;
      d.start(scene);
      auto bot = BotFactory::standard().make(scene, c.bot, 3);
      ASSERT_NE(bot, nullptr);
      bot->playUntil(d, 900);
      if (c.stays) {
        EXPECT_EQ(d.host.loadedScenes, std::vector<std::string>{scene});
        EXPECT_EQ(d.host.urls, std::vector<std::string>{});
      }
      left += d.host.loadedScenes.size() > 1 ? 1 : 0;
    }
    if (!c.stays) {
      EXPECT_GT(left, 0) << "the roaming monkey never went through a door";
    }
  }
}

}  // namespace
}  // namespace silabeo
