// Game 4's scene on a wide and a squarer screen: everything a child taps or drags can be
// reached where it is seen, and each view's pictures and cards stay inside a 4:3 screen.
#include <cmath>

#include "juego4_fixture.h"

using namespace silabeo;
using namespace silabeo::juego4_test;

namespace {

class Pantallas : public PasoAPaso, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void expectReachable(const std::string& name) {
    auto p = d->pointOf(name);
    ASSERT_TRUE(p.has_value()) << name << ": " << d->lastError();
    EXPECT_EQ(d->app().hitTest(p->x, p->y), d->find(name)) << name;
  }
  // What is drawn in the views that are on lies within 6.6 units of its camera's x.
  void expectInsideFourThree() {
    for (Camera* cam : d->app().cameras()) {
      float cx = cam->gameObject().position().x;
      for (GameObject* o : d->app().objects()) {
        if (o->isTemplate() || !o->activeInHierarchy() || !o->visible() || o->sprite() == nullptr) continue;
        if (text::startsWith(o->name(), "fondo") || std::fabs(o->position().y) > 6) continue;
        float x = o->position().x;
        if (std::fabs(x - cx) > 10) continue;  // another view
        float half = o->sprite()->size.x * std::fabs(o->worldScale().x) / 2;
        EXPECT_LE(std::fabs(x - cx) + half, 6.6f) << o->name();
      }
    }
  }
};

TEST_P(Pantallas, EveryViewCanBePlayedAndFits) {
  Driver::Options options;
  options.screen = GetParam();
  open(options);
  for (const char* b : {"M", "P", "S", "L", "T", "D", "R", "menu"}) expectReachable(b);
  expectInsideFourThree();
  choose("R");  // the longest word, RINOCERONTE, is in this family
  d->advance(kFin + 0.5f);
  for (const char* b : {"volver", "comenzar"}) expectReachable(b);
  expectInsideFourThree();
  start();
  for (int turn = 0; turn < 5; ++turn) {
    for (const char* b : {"menujuegos", "mayus"}) expectReachable(b);
    for (GameObject* k : cards()) EXPECT_EQ(d->app().hitTest(pointOf(*k).x, pointOf(*k).y), k);
    expectInsideFourThree();
    winTurn();
  }
  EXPECT_EQ(turnLines().size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(SixteenNineAndFourThree, Pantallas,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), [](const auto& info) {
                           return "At" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(PasoAPaso, AViewUnderneathCannotBeReachedThroughTheOneOnTop) {
  open();
  choose("M");
  ASSERT_EQ(d->tap("volver"), "volver");
  // The presentation goes on underneath the picker: where its back button lies, the
  // picker's own background takes the finger.
  auto p = d->app().screenPointOf(d->get("volver"));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(d->tapAt(p->x, static_cast<float>(d->app().screen().height) - p->y), "fondoSelector");
  choose("M");
  start();
  // And the exercise, on top of the presentation, hides its start button: a double tap
  // reaches none of its buttons, starts once and leaves the case as it was.
  p = d->app().screenPointOf(d->get("comenzar"));
  ASSERT_TRUE(p.has_value());
  auto second = d->tapAt(p->x, static_cast<float>(d->app().screen().height) - p->y);
  ASSERT_TRUE(second.has_value());
  for (const char* boton : {"comenzar", "minus", "mayus", "menujuegos"}) EXPECT_NE(*second, boton);
  d->advance(0.5f);
  EXPECT_EQ(d->host.soundCount("instruccion_pasoapaso"), 1u) << "no second start";
  EXPECT_EQ(controlador5::estadoSilaba.get(), "Mi");
}

}  // namespace
