// The progress history: every finished game is appended, earlier ones are never lost, the
// oldest fall away beyond the bound, and a broken entry is skipped, logged and kept aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "games/kit/bot_factory.h"
#include "hosts/headless/driver.h"
#include "engine/calendar.h"
#include "engine/text.h"
#include "shell/scenes.h"
#include "games/kit/Mresultado.h"
#include "parents/Historial.h"
#include "parents/Resumen.h"
#include "engine/error_run.h"

using namespace silabeo;

namespace {

// The rows add up to ten words while three are listed, and the line is still accepted: the two
// need not agree. DELFÍN brings a letter outside ASCII and 3.1f a value with no exact binary form,
// and both must survive the trip through linea() and lee().
Partida partida(const std::string& fecha, const std::string& juego = "cuenta") {
  Partida p;
  p.fecha = fecha;
  p.juego = juego;
  p.filas = {Partida::Fila{3, 1, 7.25f}, Partida::Fila{4, 0, 10.5f}, Partida::Fila{2, 2, 9.0f}, Partida::Fila{1, 0, 3.1f}};
  p.palabras = {{"PEZ", true}, {"DELFÍN", false}, {"MARIPOSA", true}};
  return p;
}

// Runs an almost empty scene, so that nothing but Historial touches the two documents; the tests
// write the stored text directly and then look at what became of it.
class History : public ::testing::Test {
 protected:
  History() : d([](App& app) { app.registerScene("vacia", [](App& a) { a.create("Main Camera").addCamera(); }); }) {
    d.start("vacia");
  }
  // Gives a reference so that a test can write the document as well as read it, and creates an
  // empty one if there is none. Clearing the documents ends the reference, so it is fetched anew
  // for each use.
  std::string& stored() { return d.host.documents[Historial::kDocumento]; }
  std::string aside() { return d.host.documents[Historial::kAparte]; }
  // Counts the error lines that contain the piece. A search for an entry number needs the space
  // after it, since "entry 2" alone would match entry 20 as well.
  int errorsWith(const std::string& piece) {
    int n = 0;
    for (const LogLine& l : d.log().lines())
      if (l.level == LogLevel::Error && l.text.find(piece) != std::string::npos) ++n;
    return n;
  }
  Driver d;
};

TEST_F(History, AGameReadsBackExactlyAsItWasWritten) {
  Partida p = partida("2026-03-02 17:05:09");
  // The sum has no short decimal form, so the line must carry enough digits to give back the same
  // float and not a neighbour of it.
  p.filas[0].segundos = 0.1f + 0.2f;  // a sum the board may well hold
  std::string porque;
  auto back = Partida::lee(p.linea(), porque);
  ASSERT_TRUE(back) << porque;
  EXPECT_EQ(*back, p);
}

TEST_F(History, AppendingKeepsEveryEarlierGameInOrder) {
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Historial::anota(d.app(), partida("2026-03-0" + std::to_string(i + 1) + " 10:00:00")));
  auto todas = Historial::lee(d.app());
  ASSERT_EQ(todas.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(todas[static_cast<std::size_t>(i)].fecha, "2026-03-0" + std::to_string(i + 1) + " 10:00:00");
}

TEST_F(History, BeyondTheBoundTheOldestGamesFallAway) {
  std::string doc;
  // Fills the document exactly to the bound with games 0 to kMaximo - 1, so one append must push
  // out game 0 and leave game 1 in front.
  for (std::size_t i = 0; i < Historial::kMaximo; ++i) {
    Partida p = partida("2026-03-02 10:00:00");
    p.filas[0].palabras = static_cast<int>(i);  // tells the games apart
    doc += p.linea() + "\n";
  }
  stored() = doc;
  Partida nueva = partida("2026-03-03 09:00:00", "locas");
  ASSERT_TRUE(Historial::anota(d.app(), nueva));
  auto todas = Historial::lee(d.app());
  ASSERT_EQ(todas.size(), Historial::kMaximo);
  EXPECT_EQ(todas.front().filas[0].palabras, 1) << "only the very oldest went";
  EXPECT_EQ(todas.back(), nueva);
}

// After the first game the history grows by appending a line; it must stay what rewriting the
// whole document would make, across the bound too.
TEST_F(History, GamesAddedOneAfterAnotherAtTheBoundKeepTheNewestInOrder) {
  auto game = [](int i) {
    Partida p = partida("2026-03-02 10:00:00");
    p.filas[0].palabras = i;  // tells the games apart
    return p;
  };
  std::string doc;
  // One game short of the bound: games 0 to kMaximo - 2. Of the four added next, the first fills
  // it and the other three push out games 0, 1 and 2, so the expected text starts at game 3.
  for (int i = 0; i + 1 < static_cast<int>(Historial::kMaximo); ++i) doc += game(i).linea() + "\n";
  stored() = doc;
  const int n = static_cast<int>(Historial::kMaximo) + 3;
  for (int i = static_cast<int>(Historial::kMaximo) - 1; i < n; ++i) ASSERT_TRUE(Historial::anota(d.app(), game(i)));
  std::string expected;
  for (int i = n - static_cast<int>(Historial::kMaximo); i < n; ++i) expected += game(i).linea() + "\n";
  EXPECT_EQ(stored(), expected);

  stored() += "rota\n";  // changed by someone else since: read again, the broken line set aside
  ASSERT_TRUE(Historial::anota(d.app(), game(n)));
  EXPECT_EQ(aside(), "rota\n");
  // The broken line takes no place in the count, so game n pushes out exactly one good line, the
  // first of expected.
  EXPECT_EQ(stored(), expected.substr(expected.find('\n') + 1) + game(n).linea() + "\n");
}

// Lines that a crash, a hand edit or another version could leave behind.
TEST_F(History, ABrokenEntryIsSkippedLoggedAndKeptAsideNeverTheWholeFile) {
  const std::string good = partida("2026-03-02 10:00:00").linea();
  // Replaces one tab-separated field of a good line: 0 is the version, 1 the date, 2 the game, 3
  // to 6 the four rows and 7 the words. The rest stays valid, so a refusal can only come from the
  // field that was changed.
  auto with = [&](std::size_t field, const std::string& value) {
    auto parts = text::split(good, '\t');
    parts[field] = value;
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i) s += (i ? "\t" : "") + parts[i];
    return s;
  };
  struct Case {
    const char* what;
    std::string line;
  };
  // A row is words, tries and seconds joined by hyphens. The largest count allowed is 100000, so
  // 100001 is the first one refused. A word carries its mark after a colon, and a single space
  // parts it from the next.
  const Case cases[] = {
      {"cut short by a crash", good.substr(0, good.size() / 2)},
      {"a field too many", good + "\textra"},
      {"another version", with(0, "2")},
      {"no date", with(1, "")},
      {"a day that does not exist", with(1, "2026-02-30 10:00:00")},
      {"an hour that does not exist", with(1, "2026-03-02 24:00:00")},
      {"a date in another form", with(1, "02/03/2026 10:00")},
      {"a game name with a space", with(2, "cu enta")},
      {"no game", with(2, "")},
      {"a negative count", with(3, "-1-0-0")},
      {"a row with two numbers", with(4, "1-0")},
      {"seconds that are no number", with(5, "1-0-abc")},
      {"seconds as an exponent", with(5, "1-0-1e5")},
      {"seconds beyond reason", with(5, "1-0-99999999999")},
      {"a count with a plus sign", with(6, "+1-0-2")},
      {"more words than any game could count", with(3, "100001-0-2")},
      {"a count of nine digits", with(4, "999999999-0-2")},
      {"a word without its mark", with(7, "PEZ")},
      {"a mark that is neither 0 nor 1", with(7, "PEZ:2")},
      {"a word in small letters", with(7, "pez:1")},
      {"a word that is not UTF-8", with(7, "P\xff" "Z:1")},
      {"two spaces between words", with(7, "PEZ:1  SOL:0")},
      {"binary rubbish", std::string("\x01\x02\x03\x7f", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Documents and log start empty for each case; otherwise the aside text and the error count
    // would add up from one case to the next.
    d.host.documents.clear();
    d.log().clear();
    // The broken line sits between two good ones, and the last of them ends in CRLF: it must still
    // be read, and the rewritten history ends it with a plain newline.
    stored() = good + "\n" + c.line + "\n" + good + "\r\n";
    auto todas = Historial::lee(d.app());
    EXPECT_EQ(todas.size(), 2u) << "the good entries on both sides survive";
    EXPECT_EQ(errorsWith("Historial: entry 2 "), 1);
    EXPECT_EQ(aside(), c.line + "\n");
    EXPECT_EQ(stored(), good + "\n" + good + "\n") << "once aside, the broken line leaves the history";
  }
}

TEST_F(History, BrokenLinesGatherAsideAcrossReadsAndAnAppendStillWorks) {
  const std::string good = partida("2026-03-02 10:00:00").linea();
  stored() = "rota uno\n" + good + "\n";
  // Called for its side effect: the first broken line moves aside and leaves the history. The
  // second one must then be added after it in the aside document, not written over it.
  Historial::lee(d.app());
  stored() += "rota dos\n";
  ASSERT_TRUE(Historial::anota(d.app(), partida("2026-03-04 10:00:00")));
  EXPECT_EQ(aside(), "rota uno\nrota dos\n");
  EXPECT_EQ(Historial::lee(d.app()).size(), 2u);
}

TEST_F(History, WhenNothingCanBeKeptAsideTheBrokenLineStaysInTheHistory) {
  const std::string good = partida("2026-03-02 10:00:00").linea();
  stored() = good + "\nrota\n";
  // Makes writes to the aside document fail. Taking the broken line out of the history would then
  // lose it, so it stays where it is while the append goes through, and later reads go on skipping
  // it.
  d.host.failingDocuments.insert(Historial::kAparte);
  ASSERT_TRUE(Historial::anota(d.app(), partida("2026-03-05 10:00:00")));
  EXPECT_NE(stored().find("rota\n"), std::string::npos) << "a line nobody could keep is not thrown away";
  EXPECT_EQ(Historial::lee(d.app()).size(), 2u);
}

TEST_F(History, AFailedWriteLeavesTheStoredHistoryAsItWasAndSaysSo) {
  ASSERT_TRUE(Historial::anota(d.app(), partida("2026-03-02 10:00:00")));
  // A copy, because stored() gives a reference that would follow any change and make the
  // comparison below meaningless.
  std::string before = stored();
  d.host.failingDocuments.insert(Historial::kDocumento);
  EXPECT_FALSE(Historial::anota(d.app(), partida("2026-03-03 10:00:00")));
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(errorsWith("Historial: it could not be written"), 1);
}

TEST(Calendar, DaysCountAcrossMonthsLeapYearsAndTimeZones) {
  EXPECT_EQ(calendar::dayNumber(1970, 1, 1), 0);
  EXPECT_EQ(calendar::dayNumber(2024, 3, 1) - calendar::dayNumber(2024, 2, 28), 2) << "leap day";
  EXPECT_EQ(calendar::dayNumber(2100, 3, 1) - calendar::dayNumber(2100, 2, 28), 1) << "no leap day in 2100";
  // Day 59 is 1 March 1970, the day after a February of 28 days; 11016 is 29 February 2000, a leap
  // day in a century year; 20514 is 2 March 2026; 47541 is 1 March 2100, where no leap day comes
  // before it.
  for (std::int64_t n : {0LL, 59LL, 11016LL, 20514LL, 47541LL}) EXPECT_EQ(calendar::dayNumber(calendar::fromDayNumber(n)), n);
  // 23:30 UTC on 1 March is already 2 March in Madrid (UTC+1) and still 1 March in Mexico City.
  WallTime t{calendar::dayNumber(2026, 3, 1) * 86400 + 23 * 3600 + 1800, 3600};
  EXPECT_EQ(calendar::format(calendar::local(t)), "2026-03-02 00:30:00");
  t.utcOffsetSeconds = -6 * 3600;
  EXPECT_EQ(calendar::format(calendar::local(t)), "2026-03-01 17:30:00");
  // The fields are held against the calendar and not just against the shape of a date: 2025 has no
  // 29 February, 2024 has one.
  EXPECT_FALSE(calendar::parse("2026-13-01 00:00:00"));
  EXPECT_FALSE(calendar::parse("2025-02-29 00:00:00"));
  EXPECT_TRUE(calendar::parse("2024-02-29 23:59:59"));
}

// Every game with a results board adds itself to the history when the board appears,
// with the board's rows, its words and, for each, whether it needed another try.
TEST(HistoryOfGames, EveryFinishedGameIsAppendedWithItsBoardAndWords) {
  struct Case {
    const char* scene;
    const char* bot;
    const char* juego;
    bool firstTry;
  };
  const Case cases[] = {{"juego1", "right", "cuenta", true},        {"juego1", "wrong-then-right", "cuenta", false},
                        {"juego2", "right", "intruso", true},       {"juego2", "wrong-then-right", "intruso", false},
                        {"juego3", "right", "locas", true},         {"juego3", "wrong-then-right", "locas", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.bot);
    Driver::Options o;
    o.fps = 30;
    Driver d(registerScenes, o);
    d.host.buildFrames = false;
    // An earlier game is stored before the start, so the two entries found at the end show that
    // the new one was added and did not replace it.
    d.host.documents[Historial::kDocumento] = partida("2026-03-01 09:00:00").linea() + "\n";
    d.start(c.scene);
    auto bot = BotFactory::standard().make(c.scene, c.bot, 1);
    ASSERT_NE(bot, nullptr);
    while (d.app().findWithTag("Mono") == nullptr && d.time() < 300) bot->step(d);
    // The loop above ends at 300 seconds as well as at the end of the game; this tells the two
    // apart, so a bot that is stuck fails here and does not hang.
    ASSERT_NE(d.app().findWithTag("Mono"), nullptr) << "the game never ended";
    d.advance(1);

    auto todas = Historial::lee(d.app());
    ASSERT_EQ(todas.size(), 2u) << "the earlier game is kept, the new one follows";
    const Partida& p = todas.back();
    EXPECT_EQ(p.juego, c.juego);
    // Eleven characters take in the space after the date: the day is fixed, the time of day is
    // left open.
    EXPECT_EQ(p.fecha.substr(0, 11), "2026-03-02 ") << "dated by the device's clock";
    int words = 0, attempts = 0;
    Mresultado* board = d.app().findComponent<Mresultado>("controlador");
    ASSERT_NE(board, nullptr);
    // The board counts its rows from 1 and filas from 0, hence the k - 1.
    for (int k = 1; k <= 4; ++k) {
      const auto& f = p.filas[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(f.palabras, board->cifras(k).palabras);
      EXPECT_EQ(f.intentos, board->cifras(k).intentos);
      EXPECT_FLOAT_EQ(f.segundos, board->cifras(k).segundos);
      words += f.palabras;
      attempts += f.intentos;
    }
    EXPECT_EQ(words, 10);
    // The wrong-then-right bot misses each word once, so ten words make ten extra tries.
    EXPECT_EQ(attempts, c.firstTry ? 0 : 10);
    ASSERT_EQ(p.palabras.size(), 10u);
    for (const auto& w : p.palabras) {
      EXPECT_EQ(w.aLaPrimera, c.firstTry) << w.palabra;
      // The reader refuses words in small letters and takes a space as the break between two
      // words. A word that broke either rule would make its whole line count as broken when read
      // back.
      EXPECT_EQ(w.palabra, text::toUpper(w.palabra));
      EXPECT_EQ(w.palabra.find(' '), std::string::npos);
    }
  }
}

}  // namespace

// The charts add up whatever a history holds: counts are bounded where a line is read, and the
// sums are 64-bit, so today's bar never wraps round to nothing.
TEST(HistorySummary, TodaysBarAddsUpTheLargestCountsWithoutWrappingRound) {
  Partida grande = partida("2026-03-02 09:00:00");
  grande.filas = {Partida::Fila{100000, 100000, 1.0f}, Partida::Fila{100000, 100000, 1.0f},
                  Partida::Fila{100000, 100000, 1.0f}, Partida::Fila{100000, 100000, 1.0f}};
  std::string porque;
  ASSERT_TRUE(Partida::lee(grande.linea(), porque)) << "the largest count a line may hold: " << porque;
  // 30000 games of four rows with 100000 words each make 12,000,000,000, nearly three times what
  // 32 unsigned bits can hold.
  std::vector<Partida> historia(30000, grande);
  std::int64_t hoy = calendar::dayNumber(*calendar::parse(grande.fecha));
  Resumen r = Resumen::de(historia, "cuenta", hoy);
  EXPECT_EQ(r.dias.back().palabras, 30000ll * 4 * 100000);
  EXPECT_EQ(r.dias.back().intentos, 30000ll * 4 * 100000);
  // The first row has 30000 seconds over 3,000,000,000 words, or 0.00001 a word. The value is so
  // small that a looser tolerance would let a zero pass.
  EXPECT_NEAR(r.segundosPorPalabra[0], 1.0f / 100000, 1e-9f);
}

// A history of a million broken lines is read, kept aside whole, and said in a few log lines.
TEST_F(History, AFloodOfBrokenLinesIsSummarisedInTheLogAndKeptAsideWhole) {
  const std::string good = partida("2026-03-02 10:00:00").linea();
  std::string doc = good + "\n";
  for (int i = 0; i < 1000000; ++i) doc += "x\n";
  stored() = doc;
  auto todas = Historial::lee(d.app());
  EXPECT_EQ(todas.size(), 1u);
  // The first ten broken lines get a log line each and the other 999,990 share a closing one. That
  // one begins "Historial: and", so this count leaves it out.
  EXPECT_EQ(errorsWith("Historial: entry "), static_cast<int>(ErrorRun::kShown));
  EXPECT_EQ(errorsWith("Historial: and 999,990 more broken entries; skipped and kept aside"), 1);
  const std::string kept = aside();
  EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 1000000) << "every one is kept";
}

TEST(ErrorRun, GroupsThousandsAndSaysOnlyWhatWasNotShown) {
  const std::pair<std::size_t, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {999990, "999,990"},
                                                       {1234567, "1,234,567"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ErrorRun::grouped(n), text);
  Log log;
  {
    // The inner scope matters: the run writes its closing line, if it has one, when it is
    // destroyed, so it must be gone before the log is counted. Exactly kShown errors leave nothing
    // to sum up.
    ErrorRun run(log, "X: ", "lines");
    for (std::size_t i = 0; i < ErrorRun::kShown; ++i) run.error("uno");
  }
  EXPECT_EQ(log.lines().size(), ErrorRun::kShown) << "nothing more to say";
}
