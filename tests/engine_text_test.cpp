// The UTF-8 text helpers on Spanish words: case, prefixes, splitting and numbers.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "engine/text.h"

using namespace silabeo;

namespace {

// Checks the text helpers with tables of short strings, mostly Spanish words whose accented
// letters take two bytes in UTF-8. Case, prefix and length tests hold the helpers to whole code
// points, and broken bytes must not upset the letters beside them. The number tests go both ways:
// a formatted float has to parse back to the same value, and a string that is not entirely a
// number is refused. SCOPED_TRACE names the row that fails.
struct CasePair {
  const char* lower;
  const char* upper;
};

// Every pair reads the same both ways, so each row checks toUpper and toLower.
const CasePair kCasePairs[] = {
    {"ñandú", "ÑANDÚ"},     {"pingüino", "PINGÜINO"},
    {"árbol", "ÁRBOL"},     {"camión", "CAMIÓN"},
    {"mamá", "MAMÁ"},       {"cigüeña", "CIGÜEÑA"},
    {"áéíóúüñ", "ÁÉÍÓÚÜÑ"}, {"¿qué? ¡sí!", "¿QUÉ? ¡SÍ!"},
    {"ma-pa 3", "MA-PA 3"}, {"", ""},
    {"ç à è ö", "Ç À È Ö"},
};

TEST(Text, UpperAndLowerCaseWorkOnSpanishLetters) {
  for (const CasePair& c : kCasePairs) {
    SCOPED_TRACE(c.lower);
    EXPECT_EQ(text::toUpper(c.lower), c.upper);
    EXPECT_EQ(text::toLower(c.upper), c.lower);
    // Text already in the wanted case must come back unchanged, so converting twice does no harm.
    EXPECT_EQ(text::toUpper(c.upper), c.upper);
    EXPECT_EQ(text::toLower(c.lower), c.lower);
  }
}

// × is U+00D7 and ÷ is U+00F7, exactly 0x20 apart like À and à. A rule that shifts the whole range
// by 0x20 would turn one into the other.
TEST(Text, SignsThatAreNotLettersKeepTheirCase) {
  // Neighbours of the accented letters in Latin-1: × and ÷ sit among them, ¿ and ¡ below.
  for (const char* s : {"×", "÷", "¿", "¡", "º", "ª", "€", "😀"}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(text::toUpper(s), s);
    EXPECT_EQ(text::toLower(s), s);
  }
}

TEST(Text, FirstCharsAndLengthCountCodePoints) {
  struct Case {
    const char* s;
    // Counted in code points, not bytes: "ñandú" has 7 bytes but length 5, and its first 3
    // characters take 4 bytes. Asking for more than there is gives the whole string.
    std::size_t n;
    const char* first;
    std::size_t length;
  };
  const Case cases[] = {
      {"ñandú", 3, "ñan", 5}, {"árbol", 1, "á", 5}, {"güe", 2, "gü", 3},      {"sol", 5, "sol", 3},
      {"", 3, "", 0},         {"ÑU", 0, "", 2},     {"ratón", 5, "ratón", 5}, {"😀ma", 1, "😀", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(text::firstChars(c.s, c.n), c.first);
    EXPECT_EQ(text::length(c.s), c.length);
  }
}

// The byte C3 announces a two-byte character, but "b" cannot be its second byte and must be read
// on its own. That literal is written in two parts because b is a hex digit and would otherwise
// join the escape.
TEST(Text, ABrokenByteIsOneCharacterAndNeverSwallowsTheNextLetter) {
  struct Case {
    std::string s;
    const char* upper;  // the letter that must survive, upper-cased
  };
  // A lone lead byte at the end, a lead byte cut short, a stray continuation byte.
  for (const Case& c : {Case{"a\xC3", "A"},
                        Case{"\xC3"
                             "b",
                             "B"},
                        Case{"\x80z", "Z"}}) {
    SCOPED_TRACE(c.upper);
    // Each row is one broken byte and one letter, and the broken byte counts as a character of its
    // own.
    EXPECT_EQ(text::length(c.s), 2u);
    const std::string up = text::toUpper(c.s);
    // What the broken byte becomes is left open; the test asks only that the length stays 2 and
    // the letter is upper-cased.
    EXPECT_EQ(text::length(up), 2u);
    EXPECT_NE(up.find(c.upper), std::string::npos);
  }
}

// There is one piece more than there are separators: "a,,b" has two commas and gives three pieces.
// An empty string therefore gives one empty piece, not an empty list.
TEST(Text, SplitKeepsEmptyPieces) {
  struct Case {
    const char* s;
    char sep;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"Pez ", ' ', {"Pez", ""}},
      {"ma-pa-ta", '-', {"ma", "pa", "ta"}},
      {"a,,b", ',', {"a", "", "b"}},
      {",", ',', {"", ""}},
      {"", ',', {""}},
      {"sol", ',', {"sol"}},
      {"ñu;año;", ';', {"ñu", "año", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(text::split(c.s, c.sep), c.pieces);
  }
}

TEST(Text, StripAccentsLeavesPlainLetters) {
  // Case is kept, and ñ loses its tilde like any other mark.
  EXPECT_EQ(text::stripAccents("ÁRBOL camión pingüino ÑANDÚ"), "ARBOL camion pinguino NANDU");
  EXPECT_EQ(text::stripAccents("ma"), "ma");
}

TEST(Text, FormatFloatNeverWritesAnExponentAndReadsBackExactly) {
  // 16777216 is 2^24, from where neighbouring floats are 2 apart, so too few digits would merge it
  // with 16777218. The smallest values need dozens of decimals when no exponent is allowed.
  const float values[] = {0.0f,          -0.0f,
                          1.0f,          -1.0f,
                          0.1f,          0.3f,
                          2.5f,          1.0f / 3.0f,
                          -7.25f,        123456.789f,
                          16777216.0f,   16777218.0f,
                          1e10f,         FLT_MAX,
                          -FLT_MAX,      1e-5f,
                          1.2345678e-5f, 3.0e-7f,
                          1e-10f,        -7.25e-8f,
                          FLT_MIN,       std::numeric_limits<float>::denorm_min(),
                          FLT_EPSILON};
  for (float v : values) {
    const std::string s = text::formatFloat(v);
    SCOPED_TRACE(s);
    EXPECT_EQ(s.find_first_of("eE"), std::string::npos);
    float back = -1;
    ASSERT_TRUE(text::parseFloat(s, back));
    // -0.0f is written as "0" and still passes, since the two zeros compare equal.
    EXPECT_EQ(back, v) << "read back differs";
  }
}

// The fewest digits that still name the float are wanted: 0.1f is really slightly more than 0.1,
// yet gives "0.1". Negative zero loses its sign.
TEST(Text, FormatFloatWritesTheShortPlainForm) {
  struct Case {
    float v;
    const char* s;
  };
  for (Case c : {Case{0, "0"}, Case{-0.0f, "0"}, Case{2.5f, "2.5"}, Case{0.1f, "0.1"}, Case{10, "10"},
                 Case{-3.75f, "-3.75"}, Case{1.5e-4f, "0.00015"}, Case{100000, "100000"}}) {
    EXPECT_EQ(text::formatFloat(c.v), c.s);
  }
}

TEST(Text, ParseFloatAndParseIntAcceptOnlyAWholeNumber) {
  struct Case {
    const char* s;
    bool ok;
    float value;
  };
  for (Case c : {Case{"2.5", true, 2.5f}, Case{"-0.25", true, -0.25f}, Case{"3", true, 3}, Case{"", false, 0},
                 Case{"abc", false, 0}, Case{"1.5s", false, 0}, Case{"1,5", false, 0}, Case{"2.5 ", false, 0}}) {
    SCOPED_TRACE(c.s);
    // A value that no row contains, so a failed parse that wrote anything would show.
    float f = -99;
    EXPECT_EQ(text::parseFloat(c.s, f), c.ok);
    if (c.ok) {
      EXPECT_EQ(f, c.value);
    } else {
      EXPECT_EQ(f, -99) << "a failed parse leaves the value alone";
    }
  }
  int n = -1;
  EXPECT_TRUE(text::parseInt("42", n));
  EXPECT_EQ(n, 42);
  EXPECT_TRUE(text::parseInt("-7", n));
  EXPECT_EQ(n, -7);
  // The last one is far above 2147483647, the largest 32-bit int: it must fail, not wrap round to
  // some other number.
  for (const char* bad : {"", "4.2", "x1", "1x", "99999999999"}) EXPECT_FALSE(text::parseInt(bad, n)) << bad;
}

}  // namespace
