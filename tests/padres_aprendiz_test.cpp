// Simulated learners: a month of daily ten-minute sessions (one game of each of the four games)
// by a bot that knows some syllables. It is right at the first try when it knows what a turn
// asks (every syllable of the word in games 1 and 2, the missing syllable in games 3 and 4),
// otherwise it guesses among the answers on the screen and is right in the end; it learns a
// syllable after being right on it a few times, the same way whichever way the words are
// drawn. The turns are drawn as the games draw them: "según lo que sabe" through the same
// choosers the games call, each seeing the estimate with the game's answers so far, "al azar"
// as the games' own draws do. The estimate must agree with what the bot really knows, and
// "según lo que sabe" must teach more than drawing at random, after a week and after a month.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/text.h"
#include "games/kit/Catalogo.h"
#include "games/pasoapaso/PalabrasFamilia.h"
#include "engine/child_records.h"
#include "parents/Dominio.h"
#include "parents/EligePalabras.h"
#include "parents/EligeTurno.h"
#include "parents/MarcaFamilia.h"
#include "parents/Progresion.h"
#include "parents/SegunLoQueSabe.h"
#include "parents/SilabasDePalabra.h"

using namespace silabeo;

namespace {

using Candidata = EligePalabras::Candidata;

constexpr int kDias = 30;
constexpr int kTurnos = 10;  // every game: ten words (game 4: two rounds of five)
constexpr int kVecesParaAprender = 4;
constexpr int kDesconocidasParaAprender = 2;  // a word with more unknown syllables teaches none of them
constexpr std::int64_t kPrimerDia = 20500;
constexpr std::size_t kFronteraMedida = 4;  // syllables of the child's frontier, as measured here
const std::vector<std::string> kFamiliasJuego4 = {"M", "P", "S", "L", "T", "D", "R"};

class Aprendiz {
 public:
  Aprendiz(const std::set<std::string>& sabe, std::uint32_t semilla) : sabe_(sabe), azar_(semilla) {}

  // A whole word judged among `opciones` answers (its syllable count, the odd one out).
  bool palabra(const Candidata& c, int opciones) {
    int desconocidas = 0;
    for (const std::string& s : c.silabas) desconocidas += sabe(s) ? 0 : 1;
    bool bien = desconocidas == 0 || azar_.below(static_cast<std::uint32_t>(opciones)) == 0;
    if (desconocidas <= kDesconocidasParaAprender)
      for (const std::string& s : c.silabas) practica(s);
    return bien;
  }
  // One syllable picked among `opciones` cards.
  bool silaba(const std::string& s, int opciones) {
    bool bien = sabe(s) || azar_.below(static_cast<std::uint32_t>(opciones)) == 0;
    practica(s);
    return bien;
  }
  bool sabe(const std::string& s) const { return sabe_.count(Dominio::clave(s)) != 0; }
  std::size_t cuantas(const std::vector<std::string>& de) const {
    return static_cast<std::size_t>(std::count_if(de.begin(), de.end(), [&](const std::string& s) { return sabe(s); }));
  }

 private:
  // Right in the end, so it counts towards learning.
  void practica(const std::string& s) {
    std::string k = Dominio::clave(s);
    if (sabe_.count(k) == 0 && ++veces_[k] >= kVecesParaAprender) sabe_.insert(k);
  }
  std::set<std::string> sabe_;
  std::map<std::string, int> veces_;
  Random azar_;
};

// One answer of a game, as the games record it.
struct Respuesta {
  Candidata palabra;
  std::string silaba;  // empty: the word was asked about
  bool bien = false;
  bool enFrontera = false;  // when drawn
  bool enSuFrontera = false;  // ... at the frontier among what its game asks about
  bool quedaSuya = false;   // its game had something left to teach when it was drawn
  bool nueva = false;       // the estimate did not hold it known when drawn
};

struct Listas {
  std::vector<std::string> cuenta, locas;  // games 1-2 and 3, as written, in the games' own order
  std::vector<Candidata> cuentaC, locasC;
  std::vector<std::vector<std::size_t>> grupos;  // game 2: cuenta's indexes by syllable count
  std::vector<std::string> progresion;
  std::set<std::string> preguntadas;  // the syllables some game asks about
  std::array<std::set<std::string>, 5> preguntadasPor;  // ... by game (1 to 4)
  EligePalabras eligeCuenta{{}}, eligeLocas{{}};  // games 1-2 and 3's words in progression order
  Listas();
};

// Game 4's words for a family's syllable, as the exercise finds them.
std::vector<Candidata> palabrasCon(const std::string& silaba);
// The syllable of the word the card `silaba` fills, as the word writes it.
std::string comoSeEscribe(const Candidata& c, const std::string& silaba);

Listas::Listas() {
    for (const Palabra& p : Catalogo::cuenta()) cuenta.push_back(p.escrita);
    for (const Palabra* p : Catalogo::locas()) locas.push_back(p->escrita);
    for (const std::string& w : cuenta) cuentaC.push_back({w, SilabasDePalabra::de(w)});
    for (const std::string& w : locas) locasC.push_back({w, SilabasDePalabra::de(w)});
    grupos.resize(4);
    for (std::size_t i = 0; i < cuentaC.size(); ++i)
      grupos[std::clamp<std::size_t>(cuentaC[i].silabas.size(), 1, 4) - 1].push_back(i);
    progresion = EligePalabras(Progresion::palabras()).progresion();
    eligeCuenta = EligePalabras(Progresion::de(cuenta).candidatas);
    eligeLocas = EligePalabras(Progresion::de(locas).candidatas);
    // Games 1 and 2 judge whole words, game 3 the first or last syllable, game 4 its families'.
    for (const Candidata& c : cuentaC)
      for (const std::string& s : c.silabas) preguntadasPor[1].insert(Dominio::clave(s));
    preguntadasPor[2] = preguntadasPor[1];
    for (const Candidata& c : locasC) {
      preguntadasPor[3].insert(Dominio::clave(c.silabas.front()));
      preguntadasPor[3].insert(Dominio::clave(c.silabas.back()));
    }
    for (const std::string& f : kFamiliasJuego4)
      for (const char* v : MarcaFamilia::kVocales)
        for (const Candidata& c : palabrasCon(f + v)) preguntadasPor[4].insert(Dominio::clave(comoSeEscribe(c, f + v)));
    for (const auto& p : preguntadasPor) preguntadas.insert(p.begin(), p.end());
}

// Game 4's words for a family's syllable, as the exercise finds them.
std::vector<Candidata> palabrasCon(const std::string& silaba) {
  std::vector<Candidata> out;
  for (const PalabraFamilia& p : PalabrasFamilia::todas())
    for (std::size_t k = 0; k < p.silabas.size(); ++k)
      if (text::toUpper(text::stripAccents(p.silabas[k])) == silaba && p.suenaComo(k, silaba[0])) {
        out.push_back({p.escrita, p.silabas});
        break;
      }
  return out;
}

// The syllable of the word the card `silaba` fills, as the word writes it.
std::string comoSeEscribe(const Candidata& c, const std::string& silaba) {
  for (const std::string& s : c.silabas)
    if (text::toUpper(text::stripAccents(s)) == silaba) return s;
  return silaba;
}

std::size_t alAzarSin(Random& azar, std::size_t n, const std::vector<std::size_t>& hechas) {
  std::size_t i = 0;
  do i = static_cast<std::size_t>(azar.range(0, static_cast<int>(n)));
  while (hechas.size() < n && std::find(hechas.begin(), hechas.end(), i) != hechas.end());
  return i;
}

// The child's frontier among `preguntadas` (the syllables some game, or one game, asks about;
// the others of the words, never asked, would stay at it for ever): the first of them not
// known yet, in progression order.
std::vector<std::string> fronteraDelNino(const Dominio& d, const Listas& l, const std::set<std::string>& preguntadas) {
  std::vector<std::string> out;
  for (const std::string& s : l.progresion) {
    if (preguntadas.count(s) == 0 || d.sabida(Dominio::kSilaba, s)) continue;
    out.push_back(s);
    if (out.size() >= kFronteraMedida) break;
  }
  return out;
}

// An answer counts in the estimate as it comes, as the games' choosers see it.
struct Partida {
  SegunLoQueSabe::Estado& e;
  const Listas& l;
  int juego;
  std::vector<Respuesta> respuestas;
  bool en(const std::vector<std::string>& borde, const Respuesta& x) const {
    auto es = [&](const std::string& s) { return std::find(borde.begin(), borde.end(), Dominio::clave(s)) != borde.end(); };
    return x.silaba.empty() ? std::any_of(x.palabra.silabas.begin(), x.palabra.silabas.end(), es) : es(x.silaba);
  }
  // The frontier in the game's own words, in their progression order (the syllables a new
  // child meets first in this game); game 4's: the family to learn next.
  std::vector<std::string> suFrontera() const {
    if (juego != 4) return (juego == 3 ? l.eligeLocas : l.eligeCuenta).frontera(e.dominio);
    std::vector<std::string> out;
    std::string f = MarcaFamilia::siguiente(e.dominio, kFamiliasJuego4);
    if (!f.empty())
      for (const char* v : MarcaFamilia::kVocales)
        for (const Candidata& c : palabrasCon(f + v)) {
          std::string s = Dominio::clave(comoSeEscribe(c, f + v));
          if (!e.dominio.sabida(Dominio::kSilaba, s) && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        }
    return out;
  }
  void anota(Respuesta x) {
    x.enFrontera = en(fronteraDelNino(e.dominio, l, l.preguntadas), x);
    const std::vector<std::string> suya = suFrontera();
    x.enSuFrontera = en(suya, x);
    x.quedaSuya = !suya.empty();
    x.nueva = x.silaba.empty() ? !EligeTurno::sabida(e.dominio, x.palabra) : !e.dominio.sabida(Dominio::kSilaba, x.silaba);
    e.anota(x.silaba.empty() ? AnswerRecord{0, "", Dominio::kPalabra, x.palabra.palabra, x.bien, 0}
                             : AnswerRecord{0, "", Dominio::kSilaba, x.silaba, x.bien, 0});
    respuestas.push_back(x);
  }
};

// The ten answers of one game of `juego` (1 to 4).
std::vector<Respuesta> unJuego(int juego, bool segun, SegunLoQueSabe::Estado& e, const Listas& l, Aprendiz& bot,
                               Random& azar) {
  e.juego = {};
  Partida out{e, l, juego, {}};
  std::vector<std::size_t> hechas;
  if (juego == 1 || juego == 2 || juego == 3) {
    const auto& nombres = juego == 3 ? l.locas : l.cuenta;
    const auto& candidatas = juego == 3 ? l.locasC : l.cuentaC;
    for (int turno = 0; turno < kTurnos; ++turno) {
      int i = segun ? SegunLoQueSabe::elige(e, nombres, turno, hechas, azar) : -1;
      if (i < 0 && juego == 2) {
        // Game 2 at random: a syllable count, then a picture of it.
        const auto& g = l.grupos[static_cast<std::size_t>(azar.range(0, 4))];
        i = static_cast<int>(g[static_cast<std::size_t>(azar.range(0, static_cast<int>(g.size())))]);
      }
      if (i < 0) i = static_cast<int>(alAzarSin(azar, nombres.size(), hechas));
      hechas.push_back(static_cast<std::size_t>(i));
      const Candidata& c = candidatas[static_cast<std::size_t>(i)];
      if (juego == 3) {
        bool alFinal = segun ? EligeTurno::huecoAlFinal(e.dominio, c.silabas, azar) : azar.range(0, 2) == 1;
        const std::string& s = alFinal ? c.silabas.back() : c.silabas.front();
        out.anota({c, s, bot.silaba(s, 4)});
      } else {
        out.anota({c, "", bot.palabra(c, juego == 1 ? 4 : 5)});
      }
    }
    return out.respuestas;
  }
  // Game 4: the child picks a family (the starred one), then two rounds of its five syllables.
  std::string familia = segun ? MarcaFamilia::siguiente(e.dominio, kFamiliasJuego4) : "";
  if (familia.empty()) familia = kFamiliasJuego4[static_cast<std::size_t>(azar.range(0, 7))];
  std::optional<std::string> ultima;
  for (int ronda = 0; ronda < 2; ++ronda) {
    e.juego = {};  // each round of five is handed over as one game
    std::vector<std::string> quedan;
    for (const char* v : MarcaFamilia::kVocales) quedan.push_back(familia + v);
    while (!quedan.empty()) {
      std::size_t k = segun ? EligeTurno::silaba(e.dominio, quedan, azar)
                            : static_cast<std::size_t>(azar.range(0, static_cast<int>(quedan.size())));
      std::string s = quedan[k];
      quedan.erase(quedan.begin() + static_cast<std::ptrdiff_t>(k));
      std::vector<Candidata> palabras = palabrasCon(s);
      if (palabras.empty()) continue;  // the game passes over a syllable no word holds
      std::size_t w = segun ? EligeTurno::palabra(e.dominio, palabras, ultima, azar)
                            : static_cast<std::size_t>(azar.range(0, static_cast<int>(palabras.size())));
      ultima = palabras[w].palabra;
      std::string escrita = comoSeEscribe(palabras[w], s);
      out.anota({palabras[w], escrita, bot.silaba(escrita, 5)});
    }
  }
  return out.respuestas;
}

struct Resultado {
  double acuerdo = 0;           // share of the progression's syllables where estimate and bot agree
  double acuerdoDiario = 0;     // ... at the end of every day, on average
  double falsasSabidas = 0;     // of the syllables the estimate holds known, those the bot does not know (every day)
  double enFrontera = 0;        // share of draws at the frontier
  double enFronteraSemana = 0;  // ... in the first week
  double enSuFrontera = 0;      // ... at the frontier in the game's own words, while it has one
  double aprende = 0;           // share of draws asking what the estimate does not hold known yet
  double aLaPrimera = 0;
  double aLaPrimeraSemana = 0;  // ... in the first week
  double preguntadas = 0;       // of the syllables some game asks about, those the bot knows after the month
  std::array<double, 4> sabidas{};  // syllables of the progression the bot knows after 1, 2, 3 weeks and the month
};

Resultado unMes(bool segun, std::uint32_t semilla, const Listas& l) {
  Aprendiz bot({"A", "E", "I", "O", "U"}, semilla);
  SegunLoQueSabe::Estado e;
  Random azar(semilla * 7919u + 1u);
  int draws = 0, frontera = 0, suFrontera = 0, quedan = 0, bien = 0, drawsSemana = 0, fronteraSemana = 0, bienSemana = 0, nuevas = 0;
  Resultado r;
  int conoce = 0, falsas = 0;
  double acuerdoDiario = 0;
  auto acuerdoHoy = [&] {
    int n = 0;
    for (const std::string& s : l.progresion) {
      bool dice = e.dominio.sabida(Dominio::kSilaba, s);
      n += dice == bot.sabe(s) ? 1 : 0;
      conoce += dice ? 1 : 0;
      falsas += dice && !bot.sabe(s) ? 1 : 0;
    }
    return static_cast<double>(n) / static_cast<double>(l.progresion.size());
  };
  for (int dia = 0; dia < kDias; ++dia) {
    if (dia > 0) acuerdoDiario += acuerdoHoy() / kDias;
    if (dia == 7 || dia == 14 || dia == 21) r.sabidas[static_cast<std::size_t>(dia / 7 - 1)] = static_cast<double>(bot.cuantas(l.progresion));
    e.hoy = kPrimerDia + dia;
    for (int juego = 1; juego <= 4; ++juego) {
      // The records get the same answers when the game ends: the estimate is the same.
      for (const Respuesta& x : unJuego(juego, segun, e, l, bot, azar)) {
        ++draws;
        nuevas += x.nueva ? 1 : 0;
        frontera += x.enFrontera ? 1 : 0;
        suFrontera += x.enSuFrontera ? 1 : 0;
        quedan += x.quedaSuya ? 1 : 0;
        bien += x.bien ? 1 : 0;
        if (dia < 7) {
          ++drawsSemana;
          fronteraSemana += x.enFrontera ? 1 : 0;
          bienSemana += x.bien ? 1 : 0;
        }
      }
    }
  }
  r.acuerdo = acuerdoHoy();
  r.acuerdoDiario = acuerdoDiario + r.acuerdo / kDias;
  r.falsasSabidas = static_cast<double>(falsas) / std::max(conoce, 1);
  r.enFrontera = static_cast<double>(frontera) / draws;
  r.enSuFrontera = static_cast<double>(suFrontera) / std::max(quedan, 1);
  r.enFronteraSemana = static_cast<double>(fronteraSemana) / drawsSemana;
  r.aLaPrimera = static_cast<double>(bien) / draws;
  r.aLaPrimeraSemana = static_cast<double>(bienSemana) / drawsSemana;
  r.aprende = static_cast<double>(nuevas) / draws;
  r.sabidas[3] = static_cast<double>(bot.cuantas(l.progresion));
  std::vector<std::string> preguntadas(l.preguntadas.begin(), l.preguntadas.end());
  r.preguntadas = static_cast<double>(bot.cuantas(preguntadas));
  return r;
}

// The mean of `n` learners, seeds from `primera` on.
std::array<Resultado, 2> media(std::uint32_t primera, int n, const Listas& l) {
  std::array<Resultado, 2> m;
  for (std::uint32_t semilla = primera; semilla < primera + static_cast<std::uint32_t>(n); ++semilla)
    for (int segun = 0; segun < 2; ++segun) {
      Resultado a = unMes(segun == 1, semilla, l);
      Resultado& x = m[static_cast<std::size_t>(segun)];
      x.acuerdo += a.acuerdo / n;
      x.acuerdoDiario += a.acuerdoDiario / n;
      x.falsasSabidas += a.falsasSabidas / n;
      x.enFrontera += a.enFrontera / n;
      x.enFronteraSemana += a.enFronteraSemana / n;
      x.enSuFrontera += a.enSuFrontera / n;
      x.aLaPrimera += a.aLaPrimera / n;
      x.aLaPrimeraSemana += a.aLaPrimeraSemana / n;
      x.aprende += a.aprende / n;
      x.preguntadas += a.preguntadas / n;
      for (std::size_t k = 0; k < x.sabidas.size(); ++k) x.sabidas[k] += a.sabidas[k] / n;
    }
  return m;
}

TEST(SimulatedLearners, AMonthOfTheFourGamesSegunLoQueSabeTeachesMoreAndTheEstimateAgreesWithWhatTheyKnow) {
  constexpr int kAprendices = 20;
  const Listas l;
  // Three groups of learners: the lead must not be one lucky set of seeds.
  for (std::uint32_t primera : {1u, 21u, 41u}) {
    std::array<Resultado, 2> m = media(primera, kAprendices, l);
    std::printf("simulated month of the four games, learners %u-%u, %zu syllables in the progression (%zu asked by a "
                "game):\n",
                primera, primera + kAprendices - 1, l.progresion.size(), l.preguntadas.size());
    const char* nombres[2] = {"al azar:          ", "según lo que sabe:"};
    for (int segun = 1; segun >= 0; --segun) {
      const Resultado& x = m[static_cast<std::size_t>(segun)];
      std::printf("  %s agreement %.1f %% (%.1f %% day by day; %.1f %% of the syllables held known were not), at the frontier %.1f %% (%.1f %% in the first week; %.1f %% at the frontier "
                  "in the game's own words while it has one), not yet known %.1f %%, "
                  "right at first try %.1f %% (%.1f %% in the first week), known %.1f after a week, %.1f after two, "
                  "%.1f after three, %.1f after a month (%.1f of the asked)\n",
                  nombres[segun], 100 * x.acuerdo, 100 * x.acuerdoDiario, 100 * x.falsasSabidas, 100 * x.enFrontera, 100 * x.enFronteraSemana, 100 * x.enSuFrontera,
                  100 * x.aprende,
                  100 * x.aLaPrimera, 100 * x.aLaPrimeraSemana, x.sabidas[0], x.sabidas[1], x.sabidas[2], x.sabidas[3],
                  x.preguntadas);
    }
    const Resultado& segun = m[1];
    const Resultado& azar = m[0];
    EXPECT_GT(segun.acuerdo, 0.9);
    EXPECT_GT(azar.acuerdo, 0.9);
    EXPECT_GT(segun.acuerdoDiario, 0.9);
    EXPECT_LT(segun.falsasSabidas, 0.05) << "known after two right in a row: lucky guesses are rare";
    EXPECT_GT(segun.enFrontera, 1.5 * azar.enFrontera);
    EXPECT_GT(segun.enSuFrontera, 1.5 * azar.enSuFrontera);
    EXPECT_NEAR(segun.aLaPrimera, 0.8, 0.05);
    // In the first week there are hardly any known words to draw: both learners fail most
    // first tries and learn at about the same pace. From then on the choice pulls ahead, and
    // within the month it has taught every syllable a game asks about.
    EXPECT_GT(segun.sabidas[0], azar.sabidas[0] - 1.5);
    EXPECT_GT(segun.sabidas[1], azar.sabidas[1] + 2);
    EXPECT_GT(segun.sabidas[2], azar.sabidas[2] + 3);
    EXPECT_GT(segun.sabidas[3], azar.sabidas[3] + 1);
    EXPECT_GT(segun.preguntadas, static_cast<double>(l.preguntadas.size()) - 0.5);
  }
}

}  // namespace
