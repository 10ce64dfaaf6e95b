// Delayed calls and timed sequences of components, in virtual time.
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// "reloj" (with a probe) under "padre"; every test schedules on the probe.
class Scheduling : public EngineTest {
 protected:
  // Runs before each test, so each one gets its own App, clock and journal of calls. The object
  // sits under a parent so that tests can also destroy or deactivate it from above.
  void SetUp() override {
    open([this](App& a) {
      GameObject& padre = a.create("padre");
      addProbe(a.create("reloj", &padre), j);
    });
    // Held as Refs because some tests destroy the object; p() and reloj() may be used only while
    // it lives.
    reloj_ = Ref<GameObject>(app().find("reloj"));
    probe_ = Ref<Probe>(reloj_->getComponent<Probe>());
  }
  Probe& p() { return *probe_; }
  GameObject& reloj() { return *reloj_; }
  float now() { return app().time(); }
  float frame() { return d->frameTime(); }

  // Each time is the first frame at or after its due time.
  void expectTimes(const std::vector<float>& got, const std::vector<float>& due) {
    // Both lists must be the same length before they are indexed together. In a helper a failed
    // ASSERT leaves just the helper, and the calling test goes on.
    ASSERT_EQ(got.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i) {
      SCOPED_TRACE(i);
      // A call can fire only on a frame, so it may come up to one frame late but not early. With
      // frames of 0.02 s, one due at 0.5 may come from 0.5 to 0.52; the 1e-4 absorbs float
      // rounding in the summed times.
      EXPECT_GE(got[i], due[i] - 1e-4f);
      EXPECT_LT(got[i], due[i] + frame() + 1e-4f);
    }
  }

 private:
  Ref<GameObject> reloj_;
  Ref<Probe> probe_;
};

TEST_F(Scheduling, ADelayedCallFiresOnceAtItsTime) {
  std::vector<float> times;
  const float t0 = now();
  p().invoke("uno", 0.5f, [&] { times.push_back(now()); });
  EXPECT_TRUE(p().isInvoking("uno"));
  // Runs well past the due time, so a second firing would make the list too long.
  d->advance(2);
  expectTimes(times, {t0 + 0.5f});
  EXPECT_FALSE(p().isInvoking("uno"));
}

TEST_F(Scheduling, ARepeatingCallFiresAtItsDelayThenEveryInterval) {
  struct Case {
    float delay, interval, span;
  };
  // The first case is due at 0.5, 0.73, 0.96, 1.19 and 1.42; the next would be 1.65, past its span
  // of 1.6. The second starts with no delay, and the third has an interval far longer than its
  // delay.
  for (Case c : {Case{0.5f, 0.23f, 1.6f}, Case{0.0f, 0.07f, 0.55f}, Case{0.2f, 1.01f, 2.5f}}) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " interval " << c.interval);
    std::vector<float> times;
    const float t0 = now();
    p().invokeRepeating("r", c.delay, c.interval, [&] { times.push_back(now()); });
    d->advance(c.span);
    p().cancelInvoke("r");
    std::vector<float> due;
    // Leaves out the last frame of the span, where a due call might or might not have had a frame
    // to fire on. New cases should have no due time there.
    for (float t = c.delay; t <= c.span - frame(); t += c.interval) due.push_back(t0 + t);
    // The due times step from t0, not from the frame that served the previous call, so lateness
    // must not add up from one call to the next.
    expectTimes(times, due);
    d->advance(0.5f);  // cancelled: nothing more
    EXPECT_EQ(times.size(), due.size());
  }
}

// With an interval of 0 the call is due again at once; it must still wait for the next frame
// instead of repeating within this one.
TEST_F(Scheduling, ARepeatingCallWithNoIntervalFiresOncePerFrame) {
  int calls = 0;
  p().invokeRepeating("siempre", 0.1f, 0, [&] { ++calls; });
  d->advance(0.1f);
  // Counting starts after the delay has passed, so ten frames must give exactly ten calls.
  const int before = calls;
  for (int f = 0; f < 10; ++f) d->frame();
  EXPECT_EQ(calls - before, 10);
}

TEST_F(Scheduling, ACallThatSchedulesItselfAgainWaitsForTheNextFrame) {
  int calls = 0;
  // A named std::function, since a lambda held in an auto variable could not refer to itself in
  // its own initializer.
  std::function<void()> again = [&] {
    ++calls;
    // A delay of 0 makes the new call due immediately. If the frame took it up too, the frame
    // would never end; five frames must give five calls.
    p().invoke("otra", 0, again);
  };
  p().invoke("otra", 0, again);
  for (int f = 0; f < 5; ++f) d->frame();
  EXPECT_EQ(calls, 5);
}

TEST_F(Scheduling, CallsDueInTheSameFrameRunEarliestFirst) {
  std::vector<std::string> order;
  p().invoke("tarde", 0.3f, [&] { order.push_back("tarde"); });
  p().invoke("pronto", 0.2f, [&] { order.push_back("pronto"); });
  p().invoke("medio", 0.25f, [&] { order.push_back("medio"); });
  // One single frame of a whole second makes all three due together. Advancing in normal frames
  // would spread them out and order them by frame alone.
  app().frame(1.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"pronto", "medio", "tarde"}));
}

// One way to cancel, applied after 0.3 s, and what should be left: aFires for the two calls named
// "a", bGoesOn for the repeating "b".
struct CancelCase {
  const char* name;
  std::function<void(Probe&)> cancel;
  bool aFires, bGoesOn;
};

TEST_F(Scheduling, CancelInvokeStopsAllOrOnlyTheNamedCalls) {
  const CancelCase cases[] = {
      {"everything", [](Probe& q) { q.cancelInvoke(); }, false, false},
      {"only a", [](Probe& q) { q.cancelInvoke("a"); }, false, true},
      {"only b", [](Probe& q) { q.cancelInvoke("b"); }, true, false},
      {"a name never used", [](Probe& q) { q.cancelInvoke("nada"); }, true, true},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    int a = 0, b = 0;
    p().invoke("a", 0.5f, [&] { ++a; });
    p().invoke("a", 0.7f, [&] { ++a; });  // the same name twice: both go with it
    p().invokeRepeating("b", 0.1f, 0.1f, [&] { ++b; });
    // Long enough for "b" to have fired, but short of the first "a" at 0.5 s, so both names are
    // still live when the cancel comes.
    d->advance(0.3f);
    ASSERT_GT(b, 0);
    c.cancel(p());
    EXPECT_EQ(p().isInvoking("a"), c.aFires);
    EXPECT_EQ(p().isInvoking("b"), c.bGoesOn);
    const int bAtCancel = b;
    d->advance(1.0f);
    // By now 1.3 s have passed, beyond both 0.5 and 0.7, so an uncancelled "a" has fired exactly
    // twice.
    EXPECT_EQ(a, c.aFires ? 2 : 0);
    EXPECT_EQ(b > bAtCancel, c.bGoesOn);
    // Clears what the row left running: the lambdas refer to this turn's a and b, which end here,
    // and "b" would also disturb the next row.
    p().cancelInvoke();
  }
}

TEST_F(Scheduling, ARepeatingCallMayCancelItself) {
  int calls = 0;
  p().invokeRepeating("tres", 0.1f, 0.1f, [&] {
    // Cancels while the call is being run, at about 0.3 s; it must not be put back for another
    // turn once the function returns.
    if (++calls == 3) p().cancelInvoke("tres");
  });
  d->advance(2);
  EXPECT_EQ(calls, 3);
}

// Ways a component's object can go; its calls and sequences go with it.
struct EndCase {
  const char* name;
  std::function<void(GameObject&)> end;
};

// Each case removes the object in a different way, directly or along with its parent or scene, and
// expects the same end for its calls and sequences.
class CallsDie : public Scheduling, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CallsDie, WithTheObjectOfTheirComponent) {
  int calls = 0, steps = 0;
  p().invoke("una", 0.5f, [&] { ++calls; });
  p().invokeRepeating("muchas", 0.1f, 0.1f, [&] { ++calls; });
  // The first step runs inside startSequence, so steps is already 1 before the object goes; the
  // second would be due at 0.5 s.
  p().startSequence("pasos", {[&] {
                                ++steps;
                                return seconds(0.5f);
                              },
                              [&] {
                                ++steps;
                                return done();
                              }});
  // Shorter than the 0.1 s of the first repeating call, so nothing has fired yet and calls must
  // stay at 0.
  d->advance(0.05f);
  GetParam().end(reloj());
  d->advance(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(steps, 1) << "only the first step, run at once";
  EXPECT_EQ(app().scheduler().pending(), 0u) << "nothing of a dead component is kept";
}

INSTANTIATE_TEST_SUITE_P(Engine, CallsDie,
                         ::testing::Values(EndCase{"Destroyed", [](GameObject& o) { o.app().destroy(o); }},
                                           EndCase{"ParentDestroyed",
                                                   [](GameObject& o) { o.app().destroy(*o.parent()); }},
                                           EndCase{"SceneUnloaded",
                                                   [](GameObject& o) {
                                                     // A scene may be registered while another is
                                                     // running. This one is empty, so loading it just
                                                     // takes the old objects away.
                                                     o.app().registerScene("otra", [](App&) {});
                                                     o.app().loadScene("otra");
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- timed sequences ----

TEST_F(Scheduling, ASequenceRunsItsFirstStepAtOnceThenWaitsTheSecondsEachStepAsks) {
  std::vector<float> times;
  const float t0 = now();
  // Makes a step that notes the time and then asks for the given wait. w is copied because it ends
  // when this outer lambda returns, long before the step runs.
  auto step = [&](Wait w) {
    return [&times, this, w] {
      times.push_back(now());
      return w;
    };
  };
  p().startSequence("s", {step(seconds(0.5f)), step(seconds(0.25f)), step(seconds(1.0f)), step(done())});
  ASSERT_EQ(times.size(), 1u) << "the first step ran inside startSequence";
  EXPECT_EQ(times[0], t0);
  EXPECT_TRUE(p().isRunning("s"));
  d->advance(3);
  // Each wait counts from the step that asked for it: 0.5, then 0.5 + 0.25 = 0.75, then 0.75 + 1.0
  // = 1.75.
  expectTimes(times, {t0, t0 + 0.5f, t0 + 0.75f, t0 + 1.75f});
  EXPECT_FALSE(p().isRunning("s"));
}

TEST_F(Scheduling, AnUntilStepWaitsForItsCondition) {
  bool ready = false;
  int checks = 0;
  // The underscore keeps the list from hiding done(), which the last step calls.
  std::vector<std::string> done_;
  p().startSequence("espera", {[&] {
                                 done_.push_back("uno");
                                 return until([&] {
                                   ++checks;
                                   return ready;
                                 });
                               },
                               [&] {
                                 done_.push_back("dos");
                                 return done();
                               }});
  d->advance(1);
  EXPECT_EQ(done_, (std::vector<std::string>{"uno"}));
  EXPECT_GT(checks, 1) << "asked again every frame";
  ready = true;
  // One frame is enough for the condition to be found true, the next step to run and the sequence
  // to end.
  d->frame();
  EXPECT_EQ(done_, (std::vector<std::string>{"uno", "dos"}));
  EXPECT_FALSE(p().isRunning("espera"));
}

struct StopCase {
  const char* name;
  std::function<void(Probe&, GameObject&)> stop;
  // Whether each of the two sequences should still be running after the stop.
  bool aGoesOn, bGoesOn;
};

// Two sequences on one component, so a stop by name can be told from one that takes everything.
// Making the object or its parent inactive counts as a stop of both.
class StopSequences : public Scheduling, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopSequences, StopOnlyWhatTheyName) {
  std::map<std::string, int> ticks;
  auto ticking = [&](const std::string& name) {
    std::vector<Step> steps;
    // Forty steps of 0.1 s last about 4 s, well beyond the 1.35 s of the test, so a sequence that
    // stands still was stopped and did not just run out.
    for (int i = 0; i < 40; ++i)
      steps.push_back([&ticks, name] {
        ++ticks[name];
        return seconds(0.1f);
      });
    return steps;
  };
  p().startSequence("a", ticking("a"));
  p().startSequence("b", ticking("b"));
  d->advance(0.35f);
  const StopCase& c = GetParam();
  c.stop(p(), reloj());
  EXPECT_EQ(p().isRunning("a"), c.aGoesOn);
  EXPECT_EQ(p().isRunning("b"), c.bGoesOn);
  // A copy of the counts at the stop, to compare with those after the object has been woken again.
  auto before = ticks;
  d->advance(0.5f);
  // Waking the object again does not bring a stopped sequence back.
  reloj().setActive(true);
  reloj().parent()->setActive(true);
  d->advance(0.5f);
  EXPECT_EQ(ticks["a"] > before["a"], c.aGoesOn);
  EXPECT_EQ(ticks["b"] > before["b"], c.bGoesOn);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, StopSequences,
    ::testing::Values(StopCase{"ByName", [](Probe& q, GameObject&) { q.stopSequence("a"); }, false, true},
                      StopCase{"AnUnknownName", [](Probe& q, GameObject&) { q.stopSequence("nada"); }, true, true},
                      StopCase{"All", [](Probe& q, GameObject&) { q.stopAllSequences(); }, false, false},
                      StopCase{"ObjectInactive", [](Probe&, GameObject& o) { o.setActive(false); }, false, false},
                      StopCase{"ParentInactive", [](Probe&, GameObject& o) { o.parent()->setActive(false); }, false,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scheduling, AStepMayStopItsOwnSequenceOrStartAnother) {
  std::vector<std::string> ran;
  p().startSequence("primera", {[&] {
                                  ran.push_back("primera 1");
                                  // The inner sequence runs its first step inside this call, hence
                                  // "segunda 1" directly after "primera 1" and before this step
                                  // returns.
                                  p().startSequence("segunda", {[&] {
                                                                  ran.push_back("segunda 1");
                                                                  return seconds(0.1f);
                                                                },
                                                                [&] {
                                                                  ran.push_back("segunda 2");
                                                                  return done();
                                                                }});
                                  return seconds(0.1f);
                                },
                                [&] {
                                  ran.push_back("primera 2");
                                  // The step still returns a wait after stopping its own sequence;
                                  // that wait must not revive it, so "primera 3" is missing from
                                  // the list.
                                  p().stopSequence("primera");
                                  return seconds(0.1f);
                                },
                                [&] {
                                  ran.push_back("primera 3");
                                  return done();
                                }});
  d->advance(1);
  // Both second steps are due 0.1 s after the same frame; the one from the sequence started first
  // is expected first.
  EXPECT_EQ(ran, (std::vector<std::string>{"primera 1", "segunda 1", "primera 2", "segunda 2"}));
}

}  // namespace
