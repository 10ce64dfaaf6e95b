#include "hosts/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace silabeo {

namespace {
constexpr std::size_t kMostTextures = 300;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile, Log& log)
    : renderer_(renderer), log_(log), textures_(kMostTextures) {
  if (TTF_Init() != 0) {
    log_.error(std::string("TextCache: the font library cannot start (") + TTF_GetError() + "); text is not drawn");
    return;
  }
  ttf_ = true;
  if (fontFile.empty()) return;
  std::ifstream in(fontFile, std::ios::binary);
  fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (fontData_.empty()) {
    log_.error("TextCache: the font " + fontFile.string() + " cannot be read; text is not drawn");
    return;
  }
  if (font(32) == nullptr) {
    log_.error("TextCache: " + fontFile.string() + " is not a font SDL_ttf can use (" + TTF_GetError() +
               "); text is not drawn");
    fontData_.clear();
    return;
  }
  log_.info("TextCache: font " + fontFile.string());
}

TextCache::~TextCache() {
  textures_.clear();
  for (auto& [size, f] : fonts_)
    if (f != nullptr) TTF_CloseFont(f);
  if (ttf_) TTF_Quit();
}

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
  int size = std::clamp(static_cast<int>(std::lround(pixels)), kSmallest, kLargest);
  TextureCache<Rendered>::Key key{text, size, 0};
  if (const Rendered* kept = textures_.find(key)) return *kept;
  TTF_Font* f = font(size);
  SDL_Surface* s = nullptr;
  // Wrapping at width 0 breaks lines only where the text has a newline.
  if (f != nullptr) s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  SDL_Texture* t = s != nullptr ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
  Rendered r{t, s != nullptr ? s->w : 0, s != nullptr ? s->h : 0, 0};
  int minx = 0, maxx = 0, miny = 0, capHeight = 0, advance = 0;
  if (f != nullptr && TTF_GlyphMetrics32(f, 'H', &minx, &maxx, &miny, &capHeight, &advance) == 0)
    r.lift = (TTF_FontAscent(f) + TTF_FontDescent(f) - capHeight) / 2;
  if (s != nullptr) SDL_FreeSurface(s);
  if (t == nullptr) {
    if (reported_.insert(text).second)
      log_.error("TextCache: \"" + text + "\" cannot be drawn at " + std::to_string(size) + " px (" + SDL_GetError() + ")");
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_.put(key, r);
  return r;
}

void TextCache::endFrame() {
  // A label that grows smoothly asks for many sizes; faces are cheap to open again.
  if (fonts_.size() > 24) {
    for (auto& [size, f] : fonts_)
      if (f != nullptr) TTF_CloseFont(f);
    fonts_.clear();
  }
  textures_.endFrame();
}

}  // namespace silabeo
