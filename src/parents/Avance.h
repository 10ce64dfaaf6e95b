// What the syllable map shows of one child, worked out from their records: each syllable's
// level in progression order, the words due for review, and the syllables known at the end of
// each of the last weeks (the answers replayed day by day through the same estimate).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/child_records.h"
#include "parents/Dominio.h"

namespace silabeo {

class Avance {
 public:
  static constexpr int kSemanas = 8;

  struct Silaba {
    std::string silaba;
    Dominio::Nivel nivel = Dominio::Nivel::NoVista;
  };
  std::vector<Silaba> silabas;          // in progression order
  std::vector<std::string> repasar;     // words due today, most overdue first
  std::vector<int> sabidasPorSemana;    // kSemanas entries, oldest first, ending this week

  static Avance de(const std::vector<MasteryRecord>& dominio, const std::vector<AnswerRecord>& respuestas,
                   std::int64_t hoy, int utcOffsetSeconds);
};

}  // namespace silabeo
