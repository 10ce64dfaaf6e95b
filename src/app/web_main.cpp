// The browser game's entry points: the page calls these to set up the run, feed it
// pointers and answers, and play a frame when the game has something to show.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "hosts/web/page_calls.h"
#include "hosts/web/web_host.h"
#include "engine/app.h"
#include "app/boot.h"
#include "engine/calendar.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "parents/Partida.h"
#include "shell/menu_scene.h"

using namespace silabeo;

namespace {

// The run's state lives as long as the page; the page is the process.
struct Run {
  WebHost host;
  std::unique_ptr<App> app;
};

Run& run() {
  static Run r;
  return r;
}

constexpr float kLongestFrame = 0.1f;  // as the desktop: a stall is not a jump in the game
constexpr float kPageFrame = 1.0f / 60;  // the display's pace, at which a rest's time is counted
constexpr int kMostRested = 60 * 60 * 60 * 24;  // a day of frames at once (an int's clocks)

std::string dumpText;

// As the headless dump writes numbers: three decimals at most, no trailing zeros.
std::string num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", static_cast<double>(v));
  std::string s(b);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// What a finger can touch of the object, as width and height in device pixels: its panel's
// rectangle, or its collider's box as the camera that shows it sees it ("-" when it has no
// collider or no camera shows it).
std::string touchSize(App& app, GameObject& o) {
  if (!o.collider() && !o.layout()) return "-";
  if (o.layout()) {
    Rect r = app.layoutRect(o);
    return num(r.w) + "," + num(r.h);
  }
  auto cams = app.cameras();
  std::sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
  const Vec3 c = o.position(), s = o.worldScale();
  const float hw = std::fabs(o.collider()->size.x * s.x) / 2, hh = std::fabs(o.collider()->size.y * s.y) / 2;
  for (Camera* cam : cams) {
    Vec3 p = cam->worldToScreen(c);
    if (!cam->pixelRect().contains({p.x, p.y})) continue;
    Vec3 lo = cam->worldToScreen({c.x - hw, c.y - hh, c.z}), hi = cam->worldToScreen({c.x + hw, c.y + hh, c.z});
    return num(std::fabs(hi.x - lo.x)) + "," + num(std::fabs(hi.y - lo.y));
  }
  return "-";
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void silabeo_resize(int width, int height) { run().host.resize(width, height); }

// Builds a run (settings are read now) and asks for the first scene.
EMSCRIPTEN_KEEPALIVE int silabeo_start(unsigned seed, int transcript) {
  Run& r = run();
  if (r.app) return 0;
  r.host.setTranscript(transcript != 0);
  r.app = std::make_unique<App>(r.host.services(), seed);
  r.host.attach(*r.app);
  if (std::string why = bootGame(*r.app); !why.empty()) r.app->log().error("WebMain: " + why);
  return 1;
}

// 1 when the game asked to close: a page cannot close its tab, so the run ends here, as
// the app would, and the page shows its first screen again; a tap there starts a new run.
EMSCRIPTEN_KEEPALIVE int silabeo_frame(float dt) {
  Run& r = run();
  if (!r.app) return 0;
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  r.host.beginFrame();
  r.app->frame(std::fmin(dt, kLongestFrame));
  if (!r.host.takeQuit()) return 0;
  r.app->log().info("WebMain: the game closed; the page shows its first screen");
  r.host.detach();
  r.app.reset();
  r.host.renewAds();
  return 1;
}

EMSCRIPTEN_KEEPALIVE void silabeo_redraw() { run().host.redraw(); }

// The page rested `seconds` since its last frame, as silabeo_idle allowed, and wakes now
// (before it hands over the input that woke it). Nothing was due in that time, so it is
// counted whole, as the frames a display would have shown there, run as clocks only (a
// turn's clock counts the seconds a child thought), up to the game's next work and leaving
// the last frame to be played. Returns the seconds so counted.
EMSCRIPTEN_KEEPALIVE double silabeo_rested(double seconds) {
  Run& r = run();
  if (!r.app || !std::isfinite(seconds) || seconds <= 0) return 0;
  // As the headless driver skips: frame k starts where frame k-1 ended, and is idle when it
  // ends before the game's next work is due.
  const double wake = r.app->nextWake();
  double start = r.app->preciseTime();
  int idle = 0;
  while (seconds - idle * kPageFrame > kPageFrame && start + kPageFrame < wake && idle < kMostRested) {
    start += kPageFrame;
    ++idle;
  }
  r.app->idleFrames(idle, kPageFrame);
  return idle * static_cast<double>(kPageFrame);
}

// Seconds the page may wait before the next frame has anything to do (a timer the game set,
// a change a component announced); infinity when only input or an answer can change the
// screen; 0 while frames are needed at the display's pace (something moves, a finger is
// down, a scene loads, an answer waits). Input and answers wake the page earlier.
EMSCRIPTEN_KEEPALIVE double silabeo_idle() {
  Run& r = run();
  if (!r.app || r.host.wantsFrame()) return 0;
  return r.app->idleSeconds();
}

// Tests only: what keeps frames coming now ("" when the page may rest).
EMSCRIPTEN_KEEPALIVE const char* silabeo_awake_by() {
  static std::string why;
  Run& r = run();
  why = r.app ? r.app->awakeBy() : "";
  return why.c_str();
}

// 1 while a scene load waits for its pictures and clips (the page shows its own loading
// picture until the first scene is in).
EMSCRIPTEN_KEEPALIVE int silabeo_loading() {
  Run& r = run();
  return r.app && r.app->isLoading() ? 1 : 0;
}

// The run's clock in seconds (tests: it stands still while the page is hidden).
EMSCRIPTEN_KEEPALIVE double silabeo_time() {
  Run& r = run();
  return r.app ? r.app->preciseTime() : 0.0;
}

EMSCRIPTEN_KEEPALIVE void silabeo_pointer(int kind, int pointer, float x, float y) {
  Run& r = run();
  if (!r.app || kind < 0 || kind > 3 || !std::isfinite(x) || !std::isfinite(y)) return;
  r.host.pointers().handle(static_cast<WebPointers::Kind>(kind), pointer, {x, y}, r.host.box(), *r.app);
}

EMSCRIPTEN_KEEPALIVE void silabeo_pointers_cancel() {
  Run& r = run();
  if (r.app) r.host.pointers().cancelAll(*r.app);
}

// 1 while a screen takes typing (a name being typed): only then the page hands on what the
// keyboard types, and keeps those keys from the browser.
EMSCRIPTEN_KEEPALIVE int silabeo_typing() {
  Run& r = run();
  return r.app && r.app->keyboard().wanted() ? 1 : 0;
}

// Text the keyboard typed (UTF-8, as the browser composed it: accents and Ñ), borrowed.
EMSCRIPTEN_KEEPALIVE void silabeo_type(const char* text) {
  Run& r = run();
  if (r.app && text != nullptr) r.app->keyboard().typed(text);
}

// A key that edits what is typed: 0 Backspace, 1 Enter, 2 Escape.
EMSCRIPTEN_KEEPALIVE void silabeo_key(int key) {
  Run& r = run();
  if (!r.app || key < 0 || key > 2) return;
  r.app->keyboard().pressed(key == 0 ? Keyboard::Key::Backspace : key == 1 ? Keyboard::Key::Enter : Keyboard::Key::Escape);
}

// body is handed over (allocated by the page with malloc) and freed here.
EMSCRIPTEN_KEEPALIVE void silabeo_http_done(unsigned request, int ok, int status, const char* error, char* body) {
  HttpResult result;
  result.ok = ok != 0;
  result.status = status;
  result.error = error != nullptr ? error : "";
  result.body = takePageText(body).value_or("");
  run().host.httpDone(request, std::move(result));
}

// The page's own take for a clip: at start, for each one in the browser's storage, and when
// a write failed (the voice the clip had; size 0: the shipped one). The bytes are borrowed.
// 0: the take cannot stand in for the clip and is not to be played.
EMSCRIPTEN_KEEPALIVE int silabeo_own_voice(const char* clip, const unsigned char* wav, int size) {
  if (clip == nullptr || size < 0 || (size > 0 && wav == nullptr)) return 0;
  std::string bytes(reinterpret_cast<const char*>(wav), static_cast<std::size_t>(size));
  return run().host.useOwnVoice(clip, bytes) ? 1 : 0;
}

// The children's records as the page kept them (the bytes of a database file, borrowed; size 0:
// none yet), before the first run starts. Later calls change nothing.
EMSCRIPTEN_KEEPALIVE void silabeo_records(const unsigned char* image, int size) {
  if (size < 0 || (size > 0 && image == nullptr)) size = 0;
  run().host.openRecords(std::string(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size)));
}

// Tests only: SQLite's check of the records and what they hold ("integrity=ok children=1
// games=3"), and `count` games of cuenta played now, of `answers` answers each, stored for the
// first child as a finished game stores them (so that a test can reload the page while one is
// being written, or find them in the parents' corner).
EMSCRIPTEN_KEEPALIVE const char* silabeo_records_check() {
  Run& r = run();
  dumpText = "integrity=" + r.host.records().integrity();
  if (ChildRecords* c = r.host.childRecords()) {
    auto children = c->children();
    dumpText += " children=" + std::to_string(children.size());
    if (!children.empty()) dumpText += " games=" + std::to_string(c->gameLines(children.front().id).size());
  }
  return dumpText.c_str();
}

EMSCRIPTEN_KEEPALIVE int silabeo_records_add_games(int count, int answers) {
  Run& r = run();
  ChildRecords* c = r.host.childRecords();
  if (c == nullptr) return 0;
  ChildId child = c->children().front().id;
  Partida played;
  played.fecha = calendar::format(calendar::local(r.host.wallTime()));
  played.juego = "cuenta";
  played.filas[1] = {std::max(answers, 0), 1, 2.5f * static_cast<float>(std::max(answers, 0))};
  int stored = 0;
  for (int g = 0; g < count; ++g) {
    GameRecord game;
    game.line = played.linea();
    for (int a = 0; a < answers; ++a)
      game.answers.push_back({1798000000 + a, "cuenta", "palabra", "PALABRA" + std::to_string(a), a % 3 != 0, 2.5f});
    game.mastery.push_back({"silaba", "PA", 1, 20500, 20499, stored + 1});
    stored += c->saveGame(child, game, 2000) ? 1 : 0;
  }
  return stored;
}

// What the page learnt after the call that asked: 0 the microphone refused or missing, 1 a
// take not kept after all, 2 a recording not removed after all.
EMSCRIPTEN_KEEPALIVE void silabeo_voice_news(int kind, const char* clip, const char* why) {
  if (kind < 0 || kind > 2) return;
  VoiceNews n;
  n.kind = kind == 0 ? VoiceNews::Kind::MicrophoneLost : kind == 1 ? VoiceNews::Kind::NotKept : VoiceNews::Kind::NotRemoved;
  n.clip = clip != nullptr ? clip : "";
  n.why = why != nullptr ? why : "";
  run().host.tell(std::move(n));
}

// How a write the page made after the call that asked went: `what` 0 the records, 1 an own
// voice; `how` 0 kept, 1 the storage is full, 2 another fault, 3 the browser keeps nothing here.
EMSCRIPTEN_KEEPALIVE void silabeo_storage_news(int what, int how) {
  static constexpr Keeping kHow[] = {Keeping::Kept, Keeping::Full, Keeping::Failed, Keeping::Refused};
  if (what < 0 || what > 1 || how < 0 || how > 3) return;
  run().host.stored(what == 1, kHow[how]);
}

// The loading overlay's pictures, one name a line, for the page to show while the first
// scene arrives.
EMSCRIPTEN_KEEPALIVE const char* silabeo_loading_pictures() {
  static std::string names;
  names.clear();
  for (const std::string& p : loadingPictures()) names += p + "\n";
  return names.c_str();
}

// Tests only: one line per active object, as the headless dump, with the device pixel
// point where a finger would touch it ("at=X,Y", or "at=-" when it is off every camera) and
// the size of what it can touch there ("size=W,H", see touchSize).
EMSCRIPTEN_KEEPALIVE const char* silabeo_dump() {
  Run& r = run();
  dumpText.clear();
  if (!r.app) return dumpText.c_str();
  const Letterbox& box = r.host.box();
  for (GameObject* o : r.app->objects()) {
    if (o->isTemplate() || !o->activeInHierarchy()) continue;
    Vec3 p = o->position();
    std::string at = "-";
    if (auto s = r.app->screenPointOf(*o))
      at = num(static_cast<float>(box.x()) + s->x) + "," +
           num(static_cast<float>(box.y()) + static_cast<float>(box.height()) - s->y);
    dumpText += "dump " + o->name() + " tag=" + o->tag() + " visible=" + (o->visible() ? "1" : "0") +
                " collider=" + (o->colliderOn() ? "1" : "0") + " label=\"" + (o->label() ? o->label()->text : "") +
                "\" pos=" + num(p.x) + "," + num(p.y) + "," + num(p.z) + " at=" + at + " size=" + touchSize(*r.app, *o) + "\n";
  }
  return dumpText.c_str();
}

}  // extern "C"
