/*
 * Serves banners and full-screen cards from a local list of promotions, in place of an ad network.
 * Loading gives a handle its promotion; banners then share one panel and interstitials one card,
 * each built at first use and reused. Callbacks are posted through the app, not called directly.
 * Settings are read at each call, so ads can be turned off or made to fail while the app runs.
 */
#include "hosts/common/house_ads.h"

#include "engine/layers.h"
#include "engine/app.h"
#include "engine/settings_keys.h"
#include "engine/tap_action.h"

namespace silabeo {

namespace {

constexpr float kBannerHeight = 90;  // canvas units of the 1280x720 reference
// The game's own dark see-through veil, drawn flat: no screen-sized picture is made for it.
constexpr Color kVeil{0x1B / 255.0f, 0x2A / 255.0f, 0x4A / 255.0f, 0.45f};

Layout& stretch(GameObject& o) {
  Layout& l = o.addLayout();
  l.anchorMin = {0, 0};
  l.anchorMax = {1, 1};
  l.sizeDelta = {0, 0};
  return l;
}

Layout& centred(GameObject& o, Vec2 position, Vec2 size) {
  Layout& l = o.addLayout();
  l.anchoredPosition = position;
  l.sizeDelta = size;
  return l;
}

}  // namespace

HouseAds::HouseAds(std::vector<Promotion> promotions)
    : promotions_(std::move(promotions)), self_(std::make_shared<HouseAds*>(this)) {}

// The shared pointer is cleared first, so a tap action that outlives the service finds null and
// does nothing. The panels are destroyed through the app, and are left alone when the app is
// already gone.
HouseAds::~HouseAds() {
  *self_ = nullptr;
  // The panels belong to the run; they go with the service that drew them.
  if (App* a = app()) {
    if (GameObject* b = banner_.get()) a->destroy(*b);
    if (GameObject* c = card_.get()) a->destroy(*c);
  }
}

void HouseAds::attach(App& app) { app_ = app.weakSelf(); }

// Null before attach() and after the app has gone, so callers check it each time.
App* HouseAds::app() const {
  auto a = app_.lock();
  return a ? *a : nullptr;
}

bool HouseAds::off() const {
  App* a = app();
  // Having no app counts as off, which lets the loading code refuse without a case of its own.
  return a == nullptr || a->settings().getFlag(setting::kAdsOff);
}

bool HouseAds::failing() const {
  App* a = app();
  return a != nullptr && a->settings().getFlag(setting::kAdsFail);
}

void HouseAds::deliver(std::function<void()> fn) const {
  // Without an app the callback is dropped, so a caller cannot count on an answer then.
  if (App* a = app()) a->post(std::move(fn));
}

// The list must not be empty, or the modulo divides by zero; both load methods check this first.
// With three promotions, counts 3, 4 and 5 give 0, 1 and 2. Banners and interstitials share the
// count.
std::size_t HouseAds::takePromotion() { return nextPromotion_++ % promotions_.size(); }

// ---- banners ----

void HouseAds::initialize(std::function<void(const std::string&)> done) {
  // Read now, so the callback reports the state at the time of the call.
  std::string status = off() ? "off" : "ready";
  deliver([done, status] {
    if (done) done(status);
  });
}

AdHandle HouseAds::createBanner(const std::string& adUnitId, BannerSize, AdPosition position) {
  (void)adUnitId;  // one local inventory serves every unit
  // Banners and interstitials draw from one counter, so their handles do not collide. Nothing is
  // shown until loadBanner().
  AdHandle h = next_++;
  banners_[h] = Banner{position, false, 0};
  return h;
}

void HouseAds::loadBanner(AdHandle banner) {
  App* a = app();
  auto it = banners_.find(banner);
  if (a == nullptr || it == banners_.end()) return;
  if (off()) {
    a->log().info("HouseAds: advertising is off (ads.off); no banner");
    return;
  }
  if (failing()) {
    a->log().info("HouseAds: the banner does not load (ads.fail)");
    return;
  }
  if (promotions_.empty()) {
    a->log().info("HouseAds: no promotions to show; no banner");
    return;
  }
  it->second.loaded = true;
  // Loading the same banner again moves it on to the next promotion.
  it->second.promotion = takePromotion();
  refreshBanner();
}

void HouseAds::destroyBanner(AdHandle banner) {
  banners_.erase(banner);
  // Runs after the erase, so the panel turns to another loaded banner or is hidden.
  refreshBanner();
}

// One panel shows the newest loaded banner; with none it is put away.
void HouseAds::refreshBanner() {
  App* a = app();
  if (a == nullptr) return;
  const Banner* shown = nullptr;
  for (const auto& [h, b] : banners_)
    if (b.loaded) shown = &b;
  GameObject* o = banner_.get();
  if (shown == nullptr) {
    // Hidden, not destroyed, so the next banner can use the same panel.
    if (o != nullptr) o->setActive(false);
    return;
  }
  if (o == nullptr) {
    o = &a->create(kBanner);
    o->setOrder(layer::kAdBanner);
    o->addSprite("anuncio_banner");
    Label& text = o->addLabel();
    text.fontSize = 34;
    text.color = {0.11f, 0.16f, 0.29f, 1};
    a->keepAcrossLoads(*o);
    banner_ = Ref<GameObject>(o);
  }
  // Set at each refresh, since the banner now shown may have another position. Anchors and pivot
  // share one edge, y = 1 for the top and 0 otherwise, so the panel lies inside the screen.
  bool top = shown->position == AdPosition::Top;
  Layout& l = o->addLayout();
  l.anchorMin = {0, top ? 1.0f : 0.0f};
  l.anchorMax = {1, top ? 1.0f : 0.0f};
  l.pivot = {0.5f, top ? 1.0f : 0.0f};
  l.anchoredPosition = {0, 0};
  l.sizeDelta = {0, kBannerHeight};
  o->label()->text = promotions_[shown->promotion].text;
  o->setActive(true);
}

// ---- interstitials ----

void HouseAds::loadInterstitial(const std::string& adUnitId,
                                std::function<void(AdHandle, const std::optional<AdError>&)> done) {
  // The first reason that applies is the one reported; being off comes before a forced failure.
  std::optional<AdError> error;
  if (off())
    error = AdError{"advertising is off (ads.off)"};
  else if (failing())
    error = AdError{"house ads fail every load (ads.fail)"};
  else if (adUnitId.empty())
    error = AdError{"no ad unit identifier"};
  else if (promotions_.empty())
    error = AdError{"no promotions to show"};
  if (error) {
    deliver([done, error] {
      // Handle 0 goes with an error, and `showing_` uses 0 for no card on the screen.
      if (done) done(0, error);
    });
    return;
  }
  AdHandle h = next_++;
  // The promotion is fixed at loading, so responseInfo() can name it before the card is shown.
  interstitials_[h] = Interstitial{takePromotion(), false, {}};
  deliver([done, h] {
    if (done) done(h, std::nullopt);
  });
}

bool HouseAds::canShow(AdHandle interstitial) const {
  auto it = interstitials_.find(interstitial);
  // Each ad is shown once, and one at a time. The setting is asked again because ads may have been
  // turned off since loading.
  return it != interstitials_.end() && !it->second.used && showing_ == 0 && !off();
}

GameObject& HouseAds::cardObject() {
  if (GameObject* c = card_.get()) return *c;
  App& a = *app();
  // The actions hold a weak pointer to the service's own pointer: if the service is gone, the lock
  // fails or gives null, and the tap is ignored.
  std::weak_ptr<HouseAds*> self = self_;
  auto reach = [self](void (HouseAds::*what)()) {
    return [self, what] {
      if (auto s = self.lock(); s && *s) ((*s)->*what)();
    };
  };
  // The veil covers the screen and takes every tap, so nothing of the scene is hit behind it.
  GameObject& veil = a.create(kCard);
  veil.setOrder(layer::kAdCard);
  stretch(veil);
  veil.addFill(kVeil);
  veil.addCollider();

  // show() finds the parts by position: the promotion is child 0 of the veil, and the picture and
  // text are children 0 and 1 of the promotion. Keep this order of creation, or change show() with
  // it.
  GameObject& promo = a.create(kPromo, &veil);
  promo.setOrder(layer::kAdCard + 1);
  centred(promo, {0, -20}, {880, 607});
  promo.addSprite("anuncio_tarjeta");
  promo.addCollider();
  promo.addGesture(GestureKind::Tap);
  promo.addComponent<TapAction>(reach(&HouseAds::promoTapped));

  GameObject& picture = a.create("HouseAdPicture", &promo);
  picture.setOrder(layer::kAdCard + 2);
  centred(picture, {0, 0}, {270, 270});
  picture.addSprite("");

  GameObject& text = a.create("HouseAdText", &promo);
  text.setOrder(layer::kAdCard + 2);
  centred(text, {0, -210}, {800, 80});
  Label& l = text.addLabel();
  l.fontSize = 40;
  l.color = {0.11f, 0.16f, 0.29f, 1};

  GameObject& close = a.create(kClose, &promo);
  close.setOrder(layer::kAdCard + 3);
  Layout& cl = close.addLayout();
  cl.anchorMin = cl.anchorMax = {1, 1};
  cl.anchoredPosition = {-60, -60};
  cl.sizeDelta = {110, 110};
  close.addSprite("boton_cerrar");
  close.addCollider();
  close.addGesture(GestureKind::Tap);
  close.addComponent<TapAction>(reach(&HouseAds::closeTapped));

  a.keepAcrossLoads(veil);
  // Stays hidden until show() has filled in the picture and text.
  veil.setActive(false);
  card_ = Ref<GameObject>(&veil);
  return veil;
}

void HouseAds::show(AdHandle interstitial) {
  auto it = interstitials_.find(interstitial);
  if (!canShow(interstitial)) {
    if (it != interstitials_.end()) {
      // The handler is copied, since the ad may be destroyed before the posted call runs. An
      // unknown handle has no handlers, so its failure is silent.
      auto failed = it->second.events.fullScreenFailed;
      std::optional<AdError> e = AdError{"house ad " + std::to_string(interstitial) + " cannot be shown now"};
      deliver([failed, e] {
        if (failed) failed(e);
      });
    }
    return;
  }
  Interstitial& ad = it->second;
  // Stays set after closing, so showing again takes a new load.
  ad.used = true;
  showing_ = interstitial;
  GameObject& veil = cardObject();
  const Promotion& p = promotions_[ad.promotion];
  GameObject* promo = veil.child(0);
  promo->child(0)->sprite()->picture = p.picture;
  promo->child(1)->label()->text = p.text;
  veil.setActive(true);
  // Taken from the ad at this moment, so handlers must be subscribed before show(). One posted
  // call runs both, opened first.
  auto opened = ad.events.fullScreenOpened;
  auto impression = ad.events.impressionRecorded;
  deliver([opened, impression] {
    if (opened) opened();
    if (impression) impression();
  });
}

void HouseAds::closeTapped() {
  auto it = interstitials_.find(showing_);
  // Cleared before the closed event is posted, so its handler can show another ad. The card is
  // hidden even if the ad's entry is gone.
  showing_ = 0;
  if (GameObject* c = card_.get()) c->setActive(false);
  if (it == interstitials_.end()) return;
  auto closed = it->second.events.fullScreenClosed;
  deliver([closed] {
    if (closed) closed();
  });
}

void HouseAds::promoTapped() {
  auto it = interstitials_.find(showing_);
  // The card stays open after a tap; closing it is left to closeTapped().
  if (it == interstitials_.end()) return;
  // A click leads nowhere: the promotion only says what exists. Leaving the app is for grown-ups.
  auto clicked = it->second.events.clicked;
  deliver([clicked] {
    if (clicked) clicked();
  });
}

void HouseAds::destroyInterstitial(AdHandle interstitial) {
  // Destroying the ad on the screen also hides the card, but posts no closed event. Otherwise
  // `showing_` would keep canShow() false for the others.
  if (showing_ == interstitial && showing_ != 0) {
    showing_ = 0;
    if (GameObject* c = card_.get()) c->setActive(false);
  }
  interstitials_.erase(interstitial);
}

std::string HouseAds::responseInfo(AdHandle interstitial) const {
  auto it = interstitials_.find(interstitial);
  if (it == interstitials_.end()) return "";
  return "house ad \"" + promotions_[it->second.promotion].text + "\", served from local content";
}

void HouseAds::subscribe(AdHandle interstitial, InterstitialEvents events) {
  auto it = interstitials_.find(interstitial);
  // Replaces the whole set of handlers, so one left out of `events` is no longer called. An
  // unknown handle is ignored.
  if (it != interstitials_.end()) it->second.events = std::move(events);
}

}  // namespace silabeo
