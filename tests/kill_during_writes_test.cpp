// The real program killed (SIGKILL) at random moments while it writes its data folder: every
// document is then the old one or the new one, never torn; the children's records database
// opens whole, with every game it had and each game complete; and nothing is set aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "hosts/common/settings_json.h"
#include "hosts/common/sqlite_records.h"
#include "engine/text.h"
#include "scratch_folder.h"
#include "parents/Partida.h"

namespace silabeo {
namespace {

namespace fs = std::filesystem;

struct KilledRun {
  int killedAfterBytes = -1;  // of its transcript; -1: left to finish
  bool killed = false;        // the signal came before the program ended
};

// Starts the program on `args` with its transcript on a pipe, reads `bytes` of it (the child
// runs ahead as far as the pipe holds, so where it is when the signal comes is random too),
// then kills it. No clock is involved: the moment is set by what the program has done.
KilledRun runAndKill(const std::vector<std::string>& args, long bytes) {
  int fds[2];
  KilledRun r;
  if (::pipe(fds) != 0) return r;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    ::close(fds[0]);
    std::vector<char*> argv;
    std::string program = SILABEO_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  char buf[512];
  long read = 0;
  while (read < bytes) {
    ssize_t n = ::read(fds[0], buf, std::min<long>(sizeof buf, bytes - read));
    if (n <= 0) break;
    read += n;
  }
  ::kill(pid, SIGKILL);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.killedAfterBytes = static_cast<int>(read);
  r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return r;
}

// A whole document: every line ends, and every line is a game.
::testing::AssertionResult wholeHistory(const std::string& text, std::size_t& games) {
  games = 0;
  if (text.empty()) return ::testing::AssertionSuccess();
  if (text.back() != '\n') return ::testing::AssertionFailure() << "cut off: " << text.substr(text.size() - 40);
  for (const std::string& line : text::split(text.substr(0, text.size() - 1), '\n')) {
    std::string why;
    if (!Partida::lee(line, why)) return ::testing::AssertionFailure() << "a line " << why << ": " << line;
    ++games;
  }
  return ::testing::AssertionSuccess();
}

// The database as the next start finds it (a transaction cut short is rolled back on opening):
// SQLite's own check passes, and every game is a whole line with all of its answers.
::testing::AssertionResult wholeRecords(const fs::path& file, std::size_t& games) {
  games = 0;
  if (!fs::exists(file)) return ::testing::AssertionSuccess();
  sqlite3* db = nullptr;
  struct Closer {
    sqlite3*& db;
    ~Closer() { sqlite3_close(db); }
  } closer{db};
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    return ::testing::AssertionFailure() << "it does not open";
  auto rows = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
      row(st);
      rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
  };
  auto text = [](sqlite3_stmt* st, int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
  };
  std::string check;
  if (!rows("PRAGMA integrity_check", [&](sqlite3_stmt* st) { check += text(st, 0); }) || check != "ok")
    return ::testing::AssertionFailure() << "integrity_check: " << check;
  std::string broken;
  bool read = rows("SELECT linea, (SELECT COUNT(*) FROM respuesta r WHERE r.partida = p.id) FROM partida p ORDER BY id",
                   [&](sqlite3_stmt* st) {
                     std::string why, line = text(st, 0);
                     auto game = Partida::lee(line, why);
                     if (!game)
                       broken = "a game " + why + ": " + line;
                     else if (static_cast<std::size_t>(sqlite3_column_int64(st, 1)) != game->palabras.size())
                       broken = "a game without all of its answers: " + line;
                     ++games;
                   });
  if (!read) return ::testing::AssertionFailure() << "the games cannot be read";
  if (!broken.empty()) return ::testing::AssertionFailure() << broken;
  return ::testing::AssertionSuccess();
}

TEST(KillDuringWrites, EveryDocumentIsTheOldOrTheNewNeverTorn) {
  testing::ScratchFolder folder;
  const fs::path data = folder / "data";
  // A long text among the settings, so that a settings write takes a while too.
  const std::string filler = "relleno=" + std::string(100000, 'x');
  const std::vector<std::string> game = {"--headless", "--data-dir", data.string(), "--scene", "juego1",
                                         "--bot",      "right",      "--fps",       "5",       "--seconds",
                                         "7200",       "--transcript"};
  const std::vector<std::string> menu = {"--headless", "--data-dir", data.string(), "--scene", "menu",
                                         "--bot", "monkey-roam", "--set", "cantidad=0", "--set", filler,
                                         "--transcript"};
  std::mt19937 random(2026);
  std::size_t before = 0, gamesBefore = 0;
  int kills = 0, histories = 0;
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    bool playing = i % 4 != 3;
    // Somewhere from the very start to past the point where most runs have written something.
    long bytes = std::uniform_int_distribution<long>(0, playing ? 6000 : 1500)(random);
    KilledRun r = runAndKill(playing ? game : menu, bytes);
    kills += r.killed ? 1 : 0;

    std::size_t lines = 0, games = 0;
    ASSERT_TRUE(wholeHistory(testing::readFile(data / "historial.txt"), lines));
    EXPECT_GE(lines, before) << "the text history, kept as it was, loses nothing";
    before = lines;
    ASSERT_TRUE(wholeRecords(data / SqliteRecords::kFileName, games));
    EXPECT_GE(games, std::min<std::size_t>(gamesBefore, 2000)) << "no game stored before is lost";
    histories += games > gamesBefore ? 1 : 0;
    gamesBefore = games;
    if (fs::exists(data / "settings.json")) {
      Log log;
      SettingsJson json;
      std::string why;
      ASSERT_TRUE(json.read(testing::readFile(data / "settings.json"), log, why)) << why;
    }
    for (const auto& e : fs::directory_iterator(data)) {
      std::string name = e.path().filename().string();
      ASSERT_EQ(name.find(".bad-"), std::string::npos) << name << ": nothing is ever set aside";
      ASSERT_NE(name, "historial_aparte.txt");
    }
  }
  EXPECT_GT(kills, 100) << "most runs were killed while they ran";
  EXPECT_GT(histories, 20) << "and many had stored a game by then";
  std::printf("[ kills ] %d of 200 runs killed while running, %d had added games, %zu games kept\n", kills,
              histories, gamesBefore);
}

}  // namespace
}  // namespace silabeo
