// The browser game's entry points: the page calls these to set up the run, feed it
// pointers and answers, and play one frame per animation frame.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "hosts/web/page_calls.h"
#include "hosts/web/web_host.h"
#include "engine/app.h"
#include "app/boot.h"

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

// Tests only: one line per active object, as the headless dump, with the device pixel
// point where a finger would touch it ("at=X,Y", or "at=-" when it is off every camera).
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
                "\" pos=" + num(p.x) + "," + num(p.y) + "," + num(p.z) + " at=" + at + "\n";
  }
  return dumpText.c_str();
}

}  // extern "C"
