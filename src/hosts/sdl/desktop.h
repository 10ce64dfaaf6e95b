// The desktop game's entry point: its options and the run that plays it.
// The run opens the window, builds the app and plays frames until the child or the game quits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace silabeo {

class App;

struct DesktopOptions {
  bool fullscreen = false;
  int width = 1280;  // the window; also the screenshot's size
  int height = 720;
  bool mute = false;
  std::string scene;      // the first scene; required
  std::string dataDir;    // settings; empty: the user's data folder
  std::string assetsDir;  // empty: the assets.dir setting, else beside the executable
  // The random generator's seed; by default a new one each run (1 for screenshots).
  std::optional<std::uint32_t> seed;
  // Draw screenshotAfter seconds of virtual time, save the last frame as PNG and exit.
  std::string screenshotFile;
  float screenshotAfter = 0;
  // Draw this many frames in a real window, print their times and exit (0: play normally).
  int measureFrames = 0;
  // When given, these are checked before the first frame; any bad file stops the start.
  std::vector<std::string> checkPictures;
  std::vector<std::string> checkClips;
  // More names to check, found while the window opens, on a thread of their own (finding
  // them plays every scene headless, which need not wait for the display). It must not
  // touch what the window's app uses.
  struct AssetNames {
    std::vector<std::string> pictures, clips;
  };
  std::function<AssetNames()> findAssetsToCheck;
  // The folders searched for Andika after the assets' fonts/; none: the system's.
  std::optional<std::vector<std::filesystem::path>> fontFolders;
  // Where rasterised pictures are kept across starts; none: the user's cache folder.
  std::optional<std::filesystem::path> pictureCacheDir;
};

// Exit codes: 0 done, 1 the desktop could not start or the screenshot was not saved,
// 2 bad options or no such scene, 3 missing or broken asset files, or no usable font.
int runDesktop(const DesktopOptions& options, const std::function<void(App&)>& registerContent);

// The problems with the options, one line each; empty when they can be run.
std::vector<std::string> desktopOptionProblems(const DesktopOptions& options);

}  // namespace silabeo
