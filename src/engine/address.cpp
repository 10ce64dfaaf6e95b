#include "engine/address.h"

#include <cstdint>
#include <cstdio>

namespace silabeo::address {

namespace {

constexpr std::string_view kSeparator = "://";
constexpr std::size_t kShown = 160;  // bytes of an address a log line shows

// ASCII that never belongs in an address a person meant to write; some would let a
// desktop's opener read the address as something else.
bool cleanAscii(unsigned char c) {
  if (c <= 0x20 || c == 0x7f) return false;
  switch (c) {
    case '"': case '\'': case '<': case '>': case '\\': case '^': case '`': case '{': case '}': case '|':
      return false;
    default:
      return true;
  }
}

// Characters that draw nothing, or change the direction or the breaking of the text around
// them: controls, Unicode spaces and separators, and the format characters (category Cf).
bool hidden(std::uint32_t cp) {
  struct Range {
    std::uint32_t lo, hi;
  };
  static constexpr Range kRanges[] = {
      {0x0080, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
      {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},
      {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},
      {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
      {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
  };
  for (const Range& r : kRanges)
    if (cp >= r.lo && cp <= r.hi) return true;
  return false;
}

// The code point that starts at `at` and its length in bytes, or length 0 when the bytes there
// are not UTF-8 (overlong forms and surrogates included).
std::pair<std::uint32_t, std::size_t> decode(std::string_view s, std::size_t at) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(at);
  if (c < 0x80) return {c, 1};
  std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? (c <= 0xEF ? 3 : 0) : c >= 0xC2 ? 2 : 0;
  if (n == 0 || at + n > s.size()) return {0, 0};
  std::uint32_t cp = c & (0xFF >> (n + 1));
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(at + i) & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (b(at + i) & 0x3F);
  }
  static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, n};
}

std::string codePoint(std::uint32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// Empty, or what is wrong with the characters of the address.
std::string characterFault(std::string_view url) {
  for (std::size_t at = 0; at < url.size();) {
    auto [cp, n] = decode(url, at);
    if (n == 0) return "is not valid UTF-8 text";
    if (n > 1 && hidden(cp)) return "holds an invisible or direction-changing character (" + codePoint(cp) + ")";
    at += n;
  }
  return "";
}

// The ASCII of an address whose other characters characterFault has passed.
bool clean(std::string_view url) {
  for (unsigned char c : url)
    if (c < 0x80 && !cleanAscii(c)) return false;
  return true;
}

bool hostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == ':' || c == '[' || c == ']';
}

bool webWithHost(std::string_view rest) {
  std::size_t end = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, end);
  if (host.empty() || host.front() == '.' || host.front() == ':') return false;
  for (char c : host)
    if (!hostChar(c)) return false;
  return true;
}

bool storePage(std::string_view rest) {
  for (std::string_view form : {std::string_view("details?id="), std::string_view("search?q=")})
    if (rest.substr(0, form.size()) == form && rest.size() > form.size()) return true;
  return false;
}

std::string_view afterScheme(std::string_view url) {
  std::size_t at = url.find(kSeparator);
  return at == std::string_view::npos ? std::string_view() : url.substr(at + kSeparator.size());
}

bool web(std::string_view url) {
  std::string s = scheme(url);
  return (s == "http" || s == "https") && webWithHost(afterScheme(url));
}

}  // namespace

std::string scheme(std::string_view url) {
  std::size_t at = url.find(kSeparator);
  if (at == std::string_view::npos || at == 0) return "";
  std::string s(url.substr(0, at));
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) return "";
  }
  return s;
}

std::string refusal(std::string_view url, bool fetch) {
  if (url.size() > kMostBytes)
    return "is " + std::to_string(url.size()) + " bytes long, more than the " + std::to_string(kMostBytes) +
           " an address may have";
  std::string fault = characterFault(url);
  if (!fault.empty()) return fault;
  bool fits = clean(url) && (web(url) || (!fetch && scheme(url) == "market" && storePage(afterScheme(url))));
  if (fits) return "";
  return "holds \"" + printable(url) + "\", which is not " +
         (fetch ? "an http or https address" : "an http, https or market address");
}

bool mayFetch(std::string_view url) { return refusal(url, true).empty(); }

bool mayOpen(std::string_view url) { return refusal(url, false).empty(); }

std::string printable(std::string_view url) {
  std::string out;
  std::size_t at = 0;
  for (; at < url.size() && at < kShown;) {
    auto [cp, n] = decode(url, at);
    if (n == 0) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "<0x%02X>", static_cast<unsigned>(static_cast<unsigned char>(url[at])));
      out += buf;
      ++at;
      continue;
    }
    if (n == 1 ? cp < 0x20 || cp == 0x7f : hidden(cp))
      out.append("<").append(codePoint(cp)).append(">");
    else
      out.append(url.substr(at, n));
    at += n;
  }
  if (at < url.size()) out += "...";
  return out;
}

}  // namespace silabeo::address
