/*
 * Turns UTF-8 into code points, changes those one at a time and encodes them again. Case changes,
 * accent stripping, truncation and length all start with decode, so malformed input never makes
 * them fail: it counts, and is written back, as U+FFFD. The prefix, suffix and split helpers
 * compare raw bytes instead and leave them unaltered. formatFloat tests its own output with
 * parseFloat, so the two must keep agreeing on the notation. No state is kept between calls.
 */
#include "engine/text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace silabeo::text {

std::u32string decode(std::string_view s) {
  std::u32string out;
  // Each code point uses at least one byte, so this is always room enough.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);  // a stray byte stays one visible character
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      // The bounds test comes first, so a sequence cut off by the end of the text is never read
      // past it.
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: ñ is C3 B1, so 0x03 shifted by six, plus 0x31, gives
      // 0xF1.
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a good character after a broken sequence survives: E2 82
      // 41 gives two U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::string encode(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

namespace {

// Latin-1 and the Latin Extended-A pairs cover every letter a Spanish word uses.
char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // 0xF7 is the division sign, not a letter. ß (0xDF) lies below the range and stays as it is.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  // The excluded code points have no partner next to them in this block.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // True where the capitals are odd and the small letters even: ń 0x144 becomes 0x143. Elsewhere
    // the capitals are even: ā 0x101 becomes 0x100.
    bool oddIsLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddIsLower ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
  }
  return c;
}

char32_t lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Must come before the pair rule, which would take this even code point for a capital and return
  // 0x179, another letter.
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    bool oddIsLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddIsLower ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
  }
  return c;
}

}  // namespace

std::string toUpper(std::string_view s) {
  auto cps = decode(s);
  for (auto& c : cps) c = upper(c);
  return encode(cps);
}

std::string toLower(std::string_view s) {
  auto cps = decode(s);
  for (auto& c : cps) c = lower(c);
  return encode(cps);
}

std::string firstChars(std::string_view s, std::size_t n) {
  auto cps = decode(s);
  // Without the test, resize would pad a shorter text with NUL characters.
  if (cps.size() > n) cps.resize(n);
  return encode(cps);
}

std::size_t length(std::string_view s) { return decode(s).size(); }

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
  // The size test must come first, because the subtraction would wrap around for a suffix longer
  // than s.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t pos = s.find(sep, start);
    if (pos == std::string_view::npos) {
      // The rest is always added, even when empty, so the result has one piece more than there are
      // separators, and an empty s gives one empty piece.
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, pos - start));
    start = pos + 1;
  }
}

std::string stripAccents(std::string_view s) {
  struct Pair {
    char32_t from, to;
  };
  static constexpr Pair kPairs[] = {
      {U'á', U'a'}, {U'à', U'a'}, {U'ä', U'a'}, {U'é', U'e'}, {U'è', U'e'}, {U'ë', U'e'},
      {U'í', U'i'}, {U'ì', U'i'}, {U'ï', U'i'}, {U'ó', U'o'}, {U'ò', U'o'}, {U'ö', U'o'},
      {U'ú', U'u'}, {U'ù', U'u'}, {U'ü', U'u'}, {U'ñ', U'n'}, {U'Á', U'A'}, {U'À', U'A'},
      {U'Ä', U'A'}, {U'É', U'E'}, {U'È', U'E'}, {U'Ë', U'E'}, {U'Í', U'I'}, {U'Ì', U'I'},
      {U'Ï', U'I'}, {U'Ó', U'O'}, {U'Ò', U'O'}, {U'Ö', U'O'}, {U'Ú', U'U'}, {U'Ù', U'U'},
      {U'Ü', U'U'}, {U'Ñ', U'N'}, {U'ç', U'c'}, {U'Ç', U'C'},
  };
  auto cps = decode(s);
  for (auto& c : cps) {
    for (const auto& p : kPairs) {
      if (c == p.from) {
        c = p.to;
        break;
      }
    }
  }
  return encode(cps);
}

std::string formatFloat(float v) {
  // Plain decimal notation, never an exponent, and enough digits to read back exactly.
  // The smallest floats need about 50 decimals (FLT_MIN is 1.2e-38, with 9 significant digits).
  char buf[128];
  // Stops at the fewest decimals that read back as the same float, so 0.1f gives "0.1". NaN equals
  // nothing and runs through all 60, still printing as text. The longest result, a sign, 39
  // digits, the point and 60 decimals, fits buf.
  for (int digits = 1; digits <= 60; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*f", digits, static_cast<double>(v));
    float back = 0;
    if (parseFloat(buf, back) && back == v) break;
  }
  std::string out(buf);
  if (out.find('.') != std::string::npos) {
    while (!out.empty() && out.back() == '0') out.pop_back();
    // The point stops the loop above before it reaches the whole part's zeros: "100.0" becomes
    // "100." and then "100".
    if (!out.empty() && out.back() == '.') out.pop_back();
  }
  if (out == "-0") out.assign(1, '0');
  return out;
}

bool parseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  // strtof needs a terminating NUL, which a string_view does not promise.
  std::string copy(s);
  char* end = nullptr;
  float v = std::strtof(copy.c_str(), &end);
  // The whole text must be used up: "1.5x" fails and leaves out untouched.
  if (end != copy.c_str() + copy.size()) return false;
  out = v;
  return true;
}

bool parseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  // Trailing characters also fail, but by then out is already written: "12a" returns false with
  // out at 12. Leading spaces and a plus sign are refused.
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

}  // namespace silabeo::text
