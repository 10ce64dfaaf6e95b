// Keeps the children's records in one SQLite database: a schema version with migrations,
// every change in one transaction, bound parameters only. Used by the desktop, headless and
// browser hosts alike.
#pragma once

#include <cstdint>
#include <string>

#include "engine/child_records.h"
#include "engine/log.h"

struct sqlite3;

namespace silabeo {

class SqliteRecords final : public ChildRecords {
 public:
  static constexpr int kSchemaVersion = 1;
  static constexpr const char* kFileName = "silabeo.db";
  static constexpr const char* kFirstPicture = "perro";

  // ":memory:" keeps nothing once closed. A file that is not a database, or of a newer
  // schema, is logged and renamed aside (<file>.bad), and a fresh one is made: the game
  // goes on and nothing in the old file is lost.
  SqliteRecords(const std::string& path, Log& log);
  ~SqliteRecords() override;
  SqliteRecords(const SqliteRecords&) = delete;
  SqliteRecords& operator=(const SqliteRecords&) = delete;

  bool ok() const { return db_ != nullptr; }

  std::vector<ChildProfile> children() override;
  std::optional<ChildId> addChild(const std::string& picture, const std::string& name) override;
  bool updateChild(const ChildProfile& child) override;
  bool removeChild(ChildId child) override;
  bool saveGame(ChildId child, const GameRecord& game, std::size_t keepGames) override;
  std::vector<std::string> gameLines(ChildId child) override;
  bool clearGames(ChildId child) override;
  std::vector<AnswerRecord> answers(ChildId child) override;
  std::vector<MasteryRecord> mastery(ChildId child) override;
  bool importOnce(const std::string& source, ChildId child, const std::vector<std::string>& lines) override;

  int schemaVersion();
  // The database's size in bytes (pages in use and free), in memory or on disk alike.
  std::int64_t bytes();

 private:
  bool open(const std::string& path);
  bool migrate();
  bool exec(const char* sql);
  bool fail(const std::string& what);
  bool childExists(ChildId child);
  std::string path_;
  Log& log_;
  sqlite3* db_ = nullptr;
};

}  // namespace silabeo
