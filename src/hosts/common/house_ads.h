// Serves the publisher's own promotions as the ad service of a device with no ad network.
// A banner across the top and a full-screen card with a close button, drawn as screen-space
// panels of the run from local pictures; what they say is content (assets/promotions.tsv). It sends nothing over the network and keeps nothing
// about anyone. The setting "ads.off" turns advertising off; "ads.fail" makes every load
// fail, so that the game's error paths run for real.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hosts/common/promotions.h"
#include "engine/ads.h"
#include "engine/ref.h"

namespace silabeo {

class App;
class GameObject;

class HouseAds final : public AdService {
 public:
  // Names of the panels, for tests and scripted fingers.
  static constexpr const char* kBanner = "HouseAdBanner";
  static constexpr const char* kCard = "HouseAdCard";    // the veil over the whole screen
  static constexpr const char* kPromo = "HouseAdPromo";  // the card itself: a tap is a click
  static constexpr const char* kClose = "HouseAdClose";

  // With no promotions every load fails, saying so.
  explicit HouseAds(std::vector<Promotion> promotions);
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  // The run whose screen shows the ads. The App takes its service when it is made, so a
  // host makes this first, lends it as Host::ads (services()), and attaches the App once it
  // exists. Until then, and after the run has ended, nothing is drawn or delivered.
  void attach(App& app);

  void initialize(std::function<void(const std::string& status)> done) override;
  AdHandle createBanner(const std::string& adUnitId, BannerSize size, AdPosition position) override;
  void loadBanner(AdHandle banner) override;
  void destroyBanner(AdHandle banner) override;
  void loadInterstitial(const std::string& adUnitId,
                        std::function<void(AdHandle, const std::optional<AdError>&)> done) override;
  bool canShow(AdHandle interstitial) const override;
  void show(AdHandle interstitial) override;
  void destroyInterstitial(AdHandle interstitial) override;
  std::string responseInfo(AdHandle interstitial) const override;
  void subscribe(AdHandle interstitial, InterstitialEvents events) override;

 private:
  struct Banner {
    AdPosition position = AdPosition::Top;
    bool loaded = false;
    std::size_t promotion = 0;
  };
  struct Interstitial {
    std::size_t promotion = 0;
    bool used = false;  // an interstitial is shown once
    InterstitialEvents events;
  };

  App* app() const;
  bool off() const;
  bool failing() const;
  // Completions and events come later, as a network's would: never inside the call.
  void deliver(std::function<void()> fn) const;
  std::size_t takePromotion();
  void refreshBanner();
  GameObject& cardObject();
  void closeTapped();
  void promoTapped();

  std::vector<Promotion> promotions_;
  std::size_t nextPromotion_ = 0;
  std::weak_ptr<App*> app_;
  std::shared_ptr<HouseAds*> self_;  // the panels' tap actions reach this service through it
  AdHandle next_ = 1;
  std::map<AdHandle, Banner> banners_;
  std::map<AdHandle, Interstitial> interstitials_;
  AdHandle showing_ = 0;
  Ref<GameObject> banner_;
  Ref<GameObject> card_;
};

}  // namespace silabeo
