/*
 * Starts the ad service, then keeps at most one banner and one interstitial handle for its screen,
 * with 0 meaning none. Loading, showing and closing form a loop: cargado stores a loaded
 * interstitial and subscribes to its events, and its closing or failing to open loads the next.
 * Answers come back through callbacks that may outlive the screen, so each checks its reference to
 * the manager before using it.
 */
#include "shell/AdsManager.h"

namespace silabeo {

namespace {
// Gives empty text when there is no error, which cargado can meet when the handle is 0 and nothing
// else was reported.
std::string textOf(const std::optional<AdError>& error) { return error ? error->message : ""; }
}  // namespace

void AdsManager::start() {
  Ref<AdsManager> self(this);
  app().ads().initialize([self](const std::string&) {
    if (!self) return;  // the screen went before the service was ready
    self->RequestBanner();
    self->LoadInterstitialAd();
    self->ShowAd();
  });
}

// A banner belongs to the screen that asked for it: it goes with the manager, so the games
// carry no ads and each visit to the menu leaves one banner, not one more.
void AdsManager::onDisable() {
  AdService& ads = app().ads();
  if (bannerView != 0) ads.destroyBanner(bannerView);
  if (_interstitialAd != 0) ads.destroyInterstitial(_interstitialAd);
  // Zeroed so that a second onDisable, or a later request, does not destroy the same handle twice.
  bannerView = 0;
  _interstitialAd = 0;
}

void AdsManager::RequestBanner() {
  AdService& ads = app().ads();
  // The old banner goes before the identifier is checked, so an empty identifier leaves the screen
  // with none.
  if (bannerView != 0) {
    ads.destroyBanner(bannerView);
    bannerView = 0;
  }
  if (_adUnitIdBanner.empty()) {
    app().log().error("AdsManager: the banner's ad unit identifier is empty; no banner is requested");
    return;
  }
  bannerView = ads.createBanner(_adUnitIdBanner, BannerSize::Standard, AdPosition::Top);
  ads.loadBanner(bannerView);
  app().log().info("Loading bannerView");
}

void AdsManager::LoadInterstitialAd() {
  AdService& ads = app().ads();
  if (_interstitialAd != 0) {
    ads.destroyInterstitial(_interstitialAd);
    // Cleared before the load begins, so ShowAd finds no handle to a destroyed ad while the new
    // one is on its way.
    _interstitialAd = 0;
  }
  if (_adUnitIdInterstitial.empty()) {
    app().log().error("AdsManager: the interstitial's ad unit identifier is empty; no interstitial is loaded");
    return;
  }
  app().log().info("Loading the interstitial ad.");
  Ref<AdsManager> self(this);
  // The app itself may be gone when the answer arrives. Only if it still exists can an ad whose
  // manager has vanished be given back to the service; otherwise the callback does nothing.
  auto run = app().weakSelf();
  ads.loadInterstitial(_adUnitIdInterstitial, [self, run](AdHandle ad, const std::optional<AdError>& error) {
    if (self) {
      self->cargado(ad, error);
    } else if (auto a = run.lock(); a && *a && ad != 0) {
      (*a)->ads().destroyInterstitial(ad);  // nobody is left to show it
    }
  });
}

void AdsManager::cargado(AdHandle ad, const std::optional<AdError>& error) {
  AdService& ads = app().ads();
  // A handle that comes together with an error counts as a failure, and is destroyed because
  // nothing will keep it. The interstitial already held, if there is one, stays.
  if (ad == 0 || error) {
    app().log().error("interstitial ad failed to load an ad with error : " + textOf(error));
    if (ad != 0) ads.destroyInterstitial(ad);
    return;
  }
  app().log().info("Interstitial ad loaded with response : " + ads.responseInfo(ad));
  // Two loads in flight: the newer interstitial replaces the older, which is let go.
  if (_interstitialAd != 0 && _interstitialAd != ad) ads.destroyInterstitial(_interstitialAd);
  _interstitialAd = ad;
  RegisterEventHandlers(ad);
}

void AdsManager::RegisterEventHandlers(AdHandle ad) {
  Ref<AdsManager> self(this);
  // The logging events share this one check, so an event arriving after the manager has gone is
  // dropped.
  auto log = [self](const std::string& line) {
    if (self) self->app().log().info(line);
  };
  InterstitialEvents e;
  e.paid = [log](std::int64_t amount, const std::string& currency) {
    log("Interstitial ad paid " + std::to_string(amount) + " " + currency + ".");
  };
  e.impressionRecorded = [log] { log("Interstitial ad recorded an impression."); };
  e.clicked = [log] { log("Interstitial ad was clicked."); };
  e.fullScreenOpened = [log] { log("Interstitial ad full screen content opened."); };
  e.fullScreenClosed = [self] {
    if (!self) return;
    self->app().log().info("Interstitial ad full screen content closed.");
    // The shown ad is spent: this call destroys its handle and fetches the next. A failed opening
    // does the same.
    self->LoadInterstitialAd();
  };
  e.fullScreenFailed = [self](const std::optional<AdError>& error) {
    if (!self) return;
    self->app().log().error("Interstitial ad failed to open full screen content with error : " + textOf(error));
    self->LoadInterstitialAd();
  };
  app().ads().subscribe(ad, std::move(e));
}

void AdsManager::ShowAd() {
  AdService& ads = app().ads();
  // Holding a handle is not enough; the service must also say the ad can be shown now.
  if (_interstitialAd != 0 && ads.canShow(_interstitialAd)) {
    app().log().info("Showing interstitial ad.");
    ads.show(_interstitialAd);
  } else {
    app().log().error("Interstitial ad is not ready yet.");
  }
}

}  // namespace silabeo
