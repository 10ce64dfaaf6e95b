// The ad service on a desktop, where there is no ad network.
// Initialising succeeds, banners are only logged, interstitials fail to load with
// "no ads on the desktop". Every callback waits for pump(), called between frames.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "platform/ads.h"
#include "platform/log.h"

namespace silabeo {

class DesktopAds final : public AdService {
 public:
  static constexpr const char* kNoAds = "no ads on the desktop";

  explicit DesktopAds(Log& log) : log_(log) {}

  void initialize(std::function<void(const std::string&)> done) override;
  AdHandle createBanner(const std::string& adUnitId, BannerSize size, AdPosition position) override;
  void loadBanner(AdHandle banner) override;
  void destroyBanner(AdHandle banner) override;
  void loadInterstitial(const std::string& adUnitId,
                        std::function<void(AdHandle, const std::optional<AdError>&)> done) override;
  bool canShow(AdHandle) const override { return false; }
  void show(AdHandle interstitial) override;
  void destroyInterstitial(AdHandle interstitial) override { events_.erase(interstitial); }
  std::string responseInfo(AdHandle) const override { return ""; }
  void subscribe(AdHandle interstitial, InterstitialEvents events) override;

  void pump();
  std::size_t waiting() const { return queue_.size(); }

 private:
  Log& log_;
  AdHandle next_ = 1;
  std::set<AdHandle> banners_;
  std::map<AdHandle, InterstitialEvents> events_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace silabeo
