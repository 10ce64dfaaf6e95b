#include "parents/PanelPadres.h"

#include "engine/calendar.h"
#include "parents/GraficaBarras.h"
#include "parents/GraficaLinea.h"
#include "parents/Historial.h"
#include "parents/Resumen.h"
#include "parents/Trazo.h"
#include "shell/Ninos.h"

namespace silabeo {

namespace {

const char* const kDiasSemana[] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};

void escribe(const Ref<GameObject>& o, const std::string& texto) {
  if (o && o->label()) o->label()->text = texto;
}

std::string fechaLarga(std::int64_t dia) {
  DateTime f = calendar::fromDayNumber(dia);
  auto semana = static_cast<std::size_t>(((dia % 7) + 7 + 4) % 7);  // 1 January 1970 was a Thursday
  return std::string(kDiasSemana[semana]) + " " + std::to_string(f.day) + " " + Trazo::mes(f.month);
}

std::string partidas(int n) { return std::to_string(n) + (n == 1 ? " partida" : " partidas"); }

// What the device did not keep, and what the grown-up can do about it (one line at the foot
// of the screen); empty while everything was kept. The history comes first: when both failed,
// it is almost always for the same reason.
std::string avisoGuardar(StorageState s) {
  const bool historial = s.records != Keeping::Kept;
  const Keeping k = historial ? s.records : s.voices;
  if (k == Keeping::Kept) return "";
  std::string que = historial ? "El historial no se pudo guardar" : "Una grabación no se pudo guardar";
  switch (k) {
    case Keeping::Refused: return que + ": permita que este sitio guarde datos.";
    case Keeping::Full: return que + ": el dispositivo está lleno; libere espacio.";
    default: return que + "; vuelva a abrir la página.";
  }
}

}  // namespace

void PanelPadres::start() {
  historia_ = Historial::lee(app());
  if (vacio && vacio->label()) vacioTexto_ = vacio->label()->text;
  if (confirmacion) confirmacion->setActive(false);
  // A host that lists no clips to record (a site without its voice list) offers no recording.
  if (voces && app().recorder().voiceLines().empty()) voces->setActive(false);
  muestra();
}

void PanelPadres::elige(const std::string& j) {
  juego = j;
  dice("");
  muestra();
}

void PanelPadres::muestra() {
  std::int64_t hoy = calendar::dayNumber(calendar::local(app().wallTime()));
  Resumen r = Resumen::de(historia_, juego, hoy, filasRepetir.size());

  for (auto& p : pestanas) {
    if (!p || !p->sprite()) continue;
    bool elegida = p->name() == "pestana_" + juego;
    p->sprite()->picture = elegida ? "boton_texto_activo" : "boton_texto";
  }
  if (barras)
    if (auto* g = barras->getComponent<GraficaBarras>()) g->dibuja(r.dias);
  if (linea)
    if (auto* g = linea->getComponent<GraficaLinea>()) g->dibuja(r.segundosPorPalabra);
  // A history the device did not keep is not called empty, nor its games kept: those of
  // this visit, held in memory, are shown as any others.
  const bool guardado = app().documents().storageState().records == Keeping::Kept;
  if (vacio) vacio->setVisible(r.partidas == 0);
  escribe(vacio, guardado ? vacioTexto_ : "El historial no se pudo guardar");
  if (r.partidas == 0)
    escribe(total, guardado ? "Sin partidas todavía" : "");
  else
    escribe(total, partidas(r.partidas) + (!guardado ? "" : r.partidas == 1 ? " guardada" : " guardadas"));
  dice(texto_);

  for (std::size_t i = 0; i < filasRepetir.size(); ++i) {
    std::string t;
    if (i < r.repetir.size())
      t = r.repetir[i].palabra + "  ×" + std::to_string(r.repetir[i].veces);
    else if (i == 0)
      t = r.partidas == 0 ? "" : "¡Ninguna!";
    escribe(filasRepetir[i], t);
  }
  for (std::size_t i = 0; i < filasDias.size(); ++i)
    escribe(filasDias[i], i < r.jugados.size() ? fechaLarga(r.jugados[i].dia) + " · " + partidas(r.jugados[i].partidas) : "");
}

void PanelPadres::exporta() {
  DateTime ahora = calendar::local(app().wallTime());
  char nombre[64];
  // Where each child has a history of their own, the file says whose by the child's animal.
  auto nino = Ninos::actual(app());
  std::string quien = nino ? "-" + nino->picture : "";
  std::snprintf(nombre, sizeof nombre, "historial%s-%04d-%02d-%02d-%02d%02d.csv", quien.c_str(), ahora.year, ahora.month,
                ahora.day, ahora.hour, ahora.minute);
  std::string donde = app().documents().exportFile(nombre, Historial::csv(historia_));
  dice(donde.empty() ? "No se pudo exportar el historial." : "Exportado: " + donde);
}

void PanelPadres::pideBorrar() {
  if (confirmacion) confirmacion->setActive(true);
}

void PanelPadres::noBorra() {
  if (confirmacion) confirmacion->setActive(false);
}

void PanelPadres::borra() {
  if (confirmacion) confirmacion->setActive(false);
  if (!Historial::borra(app())) {
    dice("No se pudo borrar el historial.");
    return;
  }
  historia_.clear();
  // Not said to be gone from a device that keeps nothing: there it is gone from this visit.
  dice(app().documents().storageState().records == Keeping::Kept ? "Historial borrado." : "");
  muestra();
}

// What the last action did; with nothing to say, what the device did not keep.
void PanelPadres::dice(const std::string& texto) {
  texto_ = texto;
  escribe(mensaje, texto.empty() ? avisoGuardar(app().documents().storageState()) : texto);
}

}  // namespace silabeo
