// Where the host keeps children's records, every game a child plays records each answer for
// them and moves what they know; the old history document is read in once and kept as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bots/bot_factory.h"
#include "hosts/common/sqlite_records.h"
#include "hosts/headless/driver.h"
#include "scenes/scenes.h"
#include "scratch_folder.h"
#include "script/padres/Dominio.h"
#include "script/padres/Historial.h"
#include "script/padres/SilabasDePalabra.h"

using namespace silabeo;

namespace {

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
  Log log;
  Driver::Options o;
  o.fps = 30;
  Driver d(registerScenes, o);
  d.host.buildFrames = false;
  d.host.records = std::make_unique<SqliteRecords>(path, log);
  d.host.documents[Historial::kDocumento] = documento;
  d.start(escena);
  auto jugador = BotFactory::standard().make(escena, bot, 1);
  ASSERT_NE(jugador, nullptr);
  while (d.app().findWithTag("Mono") == nullptr && d.time() < 300) jugador->step(d);
  ASSERT_NE(d.app().findWithTag("Mono"), nullptr) << "the game never ended";
  d.advance(1);
  EXPECT_EQ(d.host.documents[Historial::kDocumento], documento) << "the old document is kept as it was";
}

TEST(ChildRecordsOfGames, EveryAnswerIsRecordedForTheChildAndMovesWhatTheyKnow) {
  struct Caso {
    const char* escena;
    const char* bot;
    const char* juego;
    bool aLaPrimera;
  };
  const Caso casos[] = {{"juego1", "right", "cuenta", true},  {"juego1", "wrong-then-right", "cuenta", false},
                        {"juego2", "right", "intruso", true}, {"juego2", "wrong-then-right", "intruso", false},
                        {"juego3", "right", "locas", true},   {"juego3", "wrong-then-right", "locas", false}};
  const std::string documento = antigua().linea() + "\n";
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.escena) + " " + c.bot);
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
    ASSERT_EQ(respuestas.size(), 20u);
    for (const AnswerRecord& a : respuestas) {
      EXPECT_EQ(a.game, c.juego);
      EXPECT_EQ(a.kind, Dominio::kPalabra);
      EXPECT_EQ(a.firstTry, c.aLaPrimera) << a.asked;
      EXPECT_GT(a.seconds, 0.0f) << a.asked;
      EXPECT_FALSE(SilabasDePalabra::de(a.asked).empty()) << a.asked << " is a word of the list";
    }

    Dominio sabe(r.mastery(nino));
    for (const AnswerRecord& a : respuestas) {
      EXPECT_NE(sabe.nivel(Dominio::kPalabra, a.asked), Dominio::Nivel::NoVista) << a.asked;
      if (!c.aLaPrimera) {
        EXPECT_EQ(sabe.fila(Dominio::kPalabra, a.asked)->box, 0) << a.asked;
      }
      for (const std::string& s : SilabasDePalabra::de(a.asked)) {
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
