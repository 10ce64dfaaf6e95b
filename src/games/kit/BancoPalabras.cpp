/*
 * Turns the bank's tab-separated text into word records, checking each line as it goes. Reading
 * has two stages: a line is first parsed and checked alone, then compared with the lines before it
 * for a repeated word or a set position already taken. A line that fails either stage leaves a
 * numbered message in place of a word. Lookups then scan the accepted words in order and hand out
 * pointers into the bank, so those pointers last only as long as the bank does.
 */
#include "games/kit/BancoPalabras.h"

#include <algorithm>
#include <set>

#include "engine/text.h"

namespace silabeo {

namespace {

constexpr std::string_view kTexto =
#include "banco_palabras.inc"
    ;

bool esNombre(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// A field of just "-" gives an empty list. Empty pieces are dropped, so a doubled separator adds
// no blank entry.
std::vector<std::string> lista(const std::string& campo, char sep) {
  std::vector<std::string> out;
  if (campo == "-") return out;
  for (std::string& s : text::split(campo, sep))
    if (!s.empty()) out.push_back(std::move(s));
  return out;
}

// Folds case and accents for comparing only: "TÓN" and "ton" both become "ton".
std::string plano(std::string_view s) { return text::toLower(text::stripAccents(s)); }

// One line into a word, or the reason it is not one.
bool leeLinea(const std::string& linea, PalabraBanco& p, std::string& error) {
  std::vector<std::string> c = text::split(linea, '\t');
  if (c.size() != 9) {
    error = "expected 9 tab-separated columns, found " + std::to_string(c.size());
    return false;
  }
  for (const std::string& campo : c)
    if (campo.empty()) {
      error = "an empty column (write - for none)";
      return false;
    }
  p.escrita = c[0];
  if (text::toLower(p.escrita) != p.escrita) {
    error = "the word is not in lower case";
    return false;
  }
  // The syllables joined must give back the written word byte for byte, accents included: "ra-tón"
  // joins to "ratón", while "ra-ton" would be refused.
  p.silabas = lista(c[1], '-');
  std::string junta;
  for (const std::string& s : p.silabas) junta += s;
  if (p.silabas.empty() || junta != p.escrita) {
    error = "the syllables do not spell the word";
    return false;
  }
  p.dibujo = c[2];
  p.voz = c[3];
  p.palmas = c[4] == "-" ? "" : c[4];
  if (!esNombre(p.dibujo) || !esNombre(p.voz) || (!p.palmas.empty() && !esNombre(p.palmas))) {
    error = "picture and clip names are ASCII a-z 0-9 _";
    return false;
  }
  p.familias = lista(c[5], ' ');
  p.formas = lista(c[6], ' ');
  if (p.formas.empty()) {
    error = "no syllable shape";
    return false;
  }
  for (const std::string& lugar : lista(c[7], ' ')) {
    LugarEnConjunto l;
    // For "cortas:3=Za" the colon is at 6 and the equals sign at 8, so the number is the one
    // character from 7, "3", and the card is "Za". With no colon, dos + 1 wraps round to 0, which
    // keeps substr in range until the check below refuses the place.
    std::size_t dos = lugar.find(':');
    std::size_t igual = lugar.find('=');
    std::string numero = lugar.substr(dos + 1, igual == std::string::npos ? std::string::npos : igual - dos - 1);
    if (dos == std::string::npos || dos == 0 || !text::parseInt(numero, l.orden) || l.orden < 1) {
      error = "set place " + lugar + " is not NAME:POSITION or NAME:POSITION=CARD";
      return false;
    }
    l.conjunto = lugar.substr(0, dos);
    if (igual != std::string::npos) {
      l.texto = lugar.substr(igual + 1);
      // Case and accents are ignored here, so a card may be written "Fin" for the syllable "fín";
      // the card's text is kept as written.
      bool suya = std::any_of(p.silabas.begin(), p.silabas.end(),
                              [&](const std::string& s) { return plano(s) == plano(l.texto); });
      if (!suya) {
        error = "card " + l.texto + " is none of the word's syllables";
        return false;
      }
    }
    p.conjuntos.push_back(std::move(l));
  }
  p.excepcion = c[8] == "-" ? "" : c[8];
  return true;
}

}  // namespace

const LugarEnConjunto* PalabraBanco::en(std::string_view conjunto) const {
  for (const LugarEnConjunto& l : conjuntos)
    if (l.conjunto == conjunto) return &l;
  return nullptr;
}

BancoPalabras BancoPalabras::lee(std::string_view texto) {
  BancoPalabras banco;
  // Both sets span the whole text: the first line to claim a word or a set position keeps it, and
  // later claims are reported.
  std::set<std::string> escritas;
  std::set<std::pair<std::string, int>> lugares;
  std::vector<std::string> lineas = text::split(texto, '\n');
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    std::string linea = lineas[i];
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty()) continue;
    // Blank lines are skipped but still counted, so the number matches the line in the text.
    std::string donde = "palabras.tsv line " + std::to_string(i + 1) + ": ";
    PalabraBanco p;
    std::string error;
    if (!leeLinea(linea, p, error)) {
      banco.errores_.push_back(donde + error);
      continue;
    }
    if (!escritas.insert(p.escrita).second) {
      banco.errores_.push_back(donde + p.escrita + " is listed twice");
      continue;
    }
    // One taken position leaves the whole word out, but the loop goes on so that every clash in
    // the line is reported.
    bool repetido = false;
    for (const LugarEnConjunto& l : p.conjuntos)
      if (!lugares.insert({l.conjunto, l.orden}).second) {
        banco.errores_.push_back(donde + l.conjunto + ":" + std::to_string(l.orden) + " is taken");
        repetido = true;
      }
    if (!repetido) banco.palabras_.push_back(std::move(p));
  }
  return banco;
}

// The bank is read on the first call and lives until the program ends, so pointers to its words
// can be kept.
const BancoPalabras& BancoPalabras::delJuego() {
  static const BancoPalabras banco = lee(kTexto);
  return banco;
}

std::vector<BancoPalabras::Entrada> BancoPalabras::conjunto(std::string_view nombre) const {
  std::vector<Entrada> out;
  for (const PalabraBanco& p : palabras_)
    for (const LugarEnConjunto& l : p.conjuntos)
      if (l.conjunto == nombre) out.push_back({&p, &l});
  // Positions need not be consecutive, since only their order counts. Within one set no two are
  // equal, because reading refuses a taken position.
  std::stable_sort(out.begin(), out.end(),
                   [](const Entrada& a, const Entrada& b) { return a.lugar->orden < b.lugar->orden; });
  return out;
}

const PalabraBanco* BancoPalabras::busca(std::string_view escrita) const {
  for (const PalabraBanco& p : palabras_)
    if (p.escrita == escrita) return &p;
  return nullptr;
}

}  // namespace silabeo
