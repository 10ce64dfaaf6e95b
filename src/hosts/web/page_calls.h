// What the page's JavaScript does for the web host: the functions it provides (page/library.js).
// Strings are UTF-8 and only borrowed for the call; coordinates are the canvas's device pixels.
#pragma once

extern "C" {
// One picture: the whole canvas is cleared to the bars' colour, the game's box to the sky's,
// then sprites and texts follow in drawing order, positions relative to the box.
void silabeo_page_frame_begin(int outWidth, int outHeight, int boxX, int boxY, int boxWidth, int boxHeight, float r,
                              float g, float b);
void silabeo_page_sprite(const char* picture, float x, float y, float w, float h, float r, float g, float b,
                         float a);
void silabeo_page_text(const char* text, float x, float y, float w, float h, float pixels, float r, float g, float b,
                       float a);
void silabeo_page_frame_end();
// Pictures still loading; 0 once every picture has loaded or failed.
int silabeo_page_pictures_pending();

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
