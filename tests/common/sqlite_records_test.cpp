// The children's records in SQLite: the first child from the start, the bound on children and
// games, one transaction per game, a single import, broken or newer files set aside, and a
// kill at any moment leaving whole games only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "hosts/common/set_aside.h"
#include "hosts/common/sqlite_records.h"
#include "scratch_folder.h"

using namespace silabeo;
using silabeo::testing::ScratchFolder;

namespace {

// The same arguments give equal records, so tests rebuild a game to compare it with what was
// stored. For 3 answers the times are one second apart, the flags go true, false, true and the
// last fields are 1.5, 2.5 and 3.5.
GameRecord juego(const std::string& linea, int respuestas) {
  GameRecord g;
  g.line = linea;
  for (int i = 0; i < respuestas; ++i)
    g.answers.push_back({1772445600 + i, "cuenta", "palabra", "PALABRA" + std::to_string(i), i % 2 == 0, 1.5f + i});
  // Every game carries the same "silaba" and "PA", so saving several for one child leaves a single
  // estimate row.
  g.mastery.push_back({"silaba", "PA", respuestas, 20500, 20499, respuestas});
  return g;
}

// Queries the file directly, as an outside reader would.
std::string una(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // Stays as it is when opening, preparing or stepping fails; an SQL NULL gives an empty string
  // instead.
  std::string out = "(none)";
  // Read-write, as the program opens it: a kill in the middle of a game leaves a hot journal,
  // which only a connection that may write rolls back (a read-only one is refused).
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      // The text belongs to the statement, so it is copied before the statement is finalized.
      out = t ? reinterpret_cast<const char*>(t) : "";
    }
    // Must come before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// GoogleTest makes a new fixture for each test, so no folder or log is shared between tests.
class Records : public ::testing::Test {
 protected:
  std::string path() const { return (scratch / SqliteRecords::kFileName).string(); }
  ScratchFolder scratch;
  Log log;
};

TEST_F(Records, AFreshDatabaseHasOneChildAndKeepsEverythingAcrossOpenings) {
  ChildId primero = 0;
  {
    // The inner block closes this connection before the second one opens, so the checks after it
    // read what reached the file.
    SqliteRecords r(path(), log);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.schemaVersion(), SqliteRecords::kSchemaVersion);
    auto ninos = r.children();
    ASSERT_EQ(ninos.size(), 1u);
    EXPECT_EQ(ninos[0].picture, SqliteRecords::kFirstPicture);
    EXPECT_EQ(ninos[0].name, "");
    primero = ninos[0].id;
    ASSERT_TRUE(r.saveGame(primero, juego("uno", 3), 10));
  }
  SqliteRecords r(path(), log);
  ASSERT_EQ(r.children().size(), 1u) << "no second first child on reopening";
  EXPECT_EQ(r.gameLines(primero), std::vector<std::string>{"uno"});
  auto respuestas = r.answers(primero);
  ASSERT_EQ(respuestas.size(), 3u);
  EXPECT_EQ(respuestas[1], juego("uno", 3).answers[1]);
  EXPECT_EQ(r.mastery(primero), juego("uno", 3).mastery);
}

TEST_F(Records, ChildrenAreBoundedAndTheLastOneStays) {
  SqliteRecords r(":memory:", log);
  ChildId primero = r.children().front().id;
  std::vector<ChildId> otros;
  // Starts at 1 because a fresh database already holds one child.
  for (std::size_t i = 1; i < ChildRecords::kMostChildren; ++i) {
    auto id = r.addChild("conejo", "Niño " + std::to_string(i));
    ASSERT_TRUE(id);
    otros.push_back(*id);
  }
  EXPECT_FALSE(r.addChild("pato", "")) << "a seventh child";
  ChildProfile cambiado{otros[0], "leon", "Ana'); DROP TABLE nino; --", "sabe"};
  ASSERT_TRUE(r.updateChild(cambiado));
  EXPECT_EQ(r.children()[1], cambiado) << "a name is a value, never SQL";
  // No child has this id, so the update must report failure and not add one.
  EXPECT_FALSE(r.updateChild({999, "pato", "", ""}));

  ASSERT_TRUE(r.saveGame(otros[0], juego("de Ana", 2), 10));
  ASSERT_TRUE(r.removeChild(otros[0]));
  EXPECT_TRUE(r.gameLines(otros[0]).empty());
  EXPECT_TRUE(r.answers(otros[0]).empty());
  EXPECT_TRUE(r.mastery(otros[0]).empty());
  for (std::size_t i = 1; i < otros.size(); ++i) ASSERT_TRUE(r.removeChild(otros[i]));
  // The loop above removed the others, so this is the refusal that keeps the list from becoming
  // empty.
  EXPECT_FALSE(r.removeChild(primero)) << "one child always exists";
  EXPECT_EQ(r.children().size(), 1u);
  EXPECT_FALSE(r.saveGame(otros[0], juego("nadie", 1), 10)) << "a removed child records nothing";
}

TEST_F(Records, GamesBeyondTheBoundGoWithTheirAnswersWhileTheEstimateStays) {
  SqliteRecords r(":memory:", log);
  ChildId n = r.children().front().id;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(r.saveGame(n, juego("juego " + std::to_string(i), 2), 3));
  // Five games with a bound of 3 leave the newest three, oldest first. Their 3 x 2 answers make
  // the 6 below.
  EXPECT_EQ(r.gameLines(n), (std::vector<std::string>{"juego 2", "juego 3", "juego 4"}));
  EXPECT_EQ(r.answers(n).size(), 6u);
  EXPECT_EQ(r.mastery(n).size(), 1u);
}

TEST_F(Records, ClearingAChildsHistoryTakesItsEstimateTooAndLeavesTheOtherChildren) {
  SqliteRecords r(":memory:", log);
  ChildId n = r.children().front().id;
  ChildId otro = *r.addChild("pato", "");
  // Both children get the same game, so a clearing that ignored the child would show in the second
  // one's counts.
  for (ChildId c : {n, otro}) ASSERT_TRUE(r.saveGame(c, juego("uno", 2), 10));
  ASSERT_TRUE(r.clearGames(n));
  EXPECT_TRUE(r.gameLines(n).empty());
  EXPECT_TRUE(r.answers(n).empty());
  EXPECT_TRUE(r.mastery(n).empty());
  EXPECT_EQ(r.gameLines(otro).size(), 1u);
  EXPECT_EQ(r.answers(otro).size(), 2u);
  EXPECT_EQ(r.mastery(otro).size(), 1u);
}

TEST_F(Records, AnOlderStoreIsImportedOnceOnly) {
  SqliteRecords r(":memory:", log);
  ChildId n = r.children().front().id;
  const std::vector<MasteryRecord> ensena = {{"silaba", "PA", 1, 20501, 20500, 1}};
  ASSERT_TRUE(r.importOnce("historial", n, {"a", "b"}, ensena));
  // The second call with the same name is refused and must add nothing, or the lines would read a,
  // b, a, b.
  EXPECT_FALSE(r.importOnce("historial", n, {"a", "b"}, ensena));
  EXPECT_EQ(r.gameLines(n), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(r.mastery(n), ensena) << "what the old games teach comes in with them, once";
}

// The browser keeps the records as a database image: what one image holds, the next run reads
// back whole; an image that is no database (or a newer one) is refused, for its keeper to set
// aside, and the records start afresh.
TEST_F(Records, AnImageReadsBackWholeAndAnUnreadableOneIsRefused) {
  std::string imagen;
  ChildId n = 0;
  {
    // An empty image means a first run: it starts afresh and does not count as refused.
    SqliteRecords r(SqliteRecords::FromImage{}, "", log);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.refusedImage());
    n = r.children().front().id;
    ASSERT_TRUE(r.addChild("pato", "Ana"));
    // Thirty games of twelve answers make the image longer than the 4096 bytes that the damage
    // below leaves alone.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(r.saveGame(n, juego("juego " + std::to_string(i), 12), 2000));
    imagen = r.image();
  }
  ASSERT_GT(imagen.size(), 4096u);
  // The length is given because the sixteenth byte is a zero, where a plain C string would end.
  EXPECT_EQ(imagen.substr(0, 16), std::string("SQLite format 3\0", 16)) << "the bytes of a database file";
  {
    SqliteRecords r(SqliteRecords::FromImage{}, imagen, log);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.refusedImage());
    EXPECT_EQ(r.integrity(), "ok");
    EXPECT_EQ(r.children().size(), 2u);
    EXPECT_EQ(r.gameLines(n).size(), 30u);
    EXPECT_EQ(r.answers(n).size(), 30u * 12);
    ASSERT_TRUE(r.saveGame(n, juego("otro", 1), 2000)) << "and it takes new games";
  }

  std::string cortada = imagen.substr(0, imagen.size() / 2);
  std::string estropeada = imagen;
  // The first 4096 bytes stay whole, so the header still looks right and the damage has to be
  // found further in.
  for (std::size_t i = 4096; i < estropeada.size(); i += 7) estropeada[i] = '\x5a';
  const std::vector<std::pair<const char*, std::string>> malas = {
      {"not a database", std::string(8192, 'x')}, {"cut in half", cortada}, {"damaged pages", estropeada}};
  for (const auto& [nombre, mala] : malas) {
    Log quiet;
    SqliteRecords r(SqliteRecords::FromImage{}, mala, quiet);
    EXPECT_TRUE(r.refusedImage()) << nombre;
    // Refusing an image is not a failure of the store: it must be usable, with one new child and
    // no games.
    ASSERT_TRUE(r.ok()) << nombre;
    EXPECT_EQ(r.children().size(), 1u) << nombre << ": afresh";
    EXPECT_TRUE(r.gameLines(r.children().front().id).empty()) << nombre;
  }
}

TEST_F(Records, AFileThatIsNoDatabaseOrOfANewerVersionIsSetAsideNotLost) {
  struct Caso {
    const char* nombre;
    std::function<void(const std::string&)> prepara;
  };
  const std::vector<Caso> casos = {
      {"not a database", [](const std::string& p) { silabeo::testing::writeFile(p, std::string(4096, 'x')); }},
      {"a newer version",
       [](const std::string& p) {
         // Makes a sound database whose version is beyond the program's, so the version is the one
         // reason to set it aside.
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE t (x); PRAGMA user_version = 99;", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Caso& c : casos) {
    ScratchFolder aqui;
    std::string p = (aqui / SqliteRecords::kFileName).string();
    c.prepara(p);
    // Read before the records open the file, to show that the copy set aside has the same bytes.
    std::string antes = silabeo::testing::readFile(p);
    SqliteRecords r(p, log);
    EXPECT_TRUE(r.ok()) << c.nombre;
    EXPECT_EQ(r.children().size(), 1u) << c.nombre;
    auto copias = SetAside::copies(p);
    ASSERT_EQ(copias.size(), 1u) << c.nombre;
    EXPECT_EQ(silabeo::testing::readFile(copias[0]), antes) << c.nombre;
  }
}

// A child process writes games without end; it is killed with SIGKILL after a given number
// of them, most likely in the middle of the next. Each game is whole or absent.
TEST_F(Records, AKillDuringWritesLeavesAWholeDatabaseWithWholeGames) {
  constexpr int kRespuestas = 12;
  for (int killAfter : {0, 1, 5, 23}) {
    ScratchFolder aqui;
    // The database is made and closed before the fork, since an SQLite connection must not be
    // carried into a child process. It also lets the case of 0 find a file even if the writer dies
    // before opening it.
    std::string p = (aqui / SqliteRecords::kFileName).string();
    { SqliteRecords r(p, log); }
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(tubo[0]);
      Log quiet;
      SqliteRecords r(p, quiet);
      ChildId n = r.children().front().id;
      for (int i = 0; i < 100000; ++i) {
        // The child leaves with _exit so that it does not run the test program's own clean-up or
        // go on to further tests.
        if (!r.saveGame(n, juego("juego " + std::to_string(i), kRespuestas), 2000)) _exit(3);
        char c = 'g';
        // The byte goes out after saveGame has succeeded, so each byte the parent reads stands for
        // one saved game.
        if (write(tubo[1], &c, 1) != 1) _exit(4);
      }
      _exit(0);
    }
    // With the parent's writing end closed, a writer that dies early makes the read return 0
    // instead of waiting forever.
    close(tubo[1]);
    char c;
    for (int i = 0; i < killAfter; ++i) ASSERT_EQ(read(tubo[0], &c, 1), 1) << "the writer died early";
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the writer is really gone, so its file locks are released before the file is
    // opened again.
    waitpid(pid, &status, 0);
    close(tubo[0]);

    EXPECT_EQ(una(p, "PRAGMA integrity_check"), "ok") << "killed after " << killAfter;
    SqliteRecords r(p, log);
    ASSERT_TRUE(r.ok());
    ChildId n = r.children().front().id;
    auto juegos = r.gameLines(n);
    // At least, not exactly: the writer may finish more games between the last byte read and the
    // kill.
    EXPECT_GE(juegos.size(), static_cast<std::size_t>(killAfter));
    // Five games must have 5 x 12 = 60 answers; a game cut short would break the product.
    EXPECT_EQ(r.answers(n).size(), juegos.size() * kRespuestas) << "every game whole, killed after " << killAfter;
    // The total alone could hide answers left without their game, so those are counted separately.
    EXPECT_EQ(una(p, "SELECT COUNT(*) FROM respuesta WHERE partida NOT IN (SELECT id FROM partida)"), "0");
  }
}

}  // namespace
