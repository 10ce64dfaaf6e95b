// A scripted session for the headless host: waits, taps, presses (several fingers at once),
// drags, typing on a keyboard, dumps, pictures and the ad service's answers and events, one per line, in virtual time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/driver.h"

namespace silabeo {

struct ScriptLine {
  enum class Kind { Wait, Tap, Press, Release, Move, Drag, Dump, Shot, PressAt, MoveTo, AdsLoad, AdsReady, AdsEvent, Type, Key };
  Kind kind;
  int number;  // line in the file, for messages
  float seconds = 0;
  int finger = 1;
  Vec2 at{};  // world units, for press-at and move-to
  std::string name = {};  // an object, a file, an ad event, typed text, or the message of failing ad loads
  std::string onto = {};
  bool yes = true;   // ads-load ok / ads-ready yes
  Keyboard::Key key = Keyboard::Key::Enter;
};

// The longest wait a line may ask for: a virtual day.
inline constexpr float kLongestWait = 86400;

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::vector<std::string> errors;  // one per malformed line: "line N: ..."
};

ParsedScript parseScript(const std::string& text);

class ScriptRunner {
 public:
  ScriptRunner(Driver& driver, std::ostream& out, std::ostream& err) : driver_(driver), out_(out), err_(err) {}
  // Runs every line; a line that names no active object prints an error and the run goes on.
  // Stops early once the virtual clock reaches `limit`, when given (a longer wait ends there).
  void run(const std::vector<ScriptLine>& lines, std::optional<float> limit);
  // Lines that did not do what they say (no such object, no finger down, no picture saved).
  int failures() const { return failures_; }
  // Saves the frame on the screen as a picture (`shot FILE`); without one, shots are errors.
  using Shooter = std::function<bool(const DrawList&, const std::string& file)>;
  void setShooter(Shooter shooter) { shooter_ = std::move(shooter); }
  static bool wantsShots(const std::vector<ScriptLine>& lines);

 private:
  void report(const ScriptLine& line, const std::string& action, const std::optional<std::string>& who);
  void adEvent(const ScriptLine& line);
  static std::string fingerOf(const ScriptLine& line);  // " " or " 2 "
  static std::string point(Vec2 at);
  Driver& driver_;
  std::ostream& out_;
  std::ostream& err_;
  Shooter shooter_;
  int failures_ = 0;
};

}  // namespace silabeo
