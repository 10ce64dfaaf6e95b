// The table of options: the manual page and README say what it says, and the parser of the
// Node build (which has no parser library) reads command lines by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

using namespace silabeo::options;

// Reads the whole file into memory. A file that cannot be opened gives an empty string, which
// between() then reports as missing markers.
std::string readSource(const std::string& name) {
  std::ifstream in(std::filesystem::path(SILABEO_SOURCE_DIR) / name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text between a file's two markers, or a note that they are missing.
std::string between(const std::string& text, const std::string& opening, const std::string& closing) {
  auto start = text.find(opening);
  auto end = text.find(closing);
  // Checked before the subtraction below, which would wrap around if the closing marker came
  // first.
  if (start == std::string::npos || end == std::string::npos || end < start) return "(markers missing)";
  // With a two-letter opening marker at 3 and the closing one at 10, this takes 10 - 3 - 2 = 5
  // characters from position 5.
  return text.substr(start + opening.size(), end - start - opening.size());
}

TEST(OptionsTable, TheManualPageAndReadmeSayWhatTheTableSays) {
  const std::string fix = "\nrun tools/make-option-docs to write them from src/app/options.cpp";
  EXPECT_EQ(between(readSource("packaging/silabeo.6.in"),
                    ".\\\" options: made by tools/make-option-docs from src/app/options.cpp\n",
                    ".\\\" end of options\n"),
            manualOptions())
      << "packaging/silabeo.6.in" << fix;
  EXPECT_EQ(between(readSource("README.md"), "<!-- options: made by tools/make-option-docs from src/app/options.cpp -->\n",
                    "<!-- end of options -->\n"),
            readmeOptions())
      << "README.md" << fix;
}

// The rows are C strings in which an empty one means "none", so each text field must point at
// something, even when unused.
TEST(OptionsTable, EveryOptionHasOneRowAndEveryRowIsWhole) {
  std::set<std::string> names;
  for (const Option& o : table()) {
    SCOPED_TRACE(o.name);
    EXPECT_TRUE(names.insert(o.name).second) << "twice in the table";
    // Compares addresses, not contents: if two rows shared an id, the lookup would return one of
    // them and the other would fail here.
    EXPECT_EQ(&option(o.id), &o) << "another row has its id";
    EXPECT_EQ(find(o.name), &o);
    EXPECT_NE(o.programs, 0u);
    EXPECT_NE(*o.help, '\0');
    // Both sides are booleans, so this fails for a flag with a value text as well as for a valued
    // option without one.
    EXPECT_EQ(*o.value == '\0', o.kind == Kind::Flag) << "a flag, and only a flag, has no value";
    if (*o.needs != '\0' || *o.refused != '\0') {
      EXPECT_NE(*o.why, '\0') << "its refusal needs words";
    }
    // An option named as needed or refused must itself be in the table, so renaming a row means
    // changing the rows that mention it.
    for (const char* other : {o.needs, o.refused}) {
      if (*other != '\0') {
        EXPECT_NE(find(other), nullptr) << other;
      }
    }
  }
}

TEST(OptionsTable, TheNodeParserReadsWhatTheTableAllowsAndNamesTheRest) {
  struct Case {
    std::vector<const char*> args;
    const char* error;  // "" when the line is read
  };
  // The seed's limit is tried on both sides: 4294967295 is 2^32 - 1 and is read, one more is
  // refused. In "--assets-dir=/a=b" the first equals sign ends the name and the second belongs to
  // the value.
  const Case cases[] = {
      {{"--scene", "juego1", "--bot", "right", "--seed", "4294967295", "--seconds", "2.5", "--transcript"}, ""},
      {{"--scene=juego2", "--assets-dir=/a=b"}, ""},
      {{"--clip-lengths", "assets"}, ""},
      {{"-h"}, ""},
      {{"--scene"}, "--scene wants a value: NAME"},
      {{"--no-such", "1"}, "no such option: --no-such"},
      {{"juego1"}, "not an option: juego1"},
      {{"--mute"}, "no such option: --mute"},  // a window's, not the Node build's
      {{"--fps", "30"}, "no such option: --fps"},
      {{"--seconds", "-1"}, "--seconds: must be a number of seconds, 0 or more"},
      {{"--seconds", "inf"}, "--seconds: must be a number of seconds, 0 or more"},
      {{"--seed", "4294967296"}, "--seed: must be a whole number from 0 to 4294967295"},
      {{"--seed", "-3"}, "--seed: must be a whole number from 0 to 4294967295"},
      {{"--transcript=1"}, "--transcript takes no value"},
      {{"--scene", "a", "--scene", "b"}, "--scene is given twice"},
  };
  for (const Case& c : cases) {
    // The program's name takes the first place, as in a real command line, so the parser's count
    // includes it.
    std::vector<const char*> argv{"silabeo_node"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(testing::PrintToString(c.args));
    Given g = parse(static_cast<int>(argv.size()), argv.data(), kNode);
    EXPECT_EQ(g.error, c.error);
  }
  // The table above checks the error text alone; this line checks that the values arrive, in the
  // "--name=value" form too.
  const char* argv[] = {"silabeo_node", "--scene=juego2", "--assets-dir=/a=b", "--transcript"};
  Given g = parse(4, argv, kNode);
  EXPECT_EQ(g.last(Id::Scene), "juego2");
  EXPECT_EQ(g.last(Id::AssetsDir), "/a=b");
  EXPECT_TRUE(g.has(Id::Transcript));
  EXPECT_FALSE(g.has(Id::Bot));
}

TEST(OptionsTable, ValuesAreCheckedByTheirKind) {
  struct Case {
    Id id;
    const char* value;
    bool good;
  };
  // Pairs on either side of a limit: 1 and 1000 frames pass while 0 and 1001 fail, and a window
  // 320 wide passes while 319 fails. An empty scene name is accepted here.
  const Case cases[] = {
      {Id::Fps, "1", true},           {Id::Fps, "1000", true},        {Id::Fps, "0", false},
      {Id::Fps, "1001", false},       {Id::Fps, "3.5", false},        {Id::Window, "320x240", true},
      {Id::Window, "1280x720", true}, {Id::Window, "319x240", false}, {Id::Window, "1280", false},
      {Id::Window, "16385x720", false}, {Id::After, "0", true},       {Id::After, "nan", false},
      {Id::Scene, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(option(c.id).name) + " " + c.value);
    // checkValue answers with the complaint, so an empty text means the value is good.
    EXPECT_EQ(checkValue(option(c.id), c.value).empty(), c.good);
  }
}

}  // namespace
