#include "parents/MarcaFamilia.h"

#include "shell/Ninos.h"
#include "parents/SegunLoQueSabe.h"

namespace silabeo {

std::string MarcaFamilia::siguiente(const Dominio& dominio, const std::vector<std::string>& familias) {
  for (const std::string& f : familias)
    for (const char* v : kVocales)
      if (!dominio.sabida(Dominio::kSilaba, f + v)) return f;
  return "";
}

void MarcaFamilia::start() {
  ChildRecords* registro = app().host().childRecords();
  auto nino = Ninos::actual(app());
  if (registro == nullptr || !nino || !SegunLoQueSabe::activo(app())) return;
  std::string f = siguiente(Dominio(registro->mastery(nino->id)), familias);
  for (std::size_t i = 0; i < familias.size() && i < marcas.size(); ++i)
    if (GameObject* m = marcas[i].get()) m->setVisible(familias[i] == f);
}

}  // namespace silabeo
