// Syllable cards, driven by a finger: speak on press, no collider while held, home after release.
#include <gtest/gtest.h>

#include "games/locas/arrastrar.h"
#include "fingers.h"
#include "hosts/headless/driver.h"
#include "games/pasoapaso/arrastrar1.h"

using namespace silabeo;

namespace {

// The defaults describe a card of game 3 whose clip matches the label "MA". Rows are written as
// brace lists, so the order of the fields matters: a tag can only be given after game4.
struct CardOnTable {
  const char* name;
  Vec3 home;
  bool game4 = false;
  const char* tag = "Numeros";
  std::vector<const char*> clips{"ma"};
};

// A camera, a target far right and the given cards.
void buildTable(App& a, const std::vector<CardOnTable>& cards) {
  GameObject& cam = a.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera();
  // The two spots have a position and no collider, so they serve as places to drag to and are not
  // pressed themselves.
  GameObject& spot = a.create("lejos");
  spot.setLocalPosition({6, 3, 0});
  GameObject& spot2 = a.create("medio");
  spot2.setLocalPosition({0, 3, 0});
  for (const CardOnTable& c : cards) {
    GameObject& o = a.create(c.name);
    o.setTag(c.tag);
    o.setLocalPosition(c.home);
    o.addLabel("MA");
    o.addCollider({1.5f, 1.5f});
    o.addGesture(GestureKind::Press);
    o.addGesture(GestureKind::Release);
    o.addGesture(GestureKind::Drag);
    std::vector<AudioClip> clips;
    for (const char* n : c.clips) clips.push_back(a.audio().clip(n));
    // The two games use separate component classes with the same clip list, which lets one table
    // hold cards of both.
    if (c.game4)
      o.addComponent<arrastrar1>().sonSila = clips;
    else
      o.addComponent<arrastrar>().sonSila = clips;
  }
}

class Cards : public FingerTest {
 protected:
  void open(std::vector<CardOnTable> cards) {
    // The cards are captured by value at both levels, so the scene builder has its own list and
    // does not depend on the argument of open() still being alive.
    d = std::make_unique<Driver>([cards](App& app) { app.registerScene("mesa", [cards](App& a) { buildTable(a, cards); }); });
    d->start("mesa");
    d->advance(2.5f);  // long after creation: a released card jumps home in one frame
  }
  Vec3 at(const char* name) { return d->get(name).localPosition(); }
};

// Only x and y are compared; a change in depth would go unnoticed here.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST_F(Cards, PressSpeaksAndDropsTheColliderReleaseBringsItBackThenHome) {
  open({{"A", {-4, -2, 0}}});
  ASSERT_EQ(d->press("A"), "A");
  EXPECT_EQ(d->host.soundCount("ma"), 1u);
  EXPECT_FALSE(d->get("A").colliderOn());
  d->moveTo("lejos");
  expectNear(at("A"), {6, 3, 0});
  EXPECT_EQ(d->release(), "A") << "the release reaches the card though its collider is off";
  EXPECT_TRUE(d->get("A").colliderOn());
  // The way home starts after a delay. The card is still where it was dropped 0.25 s after the
  // release and is home at 0.35 s, so the delay ends between the two.
  d->advance(0.25f);
  expectNear(at("A"), {6, 3, 0});
  d->advance(0.1f);
  expectNear(at("A"), {-4, -2, 0});
}

// The return switch is shared by the cards of the class. A's delayed call sets it, and B obeys it
// too, although the finger that holds B has not been lifted.
TEST_F(Cards, ACardHeldWhenAnotherCardsReturnBeginsIsPulledHomeToo) {
  open({{"A", {-4, -2, 0}}, {"B", {-1, -2, 0}}});
  d->drag("A", "lejos");
  d->press("B");
  d->moveTo("medio");
  d->advance(0.3f);  // A's delayed call fires while B is held
  expectNear(at("A"), {-4, -2, 0});
  expectNear(at("B"), {-1, -2, 0});
  EXPECT_TRUE(d->fingerDown());
  d->release();
}

// The scene is started by hand because open() lets 2.5 s pass, after which a card jumps home in
// one frame and there would be no glide to stop.
TEST_F(Cards, APressFreezesEveryCardOfTheClassOnItsWayHome) {
  // Young cards glide home; a press anywhere stops them where they are.
  d = std::make_unique<Driver>([](App& app) {
    app.registerScene("mesa", [](App& a) { buildTable(a, {{"A", {-4, -2, 0}}, {"B", {-1, -2, 0}}}); });
  });
  d->start("mesa");
  d->drag("A", "lejos");
  // At 0.32 s the delay is over and the glide has begun. The two assertions on x make sure the
  // card is between both ends; otherwise the freeze would prove nothing.
  d->advance(0.32f);
  Vec3 gliding = at("A");
  ASSERT_GT(gliding.x, -4.0f);
  ASSERT_LT(gliding.x, 6.0f);
  d->press("B");
  Vec3 frozen = at("A");
  d->advance(0.5f);
  expectNear(at("A"), frozen);
  // Letting go of B starts the return again, and A, frozen halfway, finishes its trip with it.
  d->release();
  d->advance(2.0f);
  expectNear(at("A"), {-4, -2, 0});
}

TEST_F(Cards, EveryClipNamedLikeTheLabelPlaysWhateverTheCase) {
  open({{"A", {-4, -2, 0}, false, "Numeros", {"MA", "ma", "me", "Ma"}}});
  d->press("A");
  // Matching ignores case and does not stop at the first hit: three of the four clips sound, in
  // list order, and "me" is left out.
  EXPECT_EQ(d->host.soundNames(), (std::vector<std::string>{"MA", "ma", "Ma"}));
  d->release();
}

// The tag decides only whether the card speaks. The collider is dropped on a press either way.
TEST_F(Cards, ACardNotTaggedNumerosIsSilentButStillLosesItsCollider) {
  open({{"A", {-4, -2, 0}, false, "Untagged"}});
  d->press("A");
  EXPECT_TRUE(d->host.sounds.empty());
  EXPECT_FALSE(d->get("A").colliderOn());
  d->release();
}

TEST_F(Cards, ReleasedAtHomeItStaysAtHome) {
  open({{"A", {-4, -2, 0}}});
  d->tap("A");
  d->advance(0.5f);
  expectNear(at("A"), {-4, -2, 0});
  // A tap leaves no distance to cover, so the length is 0. The position check above would also
  // fail on a NaN, the usual result of dividing zero by zero.
  EXPECT_EQ(d->get("A").getComponent<arrastrar>()->journeyLength, 0.0f);
}

TEST_F(Cards, ReactivatedCardsSpeakOncePerPress) {
  open({{"A", {-4, -2, 0}}});
  // If each activation added a press listener and the old ones stayed, one press would play the
  // clip several times; the count of 1 rules that out.
  for (int i = 0; i < 3; ++i) {
    GameObject& a = d->get("A");
    a.setActive(false);
    a.setActive(true);
  }
  d->press("A");
  EXPECT_EQ(d->host.soundCount("ma"), 1u);
  d->release();
}

// This is the counterpart of the test where B is pulled home: there both cards are of one class,
// here they are of two, so the return of A must leave G4 under its finger.
TEST_F(Cards, EachGameKeepsItsOwnReturnSwitch) {
  open({{"A", {-4, -2, 0}}, {"G4", {-1, -2, 0}, true}});
  // One finger holds game 4's card away from home ...
  d->press("G4");
  d->moveTo("medio");
  // ... while a second finger drags and drops game 3's card.
  Vec2 from = pointOf("A"), to = pointOf("lejos");
  // The same finger number, 2, has to go through down, glide and up, so that the first finger
  // keeps holding G4.
  ASSERT_EQ(down(from, 2), d->find("A"));
  glide(from, to, 2);
  up(to, 2);
  d->advance(0.4f);
  expectNear(at("A"), {-4, -2, 0});
  expectNear(at("G4"), {0, 3, 0});
  d->release();
  d->advance(0.4f);
  expectNear(at("G4"), {-1, -2, 0});
}

TEST_F(Cards, EarlyReleasesGlideAtTheRateSetByTheCardsAge) {
  // Released soon after creation, the card is still on its way 0.3 s later.
  d = std::make_unique<Driver>([](App& app) {
    app.registerScene("mesa", [](App& a) { buildTable(a, {{"A", {-4, -2, 0}}}); });
  });
  d->start("mesa");
  d->drag("A", "lejos");
  // A card created long ago would be home by now, as the first test shows; a young one is still
  // gliding.
  d->advance(0.35f);
  Vec3 p = at("A");
  EXPECT_GT(p.x, -4.0f);
  EXPECT_LT(p.x, 6.0f);
  d->advance(2.0f);
  expectNear(at("A"), {-4, -2, 0});
}

}  // namespace
