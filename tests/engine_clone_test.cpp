// Clones and templates: what a copy carries over, that it lives on its own, and that a
// template held for cloning never plays in the scene.
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// A game component with public fields of the kinds games use.
class Ficha : public ComponentOf<Ficha> {
 public:
  // The defaults differ from what buildCarta() sets, so a field the clone failed to copy would
  // show up as its default.
  int valor = 0;
  std::string silaba;
  std::vector<int> turnos;
  Vec3 casa;
  bool activa = false;
};

// "carta" with a child "sombra"; both carry a probe, the root a filled-in Ficha.
GameObject& buildCarta(App& a, Journal& j, GameObject& carta) {
  // The caller creates the root and passes it in, so the same contents can be put on a live object
  // or on a template.
  carta.setTag("Numeros");
  carta.setLocalPosition({-3, -2, 0});
  carta.setLocalScale({2, 2, 1});
  carta.setOrder(4);
  carta.addLabel("MA").fontSize = 0.9f;
  carta.addSprite("tarjeta", {1.5f, 1.5f});
  carta.addCollider({1.5f, 1.5f}, true);
  carta.addGesture(GestureKind::Tap);
  auto& f = carta.addComponent<Ficha>();
  f.valor = 7;
  f.silaba = "ma";
  // Deliberately out of order, so the comparison also shows that the sequence is kept.
  f.turnos = {3, 1, 2};
  f.casa = {-3, -2, 0};
  f.activa = true;
  addProbe(carta, j);
  // The child has no tag, so a search for "Numeros" yields roots only. Its probe writes to the
  // same journal under its own name, which original and copy share because only the root is
  // renamed.
  GameObject& sombra = a.create("sombra", &carta);
  sombra.setLocalPosition({0.1f, -0.1f, 0});
  sombra.addSprite("sombra");
  addProbe(sombra, j);
  return carta;
}

class Clones : public EngineTest {
 protected:
  void SetUp() override {
    open([this](App& a) {
      addMainCamera(a);
      buildCarta(a, j, a.create("carta"));
    });
    // A frame runs before the journal is cleared so that the original's awake, enable and start
    // entries are gone. What the tests read afterwards comes from the clone or from ordinary
    // updates.
    d->frame();
    j.clear();
  }
  GameObject& original() { return d->get("carta"); }
};

TEST_F(Clones, TheCopyCarriesNamesLooksCollidersAndPublicFields) {
  GameObject& copy = app().clone(original(), {2, 1, 0});
  EXPECT_EQ(copy.name(), "carta(Clone)");
  EXPECT_EQ(copy.tag(), "Numeros");
  // The position given to clone() replaces the original's (-3, -2, 0), while scale and order come
  // from the original.
  EXPECT_EQ(copy.position(), (Vec3{2, 1, 0}));
  EXPECT_EQ(copy.localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(copy.order(), 4);
  ASSERT_NE(copy.label(), nullptr);
  EXPECT_EQ(copy.label()->text, "MA");
  EXPECT_FLOAT_EQ(copy.label()->fontSize, 0.9f);
  ASSERT_NE(copy.sprite(), nullptr);
  EXPECT_EQ(copy.sprite()->picture, "tarjeta");
  ASSERT_NE(copy.collider(), nullptr);
  EXPECT_TRUE(copy.collider()->trigger);
  EXPECT_EQ(copy.collider()->size, (Vec2{1.5f, 1.5f}));
  EXPECT_TRUE(copy.hasGesture(GestureKind::Tap));

  auto* f = copy.getComponent<Ficha>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->valor, 7);
  EXPECT_EQ(f->silaba, "ma");
  EXPECT_EQ(f->turnos, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(f->casa, (Vec3{-3, -2, 0}));
  EXPECT_TRUE(f->activa);
  EXPECT_NE(f, original().getComponent<Ficha>());
  // A copied component must point at its new owner. If it kept the old one, its handlers would act
  // on the original.
  EXPECT_EQ(&f->gameObject(), &copy);

  ASSERT_EQ(copy.childCount(), 1);
  GameObject& child = *copy.child(0);
  EXPECT_EQ(child.name(), "sombra") << "only the root is renamed";
  EXPECT_EQ(child.parent(), &copy);
  EXPECT_EQ(child.localPosition(), (Vec3{0.1f, -0.1f, 0}));
  EXPECT_NE(&child, original().child(0));
  ASSERT_NE(child.getComponent<Probe>(), nullptr);
  EXPECT_EQ(&child.getComponent<Probe>()->gameObject(), &child);
}

TEST_F(Clones, TheCopyWakesAndStartsOnItsOwnAndTheOriginalIsLeftAlone) {
  GameObject& copy = app().clone(original(), {2, 1, 0});
  // No frame has run yet: clone() itself runs these hooks before it returns, the root's pair first
  // and then the child's. Start is absent because it waits for the next frame.
  EXPECT_EQ(j, (Journal{"carta(Clone):awake", "carta(Clone):onEnable", "sombra:awake", "sombra:onEnable"}));
  EXPECT_TRUE(copy.activeInHierarchy());
  j.clear();
  d->frame();
  EXPECT_EQ(indexOf(j, "carta:start"), -1) << "the original started long ago";
  EXPECT_LT(indexOf(j, "carta(Clone):start"), indexOf(j, "carta(Clone):update"));
  // Needed beside the comparison above: a missing entry has index -1, which would count as earlier
  // than the update.
  EXPECT_GE(indexOf(j, "carta(Clone):start"), 0);
  EXPECT_GE(indexOf(j, "carta:update"), 0);
}

TEST_F(Clones, TheCopyLivesOnItsOwn) {
  GameObject& copy = app().clone(original(), {2, 1, 0});
  // Changes are made to a vector, a number, a label and a child's position, so shared storage at
  // any of these levels would alter the original.
  copy.getComponent<Ficha>()->turnos.push_back(9);
  copy.getComponent<Ficha>()->valor = 1;
  copy.label()->text = "PA";
  copy.child(0)->setLocalPosition({5, 5, 0});
  EXPECT_EQ(original().getComponent<Ficha>()->turnos, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(original().getComponent<Ficha>()->valor, 7);
  EXPECT_EQ(original().label()->text, "MA");
  EXPECT_EQ(original().position(), (Vec3{-3, -2, 0}));
  EXPECT_EQ(original().child(0)->localPosition(), (Vec3{0.1f, -0.1f, 0}));

  // A tap on the copy reaches the copy's own handler, never the original's.
  j.clear();
  // The colliders are 1.5 wide at scale 2, so 3 units across. The copy covers x 0.5 to 3.5 and the
  // original -4.5 to -1.5, so the tap can reach only one of them.
  ASSERT_EQ(d->tap("carta(Clone)"), "carta(Clone)");
  EXPECT_EQ(count(j, "carta(Clone):tap"), 1u);
  EXPECT_EQ(count(j, "carta:tap"), 0u);

  app().destroy(original());
  d->advance(0.1f);
  ASSERT_NE(app().find("carta(Clone)"), nullptr);
  EXPECT_EQ(app().find("carta(Clone)")->child(0)->name(), "sombra");
  j.clear();
  d->frame();
  // The whole journal is compared, so a single entry from the destroyed original or its child
  // would fail the test.
  EXPECT_EQ(j, (Journal{"carta(Clone):update", "sombra:update"}));
}

TEST_F(Clones, CloningAndDestroyingManyTimesLeavesTheObjectCountWhereItWas) {
  const std::size_t before = app().objectCount();
  for (int turn = 0; turn < 20; ++turn) {
    // Five clones in each of twenty turns make 100 roots, each with a child. The frame after this
    // loop lets them start, so objects that have really run are the ones destroyed.
    for (int k = 0; k < 5; ++k) app().clone(original(), {static_cast<float>(k), 0, 0});
    d->frame();
    for (GameObject* o : app().findAllWithTag("Numeros"))
      if (o->name() == "carta(Clone)") app().destroy(*o);
    // A frame follows the destroys before anything is counted, so the total is read once the
    // removals have been carried out.
    d->frame();
  }
  EXPECT_EQ(app().objectCount(), before);
}

TEST_F(Clones, AnInactiveChildIsCopiedAsleepAndWakesWhenSwitchedOn) {
  original().child(0)->setActive(false);
  // Cleared after the child is switched off, so nothing recorded by that switch is mistaken for
  // the copy's activity.
  j.clear();
  GameObject& copy = app().clone(original(), {2, 1, 0});
  d->frame();
  EXPECT_EQ(entriesOf(j, "sombra"), Journal{}) << "asleep in the copy too";
  copy.child(0)->setActive(true);
  // Waking happens inside setActive(), with no frame in between, and start is not yet among the
  // entries.
  EXPECT_EQ(entriesOf(j, "sombra"), (Journal{"awake", "onEnable"}));
}

TEST_F(EngineTest, ACloneMadeWhileTheSceneIsBuiltWakesOnceWithTheScene) {
  open([this](App& a) {
    addMainCamera(a);
    GameObject& model = buildCarta(a, j, a.create("carta"));
    // During the build a clone only joins the scene. Unlike a clone made in a running scene, it
    // does not wake inside clone() but together with everything else.
    a.clone(model, {3, 0, 0});
    EXPECT_EQ(j, Journal{}) << "nothing wakes before the whole scene exists";
  });
  for (const char* hook : {"awake", "onEnable", "start"}) {
    SCOPED_TRACE(hook);
    EXPECT_EQ(count(j, std::string("carta(Clone):") + hook), 1u);
    EXPECT_EQ(count(j, std::string("sombra:") + hook), 2u) << "the original's and the copy's, once each";
  }
}

// Two ways a template comes to exist; either way it is a model only.
struct TemplateCase {
  const char* name;
  bool registered;  // registered by name and loaded, or made inside the scene
};

class Templates : public EngineTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // Hides from the test body how the template came to exist. It can be called only after the scene
  // has started.
  GameObject& model() {
    if (GetParam().registered) {
      Ref<GameObject> t = app().loadTemplate("molde");
      // EXPECT is used because ASSERT returns without a value, which a function returning a
      // reference cannot do. The throw at the end fails the test for the same reason.
      EXPECT_TRUE(t);
      return *t;
    }
    // The full object list includes templates, while find() skips them, so the search has to go
    // through the list and check the flag.
    for (GameObject* o : app().objects())
      if (o->name() == "molde" && o->isTemplate()) return *o;
    throw std::runtime_error("no template in the scene");
  }
};

TEST_P(Templates, AreNeverFoundUpdatedHitOrDrawnAndTheirClonesAreLive) {
  const bool registered = GetParam().registered;
  scenes({{"mesa", [this, registered](App& a) {
             addMainCamera(a);
             if (!registered) buildCarta(a, j, a.createTemplate("molde"));
           }}});
  // The builder uses plain create(), yet the result must report itself as a template: loading it
  // by name is what makes it one.
  if (registered)
    d->app().registerTemplate("molde", [this](App& a) -> GameObject& { return buildCarta(a, j, a.create("molde")); });
  d->start("mesa");
  GameObject& m = model();
  // buildCarta() left it at (-3, -2). At the origin it lies under the screen's centre, so the hit
  // test below would find it if it were live.
  m.setLocalPosition({0, 0, 0});
  d->advance(0.2f);

  EXPECT_TRUE(m.isTemplate());
  EXPECT_EQ(j, Journal{}) << "no hook ever runs on a template";
  EXPECT_EQ(app().find("molde"), nullptr);
  EXPECT_EQ(app().find("sombra"), nullptr);
  EXPECT_EQ(app().findWithTag("Numeros"), nullptr);
  EXPECT_EQ(app().hitTest(640, 360), nullptr);
  for (const DrawItem& item : app().drawList().items) EXPECT_NE(item.picture, "tarjeta");

  // Placed exactly where the template is, so the same searches, hit test and draw list that came
  // back empty must now find the copy.
  GameObject& copy = app().clone(m, {0, 0, 0});
  EXPECT_FALSE(copy.isTemplate());
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_FALSE(copy.child(0)->isTemplate());
  EXPECT_EQ(app().find("molde(Clone)"), &copy);
  // Two objects now bear this name, and the lookup must pass over the template's child.
  EXPECT_EQ(app().find("sombra"), copy.child(0));
  d->frame();
  EXPECT_GE(indexOf(j, "molde(Clone):start"), 0);
  EXPECT_GE(indexOf(j, "molde(Clone):update"), 0);
  EXPECT_EQ(app().hitTest(640, 360), &copy);
  bool drawn = false;
  for (const DrawItem& item : app().drawList().items) drawn = drawn || item.picture == "tarjeta";
  EXPECT_TRUE(drawn);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Engine, Templates,
                         ::testing::Values(TemplateCase{"RegisteredByName", true},
                                           TemplateCase{"MadeInTheScene", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ARegisteredTemplateIsBuiltOnceAndOutlivesSceneLoads) {
  int builds = 0;
  scenes({{"uno", [](App& a) { addMainCamera(a); }}, {"dos", [](App& a) { addMainCamera(a); }}});
  app().registerTemplate("molde", [&builds](App& a) -> GameObject& {
    ++builds;
    GameObject& o = a.create("molde");
    a.create("hijo", &o);
    return o;
  });
  d->start("uno");
  Ref<GameObject> first = app().loadTemplate("molde");
  ASSERT_TRUE(first);
  // A second load hands back the same object instead of building again, which the counter confirms
  // after the scene change too.
  EXPECT_EQ(app().loadTemplate("molde").get(), first.get());
  app().loadScene("dos");
  d->frame();
  EXPECT_TRUE(first) << "a loaded template is kept across loads";
  EXPECT_EQ(app().loadTemplate("molde").get(), first.get());
  EXPECT_EQ(builds, 1);
  // Made while "dos" is running, so loading "uno" must remove it even though the template it came
  // from stays.
  GameObject& copy = app().clone(*first, {1, 1, 0});
  EXPECT_EQ(copy.childCount(), 1);
  app().loadScene("uno");
  d->frame();
  EXPECT_EQ(app().find("molde(Clone)"), nullptr) << "a clone belongs to its scene";

  // An unknown name yields an empty reference and a logged error quoting the name. It does not
  // throw, so callers have to test the result.
  EXPECT_FALSE(app().loadTemplate("nada"));
  EXPECT_TRUE(loggedError(app().log(), "\"nada\""));
}

}  // namespace
