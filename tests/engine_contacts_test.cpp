// Trigger contacts: each arrival is reported once to both objects, and handlers may change
// the scene while the arrivals of a step are handed out.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// A trigger "hueco" at the origin and a plain collider "pieza" over it, collider off.
class TriggerContacts : public EngineTest {
 protected:
  void SetUp() override {
    open([this](App& a) {
      GameObject& hueco = a.create("hueco");
      hueco.addCollider({2, 2}, true);
      addProbe(hueco, j);
      GameObject& pieza = a.create("pieza");
      pieza.addCollider({1, 1}).enabled = false;
      addProbe(pieza, j);
    });
  }
  GameObject& pieza() { return d->get("pieza"); }
  void expectBothSides(std::size_t n) {
    EXPECT_EQ(count(j, "hueco:enter:pieza"), n);
    EXPECT_EQ(count(j, "pieza:enter:hueco"), n) << "each side hears of the other";
  }
};

TEST_F(TriggerContacts, AnArrivalIsReportedOnceToBothAndAgainOnlyAfterTheySeparate) {
  d->advance(0.2f);
  expectBothSides(0);
  pieza().setColliderOn(true);
  d->advance(0.1f);
  expectBothSides(1);
  d->advance(1);
  expectBothSides(1);  // staying together is not a new arrival

  pieza().setPosition({5, 0, 0});
  d->advance(0.1f);
  expectBothSides(1);
  pieza().setPosition({0.5f, 0.5f, 0});
  d->advance(0.1f);
  expectBothSides(2);

  pieza().setColliderOn(false);
  d->advance(0.1f);
  pieza().setColliderOn(true);
  d->advance(0.1f);
  expectBothSides(3);  // a collider switched off and on over the trigger arrives again

  GameObject& p = pieza();
  p.setActive(false);
  d->advance(0.1f);
  p.setActive(true);
  d->advance(0.1f);
  expectBothSides(4);  // so does an object put to sleep and woken
}

TEST_F(TriggerContacts, AnArrivalWaitsForAFixedStep) {
  pieza().setColliderOn(true);
  app().frame(0.001f);
  expectBothSides(0);
  app().frame(App::kFixedStep);
  expectBothSides(1);
}

struct PairCase {
  const char* name;
  bool aTrigger, bTrigger;
  Vec3 bAt;
  Vec3 parentScale;  // of b's parent
  bool arrives;
};

TEST(ContactPairs, OnlyOverlappingBoxesWithATriggerAmongThemArrive) {
  const PairCase cases[] = {
      {"two plain colliders", false, false, {0, 0, 0}, {1, 1, 1}, false},
      {"trigger and plain", true, false, {0, 0, 0}, {1, 1, 1}, true},
      {"plain and trigger", false, true, {0, 0, 0}, {1, 1, 1}, true},
      {"two triggers", true, true, {0, 0, 0}, {1, 1, 1}, true},
      {"apart along x", true, false, {1.2f, 0, 0}, {1, 1, 1}, false},
      {"apart along y only", true, false, {0, 1.2f, 0}, {1, 1, 1}, false},
      {"corners overlapping", true, false, {0.9f, -0.9f, 0}, {1, 1, 1}, true},
      {"apart until the parent's scale grows b", true, false, {1.4f, 0, 0}, {3, 3, 1}, true},
      {"touching until the parent's scale shrinks b", true, false, {0.7f, 0, 0}, {0.2f, 0.2f, 1}, false},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    Driver d([&](App& app) {
      app.registerScene("par", [&](App& a) {
        GameObject& o = a.create("a");
        o.addCollider({1, 1}, c.aTrigger);
        addProbe(o, j);
        GameObject& parent = a.create("padre");
        parent.setLocalScale(c.parentScale);
        GameObject& b = a.create("b", &parent);
        b.addCollider({1, 1}, c.bTrigger);
        b.setPosition(c.bAt);
        addProbe(b, j);
      });
    });
    d.start("par");
    d.advance(0.2f);
    EXPECT_EQ(count(j, "a:enter:b"), c.arrives ? 1u : 0u);
    EXPECT_EQ(count(j, "b:enter:a"), c.arrives ? 1u : 0u);
  }
}

// Many colliders at once, long and short, before and after a trigger along x: every pair that
// overlaps with a trigger among it arrives once, to both, and no other pair does.
TEST(ContactPairs, AmongManyBoxesEveryOverlapWithATriggerArrivesOnceAndNoOther) {
  struct Box {
    const char* name;
    Vec2 at, size;
    bool trigger;
  };
  const Box boxes[] = {
      {"hueco", {0, 0}, {2, 2}, true},
      {"larga", {-6, 0.5f}, {14, 0.5f}, false},       // starts far before the trigger and spans it
      {"corta", {-3, 0}, {1, 1}, false},              // before it, ends short of it
      {"roza", {-1.4f, 0.9f}, {1, 1}, false},         // before it, reaches over its corner
      {"despues", {1.5f, -0.5f}, {1.5f, 1}, false},   // after it, starts inside it
      {"lejos", {4, 0}, {1, 1}, false},               // after it, apart (the long one reaches it)
      {"arriba", {0, 3}, {1, 1}, false},              // the same x, apart along y
      {"otro", {0.8f, 0.8f}, {1, 1}, true},           // a second trigger over the first
      {"gemela", {-3.2f, 0.1f}, {1, 1}, false},       // plain over plain: never a contact
  };
  auto meet = [](const Box& a, const Box& b) {
    return std::fabs(a.at.x - b.at.x) < (a.size.x + b.size.x) / 2 && std::fabs(a.at.y - b.at.y) < (a.size.y + b.size.y) / 2;
  };
  Journal j;
  Driver d([&](App& app) {
    app.registerScene("muchas", [&](App& a) {
      for (const Box& b : boxes) {
        GameObject& o = a.create(b.name);
        o.addCollider(b.size, b.trigger);
        o.setPosition({b.at.x, b.at.y, 0});
        addProbe(o, j);
      }
    });
  });
  d.start("muchas");
  d.advance(0.2f);
  for (const Box& a : boxes)
    for (const Box& b : boxes) {
      if (&a == &b) continue;
      const bool arrives = (a.trigger || b.trigger) && meet(a, b);
      EXPECT_EQ(count(j, std::string(a.name) + ":enter:" + b.name), arrives ? 1u : 0u) << a.name << " and " << b.name;
    }
  EXPECT_EQ(count(j, "hueco:enter:larga"), 1u) << "the case that matters most is among those checked";
}

// A tween that only scales an object may be skipped over when no size it takes makes a contact
// begin: the same colliders overlap it at the smallest and the largest.
TEST(ContactPairs, ScalingMeetsNothingOnlyWhenNoSizeInTheRangeMakesAContactBegin) {
  struct Case {
    const char* name;
    bool otherTrigger;
    Vec3 otherAt;
    float most;  // times the present size
    bool childCollider;
    bool meetsNothing;
  };
  const Case cases[] = {
      {"far from a trigger", true, {3, 0, 0}, 1.3f, false, true},
      {"grows into a trigger", true, {1.1f, 0, 0}, 1.3f, false, false},
      {"already over the trigger", true, {0.5f, 0, 0}, 1.3f, false, true},
      {"grows into a plain collider: no contact between two", false, {1.1f, 0, 0}, 1.3f, false, true},
      {"its trigger child grows with it, far from a collider", false, {3, 0, 0}, 1.3f, true, true},
      {"its trigger child grows with it into a collider", false, {1.1f, 0, 0}, 1.3f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d([&](App& app) {
      app.registerScene("par", [&](App& a) {
        GameObject& o = a.create("a");
        o.addCollider({1, 1});
        if (c.childCollider) {
          // A trigger at the right edge of a plain "a": only it can meet a plain collider beside.
          GameObject& hijo = a.create("hijo", &o);
          hijo.addCollider({0.2f, 0.2f}, true);
          hijo.setPosition({0.4f, 0, 0});
        }
        GameObject& other = a.create("b");
        other.addCollider({1, 1}, c.otherTrigger);
        other.setPosition(c.otherAt);
      });
    });
    d.start("par");
    d.advance(0.1f);
    EXPECT_EQ(d.app().scalingMeetsNothing(d.get("a"), 1.0f, c.most), c.meetsNothing);
  }
}

TEST_F(TriggerContacts, ObjectsThatCannotTouchNeverArrive) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> spoil;
  };
  const Case cases[] = {
      {"collider off", [](GameObject& o) { o.setColliderOn(false); }},
      {"inactive", [](GameObject& o) { o.setActive(false); }},
      {"parent inactive",
       [](GameObject& o) {
         GameObject& p = o.app().create("padre");
         o.setParent(&p);
         p.setActive(false);
       }},
      {"destroyed", [](GameObject& o) { o.app().destroy(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    j.clear();
    GameObject& otra = app().create("otra");
    otra.addCollider({1, 1});
    c.spoil(otra);
    d->advance(0.2f);
    EXPECT_EQ(count(j, "hueco:enter:otra"), 0u);
  }
}

struct DispatchCase {
  const char* name;
  // What the trigger does on each arrival; `other` is the object that arrived.
  std::function<void(Probe& self, GameObject& other)> act;
  std::vector<std::string> heard;  // the pieces the trigger hears of, each exactly once
  bool piecesHear;                 // and they hear of it (nothing took them away first)
};

class ChangesDuringDispatch : public EngineTest, public ::testing::WithParamInterface<DispatchCase> {};

// Three pieces arrive on one trigger in the same step, and the trigger's handler changes the
// scene on each arrival. The step goes on safely, the pairs it already holds skip whatever
// was destroyed or put to sleep, and the next step sees the change.
TEST_P(ChangesDuringDispatch, AreSafeAndSeenByTheNextStep) {
  open([this](App& a) {
    for (const char* name : {"p1", "p2", "p3"}) {
      GameObject& p = a.create(name);
      p.addCollider({1, 1}).enabled = false;
      addProbe(p, j);
    }
    GameObject& hueco = a.create("hueco");
    hueco.addCollider({2, 2}, true);
    addProbe(hueco, j).act["enter"] = [act = GetParam().act](Probe& self) { act(self, *self.lastOther); };
  });
  for (const char* name : {"p1", "p2", "p3"}) d->get(name).setColliderOn(true);
  d->advance(1);
  const auto& heard = GetParam().heard;
  for (std::string name : {"p1", "p2", "p3", "p1(Clone)", "p2(Clone)", "p3(Clone)"}) {
    SCOPED_TRACE(name);
    const std::size_t want = std::count(heard.begin(), heard.end(), name) != 0 ? 1u : 0u;
    EXPECT_EQ(count(j, "hueco:enter:" + name), want);
    if (GetParam().piecesHear)
      EXPECT_EQ(count(j, name + ":enter:hueco"), want);
    else
      EXPECT_LE(count(j, name + ":enter:hueco"), want);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ChangesDuringDispatch,
    ::testing::Values(
        DispatchCase{"DestroysTheArrival",
                     [](Probe& s, GameObject& other) { s.app().destroy(other); },
                     {"p1", "p2", "p3"},
                     false},
        DispatchCase{"DestroysEveryPiece",
                     [](Probe& s, GameObject&) {
                       for (const char* n : {"p1", "p2", "p3"})
                         if (GameObject* p = s.app().find(n)) s.app().destroy(*p);
                     },
                     {"p1"},
                     false},
        DispatchCase{"DestroysItself", [](Probe& s, GameObject&) { s.app().destroy(s.gameObject()); }, {"p1"}, false},
        DispatchCase{"SwitchesTheArrivalsColliderOff",
                     [](Probe&, GameObject& other) { other.setColliderOn(false); },
                     {"p1", "p2", "p3"},
                     true},
        DispatchCase{"SwitchesItsOwnColliderOff",
                     [](Probe& s, GameObject&) { s.gameObject().setColliderOn(false); },
                     {"p1", "p2", "p3"},
                     true},
        DispatchCase{"PutsTheArrivalToSleep",
                     [](Probe&, GameObject& other) { other.setActive(false); },
                     {"p1", "p2", "p3"},
                     false},
        DispatchCase{"ClonesTheArrivalOntoItself",
                     [](Probe& s, GameObject& other) {
                       if (other.name().find("(Clone)") == std::string::npos) s.app().clone(other, {0, 0, 0});
                     },
                     {"p1", "p2", "p3", "p1(Clone)", "p2(Clone)", "p3(Clone)"},
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContacts, WhicheverSideHearsFirstAndDestroysTheOtherTheOtherHearsNothing) {
  for (const char* name : {"hueco", "pieza"})
    d->get(name).getComponent<Probe>()->act["enter"] = [](Probe& p) { p.app().destroy(*p.lastOther); };
  pieza().setColliderOn(true);
  d->advance(0.2f);
  EXPECT_EQ(count(j, "hueco:enter:pieza") + count(j, "pieza:enter:hueco"), 1u);
  EXPECT_TRUE((app().find("pieza") == nullptr) != (app().find("hueco") == nullptr));
}

}  // namespace
