// What the page's JavaScript does for the web host: the functions it provides (page/library.js).
// Strings are UTF-8 and only borrowed for the call; coordinates are the canvas's device pixels.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

extern "C" {
// One picture: the whole canvas is cleared to the bars' colour, the game's box to the sky's,
// then sprites, fills and texts follow in drawing order, positions relative to the box.
void silabeo_page_frame_begin(int outWidth, int outHeight, int boxX, int boxY, int boxWidth, int boxHeight, float r,
                              float g, float b);
void silabeo_page_sprite(const char* picture, float x, float y, float w, float h, float r, float g, float b,
                         float a);
// A flat rectangle of one colour (a veil, a chart's bar).
void silabeo_page_fill(float x, float y, float w, float h, float r, float g, float b, float a);
void silabeo_page_text(const char* text, float x, float y, float w, float h, float pixels, float r, float g, float b,
                       float a);
void silabeo_page_frame_end();
// Pictures still loading; 0 once every picture has loaded or failed.
int silabeo_page_pictures_pending();
// The scene's clips still being fetched and decoded; 0 once every one can start at its first
// sample. Asked while the scene loads; the clips asked for after a 0 are the scene's own.
int silabeo_page_clips_pending(const char* scene);

// Seconds from the clip manifest, or a negative number for a clip that is not there.
float silabeo_page_clip_length(const char* clip);
void silabeo_page_voice_start(unsigned id, const char* clip, float delay);
void silabeo_page_voice_stop(unsigned id);

// The browser's storage (text by key). get: the value in memory allocated with malloc, for
// the caller to free, or null when there is none or storage cannot be read. put: 1 when
// stored, else 0 with the reason in `why`. set_aside: moves the value to a key of its own
// (written into `kept`), keeping the newest `keep` such copies; 0 with the reason in `kept`.
char* silabeo_page_storage_get(const char* key);
int silabeo_page_storage_put(const char* key, const char* text, char* why, int whySize);
int silabeo_page_storage_set_aside(const char* key, int keep, char* kept, int keptSize);

// The microphone (getUserMedia). start: 1 when it is open or opening (samples come once the
// browser has it), else 0 with the reason for the grown-up, in Spanish, in `why`; a refusal or
// a missing device found out later comes back as silabeo_voice_news. pending: samples heard
// and not yet taken. take: copies up to `most` of them, oldest first, into `out` and writes the
// rate they were heard at into `rate`; returns how many.
int silabeo_page_capture_start(char* why, int whySize);
int silabeo_page_capture_pending();
int silabeo_page_capture_take(float* out, int most, int* rate);
void silabeo_page_capture_stop();
// Plays a take (a WAV file's bytes, only borrowed) once, stopping the previous one.
void silabeo_page_play_take(const unsigned char* wav, int size);
// The parent's own recordings in the browser's storage. The take is used at once and written
// after the call; 0 with the reason in `why` when the storage cannot be used at all. A write
// that fails later comes back as silabeo_own_voice (the voice the clip had) and silabeo_voice_news.
int silabeo_page_own_voice_save(const char* clip, const unsigned char* wav, int size, char* why, int whySize);
int silabeo_page_own_voice_remove(const char* clip, char* why, int whySize);

// The site's voices.tsv as text (malloc'd, for the caller to free), or null.
char* silabeo_page_voice_manifest();
// The site's promotions.tsv as text (malloc'd, for the caller to free), or null.
char* silabeo_page_promotions();

// Offers a file to the grown-up as a download; 1 when the browser took it.
int silabeo_page_download(const char* name, const char* text);

void silabeo_page_open(const char* url);
// A GET; the page answers with silabeo_http_done(request, ...).
void silabeo_page_get(unsigned request, const char* url);
void silabeo_page_log(int error, const char* text);
// A transcript line, only while the page asked for them (tests).
void silabeo_page_note(const char* line);
}

namespace silabeo {

// Takes over a text the page allocated with malloc (storage_get, voice_manifest,
// promotions): its copy, freed here; nothing for null.
inline std::optional<std::string> takePageText(char* given) {
  if (given == nullptr) return std::nullopt;
  std::string out(given);
  std::free(given);
  return out;
}

}  // namespace silabeo
