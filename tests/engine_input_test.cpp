// Fingers on the screen: press, drag, release and tap on the objects they hit, with
// several fingers at once and fingers wherever a child may put them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_fixture.h"
#include "engine/input.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// 1280x720, size 5: 72 pixels per world unit, world (0, 0) at pixel (640, 360).
constexpr float kPpu = 72;

class Gestures : public EngineTest {
 protected:
  void SetUp() override {
    open([this](App& a) {
      addMainCamera(a);
      addProbe(addPiece(a, "pieza", {-4, -2, 0}, {1.6f, 1.6f}), j);
      addProbe(addPiece(a, "otra", {2, -2, 0}), j);
      a.create("meta").setLocalPosition({4, 0, 0});
    });
  }
  Probe& probe(const std::string& name) { return *app().find(name)->getComponent<Probe>(); }
  Vec3 at(const std::string& name) { return d->get(name).position(); }
  void down(int id, Vec2 p) { app().pointerDown(id, p.x, p.y); }
  void move(int id, Vec2 p) { app().pointerMove(id, p.x, p.y); }
  void up(int id, Vec2 p) { app().pointerUp(id, p.x, p.y); }
};

void expectAt(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(Gestures, APieceThatDropsItsColliderWhenPressedStillFollowsTheFingerAndHearsTheRelease) {
  probe("pieza").act["press"] = [](Probe& p) { p.gameObject().setColliderOn(false); };
  probe("pieza").act["release"] = [](Probe& p) { p.gameObject().setColliderOn(true); };
  const Vec2 home = pointOf("pieza");

  ASSERT_EQ(d->press("pieza"), "pieza");
  EXPECT_FALSE(d->get("pieza").colliderOn());
  EXPECT_EQ(app().hitTest(home.x, home.y), nullptr) << "its collider really is off";
  d->moveTo("meta");
  expectAt(at("pieza"), {4, 0, 0});
  EXPECT_EQ(d->release(), "pieza");
  EXPECT_EQ(entriesOf(withoutUpdates(j), "pieza"), (Journal{"awake", "onEnable", "start", "press", "release"}))
      << "released, and no tap";
  EXPECT_TRUE(d->get("pieza").colliderOn());
  expectAt(at("pieza"), {4, 0, 0});
  EXPECT_EQ(app().fingersDown(), 0);
}

TEST_F(Gestures, ADraggedPieceKeepsWhereTheFingerTookIt) {
  Vec2 p = pointOf("pieza");
  p.x += 0.5f * kPpu;  // half a unit right of its centre
  down(1, p);
  d->frame();
  move(1, {p.x + 2 * kPpu, p.y - 1 * kPpu});  // two units right, one up
  d->frame();
  expectAt(at("pieza"), {-2, -1, 0});
  up(1, {p.x + 2 * kPpu, p.y - 1 * kPpu});
  d->frame();
  expectAt(at("pieza"), {-2, -1, 0});
}

struct SlopCase {
  const char* name;
  std::vector<Vec2> path;  // finger offsets in pixels while down; it lifts at the last
  bool tap;
};

class TapSlop : public Gestures, public ::testing::WithParamInterface<SlopCase> {};

TEST_P(TapSlop, ATapOnlyWhenTheFingerStayedWithinTheSlop) {
  // No drag gesture here, so the object stays put while the finger wanders.
  GameObject& boton = app().create("boton");
  boton.setLocalPosition({0, 2, 0});
  boton.addCollider({2, 2});
  for (auto k : {GestureKind::Press, GestureKind::Release, GestureKind::Tap}) boton.addGesture(k);
  addProbe(boton, j);
  d->frame();
  const Vec2 start = pointOf("boton");
  down(1, start);
  d->frame();
  Vec2 last = start;
  for (Vec2 off : GetParam().path) {
    last = start + off;
    move(1, last);
    d->frame();
  }
  up(1, last);
  d->frame();
  EXPECT_EQ(count(j, "boton:press"), 1u);
  EXPECT_EQ(count(j, "boton:release"), 1u);
  EXPECT_EQ(count(j, "boton:tap"), GetParam().tap ? 1u : 0u);
  if (GetParam().tap) {
    EXPECT_LT(indexOf(j, "boton:release"), indexOf(j, "boton:tap"));
  }
}

// The slop is 2.5 % of the screen height: 18 px at 720.
INSTANTIATE_TEST_SUITE_P(Engine, TapSlop,
                         ::testing::Values(SlopCase{"Still", {}, true}, SlopCase{"ALittle", {{10, 0}}, true},
                                           SlopCase{"JustUnder", {{12, 12}}, true},
                                           SlopCase{"JustOver", {{0, 19}}, false}, SlopCase{"Far", {{60, -40}}, false},
                                           SlopCase{"AwayAndBack", {{40, 0}, {0, 0}}, false},
                                           SlopCase{"OffTheObjectAndBack", {{300, 0}, {1, 1}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gestures, SeveralFingersHoldSeveralPiecesAtOnce) {
  const Vec2 a = pointOf("pieza"), b = pointOf("otra");
  down(1, a);
  down(2, b);
  d->frame();
  EXPECT_EQ(app().fingersDown(), 2);
  move(1, {a.x + kPpu, a.y});
  move(2, {b.x, b.y + kPpu});  // one unit down the screen
  d->frame();
  expectAt(at("pieza"), {-3, -2, 0});
  expectAt(at("otra"), {2, -3, 0});

  down(3, {a.x + kPpu, a.y});  // a second finger on a held piece is ignored
  d->frame();
  EXPECT_EQ(count(j, "pieza:press"), 1u);

  up(1, {a.x + kPpu, a.y});
  d->frame();
  EXPECT_EQ(count(j, "pieza:release"), 1u);
  EXPECT_EQ(count(j, "otra:release"), 0u);
  EXPECT_EQ(app().fingersDown(), 1);
  move(2, {b.x - kPpu, b.y + kPpu});
  move(3, {0, 0});
  d->frame();
  expectAt(at("otra"), {1, -3, 0});
  expectAt(at("pieza"), {-3, -2, 0});  // a lifted finger moves nothing
  up(2, {b.x - kPpu, b.y + kPpu});
  up(3, {0, 0});
  d->frame();
  EXPECT_EQ(count(j, "otra:release"), 1u);
  EXPECT_EQ(app().fingersDown(), 0);
}

TEST_F(Gestures, AFingerThatGoesDownTwiceLetsGoOfWhatItHeldWithoutATap) {
  // The host lost an "up": the first touch ends with a release, never a tap.
  down(1, pointOf("pieza"));
  d->frame();
  down(1, pointOf("otra"));
  d->frame();
  EXPECT_EQ(count(j, "pieza:release"), 1u);
  EXPECT_EQ(count(j, "pieza:tap"), 0u);
  EXPECT_EQ(count(j, "otra:press"), 1u);
  EXPECT_EQ(app().fingersDown(), 1);
  up(1, pointOf("otra"));
  d->frame();
  EXPECT_EQ(count(j, "otra:tap"), 1u);
  EXPECT_EQ(app().fingersDown(), 0);
}

TEST_F(Gestures, AFingerOnNothingHoldsNothing) {
  const Vec2 empty{640, 100};
  ASSERT_EQ(app().hitTest(empty.x, empty.y), nullptr);
  const Journal before = withoutUpdates(j);
  down(4, empty);
  d->frame();
  EXPECT_EQ(app().fingersDown(), 0);
  move(4, pointOf("pieza"));
  d->frame();
  up(4, pointOf("pieza"));
  d->frame();
  EXPECT_EQ(withoutUpdates(j), before);
  expectAt(at("pieza"), {-4, -2, 0});
  EXPECT_EQ(d->tapAt(empty.x, empty.y), std::nullopt);
}

TEST_F(Gestures, APieceMadeInactiveWhileHeldHearsNoReleaseAndFreesTheFinger) {
  const Vec2 a = pointOf("pieza");
  down(1, a);
  d->frame();
  d->get("pieza").setActive(false);
  up(1, a);
  d->frame();
  EXPECT_EQ(app().fingersDown(), 0);
  GameObject* pieza = nullptr;
  for (GameObject* o : app().objects())
    if (o->name() == "pieza") pieza = o;
  ASSERT_NE(pieza, nullptr);
  pieza->setActive(true);
  d->frame();
  EXPECT_EQ(count(j, "pieza:release"), 0u);
  EXPECT_EQ(count(j, "pieza:tap"), 0u);
}

TEST_F(Gestures, FingersAnywhereOnOrOffTheScreenAreSafe) {
  const Vec2 points[] = {{-1e6f, -1e6f}, {-1, -1},    {0, 0},       {1280, 720}, {1279.5f, 0}, {640, 360},
                         {5000, 300},    {300, -200}, {1e9f, 1e9f}, {0, 720.5f}, {-0.0f, 360}};
  const Vec3 home{-4, -2, 0};
  for (Vec2 p : points) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    // A held piece dragged there and let go.
    d->get("pieza").setPosition(home);
    const Vec2 a = pointOf("pieza");
    down(1, a);
    d->frame();
    move(1, p);
    d->frame();
    up(1, p);
    d->frame();
    Vec3 q = d->get("pieza").position();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    // A finger that starts there and comes to the middle.
    down(2, p);
    d->frame();
    move(2, {640, 360});
    up(2, {640, 360});
    d->frame();
  }
  d->get("pieza").setPosition(home);
  // Every point at once, lifted in the other order, with a finger that goes down twice and
  // one that lifts without ever going down.
  int id = 10;
  for (Vec2 p : points) down(id++, p);
  down(10, {640, 360});
  d->frame();
  for (Vec2 p : points) move(--id, p);
  up(99, {1, 1});
  d->frame();
  for (int k = 10 + static_cast<int>(std::size(points)) - 1; k >= 10; --k) up(k, {0, 0});
  d->frame();
  EXPECT_EQ(app().fingersDown(), 0);
  EXPECT_EQ(d->tap("otra"), "otra") << "the screen still answers";
}

// A screen-space panel with a drag gesture moves in canvas units: at 4:3 one canvas unit is
// 0.8 pixels, so the panel follows the finger pixel for pixel.
// Between two pieces drawn at the same order, the one made later takes the finger, whichever
// was given its collider first; a clone made since is later than both.
TEST(HitOrder, AtTheSameOrderTheObjectMadeLaterTakesTheFingerWhateverTheOrderOfItsParts) {
  Driver d([](App& app) {
    app.registerScene("mesa", [](App& a) {
      addMainCamera(a);
      GameObject& antes = a.create("antes");
      GameObject& despues = a.create("despues");
      despues.addCollider({2, 2});
      antes.addCollider({2, 2});  // the older object's collider comes last
    });
  });
  d.start("mesa");
  App& app = d.app();
  const float x = 640, y = 360;  // the world's origin
  ASSERT_NE(app.hitTest(x, y), nullptr);
  EXPECT_EQ(app.hitTest(x, y)->name(), "despues");
  GameObject& copia = app.clone(d.get("antes"), {0, 0, 0});
  copia.setName("copia");
  d.frame();
  ASSERT_NE(app.hitTest(x, y), nullptr);
  EXPECT_EQ(app.hitTest(x, y)->name(), "copia");
  app.destroy(copia);
  d.frame();
  ASSERT_NE(app.hitTest(x, y), nullptr);
  EXPECT_EQ(app.hitTest(x, y)->name(), "despues") << "a destroyed clone takes nothing";
}

TEST(PanelDrag, APanelFollowsTheFingerAtAnyScreenSize) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2560, 1440}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    Driver d(
        [](App& app) {
          app.registerScene("menu", [](App& a) {
            addMainCamera(a);
            GameObject& panel = a.create("panel");
            Layout& l = panel.addLayout();
            l.sizeDelta = {200, 100};
            panel.addCollider();
            panel.addGesture(GestureKind::Drag);
          });
        },
        Driver::Options{1, 60, screen});
    d.start("menu");
    App& app = d.app();
    GameObject& panel = d.get("panel");
    const Rect before = app.layoutRect(panel);
    const float x = before.x + before.w / 2, y = static_cast<float>(screen.height) - (before.y + before.h / 2);
    app.pointerDown(1, x, y);
    d.frame();
    app.pointerMove(1, x + 80, y - 40);
    d.frame();
    app.pointerUp(1, x + 80, y - 40);
    d.frame();
    const Rect after = app.layoutRect(panel);
    EXPECT_NEAR(after.x - before.x, 80, 1e-2f);
    EXPECT_NEAR(after.y - before.y, 40, 1e-2f) << "up the screen is up the canvas";
    EXPECT_NEAR(after.w, before.w, 1e-3f);
  }
}

}  // namespace

namespace {

// Broken coordinates from a driver must neither move nor lose what a finger holds.
TEST(BrokenPoints, NotANumberIsDroppedAndTheHoldStillEnds) {
  silabeo::Driver d([](silabeo::App& app) {
    app.registerScene("s", [](silabeo::App& a) {
      auto& cam = a.create("cam");
      cam.setTag("MainCamera");
      cam.addCamera();
      auto& o = a.create("carta");
      o.addCollider({2, 2});
      o.addGesture(silabeo::GestureKind::Drag);
    });
  });
  d.start("s");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  d.app().pointerDown(1, 640, 360);
  d.frame();
  d.app().pointerMove(1, nan, 100);
  d.frame();
  EXPECT_EQ(d.get("carta").position(), (silabeo::Vec3{0, 0, 0}));
  d.app().pointerUp(1, 640, nan);
  d.frame();
  EXPECT_EQ(d.app().fingersDown(), 0);
  EXPECT_EQ(d.log().count("App: a finger reported a point that is not a number; ignored"), 1);
}

}  // namespace
