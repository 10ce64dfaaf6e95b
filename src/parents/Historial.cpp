#include "parents/Historial.h"

#include "engine/calendar.h"
#include "engine/text.h"
#include "parents/Dominio.h"
#include "shell/Ninos.h"
#include "parents/SilabasDePalabra.h"
#include "engine/error_run.h"

namespace silabeo {

namespace {

std::string celda(const std::string& s) {
  // A cell a spreadsheet would take for a formula is read as text.
  std::string v = (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@')) ? "'" + s : s;
  if (v.find_first_of(";\"\n\r") == std::string::npos) return v;
  std::string q = "\"";
  for (char c : v) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// Seconds with a decimal comma, as a spreadsheet set to Spanish writes them.
std::string segundos(float s) {
  std::string v = text::formatFloat(s);
  for (char& c : v)
    if (c == '.') c = ',';
  return v;
}

// The text document as it was last written, with the games it holds: a game is then added by
// appending its line, instead of reading back and writing out every game before it (an hour of
// headless play finishes hundreds). Only ever used when the stored text is exactly this one.
struct Escrito {
  bool vale = false;
  std::string texto;
  std::size_t partidas = 0;  // its lines
};
thread_local Escrito escrito;

}  // namespace

std::optional<ChildId> Historial::nino(App& app) {
  auto n = Ninos::actual(app);
  return n ? std::optional<ChildId>(n->id) : std::nullopt;
}

void Historial::aprende(Dominio& dominio, const std::vector<AnswerRecord>& respuestas, std::int64_t dia) {
  for (const AnswerRecord& r : respuestas)
    if (r.kind == Dominio::kPalabra) dominio.palabra(r.asked, SilabasDePalabra::de(r.asked), r.firstTry, dia);
    else if (r.kind == Dominio::kSilaba) dominio.silaba(r.asked, r.firstTry, dia);
}

std::vector<AnswerRecord> Historial::respuestasDe(const Partida& p) {
  std::vector<AnswerRecord> respuestas;
  for (const auto& w : p.palabras) respuestas.push_back({0, p.juego, Dominio::kPalabra, w.palabra, w.aLaPrimera, 0});
  return respuestas;
}

void Historial::pliega(App& app) {
  if (ChildRecords* registro = app.documents().childRecords()) pliega(app, *registro);
}

// A child whose oldest kept game came in from the old document (a game with no answers of its
// own) has the estimate worked out again from all their kept games in order, each on its day,
// as if the import had taught it. That is whole: while an imported game is still kept, no later
// game has gone beyond the bound (the oldest go first), so every answer the estimate learnt
// from is kept. Other children's estimates stay as they are.
void Historial::pliega(App& app, ChildRecords& registro) {
  if (registro.unfoldedImports().empty()) return;
  std::vector<ChildEstimate> estimaciones;
  std::size_t leidas = 0;
  for (const ChildProfile& n : registro.children()) {
    std::vector<KeptGame> juegos = registro.games(n.id);
    if (juegos.empty() || !juegos.front().answers.empty()) continue;
    Dominio dominio;
    for (const KeptGame& j : juegos) {
      std::string porque;
      auto p = Partida::lee(j.line, porque);
      auto cuando = p ? calendar::parse(p->fecha) : std::nullopt;
      if (!p || !cuando) continue;
      if (j.answers.empty()) ++leidas;
      aprende(dominio, j.answers.empty() ? respuestasDe(*p) : j.answers, calendar::dayNumber(*cuando));
    }
    estimaciones.push_back({n.id, dominio.filas()});
  }
  if (registro.foldImports(estimaciones))
    app.log().info("Historial: " + std::to_string(leidas) + " games read in earlier now teach the estimate");
}

void Historial::importa(App& app, ChildRecords& registro) {
  pliega(app, registro);
  auto doc = app.documents().readDocument(kDocumento);
  if (!doc) return;
  auto ninos = registro.children();
  if (ninos.empty()) return;
  std::vector<std::string> lineas;
  std::size_t n = 0;
  ErrorRun rotasLog(app.log(), "Historial: ", "broken entries", "; not imported");
  for (std::string linea : text::split(*doc, '\n')) {
    ++n;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty()) continue;
    std::string porque;
    if (auto p = Partida::lee(linea, porque))
      lineas.push_back(p->linea());
    else
      rotasLog.error("entry " + std::to_string(n) + " " + porque + "; not imported");
  }
  rotasLog.finish();
  // Every imported game teaches the estimate, as if it had been played now; those beyond the
  // bound too, as the games that fall away later do.
  Dominio dominio(registro.mastery(ninos.front().id));
  for (const std::string& l : lineas) {
    std::string porque;
    auto p = Partida::lee(l, porque);
    auto cuando = p ? calendar::parse(p->fecha) : std::nullopt;
    if (!p || !cuando) continue;
    aprende(dominio, respuestasDe(*p), calendar::dayNumber(*cuando));
  }
  if (lineas.size() > kMaximo) lineas.erase(lineas.begin(), lineas.end() - static_cast<std::ptrdiff_t>(kMaximo));
  if (registro.importOnce(kDocumento, ninos.front().id, lineas, dominio.cambios()))
    app.log().info("Historial: " + std::to_string(lineas.size()) + " games imported into the first child");
}

std::vector<Partida> Historial::lee(App& app) {
  ChildRecords* registro = app.documents().childRecords();
  auto quien = nino(app);
  if (registro == nullptr || !quien) return leeTodo(app).partidas;
  importa(app, *registro);
  std::vector<Partida> out;
  for (const std::string& linea : registro->gameLines(*quien)) {
    std::string porque;
    if (auto p = Partida::lee(linea, porque))
      out.push_back(std::move(*p));
    else
      app.log().error("Historial: a stored game " + porque + "; skipped");
  }
  return out;
}

Historial::Lectura Historial::leeTodo(App& app) {
  Lectura l;
  std::vector<Partida>& out = l.partidas;
  auto doc = app.documents().readDocument(kDocumento);
  if (!doc) return l;
  std::vector<std::string> rotas;
  std::size_t n = 0;
  ErrorRun rotasLog(app.log(), "Historial: ", "broken entries", "; skipped and kept aside");
  for (std::string linea : text::split(*doc, '\n')) {
    ++n;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty()) continue;
    std::string porque;
    if (auto p = Partida::lee(linea, porque)) {
      out.push_back(std::move(*p));
    } else {
      rotasLog.error("entry " + std::to_string(n) + " " + porque + "; skipped and kept aside");
      rotas.push_back(std::move(linea));
    }
  }
  rotasLog.finish();
  if (out.size() > kMaximo) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(kMaximo));
  if (rotas.empty()) return l;

  std::string aparte = app.documents().readDocument(kAparte).value_or("");
  if (!aparte.empty() && aparte.back() != '\n') aparte += '\n';
  for (const std::string& r : rotas) aparte += r + '\n';
  // Only once the broken lines are safe elsewhere may the history forget them.
  if (app.documents().writeDocument(kAparte, aparte)) {
    escribe(app, l);
  } else {
    app.log().error("Historial: the broken entries could not be kept aside; they stay in the history");
    l.sinApartar = std::move(rotas);
  }
  return l;
}

bool Historial::escribe(App& app, const Lectura& l) {
  std::string doc;
  for (const Partida& p : l.partidas) doc += p.linea() + '\n';
  for (const std::string& r : l.sinApartar) doc += r + '\n';
  escrito.vale = false;
  if (app.documents().writeDocument(kDocumento, doc)) {
    if (l.sinApartar.empty()) escrito = {true, std::move(doc), l.partidas.size()};
    return true;
  }
  app.log().error("Historial: it could not be written; the stored history is unchanged");
  return false;
}

std::optional<bool> Historial::anade(App& app, const Partida& partida) {
  // The game's line must read back as itself, as every line already written does; otherwise
  // the whole history is read and written the long way.
  std::string linea = partida.linea(), porque;
  auto vuelta = Partida::lee(linea, porque);
  if (!vuelta || vuelta->linea() != linea) return std::nullopt;
  auto doc = app.documents().readDocument(kDocumento);
  if (!escrito.vale || !doc || *doc != escrito.texto) return std::nullopt;
  std::string texto = std::move(escrito.texto);
  std::size_t partidas = escrito.partidas + 1;
  escrito.vale = false;
  texto += linea + '\n';
  if (partidas > kMaximo) {  // the oldest games fall away
    std::size_t corte = 0;
    for (; partidas > kMaximo; --partidas) corte = texto.find('\n', corte) + 1;
    texto.erase(0, corte);
  }
  if (!app.documents().writeDocument(kDocumento, texto)) {
    app.log().error("Historial: it could not be written; the stored history is unchanged");
    return false;
  }
  escrito = {true, std::move(texto), partidas};
  return true;
}

bool Historial::anota(App& app, const Partida& partida) { return anota(app, partida, {}); }

bool Historial::anota(App& app, const Partida& partida, const std::vector<AnswerRecord>& respuestas) {
  ChildRecords* registro = app.documents().childRecords();
  if (auto quien = nino(app); registro != nullptr && quien) {
    importa(app, *registro);
    GameRecord juego;
    juego.line = partida.linea();
    juego.answers = respuestas;
    Dominio dominio(registro->mastery(*quien));
    aprende(dominio, respuestas, calendar::dayNumber(calendar::local(app.wallTime())));
    juego.mastery = dominio.cambios();
    if (registro->saveGame(*quien, juego, kMaximo)) return true;
    app.log().error("Historial: the game could not be stored; the records are unchanged");
    return false;
  }
  if (auto hecho = anade(app, partida)) return *hecho;
  Lectura l = leeTodo(app);
  auto& todas = l.partidas;
  todas.push_back(partida);
  if (todas.size() > kMaximo) todas.erase(todas.begin(), todas.end() - static_cast<std::ptrdiff_t>(kMaximo));
  return escribe(app, l);
}

bool Historial::borra(App& app) {
  ChildRecords* registro = app.documents().childRecords();
  if (auto quien = nino(app); registro != nullptr && quien) {
    importa(app, *registro);  // an old document left unread would come back later
    return registro->clearGames(*quien);
  }
  return escribe(app, {});
}

std::string Historial::csv(const std::vector<Partida>& partidas) {
  // UTF-8 with a byte-order mark, so that no spreadsheet garbles LEÓN; ";" between fields
  // and decimal commas, as a spreadsheet set to Spanish writes and reads them (one set to
  // English is told the separator when it imports the file).
  std::string s = "\xEF\xBB\xBF" "fecha;juego";
  for (int k = 1; k <= 4; ++k) {
    std::string n = std::to_string(k);
    s += ";palabras_" + n + ";intentos_" + n + ";segundos_" + n;
  }
  s += ";a_la_primera;con_otro_intento\r\n";
  for (const Partida& p : partidas) {
    s += celda(p.fecha) + ';' + celda(p.juego);
    for (const auto& f : p.filas)
      s += ';' + std::to_string(f.palabras) + ';' + std::to_string(f.intentos) + ';' + segundos(f.segundos);
    std::string bien, otra;
    for (const auto& w : p.palabras) {
      std::string& lista = w.aLaPrimera ? bien : otra;
      if (!lista.empty()) lista += ' ';
      lista += w.palabra;
    }
    s += ';' + celda(bien) + ';' + celda(otra) + "\r\n";
  }
  return s;
}

}  // namespace silabeo
