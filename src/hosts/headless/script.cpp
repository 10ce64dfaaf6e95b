#include "hosts/headless/script.h"

#include <cmath>
#include <sstream>

#include "platform/text.h"

namespace silabeo {

namespace {

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    auto space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : trim(line.substr(space + 1));
    auto fail = [&](const std::string& why) {
      out.errors.push_back("line " + std::to_string(number) + ": " + why + ": \"" + trim(raw) + "\"");
    };
    ScriptLine sl{ScriptLine::Kind::Dump, number, 0, "", ""};
    if (verb == "wait") {
      float s = 0;
      if (!text::parseFloat(rest, s) || !std::isfinite(s) || s < 0 || s > kLongestWait) {
        fail("wait needs a number of seconds from 0 to " + text::formatFloat(kLongestWait) + " (a day)");
        continue;
      }
      sl.kind = ScriptLine::Kind::Wait;
      sl.seconds = s;
    } else if (verb == "tap" || verb == "press" || verb == "move") {
      if (rest.empty()) {
        fail(verb + " needs an object name");
        continue;
      }
      sl.kind = verb == "tap" ? ScriptLine::Kind::Tap : verb == "press" ? ScriptLine::Kind::Press : ScriptLine::Kind::Move;
      sl.name = rest;
    } else if (verb == "drag") {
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
    } else if (verb == "release" || verb == "dump") {
      if (!rest.empty()) {
        fail(verb + " takes nothing after it");
        continue;
      }
      sl.kind = verb == "release" ? ScriptLine::Kind::Release : ScriptLine::Kind::Dump;
    } else {
      fail("unknown command \"" + verb + "\"");
      continue;
    }
    out.lines.push_back(sl);
  }
  return out;
}

void ScriptRunner::report(const ScriptLine& line, const std::string& action, const std::optional<std::string>& who) {
  if (!driver_.lastError().empty()) {
    ++failures_;
    err_ << "script line " << line.number << ": " << action << ": " << driver_.lastError() << '\n';
    driver_.host.note("script-error", action + ": " + driver_.lastError());
    return;
  }
  driver_.host.note("script", action + " -> " + (who ? *who : "nothing"));
}

bool ScriptRunner::wantsShots(const std::vector<ScriptLine>& lines) {
  for (const auto& l : lines)
    if (l.kind == ScriptLine::Kind::Shot) return true;
  return false;
}

void ScriptRunner::run(const std::vector<ScriptLine>& lines, std::optional<float> limit) {
  for (const ScriptLine& l : lines) {
    if ((limit && driver_.time() >= *limit) || driver_.ended()) return;
    switch (l.kind) {
      case ScriptLine::Kind::Wait: {
        float s = l.seconds;
        if (limit) s = std::min(s, *limit - driver_.time());
        driver_.host.note("script", "wait " + text::formatFloat(l.seconds));
        if (s > 0) driver_.advance(s);
        break;
      }
      case ScriptLine::Kind::Tap: report(l, "tap " + l.name, driver_.tap(l.name)); break;
      case ScriptLine::Kind::Press: report(l, "press " + l.name, driver_.press(l.name)); break;
      case ScriptLine::Kind::Move: report(l, "move " + l.name, driver_.moveTo(l.name)); break;
      case ScriptLine::Kind::Release: report(l, "release", driver_.release()); break;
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
        driver_.host.note("script", "dump");
        for (const auto& line : driver_.dump()) out_ << line << '\n';
        break;
      }
    }
  }
}

}  // namespace silabeo
