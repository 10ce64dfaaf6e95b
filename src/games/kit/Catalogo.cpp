#include "games/kit/Catalogo.h"

#include "engine/text.h"

namespace silabeo {

const std::vector<Palabra>& Catalogo::cuenta() {
  static const std::vector<Palabra> lista = {
      {"Pez ", 1, "Pez", "pez"},
      {"Ce bra", 2, "Cebra", "cebra"},
      {"Ca ra col", 3, "Caracol", "caracol"},
      {"E le fan te", 4, "Elefante", "elefante"},
      {"Au to", 2, "Auto", "auto"},
      {"Glo bo", 2, "Globo", "globo"},
      {"Ba lle na", 3, "Ballena", "ballena"},
      {"Ca ba llo", 3, "Caballo", "caballo"},
      {"Co co dri lo", 4, "Cocodrilo", "cocodrilo"},
      {"Co ne jo", 3, "Conejo", "conejo"},
      {"Del fín", 2, "Delfín", "delfin"},
      {"Dos ", 1, "Dos", "dos"},
      {"Flor ", 1, "Flor", "flor"},
      {"Ji ra fa", 3, "Jirafa", "jirafa"},
      {"Le ón", 2, "León", "leon"},
      {"Ma ri po sa", 4, "Mariposa", "mariposa"},
      {"Miel ", 1, "Miel", "miel"},
      {"Pan ", 1, "Pan", "pan"},
      {"Sol ", 1, "Sol", "sol"},
      {"Te lé fo no", 4, "Teléfono", "telefono"},
      {"Ti gre", 2, "Tigre", "tigre"},
      {"Tren ", 1, "Tren", "tren"},
      {"Ko a la", 3, "Koala", "koala"},
      {"Xi ló fo no", 4, "Xilófono", "xilofono"},
      {"Fo ca", 2, "Foca", "foca"},
      {"Pe rro", 2, "Perro", "perro"},
      {"O ve ja", 3, "Oveja", "oveja"},
      {"Ga lli na", 3, "Gallina", "gallina"},
  };
  return lista;
}

const std::vector<const Palabra*>& Catalogo::locas() {
  static const std::vector<const Palabra*> lista = [] {
    const char* stems[] = {"cebra",    "caracol", "elefante", "globo",    "ballena", "caballo",  "cocodrilo",
                           "conejo",   "delfin",  "jirafa",   "leon",     "mariposa", "telefono", "tigre",
                           "koala",    "xilofono", "foca",    "perro",    "oveja",   "gallina",  "auto"};
    std::vector<const Palabra*> out;
    for (const char* stem : stems)
      for (const Palabra& p : cuenta())
        if (std::string(p.stem) == stem) out.push_back(&p);
    return out;
  }();
  return lista;
}

const std::vector<std::string>& Catalogo::silabasCortas() {
  static const std::vector<std::string> lista = {
      "Ce", "Ca",  "E",  "Glo", "Ba", "Co", "Del", "Ji",  "Le", "Ma", "Te", "Ti", "Ko",
      "Xi", "Fo",  "Pe", "O",   "Ga", "Au", "Bra", "Col", "Bo", "Na", "Llo", "Lo", "Jo",
      "Fin", "Fa", "On", "Za",  "No", "Gre", "La", "Rro", "Ja", "sa", "To",
  };
  return lista;
}

std::vector<std::string> Catalogo::partes(const Palabra& p) {
  std::vector<std::string> out;
  for (std::string& s : text::split(p.guardada, ' '))
    if (!s.empty()) out.push_back(std::move(s));
  return out;
}

std::string Catalogo::plantillaCuenta(const Palabra& p) { return text::stripAccents(p.escrita); }

}  // namespace silabeo
