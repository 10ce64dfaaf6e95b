// Silabeo's command line: picks the host, loads the first scene and runs the loop.
#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "hosts/headless/driver.h"
#include "hosts/headless/script.h"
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
};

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

  Driver driver(registerScenes, Driver::Options{o.seed, o.fps, {1280, 720}});
  if (!driver.app().hasScene(o.scene)) {
    std::cerr << "silabeo: there is no scene named \"" << o.scene << "\"; scenes:";
    for (const auto& n : driver.app().sceneNames()) std::cerr << ' ' << n;
    std::cerr << '\n';
    return 2;
  }
  driver.host.buildFrames = false;  // nobody sees a headless run's frames
  if (o.transcript) driver.host.setTranscript(&std::cout);
  driver.start(o.scene);

  std::optional<float> limit;
  if (o.seconds >= 0) limit = o.seconds;
  ScriptRunner runner(driver, std::cout, std::cerr);
  runner.run(lines, limit);
  if (limit && driver.time() < *limit) driver.advance(*limit - driver.time());
  if (!limit && o.script.empty()) driver.advance(10);  // a plain run shows ten seconds of the scene
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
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
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (!std::isfinite(o.seconds)) {
    std::cerr << "silabeo: --seconds must be a finite number\n";
    return 2;
  }
  if (!o.headless) std::cerr << "silabeo: no desktop window in this build yet; running headless\n";
  return runHeadless(o);
}
