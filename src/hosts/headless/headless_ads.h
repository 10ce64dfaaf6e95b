// A stand-in advertising service for headless runs and tests: it records what it is asked
// and answers as it is told, on the main loop when the host pumps it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"

namespace silabeo {

class HeadlessAds final : public AdService {
 public:
  // How the next interstitial loads end: fail with this error, or succeed.
  std::optional<std::string> failNextLoads;
  bool interstitialsReady = true;  // canShow answer for loaded interstitials
  std::string responseText = "headless test ad";

  void initialize(std::function<void(const std::string&)> done) override;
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

  // Completions wait here until the host pumps them between frames, as a real service would.
  void pump();
  std::size_t waiting() const { return queue_.size(); }

  // Events a real network would send, fired by a test.
  enum class Event { Paid, Impression, Clicked, Opened, Closed, Failed };
  // False when nothing listens to that interstitial's events.
  bool fire(AdHandle interstitial, Event event);

  // What the game asked for, in order ("initialize", "createBanner unit", ...).
  std::vector<std::string> calls;
  std::vector<AdHandle> liveBanners() const;
  std::vector<AdHandle> liveInterstitials() const;
  AdHandle lastInterstitial() const { return lastInterstitial_; }

 private:
  AdHandle next_ = 1;
  AdHandle lastInterstitial_ = 0;
  std::map<AdHandle, bool> banners_;
  std::map<AdHandle, bool> interstitials_;
  std::map<AdHandle, InterstitialEvents> events_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace silabeo
