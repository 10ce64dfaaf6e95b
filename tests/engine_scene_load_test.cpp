// Scene loads: when they happen, how long they are in progress, what survives them, and
// class-wide fields, which live as long as the run and no longer.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "engine/class_field.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// Drives scene loads one frame at a time and reads their effects back from a journal. The builders
// of two small scenes attach probes, which append "object:event" entries to the shared j, so a
// test can check what happened and in what order. A load is asked for with loadScene, counts as in
// progress from then on, and is carried out in a later frame, where the old scene goes before the
// new one wakes. The parameterized classes reuse these scenes for kept objects and for slow hosts.
// The last tests set ClassField globals, which outlast a load but not a run.
class SceneLoad : public EngineTest {
 protected:
  // "uno": a1, a2 and the music object "musica" with a child "nota"; "dos": b1.
  void twoScenes() {
    // Nothing is built here: a builder runs when its scene is loaded, so the objects exist only
    // after d->start.
    scenes({{"uno",
             [this](App& a) {
               addProbe(a.create("a1"), j);
               addProbe(a.create("a2"), j);
               GameObject& musica = a.create("musica");
               // The repeating call belongs to musica's probe, so later ticks show that the
               // component itself lived through a load. The captured p is good for as long as the
               // component that owns the call.
               addProbe(musica, j).act["start"] = [](Probe& p) {
                 p.invokeRepeating("tick", 0.1f, 0.1f, [&p] { p.note("tick"); });
               };
               addProbe(a.create("nota", &musica), j);
             }},
            {"dos", [this](App& a) { addProbe(a.create("b1"), j); }}});
  }
};

TEST_F(SceneLoad, IsCarriedOutAtTheStartOfTheNextFrame) {
  twoScenes();
  d->start("uno");
  d->frame();
  app().find("a1")->getComponent<Probe>()->act["update"] = [](Probe& p) {
    p.act.erase("update");
    p.app().loadScene("dos");
    p.note(std::string("asked in ") + p.app().sceneName());
  };
  // Looks for a1 in the very frame in which a1 asks for "dos"; a swap in mid-frame would journal
  // "a1 gone" or nothing at all.
  app().find("a2")->getComponent<Probe>()->act["update"] = [](Probe& p) {
    p.note(p.app().find("a1") ? "a1 still here" : "a1 gone");
  };
  j.clear();
  d->frame();
  // indexOf gives the position of an entry, or -1 when it is absent, so "at least 0" means it was
  // journaled.
  EXPECT_GE(indexOf(j, "a1:asked in uno"), 0);
  EXPECT_GE(indexOf(j, "a2:a1 still here"), 0) << "the rest of the frame still sees the old scene";
  EXPECT_EQ(indexOf(j, "a1:onDisable"), -1);
  EXPECT_EQ(indexOf(j, "b1:awake"), -1);
  EXPECT_EQ(app().sceneName(), "uno");
  EXPECT_TRUE(app().isLoading());

  // Emptied so that what follows comes from the frame of the swap alone.
  j.clear();
  d->frame();
  EXPECT_EQ(app().sceneName(), "dos");
  EXPECT_FALSE(app().isLoading());
  EXPECT_EQ(app().find("a1"), nullptr);
  // An ASSERT because a missing entry gives -1, which would pass the less-than check below.
  ASSERT_GE(indexOf(j, "a1:onDisable"), 0);
  EXPECT_LT(indexOf(j, "a1:onDisable"), indexOf(j, "b1:awake"));
  EXPECT_EQ(entriesOf(j, "b1"), (Journal{"awake", "onEnable", "start", "update"}))
      << "built and run in that same frame";
}

struct KeepCase {
  // Becomes part of the gtest name, so it must be letters, digits or underscores, with no spaces.
  const char* name;
  const char* kept;  // the object handed to keepAcrossLoads
};

// Each case keeps a different object of the same tree and expects the same outcome: handing over
// the child "nota" must save its root "musica" as well.
class KeepAcrossLoads : public SceneLoad, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepAcrossLoads, TheWholeTreeSurvivesAsleepNeverAndItsCallsGoOn) {
  twoScenes();
  d->start("uno");
  app().keepAcrossLoads(d->get(GetParam().kept));
  // Taken before the loads: comparing it with find() afterwards tells the original object from a
  // rebuilt one of the same name.
  Ref<GameObject> musica(app().find("musica"));
  d->advance(0.5f);
  const std::size_t ticksBefore = count(j, "musica:tick");
  ASSERT_GT(ticksBefore, 0u);

  app().loadScene("dos");
  d->frame();
  app().loadScene("dos");  // a reload is a load too
  d->frame();
  app().loadScene("dos");
  // The third load is carried out by the first frame of this advance, so the ticks of this half
  // second fall in the reloaded scene.
  d->advance(0.5f);

  EXPECT_EQ(app().sceneName(), "dos");
  ASSERT_TRUE(musica);
  EXPECT_EQ(app().find("musica"), musica.get());
  ASSERT_EQ(musica->childCount(), 1);
  EXPECT_EQ(app().find("nota"), musica->child(0));
  EXPECT_EQ(app().find("a1"), nullptr);
  for (const char* name : {"musica", "nota"}) {
    SCOPED_TRACE(name);
    // entriesOf drops the "musica:" prefix. The journal was not cleared in this test, so a count
    // of 1 covers the first scene and all three loads.
    auto e = entriesOf(j, name);
    EXPECT_EQ(count(e, "onDisable"), 0u);
    EXPECT_EQ(count(e, "awake"), 1u);
    EXPECT_EQ(count(e, "start"), 1u);
  }
  // One tick per 0.1 s gives about five in the last half second; asking for more than three leaves
  // room for frame rounding.
  EXPECT_GT(count(j, "musica:tick"), ticksBefore + 3u) << "its repeating call kept firing";
}

INSTANTIATE_TEST_SUITE_P(Engine, KeepAcrossLoads,
                         ::testing::Values(KeepCase{"TheRoot", "musica"}, KeepCase{"AChildKeepsItsRoot", "nota"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is the number of extra frames the host needs before the assets are there.
class LoadInProgress : public SceneLoad, public ::testing::WithParamInterface<int> {};

TEST_P(LoadInProgress, FromTheRequestUntilTheHostHasTheAssets) {
  const int waitFrames = GetParam();
  twoScenes();
  d->start("uno");
  // Set after the start so that "uno" loads without delay. With 3, three frames still show "uno"
  // and the fourth swaps; with 0 the loop is skipped and the first frame swaps.
  d->host.extraLoadFrames = waitFrames;
  EXPECT_FALSE(app().isLoading());
  app().loadScene("dos");
  EXPECT_TRUE(app().isLoading()) << "in progress from the request on";
  for (int f = 0; f < waitFrames; ++f) {
    SCOPED_TRACE(f);
    j.clear();
    d->frame();
    EXPECT_TRUE(app().isLoading());
    EXPECT_EQ(app().sceneName(), "uno");
    EXPECT_EQ(count(j, "a1:update"), 1u) << "the old scene goes on while the assets come";
  }
  d->frame();
  EXPECT_FALSE(app().isLoading());
  EXPECT_EQ(app().sceneName(), "dos");
  EXPECT_NE(app().find("b1"), nullptr);
  // One entry per load, however many frames the host kept it waiting.
  EXPECT_EQ(d->host.loadedScenes, (std::vector<std::string>{"uno", "dos"}));
}

INSTANTIATE_TEST_SUITE_P(Engine, LoadInProgress, ::testing::Values(0, 1, 3),
                         [](const auto& info) { return "AfterExtraFrames" + std::to_string(info.param); });

TEST_F(SceneLoad, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
  twoScenes();
  d->start("uno");
  // The name is turned down in the call itself: no load is in progress afterwards, not even for
  // one frame.
  app().loadScene("nada");
  EXPECT_FALSE(app().isLoading());
  d->advance(0.1f);
  EXPECT_EQ(app().sceneName(), "uno");
  EXPECT_NE(app().find("a1"), nullptr);
  EXPECT_TRUE(loggedError(app().log(), "\"nada\""));
}

// ---- class-wide fields ----

ClassField<int> puntos{0};
// At namespace scope these fields outlive every App the test program makes, so a fresh value must
// come from the new run. The value in braces is what a run starts with.
ClassField<std::string> ultimaSilaba{std::string("")};
ClassField<Ref<GameObject>> elegida{Ref<GameObject>()};
ClassField<Ref<GameObject>> guardada{Ref<GameObject>()};

TEST_F(SceneLoad, ClassWideFieldsKeepTheirValuesAcrossLoadsAndReferencesToTheOldSceneReadNone) {
  twoScenes();
  d->start("uno");
  app().keepAcrossLoads(d->get("musica"));
  puntos = 5;
  ultimaSilaba = "ma";
  // One reference goes to an object that dies with "uno", the other to one kept across the load,
  // so the same load must empty the first and leave the second.
  elegida = Ref<GameObject>(app().find("a1"));
  guardada = Ref<GameObject>(app().find("musica"));
  app().loadScene("dos");
  d->frame();
  EXPECT_EQ(puntos.get(), 5);
  EXPECT_EQ(ultimaSilaba.get(), "ma");
  EXPECT_FALSE(elegida.get()) << "a1 went with its scene";
  EXPECT_EQ(elegida.get().get(), nullptr);
  ASSERT_TRUE(guardada.get());
  EXPECT_EQ(guardada.get()->name(), "musica");
}

// Uses plain Drivers instead of the fixture because it needs two runs, one after the other. The
// inner block ends the first before the second begins.
TEST(ClassFields, EveryNewRunStartsThemAfresh) {
  {
    Driver first([](App& app) { app.registerScene("uno", [](App& a) { a.create("a1"); }); });
    first.start("uno");
    puntos = 9;
    ultimaSilaba = "pa";
    elegida = Ref<GameObject>(first.find("a1"));
    // Makes sure the field really held something, or the empty reading in the second run would
    // prove nothing.
    ASSERT_TRUE(elegida.get());
  }
  Driver second([](App& app) { app.registerScene("uno", [](App& a) { a.create("a1"); }); });
  // Read before start: making the new run is enough to reset the fields, with no scene loaded yet.
  EXPECT_EQ(puntos.get(), 0);
  EXPECT_EQ(ultimaSilaba.get(), "");
  EXPECT_FALSE(elegida.get());
  // The new scene has an object with the same name, which an old reference must not take for its
  // own.
  second.start("uno");
  EXPECT_FALSE(elegida.get()) << "not the new run's a1 either";
}

}  // namespace
