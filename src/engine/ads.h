// The advertising service as the game sees it: banners, interstitials and their events.
// Every callback is delivered on the engine's main loop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace silabeo {

using AdHandle = std::uint32_t;  // 0 is none

struct AdError {
  std::string message;
};

enum class BannerSize { Standard };
enum class AdPosition { Top, Bottom };

struct InterstitialEvents {
  std::function<void(std::int64_t amount, const std::string& currency)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
  std::function<void()> fullScreenOpened;
  std::function<void()> fullScreenClosed;
  std::function<void(const std::optional<AdError>&)> fullScreenFailed;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void initialize(std::function<void(const std::string& status)> done) = 0;

  virtual AdHandle createBanner(const std::string& adUnitId, BannerSize size, AdPosition position) = 0;
  virtual void loadBanner(AdHandle banner) = 0;
  virtual void destroyBanner(AdHandle banner) = 0;

  // done receives the interstitial (0 for none) and an error, if any.
  virtual void loadInterstitial(const std::string& adUnitId,
                                std::function<void(AdHandle, const std::optional<AdError>&)> done) = 0;
  virtual bool canShow(AdHandle interstitial) const = 0;
  virtual void show(AdHandle interstitial) = 0;
  virtual void destroyInterstitial(AdHandle interstitial) = 0;
  // Text of the interstitial's response information; empty when it has none.
  virtual std::string responseInfo(AdHandle interstitial) const = 0;
  virtual void subscribe(AdHandle interstitial, InterstitialEvents events) = 0;
};

// No ad network: nothing is ever filled, so the game shows no ad. The App hands every
// answer back on its loop, so they may come inside the call here.
class NoAds final : public AdService {
 public:
  void initialize(std::function<void(const std::string& status)> done) override {
    if (done) done("no ads");
  }
  AdHandle createBanner(const std::string& adUnitId, BannerSize size, AdPosition position) override {
    (void)adUnitId;
    (void)size;
    (void)position;
    return 0;
  }
  void loadBanner(AdHandle banner) override { (void)banner; }
  void destroyBanner(AdHandle banner) override { (void)banner; }
  void loadInterstitial(const std::string& adUnitId,
                        std::function<void(AdHandle, const std::optional<AdError>&)> done) override {
    (void)adUnitId;
    if (done) done(0, AdError{"no ads on this device"});
  }
  bool canShow(AdHandle interstitial) const override {
    (void)interstitial;
    return false;
  }
  void show(AdHandle interstitial) override { (void)interstitial; }
  void destroyInterstitial(AdHandle interstitial) override { (void)interstitial; }
  std::string responseInfo(AdHandle interstitial) const override {
    (void)interstitial;
    return "";
  }
  void subscribe(AdHandle interstitial, InterstitialEvents events) override {
    (void)interstitial;
    (void)events;
  }
};

}  // namespace silabeo
