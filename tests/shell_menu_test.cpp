// The main menu, driven by a child's fingers: each button opens its screen (with or without
// the loading overlay), the store and policy buttons wait for a grown-up's hold, and taps
// that come too many or too early are turned away without harm.
#include <algorithm>
#include <set>

#include "shell/appear.h"
#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

class Menu : public Shell {};

TEST_F(Menu, EachButtonOpensItsScreenAndOnlyTheMenuAndTheGamesShowTheOverlay) {
  // A button, the scene it must lead to, and whether the loading overlay must cover the wait.
  // Leaving for "salida" is the one case without it.
  struct Case {
    const char* button;
    const char* scene;
    bool overlay;
  };
  const Case cases[] = {
      {"cuenta", "juego1", true}, {"intruso", "juego2", true}, {"locas", "juego3", true},
      {"pasoApaso", "juego4", true}, {"Menu", "menu", true},    {"salir", "salida", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open();
    ASSERT_EQ(d->tap(c.button), c.button);
    // The tap has asked for the load but the scene has not changed yet. This is the moment to look
    // at the overlay; one more frame completes the load and hides it.
    EXPECT_TRUE(d->app().isLoading()) << "the load waits for the next frame";
    EXPECT_EQ(overlay().visible(), c.overlay);
    d->frame();
    EXPECT_EQ(d->app().sceneName(), c.scene);
    EXPECT_EQ(d->host.loadedScenes.back(), c.scene);
    EXPECT_FALSE(overlay().visible()) << "the overlay hides once nothing is loading";
    EXPECT_TRUE(urls().empty());
  }
}

TEST_F(Menu, NamesNotInTheTableDoNothingLowerCaseMenuIncluded) {
  for (const char* name : {"menu", "MENU", "Cuenta", "salida", "puntuar"}) {
    SCOPED_TRACE(name);
    // With the gate off a store or policy button would answer a plain tap, so finding no link
    // opened below says something about the name and not about the gate.
    open(gateOff());
    // Counted after open, which has already loaded the menu once.
    std::size_t loads = d->host.loadedScenes.size();
    // A tap is matched by the button's exact name: "menu" and "salida" are scenes, "Cuenta" and
    // "puntuar" differ from real buttons in their capitals, and none of them may act.
    d->get("Menu").setName(name);  // the home button under another name
    ASSERT_EQ(d->tap(name), name);
    d->advance(0.5f);
    EXPECT_EQ(d->host.loadedScenes.size(), loads);
    EXPECT_FALSE(d->app().isLoading());
    EXPECT_FALSE(overlay().visible());
    EXPECT_TRUE(urls().empty());
  }
}

// A button that leaves the app and the address it must hand to the host.
struct LinkCase {
  const char* button;
  const char* url;
};
const LinkCase kLinks[] = {
    {"PUNTUAR", "market://details?id=com.Company.Tavimoro"},
    {"politicas", "https://www.tavimoro.com/privacidad"},
};

TEST_F(Menu, WithTheGateOffStoreAndPolicyOpenOnATapAndLeaveTheMenuAsItWas) {
  for (const LinkCase& c : kLinks) {
    SCOPED_TRACE(c.button);
    open(gateOff());
    // A dump taken before the tap and compared half a second after it shows any object the tap
    // left changed.
    auto before = d->dump();
    ASSERT_EQ(d->tap(c.button), c.button);
    EXPECT_EQ(urls(), std::vector<std::string>{c.url});
    d->advance(0.5f);
    EXPECT_EQ(d->dump(), before);
    EXPECT_EQ(d->app().sceneName(), "menu");
    EXPECT_FALSE(overlay().visible());
  }
}

TEST_F(Menu, WithTheGateOnOnlyAThreeSecondHoldOpensStoreAndPolicy) {
  for (const LinkCase& c : kLinks) {
    SCOPED_TRACE(c.button);
    open();
    auto before = d->dump();
    GameObject& hint = d->get("aviso");

    // Short touches must not add up to a hold.
    for (int i = 0; i < 5; ++i) d->tap(c.button);  // a child's taps
    EXPECT_TRUE(urls().empty());

    d->press(c.button);
    EXPECT_TRUE(hint.visible()) << "the grown-up is told to hold";
    // Just short of the three seconds, so the button is near its largest and the link still
    // closed.
    d->advance(2.8f);
    EXPECT_GT(d->get(c.button).localScale().x, 1.1f) << "the button swells while it counts";
    d->release();
    // Waits past the moment the first hold would have completed, 2.8 + 1.0 = 3.8 s, to show that
    // the count stopped at the release.
    d->advance(1.0f);
    EXPECT_TRUE(urls().empty()) << "a release before three seconds cancels";
    EXPECT_EQ(d->get(c.button).localScale().x, 1.0f);

    d->press(c.button);
    // The second hold counts from zero: nothing at 2.9 s, open by 3.05 s. Had the earlier 2.8 s
    // been kept, the link would have opened almost at once.
    d->advance(2.9f);
    EXPECT_TRUE(urls().empty());
    d->advance(0.15f);
    EXPECT_EQ(urls(), std::vector<std::string>{c.url}) << "opens while the finger is still down";
    d->advance(1.0f);
    d->release();
    EXPECT_EQ(urls().size(), 1u) << "the release after the hold is no second tap";
    // The hint stays for a while after the hold; the screen can match the first dump only when it
    // has gone.
    d->advance(3.0f);
    EXPECT_FALSE(hint.visible());
    EXPECT_EQ(d->dump(), before);
    EXPECT_EQ(d->app().sceneName(), "menu");
  }
}

TEST_F(Menu, TheLoudspeakerGreetsTheChildOnEveryTap) {
  open();
  // The greeting at opening plays the same clip, so the taps are counted from here.
  std::size_t greeted = d->host.soundCount("hola");
  d->tap("sonido");
  d->advance(0.3f);
  d->tap("sonido");
  EXPECT_EQ(d->host.soundCount("hola"), greeted + 2);
}

TEST_F(Menu, TheAppGreetsTheChildOnceWhenItOpensAndIsQuietWhenTheChildComesBack) {
  open();
  ASSERT_EQ(d->host.soundCount("hola"), 1u) << "no tap needed";
  EXPECT_LT(d->host.sounds.front().time, 1.0f);
  reloadMenu();
  // The second way back, a direct scene load as a game does it, must be as quiet as the home
  // button.
  returnToMenu();
  EXPECT_EQ(d->host.soundCount("hola"), 1u);
  // The next run greets again, unless the question for the grown-up is on the screen.
  restart();
  // A restart makes a new host whose list of sounds starts empty, so this one greeting belongs to
  // the new run.
  EXPECT_EQ(d->host.soundCount("hola"), 1u);
  d.reset();
  open({{"cantidad", 11}});
  ASSERT_TRUE(d->get("Calificar").activeSelf());
  EXPECT_EQ(d->host.soundCount("hola"), 0u);
}

TEST_F(Menu, TheTilesAreInPlaceWithinHalfASecondSoTheFirstTapLandsOnOne) {
  const char* tiles[] = {"cuenta", "intruso", "locas", "pasoApaso"};
  for (int fps : {30, 60, 120}) {
    SCOPED_TRACE(fps);
    open({}, fps);
    // open has already waited for the tiles to settle, so the menu is loaded again to watch them
    // rise from its first frame.
    ASSERT_EQ(d->tap("Menu"), "Menu");
    d->frame();
    ASSERT_FALSE(d->app().isLoading());
    float opened = d->time();
    // Within two units of home on both axes counts as in place, since a glide may spend long on
    // the last fraction.
    auto settled = [&] {
      for (const char* t : tiles) {
        GameObject& tile = d->get(t);
        Vec2 at = tile.layout()->anchoredPosition, home = tile.getComponent<appear>()->startPos;
        if (std::abs(at.x - home.x) > 2 || std::abs(at.y - home.y) > 2) return false;
      }
      return true;
    };
    while (!settled() && d->time() < opened + 3) d->frame();
    // If the tiles never settle, the loop gives up after about three seconds and the limit below
    // fails.
    float glide = d->time() - opened;
    RecordProperty("glide_ms_at_" + std::to_string(fps), static_cast<int>(glide * 1000));
    EXPECT_LE(glide, 0.5f);
  }
}

TEST_F(Menu, ManyFingersOnTheMenuStartOneLoadAndSayWhy) {
  struct Case {
    std::vector<const char*> buttons;  // all lifted in the same frame, first finger first
    const char* scene;
  };
  const Case cases[] = {
      {{"cuenta", "intruso"}, "juego1"},
      {{"salir", "locas", "pasoApaso"}, "salida"},
      {{"pasoApaso", "Menu", "cuenta", "intruso"}, "juego4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    open();
    std::size_t loads = d->host.loadedScenes.size();
    std::size_t errorsBefore = errors().size();
    int finger = 1;
    std::vector<std::pair<int, Vec2>> fingers;
    for (const char* b : c.buttons) fingers.emplace_back(finger++, *d->pointOf(b));
    // All fingers go down in one frame and come up together in the next, so the taps compete
    // within a single frame. The points were found beforehand, while the menu was still untouched.
    for (auto& [f, p] : fingers) d->downAt(f, p.x, p.y);
    d->frame();
    for (auto& [f, p] : fingers) d->upAt(f, p.x, p.y);
    d->frame();
    d->advance(0.5f);
    EXPECT_EQ(d->host.loadedScenes.size(), loads + 1) << "one load, never two";
    EXPECT_EQ(d->app().sceneName(), c.scene);
    // One tap wins and each of the others is logged: four fingers leave three lines.
    EXPECT_EQ(linesWith("ignored, a scene is already loading").size(), c.buttons.size() - 1);
    EXPECT_EQ(errors().size(), errorsBefore);
  }
}

TEST_F(Menu, ATapWhileAGameIsLoadingIsTurnedAway) {
  open();
  // Thirty more frames, half a second at 60 per second, keep the load open while the late taps
  // arrive; the full second advanced below is enough to finish it.
  d->host.extraLoadFrames = 30;
  ASSERT_EQ(d->tap("cuenta"), "cuenta");
  ASSERT_TRUE(d->app().isLoading());
  for (const char* late : {"intruso", "Menu", "salir"}) d->tap(late);
  EXPECT_EQ(linesWith("ignored, a scene is already loading").size(), 3u);
  d->advance(1.0f);
  EXPECT_EQ(d->app().sceneName(), "juego1");
  EXPECT_EQ(d->host.loadedScenes.back(), "juego1");
  EXPECT_FALSE(overlay().visible());
}

TEST_F(Menu, TheMenuComesBackTheSameAfterAGame) {
  open();
  std::size_t objects = d->app().objectCount();
  // Sorted, because objects may be listed in another order after a reload; what counts is that the
  // same lines are there.
  auto sortedDump = [&] {
    auto lines = d->dump();
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  auto before = sortedDump();
  // Three rounds, so that something left behind on each visit would add up in the object count.
  for (int i = 0; i < 3; ++i) {
    d->tap("locas");
    d->advance(0.5f);
    ASSERT_EQ(d->app().sceneName(), "juego3");
    d->app().loadScene("menu");  // as the game's own home button does
    d->advance(kSettle);
  }
  EXPECT_EQ(d->app().objectCount(), objects);
  EXPECT_EQ(sortedDump(), before);
}

}  // namespace
}  // namespace silabeo::shelltest
