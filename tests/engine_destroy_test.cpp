// Destroying objects: from inside their own handlers, from other objects' handlers, and
// what weak references to them read afterwards.
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// What a handler sees right after destroying its own object.
struct Seen {
  // Each field starts at the value its check below rejects, so a handler that did not run cannot
  // pass by default.
  bool destroyed = false;
  bool selfRefNone = false, componentRefNone = false, childRefNone = false;
  bool foundByName = true, childFoundByName = true, foundByTag = true, inTagList = true, inObjects = true;
};

// Runs inside a hook of p, whose object must have at least one child, since child(0) is read
// first. Both p and self are still used after destroy(), so the object has to stay in memory until
// the handler has returned.
void destroyOwnObject(Probe& p, Seen& seen) {
  App& a = p.app();
  GameObject& self = p.gameObject();
  // The three weak references are made while everything is alive; the point is that existing
  // handles turn to none, not just handles made later.
  Ref<GameObject> selfRef(&self);
  Ref<Probe> compRef(&p);
  Ref<GameObject> childRef(self.child(0));
  a.destroy(self);
  seen.destroyed = true;
  seen.selfRefNone = !selfRef;
  seen.componentRefNone = !compRef;
  seen.childRefNone = !childRef;
  seen.foundByName = a.find("victima") != nullptr;
  seen.childFoundByName = a.find("hijo") != nullptr;
  seen.foundByTag = a.findWithTag("Numeros") != nullptr;
  seen.inTagList = !a.findAllWithTag("Numeros").empty();
  auto all = a.objects();
  // Only the address of the destroyed object is compared, and it is searched for in a local list
  // so that begin and end belong to the same container.
  seen.inObjects = std::find(all.begin(), all.end(), &self) != all.end();
  // Writes to the journal without going through a hook, so no action runs. The entry marks the
  // moment after destroy() returned, and the test demands that nothing of victima follows it.
  p.note("destroyed");
}

// What the test body does after opening the scene to make the chosen hook fire. Scene, Frames and
// Contact just let time pass; Contact also adds a second collider to the scene.
enum class Trigger { Scene, Frames, Tap, PressThenDragAndRelease, PressThenRelease, Contact };

struct SelfDestroyCase {
  const char* name;
  const char* hook;  // where the component destroys its object
  Trigger trigger;
};

class DestroysItself : public EngineTest, public ::testing::WithParamInterface<SelfDestroyCase> {};

// Each case puts the same destroying action behind a different hook, fires it, lets more time pass
// and then checks two things: what the handler saw right after destroy(), and that the journal of
// victima ends there.
TEST_P(DestroysItself, InsideItsOwnHandlerAndReadsAsNoneAtOnce) {
  const SelfDestroyCase c = GetParam();
  Seen seen;
  open([&](App& a) {
    addMainCamera(a);
    a.create("lejos").setLocalPosition({5, 3, 0});
    // A 3 by 3 collider at the origin overlaps the 1.5 by 1.5 box of victima from the start, so
    // contact needs no movement.
    if (c.trigger == Trigger::Contact) a.create("hueco").addCollider({3, 3}, true);
    GameObject& v = addPiece(a, "victima", {0, 0, 0});
    // No other object carries this tag, so any hit in the tag lookups afterwards would be victima
    // itself.
    v.setTag("Numeros");
    // The box of hijo spans x from -0.55 to 0.95 and so covers the centre of victima. At equal
    // order the object made later takes the finger, which would be hijo; order 1 lets victima get
    // the tap or press.
    v.setOrder(1);
    addProbe(addPiece(a, "hijo", {0.2f, 0, 0}), j).gameObject().setParent(&v);
    // Attaching the action after the probe still works for "awake", because the objects of a scene
    // wake only after its builder has returned.
    Probe& p = addProbe(v, j);
    std::string hook = c.hook;
    auto boom = [&seen](Probe& q) { destroyOwnObject(q, seen); };
    if (hook == "invoke") {
      // The start hook only schedules the call. The destroy then happens from inside the delayed
      // call, not from a lifecycle hook.
      p.act["start"] = [boom](Probe& q) { q.invoke("adios", 0.1f, [boom, &q] { boom(q); }); };
    } else if (hook == "sequence") {
      p.act["start"] = [boom](Probe& q) {
        q.startSequence("adios", {[] { return seconds(0.1f); },
                                  [boom, &q] {
                                    // This step destroys its owner and still returns a wait, as if
                                    // the sequence were to go on. If the next step ran, its note
                                    // would land after "destroyed" and fail the check on the
                                    // journal's tail.
                                    boom(q);
                                    return seconds(0.1f);
                                  },
                                  [&q] {
                                    q.note("step after the destroy");
                                    return done();
                                  }});
      };
    } else if (hook == "invokeRepeating") {
      // A repeat that outlived its object would run during the advances below and journal a second
      // "destroyed" after the first.
      p.act["start"] = [boom](Probe& q) { q.invokeRepeating("adios", 0.1f, 0.05f, [boom, &q] { boom(q); }); };
    } else {
      // Here the hook name is the key Probe looks up. Contacts are journaled as "enter:" plus the
      // other name but looked up as plain "enter".
      p.act[hook] = boom;
    }
  });

  switch (c.trigger) {
    case Trigger::Scene:
    case Trigger::Frames:
    case Trigger::Contact:
      d->advance(0.5f);
      break;
    case Trigger::Tap:
      d->tap("victima");
      break;
    case Trigger::PressThenDragAndRelease:
      // The object is gone once the press returns, yet the finger is still down. The drag and the
      // lift must cope with a hold whose object no longer exists.
      d->press("victima");
      d->moveTo("lejos");
      d->release();
      break;
    case Trigger::PressThenRelease:
      d->press("victima");
      d->release();
      break;
  }
  // Gives leftover timers, sequence steps and updates time to show up in the journal.
  d->advance(0.5f);
  // Pixel (640, 360) is the world origin, where victima stood, so a collider left behind would
  // take this tap.
  d->tapAt(640, 360);

  ASSERT_TRUE(seen.destroyed);
  EXPECT_TRUE(seen.selfRefNone);
  EXPECT_TRUE(seen.componentRefNone);
  EXPECT_TRUE(seen.childRefNone) << "children go with their parent";
  EXPECT_FALSE(seen.foundByName);
  EXPECT_FALSE(seen.childFoundByName);
  EXPECT_FALSE(seen.foundByTag);
  EXPECT_FALSE(seen.inTagList);
  EXPECT_FALSE(seen.inObjects);

  // The goodbye came from inside destroy(); nothing reaches the object afterwards.
  const bool wasEnabled = std::string(c.hook) != "awake";
  auto e = entriesOf(j, "victima");
  auto at = std::find(e.begin(), e.end(), "destroyed");
  // Must hold before the next line, which steps one past the found entry.
  ASSERT_NE(at, e.end());
  EXPECT_EQ(Journal(at + 1, e.end()), Journal{});
  if (wasEnabled) {
    EXPECT_EQ(count(e, "onDisable"), 1u);
    auto child = entriesOf(j, "hijo");
    ASSERT_FALSE(child.empty());
    EXPECT_EQ(child.back(), "onDisable");
    EXPECT_EQ(count(child, "onDisable"), 1u);
  }
  for (GameObject* o : app().objects()) EXPECT_TRUE(o->name() != "victima" && o->name() != "hijo") << o->name();
}

// The second field is a Probe hook name, except for "invoke", "invokeRepeating" and "sequence",
// which the test turns into work scheduled from the start hook.
INSTANTIATE_TEST_SUITE_P(Engine, DestroysItself,
                         ::testing::Values(SelfDestroyCase{"InAwake", "awake", Trigger::Scene},
                                           SelfDestroyCase{"InStart", "start", Trigger::Frames},
                                           SelfDestroyCase{"InUpdate", "update", Trigger::Frames},
                                           SelfDestroyCase{"InADelayedCall", "invoke", Trigger::Frames},
                                           SelfDestroyCase{"InARepeatingCall", "invokeRepeating", Trigger::Frames},
                                           SelfDestroyCase{"InASequenceStep", "sequence", Trigger::Frames},
                                           SelfDestroyCase{"InItsTapHandler", "tap", Trigger::Tap},
                                           SelfDestroyCase{"InItsPressHandlerThenTheFingerDragsAndLifts", "press",
                                                           Trigger::PressThenDragAndRelease},
                                           SelfDestroyCase{"InItsReleaseHandler", "release", Trigger::PressThenRelease},
                                           SelfDestroyCase{"InItsContactHandler", "enter", Trigger::Contact}),
                         [](const auto& info) { return std::string(info.param.name); });

class Destroy : public EngineTest {};

TEST_F(Destroy, AnObjectDestroyedByAnEarlierUpdateIsNotUpdatedThatFrame) {
  open([this](App& a) {
    // The verdugo is created first and so updates first. The lookup is guarded because this action
    // runs again in later frames, when condenado is gone.
    addProbe(a.create("verdugo"), j).act["update"] = [](Probe& p) {
      if (GameObject* o = p.app().find("condenado")) p.app().destroy(*o);
    };
    addProbe(a.create("condenado"), j);
  });
  d->advance(0.2f);
  // Start is there because it ran before the updates of that frame; onDisable comes from the
  // destroy, and no update stands between them.
  EXPECT_EQ(entriesOf(j, "condenado"), (Journal{"awake", "onEnable", "start", "onDisable"}));
}

TEST_F(Destroy, AChildsTapHandlerMayDestroyItsParent) {
  open([this](App& a) {
    addMainCamera(a);
    GameObject& padre = a.create("padre");
    GameObject& hijo = addPiece(a, "hijo", {1, 1, 0});
    hijo.setParent(&padre);
    addProbe(hijo, j).act["tap"] = [](Probe& p) { p.app().destroy(*p.gameObject().parent()); };
  });
  // The tap still reports the name of the object it hit, although the handler destroyed that
  // object together with its parent.
  ASSERT_EQ(d->tap("hijo"), "hijo");
  EXPECT_EQ(app().find("padre"), nullptr);
  EXPECT_EQ(app().find("hijo"), nullptr);
  EXPECT_EQ(count(j, "hijo:onDisable"), 1u);
  d->advance(0.1f);
}

TEST_F(Destroy, TwiceInOneFrameOrWhileAsleepSaysGoodbyeAtMostOnce) {
  open([this](App& a) {
    addProbe(a.create("uno"), j);
    addProbe(a.create("dos"), j);
  });
  d->frame();
  GameObject& uno = d->get("uno");
  GameObject& dos = d->get("dos");
  app().destroy(uno);
  // The second call uses a reference to an object already destroyed, which works only because no
  // frame has run in between.
  app().destroy(uno);
  // Going to sleep writes the one onDisable of dos; the destroy that follows must not add another.
  dos.setActive(false);
  app().destroy(dos);
  d->frame();
  EXPECT_EQ(count(j, "uno:onDisable"), 1u);
  EXPECT_EQ(count(j, "dos:onDisable"), 1u) << "asleep already: no second goodbye";
}

TEST_F(Destroy, WeakReferencesOfEveryKindReadAsNoneAtOnceAndOthersStay) {
  open([this](App& a) {
    GameObject& carta = a.create("carta");
    addProbe(carta, j);
    addProbe(a.create("sombra", &carta), j);
    addProbe(a.create("vecina"), j);
  });
  GameObject& carta = d->get("carta");
  Ref<GameObject> root(&carta);
  Ref<GameObject> child(carta.child(0));
  Ref<Probe> comp(carta.getComponent<Probe>());
  // The same component seen through its base type, so a handle converted from another one must
  // turn to none as well.
  Ref<Component> base = comp;
  Ref<Probe> childComp(carta.child(0)->getComponent<Probe>());
  Ref<GameObject> neighbour(app().find("vecina"));
  Ref<Probe> neighbourComp(app().findComponent<Probe>("vecina"));

  app().destroy(carta);
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(base);
  EXPECT_FALSE(childComp);
  EXPECT_TRUE(root == nullptr);
  EXPECT_EQ(root.get(), nullptr);
  // Reads carta after its destroy, so this line has to stay before the advance below, which frees
  // the memory.
  EXPECT_FALSE(Ref<GameObject>(&carta)) << "a handle made after the destroy reads none too";
  EXPECT_FALSE(refCast<Probe>(base));
  EXPECT_EQ(neighbour.get(), app().find("vecina"));
  // Converting to the base type and casting back must give the same pointer for a living
  // component.
  EXPECT_EQ(refCast<Probe>(Ref<Component>(neighbourComp)).get(), neighbourComp.get());

  d->advance(0.1f);  // the memory is gone now; the handles still answer
  EXPECT_FALSE(root);
  EXPECT_FALSE(comp);
  ASSERT_TRUE(neighbour);
  EXPECT_EQ(neighbour->name(), "vecina");
}

}  // namespace
