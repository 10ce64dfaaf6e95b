#include "parents/MarcaFamilia.h"

#include <algorithm>

#include "engine/text.h"
#include "games/kit/Silabeador.h"
#include "shell/Ninos.h"
#include "parents/SegunLoQueSabe.h"

namespace silabeo {

std::string MarcaFamilia::siguiente(const Dominio& dominio, const std::vector<std::string>& familias) {
  // The picker's families in the word bank's teaching order, the one the progression follows.
  // Its R is the strong r of RA RE RI RO RU; the tap r has no button.
  for (const std::string& f : Silabeador::ordenFamilias()) {
    if (f == "r") continue;
    std::string letra = text::toUpper(f == "rr" ? std::string("r") : f);
    if (std::find(familias.begin(), familias.end(), letra) == familias.end()) continue;
    for (const char* v : kVocales)
      if (!dominio.sabida(Dominio::kSilaba, letra + v)) return letra;
  }
  return "";
}

void MarcaFamilia::start() {
  ChildRecords* registro = app().documents().childRecords();
  auto nino = Ninos::actual(app());
  if (registro == nullptr || !nino || !SegunLoQueSabe::activo(app())) return;
  std::string f = siguiente(Dominio(registro->mastery(nino->id)), familias);
  for (std::size_t i = 0; i < familias.size() && i < marcas.size(); ++i)
    if (GameObject* m = marcas[i].get()) m->setVisible(familias[i] == f);
}

}  // namespace silabeo
