// UTF-8 text helpers shared by every game: case, prefixes and accents work on
// code points, so Spanish letters (á é í ó ú ü ñ) behave as letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace silabeo::text {

std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view codepoints);

std::string toUpper(std::string_view s);
std::string toLower(std::string_view s);

// The first n code points (all of them when there are fewer).
std::string firstChars(std::string_view s, std::size_t n);
std::size_t length(std::string_view s);

bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);

// Splits at every occurrence of sep, keeping empty pieces ("Pez " gives "Pez", "").
std::vector<std::string> split(std::string_view s, char sep);

// Replaces the precomposed accented vowels, ñ and ç by their plain letters;
// anything else (combining marks, circumflexes) stays as it is.
std::string stripAccents(std::string_view s);

// Numbers in the "C" locale, whatever the device's locale says.
std::string formatFloat(float v);
bool parseFloat(std::string_view s, float& out);
bool parseInt(std::string_view s, int& out);

}  // namespace silabeo::text
