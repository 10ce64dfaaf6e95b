// The web host's calls into the page (see page_calls.h), handed to the page object that
// silabeo.js gives the module as Module.page. Kept to forwarding: the page does the work.
mergeInto(LibraryManager.library, {
  // A text for the module in memory it frees (takePageText), or 0 for null.
  $pageText__deps: ['malloc'],
  $pageText: function (text) {
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  },
  // The page's '' for done as 1; else 0, with the reason written into `why`.
  $pageAnswer: function (failure, why, whySize) {
    if (failure === '') return 1;
    stringToUTF8(failure, why, whySize);
    return 0;
  },
  silabeo_page_voice_manifest__deps: ['$pageText'],
  silabeo_page_voice_manifest: function () { return pageText(Module.page.voiceManifest()); },
  silabeo_page_promotions__deps: ['$pageText'],
  silabeo_page_promotions: function () { return pageText(Module.page.promotions()); },
  silabeo_page_frame_begin: function (ow, oh, bx, by, bw, bh, r, g, b) {
    Module.page.frameBegin(ow, oh, bx, by, bw, bh, r, g, b);
  },
  silabeo_page_sprite: function (picture, x, y, w, h, r, g, b, a) {
    Module.page.sprite(UTF8ToString(picture), x, y, w, h, r, g, b, a);
  },
  silabeo_page_fill: function (x, y, w, h, r, g, b, a) { Module.page.fill(x, y, w, h, r, g, b, a); },
  silabeo_page_text: function (text, x, y, w, h, px, r, g, b, a) {
    Module.page.text(UTF8ToString(text), x, y, w, h, px, r, g, b, a);
  },
  silabeo_page_frame_end: function () { Module.page.frameEnd(); },
  silabeo_page_pictures_pending: function () { return Module.page.picturesPending(); },
  silabeo_page_clips_pending: function (scene) { return Module.page.clipsPending(UTF8ToString(scene)); },
  silabeo_page_clip_length: function (clip) { return Module.page.clipLength(UTF8ToString(clip)); },
  silabeo_page_voice_start: function (id, clip, delay) { Module.page.voiceStart(id, UTF8ToString(clip), delay); },
  silabeo_page_voice_stop: function (id) { Module.page.voiceStop(id); },
  silabeo_page_storage_get__deps: ['$pageText'],
  silabeo_page_storage_get: function (key) { return pageText(Module.page.storage.get(UTF8ToString(key))); },
  silabeo_page_storage_put__deps: ['$pageAnswer'],
  silabeo_page_storage_put: function (key, text, why, whySize) {
    return pageAnswer(Module.page.storage.put(UTF8ToString(key), UTF8ToString(text)), why, whySize);
  },
  silabeo_page_storage_set_aside: function (key, keep, kept, keptSize) {
    var r = Module.page.storage.setAside(UTF8ToString(key), keep);
    stringToUTF8(r.ok ? r.key : r.why, kept, keptSize);
    return r.ok ? 1 : 0;
  },
  silabeo_page_download: function (name, text) {
    return Module.page.download(UTF8ToString(name), UTF8ToString(text)) ? 1 : 0;
  },
  silabeo_page_capture_start__deps: ['$pageAnswer'],
  silabeo_page_capture_start: function (why, whySize) { return pageAnswer(Module.page.microphone.start(), why, whySize); },
  silabeo_page_capture_pending: function () { return Module.page.microphone.pending(); },
  silabeo_page_capture_take: function (out, most, rate) {
    var heard = Module.page.microphone.take(most);
    HEAPF32.set(heard.samples, out >> 2);
    HEAP32[rate >> 2] = heard.rate;
    return heard.samples.length;
  },
  silabeo_page_capture_stop: function () { Module.page.microphone.stop(); },
  silabeo_page_play_take: function (wav, size) { Module.page.playTake(HEAPU8.slice(wav, wav + size)); },
  silabeo_page_own_voice_save__deps: ['$pageAnswer'],
  silabeo_page_own_voice_save: function (clip, wav, size, why, whySize) {
    return pageAnswer(Module.page.ownVoices.save(UTF8ToString(clip), HEAPU8.slice(wav, wav + size)), why, whySize);
  },
  silabeo_page_own_voice_remove__deps: ['$pageAnswer'],
  silabeo_page_own_voice_remove: function (clip, why, whySize) {
    return pageAnswer(Module.page.ownVoices.remove(UTF8ToString(clip)), why, whySize);
  },
  silabeo_page_open: function (url) { Module.page.open(UTF8ToString(url)); },
  silabeo_page_get: function (request, url) { Module.page.get(request, UTF8ToString(url)); },
  silabeo_page_log: function (error, text) { Module.page.log(error, UTF8ToString(text)); },
  silabeo_page_note: function (line) { Module.page.note(UTF8ToString(line)); },
});
