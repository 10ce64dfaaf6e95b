/*
 * Stores children, their games, answers and memory estimates through one SQLite connection, db_. A
 * constructor opens a database, migrate() brings its schema up to date and sees that it holds a
 * child; when that fails a fresh database is tried, and when that fails too db_ stays null and
 * reads come back empty, changes refused. Statement and Transaction carry the cleanup: a change
 * spread over several statements runs inside one Transaction, so an early return undoes all of it.
 * saveGame(), importOnce() and foldImports() share storeMastery(), which relies on the transaction
 * its caller has begun.
 */
#include "hosts/common/sqlite_records.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "hosts/common/set_aside.h"

namespace silabeo {

namespace {

// One prepared statement, finalised when it goes; values are bound, never pasted into SQL.
class Statement {
 public:
  // A null database or SQL that does not compile leaves st_ null. The binds then do nothing and
  // step() gives SQLITE_MISUSE, so callers test the outcome once, at the step, and not after each
  // call.
  Statement(sqlite3* db, const char* sql) {
    if (db != nullptr && sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return st_ != nullptr; }
  // Needed before a stepped statement is bound again, since SQLite refuses new values on one still
  // in progress. Clearing puts the parameters back to NULL, so no value carries over from the
  // previous row.
  void reset() {
    if (st_) {
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
    }
  }
  // Parameters count from 1, while the columns read below count from 0.
  Statement& bind(int i, std::int64_t v) {
    if (st_) sqlite3_bind_int64(st_, i, v);
    return *this;
  }
  Statement& bind(int i, double v) {
    if (st_) sqlite3_bind_double(st_, i, v);
    return *this;
  }
  // SQLITE_TRANSIENT has SQLite copy the bytes at once, so the string may be gone by the time the
  // statement is stepped.
  Statement& bind(int i, const std::string& v) {
    if (st_) sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return st_ ? sqlite3_step(st_) : SQLITE_MISUSE; }
  // For statements that return no rows: a row counts as failure here, as an error does.
  bool run() { return step() == SQLITE_DONE; }
  // The column readers hold good only after step() gave SQLITE_ROW; unlike the binds they do not
  // test st_.
  std::int64_t integer(int col) { return sqlite3_column_int64(st_, col); }
  double real(int col) { return sqlite3_column_double(st_, col); }
  std::string text(int col) {
    // The text is asked for before its length, so that the length is that of the UTF-8 form just
    // produced. A NULL column reads as an empty string.
    const unsigned char* t = sqlite3_column_text(st_, col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st_, col)))
             : std::string();
  }

 private:
  sqlite3_stmt* st_ = nullptr;
};

// Each step takes the schema from the version before it to its own; never edited once shipped.
const char* const kMigrations[] = {
    // 1: children, their games, their answers and the memory estimate of each item.
    "CREATE TABLE nino (id INTEGER PRIMARY KEY, dibujo TEXT NOT NULL, nombre TEXT NOT NULL DEFAULT '',"
    " palabras TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE partida (id INTEGER PRIMARY KEY, nino INTEGER NOT NULL REFERENCES nino(id) ON DELETE CASCADE,"
    " linea TEXT NOT NULL);"
    "CREATE INDEX partida_nino ON partida(nino, id);"
    "CREATE TABLE respuesta (id INTEGER PRIMARY KEY, nino INTEGER NOT NULL REFERENCES nino(id) ON DELETE CASCADE,"
    " partida INTEGER REFERENCES partida(id) ON DELETE CASCADE, momento INTEGER NOT NULL, juego TEXT NOT NULL,"
    " clase TEXT NOT NULL, pregunta TEXT NOT NULL, primera INTEGER NOT NULL, segundos REAL NOT NULL);"
    "CREATE INDEX respuesta_nino ON respuesta(nino, id);"
    "CREATE INDEX respuesta_partida ON respuesta(partida);"
    "CREATE TABLE dominio (nino INTEGER NOT NULL REFERENCES nino(id) ON DELETE CASCADE, clase TEXT NOT NULL,"
    " item TEXT NOT NULL, caja INTEGER NOT NULL, repaso INTEGER NOT NULL, ultimo INTEGER NOT NULL,"
    " vistas INTEGER NOT NULL, PRIMARY KEY (nino, clase, item)) WITHOUT ROWID;"
    "CREATE TABLE importado (origen TEXT PRIMARY KEY);",
    // 2: whether an import's games are in the estimate (version 1 read them in without it).
    "ALTER TABLE importado ADD COLUMN plegado INTEGER NOT NULL DEFAULT 0;",
};
constexpr int kMigrationCount = static_cast<int>(sizeof(kMigrations) / sizeof(kMigrations[0]));
// A migration added without raising kSchemaVersion, or the reverse, does not compile; migrate()
// indexes the array by version and counts on the two agreeing.
static_assert(kMigrationCount == SqliteRecords::kSchemaVersion);

// A transaction that rolls back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so a count read inside the transaction still
  // holds when the insert or delete that depends on it runs. SQLite does not nest BEGIN: a method
  // that opens a Transaction cannot be called while another is open.
  explicit Transaction(sqlite3* db) : db_(db) {
    begun_ = db_ != nullptr && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~Transaction() {
    if (begun_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  bool begun() const { return begun_; }
  bool commit() {
    if (!begun_) return false;
    // Cleared first, so the destructor does not roll back a second time. A COMMIT that fails, on a
    // busy file for example, can leave the transaction open, hence the explicit ROLLBACK below.
    begun_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }

 private:
  sqlite3* db_;
  bool begun_ = false;
};

}  // namespace

SqliteRecords::SqliteRecords(const std::string& path, Log& log) : path_(path), log_(log) {
  if (open(path) && migrate()) return;
  // The connection goes before the file is renamed, and open() needs db_ free for the second try.
  close();
  if (path == ":memory:") return;
  std::string why;
  std::error_code ec;
  // With no file at the path even after opening with CREATE, there is nothing to set aside and a
  // second try would end the same way.
  if (!std::filesystem::exists(path, ec)) {
    log_.error("SqliteRecords: " + path + " cannot be made; nothing will be recorded");
    return;
  }
  if (!SetAside::keep(path, why)) {
    log_.error("SqliteRecords: " + path + " cannot be set aside (" + why + "); nothing will be recorded");
    return;
  }
  // SQLite finds these companions by the database's name, so ones left over from the old file
  // would be taken as belonging to the new one.
  for (const char* extra : {"-journal", "-wal", "-shm"}) std::filesystem::remove(path + extra, ec);
  log_.error("SqliteRecords: " + path + " was set aside; a new one is made");
  if (open(path) && migrate()) return;
  close();
  log_.error("SqliteRecords: " + path + " cannot be made; nothing will be recorded");
}

SqliteRecords::SqliteRecords(FromImage, const std::string& image, Log& log) : path_("the stored image"), log_(log) {
  // The order matters: an empty image skips straight to migrate(), which builds the schema from
  // nothing, while a stored one must load and pass whole() before a migration may write to it.
  if (open(":memory:") && (image.empty() || (load(image) && whole())) && migrate()) return;
  close();
  refusedImage_ = true;
  log_.error("SqliteRecords: the stored records cannot be read; they are kept aside and the records start afresh");
  if (open(":memory:") && migrate()) return;
  close();
  log_.error("SqliteRecords: no records can be made; nothing will be recorded");
}

SqliteRecords::~SqliteRecords() { close(); }

// Closing a null handle does nothing, so this can run again from the destructor after a failed
// constructor. sqlite3_close() refuses while a statement is unfinalised, which is why each
// Statement here is a local that ends with its method.
void SqliteRecords::close() {
  sqlite3_close(db_);
  db_ = nullptr;
}

// Replaces the content of the open in-memory database with the image. The buffer must come from
// SQLite's own allocator, because RESIZEABLE lets SQLite reallocate it as the records grow and
// FREEONCLOSE lets it free it. An empty image must not get here: a zero-size request yields null.
bool SqliteRecords::load(const std::string& image) {
  auto size = static_cast<sqlite3_int64>(image.size());
  // SQLite owns the copy from here on, and frees it when the database closes.
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
  if (bytes == nullptr) return fail("no memory for the stored records");
  std::copy(image.begin(), image.end(), bytes);
  // With FREEONCLOSE, SQLite frees the buffer even when this call fails, so freeing it on the
  // error path would free it twice.
  if (sqlite3_deserialize(db_, "main", bytes, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
    return fail(std::string("the stored records cannot be loaded (") + sqlite3_errmsg(db_) + ")");
  return true;
}

// quick_check leaves out the comparison of indexes with their tables that integrity() pays for,
// which makes it cheaper at each start. A sound database gives one row, "ok"; bytes that are no
// database fail at the step.
bool SqliteRecords::whole() {
  Statement st(db_, "PRAGMA quick_check");
  if (st.step() == SQLITE_ROW && st.text(0) == "ok") return true;
  return fail("the stored records are damaged");
}

// Empty means the copy could not be had, not that there are no records: a migrated database has at
// least its schema to write out.
std::string SqliteRecords::image() {
  if (db_ == nullptr) return {};
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(db_, "main", &size, 0);
  if (bytes == nullptr) {
    fail("the records cannot be copied out");
    return {};
  }
  std::string out(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  sqlite3_free(bytes);
  return out;
}

// A failed open usually still leaves a handle in db_, which holds the error message and must be
// closed; both constructors call close() after a failure. Only when memory runs out is it null.
bool SqliteRecords::open(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    log_.error("SqliteRecords: " + path + " cannot be opened (" + (db_ ? sqlite3_errmsg(db_) : "no memory") + ")");
    return false;
  }
  // Waits up to 2 seconds for another connection's lock before giving up. Of the settings below,
  // foreign_keys belongs to the connection and not to the file, so it is set at each open; without
  // it the ON DELETE CASCADE clauses may do nothing.
  sqlite3_busy_timeout(db_, 2000);
  // A rollback journal and full syncs: a kill or a power cut at any moment leaves the last
  // committed game, never a broken file.
  return exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA journal_mode = DELETE;");
}

// Runs one or more statements separated by semicolons and stops at the first that fails. The
// message is allocated by SQLite, so it is copied before it is freed.
bool SqliteRecords::exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
  std::string why = err ? err : "unknown error";
  sqlite3_free(err);
  return fail(why);
}

// Gives back false so that a caller can log and leave in one return; inside a Transaction that
// return also rolls back.
bool SqliteRecords::fail(const std::string& what) {
  log_.error("SqliteRecords: " + what);
  return false;
}

// A new database reads 0, so it goes through all the migrations; -1 means the version could not be
// read.
int SqliteRecords::schemaVersion() {
  Statement st(db_, "PRAGMA user_version");
  return st.step() == SQLITE_ROW ? static_cast<int>(st.integer(0)) : -1;
}

std::string SqliteRecords::integrity() {
  Statement st(db_, "PRAGMA integrity_check");
  return st.step() == SQLITE_ROW ? st.text(0) : std::string("cannot be checked");
}

// 12 pages of 4096 bytes give 49152; -1 when either number cannot be read.
std::int64_t SqliteRecords::bytes() {
  Statement pages(db_, "PRAGMA page_count");
  Statement size(db_, "PRAGMA page_size");
  if (pages.step() != SQLITE_ROW || size.step() != SQLITE_ROW) return -1;
  return pages.integer(0) * size.integer(0);
}

bool SqliteRecords::migrate() {
  // A file that is no database fails here, on its first read.
  int version = schemaVersion();
  if (version < 0) return fail(path_ + " is not a database");
  if (version > kSchemaVersion)
    return fail(path_ + " is of a newer version (" + std::to_string(version) + ")");
  // Entry v leads from version v to v + 1: a file at version 1 runs kMigrations[1] alone. The
  // version number lives in the database and is written in the same transaction as the step, so an
  // interruption leaves the old schema with the old number and the step runs again next time.
  for (int v = version; v < kSchemaVersion; ++v) {
    Transaction t(db_);
    if (!t.begun() || !exec(kMigrations[v])) return fail("migration to version " + std::to_string(v + 1) + " failed");
    // PRAGMA takes no bound parameter; the number is ours.
    if (!exec(("PRAGMA user_version = " + std::to_string(v + 1)).c_str()) || !t.commit()) return false;
  }
  Statement count(db_, "SELECT COUNT(*) FROM nino");
  if (count.step() != SQLITE_ROW) return fail("the children cannot be read");
  // Keeps the rule that there is at least one child, which removeChild() guards from the other
  // side. It stands after the loop because addChild() begins a transaction of its own.
  if (count.integer(0) == 0 && !addChild(kFirstPicture, "")) return false;
  return true;
}

std::vector<ChildProfile> SqliteRecords::children() {
  std::vector<ChildProfile> out;
  Statement st(db_, "SELECT id, dibujo, nombre, palabras FROM nino ORDER BY id");
  while (st.step() == SQLITE_ROW) out.push_back({st.integer(0), st.text(1), st.text(2), st.text(3)});
  return out;
}

bool SqliteRecords::childExists(ChildId child) {
  Statement st(db_, "SELECT 1 FROM nino WHERE id = ?");
  return st.bind(1, child).step() == SQLITE_ROW;
}

// Nothing comes back both when kMostChildren is reached and when the database fails. The count is
// taken inside the transaction, so another connection cannot add a child between the check and the
// insert.
std::optional<ChildId> SqliteRecords::addChild(const std::string& picture, const std::string& name) {
  Transaction t(db_);
  if (!t.begun()) return std::nullopt;
  Statement count(db_, "SELECT COUNT(*) FROM nino");
  if (count.step() != SQLITE_ROW || count.integer(0) >= static_cast<std::int64_t>(kMostChildren)) return std::nullopt;
  Statement st(db_, "INSERT INTO nino (dibujo, nombre) VALUES (?, ?)");
  if (!st.bind(1, picture).bind(2, name).run()) return std::nullopt;
  ChildId id = sqlite3_last_insert_rowid(db_);
  if (!t.commit()) return std::nullopt;
  return id;
}

// A single UPDATE is atomic without a Transaction. SQLite counts a matched row as changed even
// when its values are the same, so 0 changes means that no child has this id.
bool SqliteRecords::updateChild(const ChildProfile& child) {
  Statement st(db_, "UPDATE nino SET dibujo = ?, nombre = ?, palabras = ? WHERE id = ?");
  return st.bind(1, child.picture).bind(2, child.name).bind(3, child.wordChoice).bind(4, child.id).run() &&
         sqlite3_changes(db_) == 1;
}

// Refuses to remove the last child. Games, answers and estimates go by cascade, and
// sqlite3_changes() leaves cascaded rows out, so exactly 1 is expected however long the history.
bool SqliteRecords::removeChild(ChildId child) {
  Transaction t(db_);
  if (!t.begun()) return false;
  Statement count(db_, "SELECT COUNT(*) FROM nino");
  if (count.step() != SQLITE_ROW || count.integer(0) <= 1) return false;
  Statement st(db_, "DELETE FROM nino WHERE id = ?");
  if (!st.bind(1, child).run() || sqlite3_changes(db_) != 1) return false;
  return t.commit();
}

// The game, its answers, the new estimates and the trimming stand or fall together: a failure at
// any step returns before commit() and the history stays as it was.
bool SqliteRecords::saveGame(ChildId child, const GameRecord& game, std::size_t keepGames) {
  Transaction t(db_);
  if (!t.begun() || !childExists(child)) return false;
  Statement add(db_, "INSERT INTO partida (nino, linea) VALUES (?, ?)");
  if (!add.bind(1, child).bind(2, game.line).run()) return fail("a game cannot be stored");
  // Read before the answers go in, since each insert replaces the connection's last row id.
  std::int64_t partida = sqlite3_last_insert_rowid(db_);
  Statement answer(db_,
                   "INSERT INTO respuesta (nino, partida, momento, juego, clase, pregunta, primera, segundos)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  for (const AnswerRecord& a : game.answers) {
    answer.reset();
    answer.bind(1, child).bind(2, partida).bind(3, a.unixSeconds).bind(4, a.game).bind(5, a.kind).bind(6, a.asked);
    answer.bind(7, static_cast<std::int64_t>(a.firstTry ? 1 : 0)).bind(8, static_cast<double>(a.seconds));
    if (!answer.run()) return fail("an answer cannot be stored");
  }
  if (!storeMastery(child, game.mastery)) return false;
  // The oldest games beyond the bound go, their answers with them (cascade).
  Statement trim(db_,
                 "DELETE FROM partida WHERE nino = ?1 AND id NOT IN"
                 " (SELECT id FROM partida WHERE nino = ?1 ORDER BY id DESC LIMIT ?2)");
  if (!trim.bind(1, child).bind(2, static_cast<std::int64_t>(keepGames)).run()) return fail("old games cannot go");
  return t.commit() || fail("a game cannot be committed");
}

// Writes each estimate over the one with the same child, kind and item, or adds it. The values
// replace the old ones and are not summed, and items absent from the list keep theirs. Call it
// inside a transaction, or a failure midway leaves the earlier items written.
bool SqliteRecords::storeMastery(ChildId child, const std::vector<MasteryRecord>& mastery) {
  Statement estimate(db_,
                     "INSERT INTO dominio (nino, clase, item, caja, repaso, ultimo, vistas) VALUES (?, ?, ?, ?, ?, ?, ?)"
                     " ON CONFLICT (nino, clase, item) DO UPDATE SET caja = excluded.caja, repaso = excluded.repaso,"
                     " ultimo = excluded.ultimo, vistas = excluded.vistas");
  for (const MasteryRecord& m : mastery) {
    estimate.reset();
    estimate.bind(1, child).bind(2, m.kind).bind(3, m.item).bind(4, static_cast<std::int64_t>(m.box));
    estimate.bind(5, m.reviewDay).bind(6, m.lastDay).bind(7, static_cast<std::int64_t>(m.seen));
    if (!estimate.run()) return fail("a memory estimate cannot be stored");
  }
  return true;
}

std::vector<std::string> SqliteRecords::gameLines(ChildId child) {
  std::vector<std::string> out;
  Statement st(db_, "SELECT linea FROM partida WHERE nino = ? ORDER BY id");
  st.bind(1, child);
  while (st.step() == SQLITE_ROW) out.push_back(st.text(0));
  return out;
}

// Answers are deleted by child as well as by cascade, because one whose partida is NULL hangs from
// no game. The child stays, and so do the marks in importado: a source imported before is still
// refused after clearing.
bool SqliteRecords::clearGames(ChildId child) {
  Transaction t(db_);
  if (!t.begun()) return false;
  for (const char* sql : {"DELETE FROM partida WHERE nino = ?", "DELETE FROM respuesta WHERE nino = ?",
                          "DELETE FROM dominio WHERE nino = ?"}) {
    Statement st(db_, sql);
    if (!st.bind(1, child).run()) return fail("the history cannot be cleared");
  }
  return t.commit() || fail("the cleared history cannot be committed");
}

// Oldest first, and including answers tied to no game, which games() leaves out.
std::vector<AnswerRecord> SqliteRecords::answers(ChildId child) {
  std::vector<AnswerRecord> out;
  Statement st(db_,
               "SELECT momento, juego, clase, pregunta, primera, segundos FROM respuesta WHERE nino = ? ORDER BY id");
  st.bind(1, child);
  while (st.step() == SQLITE_ROW)
    out.push_back({st.integer(0), st.text(1), st.text(2), st.text(3), st.integer(4) != 0, static_cast<float>(st.real(5))});
  return out;
}

std::vector<MasteryRecord> SqliteRecords::mastery(ChildId child) {
  std::vector<MasteryRecord> out;
  Statement st(db_, "SELECT clase, item, caja, repaso, ultimo, vistas FROM dominio WHERE nino = ? ORDER BY clase, item");
  st.bind(1, child);
  // Columns are matched to the record's fields by position, so a change to the SELECT's order must
  // be made in the braces too.
  while (st.step() == SQLITE_ROW)
    out.push_back({st.text(0), st.text(1), static_cast<int>(st.integer(2)), st.integer(3), st.integer(4),
                   static_cast<int>(st.integer(5))});
  return out;
}

// False covers a source already done, an unknown child and a failure alike. The mark shares the
// transaction with the games, so a failed import leaves no mark and can be tried again.
bool SqliteRecords::importOnce(const std::string& source, ChildId child, const std::vector<std::string>& lines,
                               const std::vector<MasteryRecord>& mastery) {
  Transaction t(db_);
  if (!t.begun() || !childExists(child)) return false;
  // origen is the primary key, so a repeated source inserts nothing and the change count below is
  // 0. plegado starts at 1 because the estimates arrive with the games; rows from before that
  // column got 0.
  Statement mark(db_, "INSERT OR IGNORE INTO importado (origen, plegado) VALUES (?, 1)");
  if (!mark.bind(1, source).run()) return false;
  if (sqlite3_changes(db_) == 0) return false;  // done before
  Statement add(db_, "INSERT INTO partida (nino, linea) VALUES (?, ?)");
  for (const std::string& l : lines) {
    add.reset();
    if (!add.bind(1, child).bind(2, l).run()) return fail("an imported game cannot be stored");
  }
  if (!storeMastery(child, mastery)) return false;
  return t.commit() || fail("the import cannot be committed");
}

std::vector<std::string> SqliteRecords::unfoldedImports() {
  std::vector<std::string> out;
  Statement st(db_, "SELECT origen FROM importado WHERE plegado = 0 ORDER BY origen");
  while (st.step() == SQLITE_ROW) out.push_back(st.text(0));
  return out;
}

// Joins games and answers in one pass over two lists, both in ascending game id, instead of one
// query per game.
std::vector<KeptGame> SqliteRecords::games(ChildId child) {
  std::vector<KeptGame> out;
  std::vector<std::int64_t> ids;
  Statement st(db_, "SELECT id, linea FROM partida WHERE nino = ? ORDER BY id");
  st.bind(1, child);
  while (st.step() == SQLITE_ROW) {
    ids.push_back(st.integer(0));
    out.push_back({st.text(1), {}});
  }
  Statement answers(db_,
                    "SELECT partida, momento, juego, clase, pregunta, primera, segundos FROM respuesta"
                    " WHERE nino = ? AND partida IS NOT NULL ORDER BY partida, id");
  answers.bind(1, child);
  // g only moves forward. With games 3, 5 and 8 and answers for 5, 5 and 8, it steps to index 1
  // for the first two and to 2 for the last; game 3 keeps an empty list.
  std::size_t g = 0;
  while (answers.step() == SQLITE_ROW) {
    std::int64_t partida = answers.integer(0);
    while (g < ids.size() && ids[g] < partida) ++g;
    // An answer whose game is not in the list is passed over. The size test comes first, as ids[g]
    // does not exist past the end.
    if (g == ids.size() || ids[g] != partida) continue;
    out[g].answers.push_back({answers.integer(1), answers.text(2), answers.text(3), answers.text(4),
                              answers.integer(5) != 0, static_cast<float>(answers.real(6))});
  }
  return out;
}

// Replaces the whole estimate of each child listed, while children not listed keep theirs; the
// marks are set for all pending imports at once. False also means there was nothing to fold.
bool SqliteRecords::foldImports(const std::vector<ChildEstimate>& estimates) {
  Transaction t(db_);
  if (!t.begun()) return false;
  // The mark first: a second fold finds nothing to mark and changes nothing.
  if (!exec("UPDATE importado SET plegado = 1 WHERE plegado = 0")) return false;
  if (sqlite3_changes(db_) == 0) return false;
  Statement clear(db_, "DELETE FROM dominio WHERE nino = ?");
  for (const ChildEstimate& e : estimates) {
    // storeMastery() does not remove items missing from its list, so the old rows are deleted
    // first.
    clear.reset();
    if (!clear.bind(1, e.child).run() || !storeMastery(e.child, e.mastery)) return fail("an estimate cannot be folded");
  }
  return t.commit() || fail("the fold cannot be committed");
}

}  // namespace silabeo
