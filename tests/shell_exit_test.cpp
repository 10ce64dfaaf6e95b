// The exit screen: it closes the app on the first frame after more than four seconds, at
// any frame rate, at once on a second visit, and its links open the publisher's pages only
// after a grown-up's hold, which the countdown waits for.
#include <set>

#include "shell/touchSalida.h"
#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

class Exit : public Shell {
 protected:
  // Opens the exit screen from the menu; the next frame builds it.
  void goOut() {
    ASSERT_EQ(d->tap("salir"), "salir");
    quitsBefore = d->host.quitRequests;
  }
  bool closed() const { return d->host.quitRequests > quitsBefore; }
  // Frames run on the exit screen until the app asks to close (or the limit).
  int framesUntilClosed(int limit) {
    int n = 0;
    while (!closed() && n < limit) {
      d->frame();
      ++n;
    }
    return n;
  }
  int quitsBefore = 0;
};

TEST_F(Exit, ClosesOnTheFirstFrameAfterMoreThanFourSecondsAtAnyFrameRate) {
  for (int fps : {1, 7, 24, 30, 60, 120, 144, 999, 1000}) {
    SCOPED_TRACE(fps);
    open({}, fps);
    goOut();
    // Frame k of the screen has seen k frames of 1/fps: more than 4 s first at k = 4 fps + 1.
    EXPECT_EQ(framesUntilClosed(10 * fps + 10), 4 * fps + 1);
    EXPECT_EQ(d->app().sceneName(), "salida");
  }
}

TEST_F(Exit, ASecondVisitInTheSameRunClosesAtOnce) {
  open();
  goOut();
  framesUntilClosed(1000);
  ASSERT_TRUE(closed());
  d->app().loadScene("menu");  // the platform kept the app open
  d->advance(kSettle);
  goOut();
  EXPECT_EQ(framesUntilClosed(10), 1);
}

TEST_F(Exit, EveryLinkOpensOneStoreOrWebPageOfThePublisher) {
  open(gateOff());
  goOut();
  d->frame();
  std::vector<std::string> names;
  for (GameObject* o : d->app().objects())
    if (o->getComponent<touchSalida>() != nullptr) names.push_back(o->name());
  ASSERT_EQ(names.size(), 18u);
  std::set<std::string> distinct;
  int details = 0, searches = 0, web = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::size_t before = urls().size();
    ASSERT_EQ(d->tap(name), name);
    ASSERT_EQ(urls().size(), before + 1);
    const std::string& url = urls().back();
    if (url.rfind("market://details?id=", 0) == 0 && url.size() > 20) ++details;
    if (url.rfind("market://search?q=pub:", 0) == 0 && url.size() > 22) ++searches;
    if (url.rfind("https://", 0) == 0) ++web;
    distinct.insert(url);
  }
  EXPECT_EQ(distinct.size(), 17u);
  EXPECT_EQ(details, 14) << "fourteen buttons of the other apps";
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(web, 3) << "the web site and two social pages";
}

TEST_F(Exit, ASettingReplacesALinkAndABrokenOneFallsBackToTheDefault) {
  open({{"gate.off", 1}, {"salida.Web", "https://example.org/juegos"}, {"salida.Youtube", "file:///etc/passwd"}});
  goOut();
  d->frame();
  d->tap("Web");
  d->tap("Youtube");
  EXPECT_EQ(urls(), (std::vector<std::string>{"https://example.org/juegos", "https://www.youtube.com/@tavimoro"}));
  EXPECT_EQ(linesWith("setting \"salida.Youtube\" holds").size(), 1u);
}

TEST_F(Exit, WithTheGateOnATapDoesNothingAndAHoldPausesTheCountdownUntilItOpens) {
  open();
  goOut();
  d->advance(0.5f);
  d->tap("Web");
  EXPECT_TRUE(urls().empty());

  d->press("Web");
  d->advance(3.1f);
  EXPECT_EQ(urls(), std::vector<std::string>{"https://www.tavimoro.com"});
  d->advance(2.0f);  // well past four seconds since the screen opened
  EXPECT_FALSE(closed()) << "the clock waits while the grown-up holds the link";
  d->release();
  // About 3.5 s of the countdown were left when the finger went down.
  d->advance(3.3f);
  EXPECT_FALSE(closed());
  d->advance(0.4f);
  EXPECT_TRUE(closed());
}

TEST_F(Exit, AHoldTooShortOpensNothingAndTheCountdownGoesOn) {
  open();
  goOut();
  d->advance(1.0f);
  d->press("MasJuegos");
  d->advance(2.0f);
  d->release();
  EXPECT_TRUE(urls().empty());
  // About three seconds of the countdown are left.
  d->advance(2.8f);
  EXPECT_FALSE(closed());
  d->advance(0.3f);
  EXPECT_TRUE(closed());
}

TEST_F(Exit, TheScreenSaysGoodbye) {
  open();
  goOut();
  d->advance(0.5f);
  EXPECT_EQ(d->host.soundCount("adios"), 1u);
}

}  // namespace
}  // namespace silabeo::shelltest
