// One run of `silabeo --headless`: a scripted session or a bot in virtual time, with its
// transcript. Knows the game's scenes and bots; draws pictures only through a given saver.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hosts/headless/script.h"
#include "engine/screen.h"

namespace silabeo {

struct HeadlessOptions {
  std::string scene;
  float seconds = -1;  // negative: not given
  int fps = 60;
  int loadFrames = 1;  // frames every scene load takes; more is a slow device
  std::uint32_t seed = 1;
  ScreenSize screen{1280, 720};
  std::string script;
  bool scriptGiven = false;  // --script was given, even with an empty name
  bool transcript = false;
  std::string bot;
  std::vector<std::string> shots;  // "SECONDS:FILE", pictures taken while a bot plays
  std::string executable;          // argv[0], to find the assets beside it
  std::string assetsDir;
  std::string dataDir;            // DIR/settings.json is read at start and written on saves
  std::vector<std::string> sets;  // "KEY=VALUE", set before the first scene is built
};

// Makes the saver of pictures for a screen; a build without the desktop renderer has none.
using ShooterMaker = std::function<ScriptRunner::Shooter(ScreenSize, const std::string& assetsDir)>;

// Exit codes: 0 done; 1 the run went to the end but something failed (a picture was not
// saved, script lines were malformed or did nothing); 2 it did not start (bad options or files).
// kNeedsRenderer: pictures were asked for and there is no saver; nothing has run or printed.
inline constexpr int kNeedsRenderer = -1;
int runHeadless(const HeadlessOptions& options, const ShooterMaker& makeShooter);

}  // namespace silabeo
