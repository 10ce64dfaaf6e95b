// Game 3's bots play whole games by dragging cards, and the transcript shows their board.
#include <sstream>

#include "games/kit/board_reporter.h"
#include "games/kit/bot_factory.h"
#include "juego3_fixture.h"

using namespace silabeo;
using namespace silabeo::juego3_test;

namespace {

TEST_F(Locas, BotsPlayAWholeGameAndTheTranscriptShowsTheBoard) {
  struct Case {
    const char* bot;
    int attempts;
    float secondsPerTurn;  // the bots watch the clock for a second before each drop
  };
  const Case cases[] = {{"right", 0, 1.0f}, {"wrong-then-right", 10, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bot);
    open();
    std::ostringstream transcript;
    BoardReporter reporter(*d);
    d->host.setTranscript(&transcript);
    d->afterFrame = [&reporter] { reporter.check(); };
    auto bot = BotFactory::standard().make("juego3", c.bot, 1);
    ASSERT_NE(bot, nullptr);
    while (d->app().findWithTag("Mono") == nullptr && d->time() < 120) {
      bot->step(*d);
    }
    ASSERT_NE(d->app().findWithTag("Mono"), nullptr) << "the game never ended";

    int words = 0, attempts = 0, seconds = 0, rows = 0;
    std::istringstream lines(transcript.str());
    for (std::string line; std::getline(lines, line);) {
      auto at = line.find(" board ");
      if (at == std::string::npos) continue;
      ++rows;
      std::istringstream row(line.substr(at + 7));
      std::string tag, seg;
      int w = 0, a = 0, s = 0;
      row >> tag >> w >> a >> s >> seg;
      EXPECT_EQ(seg, "Seg") << line;
      words += w;
      attempts += a;
      seconds += s;
    }
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(words, 10);
    EXPECT_EQ(attempts, c.attempts);
    EXPECT_NEAR(seconds, 10 * c.secondsPerTurn, 4) << "rounded per row";
  }
}

// The monkey taps, presses and drags with many fingers; when it leaves for the menu it
// comes straight back, as a child would, so it plays for a long while.
TEST_F(Locas, TheMonkeyNeverBreaksTheGame) {
  open();
  d->host.buildFrames = false;  // nobody looks at the frames
  auto bot = BotFactory::standard().make("juego3", "monkey-roam", 5);
  ASSERT_NE(bot, nullptr);
  while (d->time() < 400) {
    bot->step(*d);
    if (d->app().sceneName() == "menu" && !d->app().isLoading()) {
      d->app().loadScene("juego3");
      d->frame();
    }
    if (d->app().sceneName() != "juego3" || d->app().isLoading()) continue;
    ASSERT_EQ(d->app().findAllWithTag("Numeros").size(), 4u);
    ASSERT_LE(d->app().findAllWithTag("Clone").size(), 3u);
    if (word() != nullptr) {
      ASSERT_EQ(wrong().size(), 3u);
      int words = 0;
      for (int k = 1; k <= 4; ++k) words += board().cifras(k).palabras;
      ASSERT_LE(words, contr().cant) << "one word per turn at most";
    }
  }
  for (const LogLine& l : d->log().lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
  EXPECT_GT(turnSounds(), 0u) << "the monkey never started a game: it did not play";
}

}  // namespace
