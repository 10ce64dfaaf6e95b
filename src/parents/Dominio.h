// What one child knows, item by item (syllables and words): a Leitner box per item and the
// day it is due for review, updated by every answer. Pure logic: the records keep its rows.
//
// Why Leitner boxes: the state is one small integer per item, the rule is one a grown-up can
// be told ("known after two right at the first try in a row, back to the start after a
// miss"), and it needs no fitted parameters (there is no data of this age group to fit an
// exponential forgetting curve to). Two in a row, not three: every turn offers four or five
// answers, so a lucky guess survives two of them 1 in 16 at worst, and a child who has learnt
// a syllable moves on to the next a turn sooner instead of being asked it again.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/child_records.h"

namespace silabeo {

class Dominio {
 public:
  static constexpr int kCajas = 6;     // boxes 0 (missed last time, or never right) to 5
  static constexpr int kSabida = 2;    // from this box on an item counts as known
  // Days from an answer to the next review, by the box it leaves the item in.
  static constexpr std::array<int, kCajas> kRepaso = {0, 1, 2, 4, 8, 16};
  static constexpr const char* kSilaba = "silaba";
  static constexpr const char* kPalabra = "palabra";

  enum class Nivel { NoVista, Aprendiendo, Sabida };

  Dominio() = default;
  explicit Dominio(const std::vector<MasteryRecord>& filas);

  // A word answered: the word moves and so do its syllables. Right at the first try lifts each
  // syllable one box. A miss sends the word back to box 0 and blames the weakest of the
  // syllables not yet known (those in the lowest box) back to box 0; when all were known, the fault is in one of them and each drops one box, so that
  // it comes back soon.
  void palabra(const std::string& palabra, const std::vector<std::string>& silabas, bool aLaPrimera,
               std::int64_t dia);
  // A syllable asked on its own.
  void silaba(const std::string& silaba, bool aLaPrimera, std::int64_t dia);

  Nivel nivel(const std::string& clase, const std::string& item) const;
  bool sabida(const std::string& clase, const std::string& item) const { return nivel(clase, item) == Nivel::Sabida; }
  bool toca(const std::string& clase, const std::string& item, std::int64_t dia) const;  // due for review
  const MasteryRecord* fila(const std::string& clase, const std::string& item) const;

  // The rows changed since the last call, for the records.
  std::vector<MasteryRecord> cambios();
  std::vector<MasteryRecord> filas() const;

  // Items are kept in capitals: "Ca" and "CA" are one syllable.
  static std::string clave(const std::string& item);

 private:
  MasteryRecord& de(const std::string& clase, const std::string& item);
  void mueve(MasteryRecord& f, int caja, std::int64_t dia);
  std::map<std::pair<std::string, std::string>, MasteryRecord> filas_;
  std::map<std::pair<std::string, std::string>, bool> cambiadas_;
};

}  // namespace silabeo
