// Silabeo's command line: picks the host, loads the first scene and runs the loop.
// Built twice: `silabeo` runs headless sessions itself and hands windows and pictures to
// `silabeo-desktop` (the same command line with the desktop host linked in).
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <vector>

#include "app/headless_run.h"
#include "app/needed_assets.h"
#include "hosts/sdl/desktop.h"
#include "engine/text.h"
#include "shell/scenes.h"
#if SILABEO_DESKTOP
#include "hosts/headless/asset_census.h"
#include "hosts/sdl/frame_shot.h"
#else
#include "app/desktop_forward.h"
#endif

using namespace silabeo;

namespace {

struct Options {
  bool headless = false;
  HeadlessOptions run;
  DesktopOptions desktop;  // a plain record: the headless program fills it and hands it on unused
  std::string window;
};

#if SILABEO_DESKTOP
int runWindow(Options& o) {
  DesktopOptions& d = o.desktop;
  d.scene = o.run.scene;
  // Every picture and clip the scenes name must be there before a child starts playing.
  AssetCensus census = takeAssetCensus(registerScenes);
  d.checkPictures.assign(census.pictures.begin(), census.pictures.end());
  d.checkClips.assign(census.clips.begin(), census.clips.end());
  return runDesktop(d, registerScenes);
}

ScriptRunner::Shooter desktopShooter(ScreenSize screen, const std::string& assetsDir) {
  auto camera = std::make_shared<FrameShot>(screen.width, screen.height, assetsDir);
  return [camera](const DrawList& list, const std::string& file) { return camera->save(list, file); };
}
#endif

}  // namespace

int main(int argc, char** argv) {
  Options o;
  HeadlessOptions& h = o.run;
  h.scene = kFirstScene;
  h.executable = argc > 0 ? argv[0] : "";
  CLI::App cli{"Silabeo: learn to read Spanish syllable by syllable"};
  cli.set_version_flag("--version", std::string("silabeo ") + SILABEO_VERSION, "Print the version and exit");
  cli.add_flag("--headless", o.headless, "Run without a window, in virtual time");
  bool listAssets = false;
  cli.add_flag("--list-assets", listAssets, "Print every picture and clip the game may need, one a line, and exit");
  cli.add_option("--scene", h.scene, "Scene to open");
  CLI::Validator secondsCheck(
      [](std::string& v) -> std::string {
        float f = 0;
        if (!text::parseFloat(v, f) || !std::isfinite(f) || f < 0) return "must be a number of seconds, 0 or more";
        return "";
      },
      "SECONDS");
  cli.add_option("--seconds", h.seconds, "Virtual seconds to run (headless)")->check(secondsCheck);
  cli.add_option("--fps", h.fps, "Frames per virtual second (headless)")->check(CLI::Range(1, 1000));
  cli.add_option("--seed", h.seed, "Seed of the random generator");
  cli.add_option("--load-frames", h.loadFrames, "Frames every scene load takes, as on a slow device (headless)")
      ->check(CLI::Range(1, 10000));
  auto* scriptOption = cli.add_option("--script", h.script, "File of scripted actions (headless)");
  cli.add_flag("--transcript", h.transcript, "Print one line per event (headless)");
  cli.add_option("--bot", h.bot,
                 "A player that plays the scene by itself (headless): right, wrong-then-right (juego1), monkey "
                 "(stays in its scene), monkey-roam; 600 virtual seconds unless --seconds says otherwise");
  cli.add_option("--set", h.sets, "KEY=VALUE: a setting, before the first scene is built (headless; repeatable)");
  cli.add_flag("--fullscreen", o.desktop.fullscreen, "Fill the screen");
  cli.add_option("--window", o.window, "Window size, WIDTHxHEIGHT");
  cli.add_flag("--mute", o.desktop.mute, "Play no sound");
  cli.add_option("--data-dir", o.desktop.dataDir, "Folder for the settings file");
  cli.add_option("--assets-dir", o.desktop.assetsDir, "Folder of pictures and sounds");
  cli.add_option("--shot", h.shots, "SECONDS:FILE: save the screen at that virtual time while a bot plays");
  cli.add_option("--measure-frames", o.desktop.measureFrames, "Draw N frames, print their times, exit")
      ->check(CLI::Range(0, 1000000));
  cli.add_option("--screenshot", o.desktop.screenshotFile, "Save a frame as PNG and exit");
  cli.add_option("--after", o.desktop.screenshotAfter, "Seconds of the scene drawn before the screenshot")
      ->check(secondsCheck);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version are answers, not errors; any other is a bad command line: exit 2 in
    // our own words, whatever code the parser library gives its error.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(e);
    std::cerr << "silabeo: " << e.what() << " (see --help)\n";
    return 2;
  }
  // An option given where it does nothing is a mistake worth hearing about.
  const std::vector<const char*> headlessOnly = {"--seconds",    "--fps", "--load-frames", "--script",
                                                 "--transcript", "--bot", "--shot",        "--set"};
  const std::vector<const char*> windowOnly = {"--fullscreen", "--mute", "--measure-frames", "--screenshot", "--after"};
  for (const char* name : o.headless ? windowOnly : headlessOnly) {
    if (cli.count(name) == 0) continue;
    std::cerr << "silabeo: " << name << (o.headless ? " is for a window; a --headless run has none\n"
                                                     : " is for headless runs; add --headless\n");
    return 2;
  }
  // A picture is drawn offscreen in S seconds and ends the run: what belongs to a window or to
  // a measured run does nothing there, and --after means nothing without one.
  if (!o.headless) {
    const bool picture = cli.count("--screenshot") != 0;
    if (cli.count("--after") != 0 && !picture) {
      std::cerr << "silabeo: --after is the time of a --screenshot; give one\n";
      return 2;
    }
    for (const char* name : {"--fullscreen", "--measure-frames"}) {
      if (!picture || cli.count(name) == 0) continue;
      std::cerr << "silabeo: " << name << " does nothing with --screenshot, which draws offscreen and exits\n";
      return 2;
    }
  }
  if (listAssets) {
    printNeededAssets(std::cout);
    return 0;
  }
  if (!std::isfinite(h.seconds)) {
    std::cerr << "silabeo: --seconds must be a finite number\n";
    return 2;
  }
  if (cli.count("--seed") != 0) o.desktop.seed = h.seed;
  if (!o.window.empty()) {
    auto parts = text::split(o.window, 'x');
    DesktopOptions& d = o.desktop;
    if (parts.size() != 2 || !text::parseInt(parts[0], d.width) || !text::parseInt(parts[1], d.height) ||
        d.width < 320 || d.height < 240 || d.width > 16384 || d.height > 16384) {
      std::cerr << "silabeo: --window wants WIDTHxHEIGHT, for example 1280x720 (at least 320x240)\n";
      return 2;
    }
  }
  h.scriptGiven = scriptOption->count() != 0;
  h.screen = {o.desktop.width, o.desktop.height};
  h.assetsDir = o.desktop.assetsDir;
  h.dataDir = o.desktop.dataDir;
#if SILABEO_DESKTOP
  if (!o.headless) return runWindow(o);
  return runHeadless(h, desktopShooter);
#else
  if (!o.headless) return forwardToDesktop(argc, argv);
  int status = runHeadless(h, {});
  return status == kNeedsRenderer ? forwardToDesktop(argc, argv) : status;
#endif
}
