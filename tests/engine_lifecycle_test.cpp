// The order of a component's hooks across a scene's life: built, woken, started, updated,
// put to sleep and unloaded.
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

class Lifecycle : public EngineTest {};

// A root, its child and grandchild, and a second root: wake-up must reach each exactly once.
void buildFamily(App& a, Journal& j) {
  // The order of creation here, mesa, carta, sombra, sol, is also the update order another test
  // expects, so reordering or adding objects changes that test.
  GameObject& mesa = a.create("mesa");
  addProbe(mesa, j);
  GameObject& carta = a.create("carta", &mesa);
  addProbe(carta, j);
  GameObject& sombra = a.create("sombra", &carta);
  addProbe(sombra, j);
  GameObject& sol = a.create("sol");
  addProbe(sol, j);
}

TEST_F(Lifecycle, EveryObjectOfASceneIsAwakeAndEnabledOnceBeforeAnyStart) {
  open([this](App& a) { buildFamily(a, j); });
  d->advance(0.1f);

  // Positions in the journal. Both start at the far ends, -1 and the journal's size, so that the
  // loop can move them towards each other; the checks per object further down prove that the hooks
  // really ran.
  long lastWake = -1, firstStart = static_cast<long>(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    // Cuts the object name off: in "mesa:awake" the colon is at 4, so the hook starts at 5.
    const std::string hook = j[i].substr(j[i].find(':') + 1);
    if (hook == "awake" || hook == "onEnable") lastWake = static_cast<long>(i);
    if (hook == "start") firstStart = std::min(firstStart, static_cast<long>(i));
  }
  // The last wake-up of any object comes before the first start of any object, which is stronger
  // than the right order within each one.
  EXPECT_LT(lastWake, firstStart);

  for (const char* name : {"mesa", "carta", "sombra", "sol"}) {
    SCOPED_TRACE(name);
    auto e = entriesOf(j, name);
    // Guards the reads of e[0] to e[3] below.
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{e[0], e[1], e[2], e[3]}),
              (std::vector<std::string>{"awake", "onEnable", "start", "update"}));
    EXPECT_EQ(count(e, "awake"), 1u);
    EXPECT_EQ(count(e, "onEnable"), 1u) << "a child must not be enabled once per ancestor";
    EXPECT_EQ(count(e, "start"), 1u);
    EXPECT_GT(count(e, "update"), 1u);
  }
}

TEST_F(Lifecycle, UpdatesRunInCreationOrderEveryFrame) {
  open([this](App& a) { buildFamily(a, j); });
  // Opening the scene has already run its first frame. Clearing drops those entries, so the
  // journal holds exactly one frame of updates.
  j.clear();
  d->frame();
  EXPECT_EQ(j, (Journal{"mesa:update", "carta:update", "sombra:update", "sol:update"}));
}

TEST_F(Lifecycle, ObjectsOfASceneFindEachOtherInAwake) {
  struct Seen {
    bool last = false, lastByTag = false, first = false;
  } seen;
  // The builder and the awake actions write to seen by reference; they run inside open(), while
  // this local is alive.
  open([&](App& a) {
    GameObject& first = a.create("primero");
    // This object is built first, yet it can find the last one, because waking waits until the
    // builder has made every object.
    addProbe(first, j).act["awake"] = [&](Probe& p) {
      seen.last = p.app().find("ultimo") != nullptr;
      seen.lastByTag = p.app().findWithTag("Finish") != nullptr;
    };
    for (int i = 0; i < 5; ++i) a.create("relleno" + std::to_string(i));
    GameObject& last = a.create("ultimo");
    last.setTag("Finish");
    addProbe(last, j).act["awake"] = [&](Probe& p) { seen.first = p.app().find("primero") != nullptr; };
  });
  EXPECT_TRUE(seen.last) << "an object built later in the scene is found";
  EXPECT_TRUE(seen.lastByTag);
  EXPECT_TRUE(seen.first);
}

TEST_F(Lifecycle, UnloadingASceneDisablesItsAwakeObjectsBeforeTheNextSceneWakes) {
  // Two scenes are needed here, so they are registered by name and the test starts the first one
  // itself.
  scenes({{"uno",
           [this](App& a) {
             addProbe(a.create("a1"), j);
             addProbe(a.create("a2"), j);
             GameObject& dormido = a.create("dormido");  // never woke: nothing to disable
             dormido.setActive(false);
             addProbe(dormido, j);
             addProbe(a.create("apagado"), j);  // woke, then put to sleep by the game
           }},
          {"dos", [this](App& a) { addProbe(a.create("b1"), j); }}});
  d->start("uno");
  d->frame();
  // Writes the single onDisable of apagado. The unload must not write a second one.
  d->get("apagado").setActive(false);
  d->frame();
  app().loadScene("dos");
  d->frame();

  // A missing entry gives -1, which would slip through the comparison below, so both positions are
  // also checked to be at least 0.
  long lastDisable = std::max(indexOf(j, "a1:onDisable"), indexOf(j, "a2:onDisable"));
  EXPECT_GE(indexOf(j, "a1:onDisable"), 0);
  EXPECT_GE(indexOf(j, "a2:onDisable"), 0);
  ASSERT_GE(indexOf(j, "b1:awake"), 0);
  EXPECT_LT(lastDisable, indexOf(j, "b1:awake"));
  EXPECT_EQ(entriesOf(j, "dormido"), Journal{});
  EXPECT_EQ(count(j, "apagado:onDisable"), 1u) << "an object already asleep is not disabled again";
  EXPECT_EQ(app().find("a1"), nullptr);
  EXPECT_EQ(app().sceneName(), "dos");
}

// Three ways an object can start life asleep; each wakes on its first activation only.
struct AsleepCase {
  const char* what;
  bool inScene;      // made while the scene is built, or later by the game
  bool underParent;  // asleep because its parent is
};

class WakesOnFirstActivation : public EngineTest, public ::testing::WithParamInterface<AsleepCase> {};

TEST_P(WakesOnFirstActivation, AwakeOnceStartBeforeUpdateAndOnEnableOnEachActivation) {
  const AsleepCase c = GetParam();
  // One builder for both moments: it is called from inside the scene's builder or later on the
  // running app.
  auto make = [this, c](App& a) {
    GameObject* parent = nullptr;
    if (c.underParent) {
      parent = &a.create("padre");
      // The parent sleeps before the child exists, so the child is not active at any moment before
      // the test wakes it.
      parent->setActive(false);
    }
    GameObject& o = a.create("dormido", parent);
    // Must come before the probe is added: in a running game a component added to an active object
    // wakes at once.
    if (!c.underParent) o.setActive(false);
    addProbe(o, j);
  };
  open([&](App& a) {
    a.create("suelo");
    if (c.inScene) make(a);
  });
  if (!c.inScene) make(app());
  d->advance(0.2f);
  EXPECT_EQ(j, Journal{}) << "asleep: no hook at all";
  EXPECT_EQ(app().find("dormido"), nullptr);

  GameObject* switchObj = nullptr;
  // Searches the full list because find() skips inactive objects. With a sleeping parent it is the
  // parent that gets switched, since the child's own flag is already on.
  for (GameObject* o : app().objects())
    if (o->name() == (c.underParent ? "padre" : "dormido")) switchObj = o;
  ASSERT_NE(switchObj, nullptr);
  switchObj->setActive(true);
  // Checked before any frame runs: waking and enabling happen inside setActive(), while start
  // waits for a frame.
  EXPECT_EQ(j, (Journal{"dormido:awake", "dormido:onEnable"}));
  d->frame();
  d->frame();
  ASSERT_GE(j.size(), 4u);
  EXPECT_EQ(j[2], "dormido:start");
  EXPECT_EQ(j[3], "dormido:update");

  // A second sleep and wake. Only the enable and disable hooks may repeat, which gives onEnable 2,
  // onDisable 1, and awake and start still 1.
  switchObj->setActive(false);
  d->frame();
  switchObj->setActive(true);
  d->frame();
  EXPECT_EQ(count(j, "dormido:awake"), 1u);
  EXPECT_EQ(count(j, "dormido:start"), 1u);
  EXPECT_EQ(count(j, "dormido:onEnable"), 2u);
  EXPECT_EQ(count(j, "dormido:onDisable"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engine, WakesOnFirstActivation,
                         ::testing::Values(AsleepCase{"BuiltInactive", true, false},
                                           AsleepCase{"BuiltUnderAnInactiveParent", true, true},
                                           AsleepCase{"MadeInactiveLater", false, false},
                                           AsleepCase{"MadeLaterUnderAnInactiveParent", false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Lifecycle, AComponentAddedDuringAnUpdateWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  open([this](App& a) {
    GameObject& fabrica = a.create("fabrica");
    // The action fires in the first frame, which open() runs, so nuevo is made in the middle of
    // that frame's updates.
    addProbe(fabrica, j).act["update"] = [this](Probe& p) {
      // Removes the action from the map so that only one object is made. Erasing it while it runs
      // is fine because Probe calls a copy.
      p.act.erase("update");
      GameObject& nuevo = p.app().create("nuevo");
      addProbe(nuevo, j);
      p.note("made");
    };
  });
  auto made = indexOf(j, "fabrica:made");
  ASSERT_GE(made, 0);
  // The journal runs fabrica awake, onEnable, start, update at 0 to 3, then nuevo awake at 4,
  // onEnable at 5 and "made" at 6, so the two sit at made - 2 and made - 1.
  EXPECT_EQ(indexOf(j, "nuevo:awake"), made - 2) << "woken as it is attached";
  EXPECT_EQ(indexOf(j, "nuevo:onEnable"), made - 1);
  EXPECT_EQ(indexOf(j, "nuevo:update"), -1) << "no update in the frame it was made";
  d->frame();
  EXPECT_LT(indexOf(j, "nuevo:start"), indexOf(j, "nuevo:update"));
  // Without this, a missing start would give -1 and still pass as earlier than the update.
  EXPECT_GE(indexOf(j, "nuevo:start"), 0);
}

TEST_F(Lifecycle, AnInactiveObjectIsNeitherUpdatedNorFound) {
  open([this](App& a) {
    GameObject& padre = a.create("padre");
    addProbe(a.create("hijo", &padre), j);
  });
  d->frame();
  d->get("padre").setActive(false);
  // Drops the onDisable that hijo wrote when its parent went to sleep, so whatever appears from
  // here on is a hook that reached a sleeping object.
  j.clear();
  d->advance(0.2f);
  EXPECT_EQ(j, Journal{});
  EXPECT_EQ(app().find("hijo"), nullptr) << "a child of an inactive parent is inactive too";
}

// Whether an object is active is asked many times a frame and remembered between changes:
// every change of the tree is seen at once, however deep it is.
TEST_F(Lifecycle, ActiveInHierarchyFollowsEveryChangeOfTheTreeAtOnce) {
  open([this](App& a) { buildFamily(a, j); });
  d->frame();
  App& a = app();
  GameObject& mesa = d->get("mesa");
  GameObject& carta = d->get("carta");
  GameObject& sombra = d->get("sombra");
  GameObject& sol = d->get("sol");
  // Asks once while everything is awake, so that an answer is already remembered when the tree
  // starts to change.
  ASSERT_TRUE(sombra.activeInHierarchy());
  mesa.setActive(false);
  EXPECT_FALSE(sombra.activeInHierarchy()) << "a grandparent put to sleep";
  sombra.setParent(&sol);
  EXPECT_TRUE(sombra.activeInHierarchy()) << "moved under an awake root";
  // Still under the sleeping mesa; moving sombra away must not change the answer for its old
  // parent.
  EXPECT_FALSE(carta.activeInHierarchy());
  sol.setActive(false);
  EXPECT_FALSE(sombra.activeInHierarchy()) << "its new parent put to sleep";
  sombra.setParent(nullptr);
  EXPECT_TRUE(sombra.activeInHierarchy()) << "a root of its own";
  mesa.setActive(true);
  // The own flag of carta was not touched while mesa slept, so waking mesa is enough.
  EXPECT_TRUE(carta.activeInHierarchy()) << "the grandparent woken";
  carta.setActive(false);
  GameObject& copia = a.clone(carta, {0, 0, 0});
  EXPECT_FALSE(copia.activeInHierarchy()) << "a clone of a sleeping object sleeps";
  // Waking the clone must leave the original asleep: each has its own flag.
  copia.setActive(true);
  EXPECT_TRUE(copia.activeInHierarchy());
  EXPECT_FALSE(carta.activeInHierarchy());
}

}  // namespace
