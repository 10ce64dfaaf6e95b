// The headless run built for Node: `silabeo --headless` without its command-line library,
// so that a run in WebAssembly (libc++) can be compared line for line with the native one;
// and the clip-lengths manifest the web page reads at start-up.
//
//   node silabeo_node.js --scene S (--bot B | --script FILE) [--seed N] [--seconds S] [--transcript]
//                        [--assets-dir DIR]
//   node silabeo_node.js --clip-lengths ASSETS
// Run from the repository's folder (or beside an assets folder), as the native program is.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "app/headless_run.h"
#include "hosts/common/clip_lengths.h"
#include "engine/text.h"

using namespace silabeo;

namespace {

int usage(const std::string& why) {
  std::cerr << "silabeo_node: " << why
            << "\nusage: silabeo_node --scene S (--bot B | --script FILE) [--seed N] [--seconds S] [--transcript]"
               " [--assets-dir DIR]"
               "\n       silabeo_node --clip-lengths ASSETS\n";
  return 2;
}

// Clip name -> seconds as one JSON object.
int printClipLengths(const std::string& assets) {
  std::map<std::string, float> lengths = ClipLengths::read(assets);
  if (lengths.empty()) {
    std::cerr << "silabeo_node: no clip lengths could be read from " << assets << '\n';
    return 1;
  }
  std::cout << "{";
  bool first = true;
  for (const auto& [name, seconds] : lengths) {
    bool plain = true;
    for (unsigned char c : name) plain = plain && c >= 0x20 && c != '"' && c != '\\';
    if (!plain) {
      std::cerr << "silabeo_node: clip name \"" << name << "\" left out of the manifest\n";
      continue;
    }
    char number[32];
    // Nine digits read back as the same float.
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(seconds));
    std::cout << (first ? "\n" : ",\n") << "\"" << name << "\": " << number;
    first = false;
  }
  std::cout << "\n}\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  HeadlessOptions o;
  o.executable = argc > 0 ? argv[0] : "";
  std::map<std::string, std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string key = argv[i];
    if (key == "--transcript") {
      o.transcript = true;
      continue;
    }
    if (key.rfind("--", 0) != 0 || i + 1 >= argc) return usage("an option without its value: " + key);
    args[key] = argv[++i];
  }
  if (args.count("--clip-lengths") != 0) return printClipLengths(args["--clip-lengths"]);

  o.scene = args["--scene"];
  o.bot = args["--bot"];
  o.script = args["--script"];
  o.assetsDir = args["--assets-dir"];
  if (o.scene.empty()) return usage("--scene is needed");
  int seed = 0;
  if (args.count("--seed") != 0) {
    if (!text::parseInt(args["--seed"], seed) || seed < 0) return usage("--seed wants a whole number");
    o.seed = static_cast<std::uint32_t>(seed);
  }
  if (args.count("--seconds") != 0 &&
      (!text::parseFloat(args["--seconds"], o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0))
    return usage("--seconds wants a number of seconds, 0 or more");
  int code = runHeadless(o, nullptr);
  std::cout.flush();
  if (code == kNeedsRenderer) {
    std::cerr << "silabeo_node: pictures need the desktop build\n";
    return 2;
  }
  return code;
}
