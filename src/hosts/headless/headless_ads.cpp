/*
 * Answers ad requests without showing anything, logging many of them as text in `calls`.
 * Completions wait in a queue until pump() runs them, so a caller is not called back from inside
 * its own request. A load hands over a handle, subscribe ties listeners to it, and fire() sends
 * them an event on demand. Banners and interstitials draw handles from one counter that starts at
 * 1, which leaves 0 to mean no ad.
 */
#include "hosts/headless/headless_ads.h"

namespace silabeo {

void HeadlessAds::initialize(std::function<void(const std::string&)> done) {
  calls.push_back("initialize");
  queue_.push_back([done] {
    if (done) done("ready");
  });
}

AdHandle HeadlessAds::createBanner(const std::string& adUnitId, BannerSize, AdPosition position) {
  AdHandle h = next_++;
  banners_[h] = true;
  calls.push_back("createBanner " + adUnitId + (position == AdPosition::Top ? " top" : " bottom"));
  return h;
}

void HeadlessAds::loadBanner(AdHandle banner) { calls.push_back("loadBanner " + std::to_string(banner)); }

void HeadlessAds::destroyBanner(AdHandle banner) {
  banners_.erase(banner);
  calls.push_back("destroyBanner " + std::to_string(banner));
}

void HeadlessAds::loadInterstitial(const std::string& adUnitId,
                                   std::function<void(AdHandle, const std::optional<AdError>&)> done) {
  calls.push_back("loadInterstitial " + adUnitId);
  // The setting is not used up by a load: later loads fail too until it is cleared. The error is
  // copied into the queued call, so changing the setting afterwards does not alter it.
  if (failNextLoads) {
    AdError e{*failNextLoads};
    queue_.push_back([done, e] {
      if (done) done(0, e);
    });
    return;
  }
  AdHandle h = next_++;
  // The ad counts as live from the request on, so canShow can be true before the completion has
  // been pumped.
  interstitials_[h] = true;
  lastInterstitial_ = h;
  queue_.push_back([done, h] {
    if (done) done(h, std::nullopt);
  });
}

bool HeadlessAds::canShow(AdHandle interstitial) const {
  return interstitialsReady && interstitials_.count(interstitial) != 0;
}

// Only logged: the opened and closed events come when fire() is called for them.
void HeadlessAds::show(AdHandle interstitial) { calls.push_back("show " + std::to_string(interstitial)); }

void HeadlessAds::destroyInterstitial(AdHandle interstitial) {
  interstitials_.erase(interstitial);
  events_.erase(interstitial);
  calls.push_back("destroyInterstitial " + std::to_string(interstitial));
}

std::string HeadlessAds::responseInfo(AdHandle interstitial) const {
  return interstitials_.count(interstitial) != 0 ? responseText : "";
}

void HeadlessAds::subscribe(AdHandle interstitial, InterstitialEvents events) {
  events_[interstitial] = std::move(events);
}

void HeadlessAds::pump() {
  std::deque<std::function<void()>> now;
  // The queue is emptied before its calls run, so a load requested from within a completion waits
  // for the next pump.
  now.swap(queue_);
  for (auto& fn : now) fn();
}

bool HeadlessAds::fire(AdHandle interstitial, Event event) {
  auto it = events_.find(interstitial);
  if (it == events_.end()) return false;
  // A copy, because a listener may destroy this interstitial, which erases its entry while the
  // call is still running.
  InterstitialEvents e = it->second;
  switch (event) {
    case Event::Paid:
      if (e.paid) e.paid(1500, "USD");
      break;
    case Event::Impression:
      if (e.impressionRecorded) e.impressionRecorded();
      break;
    case Event::Clicked:
      if (e.clicked) e.clicked();
      break;
    case Event::Opened:
      if (e.fullScreenOpened) e.fullScreenOpened();
      break;
    case Event::Closed:
      if (e.fullScreenClosed) e.fullScreenClosed();
      break;
    case Event::Failed:
      if (e.fullScreenFailed) e.fullScreenFailed(AdError{"headless failure"});
      break;
  }
  return true;
}

std::vector<AdHandle> HeadlessAds::liveBanners() const {
  std::vector<AdHandle> out;
  for (const auto& [h, b] : banners_) out.push_back(h);
  return out;
}

std::vector<AdHandle> HeadlessAds::liveInterstitials() const {
  std::vector<AdHandle> out;
  for (const auto& [h, b] : interstitials_) out.push_back(h);
  return out;
}

}  // namespace silabeo
