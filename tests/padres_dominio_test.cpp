// The memory estimate: what a run of answers makes known, learning or not yet, who is blamed
// for a miss, and when each item comes back for review.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "parents/Dominio.h"
#include "parents/EligePalabras.h"
#include "parents/SilabasDePalabra.h"

using namespace silabeo;

namespace {

using Nivel = Dominio::Nivel;
// Days are plain whole numbers, so a review one day later is kHoy + 1; the tests below depend on
// distances between days, not on this value.
constexpr std::int64_t kHoy = 20500;

struct Caso {
  const char* nombre;
  std::vector<bool> respuestas;  // a syllable asked on its own, one answer a day
  Nivel nivel;
  int caja;
  int diasAlRepaso;
};

// A right answer moves the syllable up one box and a miss sends it back to box 0; from box 2 on it
// counts as known. Miss, right, miss, right, miss, right gives boxes 0, 1, 0, 1, 0, 1, which stays
// short of known. Eight right answers stop at box 5, whose interval is 16 days.
TEST(Dominio, ARunOfAnswersLeavesTheSyllableInItsBoxWithItsReviewDay) {
  const std::vector<Caso> casos = {
      {"never asked", {}, Nivel::NoVista, 0, 0},
      {"one miss", {false}, Nivel::Aprendiendo, 0, 0},
      {"one right", {true}, Nivel::Aprendiendo, 1, 1},
      {"two right in a row is known", {true, true}, Nivel::Sabida, 2, 2},
      {"three right", {true, true, true}, Nivel::Sabida, 3, 4},
      {"a miss after three right starts over", {true, true, true, false}, Nivel::Aprendiendo, 0, 0},
      {"a lucky guess between misses is not knowledge", {false, true, false, true, false, true}, Nivel::Aprendiendo, 1, 1},
      {"the top box holds", {true, true, true, true, true, true, true, true}, Nivel::Sabida, 5, 16},
  };
  for (const Caso& c : casos) {
    Dominio d;
    std::int64_t dia = kHoy;
    for (bool bien : c.respuestas) d.silaba("ca", bien, dia++);
    // The answers go in as "ca" and are looked up as "CA" and "Ca": all three spellings must reach
    // the same row.
    EXPECT_EQ(d.nivel(Dominio::kSilaba, "CA"), c.nivel) << c.nombre;
    const MasteryRecord* f = d.fila(Dominio::kSilaba, "Ca");
    if (c.respuestas.empty()) {
      EXPECT_EQ(f, nullptr) << c.nombre;
      continue;
    }
    ASSERT_NE(f, nullptr) << c.nombre;
    EXPECT_EQ(f->box, c.caja) << c.nombre;
    // The interval runs from the last answer. Three right answers on days 0, 1 and 2 put the
    // review on day 6: last day 2 plus the 4 days of box 3.
    EXPECT_EQ(f->reviewDay - f->lastDay, c.diasAlRepaso) << c.nombre;
    EXPECT_EQ(f->seen, static_cast<int>(c.respuestas.size())) << c.nombre;
  }
}

TEST(Dominio, AWordCreditsItsSyllablesAndAMissBlamesOnlyThoseNotYetKnown) {
  Dominio d;
  // Two right answers on the same day are enough for box 2; no day has to pass between them.
  for (int i = 0; i < 2; ++i) d.silaba("Pe", true, kHoy);
  ASSERT_TRUE(d.sabida(Dominio::kSilaba, "PE"));
  d.palabra("PERRO", {"Pe", "rro"}, false, kHoy);
  EXPECT_TRUE(d.sabida(Dominio::kSilaba, "PE")) << "a known syllable is not blamed for its neighbour";
  EXPECT_EQ(d.nivel(Dominio::kSilaba, "RRO"), Nivel::Aprendiendo);
  EXPECT_EQ(d.fila(Dominio::kPalabra, "PERRO")->box, 0);

  // RRO and PERRO start from box 0, so three right answers take them past box 2. PE is credited
  // along with them, which is why its box is read afterwards and not written as a number.
  for (int i = 0; i < 3; ++i) d.palabra("PERRO", {"Pe", "rro"}, true, kHoy + 1);
  EXPECT_TRUE(d.sabida(Dominio::kSilaba, "RRO"));
  EXPECT_TRUE(d.sabida(Dominio::kPalabra, "PERRO"));

  // Every syllable known and still a miss: each steps down one box and comes back sooner.
  int antes = d.fila(Dominio::kSilaba, "PE")->box;
  d.palabra("PERRO", {"Pe", "rro"}, false, kHoy + 2);
  EXPECT_EQ(d.fila(Dominio::kSilaba, "PE")->box, antes - 1);
  // An upper bound, so an earlier review day passes too. From box 3, for example, PE would drop to
  // box 2 and be due by kHoy + 4: the day of the miss, kHoy + 2, plus 2 days.
  EXPECT_LE(d.fila(Dominio::kSilaba, "PE")->reviewDay, kHoy + 2 + Dominio::kRepaso[static_cast<std::size_t>(antes - 1)]);
}

TEST(Dominio, AnItemIsDueOnItsReviewDayAndTheRecordsGetOnlyWhatChanged) {
  Dominio d;
  d.silaba("Ma", true, kHoy);
  d.silaba("Sa", true, kHoy);
  // cambios() hands over the rows touched since the last call and forgets them, so a caller that
  // drops the result loses those changes.
  auto primeros = d.cambios();
  EXPECT_EQ(primeros.size(), 2u);
  EXPECT_TRUE(d.cambios().empty()) << "handed over once";

  Dominio leido(primeros);  // as the records give it back
  EXPECT_FALSE(leido.toca(Dominio::kSilaba, "MA", kHoy));
  EXPECT_TRUE(leido.toca(Dominio::kSilaba, "MA", kHoy + 1));
  EXPECT_FALSE(leido.toca(Dominio::kSilaba, "LA", kHoy + 100)) << "never seen is not a review";
  // Two rows were loaded and one is answered, so only MA may come out as changed. Its seen goes
  // from the stored 1 to 2, since a miss counts as seen too.
  leido.silaba("Ma", false, kHoy + 1);
  auto despues = leido.cambios();
  ASSERT_EQ(despues.size(), 1u);
  EXPECT_EQ(despues[0].item, "MA");
  EXPECT_EQ(despues[0].seen, 2);
}

TEST(Dominio, BrokenStoredBoxesAreHeldToTheBoxesThereAre) {
  // Boxes 99 and -3 are already pulled into range when the rows are looked up, before any new
  // answer.
  Dominio d({{Dominio::kSilaba, "ca", 99, kHoy, kHoy, 4}, {Dominio::kSilaba, "ma", -3, kHoy, kHoy, 1}});
  EXPECT_EQ(d.fila(Dominio::kSilaba, "CA")->box, Dominio::kCajas - 1);
  EXPECT_EQ(d.fila(Dominio::kSilaba, "MA")->box, 0);
  d.silaba("ca", true, kHoy);  // never an index past the table of intervals
  EXPECT_EQ(d.fila(Dominio::kSilaba, "CA")->reviewDay, kHoy + Dominio::kRepaso.back());
}

TEST(Dominio, TheWordsOfTheGamesSplitAsTheirListDoes) {
  EXPECT_EQ(SilabasDePalabra::de("MARIPOSA"), (std::vector<std::string>{"ma", "ri", "po", "sa"}));
  EXPECT_EQ(SilabasDePalabra::de("Pez"), (std::vector<std::string>{"pez"}));
  EXPECT_EQ(SilabasDePalabra::de("DELFÍN"), (std::vector<std::string>{"del", "fín"}));
  EXPECT_EQ(SilabasDePalabra::de("LÁPIZ"), (std::vector<std::string>{"lá", "piz"})) << "game 4's words too";
  // A word outside the list gives an empty result and not a guessed split, so callers must be
  // ready for no syllables.
  EXPECT_TRUE(SilabasDePalabra::de("NADA").empty());
}

}  // namespace

namespace {

std::vector<EligePalabras::Candidata> pocas() {
  return {{"SOL", {"Sol"}}, {"PAN", {"Pan"}}, {"SAPO", {"Sa", "po"}}, {"PATO", {"Pa", "to"}}, {"TOMATE", {"To", "ma", "te"}}};
}

// Turns count from 0, so turns 4 and 9 are the fifth ones. There a word due for review goes first;
// failing that, a bad game gets a word right last time or known. Otherwise the draw stays at the
// frontier, among the words with the fewest unknown syllables: SAPO and PATO have two, TOMATE
// three.
TEST(EligePalabras, FourOfFiveAtTheFrontierTheFifthDueForReviewOrASureWordWhileTheGameGoesBadly) {
  EligePalabras elige(pocas());
  Dominio d;
  // Two right answers reach box 2 with its 2-day interval: SOL fell due on kHoy - 8, PAN falls due
  // on kHoy + 2.
  for (int i = 0; i < 2; ++i) {
    d.palabra("SOL", {"Sol"}, true, kHoy - 10);  // known long ago: due for review
    d.palabra("PAN", {"Pan"}, true, kHoy);       // known today: not due
  }
  // SA, PO, PA and TO are the first four in list order. They reach just SAPO, PATO and TOMATE,
  // three words, so MA and TE follow until the list has no more.
  EXPECT_EQ(elige.frontera(d), (std::vector<std::string>{"SA", "PO", "PA", "TO", "MA", "TE"}))
      << "four syllables, and more while fewer than five words hold one";
  Dominio sinRepaso;  // SOL and PAN known today: nothing due
  for (int i = 0; i < 2; ++i) {
    sinRepaso.palabra("SOL", {"Sol"}, true, kHoy);
    sinRepaso.palabra("PAN", {"Pan"}, true, kHoy);
  }
  // A copy, so the answers below leave sinRepaso as it was. SA and PO reach box 1: right last
  // time, not yet known, and due tomorrow, so no review gets in the way.
  Dominio afianzando = sinRepaso;  // ... and SA and PO right once
  afianzando.silaba("Sa", true, kHoy);
  afianzando.silaba("Po", true, kHoy);
  const EnJuegoHastaAhora mal{4, 2}, bien{4, 4};
  struct Caso {
    const char* nombre;
    const Dominio& dominio;
    int turno;
    EnJuegoHastaAhora juego;
    std::vector<std::string> puede;
  };
  const std::vector<Caso> casos = {
      {"the first turn", d, 0, {}, {"SAPO", "PATO"}},
      {"the fourth turn", d, 3, bien, {"SAPO", "PATO"}},
      {"the fifth, something due", d, 4, bien, {"SOL"}},
      {"the fifth, something due, going badly", d, 4, mal, {"SOL"}},
      {"the fifth, nothing due, going badly: a known word", sinRepaso, 4, mal, {"SOL", "PAN"}},
      {"the fifth, going badly: first a word right last time", afianzando, 4, mal, {"SAPO"}},
      {"the fifth, going well: the frontier", afianzando, 4, bien, {"SAPO", "PATO"}},
      {"the fifth, nothing due, going well: the frontier", sinRepaso, 9, bien, {"SAPO", "PATO"}},
  };
  Random azar(3);
  for (const Caso& c : casos)
    for (int vez = 0; vez < 20; ++vez) {
      // elige() returns an index into palabras(), not a word. The twenty draws check that nothing
      // outside puede turns up; they do not ask that each allowed word appears.
      const std::string& w = elige.palabras()[elige.elige(c.dominio, kHoy, c.turno, {}, azar, c.juego)].palabra;
      EXPECT_NE(std::find(c.puede.begin(), c.puede.end(), w), c.puede.end()) << c.nombre << " drew " << w;
    }
}

TEST(EligePalabras, AFrontierWordComesBackOnlyAfterEveryOtherNeverTwiceInARowAndEveryDrawFindsAWord) {
  EligePalabras elige(pocas());
  Dominio nada;
  Random azar(5);
  // Nothing known: the frontier words with the fewest unknown syllables are the one-syllable ones.
  std::vector<std::size_t> hechas;
  for (int turno = 0; turno < 10; ++turno) {
    std::size_t i = elige.elige(nada, kHoy, turno, hechas, azar);
    ASSERT_LT(i, elige.palabras().size());
    if (!hechas.empty()) {
      EXPECT_NE(i, hechas.back()) << "turn " << turno;
    }
    // With five words, turns 0 to 4 must use each one once; from turn 5 on a word may return,
    // though not back to back.
    if (turno < 5) {
      EXPECT_EQ(std::count(hechas.begin(), hechas.end(), i), 0) << "turn " << turno << ": every word before a repeat";
    }
    hechas.push_back(i);
  }
  // 0 is also a real index when the list has words, so a caller must check for an empty list
  // before using it.
  EXPECT_EQ(EligePalabras({}).elige(nada, kHoy, 0, {}, azar), 0u) << "an empty list gives no index past it";
}

}  // namespace
