/*
 * Keeps the running totals of a game as one text record per syllable count, and passes the same
 * answers to a recorder for the progress history. A game starts with inicializa, adds each answer
 * through carga, and ends either on the board or through entrega. Figures are parsed out of the
 * record and written back at each change, so the text is the only store of the totals.
 */
#include "games/kit/Mresultado.h"

#include <cmath>

#include "engine/text.h"
#include "parents/Historial.h"

namespace silabeo {

void Mresultado::inicializa() {
  Resultado.clear();
  // The recorder restarts together with the rows, so both cover the same game.
  anota_.empieza();
  for (int key = 1; key <= 4; ++key) Resultado[key] = "0-0-0-" + std::to_string(key);
}

// A missing row or a record with fewer than three parts reads as zeros. As "-" separates the
// parts, the figures must not be negative.
Mresultado::Cifras Mresultado::cifras(int silaba) const {
  Cifras c;
  auto it = Resultado.find(silaba);
  if (it == Resultado.end()) return c;
  auto parts = text::split(it->second, '-');
  if (parts.size() >= 3) {
    text::parseInt(parts[0], c.palabras);
    text::parseInt(parts[1], c.intentos);
    text::parseFloat(parts[2], c.segundos);
  }
  return c;
}

void Mresultado::carga(int silaba, int cantPalabra, int intentos, float tiempo) {
  if (Resultado.count(silaba) == 0) {
    // The games only count words of 1 to 4 syllables; anything else would corrupt the board.
    app().log().error("Mresultado: no row for syllable count " + std::to_string(silaba));
    return;
  }
  // Reached only for a count that has a row, so a refused answer enters neither the totals nor the
  // history. A row at 1 word, 2 attempts and 7.5 seconds, given 1, 0 and 4.5, becomes 2, 2 and 12.
  anota_.cuenta(cantPalabra, intentos, tiempo);
  Cifras c = cifras(silaba);
  c.palabras += cantPalabra;
  c.intentos += intentos;
  c.segundos += tiempo;
  Resultado[silaba] = std::to_string(c.palabras) + "-" + std::to_string(c.intentos) + "-" +
                      text::formatFloat(c.segundos) + "-" + std::to_string(silaba);
}

long Mresultado::redondea(float segundos) {
  double whole = std::floor(static_cast<double>(segundos));
  double frac = static_cast<double>(segundos) - whole;
  // Only an exact half gets past both tests: 2.5 gives 2 and 3.5 gives 4.
  if (frac > 0.5) return static_cast<long>(whole) + 1;
  if (frac < 0.5) return static_cast<long>(whole);
  auto w = static_cast<long>(whole);
  return w % 2 == 0 ? w : w + 1;
}

std::array<Partida::Fila, 4> Mresultado::filas() const {
  std::array<Partida::Fila, 4> out;
  // Index i holds the figures of i + 1 syllables.
  for (int i = 0; i < 4; ++i) {
    Cifras c = cifras(i + 1);
    out[static_cast<std::size_t>(i)] = {c.palabras, c.intentos, c.segundos};
  }
  return out;
}

void Mresultado::entrega() {
  // The answers must be handed over before inicializa, which restarts the recorder. An empty
  // result from termina records nothing.
  if (auto partida = anota_.termina(app(), filas())) Historial::anota(app(), *partida, anota_.respuestas());
  inicializa();
}

void Mresultado::muestraResultado() {
  static const char* const kTags[] = {"Mono", "Bisi", "Tris", "Poli"};
  GameObject* rows[4];
  for (int i = 0; i < 4; ++i) rows[i] = app().findWithTag(kTags[i]);
  for (int i = 0; i < 4; ++i) {
    Cifras c = cifras(i + 1);
    GameObject* row = rows[i];
    // Children 1 to 3 are written, so a row needs at least four. A missing row is logged and the
    // others are still filled in.
    if (row == nullptr || row->childCount() < 4) {
      app().log().error(std::string("Mresultado: row ") + kTags[i] + " is missing");
      continue;
    }
    auto setText = [](GameObject* child, const std::string& t) {
      if (child != nullptr && child->label() != nullptr) child->label()->text = t;
    };
    setText(row->child(1), std::to_string(c.palabras));
    setText(row->child(2), std::to_string(c.intentos));
    setText(row->child(3), std::to_string(redondea(c.segundos)) + " Seg");
  }
  // The history keeps every row, shown or not.
  if (auto partida = anota_.termina(app(), filas())) Historial::anota(app(), *partida, anota_.respuestas());
}

}  // namespace silabeo
