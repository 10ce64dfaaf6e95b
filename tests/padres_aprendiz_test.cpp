// Simulated learners: a month of daily ten-minute sessions by a bot that knows some syllables,
// answers right when it knows every syllable of the word, guesses otherwise (one in three
// right at the first try, else wrong then right), and learns a syllable after being right on
// it a few times in words with at most one other syllable it cannot read. The estimate must agree
// with what the bot really knows, and choosing "según lo que sabe" must teach more than
// drawing at random.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/kit/Catalogo.h"
#include "parents/Dominio.h"
#include "parents/EligePalabras.h"

using namespace silabeo;

namespace {

constexpr int kDias = 30;
constexpr int kPartidasPorDia = 4;    // ten minutes: four games of ten words
constexpr int kPalabrasPorPartida = 10;
constexpr int kVecesParaAprender = 4;
constexpr int kDesconocidasParaAprender = 2;  // a word with more unknown syllables teaches nothing
constexpr std::int64_t kPrimerDia = 20500;

// Short words first, as a progression would put them.
std::vector<EligePalabras::Candidata> lista() {
  std::vector<EligePalabras::Candidata> out;
  for (int n = 1; n <= 4; ++n)
    for (const Palabra& p : Catalogo::cuenta())
      if (p.silabas == n) out.push_back({p.escrita, Catalogo::partes(p)});
  return out;
}

class Aprendiz {
 public:
  Aprendiz(const std::set<std::string>& sabe, std::uint32_t semilla) : sabe_(sabe), azar_(semilla) {}

  // Answers one word: whether it was right at the first try. Learns from it.
  bool responde(const EligePalabras::Candidata& c) {
    int desconocidas = 0;
    for (const std::string& s : c.silabas) desconocidas += sabe_.count(s) == 0 ? 1 : 0;
    bool bien = desconocidas == 0 || azar_.below(3) == 0;
    // It is right in the end either way; a syllable is learnt only among few unknown ones.
    if (desconocidas <= kDesconocidasParaAprender)
      for (const std::string& s : c.silabas)
        if (sabe_.count(s) == 0 && ++veces_[s] >= kVecesParaAprender) sabe_.insert(s);
    return bien;
  }
  bool sabe(const std::string& s) const { return sabe_.count(s) != 0; }
  std::size_t cuantas() const { return sabe_.size(); }

 private:
  std::set<std::string> sabe_;
  std::map<std::string, int> veces_;
  Random azar_;
};

struct Resultado {
  double acuerdo = 0;          // share of syllables where the estimate and the bot agree
  double enFrontera = 0;       // share of draws at the frontier
  double enFronteraSemana = 0; // ... in the first week, while there is most to learn
  double aLaPrimera = 0;       // share of answers right at the first try
  std::size_t sabidas = 0;     // syllables the bot knows at the end
  std::size_t alaSemana = 0;   // ... after the first week
};

Resultado unMes(bool segunLoQueSabe, std::uint32_t semilla) {
  EligePalabras elige(lista());
  const auto& palabras = elige.palabras();
  // It starts knowing the vowels and two common syllables, wherever they stand in the list.
  std::set<std::string> inicio = {"E", "O", "A", "PE", "CO"};
  Aprendiz bot(inicio, semilla);
  Dominio dominio;
  Random azar(semilla * 7919u + 1u);
  int draws = 0, frontera = 0, bien = 0, drawsSemana = 0, fronteraSemana = 0;
  std::size_t alaSemana = 0;
  for (int dia = 0; dia < kDias; ++dia) {
    if (dia == 7) alaSemana = bot.cuantas();
    for (int partida = 0; partida < kPartidasPorDia; ++partida) {
      std::vector<std::size_t> hechas;
      for (int turno = 0; turno < kPalabrasPorPartida; ++turno) {
        std::size_t i = 0;
        if (segunLoQueSabe) {
          i = elige.elige(dominio, kPrimerDia + dia, turno, hechas, azar);
        } else {
          do i = static_cast<std::size_t>(azar.range(0, static_cast<int>(palabras.size())));
          while (std::find(hechas.begin(), hechas.end(), i) != hechas.end());
        }
        hechas.push_back(i);
        const auto& c = palabras[i];
        ++draws;
        int f = elige.enFrontera(c, elige.frontera(dominio)) ? 1 : 0;
        frontera += f;
        if (dia < 7) {
          ++drawsSemana;
          fronteraSemana += f;
        }
        bool ok = bot.responde(c);
        bien += ok ? 1 : 0;
        dominio.palabra(c.palabra, c.silabas, ok, kPrimerDia + dia);
      }
    }
  }
  Resultado r;
  int acuerdo = 0;
  for (const std::string& s : elige.progresion()) acuerdo += dominio.sabida(Dominio::kSilaba, s) == bot.sabe(s) ? 1 : 0;
  r.acuerdo = static_cast<double>(acuerdo) / static_cast<double>(elige.progresion().size());
  r.enFrontera = static_cast<double>(frontera) / draws;
  r.enFronteraSemana = static_cast<double>(fronteraSemana) / drawsSemana;
  r.aLaPrimera = static_cast<double>(bien) / draws;
  r.sabidas = bot.cuantas();
  r.alaSemana = alaSemana;
  return r;
}

TEST(SimulatedLearners, AMonthSegunLoQueSabeTeachesMoreAndTheEstimateAgreesWithWhatTheyKnow) {
  constexpr int kAprendices = 20;
  Resultado segun, azar;
  for (std::uint32_t semilla = 1; semilla <= kAprendices; ++semilla) {
    Resultado a = unMes(true, semilla), b = unMes(false, semilla);
    segun.acuerdo += a.acuerdo / kAprendices;
    segun.enFrontera += a.enFrontera / kAprendices;
    segun.enFronteraSemana += a.enFronteraSemana / kAprendices;
    azar.enFronteraSemana += b.enFronteraSemana / kAprendices;
    segun.aLaPrimera += a.aLaPrimera / kAprendices;
    segun.sabidas += a.sabidas;
    segun.alaSemana += a.alaSemana;
    azar.alaSemana += b.alaSemana;
    azar.acuerdo += b.acuerdo / kAprendices;
    azar.enFrontera += b.enFrontera / kAprendices;
    azar.aLaPrimera += b.aLaPrimera / kAprendices;
    azar.sabidas += b.sabidas;
  }
  const double total = static_cast<double>(EligePalabras(lista()).progresion().size());
  std::printf("simulated month, %d learners, %.0f syllables:\n", kAprendices, total);
  std::printf("  según lo que sabe: agreement %.1f %%, at the frontier %.1f %% (%.1f %% in the first week), right at first try %.1f %%, known %.1f (%.1f after a week)\n",
              100 * segun.acuerdo, 100 * segun.enFrontera, 100 * segun.enFronteraSemana, 100 * segun.aLaPrimera,
              static_cast<double>(segun.sabidas) / kAprendices, static_cast<double>(segun.alaSemana) / kAprendices);
  std::printf("  al azar:           agreement %.1f %%, at the frontier %.1f %% (%.1f %% in the first week), right at first try %.1f %%, known %.1f (%.1f after a week)\n",
              100 * azar.acuerdo, 100 * azar.enFrontera, 100 * azar.enFronteraSemana, 100 * azar.aLaPrimera,
              static_cast<double>(azar.sabidas) / kAprendices, static_cast<double>(azar.alaSemana) / kAprendices);
  EXPECT_GT(segun.acuerdo, 0.9);
  EXPECT_GT(azar.acuerdo, 0.9);
  // The word list is small: by the month's end both have learnt all they can from it, so the
  // difference shows in the first week.
  EXPECT_GT(segun.enFronteraSemana, 0.5);
  EXPECT_GT(segun.alaSemana, azar.alaSemana);
  EXPECT_GE(segun.sabidas, azar.sabidas);
}

}  // namespace
