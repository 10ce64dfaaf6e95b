// Where the host keeps children's records, every game a child plays records each answer for
// them and moves what they know; the old history document is read in once and kept as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/kit/bot_factory.h"
#include "hosts/common/sqlite_records.h"
#include "hosts/headless/driver.h"
#include "shell/scenes.h"
#include "scratch_folder.h"
#include "games/kit/Catalogo.h"
#include "parents/Avance.h"
#include "parents/EligePalabras.h"
#include "parents/Progresion.h"
#include "parents/Dominio.h"
#include "parents/MapaSilabas.h"
#include "parents/Historial.h"
#include "parents/SegunLoQueSabe.h"
#include "parents/SilabasDePalabra.h"
#include "parents/MarcaFamilia.h"

using namespace silabeo;

namespace {

// One word in the first row, the other three rows left at their defaults. Tests compare its
// linea() with what the records give back, so it must come out the same at each call.
Partida antigua() {
  Partida p;
  p.fecha = "2026-03-01 09:00:00";
  p.juego = "cuenta";
  p.filas = {Partida::Fila{1, 0, 2.0f}, {}, {}, {}};
  p.palabras = {{"PEZ", true}};
  return p;
}

// Plays one whole game with a bot on a run whose records are the database at `path`.
void juega(const std::string& path, const char* escena, const char* bot, const std::string& documento) {
  // Declared before the driver and so destroyed after it: the records that the driver's host owns
  // were given this log.
  Log log;
  Driver::Options o;
  o.fps = 30;
  Driver d(registerScenes, o);
  d.host.buildFrames = false;
  // Records and old document are both in place before start, so the run finds them from its first
  // scene on.
  d.host.records = std::make_unique<SqliteRecords>(path, log);
  d.host.documents[Historial::kDocumento] = documento;
  d.start(escena);
  auto jugador = BotFactory::standard().make(escena, bot, 1);
  ASSERT_NE(jugador, nullptr);
  // Until the game (game 4: a round of five words) is in the records.
  auto partidas = [&] { return d.host.records->gameLines(d.host.records->children().front().id).size(); };
  // Counted after start, so that a game read in from the old document is not taken for the one
  // about to be played.
  const std::size_t antes = partidas();
  while (partidas() == antes && d.time() < 300) jugador->step(d);
  // An ASSERT in a helper ends the helper alone. The calling test goes on, and its own count of
  // three games then fails as well.
  ASSERT_GT(partidas(), antes) << "the game never ended";
  d.advance(1);
  EXPECT_EQ(d.host.documents[Historial::kDocumento], documento) << "the old document is kept as it was";
}

// Each case plays its game twice on one database and then opens the file afresh, so the checks see
// what was stored and not what a run held in memory.
TEST(ChildRecordsOfGames, EveryAnswerIsRecordedForTheChildAndMovesWhatTheyKnow) {
  struct Caso {
    const char* escena;
    const char* bot;
    const char* juego;
    bool aLaPrimera;
    const char* pregunta;     // games 3 and 4 ask for a syllable, games 1 and 2 about a whole word
    std::size_t respuestas;   // of two games
  };
  const Caso casos[] = {{"juego1", "right", "cuenta", true, Dominio::kPalabra, 20},
                        {"juego1", "wrong-then-right", "cuenta", false, Dominio::kPalabra, 20},
                        {"juego2", "right", "intruso", true, Dominio::kPalabra, 20},
                        {"juego2", "wrong-then-right", "intruso", false, Dominio::kPalabra, 20},
                        {"juego3", "right", "locas", true, Dominio::kSilaba, 20},
                        {"juego3", "wrong-then-right", "locas", false, Dominio::kSilaba, 20},
                        {"juego4", "right", "pasoapaso", true, Dominio::kSilaba, 10}};
  const std::string documento = antigua().linea() + "\n";
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.escena) + " " + c.bot);
    // A folder of its own for each case, so no case finds the games or the estimate of the one
    // before.
    silabeo::testing::ScratchFolder aqui;
    const std::string path = (aqui / SqliteRecords::kFileName).string();
    juega(path, c.escena, c.bot, documento);
    juega(path, c.escena, c.bot, documento);  // a second day: no second import

    Log log;
    SqliteRecords r(path, log);
    ChildId nino = r.children().front().id;
    auto lineas = r.gameLines(nino);
    ASSERT_EQ(lineas.size(), 3u) << "the imported game once, then both played";
    EXPECT_EQ(lineas[0], antigua().linea());

    auto respuestas = r.answers(nino);
    // The imported game brings a line but no answers. That leaves 2 x 10 for games 1 to 3 and 2 x
    // 5 for game 4.
    ASSERT_EQ(respuestas.size(), c.respuestas);
    for (const AnswerRecord& a : respuestas) {
      EXPECT_EQ(a.game, c.juego);
      EXPECT_EQ(a.kind, c.pregunta);
      EXPECT_EQ(a.firstTry, c.aLaPrimera) << a.asked;
      EXPECT_GT(a.seconds, 0.0f) << a.asked;
    }

    Dominio sabe(r.mastery(nino));
    // Games 3 and 4 ask for syllables, so an answer names its own row. A syllable may have come up
    // more than once, so box 1 is the least that right answers can give, while a syllable missed
    // each time stays at exactly 0.
    if (c.pregunta == Dominio::kSilaba) {
      for (const AnswerRecord& a : respuestas) {
        ASSERT_NE(sabe.fila(Dominio::kSilaba, a.asked), nullptr) << a.asked;
        if (c.aLaPrimera) {
          EXPECT_GE(sabe.fila(Dominio::kSilaba, a.asked)->box, 1) << a.asked;
        } else {
          EXPECT_EQ(sabe.fila(Dominio::kSilaba, a.asked)->box, 0) << a.asked << " missed every time";
        }
      }
      continue;
    }
    for (const AnswerRecord& a : respuestas) {
      // An empty split would let the loop over the syllables below run zero times and check
      // nothing, so it is ruled out first.
      EXPECT_FALSE(SilabasDePalabra::de(a.asked).empty()) << a.asked << " is a word of the list";
      EXPECT_NE(sabe.nivel(Dominio::kPalabra, a.asked), Dominio::Nivel::NoVista) << a.asked;
      if (!c.aLaPrimera) {
        EXPECT_EQ(sabe.fila(Dominio::kPalabra, a.asked)->box, 0) << a.asked;
      }
      for (const std::string& s : SilabasDePalabra::de(a.asked)) {
        // A right word credits its syllables. A missed word blames those not yet known, so misses
        // alone cannot bring a syllable to box 2, where it would count as known.
        if (c.aLaPrimera) {
          EXPECT_GE(sabe.fila(Dominio::kSilaba, s)->box, 1) << s;
        } else {
          EXPECT_FALSE(sabe.sabida(Dominio::kSilaba, s)) << s << " missed every time is not known";
        }
      }
    }
  }
}

}  // namespace

namespace {

// A child's answers on given days (days since 1970, at noon UTC).
AnswerRecord respuesta(std::int64_t dia, const std::string& palabra, bool bien) {
  // Noon keeps the moment well inside its day, so dividing by 86400 gives dia back: 20600 x 86400
  // + 43200 divides to 20600.
  return {dia * 86400 + 12 * 3600, "cuenta", Dominio::kPalabra, palabra, bien, 3.0f};
}

TEST(SyllableMap, LevelsInProgressionOrderDueWordsAndTheWeeksComeFromTheRecords) {
  constexpr std::int64_t kHoy = 20600;
  std::vector<AnswerRecord> respuestas;
  // Right on days kHoy - 20, - 19 and - 18 gives box 3 and 4 days, so PEZ fell due on kHoy - 14
  // and is two weeks late. SOL, right once yesterday, is in box 1 and due exactly today. Hence the
  // order of repasar below.
  for (int i = 0; i < 3; ++i) respuestas.push_back(respuesta(kHoy - 20 + i, "PEZ", true));  // known three weeks ago
  respuestas.push_back(respuesta(kHoy - 1, "SOL", true));                                 // learning since yesterday
  Dominio d;
  // The answers go in from oldest to newest, because both the box and the review day hang on the
  // order.
  for (const AnswerRecord& r : respuestas) d.palabra(r.asked, SilabasDePalabra::de(r.asked), r.firstTry, r.unixSeconds / 86400);
  Avance a = Avance::de(d.filas(), respuestas, kHoy, 0);

  ASSERT_FALSE(a.silabas.empty());
  EXPECT_EQ(a.silabas.front().silaba, "ME") << "MESA opens the first family the games' words need (m and s)";
  // Looks a syllable up on the map. The failure is recorded apart from the value returned: NoVista
  // is also a real level, and MA, which is expected to have it, would otherwise pass without being
  // on the map at all.
  auto nivel = [&](const std::string& s) {
    for (const auto& x : a.silabas)
      if (x.silaba == s) return x.nivel;
    ADD_FAILURE() << s << " is not on the map";
    return Dominio::Nivel::NoVista;
  };
  EXPECT_EQ(nivel("PEZ"), Dominio::Nivel::Sabida);
  EXPECT_EQ(nivel("SOL"), Dominio::Nivel::Aprendiendo);
  EXPECT_EQ(nivel("MA"), Dominio::Nivel::NoVista);
  EXPECT_EQ(a.repasar, (std::vector<std::string>{"PEZ", "SOL"})) << "most overdue first";
  ASSERT_EQ(a.sabidasPorSemana.size(), static_cast<std::size_t>(Avance::kSemanas));
  // PEZ was answered on days kHoy - 20 to kHoy - 18, so the count steps from 0 to 1 between these
  // two weeks. It stays at 1 to the end, as SOL has a single right answer and is not known.
  EXPECT_EQ(a.sabidasPorSemana[Avance::kSemanas - 4], 0) << "three weeks ago, before the third answer";
  EXPECT_EQ(a.sabidasPorSemana[Avance::kSemanas - 3], 1);
  EXPECT_EQ(a.sabidasPorSemana.back(), 1);
}

TEST(SyllableMap, TheGrownUpOpensItFromTheirCornerAndSeesTheChildsColours) {
  Log log;
  Driver d(registerScenes);
  // SQLite's in-memory database: it lives as long as its connection and leaves no file behind.
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
  ChildRecords& r = *d.host.records;
  ChildId nino = r.children().front().id;
  GameRecord g;
  g.line = antigua().linea();
  // Box 3 is known and box 1 is learning. The other syllables get no row, which the map must show
  // as not yet seen.
  g.mastery = {{Dominio::kSilaba, "PEZ", 3, 0, 0, 3}, {Dominio::kSilaba, "SOL", 1, 0, 0, 1}};
  ASSERT_TRUE(r.saveGame(nino, g, 10));
  d.start("padres");
  d.advance(0.5f);
  // tap() answers with a name, and it must be the one asked for before it makes sense to wait for
  // the change of scene.
  ASSERT_EQ(d.tap("mapa"), "mapa");
  d.advance(0.5f);
  ASSERT_EQ(d.app().sceneName(), "mapa");
  auto* mapa = d.app().findComponent<MapaSilabas>("MapaSilabas");
  ASSERT_NE(mapa, nullptr);
  const auto& silabas = mapa->avance().silabas;
  // The chips run parallel to the syllables; the loop below uses one index for both, so the sizes
  // are settled first.
  ASSERT_EQ(mapa->fichas.size(), silabas.size()) << "a chip for every syllable";
  for (std::size_t i = 0; i < silabas.size(); ++i) {
    GameObject* f = mapa->fichas[i].get();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->label()->text, silabas[i].silaba);
    Color esperado = silabas[i].silaba == "PEZ"   ? MapaSilabas::kSabida
                     : silabas[i].silaba == "SOL" ? MapaSilabas::kAprendiendo
                                                  : MapaSilabas::kNoVista;
    // Red and green are compared, so the three colours must differ in at least one of the two for
    // this to tell the levels apart.
    EXPECT_EQ(f->sprite()->color.r, esperado.r) << silabas[i].silaba;
    EXPECT_EQ(f->sprite()->color.g, esperado.g) << silabas[i].silaba;
  }
  ASSERT_EQ(d.tap("volverPadres"), "volverPadres");
  d.advance(0.5f);
  EXPECT_EQ(d.app().sceneName(), "padres");
}

}  // namespace

namespace {

// One whole game of a scene played by the right bot (a round of five words for game 4), with or
// without records: the history's words and the child's answers.
struct Jugada {
  // Stays empty if no game ends in time, and respuestas is empty without records too, so callers
  // check the sizes before they look inside.
  std::vector<std::string> palabras;
  std::vector<AnswerRecord> respuestas;
};

// Bot, seed and frame rate are fixed, so two runs of one scene differ only in having records and
// in the word choice. That is what lets their words be compared one by one.
Jugada unJuego(const std::string& escena, bool conRegistro, const std::string& eleccion) {
  Log log;
  Driver::Options o;
  o.fps = 30;
  Driver d(registerScenes, o);
  d.host.buildFrames = false;
  if (conRegistro) {
    d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
    // The profile is changed as a copy and handed back with updateChild(). This comes before
    // start, so that the game can draw by it from its first word.
    ChildProfile p = d.host.records->children().front();
    p.wordChoice = eleccion;
    d.host.records->updateChild(p);
  }
  d.start(escena);
  auto bot = BotFactory::standard().make(escena, "right", 1);
  while (Historial::lee(d.app()).empty() && d.time() < 600) bot->step(d);
  Jugada out;
  auto todas = Historial::lee(d.app());
  if (!todas.empty())
    for (const auto& w : todas.back().palabras) out.palabras.push_back(w.palabra);
  if (conRegistro) out.respuestas = d.host.records->answers(d.host.records->children().front().id);
  return out;
}

std::vector<std::string> escritas(const std::vector<Palabra>& lista) {
  std::vector<std::string> out;
  for (const Palabra& p : lista) out.push_back(p.escrita);
  return out;
}

TEST(WordChoice, AtRandomEveryGameDrawsExactlyAsEverAndByWhatTheChildKnowsAtTheFrontier) {
  std::vector<std::string> locas;
  // locas() holds pointers while cuenta() holds the words themselves, hence a loop here and
  // escritas() for the other.
  for (const Palabra* p : Catalogo::locas()) locas.push_back(p->escrita);
  struct Caso {
    const char* escena;
    std::size_t palabras;
    std::vector<std::string> lista;  // the game's words; empty: game 4, whose family the child picks
    const char* pregunta;            // what each answer asks for
  };
  const Caso casos[] = {{"juego1", 10, escritas(Catalogo::cuenta()), Dominio::kPalabra},
                        {"juego2", 10, escritas(Catalogo::cuenta()), Dominio::kPalabra},
                        {"juego3", 10, locas, Dominio::kSilaba},
                        {"juego4", 5, {}, Dominio::kSilaba}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escena);
    // With no records there is no child and no choice to follow: this run is the yardstick for
    // what the seed draws.
    Jugada sinRegistro = unJuego(c.escena, false, "");
    ASSERT_EQ(sinRegistro.palabras.size(), c.palabras);
    Jugada alAzar = unJuego(c.escena, true, "");
    EXPECT_EQ(alAzar.palabras, sinRegistro.palabras) << "al azar: the same words for the same seed";
    ASSERT_EQ(alAzar.respuestas.size(), c.palabras) << "every answer is the child's";
    for (const AnswerRecord& r : alAzar.respuestas) {
      EXPECT_EQ(r.kind, c.pregunta) << r.asked;
      EXPECT_TRUE(r.firstTry) << r.asked;
      EXPECT_GT(r.seconds, 0.0f) << r.asked;
    }

    Jugada segun = unJuego(c.escena, true, SegunLoQueSabe::kEleccion);
    ASSERT_EQ(segun.palabras.size(), c.palabras);
    ASSERT_EQ(segun.respuestas.size(), c.palabras);
    // Game 4 has no fixed list to hold its words against, so its case ends with the counts.
    if (c.lista.empty()) continue;
    // A new child knows nothing: every word holds one of the first syllables to learn, as
    // the estimate stands with the game's answers so far (always right: the frontier moves on
    // within the game, and no known word is needed to keep the child succeeding).
    Progresion::DeJuego juego = Progresion::de(c.lista);
    EligePalabras elige(juego.candidatas);
    // Rebuilds the estimate as it stood at each turn: before word i it has learned answers 0 to i
    // - 1. If answer i went in too early, the word would be judged by something the child had not
    // shown yet.
    Dominio hastaAhora;
    for (std::size_t i = 0; i < segun.palabras.size(); ++i) {
      if (i > 0) Historial::aprende(hastaAhora, {segun.respuestas[i - 1]}, 0);
      // Worked out again for each word, since a syllable that becomes known leaves the frontier
      // and others take its place.
      const std::vector<std::string> frontera = elige.frontera(hastaAhora);
      const auto& candidatas = elige.palabras();
      // The list is compared by key, so the word as the history writes it goes through clave()
      // first.
      auto es = std::find_if(candidatas.begin(), candidatas.end(), [&](const EligePalabras::Candidata& x) {
        return x.palabra == Dominio::clave(segun.palabras[i]);
      });
      ASSERT_NE(es, candidatas.end()) << segun.palabras[i];
      // This holds on the fifth turns too: a right answer is due again tomorrow at the earliest,
      // so no review word can come up within the game.
      EXPECT_TRUE(elige.enFrontera(*es, frontera)) << segun.palabras[i] << " is not at the frontier of what the child has shown so far";
      if (i > 0) {
        EXPECT_NE(segun.palabras[i], segun.palabras[i - 1]) << "never the same word twice in a row";
      }
    }
    // Two ways of drawing could agree by chance; with the seed fixed, the outcome is the same on
    // each run.
    EXPECT_NE(segun.palabras, alAzar.palabras);
  }
}

TEST(WordChoice, TheGrownUpSwitchesItOnTheMapAndItIsKeptForTheChild) {
  Log log;
  Driver d(registerScenes);
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
  d.start("mapa");
  d.advance(0.5f);
  GameObject* boton = d.app().find("palabras");
  ASSERT_NE(boton, nullptr);
  EXPECT_EQ(boton->label()->text, MapaSilabas::kAlAzar);
  ASSERT_EQ(d.tap("palabras"), "palabras");
  EXPECT_EQ(boton->label()->text, MapaSilabas::kSegun);
  // Read from the records and not from the button, so a label that changes without the choice
  // being stored fails here.
  EXPECT_EQ(d.host.records->children().front().wordChoice, SegunLoQueSabe::kEleccion);
  ASSERT_EQ(d.tap("palabras"), "palabras");
  EXPECT_EQ(boton->label()->text, MapaSilabas::kAlAzar);
  // Drawing at random is stored as an empty string, the same value that stands for it when unJuego
  // sets up a child.
  EXPECT_EQ(d.host.records->children().front().wordChoice, "");
}

}  // namespace

namespace {

TEST(FamilyPicker, TheFamilyToLearnNextIsTheFirstNotAllKnownAndIsMarkedOnlyForAChildWhoDrawsByIt) {
  const std::vector<std::string> orden = {"M", "P", "S"};
  // Three right answers put a syllable in box 3, above box 2 where known begins. The day plays no
  // part in that, so one date serves for all.
  auto conoce = [](std::initializer_list<const char*> silabas) {
    Dominio d;
    for (const char* s : silabas)
      for (int i = 0; i < 3; ++i) d.silaba(s, true, 20500);
    return d;
  };
  EXPECT_EQ(MarcaFamilia::siguiente(conoce({}), orden), "M");
  EXPECT_EQ(MarcaFamilia::siguiente(conoce({"MA", "ME", "MI", "MO"}), orden), "M") << "MU is not known yet";
  // SA is known and no syllable of P is, yet P is the answer: the order of the families decides,
  // not how far each has got.
  EXPECT_EQ(MarcaFamilia::siguiente(conoce({"MA", "ME", "MI", "MO", "MU", "SA"}), orden), "P");
  // With all fifteen syllables known there is no next family, and the empty string says so.
  EXPECT_EQ(MarcaFamilia::siguiente(conoce({"MA", "ME", "MI", "MO", "MU", "PA", "PE", "PI", "PO", "PU", "SA", "SE", "SI",
                                            "SO", "SU"}),
                                    orden),
            "");

  for (const std::string& eleccion : {std::string(SegunLoQueSabe::kEleccion), std::string()}) {
    SCOPED_TRACE("choice \"" + eleccion + "\"");
    Log log;
    Driver d(registerScenes);
    d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
    ChildRecords& r = *d.host.records;
    ChildProfile p = r.children().front();
    p.wordChoice = eleccion;
    ASSERT_TRUE(r.updateChild(p));
    GameRecord g;
    g.line = antigua().linea();
    // All of M is stored as known, which leaves P as the next family, this time worked out from
    // rows in the records. The rows are the same for both choices, so only the choice can account
    // for a difference in the marks.
    for (const char* s : {"MA", "ME", "MI", "MO", "MU"}) g.mastery.push_back({Dominio::kSilaba, s, 3, 0, 0, 3});
    ASSERT_TRUE(r.saveGame(p.id, g, 10));
    d.start("juego4");
    d.advance(0.5f);
    auto* marca = d.app().findComponent<MarcaFamilia>("MarcaFamilia");
    ASSERT_NE(marca, nullptr);
    ASSERT_EQ(marca->marcas.size(), marca->familias.size());
    // Each family has its mark and visibility alone tells them apart. For the child who draws at
    // random none may show, not even the one on P.
    for (std::size_t i = 0; i < marca->familias.size(); ++i) {
      bool marcada = !eleccion.empty() && marca->familias[i] == "P";
      EXPECT_EQ(marca->marcas[i]->visible(), marcada) << marca->familias[i];
    }
  }
}

}  // namespace

namespace {

Partida jugadaEl(const std::string& fecha, std::vector<Partida::Palabra> palabras) {
  Partida p;
  p.fecha = fecha;
  p.juego = "cuenta";
  // The count is taken from palabras before the vector is moved into the game; after the move its
  // size could no longer be relied on.
  p.filas = {Partida::Fila{static_cast<int>(palabras.size()), 0, 4.0f}, {}, {}, {}};
  p.palabras = std::move(palabras);
  return p;
}

// Two old games of the history document, then one played on the headless clock's day.
const Partida kLeida1 = jugadaEl("2026-02-27 18:00:00", {{"PEZ", true}, {"SOL", false}});
// With kLeida1 and kJugada, PEZ is right three times in a row, which makes box 3, while SOL is
// missed and then right, which makes box 1. CEBRA appears only in the game played. A game left out
// or counted twice therefore shows in the boxes or in seen.
const Partida kLeida2 = jugadaEl("2026-02-28 18:00:00", {{"PEZ", true}, {"SOL", true}});
const Partida kJugada = jugadaEl("2026-03-02 10:00:00", {{"CEBRA", true}, {"PEZ", true}});
std::vector<AnswerRecord> respuestasDeJugada() {
  // Day 20514 at 10:00 UTC, the date of kJugada: 20514 x 86400 = 1772409600, plus 36000 seconds.
  return {{1772445600, "cuenta", Dominio::kPalabra, "CEBRA", true, 3.0f},
          {1772445610, "cuenta", Dominio::kPalabra, "PEZ", true, 2.0f}};
}

// What the records hold today after the same history: the document read in (and folded) and
// then the game played.
std::vector<MasteryRecord> comoHoy() {
  Log log;
  Driver d(registerScenes);
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
  d.host.documents[Historial::kDocumento] = kLeida1.linea() + "\n" + kLeida2.linea() + "\n";
  d.start("padres");
  // The game is added after start, so that it follows the two older ones. EXPECT is used because
  // gtest's ASSERT macros return without a value, which a function that returns a vector cannot
  // do.
  EXPECT_TRUE(Historial::anota(d.app(), kJugada, respuestasDeJugada()));
  return d.host.records->mastery(d.host.records->children().front().id);
}

// A database of schema 1, as the versions before this one left it: the document read in, then
// a game played with its answers, and the estimate given (the first version read the document
// in without teaching the estimate; the next one taught it).
void primeraVersion(const std::string& path, const std::vector<MasteryRecord>& estimacion) {
  // Built with plain SQLite calls and not through SqliteRecords, so that the old layout is fixed
  // here and does not follow changes in that class.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // user_version marks the schema as 1, and the row in importado records that the document has
  // been read in. Answers refer to games and games to children, so the children are inserted here
  // and the rest follows in that order below.
  const char* esquema =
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
      "CREATE TABLE importado (origen TEXT PRIMARY KEY);"
      "PRAGMA user_version = 1;"
      "INSERT INTO nino (id, dibujo) VALUES (1, 'perro'), (2, 'conejo');"
      "INSERT INTO importado (origen) VALUES ('historial');";
  ASSERT_EQ(sqlite3_exec(db, esquema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // Runs one statement with its text values. sqlite3_prepare_v2 compiles only the first statement
  // of a string, so each call carries a single one. Parameters count from 1, hence i + 1, and
  // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
  auto ejecuta = [&](const std::string& sql, const std::vector<std::string>& valores) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    for (std::size_t i = 0; i < valores.size(); ++i)
      sqlite3_bind_text(st, static_cast<int>(i + 1), valores[i].c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(st);
  };
  // Games 1 and 2 get no rows in respuesta, just as games read in from the document leave none.
  // Game 3, the one played, gets its two answers below.
  ejecuta("INSERT INTO partida (id, nino, linea) VALUES (1, 1, ?), (2, 1, ?), (3, 1, ?)",
          {kLeida1.linea(), kLeida2.linea(), kJugada.linea()});
  for (const AnswerRecord& a : respuestasDeJugada())
    ejecuta("INSERT INTO respuesta (nino, partida, momento, juego, clase, pregunta, primera, segundos)"
            " VALUES (1, 3, " + std::to_string(a.unixSeconds) + ", ?, ?, ?, 1, 2.5)",
            {a.game, a.kind, a.asked});
  // The sibling played once (a game with its answers); their estimate is theirs and stays.
  ejecuta("INSERT INTO partida (id, nino, linea) VALUES (4, 2, ?)", {jugadaEl("2026-03-02 10:00:00", {{"CEBRA", true}}).linea()});
  ejecuta("INSERT INTO respuesta (nino, partida, momento, juego, clase, pregunta, primera, segundos)"
          " VALUES (2, 4, 1772445600, 'cuenta', 'palabra', 'CEBRA', 1, 2.5)", {});
  // One row for the word and none for its syllables. Folding the sibling's game again would add
  // rows for the syllables, and the test's count of one would show it.
  ejecuta("INSERT INTO dominio VALUES (2, 'palabra', 'CEBRA', 1, 20515, 20514, 1)", {});
  for (const MasteryRecord& m : estimacion)
    ejecuta("INSERT INTO dominio VALUES (1, ?, ?, " + std::to_string(m.box) + ", " + std::to_string(m.reviewDay) + ", " +
                std::to_string(m.lastDay) + ", " + std::to_string(m.seen) + ")",
            {m.kind, m.item});
  // Closed here, so that the records open the file with no other connection on it.
  sqlite3_close(db);
}

TEST(EarlierRecords, GamesReadInWithoutTheEstimateAreFoldedIntoItOnceWhenTheGameOpens) {
  const std::vector<MasteryRecord> hoy = comoHoy();
  ASSERT_FALSE(hoy.empty());
  // What the first version's estimate held: only the game played.
  Dominio soloJugada;
  // 20514 is 2 March 2026, the day of kJugada. These rows know CEBRA and PEZ but nothing of SOL,
  // which appears in the two older games alone.
  for (const AnswerRecord& a : respuestasDeJugada())
    soloJugada.palabra(a.asked, SilabasDePalabra::de(a.asked), a.firstTry, 20514);
  struct Caso {
    const char* como;
    std::vector<MasteryRecord> estimacion;
  };
  // The first estimate lacks the two older games and must gain them; the second has them and must
  // not count them twice. Both must end equal to hoy, including PEZ's last day, which is that of
  // the game played even though older games are folded in later.
  const Caso casos[] = {{"read in without the estimate", soloJugada.filas()}, {"read in with it", hoy}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    silabeo::testing::ScratchFolder aqui;
    const std::string path = (aqui / SqliteRecords::kFileName).string();
    primeraVersion(path, c.estimacion);
    // The second opening finds the file as the first one left it, so a fold that ran again would
    // show as a higher seen.
    for (int vez = 0; vez < 2; ++vez) {
      Log log;
      Driver d(registerScenes);
      d.host.records = std::make_unique<SqliteRecords>(path, log);
      d.start("menu");
      d.advance(0.5f);
      ChildRecords& r = *d.host.records;
      EXPECT_EQ(r.mastery(1), hoy) << "as if the records had been made today; opening " << vez + 1;
      EXPECT_EQ(r.mastery(2).size(), 1u) << "the sibling's estimate stays theirs";
      EXPECT_EQ(r.gameLines(1).size(), 3u) << "the games stay";
      EXPECT_TRUE(r.unfoldedImports().empty());
      // The list of rows handed over for child 1 is empty. With nothing waiting to be folded, the
      // call must answer false and leave the stored rows alone, not replace them with none; the
      // next check confirms it.
      EXPECT_FALSE(r.foldImports({{1, {}}})) << "nothing is left to fold: nothing changes";
      EXPECT_EQ(r.mastery(1), hoy);
    }
  }
}

}  // namespace
