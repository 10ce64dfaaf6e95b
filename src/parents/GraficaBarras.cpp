/*
 * Draws the chart from scratch on each call: the pieces of the previous drawing are destroyed,
 * then the axis, bars, figures and dates are created under this component's object and remembered
 * in piezas_ for the next call. Both series share one vertical scale, so their heights can be
 * compared.
 */
#include "parents/GraficaBarras.h"

#include <algorithm>

#include "engine/calendar.h"
#include "parents/Trazo.h"

namespace silabeo {

void GraficaBarras::dibuja(const std::vector<Resumen::Dia>& dias) {
  for (auto& p : piezas_)
    if (p) app().destroy(*p);
  piezas_.clear();
  GameObject& marco = gameObject();
  // Checked after the clearing, so an empty list wipes the old chart, and before the division by
  // the number of days.
  if (dias.empty()) return;

  // Starting at 1 keeps the scale finite when every count is zero.
  std::int64_t mayor = 1;
  for (const auto& d : dias) mayor = std::max({mayor, d.palabras, d.intentos});
  // The tallest bar leaves room above it for its figure.
  float escala = (alto - letraCifra * 1.3f) / static_cast<float>(mayor);
  // With the default sizes and 10 days, a step is (760 - 40) / 10 = 72 and a bar 28.8 wide.
  float paso = (ancho - 2 * margen) / static_cast<float>(dias.size());
  float barra = paso * 0.40f;

  piezas_.emplace_back(&Trazo::bloque(marco, "eje", ancho / 2, base - 2, ancho, 2, {0.6f, 0.66f, 0.74f, 1}, orden));
  for (std::size_t i = 0; i < dias.size(); ++i) {
    const auto& d = dias[i];
    float centro = margen + paso * (static_cast<float>(i) + 0.5f);
    std::string n = std::to_string(i);
    auto par = [&](std::int64_t valor, float x, Color color, const char* que) {
      // A zero count gets neither bar nor figure, while its day is still written below.
      if (valor <= 0) return;
      float h = escala * static_cast<float>(valor);
      piezas_.emplace_back(&Trazo::bloque(marco, std::string("barra_") + que + "_" + n, x, base, barra, h, color, orden + 1));
      piezas_.emplace_back(&Trazo::rotulo(marco, std::string("cifra_") + que + "_" + n, x, base + h + letraCifra * 0.6f,
                                          std::to_string(valor), letraCifra, tinta, orden + 2));
    };
    // The centres of a pair lie 1.1 bar widths apart, leaving a tenth of a bar between them.
    par(d.palabras, centro - barra * 0.55f, colorPalabras, "palabras");
    par(d.intentos, centro + barra * 0.55f, colorIntentos, "intentos");

    DateTime f = calendar::fromDayNumber(d.dia);
    piezas_.emplace_back(&Trazo::rotulo(marco, "dia_" + n, centro, base - letraDia * 0.9f, std::to_string(f.day),
                                        letraDia, tinta, orden + 2));
    // The month under the first day and under each first of a month.
    if (i == 0 || f.day == 1)
      piezas_.emplace_back(&Trazo::rotulo(marco, "mes_" + n, centro, base - letraDia * 2.1f, Trazo::mes(f.month),
                                          letraDia, tinta, orden + 2));
  }
}

}  // namespace silabeo
