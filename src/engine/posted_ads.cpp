#include "engine/posted_ads.h"

#include "engine/app.h"

namespace silabeo {

namespace {
// The host may call back after the run has ended; then there is nobody to tell.
void post(const std::weak_ptr<App*>& app, std::function<void()> fn) {
  if (auto a = app.lock()) (*a)->post(std::move(fn));
}
}  // namespace

void PostedAds::initialize(std::function<void(const std::string&)> done) {
  auto app = app_.weakSelf();
  inner_.initialize([app, done](const std::string& status) {
    post(app, [done, status] {
      if (done) done(status);
    });
  });
}

void PostedAds::loadInterstitial(const std::string& adUnitId,
                                 std::function<void(AdHandle, const std::optional<AdError>&)> done) {
  auto app = app_.weakSelf();
  inner_.loadInterstitial(adUnitId, [app, done](AdHandle ad, const std::optional<AdError>& error) {
    post(app, [done, ad, error] {
      if (done) done(ad, error);
    });
  });
}

void PostedAds::subscribe(AdHandle interstitial, InterstitialEvents e) {
  auto app = app_.weakSelf();
  InterstitialEvents wrapped;
  // Each event is copied into the queue; a handler that is not set is simply skipped.
  wrapped.paid = [app, f = e.paid](std::int64_t amount, const std::string& currency) {
    post(app, [f, amount, currency] {
      if (f) f(amount, currency);
    });
  };
  auto plain = [app](std::function<void()> f) {
    return [app, f] {
      post(app, [f] {
        if (f) f();
      });
    };
  };
  wrapped.impressionRecorded = plain(e.impressionRecorded);
  wrapped.clicked = plain(e.clicked);
  wrapped.fullScreenOpened = plain(e.fullScreenOpened);
  wrapped.fullScreenClosed = plain(e.fullScreenClosed);
  wrapped.fullScreenFailed = [app, f = e.fullScreenFailed](const std::optional<AdError>& error) {
    post(app, [f, error] {
      if (f) f(error);
    });
  };
  inner_.subscribe(interstitial, std::move(wrapped));
}

}  // namespace silabeo
