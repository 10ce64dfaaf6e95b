/*
 * Ties the engine to SDL: it opens the data folder, settings, renderer, picture and text caches,
 * sound and HTTP, then serves the app frame by frame. Events enter through handle, beginFrame
 * brings size, sound and network up to date, and present draws a list when there is a reason to.
 * The fields box_, redraw_ and hidden_ carry what events and size checks found over to the next
 * present. Settings saved before the first picture wait in settings_ until it is up or the host is
 * destroyed.
 */
#include "hosts/sdl/sdl_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "hosts/common/assets_folder.h"
#include "hosts/common/desktop_address.h"
#include "hosts/common/wall_clock.h"
#include "hosts/sdl/font_file.h"
#include "hosts/sdl/png_file.h"
#include "hosts/sdl/typing_input.h"
#include "engine/app.h"
#include "engine/settings_keys.h"

namespace silabeo {

namespace fs = std::filesystem;

namespace {

void printLine(const LogLine& line) {
  std::fprintf(stderr, "%s: %s\n", line.level == LogLevel::Error ? "error" : "info", line.text.c_str());
}

Log printingLog() {
  Log log;
  log.setSink(printLine);
  return log;
}

}  // namespace

// The order matters: the settings are loaded first because they help choose the assets folder,
// renderer, fonts and voices folder, and the caches need the renderer's SDL handle. A window or
// renderer that cannot be made throws out of here.
SdlHost::SdlHost(SdlHostOptions options)
    : options_(std::move(options)), log_(printingLog()), session_(!options_.offscreen, log_), pointers_(log_) {
  fs::path data = dataFolder(options_.dataDir);
  data_ = std::make_unique<DataFolder>(data, log_);
  data_->records();  // opened now: a database set aside is said at start
  settings_ = data_->settings().load();
  std::error_code ec;
  AssetsFolder::Search search{options_.assetsDir, setting(setting::kAssetsDir), AssetsFolder::runningProgram(),
                              fs::current_path(ec)};
  assets_ = AssetsFolder::find(search, log_).value_or(options_.assetsDir.empty() ? "assets" : options_.assetsDir);
  log_.info("SdlHost: assets: " + assets_.string());
  houseAds_ = std::make_unique<HouseAds>(Promotions::read(assets_ / "promotions.tsv", log_));

  // Both sizes are brought into 1 to 16384, so a width of 0 opens as 1 and 20000 as 16384.
  int w = std::clamp(options_.width, 1, 16384), h = std::clamp(options_.height, 1, 16384);
  if (options_.offscreen) {
    renderer_ = std::make_unique<Renderer>(w, h, log_);
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow("Silabeo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!window_) throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), 320, 240);
    auto mode = RendererChoice::from(setting(setting::kScreenRenderer), std::getenv(RendererChoice::kEnvironment));
    renderer_ = std::make_unique<Renderer>(window_.get(), log_, mode);
  }
  // Runs before the two caches exist, which is why refreshSize tests them for null; they get the
  // picture's size by hand once they are made.
  refreshSize();

  pictures_ = std::make_unique<PictureCache>(renderer_->sdl(), assets_ / "pictures", log_, options_.pictureCacheDir);
  auto fonts = FontFile::candidates(setting(setting::kFontFile), assets_,
                                    options_.fontFolders ? *options_.fontFolders : FontFile::systemFolders(), log_);
  texts_ = std::make_unique<TextCache>(renderer_->sdl(), fonts, log_);
  pictures_->setScreen(box_.width(), box_.height());
  texts_->setScreen(box_.width(), box_.height());
  // The parent's recordings: the folder the settings name, else one in the data folder.
  fs::path own = data_->ownVoicesFolder(setting(setting::kVoicesDir));
  mixer_ = std::make_unique<Mixer>(ClipFiles(assets_, own, log_), options_.mute, log_,
                                   /*openLater=*/!options_.offscreen);
  ownVoices_ = std::make_unique<OwnVoices>(own, mixer_->files().manifest(), log_);
  http_ = std::make_unique<HttpWorker>();
  // An answer wakes a loop that sleeps until its next event; the event itself carries nothing.
  if (Uint32 answered = SDL_RegisterEvents(1); answered != static_cast<Uint32>(-1))
    http_->onFinished([answered] {
      SDL_Event e{};
      e.type = answered;
      // SDL copies the event into its queue and lets any thread push, so a local event will do
      // here.
      SDL_PushEvent(&e);
    });
}

// The parts that hold SDL objects go before the session that SDL lives in.
SdlHost::~SdlHost() {
  // A run that ends before its first picture still has its settings unwritten; they are saved
  // while data_ is alive.
  if (settingsWaiting_) data_->settings().save(settings_);
  microphone_.stop();
  ownVoices_.reset();
  http_.reset();
  mixer_.reset();
  // Textures belong to the renderer and the renderer to the window, so they are let go in that
  // order: caches, renderer, window.
  texts_.reset();
  pictures_.reset();
  renderer_.reset();
  window_.reset();
}

namespace {

// Why a folder cannot hold the settings, in words a parent can act on.
std::string whyNot(const std::error_code& ec) {
  if (ec == std::errc::read_only_file_system) return "it is on a read-only file system";
  return ec.message();
}

// There, but the settings could not be kept in it: said now, not at the first save.
void warnIfUnwritable(const fs::path& folder, const std::string& named, Log& log) {
  if (::access(folder.c_str(), W_OK) == 0) return;
  // errno is taken at once, before building the message can change it.
  std::error_code why(errno, std::generic_category());
  log.error("SdlHost: " + named + " cannot be written (" + whyNot(why) + "); settings will not be kept");
}

}  // namespace

// Tries the option, then SDL's per-user folder, then the current folder. A folder that exists but
// cannot be written is still returned, with a warning, so a run can go on without keeping its
// settings.
fs::path SdlHost::dataFolder(const std::string& option) {
  std::error_code ec;
  if (!option.empty()) {
    std::error_code made;
    fs::create_directories(option, made);
    // The test is whether the folder is there, not what create_directories returned: that is false
    // for a folder that already existed.
    if (fs::is_directory(option, ec)) {
      warnIfUnwritable(option, "--data-dir " + option, log_);
      return option;
    }
    // The reason the folder could not be made, not that it is not there afterwards.
    log_.error("SdlHost: --data-dir " + option + " cannot be made (" + whyNot(made ? made : ec) +
               "); using the user's data folder");
  }
  if (char* pref = SDL_GetPrefPath("Silabeo", "silabeo")) {
    fs::path p(pref);
    // SDL hands over ownership of the string, so it is freed once p holds a copy.
    SDL_free(pref);
    warnIfUnwritable(p, "the user's data folder " + p.string(), log_);
    return p;
  }
  log_.error(std::string("SdlHost: the user's data folder cannot be found (") + SDL_GetError() +
             "); settings are kept in the current folder");
  return fs::current_path(ec);
}

// An absent key and a value of another type both read as empty, so callers need a single test for
// "not set".
std::string SdlHost::setting(const std::string& key) const {
  auto it = settings_.find(key);
  if (it == settings_.end()) return "";
  const std::string* s = std::get_if<std::string>(&it->second);
  return s != nullptr ? *s : "";
}

void SdlHost::refreshSize() {
  ScreenSize out = renderer_->outputSize();
  // An unchanged size ends here, so calling this every frame neither resets the caches' size nor
  // forces a redraw.
  if (out.width == box_.outputWidth() && out.height == box_.outputHeight()) return;
  box_ = Letterbox(out.width, out.height);
  if (pictures_) pictures_->setScreen(box_.width(), box_.height());
  if (texts_) texts_->setScreen(box_.width(), box_.height());
  redraw_ = true;
}

// Carries the window's size beside the output's, as they differ on a high-density screen: a window
// 800 wide may have 1600 pixels to draw on.
PointerInput::Space SdlHost::pointerSpace() const {
  PointerInput::Space s{box_.outputWidth(), box_.outputHeight(), box_};
  if (window_) SDL_GetWindowSize(window_.get(), &s.windowWidth, &s.windowHeight);
  return s;
}

void SdlHost::present(const DrawList& list, bool changed) {
  presented_ = false;
  // While hidden, redraw_ stays as it was, so a redraw asked for earlier is still due when the
  // window returns.
  if ((!changed && !redraw_) || hidden_) return;
  renderer_->draw(list, box_, *pictures_, *texts_);
  renderer_->show();
  pictures_->endFrame();
  texts_->endFrame();
  redraw_ = false;
  presented_ = true;
  shown_ = true;
  if (settingsWaiting_) {
    // Cleared so that later frames do not write the same settings again.
    settingsWaiting_ = false;
    data_->settings().save(settings_);
  }
  mixer_->openDevice();  // the first picture is up: sound may take its time to start
}

void SdlHost::saveSettings(const SettingsData& data) {
  // Kept at once, even when the write waits, so setting() reads the new values. Several saves
  // before the first picture end as one write of the latest.
  settings_ = data;
  // What a start saves (its count) is written once its first picture is up, or at the end:
  // a synced write can take tens of milliseconds, which the first frame need not wait for.
  if (!shown_) {
    settingsWaiting_ = true;
    return;
  }
  data_->settings().save(data);
}

WallTime SdlHost::wallTime() const { return systemWallTime(); }

std::vector<VoiceLine> SdlHost::voiceLines() { return mixer_->files().manifest().voiceLines(); }

bool SdlHost::saveOwnVoice(const std::string& clip, const std::string& wav) {
  if (!ownVoices_->save(clip, wav)) return false;
  // The mixer is told after the file has changed; when saving fails, it is left as it was.
  mixer_->forget(clip);
  return true;
}

bool SdlHost::removeOwnVoice(const std::string& clip) {
  if (!ownVoices_->remove(clip)) return false;
  mixer_->forget(clip);
  return true;
}

void SdlHost::openUrl(const std::string& url) {
  DesktopAddress a = DesktopAddress::of(url);
  if (!a.allowed) {
    log_.error("SdlHost: not opening \"" + url + "\": " + a.reason);
    return;
  }
  log_.info("SdlHost: opening " + a.url);
  // What goes out is a.url, the address as DesktopAddress gives it back, not the text passed in. A
  // function in the options takes the place of SDL's own call.
  bool ok = options_.openInBrowser ? options_.openInBrowser(a.url) : SDL_OpenURL(a.url.c_str()) == 0;
  if (!ok) log_.error("SdlHost: the browser did not open " + a.url + " (" + SDL_GetError() + ")");
}

void SdlHost::httpGet(const std::string& url, std::function<void(const HttpResult&)> done) {
  http_->get(url, std::move(done));
}

void SdlHost::logLine(const LogLine& line) { printLine(line); }

void SdlHost::handle(const SDL_Event& e, App& app) {
  // Typing gets the first look, and an event it takes goes no further, not even to the F11 case
  // below.
  if (TypingInput::handle(e, app)) return;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          hidden_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A button or finger let go while another window has the focus may not be reported here,
          // so whatever is held is released now.
          pointers_.releaseAll(app);
          break;
        default:
          // Shown, restored, exposed, resized: the window's pixels are no longer ours to trust.
          hidden_ = false;
          redraw_ = true;
          refreshSize();
          break;
      }
      return;
    case SDL_AUDIODEVICEREMOVED:
      // The reason comes back empty when the removed device does not concern the microphone, and
      // then no news is queued.
      if (auto why = microphone_.lostBy(e)) news_.push_back({VoiceNews::Kind::MicrophoneLost, "", *why});
      return;
    case SDL_KEYDOWN:
      // Holding the key down sends repeats; without the test for 0 the window would flip back and
      // forth.
      if (e.key.keysym.sym == SDLK_F11 && window_ && e.key.repeat == 0) {
        // The desktop flag includes the plain fullscreen bit, so a test for non-zero finds either
        // kind of fullscreen.
        bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      return;
    default:
      pointers_.handle(e, pointerSpace(), app);
      return;
  }
}

void SdlHost::beginFrame(float dt) {
  // Asked every frame as well as on window events, so a change of output size that came without an
  // event is still noticed.
  refreshSize();
  mixer_->advance(dt);
  http_->pump();
}

bool SdlHost::saveScreenshot(const std::string& file) {
  SurfacePtr frame = capture();
  if (!frame) {
    log_.error(std::string("SdlHost: the frame cannot be read for a screenshot (") + SDL_GetError() + ")");
    return false;
  }
  std::string why;
  // On failure the writer's reason comes back in why, while a frame that could not be read is
  // explained by SDL's own error above.
  if (!PngFile::write(*frame, file, why)) {
    log_.error("SdlHost: the screenshot cannot be written to " + file + " (" + why + ")");
    return false;
  }
  log_.info("SdlHost: screenshot: " + file);
  return true;
}

}  // namespace silabeo
