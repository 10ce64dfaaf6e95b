// Cameras and screen-space panels: where the world and the canvas land on 16:9 and 4:3
// screens, and what a finger hits through them.
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// With a camera of size 5 the view is 10 units tall, so one world unit is 720 / 10 = 72 pixels on
// this screen and 768 / 10 = 76.8 on the next. The expected points below follow from those two
// scales.
constexpr ScreenSize kWide{1280, 720};
constexpr ScreenSize kFourThree{1024, 768};

// A run whose only scene is built by the caller, on a screen of the given size.
std::unique_ptr<Driver> runOn(ScreenSize screen, std::function<void(App&)> build) {
  // The scene builder is held by value, so it outlives this call. Callers' lambdas often capture
  // their case by reference, which works because the driver is declared inside the loop body and
  // dies before the case does.
  auto d = std::make_unique<Driver>([build](App& app) { app.registerScene("vista", build); },
                                    Driver::Options{1, 60, screen});
  d->start("vista");
  return d;
}

struct CameraCase {
  const char* name;
  ScreenSize screen;
  // Half the visible height in world units, so pixels per unit are the viewport's pixel height /
  // (2 * size). Halving it to 2.5 on the wide screen doubles the scale to 144, and world (-1, 1)
  // lands at 640 - 144 = 496, 360 + 144 = 504.
  float size;
  Vec3 at;
  // Fractions of the screen as x, y, width, height from the bottom left. {0, 0, 0.5, 0.5} at
  // 1024x768 gives 512x384 pixels centred on (256, 192) at 38.4 pixels per unit, so world (1, 1)
  // lands at (294.4, 230.4).
  Rect viewport;
  Vec3 world;
  Vec2 screenPoint;  // bottom-left origin
  Rect pixelRect;
};

const CameraCase kCameraCases[] = {
    {"reference view", kWide, 5, {0, 0, -10}, {0, 0, 1, 1}, {1, 2, 0}, {712, 504}, {0, 0, 1280, 720}},
    {"four by three", kFourThree, 5, {0, 0, -10}, {0, 0, 1, 1}, {1, 2, 0}, {588.8f, 537.6f}, {0, 0, 1024, 768}},
    {"moved camera", kWide, 5, {2, -1, -10}, {0, 0, 1, 1}, {2, -1, 0}, {640, 360}, {0, 0, 1280, 720}},
    {"zoomed in", kWide, 2.5f, {0, 0, -10}, {0, 0, 1, 1}, {-1, 1, 0}, {496, 504}, {0, 0, 1280, 720}},
    {"right half", kWide, 5, {0, 0, -10}, {0.5f, 0, 0.5f, 1}, {1, 0, 0}, {1032, 360}, {640, 0, 640, 720}},
    {"bottom-left quarter at 4:3",
     kFourThree,
     5,
     {0, 0, -10},
     {0, 0, 0.5f, 0.5f},
     {1, 1, 0},
     {294.4f, 230.4f},
     {0, 0, 512, 384}},
    {"top band at 4:3",
     kFourThree,
     5,
     {0, 0, -10},
     {0.25f, 0.5f, 0.5f, 0.5f},
     {0, 0, 0},
     {512, 576},
     {256, 384, 512, 384}},
};

// Each case gets its own run, so no camera state leaks from one to the next. The rectangle is
// compared before the point because the point depends on it: the camera's position maps to the
// rectangle's centre.
TEST(Cameras, WorldToScreenAndPixelRectsOnEveryScreen) {
  for (const CameraCase& c : kCameraCases) {
    SCOPED_TRACE(c.name);
    auto d = runOn(c.screen, [&c](App& a) {
      Camera& cam = addMainCamera(a).addCamera();
      cam.gameObject().setLocalPosition(c.at);
      cam.size = c.size;
      cam.viewport = c.viewport;
    });
    Camera* cam = d->app().mainCamera();
    ASSERT_NE(cam, nullptr);
    Rect r = cam->pixelRect();
    EXPECT_NEAR(r.x, c.pixelRect.x, 1e-3f);
    EXPECT_NEAR(r.y, c.pixelRect.y, 1e-3f);
    EXPECT_NEAR(r.w, c.pixelRect.w, 1e-3f);
    EXPECT_NEAR(r.h, c.pixelRect.h, 1e-3f);
    Vec3 s = cam->worldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screenPoint.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screenPoint.y, 1e-3f);
    // The third component is the distance along z, not a pixel value: a point at z 0 seen from z
    // -10 gives 10.
    EXPECT_NEAR(s.z, c.world.z - c.at.z, 1e-5f) << "depth in front of the camera";
  }
}

TEST(Cameras, ScreenToWorldUndoesWorldToScreen) {
  // Some of these lie far outside the view, such as x = 123.25 where the wide screen ends near
  // 8.89. The conversion has to stay linear and must not clamp to the viewport.
  const Vec3 points[] = {{0, 0, 0},     {1, 2, 0},         {-7.5f, 4.9f, 0},
                         {8.8f, -5, 0}, {123.25f, -40, 0}, {0.001f, -0.001f, 0}};
  for (const CameraCase& c : kCameraCases) {
    SCOPED_TRACE(c.name);
    auto d = runOn(c.screen, [&c](App& a) {
      Camera& cam = addMainCamera(a).addCamera();
      cam.gameObject().setLocalPosition(c.at);
      cam.size = c.size;
      cam.viewport = c.viewport;
    });
    Camera& cam = *d->app().mainCamera();
    for (Vec3 p : points) {
      Vec3 back = cam.screenToWorld(cam.worldToScreen(p));
      // The tolerance grows with the coordinate because float error does: 1e-4 near zero, about
      // 0.0124 at 123.25.
      EXPECT_NEAR(back.x, p.x, 1e-4f * (1 + std::fabs(p.x)));
      EXPECT_NEAR(back.y, p.y, 1e-4f * (1 + std::fabs(p.y)));
    }
    // And the other way round, from pixels.
    for (Vec2 px : {Vec2{0, 0}, Vec2{640, 360}, Vec2{1023, 767}, Vec2{17.5f, 700}}) {
      // The pixels are the same for every case, so some fall outside the camera's viewport or even
      // the screen. They must still come back unchanged. Depth goes in as 0 and only x and y are
      // compared.
      Vec3 s = cam.worldToScreen(cam.screenToWorld({px.x, px.y, 0}));
      EXPECT_NEAR(s.x, px.x, 1e-2f);
      EXPECT_NEAR(s.y, px.y, 1e-2f);
    }
  }
}

TEST(Cameras, TheViewIsTenUnitsTallOnEveryScreenSoFourByThreeShowsLessWidth) {
  struct Case {
    ScreenSize screen;
    float x;
    bool seen;
  };
  // Half the visible width: 8.89 units at 16:9, 6.67 at 4:3.
  for (Case c : {Case{kWide, 6.5f, true}, Case{kWide, 8.5f, true}, Case{kFourThree, 6.5f, true},
                 Case{kFourThree, 8.5f, false}, Case{kWide, 9.2f, false}}) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " x=" << c.x);
    auto d = runOn(c.screen, [&c](App& a) {
      addMainCamera(a);
      // A height of 4.5 is inside the half height of 5 on both screens, so x alone decides whether
      // the point is seen. At x = 8.5 it is within 8.89 but beyond 6.67.
      a.create("borde").setLocalPosition({c.x, 4.5f, 0});
    });
    // A point outside the view yields an empty optional rather than off-screen coordinates.
    EXPECT_EQ(d->app().screenPointOf(d->get("borde")).has_value(), c.seen);
  }
}

// The two halves of the screen look at places 100 units apart, so the name of the object hit tells
// which camera was used. Both touches are at the centre of a half and therefore fall on the centre
// of a 2x2 collider.
TEST(Cameras, AFingerHitsThroughTheCameraWhoseViewportItIsIn) {
  auto d = runOn(kWide, [](App& a) {
    Camera& left = addMainCamera(a).addCamera();
    left.viewport = {0, 0, 0.5f, 1};
    GameObject& rightCam = a.create("Otra Camara");
    rightCam.setLocalPosition({100, 0, -10});
    Camera& right = rightCam.addCamera();
    right.viewport = {0.5f, 0, 0.5f, 1};
    // The viewports do not overlap, so this order does not decide either hit. It does show that a
    // higher depth does not make a camera the main one.
    right.depth = 1;
    a.create("izq").addCollider({2, 2});
    GameObject& der = a.create("der");
    der.setLocalPosition({100, 0, 0});
    der.addCollider({2, 2});
  });
  App& app = d->app();
  ASSERT_NE(app.hitTest(960, 360), nullptr);
  EXPECT_EQ(app.hitTest(960, 360)->name(), "der");
  ASSERT_NE(app.hitTest(320, 360), nullptr);
  EXPECT_EQ(app.hitTest(320, 360)->name(), "izq");
  EXPECT_EQ(app.mainCamera(), d->get("Main Camera").camera()) << "the main camera is the tagged one";

  // Switching off the component and deactivating its object are two separate ways to take a camera
  // out. Both must stop hits in its half, and the second must also leave no main camera.
  d->get("Otra Camara").camera()->on = false;
  EXPECT_EQ(app.hitTest(960, 360), nullptr) << "a camera that is off sees nothing";
  d->get("Main Camera").setActive(false);
  EXPECT_EQ(app.hitTest(320, 360), nullptr);
  EXPECT_EQ(app.mainCamera(), nullptr);
}

// ---- screen-space panels ----

struct PanelCase {
  const char* name;
  Layout layout;
  Vec3 scale;
  bool nested;           // inside the 200x100 panel of the first case
  // Pixels are canvas units times the canvas scale. At 4:3 the canvas is 768 / 0.8 = 960 units
  // tall, so the top-right panel sits at y = 768 - 8 - 48 = 712.
  Rect wide, fourThree;  // pixels, bottom-left origin
};

Layout layoutOf(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
  Layout l;
  l.anchorMin = anchorMin;
  l.anchorMax = anchorMax;
  l.pivot = pivot;
  l.anchoredPosition = position;
  // Added to the span between the anchors. With equal anchors it is the size itself; with anchors
  // at opposite corners -40 gives 1280 - 40 = 1240, and a central pivot leaves 20 on each side.
  l.sizeDelta = size;
  return l;
}

// Centre at (640 + 100, 360 + 50), less half the size, gives the corner (640, 360). The nested
// case adds its own (10, 10) to that corner. It must stay defined above the table, which copies it
// during initialisation.
const Layout kParentPanel = layoutOf({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100});

// At 1024x768 the 1280x720 canvas is scaled by 0.8 (the width decides).
const PanelCase kPanelCases[] = {
    {"centred and moved", kParentPanel, {1, 1, 1}, false, {640, 360, 200, 100}, {512, 384, 160, 80}},
    {"bottom-left corner",
     layoutOf({0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}),
     {1, 1, 1},
     false,
     {20, 30, 100, 50},
     {16, 24, 80, 40}},
    {"top-right corner",
     layoutOf({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {120, 60}),
     {1, 1, 1},
     false,
     {1150, 650, 120, 60},
     {920, 712, 96, 48}},
    {"stretched over the screen",
     layoutOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
     {1, 1, 1},
     false,
     {0, 0, 1280, 720},
     {0, 0, 1024, 768}},
    {"stretched with a margin",
     layoutOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}),
     {1, 1, 1},
     false,
     {20, 20, 1240, 680},
     {16, 16, 992, 736}},
    {"scaled",
     layoutOf({0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}),
     {2, 2, 1},
     false,
     {20, 30, 200, 100},
     {16, 24, 160, 80}},
    {"inside another panel",
     layoutOf({0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 20}),
     {1, 1, 1},
     true,
     {650, 370, 50, 20},
     {520, 392, 40, 16}},
};

TEST(Panels, LayoutRectanglesOnWideAndFourByThreeScreens) {
  for (const PanelCase& c : kPanelCases) {
    for (bool wide : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (wide ? " at 16:9" : " at 4:3"));
      auto d = runOn(wide ? kWide : kFourThree, [&c](App& a) {
        addMainCamera(a);
        GameObject* parent = nullptr;
        if (c.nested) {
          parent = &a.create("marco");
          parent->addLayout() = kParentPanel;
        }
        GameObject& panel = a.create("panel", parent);
        panel.addLayout() = c.layout;
        // Scale works about the pivot: with the pivot at the bottom left, the corner stays at (20,
        // 30) while 100x50 becomes 200x100.
        panel.setLocalScale(c.scale);
      });
      Rect want = wide ? c.wide : c.fourThree;
      Rect got = d->app().layoutRect(d->get("panel"));
      EXPECT_NEAR(got.x, want.x, 1e-2f);
      EXPECT_NEAR(got.y, want.y, 1e-2f);
      EXPECT_NEAR(got.w, want.w, 1e-2f);
      EXPECT_NEAR(got.h, want.h, 1e-2f);
      auto centre = d->app().screenPointOf(d->get("panel"));
      ASSERT_TRUE(centre.has_value());
      // The point reported for a panel is the middle of its rectangle, not its pivot. The
      // bottom-left panel has its pivot at (20, 30) but reports (70, 55).
      EXPECT_NEAR(centre->x, want.x + want.w / 2, 1e-2f);
      EXPECT_NEAR(centre->y, want.y + want.h / 2, 1e-2f);
    }
  }
}

TEST(Panels, APanelIsHitBeforeTheWorldBehindIt) {
  for (ScreenSize screen : {kWide, kFourThree}) {
    SCOPED_TRACE(screen.width);
    auto d = runOn(screen, [](App& a) {
      addMainCamera(a);
      GameObject& piece = a.create("pieza");
      piece.addCollider({3, 3});
      piece.setOrder(100);  // drawing order among world objects only
      GameObject& panel = a.create("panel");
      panel.addLayout().sizeDelta = {200, 200};
      panel.addCollider();
    });
    App& app = d->app();
    const float cx = static_cast<float>(screen.width) / 2, cy = static_cast<float>(screen.height) / 2;
    ASSERT_NE(app.hitTest(cx, cy), nullptr);
    EXPECT_EQ(app.hitTest(cx, cy)->name(), "panel");
    // With its collider off the panel lets the touch through to the piece, which proves the piece
    // was under the finger all along.
    d->get("panel").setColliderOn(false);
    ASSERT_NE(app.hitTest(cx, cy), nullptr);
    EXPECT_EQ(app.hitTest(cx, cy)->name(), "pieza");
    // Beside the panel but still on the piece (1.5 units = 108 px at 16:9).
    d->get("panel").setColliderOn(true);
    // Five pixels past the panel's edge. At 16:9 that is 105 of the piece's 108 pixels; at 4:3 it
    // is 80 + 5 = 85 of 115.2. A larger panel or smaller piece would break this margin.
    ASSERT_NE(app.hitTest(cx + 100 * app.canvasScale() + 5, cy), nullptr);
    EXPECT_EQ(app.hitTest(cx + 100 * app.canvasScale() + 5, cy)->name(), "pieza");
  }
}

}  // namespace
