/*
 * Turns text into white SDL textures with the first usable font file, and keeps them by text and
 * rounded pixel size. The constructor settles on a font whose bytes stay in memory, and faces are
 * opened from those bytes as sizes are asked for. A lookup returns the kept texture or rasterises
 * a new one, drawing oversized text smaller and reporting the size it should be stretched to. With
 * no usable font the bytes stay empty and every lookup returns nothing. The end of each frame
 * trims the open faces and passes the frame's end to the texture store.
 */
#include "hosts/sdl/text_cache.h"

#include <algorithm>
#include <cmath>

#include "hosts/common/bounded_file.h"

namespace silabeo {

namespace {

constexpr std::size_t kLeastBytes = 8u << 20;
constexpr std::size_t kScreensOfBytes = 2;
constexpr std::size_t kLargestFontFile = 64u << 20;

std::vector<char> readFont(const std::filesystem::path& file) {
  BoundedFile::Result r = BoundedFile::read(file, kLargestFontFile);
  if (r.status != BoundedFile::Status::Read) return {};
  return {r.bytes.begin(), r.bytes.end()};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& fontFiles, Log& log)
    : renderer_(renderer), log_(log), textures_(kLeastBytes) {
  setScreen(1280, 720);
  if (TTF_Init() != 0) {
    log_.error(std::string("TextCache: the font library cannot start (") + TTF_GetError() + "); text is not drawn");
    return;
  }
  ttf_ = true;
  // A broken file early in the search must not hide a good font later in it.
  for (const auto& file : fontFiles) {
    fontData_ = readFont(file);
    if (fontData_.empty()) {
      log_.error("TextCache: the font " + file.string() + " is empty or cannot be read; trying the next");
      continue;
    }
    // A trial face at 32 pixels shows whether the file opens and has a letter A.
    TTF_Font* f = font(32);
    if (f == nullptr || TTF_GlyphIsProvided32(f, 'A') == 0) {
      log_.error("TextCache: " + file.string() + " is not a font SDL_ttf can write letters with" +
                 (f == nullptr ? std::string(" (") + TTF_GetError() + ")" : std::string()) + "; trying the next");
      // Faces are keyed by size alone, so this file's entry, even a null one, would otherwise be
      // found again for the next file. They also read from fontData_, so they close before it is
      // cleared.
      closeFonts();
      fontData_.clear();
      continue;
    }
    font_ = file;
    log_.info("TextCache: font " + file.string());
    return;
  }
  log_.error("TextCache: no usable font: install Debian's fonts-sil-andika or set font.file");
}

void TextCache::setScreen(int width, int height) {
  screenW_ = std::max(width, 1);
  screenH_ = std::max(height, 1);
  // Four bytes a pixel: 1280 x 720 needs 7,372,800 bytes for two screens, so the 8 MiB floor
  // applies; 1920 x 1080 raises the limit to 16,588,800.
  std::size_t screenBytes = static_cast<std::size_t>(screenW_) * static_cast<std::size_t>(screenH_) * 4;
  textures_.setMostBytes(std::max(kLeastBytes, kScreensOfBytes * screenBytes));
}

void TextCache::closeFonts() {
  for (auto& [size, f] : fonts_)
    if (f != nullptr) TTF_CloseFont(f);
  fonts_.clear();
}

// Faces must close before TTF_Quit, which runs only if TTF_Init succeeded.
TextCache::~TextCache() {
  textures_.clear();
  closeFonts();
  if (ttf_) TTF_Quit();
}

// A failed open is kept as null too, so that size is not tried again until closeFonts.
TTF_Font* TextCache::font(int pixels) {
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (SDL_RWops* rw = SDL_RWFromConstMem(fontData_.data(), static_cast<int>(fontData_.size())))
    f = TTF_OpenFontRW(rw, 1, pixels);
  if (f != nullptr) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
  fonts_[pixels] = f;
  return f;
}

std::optional<TextCache::Rendered> TextCache::get(const std::string& text, float pixels) {
  if (fontData_.empty() || text.empty() || !std::isfinite(pixels)) return std::nullopt;
  // Rounding comes before the key is made, so 31.6 and 32.4 share the entry for 32.
  int size = std::clamp(static_cast<int>(std::lround(pixels)), kSmallest, kLargest);
  TextureCache<Rendered>::Key key{text, size, 0};
  if (const Rendered* kept = textures_.find(key)) return *kept;
  // Written larger than the screen, a text is rasterised at a size that fits twice the
  // screen and stretched when drawn, as pictures are.
  int drawn = std::min(size, 2 * screenH_);
  SDL_Surface* s = render(text, drawn);
  if (s != nullptr && s->w > 2 * screenW_) {
    // Width shrinks about in proportion: 100 px text 4000 wide on a 1280 screen is redrawn at 100
    // * 2560 / 4000 = 64 px.
    int smaller = std::max(kSmallest, static_cast<int>(static_cast<long long>(drawn) * 2 * screenW_ / s->w));
    SDL_FreeSurface(s);
    drawn = smaller;
    s = render(text, drawn);
  }
  SDL_Texture* t = s != nullptr ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
  float grow = static_cast<float>(size) / static_cast<float>(drawn);
  Rendered r{t, 0, 0, 0};
  if (s != nullptr) {
    r.width = static_cast<int>(std::lround(static_cast<float>(s->w) * grow));
    r.height = static_cast<int>(std::lround(static_cast<float>(s->h) * grow));
  }
  TTF_Font* f = font(drawn);
  int minx = 0, maxx = 0, miny = 0, capHeight = 0, advance = 0;
  // Descent is negative, so this is how far a capital's middle lies below the line's: ascent 30,
  // descent -10 and height 18 give 1.
  if (f != nullptr && TTF_GlyphMetrics32(f, 'H', &minx, &maxx, &miny, &capHeight, &advance) == 0)
    r.lift = static_cast<int>(
        std::lround(static_cast<float>((TTF_FontAscent(f) + TTF_FontDescent(f) - capHeight) / 2) * grow));
  if (s != nullptr) SDL_FreeSurface(s);
  if (t == nullptr) {
    // Failures are not cached, so each call tries again, but a text is logged only once whatever
    // its size.
    if (reported_.insert(text).second)
      log_.error("TextCache: \"" + text + "\" cannot be drawn at " + std::to_string(size) + " px (" + SDL_GetError() + ")");
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_.put(key, r);
  return r;
}

// The caller frees the surface.
SDL_Surface* TextCache::render(const std::string& text, int pixels) {
  TTF_Font* f = font(pixels);
  // Wrapping at width 0 breaks lines only where the text has a newline.
  return f != nullptr ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0) : nullptr;
}

void TextCache::endFrame() {
  // A label that grows smoothly asks for many sizes; faces are cheap to open again.
  if (fonts_.size() > 24) closeFonts();
  textures_.endFrame();
}

}  // namespace silabeo
