// Drives the advertising service for the screen that carries it.
// A banner at the top and an interstitial loaded ahead, reloaded whenever one has closed or
// failed to open. Every step goes to the log; the child sees only the ads.
#pragma once

#include <string>

#include "engine/app.h"

namespace silabeo {

class AdsManager : public ComponentOf<AdsManager> {
 public:
  // Handles owned by the manager: each is destroyed before it is replaced, and both go
  // with the manager's screen.
  AdHandle bannerView = 0;
  AdHandle _interstitialAd = 0;
  std::string _adUnitIdBanner;
  std::string _adUnitIdInterstitial;

  void start() override;
  void onDisable() override;
  void LoadInterstitialAd();
  void ShowAd();

 private:
  void RequestBanner();
  void RegisterEventHandlers(AdHandle ad);
  void cargado(AdHandle ad, const std::optional<AdError>& error);
};

}  // namespace silabeo
