// The host service that keeps what each child did: the children of the device, their finished
// games, every answer and the memory estimate per item. The engine sees only this interface;
// hosts keep it in a database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace silabeo {

using ChildId = std::int64_t;

struct ChildProfile {
  ChildId id = 0;
  std::string picture;     // the animal the child recognises as theirs
  std::string name;        // optional, typed by a grown-up
  std::string wordChoice;  // how the games draw words for this child; empty: at random
  friend bool operator==(const ChildProfile&, const ChildProfile&) = default;
};

// One answer a child gave: what was asked (a word, a syllable or a count) and how it went.
struct AnswerRecord {
  std::int64_t unixSeconds = 0;
  std::string game;
  std::string kind;  // "palabra", "silaba" or "cuenta"
  std::string asked;
  bool firstTry = false;
  float seconds = 0;
  friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

// The memory estimate of one item for one child, as the game's model left it.
struct MasteryRecord {
  std::string kind;  // "palabra" or "silaba"
  std::string item;
  int box = 0;
  std::int64_t reviewDay = 0;  // days since 1970-01-01
  std::int64_t lastDay = 0;
  int seen = 0;
  friend bool operator==(const MasteryRecord&, const MasteryRecord&) = default;
};

// What one finished game adds, written all at once or not at all.
struct GameRecord {
  std::string line;  // the game as the history's text line holds it
  std::vector<AnswerRecord> answers;
  std::vector<MasteryRecord> mastery;  // items whose estimate changed
};

// One kept game with the answers stored with it (none for a game read in from an older store).
struct KeptGame {
  std::string line;
  std::vector<AnswerRecord> answers;
};

// A child's estimate as a whole, to stand in for the one kept.
struct ChildEstimate {
  ChildId child = 0;
  std::vector<MasteryRecord> mastery;
};

class ChildRecords {
 public:
  static constexpr std::size_t kMostChildren = 6;

  virtual ~ChildRecords() = default;

  // Oldest first. Never empty while the records work: the first child exists from the start.
  virtual std::vector<ChildProfile> children() = 0;
  virtual std::optional<ChildId> addChild(const std::string& picture, const std::string& name) = 0;
  virtual bool updateChild(const ChildProfile& child) = 0;
  // Removes the child and everything recorded of them. The last child cannot be removed.
  virtual bool removeChild(ChildId child) = 0;

  // Stores a finished game; the child's games beyond `keepGames` fall away oldest first, and
  // their answers with them (what they taught stays in the estimate).
  virtual bool saveGame(ChildId child, const GameRecord& game, std::size_t keepGames) = 0;
  virtual std::vector<std::string> gameLines(ChildId child) = 0;  // oldest first
  // The child's games, answers and memory estimate go, all at once: a cleared history
  // teaches nothing any more.
  virtual bool clearGames(ChildId child) = 0;
  virtual std::vector<AnswerRecord> answers(ChildId child) = 0;  // oldest first
  virtual std::vector<MasteryRecord> mastery(ChildId child) = 0;

  // Lines from an older store, added once with the estimate they teach (the items whose
  // rows they changed): false when `source` was imported before (or failed).
  virtual bool importOnce(const std::string& source, ChildId child, const std::vector<std::string>& lines,
                          const std::vector<MasteryRecord>& mastery) = 0;

  // Older stores read in by an earlier version, which did not yet teach the estimate what
  // their games hold; empty once every import is folded.
  virtual std::vector<std::string> unfoldedImports() = 0;
  // The child's kept games, oldest first, each with its answers.
  virtual std::vector<KeptGame> games(ChildId child) = 0;
  // All at once: each given child's estimate replaced by the one given, and every import marked
  // folded. False when none was left to fold (nothing changes then) or it failed.
  virtual bool foldImports(const std::vector<ChildEstimate>& estimates) = 0;
};

}  // namespace silabeo
