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
  static constexpr int kSchemaVersion = 2;
  static constexpr const char* kFileName = "silabeo.db";
  static constexpr const char* kFirstPicture = "perro";

  // ":memory:" keeps nothing once closed. A file that is not a database, or of a newer
  // schema, is logged and renamed aside (<file>.bad), and a fresh one is made: the game
  // goes on and nothing in the old file is lost.
  SqliteRecords(const std::string& path, Log& log);
  // An in-memory database read from the bytes of a database file (a browser keeps them). An
  // image that is no database, or of a newer schema, is logged and left out (refusedImage()
  // says so, for its keeper to set it aside): the records start afresh.
  struct FromImage {};
  SqliteRecords(FromImage, const std::string& image, Log& log);
  ~SqliteRecords() override;
  SqliteRecords(const SqliteRecords&) = delete;
  SqliteRecords& operator=(const SqliteRecords&) = delete;

  bool ok() const { return db_ != nullptr; }
  bool refusedImage() const { return refusedImage_; }
  // The whole database as the bytes of a database file; empty when it cannot be had.
  std::string image();

  std::vector<ChildProfile> children() override;
  std::optional<ChildId> addChild(const std::string& picture, const std::string& name) override;
  bool updateChild(const ChildProfile& child) override;
  bool removeChild(ChildId child) override;
  bool saveGame(ChildId child, const GameRecord& game, std::size_t keepGames) override;
  std::vector<std::string> gameLines(ChildId child) override;
  bool clearGames(ChildId child) override;
  std::vector<AnswerRecord> answers(ChildId child) override;
  std::vector<MasteryRecord> mastery(ChildId child) override;
  bool importOnce(const std::string& source, ChildId child, const std::vector<std::string>& lines,
                  const std::vector<MasteryRecord>& mastery) override;
  std::vector<std::string> unfoldedImports() override;
  std::vector<KeptGame> games(ChildId child) override;
  bool foldImports(const std::vector<ChildEstimate>& estimates) override;

  int schemaVersion();
  // SQLite's full check of the database: "ok", or what is wrong.
  std::string integrity();
  // The database's size in bytes (pages in use and free), in memory or on disk alike.
  std::int64_t bytes();

 private:
  bool open(const std::string& path);
  bool load(const std::string& image);
  bool whole();
  void close();
  bool migrate();
  bool exec(const char* sql);
  bool fail(const std::string& what);
  bool childExists(ChildId child);
  bool storeMastery(ChildId child, const std::vector<MasteryRecord>& mastery);
  std::string path_;
  Log& log_;
  sqlite3* db_ = nullptr;
  bool refusedImage_ = false;
};

}  // namespace silabeo
