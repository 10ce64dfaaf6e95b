// The ad manager against the scripted ad service: its start-up order and log lines, a failed
// load that is not retried, closing and failing interstitials that bring a fresh load, the
// six event lines, one banner at a time, and screens that go before the service answers.
#include <algorithm>

#include "shell/AdsManager.h"
#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

// The units expected after a plain open(); settings can replace both.
const char* kBannerUnit = "ca-app-pub-3940256099942544/6300978111";
const char* kInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";

class Ads : public Shell {
 protected:
  HeadlessAds& service() { return d->host.adService; }
  // Looked up again on each call, because every opening of the menu makes a new manager. Call it
  // only while the scene has an "AdsManager" object, since the result is dereferenced.
  AdsManager& manager() { return *d->app().findComponent<AdsManager>("AdsManager"); }
  // Compares whole entries, arguments included: "loadInterstitial" without its unit would count
  // nothing.
  int calls(const std::string& call) {
    return static_cast<int>(std::count(service().calls.begin(), service().calls.end(), call));
  }
  // The manager's own lines, in order, errors marked.
  std::vector<std::string> adLines() {
    // Lines are picked by how they begin, in either case for "interstitial", except those about an
    // ad unit, which may name it anywhere. Every level other than Error is marked "I ".
    std::vector<std::string> out;
    for (const LogLine& l : d->log().lines())
      if (l.text.rfind("Interstitial", 0) == 0 || l.text.rfind("interstitial", 0) == 0 ||
          l.text.rfind("Loading", 0) == 0 || l.text.rfind("Showing", 0) == 0 || l.text.find("ad unit") != std::string::npos)
        out.push_back((l.level == LogLevel::Error ? "E " : "I ") + l.text);
    return out;
  }
  // The interstitial waiting to be shown, 0 for none.
  AdHandle loaded() { return manager()._interstitialAd; }
};

// The manager tries to show the interstitial before the service has answered, so the "not ready"
// error comes ahead of the "loaded" line. That error is a normal part of start-up, and other tests
// have to allow for it.
TEST_F(Ads, StartUpRequestsABannerLoadsAnInterstitialAndFindsItNotReadyYet) {
  open();
  EXPECT_EQ(adLines(), (std::vector<std::string>{
                           "I Loading bannerView",
                           "I Loading the interstitial ad.",
                           "E Interstitial ad is not ready yet.",
                           "I Interstitial ad loaded with response : headless test ad",
                       }));
  // Built after opening, because the banner's handle is known only then. The whole list is
  // compared, so one extra call to the service fails the test as well.
  std::vector<std::string> expected = {
      "initialize",  // the rating prompt's, as the scene is made
      "initialize",  // the manager's, before its first frame
      std::string("createBanner ") + kBannerUnit + " top",
      "loadBanner " + std::to_string(manager().bannerView),
      std::string("loadInterstitial ") + kInterstitialUnit,
  };
  EXPECT_EQ(service().calls, expected);
  EXPECT_NE(loaded(), 0u) << "the loaded interstitial waits for a later ShowAd";
  manager().ShowAd();
  EXPECT_EQ(logged("Showing interstitial ad."), 1);
  EXPECT_EQ(service().calls.back(), "show " + std::to_string(loaded()));
}

TEST_F(Ads, TheAdUnitsComeFromTheSettings) {
  open({{"ads.unit.banner", "ca-app-pub-1/banner"}, {"ads.unit.interstitial", "ca-app-pub-1/inter"}});
  EXPECT_EQ(calls("createBanner ca-app-pub-1/banner top"), 1);
  EXPECT_EQ(calls("loadInterstitial ca-app-pub-1/inter"), 1);
}

TEST_F(Ads, AFailedLoadLogsOneErrorAndIsNotRetried) {
  open();
  // Set after open(), so the first interstitial loads and the one asked for by the reloaded menu
  // fails.
  service().failNextLoads = "no fill";
  reloadMenu();
  // Leaves ample time for a retry to show up. The count of two below is the load from open() and
  // the one from the reload.
  d->advance(30);
  EXPECT_EQ(linesWith("failed to load").size(), 1u);
  EXPECT_EQ(logged("interstitial ad failed to load an ad with error : no fill"), 1);
  EXPECT_EQ(linesWith("failed to load").front().level, LogLevel::Error);
  EXPECT_EQ(loaded(), 0u);
  EXPECT_EQ(calls(std::string("loadInterstitial ") + kInterstitialUnit), 2) << "one per opening of the menu";
  // Start-up has already logged this line, so the test looks for one more and not for a total.
  int notReady = logged("Interstitial ad is not ready yet.");
  manager().ShowAd();
  EXPECT_EQ(logged("Interstitial ad is not ready yet."), notReady + 1);
}

TEST_F(Ads, ClosingOrFailingToOpenDestroysTheInterstitialAndLoadsAFreshOne) {
  struct Case {
    HeadlessAds::Event event;
    const char* line;
    LogLevel level;
  };
  const Case cases[] = {
      {HeadlessAds::Event::Closed, "Interstitial ad full screen content closed.", LogLevel::Info},
      {HeadlessAds::Event::Failed, "Interstitial ad failed to open full screen content with error : headless failure",
       LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    open();
    // Kept now, because loaded() gives another handle once the replacement arrives.
    AdHandle shown = loaded();
    manager().ShowAd();
    service().fire(shown, c.event);
    // After this frame the event is logged, the old ad destroyed and a new one requested. The
    // request's answer needs the second frame further down.
    d->frame();
    auto lines = linesWith(c.line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, c.level);
    auto& all = service().calls;
    auto destroyed = std::find(all.begin(), all.end(), "destroyInterstitial " + std::to_string(shown));
    ASSERT_NE(destroyed, all.end());
    // The old ad is destroyed directly before the new request, so the two are never held together.
    EXPECT_EQ(*(destroyed + 1), std::string("loadInterstitial ") + kInterstitialUnit);
    d->frame();
    EXPECT_NE(loaded(), 0u);
    EXPECT_NE(loaded(), shown);
    EXPECT_EQ(service().liveInterstitials(), std::vector<AdHandle>{loaded()});
  }
}

TEST_F(Ads, TheSixEventsLeaveTheirLinesInOrder) {
  open();
  std::size_t startUp = adLines().size();
  AdHandle ad = loaded();
  using E = HeadlessAds::Event;
  // All six are fired for the same ad before any frame runs. Failed must still leave its line
  // although Closed came before it.
  for (E e : {E::Paid, E::Impression, E::Clicked, E::Opened, E::Closed, E::Failed}) service().fire(ad, e);
  d->frame();
  std::vector<std::string> events;
  // Skips the start-up lines and the "Loading" lines, since closing and failing each request a
  // fresh interstitial that is not one of the six events.
  for (std::size_t i = startUp; i < adLines().size(); ++i)
    if (adLines()[i].rfind("I Loading", 0) != 0) events.push_back(adLines()[i]);
  EXPECT_EQ(events, (std::vector<std::string>{
                        "I Interstitial ad paid 1500 USD.",
                        "I Interstitial ad recorded an impression.",
                        "I Interstitial ad was clicked.",
                        "I Interstitial ad full screen content opened.",
                        "I Interstitial ad full screen content closed.",
                        "E Interstitial ad failed to open full screen content with error : headless failure",
                    }));
}

TEST_F(Ads, OneBannerAtATimeAndNoneDuringTheGames) {
  open();
  // With open() this makes four menus in a row. Only the last one's banner and interstitial may
  // still be alive, so each manager has to destroy its own ads when it goes.
  for (int i = 0; i < 3; ++i) reloadMenu();
  EXPECT_EQ(service().liveBanners(), std::vector<AdHandle>{manager().bannerView});
  EXPECT_EQ(service().liveInterstitials(), std::vector<AdHandle>{loaded()});
  d->tap("cuenta");
  d->advance(1);
  EXPECT_TRUE(service().liveBanners().empty()) << "the banner leaves with the menu";
  EXPECT_TRUE(service().liveInterstitials().empty());
}

TEST_F(Ads, AScreenThatGoesBeforeTheServiceAnswersLeavesNothingBehind) {
  open();
  d->tap("cuenta");
  d->advance(0.5f);
  std::size_t callsBefore = service().calls.size();
  // The menu opens and is left at once: its manager asks, and is gone when the answers come.
  d->app().loadScene("menu");
  // One frame is enough for the new menu to start its requests but leaves before the answers are
  // in.
  d->frame();
  d->app().loadScene("juego2");
  d->advance(1);
  ASSERT_EQ(d->app().sceneName(), "juego2");
  std::vector<std::string> after(service().calls.begin() + static_cast<long>(callsBefore), service().calls.end());
  // The prompt and the manager each initialise once, which proves that the menu really opened.
  // Without this the empty lists below would also pass if it had never been made.
  EXPECT_EQ(std::count(after.begin(), after.end(), "initialize"), 2);
  EXPECT_TRUE(service().liveBanners().empty());
  EXPECT_TRUE(service().liveInterstitials().empty());
}

TEST_F(Ads, AnEmptyAdUnitIsLoggedAndThatAdSkipped) {
  open();
  // A bare manager with no units given, unlike the one in the menu.
  d->app().registerScene("sinAnuncios", [](App& a) { a.create("AdsManager").addComponent<AdsManager>(); });
  std::size_t callsBefore = service().calls.size();
  d->app().loadScene("sinAnuncios");
  d->advance(1);
  std::vector<std::string> after(service().calls.begin() + static_cast<long>(callsBefore), service().calls.end());
  // One and not two, because this scene has no rating prompt.
  EXPECT_EQ(std::count(after.begin(), after.end(), "initialize"), 1);
  for (const std::string& call : after)
    EXPECT_TRUE(call.rfind("create", 0) != 0 && call.rfind("load", 0) != 0) << call;
  // One error for the banner and one for the interstitial: an empty unit for the first does not
  // stop the manager from checking the second.
  EXPECT_EQ(linesWith("ad unit identifier is empty").size(), 2u);
  EXPECT_EQ(manager().bannerView, 0u);
  EXPECT_EQ(loaded(), 0u);
}

}  // namespace
}  // namespace silabeo::shelltest
