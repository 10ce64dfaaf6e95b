// The host's advertising service seen through the engine: every completion and event
// is queued and delivered with the frame's other due work.
#pragma once

#include "engine/ads.h"

namespace silabeo {

class App;

// Wraps the callbacks given to initialize, loadInterstitial and subscribe so that they are posted
// to the App, while the other calls go straight to inner_ within the caller's own call.
class PostedAds final : public AdService {
 public:
  PostedAds(App& app, AdService& inner) : app_(app), inner_(inner) {}

  void initialize(std::function<void(const std::string&)> done) override;
  // No callback is involved, so the handle comes back directly.
  AdHandle createBanner(const std::string& adUnitId, BannerSize size, AdPosition position) override {
    return inner_.createBanner(adUnitId, size, position);
  }
  void loadBanner(AdHandle banner) override { inner_.loadBanner(banner); }
  void destroyBanner(AdHandle banner) override { inner_.destroyBanner(banner); }
  void loadInterstitial(const std::string& adUnitId,
                        std::function<void(AdHandle, const std::optional<AdError>&)> done) override;
  // Answers with the host's state at the moment of the call, which may be ahead of events still
  // queued.
  bool canShow(AdHandle interstitial) const override { return inner_.canShow(interstitial); }
  void show(AdHandle interstitial) override { inner_.show(interstitial); }
  void destroyInterstitial(AdHandle interstitial) override { inner_.destroyInterstitial(interstitial); }
  std::string responseInfo(AdHandle interstitial) const override { return inner_.responseInfo(interstitial); }
  void subscribe(AdHandle interstitial, InterstitialEvents events) override;

 private:
  // Neither object is owned; both must outlive this one.
  App& app_;
  AdService& inner_;
};

}  // namespace silabeo
