// Bots play as they are meant to. Every game's bot plays at any frame rate a device may have, from 1 to 1000 frames a second:
// its taps and drops land whatever the frame is against the fixed step that judges contacts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bots/board_reporter.h"
#include "bots/bot_factory.h"
#include "hosts/headless/driver.h"
#include "scenes/scenes.h"

namespace silabeo {
namespace {

std::size_t occurrences(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(Bots, EachGamesBotPlaysAtOneAndAtAThousandFramesASecond) {
  struct Case {
    const char* scene;
    float seconds;
    const char* shows;  // in the transcript once the bot has really played
  };
  const Case cases[] = {
      {"juego1", 150, " board Mono "},
      {"juego2", 150, " board Mono "},
      {"juego3", 150, " board Mono "},
      {"juego4", 60, " bot right drop "},
  };
  for (const Case& c : cases) {
    for (int fps : {1, 1000}) {
      SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(fps) + " fps");
      Driver d(registerScenes, Driver::Options{1, fps, {1280, 720}});
      d.host.buildFrames = false;
      std::ostringstream transcript;
      d.host.setTranscript(&transcript);
      BoardReporter board(d);
      d.afterFrame = [&board] { board.check(); };
      d.start(c.scene);
      auto bot = BotFactory::standard().make(c.scene, "right", 1);
      ASSERT_NE(bot, nullptr);
      bot->playUntil(d, c.seconds);
      EXPECT_GE(occurrences(transcript.str(), c.shows), 1u);
      EXPECT_EQ(d.app().sceneName(), c.scene);
    }
  }
}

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
