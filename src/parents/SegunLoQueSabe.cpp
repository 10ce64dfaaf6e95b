#include "parents/SegunLoQueSabe.h"

#include "engine/calendar.h"
#include "parents/EligePalabras.h"
#include "shell/Ninos.h"
#include "parents/Partida.h"
#include "parents/Progresion.h"

namespace silabeo {

bool SegunLoQueSabe::activo(App& app) {
  auto nino = Ninos::actual(app);
  return nino && nino->wordChoice == kEleccion;
}

int SegunLoQueSabe::indice(App& app, const std::vector<Palabra>& lista, int turno,
                           const std::vector<std::size_t>& hechas) {
  ChildRecords* registro = app.host().childRecords();
  auto nino = Ninos::actual(app);
  if (registro == nullptr || !nino || nino->wordChoice != kEleccion) return -1;
  // This game's words in progression order, and where each stands in the game's own list.
  std::vector<EligePalabras::Candidata> candidatas;
  std::vector<std::size_t> enLista;
  for (const EligePalabras::Candidata& c : Progresion::palabras()) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      if (Partida::limpiaPalabra(lista[i].escrita) != c.palabra) continue;
      candidatas.push_back(c);
      enLista.push_back(i);
    }
  }
  if (candidatas.empty()) return -1;
  std::vector<std::size_t> evita;
  for (std::size_t h : hechas)
    for (std::size_t k = 0; k < enLista.size(); ++k)
      if (enLista[k] == h) evita.push_back(k);
  Dominio dominio(registro->mastery(nino->id));
  std::int64_t hoy = calendar::dayNumber(calendar::local(app.host().wallTime()));
  std::size_t k = EligePalabras(candidatas).elige(dominio, hoy, turno, evita, app.random());
  return k < enLista.size() ? static_cast<int>(enLista[k]) : -1;
}

}  // namespace silabeo
