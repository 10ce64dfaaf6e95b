// Every option of Silabeo's programs, once: its name, its value, where it does something,
// which programs take it and what it means. The parsers, --help, the manual page and
// README's table are all made from this table, so none of them can drift from another.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace silabeo::options {

enum class Id {
  Help, Version, Headless, ListAssets, Scene, Seconds, Fps, Seed, LoadFrames, Script, Transcript, Bot, Set,
  Fullscreen, Window, Mute, DataDir, AssetsDir, Shot, MeasureFrames, Screenshot, After, ClipLengths
};

// Where an option does something; given in the other mode it is refused.
enum class Mode { Any, Headless, Window };

// The programs that take an option: `silabeo` and `silabeo-desktop` (one command line), and
// the headless run built for Node.
enum Program : unsigned { kCommandLine = 1, kNode = 2, kBoth = kCommandLine | kNode };

// What the value must be; every parser checks it with checkValue, so all say the same.
enum class Kind { Flag, Text, Repeated, Seconds, Count, Seed, Size };

struct Option {
  Id id;
  const char* name;   // "--scene"
  const char* value;  // "NAME" (capitals are the parts a user fills in); "" for a flag
  Kind kind;
  Mode mode;
  unsigned programs;
  const char* help;          // the line --help prints
  const char* more = "";     // what the manual and README add
  int min = 0, max = 0;      // a Count's range
  const char* needs = "";    // an option it means nothing without ...
  const char* refused = "";  // ... or one beside which it does nothing
  const char* why = "";      // the end of the message when either is broken
};

const std::vector<Option>& table();
const Option& option(Id id);
const Option* find(std::string_view name);
inline bool takes(const Option& o, Program program) { return (o.programs & program) != 0; }

// The line --help shows for it: its help, its mode and what it needs.
std::string helpLine(const Option& o);

// Empty when the value fits the option's kind; else why not, for "silabeo: NAME: WHY".
std::string checkValue(const Option& o, const std::string& value);

// WIDTHxHEIGHT within 320x240 and 16384x16384.
bool parseSize(const std::string& value, int& width, int& height);

// The options a command line gave, for a program without a parser library (the Node build):
// each value as written, flags as "". Empty error when every word was understood.
struct Given {
  std::map<Id, std::vector<std::string>> values;
  std::string error;
  bool has(Id id) const { return values.count(id) != 0; }
  const std::string& last(Id id) const { return values.at(id).back(); }
};
Given parse(int argc, const char* const* argv, Program program);

// Every option a program takes, a line each, as --help prints them.
std::string usage(Program program);

// The manual page's OPTIONS paragraphs and README's table, as the files hold them between
// their markers (tools/make-option-docs writes them; a test compares).
std::string manualOptions();
std::string readmeOptions();

}  // namespace silabeo::options
