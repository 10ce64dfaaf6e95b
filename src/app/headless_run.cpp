#include "app/headless_run.h"

#include "app/boot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>

#include "games/kit/board_reporter.h"
#include "games/kit/bot_factory.h"
#include "hosts/common/assets_folder.h"
#include "hosts/common/clip_files.h"
#include "hosts/common/ogg_length.h"
#include "hosts/common/data_folder.h"
#include "engine/settings_keys.h"
#include "hosts/headless/driver.h"
#include "hosts/headless/script_file.h"
#include "engine/text.h"

namespace silabeo {

namespace {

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

constexpr float kBotSeconds = 600;
// Every mistake on the command line ends so, as the parser's own do.
constexpr const char* kSeeHelp = " (see --help)\n";  // a bot with no --seconds plays this long

}  // namespace

int runHeadless(const HeadlessOptions& o, const ShooterMaker& makeShooter) {
  ParsedScript parsed;
  const bool scripted = o.scriptGiven || !o.script.empty();
  if (scripted) {
    ScriptFile file = ScriptFile::read(o.script);
    if (!file.error.empty()) {
      std::cerr << "silabeo: " << file.error << kSeeHelp;
      return 2;
    }
    parsed = parseScript(file.text);
  }
  // A bot plays until --seconds, or kBotSeconds; a picture after the end would never be taken.
  const float end = o.seconds >= 0 ? o.seconds : kBotSeconds;
  if (!o.shots.empty() && o.bot.empty()) {
    std::cerr << "silabeo: --shot takes pictures while a bot plays; a script takes them with \"shot FILE\" lines" << kSeeHelp;
    return 2;
  }
  std::vector<TimedShot> timed;
  for (const auto& given : o.shots) {
    auto shot = parseShot(given);
    if (!shot) {
      std::cerr << "silabeo: --shot wants SECONDS:FILE, for example 12.5:board.png, not \"" << given << '"' << kSeeHelp;
      return 2;
    }
    if (shot->at > end) {
      std::cerr << "silabeo: --shot " << given << " is after the end of the run (" << text::formatFloat(end)
                << " s); give a longer --seconds" << kSeeHelp;
      return 2;
    }
    timed.push_back(*shot);
  }
  if (!makeShooter && (!timed.empty() || ScriptRunner::wantsShots(parsed.lines))) return kNeedsRenderer;
  for (const auto& e : parsed.errors) std::cerr << "silabeo: script " << e << '\n';

  // What the settings file and the clip lookup have to say goes to the error stream.
  Log said;
  said.setSink([](const LogLine& line) { std::cerr << "silabeo: " << line.text << '\n'; });

  // The data folder as the desktop keeps it (settings, history, own recordings), when one is
  // given; in memory otherwise.
  std::shared_ptr<DataFolder> data;
  SettingsData settings;
  if (!o.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    if (!std::filesystem::is_directory(o.dataDir, ec)) {
      std::cerr << "silabeo: --data-dir " << o.dataDir << " is not a folder and cannot be made" << kSeeHelp;
      return 2;
    }
    data = std::make_shared<DataFolder>(o.dataDir, said);
    settings = data->settings().load();
  }
  for (const auto& given : o.sets) {
    auto eq = given.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::cerr << "silabeo: --set wants KEY=VALUE, for example gate.off=1, not \"" << given << '"' << kSeeHelp;
      return 2;
    }
    std::string key = given.substr(0, eq), value = given.substr(eq + 1);
    int number = 0;
    if (text::parseInt(value, number))
      settings[key] = number;
    else
      settings[key] = value;
  }

  Driver driver(nullptr, Driver::Options{o.seed, o.fps, o.screen, settings});
  if (data) driver.host.settingsSaved = [data](const SettingsData& now) { data->settings().save(now); };
  if (std::string why = bootGame(driver.app(), o.scene); !why.empty()) {
    std::cerr << "silabeo: " << why << kSeeHelp;
    return 2;
  }
  driver.host.buildFrames = false;  // nobody sees a headless run's frames
  driver.skipIdle = true;            // frames in which nothing is due are jumped over
  driver.endOnQuit = true;           // as the app does
  driver.host.extraLoadFrames = o.loadFrames - 1;

  std::unique_ptr<Bot> bot;
  if (!o.bot.empty()) {
    if (scripted) {
      std::cerr << "silabeo: --bot and --script cannot be used together" << kSeeHelp;
      return 2;
    }
    BotFactory bots = BotFactory::standard();
    bot = bots.make(o.scene, o.bot, o.seed);
    if (!bot) {
      std::cerr << "silabeo: there is no bot named \"" << o.bot << "\" for the scene \"" << o.scene << "\"; bots:";
      for (const auto& n : bots.names(o.scene)) std::cerr << ' ' << n;
      std::cerr << kSeeHelp;
      return 2;
    }
  }

  // Real clip lengths, so the run waits as long as a tablet would.
  std::error_code ec;
  AssetsFolder::Search search{o.assetsDir, "", AssetsFolder::runningProgram(o.executable),
                              std::filesystem::current_path(ec)};
  if (auto assets = AssetsFolder::find(search, said)) {
    // Each clip's file is measured when the game first asks for it: a run reads the few it
    // plays, not every recording, and starts in a few milliseconds.
    auto clips = std::make_shared<ClipFiles>(*assets, "", said);
    if (data) {
      auto dir = settings.find(setting::kVoicesDir);
      const std::string* voicesDir = dir != settings.end() ? std::get_if<std::string>(&dir->second) : nullptr;
      driver.host.useDataFolder(data, clips->manifest(), voicesDir ? *voicesDir : "");
    }
    driver.host.measureClip = [clips](const std::string& clip) -> std::optional<float> {
      auto file = clips->find(clip);
      if (!file || file->extension() != ".ogg") return std::nullopt;
      return OggLength::ofFile(*file);
    };
  } else {
    std::cerr << "silabeo: every clip lasts " << driver.host.defaultClipLength << " s\n";
    if (data) driver.host.useDataFolder(data, VoiceManifest(), "");
  }

  BoardReporter board(driver);
  if (o.transcript) {
    driver.host.setTranscript(&std::cout);
    driver.afterFrame = [&board] { board.check(); };
  }
  driver.frame();  // the first scene, asked for by the boot, is built

  if (bot) {
    std::sort(timed.begin(), timed.end(), [](const TimedShot& a, const TimedShot& b) { return a.at < b.at; });
    ScriptRunner::Shooter save;
    if (!timed.empty()) {
      driver.host.buildFrames = true;
      save = makeShooter(driver.host.screen, o.assetsDir);
    }
    for (const auto& shot : timed) {
      bot->playUntil(driver, shot.at);
      if (!save(driver.host.lastDrawList(), shot.file)) return 1;
    }
    bot->playUntil(driver, end);
    return 0;
  }

  std::optional<float> limit;
  if (o.seconds >= 0) limit = o.seconds;
  ScriptRunner runner(driver, std::cout, std::cerr);
  if (ScriptRunner::wantsShots(parsed.lines)) {
    driver.host.buildFrames = true;  // someone will look at these frames
    runner.setShooter(makeShooter(driver.host.screen, o.assetsDir));
  }
  runner.run(parsed.lines, limit);
  if (limit && driver.time() < *limit) driver.advance(*limit - driver.time());
  if (!limit && !scripted) driver.advance(10);  // a plain run shows ten seconds of the scene
  // A scripted check must not pass by accident: the run goes to the end, but says so and fails.
  const int malformed = static_cast<int>(parsed.errors.size()), failed = runner.failures();
  if (malformed + failed > 0) {
    std::cerr << "silabeo: " << malformed + failed << " bad script line" << (malformed + failed == 1 ? "" : "s") << " ("
              << malformed << " malformed, " << failed << " that did nothing)\n";
    return 1;
  }
  return 0;
}

}  // namespace silabeo
