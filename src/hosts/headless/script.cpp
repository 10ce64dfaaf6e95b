/*
 * Turns script text into checked ScriptLines and plays them one after another through a Driver.
 * parseScript settles words, ranges and finger numbers up front, so run can use the fields without
 * testing them again; a line it refuses leaves an error message and no ScriptLine. Driver actions
 * such as taps, drags and keys end in report, which reads the driver's last error. Ad events,
 * shots and dumps count their own failures into the same total, and a failure does not end the
 * run.
 */
#include "hosts/headless/script.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/text.h"

namespace silabeo {

namespace {

// Carriage returns go too, so a script with Windows line ends parses the same. All-blank input
// returns early, which keeps npos out of substr.
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A leading finger number ("2 pieza"), taken off `rest`; finger 1 without one. A number with
// nothing after it is a name when `needsMore` ("press 3" presses an object named 3). Zero
// when the number is not a finger from 1 to 9.
int takeFinger(std::string& rest, bool needsMore) {
  auto space = rest.find(' ');
  int finger = 0;
  // Without a space, npos makes substr take all of `rest`. Text that is not a number leaves `rest`
  // whole: "pieza roja" stays one name.
  if (!text::parseInt(rest.substr(0, space), finger)) return 1;
  if (needsMore && space == std::string::npos) return 1;
  // `rest` is cut before the range is checked: "12 pieza" leaves "pieza" and returns 0, so callers
  // must test the finger.
  rest = space == std::string::npos ? "" : trim(rest.substr(space + 1));
  return finger >= 1 && finger <= 9 ? finger : 0;
}

// "X,Y" in world units.
bool parsePoint(const std::string& s, Vec2& out) {
  // "2.5,-1" gives x 2.5 and y -1. `out.x` may already be written when y fails, so a caller must
  // not use the point after false.
  auto comma = s.find(',');
  if (comma == std::string::npos) return false;
  return text::parseFloat(trim(s.substr(0, comma)), out.x) && text::parseFloat(trim(s.substr(comma + 1)), out.y) &&
         std::isfinite(out.x) && std::isfinite(out.y);
}

// The ad service's events as lines name them.
struct AdEventName {
  const char* name;
  HeadlessAds::Event event;
};
// parseScript's error message lists these names by hand, so a new entry has to be added there as
// well.
constexpr AdEventName kAdEvents[] = {
    {"opened", HeadlessAds::Event::Opened},   {"closed", HeadlessAds::Event::Closed},
    {"failed", HeadlessAds::Event::Failed},   {"impression", HeadlessAds::Event::Impression},
    {"clicked", HeadlessAds::Event::Clicked}, {"paid", HeadlessAds::Event::Paid}};

// The keyboard's keys as lines name them.
struct KeyName {
  const char* name;
  Keyboard::Key key;
};
// Read in both directions, by keyNamed for parsing and nameOfKey for the transcript, so both use
// the same word.
constexpr KeyName kKeys[] = {
    {"backspace", Keyboard::Key::Backspace}, {"enter", Keyboard::Key::Enter}, {"escape", Keyboard::Key::Escape}};

std::optional<Keyboard::Key> keyNamed(const std::string& name) {
  for (const KeyName& k : kKeys)
    if (name == k.name) return k.key;
  return std::nullopt;
}

const char* nameOfKey(Keyboard::Key key) {
  for (const KeyName& k : kKeys)
    if (key == k.key) return k.name;
  return "";
}

std::optional<HeadlessAds::Event> adEventNamed(const std::string& name) {
  for (const AdEventName& e : kAdEvents)
    if (name == e.name) return e.event;
  return std::nullopt;
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so messages give the line's place in the file.
    ++number;
    std::string line = raw;
    // A '#' cuts the line wherever it stands, so neither an object name nor typed text can hold
    // one.
    if (auto hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    auto space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : trim(line.substr(space + 1));
    // Only records the message, quoting the line with its comment; each caller must `continue`
    // itself, or the refused line would be pushed.
    auto fail = [&](const std::string& why) {
      out.errors.push_back("line " + std::to_string(number) + ": " + why + ": \"" + trim(raw) + "\"");
    };
    ScriptLine sl{ScriptLine::Kind::Dump, number};
    if (verb == "wait") {
      float s = 0;
      // NaN compares false with both bounds, so it needs the isfinite test. Both 0 and
      // kLongestWait are accepted.
      if (!text::parseFloat(rest, s) || !std::isfinite(s) || s < 0 || s > kLongestWait) {
        fail("wait needs a number of seconds from 0 to " + text::formatFloat(kLongestWait) + " (a day)");
        continue;
      }
      sl.kind = ScriptLine::Kind::Wait;
      sl.seconds = s;
    } else if (verb == "tap" || verb == "press" || verb == "move") {
      // tap takes no finger: "tap 2 pieza" looks for an object named "2 pieza", while "press 2
      // pieza" presses pieza with finger 2.
      if (verb != "tap") sl.finger = takeFinger(rest, true);
      if (sl.finger == 0) {
        fail("fingers are numbered from 1 to 9");
        continue;
      }
      if (rest.empty()) {
        fail(verb + " needs an object name");
        continue;
      }
      sl.kind = verb == "tap" ? ScriptLine::Kind::Tap : verb == "press" ? ScriptLine::Kind::Press : ScriptLine::Kind::Move;
      sl.name = rest;
    } else if (verb == "drag") {
      // Splits at the first " onto ", six characters with its spaces. In "sol onto caja azul" it
      // is found at 3, so the names are "sol" and, from 9 on, "caja azul".
      auto onto = rest.find(" onto ");
      if (onto == std::string::npos || trim(rest.substr(0, onto)).empty() || trim(rest.substr(onto + 6)).empty()) {
        fail("drag needs \"drag NAME onto NAME\"");
        continue;
      }
      sl.kind = ScriptLine::Kind::Drag;
      sl.name = trim(rest.substr(0, onto));
      sl.onto = trim(rest.substr(onto + 6));
    } else if (verb == "shot") {
      if (rest.empty()) {
        fail("shot needs a file name");
        continue;
      }
      sl.kind = ScriptLine::Kind::Shot;
      sl.name = rest;
    } else if (verb == "release") {
      if (!rest.empty()) sl.finger = takeFinger(rest, false);
      // A bare "release" keeps finger 1 and "release 2" empties `rest`. Anything left over, as in
      // "release 2 pieza", is refused.
      if (!rest.empty() || sl.finger == 0) {
        fail("release takes only a finger number from 1 to 9");
        continue;
      }
      sl.kind = ScriptLine::Kind::Release;
    } else if (verb == "dump") {
      sl.kind = ScriptLine::Kind::Dump;
      sl.name = rest;  // empty: every object
    } else if (verb == "press-at" || verb == "move-to") {
      sl.finger = takeFinger(rest, true);
      if (sl.finger == 0) {
        fail("fingers are numbered from 1 to 9");
        continue;
      }
      if (!parsePoint(rest, sl.at)) {
        fail(verb + " needs a point of the world, X,Y (for example 2.5,-1)");
        continue;
      }
      sl.kind = verb == "press-at" ? ScriptLine::Kind::PressAt : ScriptLine::Kind::MoveTo;
    } else if (verb == "ads-load") {
      if (rest == "ok") {
        sl.yes = true;
      } else if (text::startsWith(rest, "fail ") && !trim(rest.substr(5)).empty()) {
        sl.yes = false;
        sl.name = trim(rest.substr(5));
      } else {
        fail("ads-load needs \"ok\" or \"fail MESSAGE\"");
        continue;
      }
      sl.kind = ScriptLine::Kind::AdsLoad;
    } else if (verb == "ads-ready") {
      if (rest != "yes" && rest != "no") {
        fail("ads-ready needs \"yes\" or \"no\"");
        continue;
      }
      sl.kind = ScriptLine::Kind::AdsReady;
      sl.yes = rest == "yes";
    } else if (verb == "type") {
      if (rest.empty()) {
        fail("type needs the text to type");
        continue;
      }
      sl.kind = ScriptLine::Kind::Type;
      sl.name = rest;
    } else if (verb == "key") {
      auto key = keyNamed(rest);
      if (!key) {
        fail("key needs one of backspace, enter, escape");
        continue;
      }
      sl.kind = ScriptLine::Kind::Key;
      sl.key = *key;
    } else if (verb == "ads-event") {
      // Only the name is stored. adEvent looks it up again and dereferences the result unchecked,
      // which relies on this test.
      if (!adEventNamed(rest)) {
        fail("ads-event needs one of opened, closed, failed, impression, clicked, paid");
        continue;
      }
      sl.kind = ScriptLine::Kind::AdsEvent;
      sl.name = rest;
    } else {
      fail("unknown command \"" + verb + "\"");
      continue;
    }
    // Refused lines have left through `continue`, so what is added here has its kind and fields
    // filled in.
    out.lines.push_back(sl);
  }
  return out;
}

// The driver call sits in the caller's argument list, so it has finished before lastError is read
// here. An error wins over `who`; no error and no `who` is noted as "nothing" and is not a
// failure.
void ScriptRunner::report(const ScriptLine& line, const std::string& action, const std::optional<std::string>& who) {
  if (!driver_.lastError().empty()) {
    ++failures_;
    err_ << "script line " << line.number << ": " << action << ": " << driver_.lastError() << '\n';
    driver_.host.note("script-error", action + ": " + driver_.lastError());
    return;
  }
  driver_.host.note("script", action + " -> " + (who ? *who : "nothing"));
}

// Finger 1 is left out, as a script may do: "press pieza" but "press 2 pieza".
std::string ScriptRunner::fingerOf(const ScriptLine& line) {
  return line.finger == 1 ? " " : " " + std::to_string(line.finger) + " ";
}

std::string ScriptRunner::point(Vec2 at) { return text::formatFloat(at.x) + "," + text::formatFloat(at.y); }

void ScriptRunner::adEvent(const ScriptLine& line) {
  // Noted before firing, so the transcript shows the command ahead of anything the event sets off.
  driver_.host.note("script", "ads-event " + line.name);
  HeadlessAds& ads = driver_.host.adService;
  if (!ads.fire(ads.lastInterstitial(), *adEventNamed(line.name))) {
    ++failures_;
    err_ << "script line " << line.number << ": ads-event " << line.name << ": no interstitial listens\n";
  }
}

bool ScriptRunner::wantsShots(const std::vector<ScriptLine>& lines) {
  for (const auto& l : lines)
    if (l.kind == ScriptLine::Kind::Shot) return true;
  return false;
}

void ScriptRunner::run(const std::vector<ScriptLine>& lines, std::optional<float> limit) {
  for (const ScriptLine& l : lines) {
    // Tested before each line, so at the limit even a line that takes no time is skipped. Skipped
    // lines are not failures.
    if ((limit && driver_.time() >= *limit) || driver_.ended()) return;
    switch (l.kind) {
      case ScriptLine::Kind::Wait: {
        float s = l.seconds;
        // With a limit of 10 and the clock at 8, "wait 5" advances 2 seconds, though the
        // transcript still says 5.
        if (limit) s = std::min(s, *limit - driver_.time());
        driver_.host.note("script", "wait " + text::formatFloat(l.seconds));
        if (s > 0) driver_.advance(s);
        break;
      }
      case ScriptLine::Kind::Tap: report(l, "tap " + l.name, driver_.tap(l.name)); break;
      case ScriptLine::Kind::Press: report(l, "press" + fingerOf(l) + l.name, driver_.press(l.name, l.finger)); break;
      case ScriptLine::Kind::Move: report(l, "move" + fingerOf(l) + l.name, driver_.moveTo(l.name, l.finger)); break;
      case ScriptLine::Kind::Release: {
        std::string f = fingerOf(l);
        // Drops the trailing space, as no name follows: " 2 " gives "release 2" and " " gives
        // "release".
        report(l, "release" + f.substr(0, f.size() - 1), driver_.release(l.finger));
        break;
      }
      case ScriptLine::Kind::PressAt:
        report(l, "press-at" + fingerOf(l) + point(l.at), driver_.pressAtWorld(l.at, l.finger));
        break;
      case ScriptLine::Kind::MoveTo:
        report(l, "move-to" + fingerOf(l) + point(l.at), driver_.moveToWorld(l.at, l.finger));
        break;
      case ScriptLine::Kind::AdsLoad:
        driver_.host.note("script", l.yes ? "ads-load ok" : "ads-load fail " + l.name);
        if (l.yes)
          driver_.host.adService.failNextLoads.reset();
        else
          driver_.host.adService.failNextLoads = l.name;
        break;
      case ScriptLine::Kind::AdsReady:
        driver_.host.note("script", std::string("ads-ready ") + (l.yes ? "yes" : "no"));
        driver_.host.adService.interstitialsReady = l.yes;
        break;
      case ScriptLine::Kind::AdsEvent: adEvent(l); break;
      case ScriptLine::Kind::Type: {
        // The yes or no becomes "keyboard" or no value, so report can word it like the other
        // actions.
        bool taken = driver_.type(l.name);
        report(l, "type " + l.name, taken ? std::optional<std::string>("keyboard") : std::nullopt);
        break;
      }
      case ScriptLine::Kind::Key: {
        bool taken = driver_.pressKey(l.key);
        report(l, std::string("key ") + nameOfKey(l.key), taken ? std::optional<std::string>("keyboard") : std::nullopt);
        break;
      }
      case ScriptLine::Kind::Drag: report(l, "drag " + l.name + " onto " + l.onto, driver_.drag(l.name, l.onto)); break;
      case ScriptLine::Kind::Shot: {
        driver_.host.note("script", "shot " + l.name);
        if (!shooter_) {
          ++failures_;
          err_ << "script line " << l.number << ": shot " << l.name << ": screenshots need the desktop host\n";
        } else if (!shooter_(driver_.host.lastDrawList(), l.name)) {
          ++failures_;
          err_ << "script line " << l.number << ": shot " << l.name << ": the picture was not saved\n";
        }
        break;
      }
      case ScriptLine::Kind::Dump: {
        driver_.host.note("script", l.name.empty() ? "dump" : "dump " + l.name);
        // This `lines` hides the script's own only inside the case; the outer loop still walks the
        // parameter.
        auto lines = driver_.dump(l.name);
        // An empty name asks for every object, so finding none is a failure only when a name was
        // given.
        if (!l.name.empty() && lines.empty()) {
          ++failures_;
          err_ << "script line " << l.number << ": dump " << l.name << ": no object named \"" << l.name << "\"\n";
        }
        for (const auto& line : lines) out_ << line << '\n';
        break;
      }
    }
  }
}

}  // namespace silabeo
