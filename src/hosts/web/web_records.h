// The children's records in a browser: SQLite in the module's memory, read before the first
// scene from the database image the page keeps in the browser's storage (IndexedDB), and the
// whole image handed back to the page after every change (a finished game, a child added),
// which the page writes in one transaction: a reload at any moment finds the image from
// before the change or after it, never half of one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/child_records.h"
#include "engine/documents.h"
#include "engine/log.h"
#include "hosts/common/sqlite_records.h"

namespace silabeo {

class WebRecords final : public ChildRecords {
 public:
  explicit WebRecords(Log& log) : log_(log) {}

  // The image the page read (empty: there was none). Once; later calls change nothing. An
  // image SQLite refuses is set aside by the page (kept under a key of its own), never lost.
  void open(const std::string& image);
  bool opened() const { return db_ != nullptr; }
  // The records, or nullptr when none can be had (the history then stays in its document).
  ChildRecords* records() { return db_ && db_->ok() ? this : nullptr; }
  // Tests: SQLite's check of the records ("ok" when whole).
  std::string integrity() { return db_ ? db_->integrity() : std::string("none"); }
  // How the page's last write of the image went: refused at the call, or as the page learnt
  // after it (stored). The browser holds the image of the last write that was kept.
  Keeping keeping() const { return keeping_; }
  void stored(Keeping how) { keeping_ = how; }

  std::vector<ChildProfile> children() override { return db_->children(); }
  std::optional<ChildId> addChild(const std::string& picture, const std::string& name) override;
  bool updateChild(const ChildProfile& child) override { return kept(db_->updateChild(child)); }
  bool removeChild(ChildId child) override { return kept(db_->removeChild(child)); }
  bool saveGame(ChildId child, const GameRecord& game, std::size_t keepGames) override {
    return kept(db_->saveGame(child, game, keepGames));
  }
  std::vector<std::string> gameLines(ChildId child) override { return db_->gameLines(child); }
  bool clearGames(ChildId child) override { return kept(db_->clearGames(child)); }
  std::vector<AnswerRecord> answers(ChildId child) override { return db_->answers(child); }
  std::vector<MasteryRecord> mastery(ChildId child) override { return db_->mastery(child); }
  bool importOnce(const std::string& source, ChildId child, const std::vector<std::string>& lines,
                  const std::vector<MasteryRecord>& mastery) override {
    return kept(db_->importOnce(source, child, lines, mastery));
  }
  std::vector<std::string> unfoldedImports() override { return db_->unfoldedImports(); }
  std::vector<KeptGame> games(ChildId child) override { return db_->games(child); }
  bool foldImports(const std::vector<ChildEstimate>& estimates) override { return kept(db_->foldImports(estimates)); }

 private:
  // A change the database took is handed to the page; the game goes on whatever the page says
  // (a refusal is logged there and here: the records in memory stay right for this visit).
  bool kept(bool changed);
  Log& log_;
  std::unique_ptr<SqliteRecords> db_;
  Keeping keeping_ = Keeping::Kept;
};

}  // namespace silabeo
