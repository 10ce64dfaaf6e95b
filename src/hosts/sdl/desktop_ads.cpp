/*
 * Stands in for an ad network by logging each request and queueing the callbacks it owes. Handles
 * come from one counter, and a set of live banners exposes loads or destroys of unknown ones.
 * Nothing calls back from inside a request: the queued functions run when pump is called, which
 * the owner must do regularly.
 */
#include "hosts/sdl/desktop_ads.h"

#include <string>

namespace silabeo {

void DesktopAds::initialize(std::function<void(const std::string&)> done) {
  log_.info("ads: no ad network on the desktop; banners are only logged and interstitials never load");
  // An empty callback is not queued, since calling an empty std::function throws.
  if (done) queue_.push_back([done = std::move(done)] { done("desktop: no ad network"); });
}

AdHandle DesktopAds::createBanner(const std::string& adUnitId, BannerSize, AdPosition position) {
  AdHandle h = next_++;
  banners_.insert(h);
  log_.info("ads: banner " + std::to_string(h) + " for unit \"" + adUnitId + "\" at the " +
            (position == AdPosition::Top ? "top" : "bottom") + " (not shown on the desktop)");
  return h;
}

void DesktopAds::loadBanner(AdHandle banner) {
  if (banners_.count(banner) == 0) {
    log_.error("ads: load of banner " + std::to_string(banner) + ", which does not exist");
    return;
  }
  log_.info("ads: banner " + std::to_string(banner) + " loaded");
}

void DesktopAds::destroyBanner(AdHandle banner) {
  // erase returns how many it removed, so destroying a banner twice is logged as an error the
  // second time.
  if (banners_.erase(banner) == 0) {
    log_.error("ads: destroy of banner " + std::to_string(banner) + ", which does not exist");
    return;
  }
  log_.info("ads: banner " + std::to_string(banner) + " destroyed");
}

void DesktopAds::loadInterstitial(const std::string& adUnitId,
                                  std::function<void(AdHandle, const std::optional<AdError>&)> done) {
  log_.info("ads: interstitial for unit \"" + adUnitId + "\" not loaded: " + kNoAds);
  // Handle 0 is never a banner's, as the counter starts at 1.
  if (done) queue_.push_back([done = std::move(done)] { done(0, AdError{kNoAds}); });
}

void DesktopAds::show(AdHandle interstitial) {
  log_.error("ads: interstitial " + std::to_string(interstitial) + " cannot be shown: " + kNoAds);
  auto it = events_.find(interstitial);
  // The handler is copied into the queue, so it still runs if the interstitial is destroyed before
  // the next pump.
  if (it != events_.end() && it->second.fullScreenFailed)
    queue_.push_back([fn = it->second.fullScreenFailed] { fn(AdError{kNoAds}); });
}

void DesktopAds::subscribe(AdHandle interstitial, InterstitialEvents events) {
  // A second subscription replaces the first.
  events_[interstitial] = std::move(events);
}

void DesktopAds::pump() {
  // Callbacks may ask for more; those wait for the next pump, as a network's would.
  std::deque<std::function<void()>> now;
  // Swapping also keeps the loop valid, since pushing to a deque during iteration invalidates its
  // iterators. If two callbacks wait and the first queues another, this pump runs two and leaves
  // one.
  now.swap(queue_);
  for (auto& fn : now) fn();
}

}  // namespace silabeo
