// The publisher's own ads: a banner strip across the top and a full-screen card with a close
// button, drawn as panels that outlive scene loads, with events that come after the call,
// switches that make loads fail or turn advertising off, and nothing sent or kept.
#include "hosts/common/house_ads.h"
#include "shell_fixture.h"
#include "shell/touchSonido.h"

namespace silabeo::shelltest {
namespace {

// The promotions the game ships.
std::vector<Promotion> shipped() {
  // The reader needs a log, but its lines are dropped here; a test that needs promotions fails on
  // its own checks if none were read.
  Log log;
  return Promotions::read(std::filesystem::path(SILABEO_SOURCE_DIR) / "assets" / "promotions.tsv", log);
}

// Holds a run and the ad service attached to it as two separate owners, so a test can end either
// one first. Left alone, the members are destroyed in reverse order: the service, then the run.
class House : public ::testing::Test {
 protected:
  // A screen with one button across the middle, and the service attached to the run.
  void open(SettingsData stored = {}, ScreenSize screen = {1280, 720}, std::vector<Promotion> promotions = shipped()) {
    Driver::Options o;
    o.screen = screen;
    // When a test calls open again, the old run ends here while the old service still exists; that
    // service is replaced a few lines below. It must therefore survive the end of its run, which
    // the last test checks on its own.
    d = std::make_unique<Driver>(
        [](App& app) {
          // Both scenes have the same button, whose sound "hola" tells whether a tap reached the
          // screen or was taken by a panel above it.
          auto screenWithButton = [](App& a) {
            GameObject& b = a.create("debajo");
            Layout& l = b.addLayout();
            l.sizeDelta = {400, 200};
            b.addCollider();
            b.addGesture(GestureKind::Tap);
            b.addAudio().clip = a.audio().clip("hola");
            b.addComponent<touchSonido>();
          };
          app.registerScene("uno", screenWithButton);
          app.registerScene("dos", screenWithButton);
        },
        o);
    // std::get<int> throws for a setting that holds text, so tests may pass number switches only.
    // They are written before the service is attached and the scene starts.
    for (const auto& [key, value] : stored) d->app().settings().setInt(key, std::get<int>(value));
    // Taken after the switches are written, so a later comparison shows only what changed from
    // here on.
    stored_ = d->host.storedSettings;
    house = std::make_unique<HouseAds>(std::move(promotions));
    house->attach(d->app());
    d->start("uno");
  }
  GameObject* banner() { return d->find(HouseAds::kBanner); }
  GameObject* card() { return d->find(HouseAds::kCard); }

  // The outcome of one load. A handle of 0 means no ad, but it is also the start value, so tests
  // of a failed load check the error too: a load that never answered would leave both 0 and no
  // error.
  struct Loaded {
    AdHandle ad = 0;
    std::optional<AdError> error;
    int calls = 0;
  };
  Loaded load() {
    // Shared with the callback, which runs after loadInterstitial has returned; the copy it holds
    // keeps the result alive even if the answer comes later than this helper.
    auto out = std::make_shared<Loaded>();
    house->loadInterstitial("unit", [out](AdHandle ad, const std::optional<AdError>& e) {
      out->ad = ad;
      out->error = e;
      ++out->calls;
    });
    EXPECT_EQ(out->calls, 0) << "a load completes later, never inside the call";
    // One frame is all the service gets to deliver its answer.
    d->frame();
    return *out;
  }
  std::vector<std::string> events;
  // Each event adds its name to one list, so tests can check the order as well as the presence.
  // Amounts and error details are dropped.
  void listen(AdHandle ad) {
    InterstitialEvents e;
    e.paid = [this](std::int64_t, const std::string&) { events.push_back("paid"); };
    e.impressionRecorded = [this] { events.push_back("impression"); };
    e.clicked = [this] { events.push_back("clicked"); };
    e.fullScreenOpened = [this] { events.push_back("opened"); };
    e.fullScreenClosed = [this] { events.push_back("closed"); };
    e.fullScreenFailed = [this](const std::optional<AdError>&) { events.push_back("failed"); };
    house->subscribe(ad, e);
  }

  std::unique_ptr<Driver> d;
  std::unique_ptr<HouseAds> house;
  SettingsData stored_;
};

TEST_F(House, ABannerStretchesAcrossTheTopAndOnePanelServesEveryBanner) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    open({}, screen);
    AdHandle first = house->createBanner("unit", BannerSize::Standard, AdPosition::Top);
    EXPECT_EQ(banner(), nullptr) << "nothing shows before the banner has loaded";
    house->loadBanner(first);
    ASSERT_NE(banner(), nullptr);
    float k = d->app().canvasScale();
    Rect r = d->app().layoutRect(*banner());
    // The strip is 90 canvas units high, times the scale, and its lower edge lies that far below
    // the top of the screen. At a scale of 1 on a height of 720 it would start at 630.
    EXPECT_EQ(r, (Rect{0, screen.height - 90 * k, static_cast<float>(screen.width), 90 * k}));
    EXPECT_FALSE(banner()->label()->text.empty());
    d->frame();
    bool drawn = false;
    for (const DrawItem& item : d->app().drawList().items) drawn = drawn || item.picture == "anuncio_banner";
    EXPECT_TRUE(drawn);

    AdHandle second = house->createBanner("unit", BannerSize::Standard, AdPosition::Top);
    house->loadBanner(second);
    // Counted by name over all objects, as find would give one panel even if there were two.
    int panels = 0;
    for (GameObject* o : d->app().objects()) panels += o->name() == HouseAds::kBanner;
    EXPECT_EQ(panels, 1);
    // The later banner goes first, while the earlier one is still loaded: the shared panel may
    // leave only with the last banner that uses it.
    house->destroyBanner(second);
    EXPECT_NE(banner(), nullptr) << "the first banner still stands";
    house->destroyBanner(first);
    EXPECT_EQ(banner(), nullptr);
  }
}

TEST_F(House, ThePanelsOutliveSceneLoads) {
  open();
  AdHandle b = house->createBanner("unit", BannerSize::Standard, AdPosition::Top);
  house->loadBanner(b);
  // Comparing ids shows that the panel is the same object after each load, and not a new one under
  // the same name.
  std::uint32_t id = banner()->id();
  for (const char* scene : {"dos", "uno", "dos"}) {
    d->app().loadScene(scene);
    d->frame();
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->id(), id);
  }
}

TEST_F(House, AnInterstitialOpensAsACardWhoseCloseButtonEndsIt) {
  open();
  Loaded l = load();
  ASSERT_NE(l.ad, 0u);
  EXPECT_FALSE(l.error);
  EXPECT_FALSE(house->responseInfo(l.ad).empty());
  listen(l.ad);
  ASSERT_TRUE(house->canShow(l.ad));
  house->show(l.ad);
  EXPECT_TRUE(events.empty()) << "events come after the call";
  d->frame();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(d->app().layoutRect(*card()), (Rect{0, 0, 1280, 720}));

  // The tap aims at the button's place, and tap returns the name of what took it. This touch on
  // the promotion is also the "clicked" in the event list below.
  EXPECT_EQ(d->tap("debajo"), HouseAds::kPromo) << "the card takes the taps meant for the screen";
  EXPECT_EQ(d->host.soundCount("hola"), 0u);
  ASSERT_EQ(d->tap(HouseAds::kClose), HouseAds::kClose);
  // The close event comes after the tap, like the others, so a frame is run before the list is
  // compared.
  d->frame();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "clicked", "closed"}));
  EXPECT_EQ(card(), nullptr);
  EXPECT_FALSE(house->canShow(l.ad)) << "an interstitial is shown once";
  EXPECT_EQ(d->tap("debajo"), "debajo");
  EXPECT_EQ(d->host.soundCount("hola"), 1u);
}

TEST_F(House, ShowingWhatCannotBeShownReportsAFailureAndShowsNothing) {
  open();
  Loaded l = load();
  listen(l.ad);
  house->show(l.ad);
  // Uses the ad up: it was shown and closed, so the second show of the same handle has to fail.
  d->tap(HouseAds::kClose);
  house->show(l.ad);  // used already
  d->frame();
  EXPECT_EQ(events.back(), "failed");
  EXPECT_EQ(card(), nullptr);
  house->destroyInterstitial(l.ad);
  EXPECT_FALSE(house->canShow(l.ad));
  EXPECT_TRUE(house->responseInfo(l.ad).empty());
}

TEST_F(House, DestroyingTheShownInterstitialPutsTheCardAway) {
  open();
  Loaded l = load();
  house->show(l.ad);
  // No frame has run since show: the card is up as soon as the call returns, although its events
  // come later.
  ASSERT_NE(card(), nullptr);
  house->destroyInterstitial(l.ad);
  EXPECT_EQ(card(), nullptr);
  // If the service still counted the destroyed ad as showing, the next one would be refused.
  Loaded next = load();
  EXPECT_TRUE(house->canShow(next.ad)) << "the next one may show";
}

TEST_F(House, TheSwitchesMakeLoadsFailOrTurnAdvertisingOff) {
  // A switch and the status that initialize must report under it. With "ads.fail" the service
  // still says "ready" and only the loads fail; with "ads.off" it says "off".
  struct Case {
    const char* key;
    const char* status;
  };
  for (const Case& c : {Case{"ads.fail", "ready"}, Case{"ads.off", "off"}}) {
    SCOPED_TRACE(c.key);
    open({{c.key, 1}});
    std::string status;
    house->initialize([&](const std::string& s) { status = s; });
    d->frame();
    EXPECT_EQ(status, c.status);
    AdHandle b = house->createBanner("unit", BannerSize::Standard, AdPosition::Top);
    house->loadBanner(b);
    EXPECT_EQ(banner(), nullptr);
    Loaded l = load();
    EXPECT_EQ(l.ad, 0u);
    // Has to stop the test when there is no error, as the next line reads through the optional.
    ASSERT_TRUE(l.error);
    EXPECT_NE(l.error->message.find(c.key), std::string::npos) << "the error names the switch";
  }
}

TEST_F(House, WithNoPromotionsNothingShowsAndEveryLoadSaysWhy) {
  open({}, {1280, 720}, {});
  // Creating a banner still gives a handle to load; the load is what shows nothing.
  house->loadBanner(house->createBanner("unit", BannerSize::Standard, AdPosition::Top));
  EXPECT_EQ(banner(), nullptr);
  Loaded l = load();
  EXPECT_EQ(l.ad, 0u);
  ASSERT_TRUE(l.error);
  EXPECT_NE(l.error->message.find("no promotions"), std::string::npos);
}

TEST_F(House, NothingGoesOverTheNetworkAndNothingIsKept) {
  open();
  AdHandle b = house->createBanner("unit", BannerSize::Standard, AdPosition::Top);
  house->loadBanner(b);
  Loaded l = load();
  house->show(l.ad);
  d->tap(HouseAds::kPromo);
  d->tap(HouseAds::kClose);
  // Time for anything sent or written late to turn up before the checks.
  d->advance(2);
  EXPECT_TRUE(d->host.httpRequests.empty());
  EXPECT_TRUE(d->host.urls.empty()) << "a click on a promotion opens nothing";
  EXPECT_EQ(d->host.storedSettings, stored_);
}

TEST_F(House, AServiceOutlivingItsRunOrARunOutlivingItsServiceIsHarmless) {
  open();
  AdHandle b = house->createBanner("unit", BannerSize::Standard, AdPosition::Top);
  house->loadBanner(b);
  Loaded l = load();
  house->show(l.ad);
  // Both a banner and a card are up at this point, so the service has two panels to take with it.
  house.reset();  // the service goes first: its panels go with it
  d->frame();
  EXPECT_EQ(banner(), nullptr);
  EXPECT_EQ(card(), nullptr);

  house = std::make_unique<HouseAds>(shipped());
  // A service can also join a run that has already started.
  house->attach(d->app());
  house->loadBanner(house->createBanner("unit", BannerSize::Standard, AdPosition::Top));
  d.reset();  // the run goes first: the service draws and delivers nothing more
  bool called = false;
  house->loadInterstitial("unit", [&](AdHandle, const std::optional<AdError>&) { called = true; });
  // No frame can follow, as the run is gone; the calls themselves must not reach for the old app.
  house->loadBanner(house->createBanner("unit", BannerSize::Standard, AdPosition::Top));
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace silabeo::shelltest
