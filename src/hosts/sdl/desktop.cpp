#include "hosts/sdl/desktop.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <random>

#include "hosts/sdl/asset_check.h"
#include "hosts/sdl/desktop_loop.h"
#include "hosts/sdl/sdl_host.h"
#include "engine/app.h"

namespace silabeo {

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;
constexpr float kLongestScreenshotWait = 3600;

void say(const char* level, const std::string& text) { std::fprintf(stderr, "%s: %s\n", level, text.c_str()); }

// The XDG cache folder: what is kept there can be made again, so it may be wiped at will.
std::filesystem::path userPictureCache() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "silabeo" / "pictures";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".cache" / "silabeo" / "pictures";
  return {};
}

}  // namespace

std::vector<std::string> desktopOptionProblems(const DesktopOptions& o) {
  std::vector<std::string> out;
  if (o.width < kSmallestSide || o.width > kLargestSide || o.height < kSmallestSide || o.height > kLargestSide)
    out.push_back("the window must be WxH with each side from " + std::to_string(kSmallestSide) + " to " +
                  std::to_string(kLargestSide) + " pixels, not " + std::to_string(o.width) + "x" +
                  std::to_string(o.height));
  if (o.scene.empty()) out.push_back("no first scene was given");
  if (!std::isfinite(o.screenshotAfter) || o.screenshotAfter < 0 || o.screenshotAfter > kLongestScreenshotWait)
    out.push_back("the screenshot's time must be from 0 to " +
                  std::to_string(static_cast<int>(kLongestScreenshotWait)) + " seconds");
  return out;
}

int runDesktop(const DesktopOptions& options, const std::function<void(App&)>& registerContent) {
#ifdef M_MMAP_THRESHOLD
  // Pictures are large blocks that come and go. glibc raises its threshold for a block of its
  // own each time one such block is freed, after which later pictures come from the heap, where
  // the holes freed ones leave are kept: a fixed threshold gives each its own mapping, handed
  // back the moment the picture goes.
  mallopt(M_MMAP_THRESHOLD, 64 << 10);
#endif
  auto problems = desktopOptionProblems(options);
  for (const auto& p : problems) say("error", p);
  if (!problems.empty()) return 2;

  bool screenshot = !options.screenshotFile.empty();
  try {
    SdlHostOptions h;
    h.assetsDir = options.assetsDir;
    h.dataDir = options.dataDir;
    h.mute = options.mute || screenshot;  // a picture needs no sound
    h.fullscreen = options.fullscreen && !screenshot;
    h.width = options.width;
    h.height = options.height;
    h.offscreen = screenshot;  // the same pixels with or without a display
    h.fontFolders = options.fontFolders;
    h.pictureCacheDir = options.pictureCacheDir ? *options.pictureCacheDir : userPictureCache();
    std::future<DesktopOptions::AssetNames> found;
    if (options.findAssetsToCheck) found = std::async(std::launch::async, options.findAssetsToCheck);
    SdlHost host(std::move(h));

    std::vector<std::string> pictures = options.checkPictures, clips = options.checkClips;
    if (found.valid()) {
      DesktopOptions::AssetNames more = found.get();
      pictures.insert(pictures.end(), more.pictures.begin(), more.pictures.end());
      clips.insert(clips.end(), more.clips.begin(), more.clips.end());
    }
    std::map<std::string, float> lengths;
    std::vector<std::string> bad;
    if (!pictures.empty() || !clips.empty())
      bad = missingOrBrokenAssets(pictures, clips, host.assetsFolder().string(), host.ownVoicesFolder(), &lengths,
                                  host.settingsPath().parent_path() / "assets-checked.stamp");
    // A game with no text is not a game.
    if (!host.texts().hasFont())
      bad.push_back("font: no usable font (install Debian's fonts-sil-andika or set font.file)");
    if (!bad.empty()) {
      say("error", std::to_string(bad.size()) + " asset file(s) are missing or broken:");
      for (const auto& b : bad) say("error", "  " + b);
      return 3;
    }
    // The check has just measured every clip; loading a scene would otherwise do it again.
    host.mixer().remember(lengths);

    // A child should not meet the same words in the same order every day; a picture
    // should come out the same every time.
    std::uint32_t seed = options.seed ? *options.seed : screenshot ? 1u : std::random_device{}();
    App app(host.services(), seed);
    host.attach(app);
    if (registerContent) registerContent(app);
    if (!app.hasScene(options.scene)) {
      std::string names;
      for (const auto& n : app.sceneNames()) names += " " + n;
      say("error", "there is no scene named \"" + options.scene + "\"; scenes:" + names);
      return 2;
    }
    app.loadScene(options.scene);
    DesktopLoop loop(host, app);
    if (screenshot) {
      loop.runFor(options.screenshotAfter);
      return host.saveScreenshot(options.screenshotFile) ? 0 : 1;
    }
    if (options.measureFrames > 0) {
      loop.measure(options.measureFrames);
      return 0;
    }
    loop.run();
    return 0;
  } catch (const std::exception& e) {
    say("error", e.what());
    return 1;
  }
}

}  // namespace silabeo
