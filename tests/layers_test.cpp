// The layers' seams hold: the engine includes no game, shell, parents' or host file; the games,
// the shell and the parents' corner (and the bots among them) include no host; a host includes no game and no other host's
// files (only the hosts' shared ones); only the entry points see everything. The include roots
// of the build refuse most of these already; this reads every source file, so a relative path or
// a header no target compiles cannot slip through either. Above the engine, the host's services
// are reached only through the App's facades (documents(), recorder(), wallTime() ...): the App
// hands out no host, and nothing above it names one.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder under src/ a file belongs to, as the rules name it: "engine", "games", "shell",
// "parents", "app", or "hosts/<host>"; none for a path outside the layers.
std::optional<std::string> layerOf(const std::string& path) {
  for (const char* layer : {"engine/", "games/", "shell/", "parents/", "app/"})
    if (path.rfind(layer, 0) == 0) return std::string(layer).substr(0, std::string(layer).size() - 1);
  if (path.rfind("hosts/", 0) == 0) {
    auto slash = path.find('/', 6);
    if (slash != std::string::npos) return path.substr(0, slash);
  }
  return std::nullopt;
}

bool isHost(const std::string& layer) { return layer.rfind("hosts/", 0) == 0; }

// Files the build writes, included by their bare name.
bool isGenerated(const std::string& include) {
  return include == "banco_palabras.inc";
}

// Why `file` (a path under src/) may not include `include` (as written), or empty when it may.
std::string forbidden(const std::string& file, const std::string& include) {
  if (isGenerated(include)) return "";
  if (include.find("..") != std::string::npos) return "includes by a relative path; name the layer";
  auto from = layerOf(file);
  auto to = layerOf(include);
  if (!from) return "";
  if (!to) return "includes a path under no layer; name the layer (engine/, games/, hosts/common/ ...)";
  const std::string& f = *from;
  const std::string& t = *to;
  if (f == t || t == "engine") return "";
  if (f == "app") return "";
  if (f == "engine") return "the engine includes only itself";
  if (isHost(f)) {
    if (t == "hosts/common") return "";
    if (isHost(t)) return "a host shares code with another only through hosts/common";
    return "a host knows no game, shell, parents' screen or entry point";
  }
  // The games, the shell and the parents' corner.
  if (t == "games" || t == "shell" || t == "parents") return "";
  if (isHost(t)) return "games, shell and parents reach the outside through the engine, never a host";
  return "games, shell and parents do not include the entry points";
}

struct Case {
  const char* file;
  const char* include;
  bool allowed;
};

class IncludeRule : public testing::TestWithParam<Case> {};

TEST_P(IncludeRule, Holds) {
  const Case& c = GetParam();
  std::string why = forbidden(c.file, c.include);
  EXPECT_EQ(why.empty(), c.allowed) << c.file << " -> " << c.include << ": " << why;
}

const Case kCases[] = {
    {"engine/app.cpp", "engine/app.h", true},
    {"engine/app.cpp", "games/kit/Voz.h", false},
    {"engine/app.cpp", "shell/touchMenu.h", false},
    {"engine/audio.cpp", "parents/Historial.h", false},
    {"engine/app.cpp", "hosts/common/atomic_file.h", false},
    {"engine/app.cpp", "../games/kit/Voz.h", false},
    {"games/cuenta/controlador.cpp", "games/kit/Voz.h", true},
    {"games/kit/Mresultado.h", "parents/AnotaPartida.h", true},
    {"shell/menu_scene.cpp", "parents/PanelPadres.h", true},
    {"games/cuenta/controlador.cpp", "hosts/headless/driver.h", false},
    {"games/cuenta/juego1_bot.h", "hosts/headless/driver.h", false},
    {"games/kit/bot.h", "engine/fingers.h", true},
    {"games/cuenta/juego1_bot.h", "hosts/sdl/sdl_host.h", false},
    {"shell/ValidaInternet.cpp", "hosts/sdl/http_worker.h", false},
    {"parents/PanelVoces.cpp", "hosts/common/atomic_file.h", false},
    {"parents/PanelVoces.cpp", "app/headless_run.h", false},
    {"shell/menu_scene.cpp", "touchMenu.h", false},
    {"hosts/sdl/sdl_host.cpp", "hosts/common/letterbox.h", true},
    {"hosts/web/web_host.h", "hosts/sdl/letterbox.h", false},
    {"hosts/sdl/sdl_host.cpp", "hosts/headless/driver.h", false},
    {"hosts/web/web_host.cpp", "shell/scenes.h", false},
    {"hosts/headless/driver.cpp", "games/kit/Voz.h", false},
    {"hosts/web/web_records.cpp", "app/headless_run.h", false},
    {"app/main.cpp", "shell/scenes.h", true},
    {"app/main.cpp", "hosts/sdl/desktop.h", true},
    {"games/kit/BancoPalabras.cpp", "banco_palabras.inc", true},
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name = std::string(info.param.file) + "_" + info.param.include;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeRule, testing::ValuesIn(kCases), caseName);

TEST(Layers, NoSourceFileIncludesAcrossAForbiddenSeam) {
  const fs::path src = fs::path(SILABEO_SOURCE_DIR) / "src";
  const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
    ++files;
    std::string file = entry.path().lexically_relative(src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, quoted)) continue;
      std::string why = forbidden(file, m[1].str());
      EXPECT_TRUE(why.empty()) << "src/" << file << ":" << n << " includes \"" << m[1].str() << "\": " << why;
    }
  }
  EXPECT_GT(files, 100) << "the sources were not found under " << src;
}

// Why a line of `file` (a path under src/) reaches past the engine's facades to the host, or
// empty when it does not. The App itself must not hand the host out.
std::string reachesHost(const std::string& file, const std::string& line) {
  static const std::regex hostCall(R"re(\bhost\s*\(\s*\))re");
  static const std::regex hostInclude(R"re(^\s*#\s*include\s*"engine/host\.h")re");
  auto layer = layerOf(file);
  bool above = layer && (*layer == "games" || *layer == "shell" || *layer == "parents");
  bool app = file.rfind("engine/app.", 0) == 0;
  if (!above && !app) return "";
  if (std::regex_search(line, hostCall))
    return app ? "the App hands out its services one by one, never the host"
               : "reaches the host; use the App's facade (documents(), recorder(), wallTime(), audio() ...)";
  if (above && std::regex_search(line, hostInclude)) return "names the host; the App's facades are enough";
  return "";
}

struct LineCase {
  const char* file;
  const char* line;
  bool allowed;
};

class HostRule : public testing::TestWithParam<LineCase> {};

TEST_P(HostRule, Holds) {
  const LineCase& c = GetParam();
  std::string why = reachesHost(c.file, c.line);
  EXPECT_EQ(why.empty(), c.allowed) << c.file << ": " << c.line << ": " << why;
}

const LineCase kLineCases[] = {
    {"parents/PanelVoces.cpp", "  lineas_ = app().host().voiceLines();", false},
    {"shell/menu_scene.cpp", "  if (app.host ( ).childRecords() == nullptr) return;", false},
    {"games/kit/Voz.cpp", "#include \"engine/host.h\"", false},
    {"engine/app.h", "  Host& host() { return host_; }", false},
    {"parents/PanelVoces.cpp", "  lineas_ = app().recorder().voiceLines();", true},
    {"parents/Historial.cpp", "  auto doc = app.documents().readDocument(kDocumento);", true},
    {"parents/AnotaPartida.cpp", "  p.fecha = calendar::format(calendar::local(app.wallTime()));", true},
    {"games/kit/Voz.cpp", "  ghost();", true},
    {"engine/app.cpp", "#include \"engine/host.h\"", true},
    {"hosts/headless/driver.cpp", "  app_ = std::make_unique<App>(host.services(), options.seed);", true},
    {"hosts/sdl/sdl_host.cpp", "  return host();", true},
};

std::string lineCaseName(const testing::TestParamInfo<LineCase>& info) {
  std::string name = std::string(info.param.file) + "_" + info.param.line;
  std::string out;
  for (char ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
    else if (out.empty() || out.back() != '_') out += '_';
  return out;
}

INSTANTIATE_TEST_SUITE_P(Layers, HostRule, testing::ValuesIn(kLineCases), lineCaseName);

TEST(Layers, NothingAboveTheEngineReachesTheHost) {
  const fs::path src = fs::path(SILABEO_SOURCE_DIR) / "src";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
    std::string file = entry.path().lexically_relative(src).generic_string();
    auto layer = layerOf(file);
    if (layer && (*layer == "games" || *layer == "parents")) ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::string why = reachesHost(file, line);
      EXPECT_TRUE(why.empty()) << "src/" << file << ":" << n << ": " << why;
    }
  }
  EXPECT_GT(files, 50) << "the games' and parents' sources were not found under " << src;
}

}  // namespace
