// Silabeo's command line: picks the host, loads the first scene and runs the loop.
// Built twice: `silabeo` runs headless sessions itself and hands windows and pictures to
// `silabeo-desktop` (the same command line with the desktop host linked in).
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/boot.h"
#include "app/headless_run.h"
#include "app/needed_assets.h"
#include "app/options.h"
#include "hosts/sdl/desktop.h"
#include "engine/text.h"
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
  bool listAssets = false;
};

// A mistake on the command line: one line, exit 2.
int refuse(const std::string& why) {
  std::cerr << "silabeo: " << why << " (see --help)\n";
  return 2;
}

#if SILABEO_DESKTOP
int runWindow(Options& o) {
  DesktopOptions& d = o.desktop;
  d.scene = firstScene(o.run.scene);
  // Every picture and clip the scenes name must be there before a child starts playing.
  AssetCensus census = takeAssetCensus(registerGame);
  // A misspelt scene is a mistake on the command line, said before a window opens.
  if (std::string why = sceneRefused(d.scene, census.scenes); !why.empty()) return refuse(why);
  d.checkPictures.assign(census.pictures.begin(), census.pictures.end());
  d.checkClips.assign(census.clips.begin(), census.clips.end());
  return runDesktop(d, registerGame);
}

ScriptRunner::Shooter desktopShooter(ScreenSize screen, const std::string& assetsDir) {
  auto camera = std::make_shared<FrameShot>(screen.width, screen.height, assetsDir);
  return [camera](const DrawList& list, const std::string& file) { return camera->save(list, file); };
}
#endif

// Where the table's option keeps its value; every row but the parser's own answers has one.
using Target = std::variant<std::monostate, bool*, int*, float*, std::uint32_t*, std::string*,
                            std::vector<std::string>*>;

Target target(Options& o, options::Id id) {
  using options::Id;
  HeadlessOptions& h = o.run;
  switch (id) {
    case Id::Help:
    case Id::Version:
    case Id::ClipLengths:
      return std::monostate{};
    case Id::Headless: return &o.headless;
    case Id::ListAssets: return &o.listAssets;
    case Id::Scene: return &h.scene;
    case Id::Seconds: return &h.seconds;
    case Id::Fps: return &h.fps;
    case Id::Seed: return &h.seed;
    case Id::LoadFrames: return &h.loadFrames;
    case Id::Script: return &h.script;
    case Id::Transcript: return &h.transcript;
    case Id::Bot: return &h.bot;
    case Id::Set: return &h.sets;
    case Id::Fullscreen: return &o.desktop.fullscreen;
    case Id::Window: return &o.window;
    case Id::Mute: return &o.desktop.mute;
    case Id::DataDir: return &o.desktop.dataDir;
    case Id::AssetsDir: return &o.desktop.assetsDir;
    case Id::Shot: return &h.shots;
    case Id::MeasureFrames: return &o.desktop.measureFrames;
    case Id::Screenshot: return &o.desktop.screenshotFile;
    case Id::After: return &o.desktop.screenshotAfter;
  }
  return std::monostate{};
}

// The parser, made from the table of options.
void describe(CLI::App& cli, Options& o) {
  using namespace options;
  cli.set_help_flag("-h,--help", helpLine(option(Id::Help)));
  cli.set_version_flag("--version", std::string("silabeo ") + SILABEO_VERSION, helpLine(option(Id::Version)));
  for (const Option& row : table()) {
    if (!takes(row, kCommandLine)) continue;
    const std::string line = helpLine(row);
    CLI::Option* added = std::visit(
        [&](auto field) -> CLI::Option* {
          using Field = decltype(field);
          if constexpr (std::is_same_v<Field, std::monostate>)
            return nullptr;
          else if constexpr (std::is_same_v<Field, bool*>)
            return cli.add_flag(row.name, *field, line);
          else
            return cli.add_option(row.name, *field, line);
        },
        target(o, row.id));
    if (added == nullptr) continue;
    if (*row.value != '\0') added->option_text(row.value);
    if (row.kind != Kind::Flag && row.kind != Kind::Text && row.kind != Kind::Repeated)
      added->check(CLI::Validator([&row](std::string& v) { return checkValue(row, v); }, row.value));
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  HeadlessOptions& h = o.run;
  h.scene = firstScene();
  h.executable = argc > 0 ? argv[0] : "";
  CLI::App cli{"Silabeo: learn to read Spanish syllable by syllable"};
  describe(cli, o);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version are answers, not errors; any other is a bad command line: exit 2 in
    // our own words, whatever code the parser library gives its error.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(e);
    return refuse(e.what());
  }
  // An option given where it does nothing is a mistake worth hearing about.
  auto given = [&](const char* name) { return *name != '\0' && cli.count(name) != 0; };
  for (const options::Option& row : options::table()) {
    if (!options::takes(row, options::kCommandLine) || !given(row.name)) continue;
    if (o.headless && row.mode == options::Mode::Window)
      return refuse(std::string(row.name) + " is for a window; a --headless run has none");
    if (!o.headless && row.mode == options::Mode::Headless)
      return refuse(std::string(row.name) + " is for headless runs; add --headless");
  }
  // A picture is drawn offscreen in S seconds and ends the run: what belongs to a window or to
  // a measured run does nothing there, and --after means nothing without one.
  for (const options::Option& row : options::table()) {
    if (o.headless || !options::takes(row, options::kCommandLine) || !given(row.name)) continue;
    if ((*row.needs != '\0' && !given(row.needs)) || given(row.refused))
      return refuse(std::string(row.name) + " " + row.why);
  }
  if (o.listAssets) {
    printNeededAssets(std::cout);
    return 0;
  }
  if (!std::isfinite(h.seconds)) return refuse("--seconds must be a finite number");
  if (cli.count("--seed") != 0) o.desktop.seed = h.seed;
  // The parser checked the size already.
  if (!o.window.empty() && !options::parseSize(o.window, o.desktop.width, o.desktop.height))
    return refuse("--window wants WIDTHxHEIGHT");
  h.scriptGiven = given("--script");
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
