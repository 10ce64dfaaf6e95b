// Silabeo's command line: picks the host, loads the first scene and runs the loop.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "hosts/headless/asset_census.h"
#include "hosts/headless/board_reporter.h"
#include "hosts/headless/bots/bot_factory.h"
#include "hosts/headless/clip_lengths.h"
#include "hosts/headless/driver.h"
#include "hosts/headless/script.h"
#include "hosts/sdl/desktop.h"
#include "hosts/sdl/frame_shot.h"
#include "platform/text.h"
#include "scenes/scenes.h"

using namespace silabeo;

namespace {

struct Options {
  bool headless = false;
  std::string scene = kFirstScene;
  float seconds = -1;
  int fps = 60;
  std::uint32_t seed = 1;
  std::string script;
  bool transcript = false;
  std::string bot;
  std::string executable;
  DesktopOptions desktop;
  std::string window;
  std::vector<std::string> shots;  // "SECONDS:FILE", pictures taken while a bot plays
};

struct TimedShot {
  float at;
  std::string file;
};

// "12.5:board.png" gives a picture at 12.5 virtual seconds; anything else is refused.
std::optional<TimedShot> parseShot(const std::string& given) {
  auto colon = given.find(':');
  float at = 0;
  if (colon == std::string::npos || colon + 1 >= given.size() || !text::parseFloat(given.substr(0, colon), at) ||
      !std::isfinite(at) || at < 0)
    return std::nullopt;
  return TimedShot{at, given.substr(colon + 1)};
}

int runWindow(Options& o) {
  DesktopOptions& d = o.desktop;
  d.scene = o.scene;
  // Every picture and clip the scenes name must be there before a child starts playing.
  AssetCensus census = takeAssetCensus(registerScenes);
  d.checkPictures.assign(census.pictures.begin(), census.pictures.end());
  d.checkClips.assign(census.clips.begin(), census.clips.end());
  return runDesktop(d, registerScenes);
}

constexpr float kBotSeconds = 600;  // a bot with no --seconds plays this long

int runHeadless(const Options& o) {
  std::vector<ScriptLine> lines;
  if (!o.script.empty()) {
    std::ifstream in(o.script);
    if (!in) {
      std::cerr << "silabeo: cannot read the script file \"" << o.script << "\"\n";
      return 2;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    ParsedScript parsed = parseScript(buf.str());
    for (const auto& e : parsed.errors) std::cerr << "silabeo: script " << e << '\n';
    lines = std::move(parsed.lines);
  }

  Driver driver(registerScenes, Driver::Options{o.seed, o.fps, {o.desktop.width, o.desktop.height}});
  if (!driver.app().hasScene(o.scene)) {
    std::cerr << "silabeo: there is no scene named \"" << o.scene << "\"; scenes:";
    for (const auto& n : driver.app().sceneNames()) std::cerr << ' ' << n;
    std::cerr << '\n';
    return 2;
  }
  driver.host.buildFrames = false;  // nobody sees a headless run's frames

  std::unique_ptr<Bot> bot;
  if (!o.bot.empty()) {
    if (!o.script.empty()) {
      std::cerr << "silabeo: --bot and --script cannot be used together\n";
      return 2;
    }
    BotFactory bots = BotFactory::standard();
    bot = bots.make(o.scene, o.bot, o.seed);
    if (!bot) {
      std::cerr << "silabeo: there is no bot named \"" << o.bot << "\" for the scene \"" << o.scene << "\"; bots:";
      for (const auto& n : bots.names(o.scene)) std::cerr << ' ' << n;
      std::cerr << '\n';
      return 2;
    }
  }

  // Real clip lengths, so the run waits as long as a tablet would.
  if (auto assets = ClipLengths::findAssets(ClipLengths::thisExecutable(o.executable)))
    driver.host.clipLengths = ClipLengths::read(*assets);
  else
    std::cerr << "silabeo: no assets folder beside the executable or in the current folder; every clip lasts "
              << driver.host.defaultClipLength << " s\n";

  BoardReporter board(driver);
  if (o.transcript) {
    driver.host.setTranscript(&std::cout);
    driver.afterFrame = [&board] { board.check(); };
  }
  driver.start(o.scene);

  if (bot) {
    std::vector<TimedShot> timed;
    for (const auto& given : o.shots) {
      auto shot = parseShot(given);
      if (!shot) {
        std::cerr << "silabeo: --shot wants SECONDS:FILE, for example 12.5:board.png, not \"" << given << "\"\n";
        return 2;
      }
      timed.push_back(*shot);
    }
    std::sort(timed.begin(), timed.end(), [](const TimedShot& a, const TimedShot& b) { return a.at < b.at; });
    std::unique_ptr<FrameShot> camera;
    if (!timed.empty()) {
      driver.host.buildFrames = true;
      camera = std::make_unique<FrameShot>(driver.host.screen.width, driver.host.screen.height, o.desktop.assetsDir);
    }
    for (const auto& shot : timed) {
      bot->playUntil(driver, shot.at);
      if (!camera->save(driver.host.lastDrawList(), shot.file)) return 1;
    }
    bot->playUntil(driver, o.seconds >= 0 ? o.seconds : kBotSeconds);
    return 0;
  }

  std::optional<float> limit;
  if (o.seconds >= 0) limit = o.seconds;
  ScriptRunner runner(driver, std::cout, std::cerr);
  std::unique_ptr<FrameShot> shots;
  if (ScriptRunner::wantsShots(lines)) {
    driver.host.buildFrames = true;  // someone will look at these frames
    ScreenSize size = driver.host.screen;
    shots = std::make_unique<FrameShot>(size.width, size.height, o.desktop.assetsDir);
    runner.setShooter([&shots](const DrawList& list, const std::string& file) { return shots->save(list, file); });
  }
  runner.run(lines, limit);
  if (limit && driver.time() < *limit) driver.advance(*limit - driver.time());
  if (!limit && o.script.empty()) driver.advance(10);  // a plain run shows ten seconds of the scene
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.executable = argc > 0 ? argv[0] : "";
  CLI::App cli{"Silabeo: learn to read Spanish syllable by syllable"};
  cli.add_flag("--headless", o.headless, "Run without a window, in virtual time");
  cli.add_option("--scene", o.scene, "Scene to open");
  CLI::Validator secondsCheck(
      [](std::string& v) -> std::string {
        float f = 0;
        if (!text::parseFloat(v, f) || !std::isfinite(f) || f < 0) return "must be a number of seconds, 0 or more";
        return "";
      },
      "SECONDS");
  cli.add_option("--seconds", o.seconds, "Virtual seconds to run (headless)")->check(secondsCheck);
  cli.add_option("--fps", o.fps, "Frames per virtual second (headless)")->check(CLI::Range(1, 1000));
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--script", o.script, "File of scripted actions (headless)");
  cli.add_flag("--transcript", o.transcript, "Print one line per event (headless)");
  cli.add_option("--bot", o.bot,
                 "A player that plays the scene by itself (headless): right, wrong-then-right (juego1), monkey; "
                 "600 virtual seconds unless --seconds says otherwise");
  cli.add_flag("--fullscreen", o.desktop.fullscreen, "Fill the screen");
  cli.add_option("--window", o.window, "Window size, WIDTHxHEIGHT");
  cli.add_flag("--mute", o.desktop.mute, "Play no sound");
  cli.add_option("--data-dir", o.desktop.dataDir, "Folder for the settings file");
  cli.add_option("--assets-dir", o.desktop.assetsDir, "Folder of pictures and sounds");
  cli.add_option("--shot", o.shots, "SECONDS:FILE: save the screen at that virtual time while a bot plays");
  cli.add_option("--measure-frames", o.desktop.measureFrames, "Draw N frames, print their times, exit")
      ->check(CLI::Range(0, 1000000));
  cli.add_option("--screenshot", o.desktop.screenshotFile, "Save a frame as PNG and exit");
  cli.add_option("--after", o.desktop.screenshotAfter, "Seconds of the scene drawn before the screenshot")
      ->check(secondsCheck);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (!std::isfinite(o.seconds)) {
    std::cerr << "silabeo: --seconds must be a finite number\n";
    return 2;
  }
  if (cli.count("--seed") != 0) o.desktop.seed = o.seed;
  if (!o.window.empty()) {
    auto parts = text::split(o.window, 'x');
    DesktopOptions& d = o.desktop;
    if (parts.size() != 2 || !text::parseInt(parts[0], d.width) || !text::parseInt(parts[1], d.height) ||
        d.width < 320 || d.height < 240 || d.width > 16384 || d.height > 16384) {
      std::cerr << "silabeo: --window wants WIDTHxHEIGHT, for example 1280x720 (at least 320x240)\n";
      return 2;
    }
  }
  if (!o.headless) return runWindow(o);
  return runHeadless(o);
}
