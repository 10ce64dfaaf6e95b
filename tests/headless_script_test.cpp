// Scripted headless sessions: parsing a script and running it on a driver, on a scene of
// the test's own (the headless host knows no game).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine_fixture.h"
#include "hosts/headless/script.h"

using namespace silabeo;
using namespace silabeo::enginetest;

namespace {

// A card "pieza" that follows a finger and a target "ok"; pressing the card speaks "ma".
void mesa(App& app) {
  // The dump test counts the objects made here and compares their rectangles and positions, so a
  // piece added, moved or resized in this scene changes what that test must expect.
  addMainCamera(app);
  GameObject& ok = addPiece(app, "ok", {4, 0, 0}, {3, 2});
  ok.collider()->trigger = true;
  ok.addSprite("hueco", {3, 2});
  GameObject& pieza = addPiece(app, "pieza", {-4, -2, 0});
  pieza.setOrder(5);
  pieza.setTag("Numeros");
  pieza.addSprite("tarjeta", {1.5f, 1.5f});
  // The sound is how a test can tell that a press reached the card: the time limit test counts
  // "ma" to show that its tap never ran.
  pieza.addComponent<Probe>().act["press"] = [](Probe& p) { p.app().audio().playClipAtPoint(p.app().audio().clip("ma")); };
  // A panel of 2x1 world units, 2 right of the middle (72 canvas units a world unit at 1280x720).
  GameObject& panel = app.create("panel");
  Layout& l = panel.addLayout();
  l.anchoredPosition = {144, 0};
  l.sizeDelta = {144, 72};
  // Sprite and collider are given as 1x1, yet the dump test expects both as 2x1, from 1 to 3
  // across and -0.5 to 0.5 up: the layout's size decides the rectangle, not these numbers.
  panel.addSprite("hueco", {1, 1});
  panel.addCollider({1, 1});
  // Inactive and with neither sprite nor collider, so a dump of the whole scene has an object
  // whose rectangles are both shown as a dash.
  app.create("dormida").setActive(false);
}

void registerMesa(App& app) { app.registerScene("mesa", mesa); }

TEST(ScriptParsing, EachMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* why;  // a piece of the message
  };
  // Several of these are close to good lines. "wait nan" and "press-at 2,nan" hold something that
  // standard number parsing accepts, "press   " has blanks where the name belongs, "Tap" differs
  // from "tap" by its capital, and "press-at 2" gives a number that could be a finger but no
  // point.
  const Case cases[] = {
      {"wait", "seconds"},           {"wait abc", "seconds"},           {"wait -1", "seconds"},
      {"wait 1.5s", "seconds"},      {"wait nan", "seconds"},           {"tap", "object name"},
      {"press   ", "object name"},   {"move", "object name"},           {"drag pieza", "onto"},
      {"drag pieza onto", "onto"},   {"drag onto ok", "onto"},          {"release now", "finger number"},
      {"release 12", "finger number"}, {"press-at 1", "X,Y"},              {"move-to 2 a,b", "X,Y"},
      {"press-at 2,nan", "X,Y"},       {"ads-load maybe", "ads-load"},     {"ads-load fail", "ads-load"},
      {"ads-ready perhaps", "ads-ready"}, {"ads-event exploded", "ads-event"},
      {"press 10 pieza", "from 1 to 9"},  {"move 0 ok", "from 1 to 9"},      {"press-at 12 1,1", "from 1 to 9"},
      {"release 0", "finger number"},     {"press-at 2", "X,Y"},             {"move-to", "X,Y"},
      {"jump pieza", "unknown command"}, {"Tap pieza", "unknown command"},
      {"shot", "file name"},         {"wait 86401", "seconds"},
      {"type", "text to type"},      {"key", "backspace, enter, escape"}, {"key tab", "backspace, enter, escape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The bad line is third, after a good line and an empty one. The empty line yields no entry
    // but still counts, so the dump after the bad line must carry number 4 while being the second
    // entry kept.
    ParsedScript p = parseScript(std::string("wait 1\n\n") + c.line + "\ndump\n");
    ASSERT_EQ(p.errors.size(), 1u);
    // Calling rfind with position 0 tests for a prefix: the message has to begin with the line
    // number, not just contain it.
    EXPECT_EQ(p.errors[0].rfind("line 3: ", 0), 0u) << p.errors[0];
    EXPECT_NE(p.errors[0].find(c.why), std::string::npos) << p.errors[0];
    ASSERT_EQ(p.lines.size(), 2u) << "the good lines around it are kept";
    EXPECT_EQ(p.lines[0].kind, ScriptLine::Kind::Wait);
    EXPECT_EQ(p.lines[1].kind, ScriptLine::Kind::Dump);
    EXPECT_EQ(p.lines[1].number, 4);
  }
}

TEST(ScriptParsing, GoodLinesKeepTheirNumbersNamesFingersPointsAndTimes) {
  // A number is read by its place. In "press 2 pieza" it is a finger because a name follows, in
  // "press 3" it is the name itself, in "release 2" it is a finger, and in "press-at 2,3" it
  // belongs to the point, which leaves finger 1. Comments, outer blanks and a carriage return are
  // dropped, while blanks inside a name stay.
  const std::string text =
      "# drag the card onto the target\n"  // 1
      "wait 0.5\n"                         // 2
      "\n"                                 // 3
      "tap pieza   # the card\n"           // 4
      "  press Main Camera\r\n"            // 5
      "move ok\n"                          // 6
      "release\n"                          // 7
      "drag pieza onto hueco grande\n"     // 8
      "wait 0\n"                           // 9
      "dump\n"                             // 10
      "press 2 pieza\n"                    // 11
      "move 9 ok\n"                        // 12
      "release 2\n"                        // 13
      "press 2pieza\n"                     // 14: a name
      "press 3\n"                          // 15: an object named 3
      "press-at 4 -1.5,2\n"                // 16
      "move-to 0.25, -3\n"                 // 17
      "press-at 2,3\n"                     // 18: a point, finger 1
      "dump pieza\n"                       // 19
      "ads-load fail sin red   \n"         // 20
      "ads-load ok\n"                      // 21
      "ads-ready no\n"                     // 22
      "ads-event closed\n"                 // 23
      "type Ana Sofía\n"                   // 24
      "key escape\n";                      // 25
  ParsedScript p = parseScript(text);
  EXPECT_EQ(p.errors, std::vector<std::string>{});
  using K = ScriptLine::Kind;
  // Fields that a line does not set keep their defaults, which are compared too: finger 1, point
  // 0,0, no seconds, empty names and yes true. The message of a failed ad load and the name of an
  // ad event both travel in name.
  struct Want {
    K kind;
    int number;
    float seconds;
    const char* name;
    const char* onto;
    int finger;
    Vec2 at;
    bool yes;
  };
  const Want want[] = {
      {K::Wait, 2, 0.5f, "", "", 1, {}, true},
      {K::Tap, 4, 0, "pieza", "", 1, {}, true},
      {K::Press, 5, 0, "Main Camera", "", 1, {}, true},
      {K::Move, 6, 0, "ok", "", 1, {}, true},
      {K::Release, 7, 0, "", "", 1, {}, true},
      {K::Drag, 8, 0, "pieza", "hueco grande", 1, {}, true},
      {K::Wait, 9, 0, "", "", 1, {}, true},
      {K::Dump, 10, 0, "", "", 1, {}, true},
      {K::Press, 11, 0, "pieza", "", 2, {}, true},
      {K::Move, 12, 0, "ok", "", 9, {}, true},
      {K::Release, 13, 0, "", "", 2, {}, true},
      {K::Press, 14, 0, "2pieza", "", 1, {}, true},
      {K::Press, 15, 0, "3", "", 1, {}, true},
      {K::PressAt, 16, 0, "", "", 4, {-1.5f, 2}, true},
      {K::MoveTo, 17, 0, "", "", 1, {0.25f, -3}, true},
      {K::PressAt, 18, 0, "", "", 1, {2, 3}, true},
      {K::Dump, 19, 0, "pieza", "", 1, {}, true},
      {K::AdsLoad, 20, 0, "sin red", "", 1, {}, false},
      {K::AdsLoad, 21, 0, "", "", 1, {}, true},
      {K::AdsReady, 22, 0, "", "", 1, {}, false},
      {K::AdsEvent, 23, 0, "closed", "", 1, {}, true},
      {K::Type, 24, 0, "Ana Sofía", "", 1, {}, true},
      {K::Key, 25, 0, "", "", 1, {}, true},
  };
  // The text has 25 lines, and the comment and the empty line give no entry, so 23 remain. This
  // must stop the test on a mismatch, because the loop indexes both lists together.
  ASSERT_EQ(p.lines.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(want[i].number);
    const ScriptLine& l = p.lines[i];
    EXPECT_EQ(l.kind, want[i].kind);
    EXPECT_EQ(l.number, want[i].number);
    // Exact comparison of floats works here because 0.5, -1.5 and 0.25 have exact binary forms. A
    // time such as 0.1 would need care about its rounding.
    EXPECT_EQ(l.seconds, want[i].seconds);
    EXPECT_EQ(l.name, want[i].name);
    EXPECT_EQ(l.onto, want[i].onto);
    EXPECT_EQ(l.finger, want[i].finger);
    EXPECT_EQ(l.at.x, want[i].at.x);
    EXPECT_EQ(l.at.y, want[i].at.y);
    EXPECT_EQ(l.yes, want[i].yes);
  }
  // The table has no column for the key, so it is checked apart; the key line has to stay last in
  // the text.
  EXPECT_EQ(p.lines.back().key, Keyboard::Key::Escape);
}

// Finds the piece anywhere in the text. It matches up to a line's end only when the piece itself
// carries the newline.
bool hasLine(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(ScriptRunning, ALineNamingNoActiveObjectIsReportedAndTheRunGoesOn) {
  Driver d(registerMesa);
  std::ostringstream transcript, out, err;
  d.host.setTranscript(&transcript);
  d.start("mesa");
  // Three lines fail: the two that name nobody, and "move ok", whose object exists but whose
  // finger was lifted by the release before it. The failed move in between leaves the finger on
  // the card, so that release still reports pieza.
  ParsedScript p = parseScript("tap nadie\npress pieza\nmove nadie\nrelease\nmove ok\ndump\n");
  ASSERT_EQ(p.errors, std::vector<std::string>{});
  ScriptRunner runner(d, out, err);
  runner.run(p.lines, std::nullopt);
  EXPECT_EQ(runner.failures(), 3);

  EXPECT_TRUE(hasLine(err.str(), "script line 1: tap nadie: no active object named \"nadie\"")) << err.str();
  EXPECT_TRUE(hasLine(err.str(), "script line 3: move nadie")) << err.str();
  EXPECT_TRUE(hasLine(err.str(), "script line 5: move ok: no finger is down")) << err.str();
  EXPECT_TRUE(hasLine(transcript.str(), "script-error tap nadie")) << transcript.str();
  EXPECT_TRUE(hasLine(transcript.str(), "script press pieza -> pieza")) << "the lines after an error still run";
  EXPECT_TRUE(hasLine(transcript.str(), "script release -> pieza"));
  EXPECT_TRUE(hasLine(out.str(), "dump pieza ")) << out.str();
}

TEST(ScriptRunning, ShotsGoToTheShooterWithTheFrameOnTheScreen) {
  Driver d(registerMesa);
  std::ostringstream out, err;
  d.start("mesa");
  ParsedScript p = parseScript("shot a.png\nwait 0.1\nshot b.png\n");
  ASSERT_TRUE(ScriptRunner::wantsShots(p.lines));

  // With no shooter set, a shot is reported as an error with its line number. The same parsed
  // lines then run again on the same driver through a second runner that has one.
  ScriptRunner(d, out, err).run(p.lines, std::nullopt);
  EXPECT_TRUE(hasLine(err.str(), "script line 1: shot a.png: screenshots need the desktop host")) << err.str();

  std::vector<std::string> files;
  std::size_t items = 0;
  ScriptRunner runner(d, out, err);
  // The lambda holds files and items by reference, so both must outlive the runner. Each shot
  // overwrites items, which leaves the count of the last frame for the check below.
  runner.setShooter([&](const DrawList& list, const std::string& file) {
    files.push_back(file);
    items = list.items.size();
    return true;
  });
  runner.run(p.lines, std::nullopt);
  EXPECT_EQ(files, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_GT(items, 0u) << "the card and the target are on the screen";
}

TEST(ScriptRunning, ATimeLimitCutsTheScriptShort) {
  Driver d(registerMesa);
  std::ostringstream out, err;
  d.start("mesa");
  ParsedScript p = parseScript("wait 0.5\nwait 5\ntap pieza\ndump\n");
  // The limit falls inside the second wait: 0.5 seconds pass, then 0.5 of the 5. Time moves in
  // whole frames, so the end may miss 1.0 by one frame, plus a little for rounding.
  ScriptRunner(d, out, err).run(p.lines, 1.0f);
  EXPECT_NEAR(d.time(), 1.0f, d.frameTime() + 1e-4f);
  EXPECT_EQ(out.str(), "") << "nothing after the limit runs";
  // The empty output shows that the dump did not run; this shows the same for the tap, which would
  // have made the card speak.
  EXPECT_EQ(d.host.soundCount("ma"), 0u);
}

// Several fingers at once, by number, and fingers aimed at a point of the world.
TEST(ScriptRunning, FingersByNumberAndAtPointsOfTheWorldHoldTogether) {
  Driver d(registerMesa);
  std::ostringstream transcript, out, err;
  d.host.setTranscript(&transcript);
  d.start("mesa");
  // Pressing with finger 3 must not lift finger 2, which goes on to move the card. The dump comes
  // before the releases, so it shows the card while held. A press at 9,9 touches nothing but still
  // puts finger 1 down, so it and its release are no failures; the second "release 3" is the one
  // failure.
  ParsedScript p = parseScript(
      "press 2 pieza\n"       // finger 2 holds the card
      "press-at 3 4.5,0.5\n"  // finger 3 on the target, off its middle
      "move-to 2 -1,1\n"
      "dump pieza\n"
      "release 2\n"
      "release 3\n"
      "release 3\n"  // already up
      "press-at 9,9\n"
      "release\n");
  ASSERT_EQ(p.errors, std::vector<std::string>{});
  ScriptRunner runner(d, out, err);
  runner.run(p.lines, std::nullopt);
  EXPECT_EQ(runner.failures(), 1) << err.str();
  EXPECT_TRUE(hasLine(err.str(), "script line 7: release 3: finger 3 is not down")) << err.str();
  for (const char* line : {"script press 2 pieza -> pieza", "script press-at 3 4.5,0.5 -> ok",
                           "script move-to 2 -1,1 -> pieza", "script release 2 -> pieza", "script release 3 -> ok",
                           "script press-at 9,9 -> nothing", "script release -> nothing"})
    EXPECT_TRUE(hasLine(transcript.str(), line)) << line << "\n" << transcript.str();
  EXPECT_TRUE(hasLine(out.str(), "pos=-1,1,0")) << "the card followed finger 2\n" << out.str();
}

// dump shows what a check needs: drawn and collider rectangles in world units, the active
// state, and a panel's place; dump NAME shows only the objects of that name.
TEST(ScriptRunning, DumpShowsRectanglesActiveStateAndPanelsAndCanNameOneObject) {
  Driver d(registerMesa);
  std::ostringstream out, err;
  d.start("mesa");
  ParsedScript p = parseScript("dump\ndump panel\ndump nadie\n");
  ScriptRunner runner(d, out, err);
  runner.run(p.lines, std::nullopt);
  const std::string all = out.str();
  // Rectangles read left, bottom, right, top. The card is 1.5 wide and high around -4,-2, so it
  // runs from -4 - 0.75 = -4.75 to -3.25 across and from -2.75 to -1.25 up.
  EXPECT_TRUE(hasLine(all, "dump pieza tag=Numeros active=1 visible=1 collider=1 label=\"\" drawn=-4.75,-2.75,-3.25,-1.25 "
                           "box=-4.75,-2.75,-3.25,-1.25 pos=-4,-2,0\n"))
      << all;
  EXPECT_TRUE(hasLine(all, "dump ok tag=Untagged active=1 visible=1 collider=1 label=\"\" drawn=2.5,-1,5.5,1 box=2.5,-1,5.5,1 "
                           "pos=4,0,0\n"))
      << all;
  const std::string panel = "dump panel tag=Untagged active=1 visible=1 collider=1 label=\"\" drawn=1,-0.5,3,0.5 "
                            "box=1,-0.5,3,0.5 pos=2,0,0\n";
  EXPECT_TRUE(hasLine(all, "dump dormida tag=Untagged active=0 visible=1 collider=0 label=\"\" drawn=- box=- pos=0,0,0"));
  // The five are the camera, the target, the card, the panel and the inactive object. "dump nadie"
  // adds no line here; it counts as a failure and goes to the error stream.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 5 + 1) << "every object, then the panel once more\n" << all;
  // The text must end with the panel's line, which shows that the named dump printed that object
  // and nothing after it.
  EXPECT_EQ(all.substr(all.size() - panel.size()), panel) << all;
  EXPECT_EQ(runner.failures(), 1);
  EXPECT_TRUE(hasLine(err.str(), "dump nadie: no object named \"nadie\"")) << err.str();
}

// Script lines answer for the ad service: loads that fail with a message, interstitials
// that are not ready, and the events of the one on show.
TEST(ScriptRunning, AdLinesSetTheServicesAnswersAndFireItsEvents) {
  Driver d(registerMesa);
  std::ostringstream out, err;
  d.start("mesa");
  std::vector<std::string> heard;
  HeadlessAds& ads = d.host.adService;
  // The first event fails because nobody has subscribed yet. The other two lines just set the
  // service's state, which the checks below read directly and which the later load then meets.
  ParsedScript p = parseScript("ads-event opened\nads-load fail sin anuncios\nads-ready no\n");
  ScriptRunner runner(d, out, err);
  runner.run(p.lines, std::nullopt);
  EXPECT_EQ(runner.failures(), 1) << "nothing listens yet";
  EXPECT_EQ(ads.failNextLoads, std::optional<std::string>("sin anuncios"));
  EXPECT_FALSE(ads.interstitialsReady);

  std::optional<AdError> failed;
  ads.loadInterstitial("u", [&](AdHandle, const std::optional<AdError>& e) { failed = e; });
  // A load is answered through its callback, so a frame is run before the result is looked at,
  // here and after the second load.
  d.frame();
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->message, "sin anuncios");

  runner.run(parseScript("ads-load ok\nads-ready yes\n").lines, std::nullopt);
  // Zero stands for no ad yet, so the check after the frame can tell whether the callback
  // delivered a handle.
  AdHandle shown = 0;
  ads.loadInterstitial("u", [&](AdHandle h, const std::optional<AdError>&) { shown = h; });
  d.frame();
  ASSERT_NE(shown, 0u);
  EXPECT_TRUE(ads.canShow(shown));
  InterstitialEvents events;
  events.fullScreenOpened = [&] { heard.push_back("opened"); };
  events.fullScreenClosed = [&] { heard.push_back("closed"); };
  events.fullScreenFailed = [&](const std::optional<AdError>&) { heard.push_back("failed"); };
  events.clicked = [&] { heard.push_back("clicked"); };
  // The script's event lines carry no handle: they reach whoever is subscribed to the ad. The four
  // callbacks write to one list, so their order is checked along with their arrival.
  ads.subscribe(shown, events);
  runner.run(parseScript("ads-event opened\nads-event clicked\nads-event closed\nads-event failed\n").lines,
             std::nullopt);
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "clicked", "closed", "failed"}));
  // The count adds up over the runs of one runner, so it still holds the failure of the first
  // script and would grow if one of these events had found no listener.
  EXPECT_EQ(runner.failures(), 1) << "no new failure";
}

// The transcript shows a delayed sound's delay when it is scheduled, then the moment it is
// heard; one stopped before its time, or played again at once, is never heard late.
TEST(Transcript, ADelayedSoundIsShownWhenScheduledAndAgainWhenHeard) {
  struct Case {
    const char* name;
    float stopAt;     // negative: never stopped
    bool playAgain;   // played at once before its time instead of stopped
    bool heard;
  };
  const Case cases[] = {
      {"left alone", -1, false, true},
      {"stopped first", 0.2f, false, false},
      {"played at once first", 0.2f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d([](App& app) {
      app.registerScene("sala", [](App& a) {
        addMainCamera(a);
        a.create("radio").addAudio().clip = a.audio().clip("ma");
      });
    });
    std::ostringstream transcript;
    d.host.setTranscript(&transcript);
    d.start("sala");
    AudioSource& radio = *d.get("radio").audio();
    radio.playDelayed(0.5f);
    if (c.stopAt >= 0) {
      // The sound is due at 0.5 seconds, so acting at 0.2 comes before it. The advance of a full
      // second after this takes all three cases past the due time, so a sound missing from the
      // transcript was cancelled and is not merely late.
      d.advance(c.stopAt);
      if (c.playAgain)
        radio.play();
      else
        radio.stop();
    }
    d.advance(1);
    const std::string t = transcript.str();
    EXPECT_TRUE(hasLine(t, " source-start radio ma delay=0.500\n")) << t;
    const auto heard = t.find(" sound-heard radio ma\n");
    EXPECT_EQ(heard != std::string::npos, c.heard) << t;
    if (heard != std::string::npos) {
      // Searches backwards from the event for the nearest "t=" and reads the number after it, so
      // the time belongs to this event and not to an earlier one.
      const float at = std::stof(t.substr(t.rfind("t=", heard) + 2));
      // The expected time is one frame plus the 0.5 delay, give or take a frame, so anything from
      // 0.5 seconds to 0.5 plus two frames passes, with a millisecond for rounding.
      EXPECT_NEAR(at, d.frameTime() + 0.5f, d.frameTime() + 1e-3f) << t;
    }
  }
}

}  // namespace
