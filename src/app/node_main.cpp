// The headless run built for Node: `silabeo --headless` without its command-line library,
// so that a run in WebAssembly (libc++) can be compared line for line with the native one;
// and the clip-lengths manifest the web page reads at start-up.
//
//   node silabeo_node.js --scene NAME (--bot PLAYER | --script FILE) [options]
//   node silabeo_node.js --clip-lengths FOLDER
// Its options are the rows of the options table that name the Node program (--help lists them).
// Run from the repository's folder (or beside an assets folder), as the native program is.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "app/headless_run.h"
#include "app/options.h"
#include "hosts/common/clip_lengths.h"
#include "engine/text.h"

using namespace silabeo;

namespace {

// A mistake on the command line: one line, exit 2, as the native program does.
int refuse(const std::string& why) {
  std::cerr << "silabeo_node: " << why << " (see --help)\n";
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
  using options::Id;
  const options::Given given = options::parse(argc, argv, options::kNode);
  if (!given.error.empty()) return refuse(given.error);
  if (given.has(Id::Help)) {
    std::cout << "usage: silabeo_node --scene NAME (--bot PLAYER | --script FILE) [options]\n"
                 "       silabeo_node --clip-lengths FOLDER\n"
              << options::usage(options::kNode);
    return 0;
  }
  if (given.has(Id::ClipLengths)) return printClipLengths(given.last(Id::ClipLengths));

  HeadlessOptions o;
  o.executable = argc > 0 ? argv[0] : "";
  auto value = [&](Id id) { return given.has(id) ? given.last(id) : std::string(); };
  o.scene = value(Id::Scene);
  o.bot = value(Id::Bot);
  o.script = value(Id::Script);
  o.scriptGiven = given.has(Id::Script);
  o.assetsDir = value(Id::AssetsDir);
  o.transcript = given.has(Id::Transcript);
  if (o.scene.empty()) return refuse("--scene is needed");
  // The parser checked both values against the table.
  if (given.has(Id::Seed)) o.seed = static_cast<std::uint32_t>(std::strtoul(value(Id::Seed).c_str(), nullptr, 10));
  if (given.has(Id::Seconds)) text::parseFloat(value(Id::Seconds), o.seconds);
  int code = runHeadless(o, nullptr);
  std::cout.flush();
  if (code == kNeedsRenderer) {
    std::cerr << "silabeo_node: pictures need the desktop build\n";
    return 2;
  }
  return code;
}
