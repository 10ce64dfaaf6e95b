#include "games/pasoapaso/PalabrasFamilia.h"

namespace silabeo {

const std::vector<PalabraFamilia>& PalabrasFamilia::todas() {
  static const std::vector<PalabraFamilia> lista = {
      {"LAPIZ", "lapiz", {"LÁ", "PIZ"}},
      {"LECHE", "leche", {"LE", "CHE"}},
      {"LIBRO", "libro", {"LI", "BRO"}},
      {"LORO", "loro", {"LO", "RO"}},
      {"LUNA", "luna", {"LU", "NA"}},
      {"MARIPOSA", "mariposa", {"MA", "RI", "PO", "SA"}},
      {"MESA", "mesa", {"ME", "SA"}},
      {"MICROFONO", "microfono", {"MI", "CRÓ", "FO", "NO"}},
      {"MONO", "mono", {"MO", "NO"}},
      {"MUNECA", "muneca", {"MU", "ÑE", "CA"}},
      {"SAPO", "sapo", {"SA", "PO"}},
      {"SERRUCHO", "serrucho", {"SE", "RRU", "CHO"}},
      {"SILLON", "sillon", {"SI", "LLÓN"}},
      {"SOBRE", "sobre", {"SO", "BRE"}},
      {"SUMA", "suma", {"SU", "MA"}},
      {"DADO", "dado", {"DA", "DO"}},
      {"DEDO", "dedo", {"DE", "DO"}},
      {"DINOSAURIO", "dinosaurio", {"DI", "NO", "SAU", "RIO"}},
      {"DOCE", "doce", {"DO", "CE"}},
      {"DURAZNO", "durazno", {"DU", "RAZ", "NO"}},
      {"PATO", "pato", {"PA", "TO"}},
      {"PELOTA", "pelota", {"PE", "LO", "TA"}},
      {"PINA", "pina", {"PI", "ÑA"}},
      {"POLLO", "pollo", {"PO", "LLO"}},
      {"PUNO", "puno", {"PU", "ÑO"}},
      {"TAZA", "taza", {"TA", "ZA"}},
      {"TENEDOR", "tenedor", {"TE", "NE", "DOR"}},
      {"TIJERA", "tijera", {"TI", "JE", "RA"}},
      {"TOMATE", "tomate", {"TO", "MA", "TE"}},
      {"TULIPAN", "tulipan", {"TU", "LI", "PÁN"}},
      {"RATON", "raton", {"RA", "TÓN"}},
      {"REGALO", "regalo", {"RE", "GA", "LO"}},
      {"RINOCERONTE", "rinoceronte", {"RI", "NO", "CE", "RON", "TE"}},
      {"ROSA", "rosa", {"RO", "SA"}},
      {"ORUGA", "oruga", {"O", "RU", "GA"}},
  };
  return lista;
}

}  // namespace silabeo
