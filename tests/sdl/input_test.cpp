/*
 * Pushes hand-made SDL events into the queue, lets DesktopLoop take them in one step, and looks at
 * what reached the App: taps on the fish, fingers still down, typed text and keys. Window ties the
 * host, the app and the loop together with the tiny scene already loaded. Mouse, touch and
 * keyboard all take this same path, and gestures must end with no finger left held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/sdl/desktop_loop.h"
#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"
#include "tiny_scene.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

// What a window receives, as SDL would hand it over.
SDL_Event button(bool down, int x, int y, Uint32 which = 0, Uint8 which_button = SDL_BUTTON_LEFT) {
  // The which field tells a real mouse, 0 here, from SDL_TOUCH_MOUSEID, the mouse that SDL makes
  // up from touches.
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = which_button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, so 0.5, 0.5 is the middle at any size,
// while mouse events are in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 77;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1;
  return e;
}

// Members are built in the order declared, and each needs the ones before it: the host its folder,
// the app the host's services, the loop both. Reordering them would hand over objects that are not
// yet built.
struct Window {
  ScratchFolder folder;
  SdlHost host;
  App app;
  DesktopLoop loop;
  Window(int w, int h) : host(testing::hostIn(folder, w, h)), app(host.services()), loop(host, app) {
    app.registerScene("t", testing::tinyScene);
    app.loadScene("t");
    // A first step with no time passing, so that the scene has been through the loop before any
    // event arrives.
    loop.step(0);
  }
  void send(const std::vector<SDL_Event>& events) {
    // The whole batch is queued before the single step, so a press and its release land in the
    // same frame. The copy is there because SDL_PushEvent wants a pointer to a non-const event.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    loop.step(1.0f / 60);
  }
};

TEST(DesktopInput, EachGestureOfAChildIsOneTapOrNone) {
  struct Case {
    const char* what;
    int w, h;
    std::vector<SDL_Event> events;
    int taps;
  };
  // Beside a 16:9 picture, a 1600 by 720 window has 160 pixels to spare on each side, so the click
  // at x 40 and the touch at 0.01 x 1600 = 16 both fall on a bar. The rows that mix touch and
  // mouse describe one gesture told twice, which must count as one tap.
  const Case cases[] = {
      {"a click on the fish", 1280, 720, {button(true, 640, 360), button(false, 640, 360)}, 1},
      {"a click beside it", 1280, 720, {button(true, 100, 100), button(false, 100, 100)}, 0},
      {"a click on the fish in a 4:3 window", 960, 720, {button(true, 480, 360), button(false, 480, 360)}, 1},
      {"a click on the fish in a wide window", 1600, 720, {button(true, 800, 360), button(false, 800, 360)}, 1},
      {"a click on a bar", 1600, 720, {button(true, 40, 360), button(false, 40, 360)}, 0},
      {"a right click",
       1280,
       720,
       {button(true, 640, 360, 0, SDL_BUTTON_RIGHT), button(false, 640, 360, 0, SDL_BUTTON_RIGHT)},
       0},
      {"a press dragged away", 1280, 720, {button(true, 640, 360), motion(900, 360), button(false, 900, 360)}, 0},
      {"a touch", 1280, 720, {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), finger(SDL_FINGERUP, 5, 0.5f, 0.5f)}, 1},
      {"a touch with the mouse events SDL makes up from it, interleaved",
       1280,
       720,
       {button(true, 640, 360, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
        button(false, 640, 360, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 5, 0.5f, 0.5f)},
       1},
      {"a touch, then the mouse events SDL makes up from it",
       1280,
       720,
       {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), finger(SDL_FINGERUP, 5, 0.5f, 0.5f), motion(640, 360, SDL_TOUCH_MOUSEID),
        button(true, 640, 360, SDL_TOUCH_MOUSEID), button(false, 640, 360, SDL_TOUCH_MOUSEID)},
       1},
      {"a touch on a bar",
       1600,
       720,
       {finger(SDL_FINGERDOWN, 5, 0.01f, 0.5f), finger(SDL_FINGERUP, 5, 0.01f, 0.5f)},
       0},
      {"a finger whose up never came, then a tap",
       1280,
       720,
       {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
        finger(SDL_FINGERUP, 5, 0.5f, 0.5f)},
       1},
      {"an up for a finger never seen", 1280, 720, {finger(SDL_FINGERUP, 9, 0.5f, 0.5f)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window for each case keeps taps and held fingers from carrying over.
    Window run(c.w, c.h);
    run.send(c.events);
    EXPECT_EQ(testing::tapsOn(run.app), c.taps);
    EXPECT_EQ(run.app.fingersDown(), 0);
  }
}

TEST(DesktopInput, AHandfulOfFingersAnywhereIsSurvivedAndLetGo) {
  Window run(1280, 720);
  std::vector<SDL_Event> down, up;
  // Fifteen fingers, five over the limit of ten named in the log. They start across the window, x
  // from 0.05 to 0.89, and moving by 0.3 takes the last ones past its right edge.
  for (int i = 0; i < 15; ++i) {
    float x = 0.05f + 0.06f * static_cast<float>(i), y = 0.1f + 0.2f * static_cast<float>(i % 4);
    down.push_back(finger(SDL_FINGERDOWN, 100 + i, x, y));
    down.push_back(finger(SDL_FINGERMOTION, 100 + i, x + 0.3f, y));
    up.push_back(finger(SDL_FINGERUP, 100 + i, x + 2.0f, -y));  // let go off the window
  }
  run.send(down);
  // Five fingers are too many, yet the complaint is expected once, not once for each.
  EXPECT_EQ(testing::logged(run.host.log(), "more than 10 fingers"), 1);
  // Ups come for all fifteen, including those over the limit, and the count must still return to
  // zero.
  run.send(up);
  EXPECT_EQ(run.app.fingersDown(), 0);
  // The next child's tap still works.
  run.send({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
  EXPECT_EQ(testing::tapsOn(run.app), 1);
}

TEST(DesktopInput, LosingTheFocusLetsGoOfWhatIsHeld) {
  Window run(1280, 720);
  // The mouse holds the fish in the middle while a finger rests elsewhere, so both kinds of press
  // are down when the focus goes.
  run.send({button(true, 640, 360), finger(SDL_FINGERDOWN, 3, 0.2f, 0.2f)});
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  run.send({lost});
  EXPECT_EQ(run.app.fingersDown(), 0);
  // The system took the fingers away: what they held is let go, but no one tapped;
  // the button's late up adds nothing either.
  run.send({button(false, 640, 360)});
  EXPECT_EQ(testing::tapsOn(run.app), 0);
}

// What a screen that takes typing received, as the engine handed it on.
class Typist : public ComponentOf<Typist> {
 public:
  std::string typed;
  std::vector<Keyboard::Key> keys;
  // Asks for the keyboard in this component's name; text and keys then come through two separate
  // callbacks, and letGo() with the same component gives it back.
  void take() {
    app().keyboard().take(*this, [this](const std::string& t) { typed += t; },
                          [this](Keyboard::Key k) { keys.push_back(k); });
  }
};

SDL_Event textInput(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Cuts the text to the event's fixed buffer and always ends it with a zero.
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

// A repeat other than 0 marks a key event that comes from holding the key down.
SDL_Event keyDown(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat;
  e.key.keysym.sym = key;
  return e;
}

TEST(DesktopInput, TextInputIsOnOnlyWhileAScreenTakesTypingAndItsTextAndKeysReachIt) {
  Window w(1280, 720);
  EXPECT_FALSE(SDL_IsTextInputActive()) << "no input method while nothing takes typing";
  // Adding the component does not take the keyboard, so what is sent next must go nowhere.
  Typist& t = w.app.find("pez")->addComponent<Typist>();
  w.send({textInput("a"), keyDown(SDLK_BACKSPACE)});
  EXPECT_EQ(t.typed, "") << "nobody held the keyboard";

  t.take();
  // An empty frame lets the loop notice that the keyboard was taken before SDL's state is checked.
  w.send({});
  EXPECT_TRUE(SDL_IsTextInputActive());
  // Of the seven key events five are expected: the held Return is dropped, the keypad's Enter
  // counts as Enter, and the A key gives none because letters arrive as text.
  w.send({textInput("ñ"), textInput("á"), keyDown(SDLK_BACKSPACE), keyDown(SDLK_BACKSPACE, 1), keyDown(SDLK_RETURN),
          keyDown(SDLK_RETURN, 1), keyDown(SDLK_KP_ENTER), keyDown(SDLK_ESCAPE), keyDown(SDLK_a)});
  EXPECT_EQ(t.typed, "ñá");
  using K = Keyboard::Key;
  EXPECT_EQ(t.keys, (std::vector<K>{K::Backspace, K::Backspace, K::Enter, K::Enter, K::Escape}))
      << "a held Backspace deletes on; a held Enter or Escape counts once";

  w.app.keyboard().letGo(t);
  // As with taking it, one more step passes before text input is expected to be off.
  w.send({});
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace silabeo
