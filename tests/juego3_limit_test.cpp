// The screen-edge limit of game 3's cards: a card's reference point never leaves the view.
#include "juego3_fixture.h"
#include "games/locas/limitarPantalla.h"

using namespace silabeo;
using namespace silabeo::juego3_test;

namespace {

struct LimitCase {
  Vec2 at;      // screen point, bottom-left origin
  Vec2 kept;    // where it is afterwards
  const char* line;  // what the log says, if anything
};

TEST(LimitarPantalla, KeepsTheObjectWithinTheCamerasPixelsLessTheMargins) {
  const LimitCase cases[] = {
      {{-5, 10}, {0, 20}, "0 20"},        {{900, 500}, {780, 480}, "780 480"}, {{400, 240}, {400, 240}, nullptr},
      {{-5, 500}, {0, 480}, "0 480"},     {{790, 5}, {780, 20}, "780 20"},     {{0, 20}, {0, 20}, nullptr},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    Driver d(
        [](App& app) {
          app.registerScene("borde", [](App& a) {
            GameObject& cam = a.create("Main Camera");
            cam.setTag("MainCamera");
            cam.setLocalPosition({1, 2, -10});
            cam.addCamera();
            a.create("pieza").addComponent<limitarPantalla>().Camara = &cam;
          });
        },
        Driver::Options{1, 60, {800, 480}});
    d.start("borde");
    Camera& cam = *d.get("Main Camera").camera();
    GameObject& pieza = d.get("pieza");
    pieza.setPosition(cam.screenToWorld({c.at.x, c.at.y, 10}));
    d.log().clear();
    d.frame();
    Vec3 s = cam.worldToScreen(pieza.position());
    EXPECT_NEAR(s.x, c.kept.x, 1e-3);
    EXPECT_NEAR(s.y, c.kept.y, 1e-3);
    EXPECT_NEAR(pieza.position().z, 0, 1e-5) << "the depth stays";
    if (c.line) {
      EXPECT_EQ(d.log().count(c.line), 1);
    } else {
      EXPECT_TRUE(d.log().lines().empty()) << "an object inside the view is left alone";
    }
    d.frame();
    EXPECT_EQ(d.log().lines().size(), c.line ? 1u : 0u) << "once inside, nothing more is written";
  }
}

TEST_F(Locas, ACardDraggedOffAnyEdgeStaysOnTheScreenAndComesHome) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    auto W = static_cast<float>(screen.width), H = static_cast<float>(screen.height);
    // Fingers at the very edges, holding the card away from its middle so that its middle
    // would go past the edge.
    const std::pair<Vec2, Vec2> grabAndEdge[] = {
        {{40, -40}, {0, H - 1}},   // bottom-left corner
        {{-40, 40}, {W - 1, 0}},   // top-right corner
        {{40, 0}, {0, H / 2}},     // left edge
        {{0, -40}, {W / 2, H - 1}},  // bottom edge
    };
    for (const auto& [grab, edge] : grabAndEdge) {
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " to " << edge.x << "," << edge.y);
      open(Driver::Options{1, 60, screen});
      d->advance(4);  // past the scene's first seconds, when cards still glide home
      startGame();
      GameObject& c = card(3);
      Vec3 home = c.localPosition();
      Vec2 from = pointOf(c);
      from = {from.x + grab.x, from.y + grab.y};
      ASSERT_EQ(down(from), &c);
      glide(from, edge);
      Vec3 s = d->app().mainCamera()->worldToScreen(c.position());
      EXPECT_GE(s.x, -1e-3);
      EXPECT_LE(s.x, W - 20 + 1e-3);
      EXPECT_GE(s.y, 20 - 1e-3);
      EXPECT_LE(s.y, H + 1e-3);
      up(edge);
      d->advance(0.3f + d->frameTime());
      expectNear(c.localPosition(), home);
      EXPECT_EQ(d->app().findAllWithTag("Numeros").size(), 4u);
      EXPECT_NE(word(), nullptr) << "the turn goes on";
    }
  }
}

}  // namespace
