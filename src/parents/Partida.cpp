/*
 * Turns a played game into one tab-separated line and back. linea writes the version, date, game,
 * four rows and word list without checking them, while lee refuses the whole line at the first
 * field that breaks a rule. Values must therefore meet the limits of lee before they are written;
 * limpiaPalabra gives words the form it accepts.
 */
#include "parents/Partida.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/text.h"

namespace silabeo {

namespace {

// lee refuses any other version, so changing this makes lines already written unreadable.
constexpr const char* kVersion = "1";
constexpr std::size_t kCampos = 8;        // version, date, game, four rows, words
constexpr std::size_t kMaxPalabras = 200;  // far more than a game of ten turns plays
constexpr float kMaxSegundos = 1.0e7f;
constexpr int kMaxCuenta = 100000;         // words or attempts of one row: far beyond a game

// Plain decimal digits only: no sign, no spaces, no overflow, nothing no game could count.
bool entero(std::string_view s, int& out) {
  // Six digits cannot overflow an int; the limit below then refuses values such as 100001. out may
  // be changed even when the answer is false.
  if (s.empty() || s.size() > 6) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return out <= kMaxCuenta;
}

bool nombreDeJuego(std::string_view s) {
  if (s.empty() || s.size() > 32) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool leeFila(std::string_view s, Partida::Fila& f) {
  auto piezas = text::split(s, '-');
  // The dash separates, so a negative number adds a piece and fails: "3-4--1" splits into four.
  if (piezas.size() != 3 || !entero(piezas[0], f.palabras) || !entero(piezas[1], f.intentos)) return false;
  // Only digits and points get through, which keeps out exponents, "inf" and "nan" before parsing.
  if (piezas[2].empty() || piezas[2].find_first_not_of("0123456789.") != std::string::npos) return false;
  return text::parseFloat(piezas[2], f.segundos) && std::isfinite(f.segundos) && f.segundos >= 0 &&
         f.segundos < kMaxSegundos;
}

}  // namespace

std::string Partida::juegoDeEscena(const std::string& escena) {
  if (escena == "juego1") return "cuenta";
  if (escena == "juego2") return "intruso";
  if (escena == "juego3") return "locas";
  if (escena == "juego4") return "pasoapaso";
  // Any other scene name is kept as the game's name.
  return escena;
}

std::string Partida::limpiaPalabra(std::string_view palabra) {
  // A word on the board may carry the spaces between its syllables ("Ce bra").
  std::string junta;
  for (char c : palabra)
    if (c != ' ') junta += c;
  std::u32string puntos = text::decode(junta);
  // Text that does not survive decoding and encoding unchanged is not valid UTF-8 and is refused,
  // as are words over 40 code points.
  if (puntos.empty() || puntos.size() > 40 || text::encode(puntos) != junta) return "";
  for (char32_t c : puntos)
    if (c < 0x20 || c == 0x7f || c == ':' || c == ',' || c == '"' || c == ';' || c == 0xfffd) return "";
  // "Ce bra" becomes "CEBRA". Cleaning a clean word must change nothing, since lee compares the
  // two.
  return text::toUpper(junta);
}

std::string Partida::linea() const {
  std::string s = std::string(kVersion) + '\t' + fecha + '\t' + juego;
  for (const Fila& f : filas)
    s += '\t' + std::to_string(f.palabras) + '-' + std::to_string(f.intentos) + '-' + text::formatFloat(f.segundos);
  // Written even with no words, so the line still has its eight fields.
  s += '\t';
  for (std::size_t i = 0; i < palabras.size(); ++i) {
    if (i > 0) s += ' ';
    // CEBRA right at first and SOL not gives "CEBRA:1 SOL:0".
    s += palabras[i].palabra + (palabras[i].aLaPrimera ? ":1" : ":0");
  }
  return s;
}

std::optional<Partida> Partida::lee(std::string_view linea, std::string& porque) {
  auto campos = text::split(linea, '\t');
  // Checked first, because the code below indexes fields up to 7. porque is set only on failure.
  if (campos.size() != kCampos) {
    porque = "has " + std::to_string(campos.size()) + " fields, not " + std::to_string(kCampos);
    return std::nullopt;
  }
  if (campos[0] != kVersion) {
    porque = "is of an unknown version";
    return std::nullopt;
  }
  Partida p;
  if (!calendar::parse(campos[1])) {
    porque = "has no valid date";
    return std::nullopt;
  }
  p.fecha = campos[1];
  if (!nombreDeJuego(campos[2])) {
    porque = "names no game";
    return std::nullopt;
  }
  p.juego = campos[2];
  for (std::size_t i = 0; i < 4; ++i) {
    // Rows are fields 3 to 6; the reason counts them from 1.
    if (!leeFila(campos[3 + i], p.filas[i])) {
      porque = "has a broken row " + std::to_string(i + 1);
      return std::nullopt;
    }
  }
  if (!campos[7].empty()) {
    for (const std::string& w : text::split(campos[7], ' ')) {
      // "CEBRA:1" splits into the word and its mark. A missing colon, or the empty piece left by a
      // double space, has no mark and fails. A word past the 200th refuses the line instead of
      // being dropped.
      auto dos = w.rfind(':');
      std::string palabra = dos == std::string::npos ? "" : w.substr(0, dos);
      std::string marca = dos == std::string::npos ? "" : w.substr(dos + 1);
      if ((marca != "0" && marca != "1") || palabra.empty() || limpiaPalabra(palabra) != palabra ||
          p.palabras.size() >= kMaxPalabras) {
        porque = "has a broken word list";
        return std::nullopt;
      }
      p.palabras.push_back({palabra, marca == "1"});
    }
  }
  return p;
}

}  // namespace silabeo
