// When a still screen may sleep: the engine's next wake, the idle frames a run jumps over,
// and a headless run that skips them seeing the same as one that runs every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine_fixture.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// A turn's clock as the games keep one: it counts every frame and shows nothing, so it never
// wakes the screen; `change` says otherwise when a case wants it to.
class Clock : public ComponentOf<Clock> {
 public:
  double change = kNever;
  float counted = 0;
  int updates = 0;
  void update() override {
    counted += app().deltaTime();
    ++updates;
  }
  double nextChange() const override { return change; }
  void skipped(int frames, float dt) override {
    for (int i = 0; i < frames; ++i) counted += dt;
  }
};

// Reacts to gestures only: no per-frame work.
class Button : public ComponentOf<Button> {};

constexpr double kNow = -1;  // the case expects the run's own time: frames are needed

// A scene with a camera, a clock, a button and a piece a finger can hold, settled.
class Waking : public EngineTest {
 protected:
  void SetUp() override {
    open([](App& a) {
      addMainCamera(a);
      a.create("reloj").addComponent<Clock>();
      a.create("boton").addComponent<Button>();
      addPiece(a, "pieza", {0, 0, 0});
    });
    app().setWatched(true);  // a screen someone looks at, unless a case says otherwise
    d->advance(0.5f);
  }
  Clock& clock() { return *app().findComponent<Clock>("reloj"); }
  Button& button() { return *app().findComponent<Button>("boton"); }
};

TEST_F(Waking, TheNextWakeIsTheEarliestThingDueOrNowWhileSomethingMoves) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    double expectedFromNow;  // kNow, App::kNever or seconds from the moment arranged
  };
  const Case cases[] = {
      {"nothing waits", [] {}, App::kNever},
      {"a delayed call", [this] { button().invoke("x", 2.0f, [] {}); }, 2.0},
      {"the earliest of two calls and a step",
       [this] {
         button().invoke("x", 5.0f, [] {});
         button().invoke("y", 4.0f, [] {});
         button().startSequence("s", {[] { return seconds(3.0f); }, [] { return done(); }});
       },
       3.0},
      {"a repeating call's next time",
       [this] {
         button().invokeRepeating("x", 0.5f, 1.5f, [] {});
         d->advance(1.0f);
       },
       2.0},
      {"a call due at once", [this] { button().invoke("x", 0.0f, [] {}); }, kNow},
      {"a step waiting for a condition", [this] {
         button().startSequence("s", {[] { return until([] { return false; }); }, [] { return done(); }});
       },
       kNow},
      {"a component that moves something", [this] { clock().change = Component::kEveryFrame; }, kNow},
      {"a component's own next change",
       [this] { clock().change = app().preciseTime() + 7.0; },
       7.0},
      {"a cancelled call", [this] {
         button().invoke("x", 2.0f, [] {});
         button().cancelInvoke("x");
       },
       App::kNever},
      {"a looping animation", [this] {
         Animator& an = app().find("boton")->addAnimator();
         an.states["gira"] = {{"a", "b"}, 0.25f, true};
         an.initial = "gira";
       },
       kNow},
      {"an animation of one picture", [this] {
         Animator& an = app().find("boton")->addAnimator();
         an.states["quieto"] = {{"a"}, 0.25f, true};
         an.initial = "quieto";
       },
       App::kNever},
      {"particles flying", [this] { app().find("boton")->addParticles().play(); }, kNow},
      // Motion that is only seen keeps no unwatched run awake.
      {"a looping animation nobody watches", [this] {
         app().setWatched(false);
         Animator& an = app().find("boton")->addAnimator();
         an.states["gira"] = {{"a", "b"}, 0.25f, true};
         an.initial = "gira";
       },
       App::kNever},
      {"particles nobody watches", [this] {
         app().setWatched(false);
         app().find("boton")->addParticles().play();
       },
       App::kNever},
      {"a finger down", [this] { down(pointOf("pieza")); }, kNow},
      {"a scene load asked for", [this] { app().loadScene("prueba"); }, kNow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const double at = app().preciseTime();
    c.arrange();
    double wake = app().nextWake();
    if (c.expectedFromNow == kNow) {
      EXPECT_EQ(wake, app().preciseTime());
      EXPECT_EQ(app().idleSeconds(), 0.0);
      EXPECT_NE(app().awakeBy(), "");
    } else if (c.expectedFromNow == App::kNever) {
      EXPECT_EQ(wake, App::kNever);
    } else {
      EXPECT_NEAR(wake, at + c.expectedFromNow, 1e-6);
      EXPECT_NEAR(app().idleSeconds(), wake - app().preciseTime(), 1e-9);
    }
    if (c.expectedFromNow != kNow) {
      EXPECT_EQ(app().awakeBy(), "");
    }
  }
}

// What reacts to a change sees it on the frame after: those frames are never skipped.
TEST_F(Waking, TheFramesRightAfterSomethingHappenedAreRun) {
  bool called = false;
  button().invoke("x", 1.0f, [&] { called = true; });
  while (!called) d->frame();
  EXPECT_EQ(app().nextWake(), app().preciseTime());
  d->frame();
  EXPECT_EQ(app().nextWake(), app().preciseTime());
  d->frame();
  EXPECT_EQ(app().nextWake(), App::kNever);

  // A lifted finger is such a change too.
  Vec2 at = pointOf("pieza");
  down(at);
  up(at);
  EXPECT_EQ(app().nextWake(), app().preciseTime());
  d->advance(0.1f);
  EXPECT_EQ(app().nextWake(), App::kNever);
}

// Idle frames are frames: the clock, the fixed step's clock and a component's own clock end
// bit for bit where the same frames run one by one would leave them, and a call comes due on
// the same frame. At any frame rate a device may have.
TEST(IdleFrames, MoveEveryClockExactlyAsTheFramesWould) {
  for (int fps : {1, 24, 60, 144, 1000}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    auto run = [fps](bool skip) {
      Driver d(
          [](App& a) {
            a.registerScene("prueba", [](App& app) { app.create("reloj").addComponent<Clock>(); });
          },
          Driver::Options{1, fps, {1280, 720}});
      d.start("prueba");
      d.advance(0.5f);
      Clock& c = *d.app().findComponent<Clock>("reloj");
      double firedAt = -1;
      c.invoke("x", 3.7f, [&] { firedAt = d.app().preciseTime(); });
      int frames = 0;
      while (firedAt < 0) {
        if (skip && d.app().nextWake() > d.app().preciseTime()) {
          // Every frame that ends before the call is due is idle.
          int idle = 0;
          for (double t = d.app().preciseTime() + d.frameTime(); t < d.app().nextWake(); t += d.frameTime()) ++idle;
          d.app().idleFrames(idle, d.frameTime());
          frames += idle;
        }
        d.frame();
        ++frames;
      }
      return std::make_tuple(firedAt, d.app().fixedTime(), c.counted, frames, c.updates);
    };
    auto [firedEvery, fixedEvery, countedEvery, framesEvery, updatesEvery] = run(false);
    auto [firedSkip, fixedSkip, countedSkip, framesSkip, updatesSkip] = run(true);
    EXPECT_EQ(std::memcmp(&firedEvery, &firedSkip, sizeof firedEvery), 0) << firedEvery << " " << firedSkip;
    EXPECT_EQ(std::memcmp(&fixedEvery, &fixedSkip, sizeof fixedEvery), 0) << fixedEvery << " " << fixedSkip;
    EXPECT_EQ(std::memcmp(&countedEvery, &countedSkip, sizeof countedEvery), 0) << countedEvery << " " << countedSkip;
    EXPECT_EQ(framesEvery, framesSkip);
    if (fps >= 24) {
      EXPECT_LT(updatesSkip, updatesEvery / 4) << "the idle frames were run after all";
    }
  }
}

// Unwatched, sprite animations and particles are moved on over skipped frames exactly as the
// frames would have moved them: a picture drawn afterwards is the same.
TEST(IdleFrames, MoveUnwatchedAnimationsAndParticlesAsTheFramesWould) {
  for (int fps : {24, 60, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    auto run = [fps](bool skip) {
      Driver d(
          [](App& a) {
            a.registerScene("prueba", [](App& app) {
              GameObject& o = app.create("fiesta");
              o.addSprite("a", {1, 1});
              Animator& an = o.addAnimator();
              an.states["gira"] = {{"a", "b", "c"}, 0.1f, true};
              an.states["una"] = {{"x", "y"}, 0.2f, false};
              an.initial = "gira";
              o.addParticles();
            });
          },
          Driver::Options{1, fps, {1280, 720}});
      d.skipIdle = skip;
      d.start("prueba");
      GameObject& o = d.get("fiesta");
      o.particles()->play();
      d.advance(0.77f);
      std::string seen = o.sprite()->picture + " " + std::to_string(o.particles()->particles().size());
      std::vector<float> flight;
      for (const auto& p : o.particles()->particles()) flight.insert(flight.end(), {p.offset.x, p.offset.y, p.age});
      o.animator()->setTrigger("una");
      d.advance(5.0f);
      seen += " " + o.sprite()->picture + " " + std::to_string(o.particles()->particles().size());
      return std::make_tuple(seen, flight, d.app().preciseTime());
    };
    auto [seenEvery, flightEvery, timeEvery] = run(false);
    auto [seenSkip, flightSkip, timeSkip] = run(true);
    EXPECT_EQ(seenEvery, seenSkip);
    EXPECT_EQ(seenEvery.substr(seenEvery.size() - 3), "y 0") << "the one-way animation ended, the particles died";
    ASSERT_EQ(flightEvery.size(), flightSkip.size());
    EXPECT_EQ(std::memcmp(flightEvery.data(), flightSkip.data(), flightEvery.size() * sizeof(float)), 0);
    EXPECT_EQ(timeEvery, timeSkip);
  }
}

// A headless run that jumps over idle frames hears every delayed sound and sees every call
// at the frame a run of every frame does.
TEST(IdleFrames, ASkippingRunTellsTheSameStoryFrameForFrame) {
  // A chain of calls, each setting the next, with sounds heard later than they start.
  class Chain : public ComponentOf<Chain> {
   public:
    int left = 6;
    void start() override { next(); }
    void next() {
      if (left-- == 0) return;
      app().log().info("paso " + std::to_string(left));
      if (AudioSource* a = gameObject().audio()) a->playDelayed(0.35f * static_cast<float>(left));
      invoke("next", 0.9f + 0.13f * static_cast<float>(left), [this] { next(); });
    }
  };
  for (int fps : {7, 30, 60, 240}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    auto story = [fps](bool skip) {
      Driver d(
          [](App& a) {
            a.registerScene("prueba", [](App& app) {
              GameObject& o = app.create("cadena");
              o.addAudio().clip = app.audio().clip("campana");
              o.addComponent<Chain>();
              o.addComponent<Clock>();
            });
          },
          Driver::Options{1, fps, {1280, 720}});
      d.skipIdle = skip;
      std::ostringstream out;
      d.host.setTranscript(&out);
      int frames = 0;
      d.afterFrame = [&frames] { ++frames; };
      d.start("prueba");
      d.advance(12);
      out << "clock " << d.app().findComponent<Clock>("cadena")->counted << " at " << d.app().preciseTime();
      return std::make_pair(out.str(), frames);
    };
    auto [every, framesEvery] = story(false);
    auto [skipping, framesSkipping] = story(true);
    EXPECT_EQ(every, skipping);
    EXPECT_NE(every.find("paso 0"), std::string::npos);
    EXPECT_LT(framesSkipping, framesEvery) << "nothing was skipped";
  }
}

}  // namespace
