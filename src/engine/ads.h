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

}  // namespace silabeo
