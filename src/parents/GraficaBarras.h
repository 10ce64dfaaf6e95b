// The bar chart of the parents' screen: right words and attempts, side by side, for each
// of the last days, with the figure over each bar and the day under each pair.
#pragma once

#include <vector>

#include "engine/app.h"
#include "parents/Resumen.h"

namespace silabeo {

class GraficaBarras : public ComponentOf<GraficaBarras> {
 public:
  // ---- authored by the scene, in the chart's own units ----
  float ancho = 760;  // the plot, from the chart's bottom-left corner
  float alto = 150;
  float base = 50;      // where the bars stand; the days are written below
  float margen = 20;
  float letraCifra = 24;
  float letraDia = 22;
  Color colorPalabras{0.24f, 0.70f, 0.36f, 1};
  Color colorIntentos{0.96f, 0.55f, 0.16f, 1};
  Color tinta{0.11f, 0.16f, 0.33f, 1};
  int orden = 0;

  void dibuja(const std::vector<Resumen::Dia>& dias);

 private:
  std::vector<Ref<GameObject>> piezas_;
};

}  // namespace silabeo
