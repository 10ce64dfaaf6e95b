// The parents' screen: behind the menu's lock and the grown-ups' hold; its charts, words to
// hear again and days played drawn from a known history, read back from the drawn labels;
// CSV export; clearing only after a second yes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/calendar.h"
#include "engine/text.h"
#include "hosts/common/sqlite_records.h"
#include "parents/Dominio.h"
#include "parents/Historial.h"
#include "parents/Resumen.h"
#include "shell_fixture.h"

using namespace silabeo;
using namespace silabeo::shelltest;

namespace {

// The headless clock says Monday 2 March 2026, 10:00: the chart shows 17 February to 2 March.
Partida jugada(const std::string& fecha, const std::string& juego, std::array<Partida::Fila, 4> filas,
               std::vector<Partida::Palabra> palabras = {}) {
  Partida p;
  p.fecha = fecha;
  p.juego = juego;
  p.filas = filas;
  p.palabras = std::move(palabras);
  return p;
}

// Each Fila is words, attempts and seconds for one syllable count, the first for one syllable and
// the fourth for four. The flag beside a word is true when it was right at the first try. The
// totals expected in the tests below are sums over these rows, so a changed figure here has to be
// followed there.
std::vector<Partida> historiaConocida() {
  using F = Partida::Fila;
  // The old game has large figures on purpose: were it let into the chart, one-syllable words
  // would take (5 + 2.5 + 40) / 8 = 5.9 seconds instead of 2.5. The games are also out of date
  // order, 1 March coming last, so the screen can't lean on the order of the document.
  return {
      // Outside the two weeks: counted in the lists, not in the charts.
      jugada("2026-02-10 18:00:00", "cuenta", {F{5, 9, 40}, F{}, F{}, F{}}, {{"MARIPOSA", false}, {"PEZ", false}}),
      jugada("2026-02-25 17:30:00", "cuenta", {F{2, 1, 5.0f}, F{4, 2, 14.0f}, F{4, 2, 20.0f}, F{}},
             {{"MARIPOSA", false}, {"CEBRA", false}, {"SOL", true}}),
      jugada("2026-02-25 18:00:00", "locas", {F{3, 4, 9}, F{3, 2, 9}, F{2, 1, 9}, F{2, 0, 9}}, {{"FOCA", false}}),
      jugada("2026-03-02 09:00:00", "cuenta", {F{1, 0, 2.5f}, F{5, 3, 16.0f}, F{4, 0, 24.0f}, F{}},
             {{"MARIPOSA", false}, {"CEBRA", false}, {"MARIPOSA", false}}),
      jugada("2026-03-02 09:30:00", "cuenta", {F{0, 0, 0}, F{5, 0, 10.0f}, F{3, 0, 15.0f}, F{}}),
      // A round of five of game 4.
      jugada("2026-03-01 17:00:00", "pasoapaso", {F{}, F{3, 2, 12.0f}, F{2, 0, 9.0f}, F{}},
             {{"MESA", false}, {"MONO", true}, {"MAPA", true}, {"PALOMA", true}, {"CAMISA", true}}),
  };
}

// Call withHistory before openScreen: the first only builds the text, the second hands it to the
// host before the lock is held. Without withHistory the screen opens on an empty document. The
// reading helpers work on the last frame drawn, so advance the driver after a tap before reading
// the charts again.
class Padres : public Shell {
 protected:
  void withHistory(const std::vector<Partida>& partidas) {
    std::string doc;
    // One game a line, each closed by a line break, which is the form the stored document has.
    for (const auto& p : partidas) doc += p.linea() + "\n";
    history = doc;
  }
  // The menu, then the lock held for the grown-ups' three seconds.
  void openScreen(ScreenSize screen = {1280, 720}) {
    open({}, 60, screen);
    // Written after open and before the hold, so that it is in place when the parents' scene is
    // built.
    d->host.documents[Historial::kDocumento] = history;
    d->press("padres");
    // A little over the three seconds, so that rounding in the frame steps can't leave the hold
    // short.
    d->advance(3.1f);
    d->release();
    d->advance(1.0f);
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_EQ(d->app().sceneName(), "padres");
  }

  struct Drawn {
    std::string text;
    float x, y;  // centre, screen pixels from the top-left
  };
  // The texts the last frame drew inside an object's rectangle.
  std::vector<Drawn> drawnIn(const std::string& name) {
    // The layout rectangle counts y upwards from the bottom of the screen and the draw list counts
    // it downwards from the top, so one of them must be turned over before they are compared.
    Rect r = d->app().layoutRect(d->get(name));
    float H = static_cast<float>(d->host.lastDrawList().height);
    std::vector<Drawn> out;
    for (const DrawItem& it : d->host.lastDrawList().items) {
      if (it.kind != DrawKind::Text) continue;
      // On a screen 720 high, a text at y 100 and 20 high has its centre 110 from the top, so 610
      // from the bottom.
      float x = it.rect.x + it.rect.w / 2, y = H - (it.rect.y + it.rect.h / 2);  // back to bottom-up
      // The centre alone decides, so a label that sticks out over the edge still belongs to the
      // object. The y handed back is the one from the top, not the flipped one: bars looks for the
      // largest y as the lowest text.
      if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) out.push_back({it.text, x, it.rect.y + it.rect.h / 2});
    }
    return out;
  }
  // The bar chart as drawn: for each day written under the bars, the figure drawn over the
  // bar just left of it (right words) and just right of it (attempts); 0 when none is drawn.
  std::map<std::string, std::pair<int, int>> bars() {
    auto drawn = drawnIn("graficaBarras");
    float bottom = 0;
    // The lowest text in the chart sets the reference line: day numbers and month names lie within
    // 45 pixels of it, and whatever is higher is a figure over a bar.
    for (const auto& t : drawn) bottom = std::max(bottom, t.y);
    std::vector<Drawn> days, figures;
    int n = 0;
    for (const auto& t : drawn) {
      if (t.y <= bottom - 45)
        figures.push_back(t);
      else if (text::parseInt(t.text, n))
        days.push_back(t);  // what is left is a month's name, under its first day
    }
    // Left to right, because the width of a slot is taken from the first two days.
    std::sort(days.begin(), days.end(), [](const Drawn& a, const Drawn& b) { return a.x < b.x; });
    std::map<std::string, std::pair<int, int>> out;
    // With fewer than two days there is no distance to measure, and 100 pixels stands in for it.
    float slot = days.size() > 1 ? days[1].x - days[0].x : 100;
    for (const auto& day : days) {
      // Set before the figures are looked at, so a day without bars is still in the map, as a pair
      // of zeros. The key is the day of the month alone, which stays unique over two weeks.
      out[day.text] = {0, 0};
      for (const auto& f : figures) {
        int v = 0;
        // A figure belongs to the day it is nearest to. With slots of 60 pixels and a day centred
        // at 200, figures from 170 to 230 are its own: one at 188 is the words, one at 212 the
        // attempts.
        if (std::abs(f.x - day.x) > slot / 2 || !text::parseInt(f.text, v)) continue;
        (f.x < day.x ? out[day.text].first : out[day.text].second) = v;
      }
    }
    return out;
  }
  // The texts come in the order they were drawn, and the tests compare whole lists, so the heading
  // of a card is expected first and its lines from top to bottom.
  std::vector<std::string> texts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& t : drawnIn(name)) out.push_back(t.text);
    return out;
  }
  std::string stored() { return d->host.documents[Historial::kDocumento]; }

  std::string history;
};

TEST_F(Padres, TheLockOpensTheScreenOnlyAfterAGrownUpsHold) {
  open();
  // Five quick taps don't add up to a hold; each starts again from nothing.
  for (int i = 0; i < 5; ++i) d->tap("padres");  // a child's taps
  d->advance(1);
  EXPECT_EQ(d->app().sceneName(), "menu");
  d->press("padres");
  d->advance(2.5f);
  d->release();
  d->advance(1);
  EXPECT_EQ(d->app().sceneName(), "menu") << "let go too soon";
  d->press("padres");
  d->advance(3.1f);
  d->release();
  d->advance(1);
  EXPECT_EQ(d->app().sceneName(), "padres");
  // tap gives back the name of the object that took the tap, so this also checks that nothing lies
  // over the button.
  ASSERT_EQ(d->tap("Menu"), "Menu");
  d->advance(kSettle);
  EXPECT_EQ(d->app().sceneName(), "menu") << "and home again";
}

TEST_F(Padres, WithTheGateOffAPlainTapOpensIt) {
  // The counterpart of the test above: with this setting the same button needs no hold at all.
  open(gateOff());
  d->tap("padres");
  d->advance(1);
  EXPECT_EQ(d->app().sceneName(), "padres");
}

TEST_F(Padres, TheChartsShowTheKnownHistoryOfTheChosenGame) {
  withHistory(historiaConocida());
  openScreen();

  auto b = bars();
  // The size is checked before the lookups below, because b["17"] on a map would itself add a
  // missing day as a pair of zeros.
  ASSERT_EQ(b.size(), static_cast<std::size_t>(Resumen::kDias)) << "17 February to 2 March";
  // Words 1 + 5 + 4 from the nine o'clock game and 5 + 3 from the next make 18; the attempts are 3
  // + 0.
  EXPECT_EQ(b["2"], std::make_pair(18, 3)) << "both games of today, added up";
  // Words 2 + 4 + 4 and attempts 1 + 2 + 2. With the game of locas added it would be 20 and 12.
  EXPECT_EQ(b["25"], std::make_pair(10, 5)) << "the game of locas that day is not counted";
  EXPECT_EQ(b["17"], std::make_pair(0, 0));
  // count, unlike the square brackets, doesn't add the key it looks for.
  EXPECT_EQ(b.count("10"), 0u) << "10 February is before the two weeks";
  int shownWords = 0;
  for (const auto& [day, wa] : b) shownWords += wa.first;
  // 18 and 10 from the two days played; a bar on any other day would push the sum over 28.
  EXPECT_EQ(shownWords, 28);
  auto months = texts("graficaBarras");
  EXPECT_NE(std::find(months.begin(), months.end(), "feb"), months.end());
  EXPECT_NE(std::find(months.begin(), months.end(), "mar"), months.end()) << "under the first of March";

  // Seconds per word over the two weeks: 1 syllable (5 + 2.5) / 3, 2 syllables 40 / 14, 3 syllables 59 / 11.
  auto line = texts("graficaLinea");
  for (const char* s : {"2,5 s", "2,9 s", "5,4 s", "1 sílaba", "4 sílabas"})
    EXPECT_NE(std::find(line.begin(), line.end(), s), line.end()) << s;
  // The space before the s matters: it picks out the times and leaves "4 sílabas" alone.
  EXPECT_EQ(std::count_if(line.begin(), line.end(), [](const std::string& t) { return text::endsWith(t, " s"); }), 3)
      << "no point for four syllables: no such word was played";

  // MARIPOSA is missed in three games, twice in the last of them, and counts 3, not 4. PEZ comes
  // from 10 February alone, which shows that this list reaches further back than the charts.
  EXPECT_EQ(texts("tarjetaRepetir"),
            (std::vector<std::string>{"Para escuchar otra vez", "MARIPOSA  ×3", "CEBRA  ×2", "PEZ  ×1"}))
      << "once per game however many tries, most needed first";
  // Newest day first, counting games of the chosen kind: 25 February says one game although locas
  // was played that day too.
  EXPECT_EQ(texts("tarjetaDias"), (std::vector<std::string>{"Días jugados", "lun 2 mar · 2 partidas",
                                                             "mié 25 feb · 1 partida", "mar 10 feb · 1 partida"}));
  EXPECT_FALSE(d->get("vacio").visible());

  ASSERT_EQ(d->tap("pestana_locas"), "pestana_locas");
  // A new frame has to be drawn, since bars reads the last draw list.
  d->advance(0.1f);
  b = bars();
  // The one game of locas: words 3 + 3 + 2 + 2, attempts 4 + 2 + 1 + 0.
  EXPECT_EQ(b["25"], std::make_pair(10, 7));
  EXPECT_EQ(b["2"], std::make_pair(0, 0));
  EXPECT_EQ(d->get("pestana_locas").sprite()->picture, "boton_texto_activo");
  EXPECT_EQ(d->get("pestana_cuenta").sprite()->picture, "boton_texto");

  ASSERT_EQ(d->tap("pestana_pasoapaso"), "pestana_pasoapaso");
  d->advance(0.1f);
  b = bars();
  // Words 3 + 2 and attempts 2 + 0, from the rows for two and three syllables.
  EXPECT_EQ(b["1"], std::make_pair(5, 2)) << "game 4's round of five";
  EXPECT_EQ(b["2"], std::make_pair(0, 0));
  EXPECT_EQ(d->get("pestana_pasoapaso").sprite()->picture, "boton_texto_activo");
  EXPECT_EQ(d->get("pestana_locas").sprite()->picture, "boton_texto");
  EXPECT_EQ(d->get("total").label()->text, "1 partida guardada");
  // Of the five words of the round, the four right at the first try are left out.
  EXPECT_EQ(texts("tarjetaRepetir"), (std::vector<std::string>{"Para escuchar otra vez", "MESA  ×1"}));
  EXPECT_EQ(texts("tarjetaDias"), (std::vector<std::string>{"Días jugados", "dom 1 mar · 1 partida"}));
  EXPECT_FALSE(d->get("vacio").visible());

  ASSERT_EQ(d->tap("pestana_intruso"), "pestana_intruso");
  d->advance(0.1f);
  EXPECT_TRUE(d->get("vacio").visible()) << "no game of intruso yet";
  // The days are still drawn for a game without history, each with no figures.
  for (const auto& [day, wa] : bars()) EXPECT_EQ(wa, std::make_pair(0, 0)) << day;
}

TEST_F(Padres, EveryFigureStaysOnScreenAtBothShapes) {
  withHistory(historiaConocida());
  for (ScreenSize s : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    openScreen(s);
    EXPECT_EQ(bars()["2"], std::make_pair(18, 3));
    // Every text of the frame is looked at, in the charts and outside them.
    for (const DrawItem& it : d->host.lastDrawList().items) {
      if (it.kind != DrawKind::Text) continue;
      EXPECT_GE(it.rect.x + it.rect.w / 2, 0) << it.text;
      EXPECT_LE(it.rect.x + it.rect.w / 2, static_cast<float>(s.width)) << it.text;
      EXPECT_GE(it.fontPixels, 16.0f) << it.text << ": too small to read on a tablet";
    }
  }
}

TEST_F(Padres, TheWayToRecordIsOfferedOnlyWhereTheHostCanRecord) {
  openScreen();
  EXPECT_EQ(d->find("voces"), nullptr) << "no clips listed: nothing to record here";
  d->host.voices = {{"cebra", "Cebra"}};
  // The clips were listed while the screen was already open, so the test leaves and comes in again
  // to have it built with them.
  returnToMenu();
  d->press("padres");
  d->advance(3.1f);
  d->release();
  d->advance(1.0f);
  ASSERT_EQ(d->tap("voces"), "voces");
  d->advance(0.5f);
  EXPECT_EQ(d->app().sceneName(), "voces");
}

TEST_F(Padres, ExportWritesTheWholeHistoryAsCsvAndSaysWhere) {
  withHistory(historiaConocida());
  openScreen();
  ASSERT_EQ(d->tap("exportar"), "exportar");
  ASSERT_EQ(d->host.exports.size(), 1u);
  const auto& [name, csv] = *d->host.exports.begin();
  // The name carries the date and hour of the headless clock; whatever follows the hour is left
  // open.
  EXPECT_TRUE(text::startsWith(name, "historial-2026-03-02-10")) << name;
  EXPECT_TRUE(text::endsWith(name, ".csv"));
  auto rows = text::split(csv, '\n');
  // The split keeps the empty piece after the last line break, which makes the eighth row.
  ASSERT_EQ(rows.size(), 8u) << "a heading, six games, and the final line break";
  // The literal is in two parts because a hex escape takes in every hex digit that follows:
  // joined, the f, e and c of "fecha" would be read as part of \xBF.
  EXPECT_TRUE(text::startsWith(rows[0], "\xEF\xBB\xBF" "fecha;juego;palabras_1;intentos_1;segundos_1"))
      << "UTF-8 marked as such, fields apart by semicolons";
  // Four groups of words, attempts and seconds, then two fields of words: the first is empty and
  // the missed FOCA stands in the second. The \r is still there because the text was split at \n,
  // so the lines end in both.
  EXPECT_EQ(rows[3], "2026-02-25 18:00:00;locas;3;4;9;3;2;9;2;1;9;2;0;9;;FOCA\r");
  EXPECT_TRUE(text::startsWith(rows[4], "2026-03-02 09:00:00;cuenta;1;0;2,5;")) << "a decimal comma";
  EXPECT_EQ(d->get("mensaje").label()->text, "Exportado: headless/" + name);
}

TEST_F(Padres, ClearingAsksASecondTimeAndOnlyAYesClears) {
  withHistory(historiaConocida());
  openScreen();
  // Kept to show that a No leaves the stored text the same to the byte.
  std::string before = stored();

  ASSERT_EQ(d->tap("borrar"), "borrar");
  EXPECT_TRUE(d->get("confirmacion").activeInHierarchy());
  // The tap is aimed at the export button but the question lies over it and takes it, so no file
  // comes out.
  EXPECT_EQ(d->tap("exportar"), "confirmacion") << "the question keeps other taps off";
  EXPECT_TRUE(d->host.exports.empty());
  ASSERT_EQ(d->tap("borrarNo"), "borrarNo");
  EXPECT_EQ(d->find("confirmacion"), nullptr);
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(bars()["2"], std::make_pair(18, 3));

  ASSERT_EQ(d->tap("borrar"), "borrar");
  ASSERT_EQ(d->tap("borrarSi"), "borrarSi");
  // Time for a frame with the emptied charts, which bars and texts read below.
  d->advance(0.1f);
  EXPECT_EQ(stored(), "");
  EXPECT_TRUE(Historial::lee(d->app()).empty());
  EXPECT_TRUE(d->get("vacio").visible());
  for (const auto& [day, wa] : bars()) EXPECT_EQ(wa, std::make_pair(0, 0)) << day;
  EXPECT_EQ(d->get("mensaje").label()->text, "Historial borrado.");
  // The heading of the card is all that is left, with no days under it.
  EXPECT_EQ(texts("tarjetaDias"), std::vector<std::string>{"Días jugados"});
}

// Where the host keeps children's records: the old document's games, read in once, teach the
// estimate as played games do (a word right at the first try climbs a box, one missed stays at
// the bottom), and clearing the history, with its same question, forgets that too.
TEST_F(Padres, WithRecordsTheOldHistoryTeachesTheEstimateAndClearingForgetsIt) {
  withHistory(historiaConocida());
  // The steps of openScreen are spelled out here, because the records must be on the host before
  // the screen is opened.
  open({}, 60, {1280, 720});
  Log log;
  // An SQLite database in memory: it starts empty and goes with its connection, leaving no file
  // behind.
  d->host.records = std::make_unique<SqliteRecords>(":memory:", log);
  // The host owns the records; this reference holds as long as host.records isn't replaced.
  ChildRecords& registro = *d->host.records;
  ChildId nino = registro.children().front().id;
  d->host.documents[Historial::kDocumento] = history;
  d->press("padres");
  d->advance(3.1f);
  d->release();
  d->advance(1.0f);
  ASSERT_EQ(d->app().sceneName(), "padres");

  ASSERT_EQ(registro.gameLines(nino).size(), historiaConocida().size()) << "the games, read in";
  // Built from the rows as they are now; after the clearing the test asks the records again.
  Dominio sabe(registro.mastery(nino));
  ASSERT_NE(sabe.fila(Dominio::kPalabra, "SOL"), nullptr);
  EXPECT_EQ(sabe.fila(Dominio::kPalabra, "SOL")->box, 1);
  EXPECT_EQ(sabe.fila(Dominio::kPalabra, "SOL")->lastDay, calendar::dayNumber(2026, 2, 25)) << "on the day it was played";
  ASSERT_NE(sabe.fila(Dominio::kPalabra, "MARIPOSA"), nullptr);
  EXPECT_EQ(sabe.fila(Dominio::kPalabra, "MARIPOSA")->box, 0);
  // Each showing counts here, 1 + 1 + 2 over the three games, unlike the ×3 on the card, which
  // counts games.
  EXPECT_EQ(sabe.fila(Dominio::kPalabra, "MARIPOSA")->seen, 4);
  // A word teaches its syllables too, and SOL is a word of one.
  EXPECT_EQ(sabe.fila(Dominio::kSilaba, "SOL")->box, 1);

  ASSERT_EQ(d->tap("borrar"), "borrar");
  ASSERT_EQ(d->get("preguntaBorrar").label()->text, "¿Borrar todo el historial?") << "the same question";
  ASSERT_EQ(d->tap("borrarSi"), "borrarSi");
  d->advance(0.1f);
  EXPECT_EQ(d->get("mensaje").label()->text, "Historial borrado.");
  EXPECT_TRUE(registro.gameLines(nino).empty());
  EXPECT_TRUE(registro.answers(nino).empty());
  EXPECT_TRUE(registro.mastery(nino).empty()) << "what the history taught goes with it";
  EXPECT_EQ(stored(), history) << "the old document stays as it was, and is not read in again";
  // Reading is the step that could bring the six old games in again, so mastery is looked at once
  // more after it.
  EXPECT_TRUE(Historial::lee(d->app()).empty());
  EXPECT_TRUE(registro.mastery(nino).empty());
}

TEST_F(Padres, AHistoryThatCannotBeClearedStaysAndTheScreenSaysSo) {
  withHistory(historiaConocida());
  openScreen();
  // Set once the screen is open with its history, so that it is the clearing that fails.
  d->host.failingDocuments.insert(Historial::kDocumento);
  d->tap("borrar");
  d->tap("borrarSi");
  EXPECT_EQ(d->get("mensaje").label()->text, "No se pudo borrar el historial.");
  EXPECT_EQ(bars()["2"], std::make_pair(18, 3));
}

// A browser that keeps nothing of the page, or a full disk: what the device did not keep is
// said at the foot of the screen with what to do (an action's message shows over it until
// another game is chosen), a game with no history is not called empty, and the games held in
// memory are shown but not called kept.
TEST_F(Padres, WhatTheDeviceDidNotKeepIsSaidInsteadOfAnEmptyHistory) {
  struct Caso {
    StorageState storage;
    const char* foot;
  };
  // The first value is for the history, the second for the recordings. Where both failed, as in
  // the case with Full twice, the foot speaks of the history.
  const Caso casos[] = {
      {{Keeping::Kept, Keeping::Kept}, ""},
      {{Keeping::Refused, Keeping::Kept}, "El historial no se pudo guardar: permita que este sitio guarde datos."},
      {{Keeping::Full, Keeping::Full}, "El historial no se pudo guardar: el dispositivo está lleno; libere espacio."},
      {{Keeping::Failed, Keeping::Kept}, "El historial no se pudo guardar; vuelva a abrir la página."},
      {{Keeping::Kept, Keeping::Full}, "Una grabación no se pudo guardar: el dispositivo está lleno; libere espacio."},
      {{Keeping::Kept, Keeping::Refused}, "Una grabación no se pudo guardar: permita que este sitio guarde datos."},
  };
  for (const Caso& c : casos) {
    const bool kept = c.storage.records == Keeping::Kept;
    SCOPED_TRACE(c.foot);
    // The round before left the known history in the fixture; without this, the empty half would
    // start with six games.
    history.clear();
    openScreen();
    // The state changes behind an open screen, and choosing a game is what makes the foot and the
    // totals follow it.
    d->host.storage = c.storage;
    ASSERT_EQ(d->tap("pestana_locas"), "pestana_locas");
    d->advance(0.1f);
    EXPECT_EQ(d->get("mensaje").label()->text, c.foot);
    EXPECT_TRUE(d->get("vacio").visible());
    EXPECT_EQ(d->get("vacio").label()->text, kept ? "Todavía no hay partidas de este juego" : "El historial no se pudo guardar");
    EXPECT_EQ(d->get("total").label()->text, kept ? "Sin partidas todavía" : "");

    withHistory(historiaConocida());
    openScreen();
    d->host.storage = c.storage;
    ASSERT_EQ(d->tap("pestana_cuenta"), "pestana_cuenta");
    d->advance(0.1f);
    EXPECT_FALSE(d->get("vacio").visible()) << "the games in memory are shown";
    EXPECT_EQ(bars()["2"], std::make_pair(18, 3));
    // Four of the six games are of cuenta, the one from 10 February among them.
    EXPECT_EQ(d->get("total").label()->text, kept ? "4 partidas guardadas" : "4 partidas");
    d->tap("exportar");
    d->advance(0.1f);
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with the word.
    EXPECT_NE(d->get("mensaje").label()->text.rfind("Exportado: ", 0), std::string::npos);
    ASSERT_EQ(d->tap("pestana_locas"), "pestana_locas");
    d->advance(0.1f);
    EXPECT_EQ(d->get("mensaje").label()->text, c.foot) << "back once another game is chosen";
  }
}

}  // namespace
