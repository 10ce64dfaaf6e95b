// The command line that runs a scripted headless session and prints the transcript.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool hasLine(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// ---- the command line ----

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string tempPath(const std::string& name) {
  return ::testing::TempDir() + "silabeo_" + std::to_string(::getpid()) + "_" + name;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Everything a program writes to the pipe, up to its end.
std::string drain(FILE* pipe) {
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  return out;
}

// `before` goes in front of the program (e.g. "timeout 60").
Outcome runSilabeo(const std::string& args, const std::string& before = "") {
  const std::string errPath = tempPath("stderr.txt");
  const std::string cmd = before + " '" + SILABEO_BINARY + "' " + args + " 2>'" + errPath + "'";
  Outcome r;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (pipe == nullptr) return r;
  r.out = drain(pipe);
  int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = readAll(errPath);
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
  ASSERT_EQ(r.status, 1) << "lines 3 and 4 were bad\n" << r.err;
  EXPECT_TRUE(hasLine(r.err, "2 bad script lines")) << r.err;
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
      {"--headless --fps 0", "--fps"},               {"--headless --fps 1001", "--fps"},
      {"--headless --seconds -1", "--seconds"},      {"--headless --load-frames 0", "--load-frames"},
      {"--headless --seed x", "--seed"},             {"--headless --bot", "--bot"},
      {"--window", "--window"},                     {"--scene nada", "there is no scene named \"nada\""},
  };
  // Whatever the parser library calls the error, the run did not start: exit 2, one line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome r = runSilabeo(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(hasLine(r.err, c.says)) << r.err << r.out;
    EXPECT_EQ(r.err.rfind("silabeo: ", 0), 0u) << r.err;
    EXPECT_TRUE(hasLine(r.err, " (see --help)\n")) << r.err;
  }
  EXPECT_EQ(runSilabeo("--help").status, 0);
  EXPECT_EQ(runSilabeo("--version").status, 0);
}

// The headless program starts without the desktop's libraries, and hands pictures to the
// desktop program: a scripted shot still comes out as a PNG.
TEST(CommandLine, TheHeadlessProgramLinksNoDesktopLibraryAndHandsPicturesOn) {
  Outcome libs;
  FILE* pipe = ::popen((std::string("ldd '") + SILABEO_BINARY + "'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  libs.out = drain(pipe);
  ::pclose(pipe);
  for (const char* lib : {"libSDL2", "libcurl", "libvorbis"}) EXPECT_FALSE(hasLine(libs.out, lib)) << libs.out;

  const std::string script = tempPath("shot.txt"), picture = tempPath("shot.png");
  {
    std::ofstream f(script);
    f << "wait 0.5\nshot " << picture << "\n";
  }
  Outcome r = runSilabeo("--headless --scene kit --script '" + script + "'");
  std::remove(script.c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream png(picture, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG") << r.err;
  std::remove(picture.c_str());
}

std::string writeTemp(const std::string& name, const std::string& text) {
  const std::string path = tempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Script files and pictures that cannot be: the run does not start, exit 2, and says why.
// An endless device is refused at the bound rather than read until memory runs out.
TEST(CommandLine, ScriptFilesAndPicturesThatCannotBeAreRefused) {
  const std::string big = writeTemp("big.txt", std::string((1 << 20) + 1, '#'));
  struct Case {
    std::string args;
    const char* says;
  };
  const Case cases[] = {
      {"--scene kit --script ''", "needs a file name"},
      {"--scene kit --script '" + ::testing::TempDir() + "'", "is a folder"},
      {"--scene kit --script /proc/self/clear_refs", "cannot be read"},  // opens, but cannot be read, even by root
      {"--scene kit --script '" + big + "'", "larger than 1 MiB"},
      {"--scene kit --script /dev/zero", "larger than 1 MiB"},
      {"--scene juego1 --bot right --shot 601:late.png", "after the end of the run (600 s)"},
      {"--scene juego1 --bot right --seconds 3 --shot 5:late.png", "after the end of the run (3 s)"},
      {"--scene kit --shot 1:alone.png", "while a bot plays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome r = runSilabeo("--headless " + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(hasLine(r.err, c.says)) << r.err;
    EXPECT_EQ(r.out, "") << "nothing ran";
  }
  std::remove(big.c_str());
}

// A scripted check cannot pass by accident: every line runs, then the run fails and counts
// the lines that were malformed or did nothing. A wait never outlasts the run.
TEST(CommandLine, BadScriptLinesFailTheRunAfterItEnds) {
  struct Case {
    const char* script;
    const char* seconds;
    int status;
    const char* says;  // on stderr; empty for nothing
    bool tapped;       // the last line, "tap pieza", ran
  };
  const Case cases[] = {
      {"tap nadie\nwait 1\nrelease\njump\ntap pieza\n", "", 1, "3 bad script lines (1 malformed, 2 that did nothing)",
       true},
      {"wait 1e30\ntap pieza\n", "", 1, "1 bad script line (1 malformed, 0 that did nothing)", true},
      {"wait 86401\ntap pieza\n", "--seconds 2", 1, "from 0 to 86400", true},
      {"wait 5000\ntap pieza\n", "--seconds 2", 0, "", false},
      {"wait 0.5\ntap pieza\n", "", 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string script = writeTemp("bad.txt", c.script);
    // A wait that ran its whole length would take hours: the timeout turns that into a failure.
    Outcome r = runSilabeo("--headless --scene kit --transcript --script '" + script + "' " + c.seconds, "timeout 60");
    std::remove(script.c_str());
    EXPECT_EQ(r.status, c.status) << r.err;
    if (*c.says) {
      EXPECT_TRUE(hasLine(r.err, c.says)) << r.err;
    } else {
      EXPECT_FALSE(hasLine(r.err, "bad script line")) << r.err;
    }
    EXPECT_EQ(hasLine(r.out, "script tap pieza -> pieza"), c.tapped) << r.out;
  }
}

float stampOf(const std::string& line) { return std::stof(line.substr(2)); }

// The run ends when the game quits, as the app does: one quit line, the last, and exit 0.
// A delayed sound shows its delay, and again when it is heard.
TEST(CommandLine, TheRunEndsWhenTheGameQuitsAndDelayedSoundsShowWhenHeard) {
  Outcome r = runSilabeo("--headless --scene salida --transcript --seconds 60");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = linesOf(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::regex_search(lines.back(), std::regex(R"(^t=[0-9.]+ quit$)"))) << r.out;
  EXPECT_LT(stampOf(lines.back()), 10.0f) << "the exit screen closes the app after four seconds";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return hasLine(l, " quit"); }), 1);

  const long scheduled = lineIndex(lines, std::regex(R"(^t=[0-9.]+ source-start (\S+ \S+) delay=0\.200$)"));
  ASSERT_GE(scheduled, 0) << r.out;
  const std::string what = lines[static_cast<std::size_t>(scheduled)].substr(
      lines[static_cast<std::size_t>(scheduled)].find("start ") + 6);
  const long heard = lineIndex(lines, std::regex("^t=[0-9.]+ sound-heard " + what.substr(0, what.find(" delay"))));
  ASSERT_GT(heard, scheduled) << r.out;
  EXPECT_NEAR(stampOf(lines[static_cast<std::size_t>(heard)]) - stampOf(lines[static_cast<std::size_t>(scheduled)]),
              0.2f, 1.0f / 60 + 1e-3f);
}

// --load-frames makes every scene load take that many frames, as a slow device would.
TEST(CommandLine, LoadFramesMakeEverySceneLoadTakeThatManyFrames) {
  for (int frames : {1, 30}) {
    SCOPED_TRACE(frames);
    Outcome r = runSilabeo("--headless --scene kit --transcript --seconds 1 --load-frames " + std::to_string(frames));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    const long scene = lineIndex(lines, std::regex(R"(^t=[0-9.]+ scene kit$)"));
    ASSERT_GE(scene, 0) << r.out;
    EXPECT_NEAR(stampOf(lines[static_cast<std::size_t>(scene)]), static_cast<float>(frames) / 60, 1e-3f);
  }
  EXPECT_NE(runSilabeo("--headless --scene kit --load-frames 0").status, 0);
}

// A headless run keeps its settings as the desktop does when given --data-dir (read at the
// start, written back on every save), and --set sets one before the first scene is built.
// The grown-ups' gate is off by a setting: then the store button opens on a plain tap.
TEST(CommandLine, SettingsComeFromTheDataFolderAndFromSetAndAreWrittenBack) {
  const std::string dir = tempPath("datos");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/settings.json") << R"({"gate.off": 1, "cantidad": 4, "otra": "cosa"})";
  const std::string script = writeTemp("puntuar.txt", "wait 2\ntap PUNTUAR\nwait 1\n");
  struct Case {
    std::string args;
    bool opens;
  };
  const Case cases[] = {
      {"", false},
      {"--set gate.off=1", true},
      {"--data-dir '" + dir + "'", true},
      {"--data-dir '" + dir + "' --set gate.off=0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome r = runSilabeo("--headless --scene menu --transcript --script '" + script + "' " + c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(hasLine(r.out, " url market://"), c.opens) << r.out;
  }
  std::remove(script.c_str());
  const std::string saved = readAll(dir + "/settings.json");
  EXPECT_TRUE(hasLine(saved, "\"cantidad\": 6")) << "the menu counted both visits\n" << saved;
  EXPECT_TRUE(hasLine(saved, "\"gate.off\": 0")) << saved;
  EXPECT_TRUE(hasLine(saved, "\"otra\": \"cosa\"")) << saved;
  std::filesystem::remove_all(dir);
}

// Options that do nothing where they are given, and malformed settings, stop the run.
TEST(CommandLine, AnOptionForTheOtherModeOrAMalformedSettingIsAnError) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--headless --mute", "--mute is for a window"},
      {"--headless --screenshot a.png", "--screenshot is for a window"},
      {"--headless --fullscreen", "--fullscreen is for a window"},
      {"--seconds 3", "--seconds is for headless runs"},
      {"--bot right --scene juego1", "--bot is for headless runs"},
      {"--set gate.off=1", "--set is for headless runs"},
      {"--headless --after 2", "--after is for a window"},
      {"--headless --measure-frames 5", "--measure-frames is for a window"},
      {"--fps 30", "--fps is for headless runs"},
      {"--script guion.txt", "--script is for headless runs"},
      {"--transcript", "--transcript is for headless runs"},
      {"--shot 1:a.png", "--shot is for headless runs"},
      {"--load-frames 3", "--load-frames is for headless runs"},
      {"--after 2", "--after is the time of a --screenshot"},
      {"--screenshot a.png --measure-frames 5", "--measure-frames does nothing with --screenshot"},
      {"--screenshot a.png --fullscreen", "--fullscreen does nothing with --screenshot"},
      {"--headless --set gate.off", "KEY=VALUE"},
      {"--headless --set =1", "KEY=VALUE"},
      {"--headless --data-dir /dev/null", "is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome r = runSilabeo(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(hasLine(r.err, c.says)) << r.err;
    EXPECT_TRUE(hasLine(r.err, " (see --help)\n")) << r.err;
  }
}

// The shell's every ad path, driven by script lines on the menu, whose ad manager asks for a
// banner and an interstitial as it starts: loads that fail with a message, and the events of
// the loaded interstitial (a close or a failure to show loads the next one).
TEST(CommandLine, AdLinesDriveEveryPathOfTheMenusAdManager) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<const char*> saysInOrder;  // transcript lines, after "t=SECONDS "
    std::vector<const char*> never;
    int status;
  };
  const Case cases[] = {
      {"a load that succeeds",
       "wait 1\n",
       {"info Loading bannerView", "info Loading the interstitial ad.", "error Interstitial ad is not ready yet.",
        "info Interstitial ad loaded with response : headless test ad"},
       {"failed"},
       0},
      {"a load that fails with the given message, before the service is even ready",
       "ads-load fail sin red\nwait 1\n",
       {"info Loading the interstitial ad.", "error Interstitial ad is not ready yet.",
        "error interstitial ad failed to load an ad with error : sin red"},
       {"loaded with response"},
       0},
      {"the events of the loaded interstitial, and a close loads the next one",
       "wait 0.5\nads-event paid\nads-event impression\nads-event clicked\nads-event opened\nads-event closed\nwait 0.5\n",
       {"info Interstitial ad loaded with response", "info Interstitial ad paid 1500 USD.",
        "info Interstitial ad recorded an impression.", "info Interstitial ad was clicked.",
        "info Interstitial ad full screen content opened.", "info Interstitial ad full screen content closed.",
        "info Loading the interstitial ad.", "info Interstitial ad loaded with response"},
       {"error interstitial", "failed to open"},
       0},
      {"a failure to show loads the next one, which fails as told; then nothing listens",
       "wait 0.5\nads-load fail sin anuncios\nads-event failed\nwait 0.5\nads-event closed\n",
       {"info Interstitial ad loaded with response",
        "error Interstitial ad failed to open full screen content with error : headless failure",
        "info Loading the interstitial ad.", "error interstitial ad failed to load an ad with error : sin anuncios"},
       {"content closed"},
       1},
      {"an event before any interstitial has loaded does nothing, and says so",
       "ads-event opened\nwait 0.5\n",
       {"script ads-event opened", "info Interstitial ad loaded with response"},
       {"content opened"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string script = writeTemp("anuncios.txt", c.script);
    Outcome r = runSilabeo("--headless --scene menu --transcript --script '" + script + "'");
    std::remove(script.c_str());
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_TRUE(hasLine(r.err, "no interstitial listens")) << r.err;
    }
    const auto lines = linesOf(r.out);
    long at = 0;
    for (const char* says : c.saysInOrder) {
      long found = -1;
      for (long i = at; i < static_cast<long>(lines.size()) && found < 0; ++i) {
        const std::string& l = lines[static_cast<std::size_t>(i)];
        if (l.compare(l.find(' ') + 1, std::strlen(says), says) == 0) found = i;
      }
      EXPECT_GE(found, 0) << "\"" << says << "\" after line " << at << "\n" << r.out;
      if (found >= 0) at = found + 1;
    }
    for (const char* never : c.never) EXPECT_FALSE(hasLine(r.out, never)) << never << "\n" << r.out;
  }
}

struct Dumped {
  std::string name;
  float x, y;  // the middle of its collider's rectangle, in world units
};

// The objects a finger could reach, from dump lines: active, drawn, collider on.
std::vector<Dumped> reachable(const std::string& out) {
  std::vector<Dumped> found;
  const std::regex line(R"(^dump (.+) tag=\S+ active=1 visible=1 collider=1 .* box=(\S+),(\S+),(\S+),(\S+) pos=)");
  std::smatch m;
  for (const auto& l : linesOf(out))
    if (std::regex_search(l, m, line))
      found.push_back({m[1], (std::stof(m[2]) + std::stof(m[4])) / 2, (std::stof(m[3]) + std::stof(m[5])) / 2});
  return found;
}

// What dump says is where a finger finds it: a finger aimed with press-at at the middle of
// each collider rectangle goes down on that object, on screen-space panels and world objects
// alike, at 16:9 and at 4:3 (where the panels move).
TEST(CommandLine, AFingerAimedWhereDumpSaysAnObjectIsGoesDownOnIt) {
  struct Case {
    const char* scene;
    const char* before;  // script lines that bring the scene to where it is dumped
    std::size_t atLeast;
  };
  const Case cases[] = {
      {"menu", "wait 1\n", 10},                          // panels: games, home, links, sound
      {"juego3", "wait 1\ntap comenzar\nwait 6\n", 6},  // the cards, the word and the buttons
  };
  for (const Case& c : cases) {
    for (const char* window : {"1280x720", "1024x768"}) {
      SCOPED_TRACE(std::string(c.scene) + " at " + window);
      const std::string args = std::string("--headless --transcript --scene ") + c.scene + " --window " + window;
      const std::string dumpScript = writeTemp("dump.txt", std::string(c.before) + "dump\n");
      Outcome first = runSilabeo(args + " --script '" + dumpScript + "'");
      std::remove(dumpScript.c_str());
      ASSERT_EQ(first.status, 0) << first.err;
      const auto objects = reachable(first.out);
      ASSERT_GE(objects.size(), c.atLeast) << first.out;

      // Each finger lifts far away, so nothing is tapped and the scene stays as it was dumped.
      std::string aim = c.before;
      for (const auto& o : objects)
        aim += "press-at " + std::to_string(o.x) + "," + std::to_string(o.y) + "\nmove-to 40,40\nrelease\nwait 0.5\n";
      const std::string aimScript = writeTemp("aim.txt", aim);
      Outcome second = runSilabeo(args + " --script '" + aimScript + "'");
      std::remove(aimScript.c_str());
      EXPECT_EQ(second.status, 0) << second.err;
      std::vector<std::string> hit, want;
      const std::regex pressed(R"(^t=[0-9.]+ script press-at \S+ -> (.+)$)");
      std::smatch m;
      for (const auto& l : linesOf(second.out))
        if (std::regex_search(l, m, pressed)) hit.push_back(m[1]);
      for (const auto& o : objects) want.push_back(o.name);
      EXPECT_EQ(hit, want) << second.out;
    }
  }
}

// A settings file the desktop would set aside is set aside by a headless run too, and the
// run starts with no settings, then writes a good file with its first save.
TEST(CommandLine, ABrokenSettingsFileInTheDataFolderIsSetAsideAsTheDesktopDoes) {
  const std::string dir = tempPath("datos_rotos");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/settings.json") << R"({"gate.off": 1, "cantidad": )";
  Outcome r = runSilabeo("--headless --scene menu --seconds 1 --data-dir '" + dir + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(hasLine(r.err, "settings.json.bad-")) << r.err;
  std::size_t asides = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    asides += e.path().filename().string().rfind("settings.json.bad-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(asides, 1u);
  const std::string saved = readAll(dir + "/settings.json");
  EXPECT_TRUE(hasLine(saved, "\"cantidad\": 1")) << "counted afresh\n" << saved;
  EXPECT_FALSE(hasLine(saved, "gate.off")) << saved;
  std::filesystem::remove_all(dir);
}

}  // namespace
