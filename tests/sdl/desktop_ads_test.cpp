/*
 * Drives DesktopAds with loads, shows and banners, and checks that answers are held back until
 * pump() is called. An interstitial load ends in handle 0 with an error, and showing that handle
 * fails through the subscribed events.
 */
#include "hosts/sdl/desktop_ads.h"

#include <gtest/gtest.h>

#include "sdl_fixture.h"

namespace silabeo {
namespace {

TEST(DesktopAds, EveryAnswerWaitsForTheMainLoopAndNoInterstitialLoads) {
  Log log;
  DesktopAds ads(log);
  std::string status;
  std::optional<AdError> loadError;
  // Starts at 99 so that the 0 of a failed load can be told from a callback that has not run.
  AdHandle loaded = 99;
  ads.initialize([&](const std::string& s) { status = s; });
  ads.loadInterstitial("unidad", [&](AdHandle h, const std::optional<AdError>& e) {
    loaded = h;
    loadError = e;
  });
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(loaded, 99u);
  ads.pump();
  EXPECT_FALSE(status.empty());
  EXPECT_EQ(loaded, 0u);
  ASSERT_TRUE(loadError.has_value());
  EXPECT_EQ(loadError->message, "no ads on the desktop");
  EXPECT_FALSE(ads.canShow(loaded));
}

TEST(DesktopAds, ShowingWhatNeverLoadedFailsThroughItsEvents) {
  Log log;
  DesktopAds ads(log);
  int failed = 0;
  InterstitialEvents events;
  // A call with an error adds 1 and one without adds 100, so a total of 1 means one call that
  // carried its error.
  events.fullScreenFailed = [&](const std::optional<AdError>& e) { failed += e.has_value() ? 1 : 100; };
  ads.subscribe(0, events);
  ads.show(0);
  EXPECT_EQ(failed, 0);
  ads.pump();
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(testing::logged(log, "cannot be shown") > 0);
}

TEST(DesktopAds, BannersAreOnlyLoggedAndUnknownOnesComplain) {
  Log log;
  DesktopAds ads(log);
  AdHandle a = ads.createBanner("unidad", BannerSize::Standard, AdPosition::Bottom);
  AdHandle b = ads.createBanner("unidad", BannerSize::Standard, AdPosition::Top);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  ads.loadBanner(a);
  ads.destroyBanner(a);
  ads.destroyBanner(a);
  ads.loadBanner(12345);
  int errors = 0;
  for (const auto& l : log.lines()) errors += l.level == LogLevel::Error ? 1 : 0;
  // The two errors are the second destroy of the same banner and the load of handle 12345.
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(ads.waiting(), 0u);
}

}  // namespace
}  // namespace silabeo
