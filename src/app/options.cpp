/*
 * Keeps the rows of the options table and works out from them both how values are checked and what
 * is printed about them. On the parsing side, parse finds the row for a word, has checkValue test
 * the text and stores it still as text, so callers convert it afterwards. On the printing side,
 * usage builds its lines with helpLine, while the manual and README join the help line to notes,
 * which adds ranges, conditions and longer remarks. The constant table is the only state the
 * functions share, and its row order is the order of the printed lists.
 */
#include "app/options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/text.h"

namespace silabeo::options {

namespace {

// This is the `more` text of --script, so it reaches the manual and README through notes, but not
// --help, which helpLine builds without it.
constexpr const char* kScriptLines =
    "Its lines: wait S, tap NAME, press [F] NAME, move [F] NAME, release [F], press-at [F] X,Y, move-to [F] X,Y, "
    "drag NAME onto NAME, type TEXT, key backspace|enter|escape, dump [NAME], shot FILE, ads-load ok|fail MESSAGE, ads-ready yes|no, ads-event EVENT; "
    "F is a finger from 1 to 9, X,Y a point in world units; # starts a comment.";

// Fields must be named in the order Option declares them, as designated initialisers require.
// Those left out keep their defaults, and the text ones default to "" rather than null, which
// matters because the code below reads the first character of needs, refused, more and value
// without a null test. Only a Count row has its min and max read.
const std::vector<Option> kTable = {
    {.id = Id::Help, .name = "--help", .value = "", .kind = Kind::Flag, .mode = Mode::Any, .programs = kBoth,
     .help = "Print the options and exit"},
    {.id = Id::Version, .name = "--version", .value = "", .kind = Kind::Flag, .mode = Mode::Any,
     .programs = kCommandLine, .help = "Print the version and exit"},
    {.id = Id::Headless, .name = "--headless", .value = "", .kind = Kind::Flag, .mode = Mode::Any,
     .programs = kCommandLine, .help = "Run without a window, in virtual time"},
    {.id = Id::ListAssets, .name = "--list-assets", .value = "", .kind = Kind::Flag, .mode = Mode::Any,
     .programs = kCommandLine, .help = "Print every picture and clip the game may need, one a line, and exit",
     .more = "Each line is \"picture NAME\" or \"clip NAME\"; the asset check reads them."},
    {.id = Id::Scene, .name = "--scene", .value = "NAME", .kind = Kind::Text, .mode = Mode::Any, .programs = kBoth,
     .help = "Scene to open",
     .more = "One of menu (the first), juego1, juego2, juego3, juego4, salida, sinInternet, galeria, padres, voces, "
             "mapa, ninos or kit."},
    {.id = Id::Seconds, .name = "--seconds", .value = "SECONDS", .kind = Kind::Seconds, .mode = Mode::Headless,
     .programs = kBoth, .help = "Virtual seconds to run",
     .more = "A bot plays 600 unless given; a script runs to its end."},
    {.id = Id::Fps, .name = "--fps", .value = "N", .kind = Kind::Count, .mode = Mode::Headless,
     .programs = kCommandLine, .help = "Frames per virtual second", .min = 1, .max = 1000},
    {.id = Id::Seed, .name = "--seed", .value = "N", .kind = Kind::Seed, .mode = Mode::Any, .programs = kBoth,
     .help = "Seed of the random generator",
     .more = "Without it a headless run uses 1 and a window a new one each run."},
    {.id = Id::Set, .name = "--set", .value = "KEY=VALUE", .kind = Kind::Repeated, .mode = Mode::Headless,
     .programs = kCommandLine, .help = "A setting, before the first scene is built; repeatable",
     .more = "A whole number is stored as a number, anything else as text."},
    {.id = Id::LoadFrames, .name = "--load-frames", .value = "N", .kind = Kind::Count, .mode = Mode::Headless,
     .programs = kCommandLine, .help = "Frames every scene load takes, as on a slow device", .min = 1,
     .max = 10000},
    {.id = Id::Script, .name = "--script", .value = "FILE", .kind = Kind::Text, .mode = Mode::Headless,
     .programs = kBoth, .help = "File of scripted actions, one a line", .more = kScriptLines},
    {.id = Id::Transcript, .name = "--transcript", .value = "", .kind = Kind::Flag, .mode = Mode::Headless,
     .programs = kBoth, .help = "Print one line per event"},
    {.id = Id::Bot, .name = "--bot", .value = "PLAYER", .kind = Kind::Text, .mode = Mode::Headless,
     .programs = kBoth, .help = "A player that plays the scene by itself",
     .more = "One of right, wrong-then-right (juego1), monkey (stays in its scene) or monkey-roam (goes anywhere); "
             "600 virtual seconds unless --seconds says otherwise."},
    {.id = Id::Fullscreen, .name = "--fullscreen", .value = "", .kind = Kind::Flag, .mode = Mode::Window,
     .programs = kCommandLine, .help = "Fill the screen", .refused = "--screenshot",
     .why = "does nothing with --screenshot, which draws offscreen and exits"},
    {.id = Id::Window, .name = "--window", .value = "WIDTHxHEIGHT", .kind = Kind::Size, .mode = Mode::Any,
     .programs = kCommandLine, .help = "Window size, at least 320x240",
     .more = "Headless, the size of the screen its pictures show."},
    {.id = Id::Mute, .name = "--mute", .value = "", .kind = Kind::Flag, .mode = Mode::Window,
     .programs = kCommandLine, .help = "Play no sound"},
    {.id = Id::DataDir, .name = "--data-dir", .value = "FOLDER", .kind = Kind::Text, .mode = Mode::Any,
     .programs = kCommandLine, .help = "Folder for the settings file",
     .more = "It also keeps the children's records, exports and own recordings; a headless run without it "
             "keeps its settings in memory."},
    {.id = Id::AssetsDir, .name = "--assets-dir", .value = "FOLDER", .kind = Kind::Text, .mode = Mode::Any,
     .programs = kBoth, .help = "Folder of pictures and sounds", .more = "They stand in for the installed ones."},
    {.id = Id::Shot, .name = "--shot", .value = "SECONDS:FILE", .kind = Kind::Repeated, .mode = Mode::Headless,
     .programs = kCommandLine, .help = "Save the screen as PNG at that virtual time while a bot plays; repeatable"},
    {.id = Id::MeasureFrames, .name = "--measure-frames", .value = "N", .kind = Kind::Count, .mode = Mode::Window,
     .programs = kCommandLine, .help = "Draw N frames, print their times, exit", .min = 0, .max = 1000000,
     .refused = "--screenshot", .why = "does nothing with --screenshot, which draws offscreen and exits"},
    {.id = Id::Screenshot, .name = "--screenshot", .value = "FILE", .kind = Kind::Text, .mode = Mode::Window,
     .programs = kCommandLine, .help = "Save a frame as PNG and exit", .more = "The scene is drawn offscreen."},
    {.id = Id::After, .name = "--after", .value = "SECONDS", .kind = Kind::Seconds, .mode = Mode::Window,
     .programs = kCommandLine, .help = "Seconds of the scene drawn before the screenshot", .needs = "--screenshot",
     .why = "is the time of a --screenshot; give one"},
    {.id = Id::ClipLengths, .name = "--clip-lengths", .value = "FOLDER", .kind = Kind::Text, .mode = Mode::Any,
     .programs = kNode, .help = "Print the length of every clip in FOLDER as one JSON object and exit",
     .more = "The web page reads it at start-up."},
};

// Takes digits alone, because strtoull by itself would skip leading spaces and accept a sign,
// turning "-1" into a huge number. Nineteen digits are at most 9999999999999999999, which still
// fits in 64 bits; a longer text is refused even if it is mostly leading zeros.
bool plainWholeNumber(const std::string& v, unsigned long long& out) {
  if (v.empty() || v.size() > 19) return false;
  for (char c : v)
    if (c < '0' || c > '9') return false;
  // strtoull leaves errno alone when it succeeds, so an old error still standing there would make
  // a good number look refused.
  errno = 0;
  out = std::strtoull(v.c_str(), nullptr, 10);
  return errno == 0;
}

// Ends the text as a sentence so that notes can follow it; an empty text stays empty.
std::string withStop(std::string s) {
  if (!s.empty() && s.back() != '.') s += '.';
  return s;
}

// What the manual and README say of an option beyond its help line.
std::string notes(const Option& o) {
  std::string out;
  // Each piece starts with its own space, so the result can be joined straight onto a finished
  // sentence: --fps gives " From 1 to 1000." and --after gives " Only with --screenshot."
  if (o.kind == Kind::Count) out += " From " + std::to_string(o.min) + " to " + std::to_string(o.max) + ".";
  if (*o.needs != '\0') out += std::string(" Only with ") + o.needs + ".";
  if (*o.refused != '\0') out += std::string(" Not with ") + o.refused + ".";
  if (*o.more != '\0') out += std::string(" ") + o.more;
  return out;
}

// The empty word for Mode::Any is what lets helpLine leave out its parentheses.
std::string modeWord(const Option& o) {
  switch (o.mode) {
    case Mode::Any:
      return "";
    case Mode::Headless:
      return "headless";
    case Mode::Window:
      return "with a window";
  }
  return "";
}

// roff: a hyphen is \-, and a line never starts with a control character.
std::string roff(const std::string& s) {
  // One pass over the input, so the backslash written for a hyphen is not escaped a second time.
  std::string out;
  for (char c : s) {
    if (c == '-')
      out += "\\-";
    else if (c == '\\')
      out += "\\e";
    else
      out += c;
  }
  // \& prints nothing but moves the dot or quote off the start of the line. Only the first
  // character is looked at, so the text passed in has to be a single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// ".BI \-\-set " key" = value": the name in bold, then the value's runs alternating as .BI
// does: its capitals (what a user fills in) as italic lower-case words, the rest in bold.
// Every value starts with capitals.
std::string manualHeading(const Option& o) {
  // Help is the one option with a short form, and .BR sets the two names in bold with a roman
  // comma between them.
  if (o.id == Id::Help) return ".BR \\-h \", \" " + roff(o.name);
  if (*o.value == '\0') return ".B " + roff(o.name);
  std::string out = ".BI " + roff(o.name);
  std::string value = o.value;
  // The macro joins its arguments without spaces, so the first run carries a quoted space to part
  // it from the name. WIDTHxHEIGHT splits into WIDTH, x and HEIGHT and gives .BI \-\-window "
  // width" x height, which reads as --window widthxheight.
  bool first = true;
  for (std::size_t i = 0; i < value.size();) {
    const bool cap = std::isupper(static_cast<unsigned char>(value[i])) != 0;
    // The run starts at i itself, whose case matches cap, so it holds at least one character and
    // the outer loop moves on.
    std::size_t end = i;
    while (end < value.size() && (std::isupper(static_cast<unsigned char>(value[end])) != 0) == cap) ++end;
    std::string run = value.substr(i, end - i);
    if (cap) {
      for (char& c : run) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out += first ? " \" " + run + "\"" : " " + run;
    } else {
      out += " " + roff(run);
    }
    first = false;
    i = end;
  }
  return out;
}

}  // namespace

// The table is never changed once built, so callers may keep pointers to its rows, as main's
// validators do. It is built during static initialisation, so another file's static initialiser
// must not count on it being ready.
const std::vector<Option>& table() { return kTable; }

const Option& option(Id id) {
  for (const Option& o : kTable)
    if (o.id == id) return o;
  return kTable.front();  // every Id has its row; a test walks them
}

// Matches the whole name, dashes included, and returns null for anything else; "-h" has no row, so
// parse handles it itself.
const Option* find(std::string_view name) {
  for (const Option& o : kTable)
    if (name == o.name) return &o;
  return nullptr;
}

// The range comes first, then mode and need share one pair of parentheses: --fps ends in ", 1 to
// 1000 (headless)" and --after in "(with a window, with --screenshot)".
std::string helpLine(const Option& o) {
  std::string line = o.help;
  std::string where = modeWord(o);
  if (*o.needs != '\0') where += std::string(where.empty() ? "" : ", ") + "with " + o.needs;
  if (o.kind == Kind::Count) line += ", " + std::to_string(o.min) + " to " + std::to_string(o.max);
  if (!where.empty()) line += " (" + where + ")";
  return line;
}

// The numbers are written before their range is tested, so after a false result width and height
// may already hold refused values.
bool parseSize(const std::string& value, int& width, int& height) {
  auto parts = text::split(value, 'x');
  return parts.size() == 2 && text::parseInt(parts[0], width) && text::parseInt(parts[1], height) && width >= 320 &&
         height >= 240 && width <= 16384 && height <= 16384;
}

// Only judges the text and throws the parsed number away. Text and Repeated values pass whatever
// they hold, even when empty.
std::string checkValue(const Option& o, const std::string& value) {
  switch (o.kind) {
    case Kind::Flag:
    case Kind::Text:
    case Kind::Repeated:
      return "";
    case Kind::Seconds: {
      float f = 0;
      // NaN is not less than 0, so the sign test alone would let it through; isfinite stops it
      // along with infinity.
      if (!text::parseFloat(value, f) || !std::isfinite(f) || f < 0) return "must be a number of seconds, 0 or more";
      return "";
    }
    case Kind::Count: {
      int n = 0;
      // Both ends are allowed: --fps takes 1 and 1000 but neither 0 nor 1001.
      if (!text::parseInt(value, n) || n < o.min || n > o.max)
        return "must be a whole number from " + std::to_string(o.min) + " to " + std::to_string(o.max);
      return "";
    }
    case Kind::Seed: {
      unsigned long long n = 0;
      // The limit is the largest unsigned 32-bit number, the width the programs store a seed in.
      if (!plainWholeNumber(value, n) || n > 0xFFFFFFFFull) return "must be a whole number from 0 to 4294967295";
      return "";
    }
    case Kind::Size: {
      int w = 0, h = 0;
      if (!parseSize(value, w, h)) return "wants WIDTHxHEIGHT, for example 1280x720 (at least 320x240)";
      return "";
    }
  }
  return "";
}

// Stops at the first mistake and returns with the values read so far still in place, so a caller
// must look at error before using them.
Given parse(int argc, const char* const* argv, Program program) {
  Given g;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    std::string value;
    bool inline_ = false;
    // Splits at the first '=' only, so --script=a=b.txt gives the value "a=b.txt". A word without
    // the two dashes is left whole.
    if (auto eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = word.substr(eq + 1);
      word.resize(eq);
      inline_ = true;
    }
    const Option* o = find(word);
    if (word == "-h") o = &option(Id::Help);
    if (o == nullptr || !takes(*o, program)) {
      // An option that belongs only to another program is reported just like an unknown one: for
      // Node, --fps gives "no such option: --fps".
      g.error = (word.rfind("-", 0) == 0 ? "no such option: " : "not an option: ") + word;
      return g;
    }
    if (o->kind == Kind::Flag) {
      // Tests inline_ rather than the value, since "--transcript=" has an empty value and must
      // still be refused.
      if (inline_) {
        g.error = word + " takes no value";
        return g;
      }
    } else if (!inline_) {
      if (i + 1 >= argc) {
        g.error = word + " wants a value: " + o->value;
        return g;
      }
      // Takes the next word as it stands, even if it starts with a hyphen, and steps past it so
      // the loop does not read it as an option.
      value = argv[++i];
    }
    if (std::string why = checkValue(*o, value); !why.empty()) {
      g.error = word + ": " + why;
      return g;
    }
    // This creates the entry if it is new, and the push_back below fills it. That keeps every
    // stored list non-empty, which Given::last relies on when it takes the back of one.
    std::vector<std::string>& values = g.values[o->id];
    // Repeated options collect their values in order and a flag may be given again without harm;
    // for the other kinds a second value would leave it unclear which one counts.
    if (!values.empty() && o->kind != Kind::Repeated && o->kind != Kind::Flag) {
      g.error = word + " is given twice";
      return g;
    }
    values.push_back(value);
  }
  return g;
}

std::string usage(Program program) {
  std::ostringstream out;
  for (const Option& o : kTable) {
    if (!takes(o, program)) continue;
    std::string head = std::string("  ") + o.name + (*o.value != '\0' ? std::string(" ") + o.value : "");
    // Help starts at column 28: "  --seed N" is 10 characters and gets 18 spaces. A longer head
    // still gets one.
    out << head << std::string(head.size() < 28 ? 28 - head.size() : 1, ' ') << helpLine(o) << '\n';
  }
  return out.str();
}

std::string manualOptions() {
  std::string out;
  for (const Option& o : kTable) {
    if (!takes(o, kCommandLine)) continue;
    // Starts from the bare help rather than helpLine, because notes adds the range and the needed
    // option and they would otherwise appear twice.
    std::string text = o.help;
    if (o.mode != Mode::Any) text += " (" + modeWord(o) + ")";
    // The heading has already escaped its parts and holds live macro syntax, so only the body goes
    // through roff.
    out += ".TP\n" + manualHeading(o) + "\n" + roff(withStop(text) + notes(o)) + "\n";
  }
  return out;
}

std::string readmeOptions() {
  std::string out = "| Option | Where | What it does |\n|---|---|---|\n";
  for (const Option& o : kTable) {
    std::string where = o.mode == Mode::Any ? "any run" : modeWord(o);
    // Compares for equality because rows taken by both programs also have the Node bit; those get
    // ", Node too" instead, as in "any run, Node too" for --seed.
    if (o.programs == kNode) where = "Node only";
    else if (takes(o, kNode)) where += ", Node too";
    std::string name = std::string("`") + o.name + (*o.value != '\0' ? std::string(" ") + o.value : "") + "`";
    if (o.id == Id::Help) name = "`-h`, `--help`";
    std::string what = withStop(o.help) + notes(o);
    std::string escaped;
    // A bare | would end the table cell, and the --script text holds several. The name cell is not
    // escaped, so a row's value must not contain one.
    for (char c : what) escaped += c == '|' ? std::string("\\|") : std::string(1, c);
    out += "| " + name + " | " + where + " | " + escaped + " |\n";
  }
  return out;
}

}  // namespace silabeo::options
