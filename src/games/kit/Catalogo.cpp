/*
 * Converts the bank's lower-case words into the form the games store, and builds each list once,
 * on first use. The second list holds pointers into the first rather than copies, so a word keeps
 * one identity across games.
 */
#include "games/kit/Catalogo.h"

#include "engine/text.h"
#include "games/kit/BancoPalabras.h"

namespace silabeo {

namespace {

// Works on decoded characters, not bytes, because an accented first letter takes more than one
// byte in UTF-8.
std::string conMayuscula(const std::string& s) {
  std::u32string c = text::decode(s);
  if (c.empty()) return s;
  return text::toUpper(text::encode(c.substr(0, 1))) + text::encode(c.substr(1));
}

Palabra comoPalabra(const PalabraBanco& b) {
  Palabra p{"", static_cast<int>(b.silabas.size()), conMayuscula(b.escrita), b.dibujo};
  // "ra" and "tón" are stored as "Ra tón", and the single syllable "pez" as "Pez " with its
  // closing space.
  for (std::size_t i = 0; i < b.silabas.size(); ++i) {
    if (i > 0) p.guardada += ' ';
    p.guardada += i == 0 ? conMayuscula(b.silabas[i]) : b.silabas[i];
  }
  if (b.silabas.size() == 1) p.guardada += ' ';
  return p;
}

}  // namespace

const std::vector<Palabra>& Catalogo::cuenta() {
  static const std::vector<Palabra> lista = [] {
    std::vector<Palabra> out;
    for (const BancoPalabras::Entrada& e : BancoPalabras::delJuego().conjunto("cuenta"))
      out.push_back(comoPalabra(*e.palabra));
    return out;
  }();
  return lista;
}

const std::vector<const Palabra*>& Catalogo::locas() {
  static const std::vector<const Palabra*> lista = [] {
    std::vector<const Palabra*> out;
    // The outer loop sets the order, that of "locas". Words are matched by picture stem, and one
    // with no match in cuenta() is left out. The pointers stay good because that static list is
    // never changed once built.
    for (const BancoPalabras::Entrada& e : BancoPalabras::delJuego().conjunto("locas"))
      for (const Palabra& p : cuenta())
        if (p.stem == e.palabra->dibujo) out.push_back(&p);
    return out;
  }();
  return lista;
}

const std::vector<std::string>& Catalogo::silabasCortas() {
  static const std::vector<std::string> lista = [] {
    std::vector<std::string> out;
    for (const BancoPalabras::Entrada& e : BancoPalabras::delJuego().conjunto("cortas"))
      out.push_back(e.lugar->texto);
    return out;
  }();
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
