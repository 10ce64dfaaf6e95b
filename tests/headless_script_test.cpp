// Scripted headless sessions: parsing a script, running it on a driver, and the command
// line that runs one and prints the transcript.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "hosts/headless/script.h"
#include "scenes/scenes.h"

using namespace silabeo;

namespace {

TEST(ScriptParsing, EachMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* why;  // a piece of the message
  };
  const Case cases[] = {
      {"wait", "seconds"},           {"wait abc", "seconds"},           {"wait -1", "seconds"},
      {"wait 1.5s", "seconds"},      {"wait nan", "seconds"},           {"tap", "object name"},
      {"press   ", "object name"},   {"move", "object name"},           {"drag pieza", "onto"},
      {"drag pieza onto", "onto"},   {"drag onto ok", "onto"},          {"release now", "nothing after"},
      {"dump all", "nothing after"}, {"jump pieza", "unknown command"}, {"Tap pieza", "unknown command"},
      {"shot", "file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ParsedScript p = parseScript(std::string("wait 1\n\n") + c.line + "\ndump\n");
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_EQ(p.errors[0].rfind("line 3: ", 0), 0u) << p.errors[0];
    EXPECT_NE(p.errors[0].find(c.why), std::string::npos) << p.errors[0];
    ASSERT_EQ(p.lines.size(), 2u) << "the good lines around it are kept";
    EXPECT_EQ(p.lines[0].kind, ScriptLine::Kind::Wait);
    EXPECT_EQ(p.lines[1].kind, ScriptLine::Kind::Dump);
    EXPECT_EQ(p.lines[1].number, 4);
  }
}

TEST(ScriptParsing, GoodLinesKeepTheirNumbersNamesAndTimes) {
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
      "dump";                              // 10
  ParsedScript p = parseScript(text);
  EXPECT_EQ(p.errors, std::vector<std::string>{});
  struct Want {
    ScriptLine::Kind kind;
    int number;
    float seconds;
    const char* name;
    const char* onto;
  };
  const Want want[] = {
      {ScriptLine::Kind::Wait, 2, 0.5f, "", ""},
      {ScriptLine::Kind::Tap, 4, 0, "pieza", ""},
      {ScriptLine::Kind::Press, 5, 0, "Main Camera", ""},
      {ScriptLine::Kind::Move, 6, 0, "ok", ""},
      {ScriptLine::Kind::Release, 7, 0, "", ""},
      {ScriptLine::Kind::Drag, 8, 0, "pieza", "hueco grande"},
      {ScriptLine::Kind::Wait, 9, 0, "", ""},
      {ScriptLine::Kind::Dump, 10, 0, "", ""},
  };
  ASSERT_EQ(p.lines.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.lines[i].kind, want[i].kind);
    EXPECT_EQ(p.lines[i].number, want[i].number);
    EXPECT_EQ(p.lines[i].seconds, want[i].seconds);
    EXPECT_EQ(p.lines[i].name, want[i].name);
    EXPECT_EQ(p.lines[i].onto, want[i].onto);
  }
}

bool hasLine(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(ScriptRunning, ALineNamingNoActiveObjectIsReportedAndTheRunGoesOn) {
  Driver d(registerScenes);
  std::ostringstream transcript, out, err;
  d.host.setTranscript(&transcript);
  d.start("kit");
  ParsedScript p = parseScript("tap nadie\npress pieza\nmove nadie\nrelease\nmove ok\ndump\n");
  ASSERT_EQ(p.errors, std::vector<std::string>{});
  ScriptRunner(d, out, err).run(p.lines, std::nullopt);

  EXPECT_TRUE(hasLine(err.str(), "script line 1: tap nadie: no active object named \"nadie\"")) << err.str();
  EXPECT_TRUE(hasLine(err.str(), "script line 3: move nadie")) << err.str();
  EXPECT_TRUE(hasLine(err.str(), "script line 5: move ok: no finger is down")) << err.str();
  EXPECT_TRUE(hasLine(transcript.str(), "script-error tap nadie")) << transcript.str();
  EXPECT_TRUE(hasLine(transcript.str(), "script press pieza -> pieza")) << "the lines after an error still run";
  EXPECT_TRUE(hasLine(transcript.str(), "script release -> pieza"));
  EXPECT_TRUE(hasLine(out.str(), "dump pieza ")) << out.str();
}

TEST(ScriptRunning, ShotsGoToTheShooterWithTheFrameOnTheScreen) {
  Driver d(registerScenes);
  std::ostringstream out, err;
  d.start("kit");
  ParsedScript p = parseScript("shot a.png\nwait 0.1\nshot b.png\n");
  ASSERT_TRUE(ScriptRunner::wantsShots(p.lines));

  ScriptRunner(d, out, err).run(p.lines, std::nullopt);
  EXPECT_TRUE(hasLine(err.str(), "script line 1: shot a.png: screenshots need the desktop host")) << err.str();

  std::vector<std::string> files;
  std::size_t items = 0;
  ScriptRunner runner(d, out, err);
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
  Driver d(registerScenes);
  std::ostringstream out, err;
  d.start("kit");
  ParsedScript p = parseScript("wait 0.5\nwait 5\ntap pieza\ndump\n");
  ScriptRunner(d, out, err).run(p.lines, 1.0f);
  EXPECT_NEAR(d.time(), 1.0f, d.frameTime() + 1e-4f);
  EXPECT_EQ(out.str(), "") << "nothing after the limit runs";
  EXPECT_EQ(d.host.soundCount("ma"), 0u);
}

// ---- the command line ----

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string tempPath(const std::string& name) {
  return ::testing::TempDir() + "silabeo_" + std::to_string(::getpid()) + "_" + name;
}

Outcome runSilabeo(const std::string& args) {
  const std::string errPath = tempPath("stderr.txt");
  const std::string cmd = std::string("'") + SILABEO_BINARY + "' " + args + " 2>'" + errPath + "'";
  Outcome r;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (pipe == nullptr) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
  int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errPath);
  std::stringstream s;
  s << in.rdbuf();
  r.err = s.str();
  std::remove(errPath.c_str());
  return r;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

long lineIndex(const std::vector<std::string>& lines, const std::regex& re, long from = 0) {
  for (long i = from; i < static_cast<long>(lines.size()); ++i)
    if (std::regex_search(lines[static_cast<std::size_t>(i)], re)) return i;
  return -1;
}

TEST(CommandLine, AScriptedHeadlessRunPrintsTheTranscript) {
  const std::string script = tempPath("kit.txt");
  {
    std::ofstream f(script);
    f << "# drag the card onto the target and watch it go home\n"  // 1
         "wait 2.5\n"                                              // 2
         "jump around\n"                                           // 3: malformed
         "tap nadie\n"                                             // 4: no such object
         "press pieza\n"                                           // 5
         "move ok\n"                                               // 6
         "dump\n"                                                  // 7
         "release\n"                                               // 8
         "wait 0.35\n"                                             // 9
         "dump\n";                                                 // 10
  }
  Outcome r = runSilabeo("--headless --scene kit --script '" + script + "' --transcript");
  std::remove(script.c_str());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = linesOf(r.out);

  EXPECT_GE(lineIndex(lines, std::regex(R"(^t=[0-9.]+ scene kit$)")), 0) << r.out;
  const long press = lineIndex(lines, std::regex(R"(^t=[0-9.]+ script press pieza -> pieza$)"));
  ASSERT_GE(press, 0) << r.out;
  const long sound = lineIndex(lines, std::regex(R"(^t=([0-9.]+) sound ma$)"));
  ASSERT_GE(sound, 0) << "pressing the card says its syllable\n" << r.out;
  EXPECT_LT(sound, press) << "the sound comes from the press frame";
  EXPECT_GE(std::stof(lines[static_cast<std::size_t>(sound)].substr(2)), 2.5f);
  const long move = lineIndex(lines, std::regex(R"(^t=[0-9.]+ script move ok -> pieza$)"), press);
  const long release = lineIndex(lines, std::regex(R"(^t=[0-9.]+ script release -> pieza$)"), press);
  EXPECT_GT(move, press);
  EXPECT_GT(release, move);

  const std::regex piezaDump(R"(^dump pieza tag=Numeros .*pos=(\S+)$)");
  const long held = lineIndex(lines, piezaDump, move);
  ASSERT_GE(held, 0) << r.out;
  EXPECT_LT(held, release);
  EXPECT_TRUE(hasLine(lines[static_cast<std::size_t>(held)], "collider=0 "));
  EXPECT_TRUE(hasLine(lines[static_cast<std::size_t>(held)], "pos=4,0,0")) << "on the target while held";
  const long home = lineIndex(lines, piezaDump, release);
  ASSERT_GE(home, 0) << r.out;
  EXPECT_TRUE(hasLine(lines[static_cast<std::size_t>(home)], "collider=1 "));
  EXPECT_TRUE(hasLine(lines[static_cast<std::size_t>(home)], "pos=-4,-2,0")) << "home 0.35 s after the release";

  EXPECT_TRUE(hasLine(r.err, "line 3")) << r.err;
  EXPECT_TRUE(hasLine(r.err, "script line 4: tap nadie")) << r.err;
}

TEST(CommandLine, BadArgumentsExitWithAMessage) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--headless --scene nada", "nada"},           {"--headless --seconds abc", "seconds"},
      {"--headless --seconds -2", "seconds"},        {"--headless --script /no/such/folder/guion.txt", "guion.txt"},
      {"--headless --no-such-flag", "no-such-flag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome r = runSilabeo(c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(hasLine(r.err + r.out, c.says)) << r.err << r.out;
  }
}

}  // namespace
