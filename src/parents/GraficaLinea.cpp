/*
 * Redraws the whole chart on each call, replacing the pieces kept in piezas_ from the last one.
 * One pass over the four entries writes each axis label, then joins the entry's point to the
 * previous drawn one with small dots, and adds the point and its figure.
 */
#include "parents/GraficaLinea.h"

#include <algorithm>
#include <cmath>

#include "parents/Trazo.h"

namespace silabeo {

void GraficaLinea::dibuja(const std::array<float, 4>& segundos) {
  for (auto& p : piezas_)
    if (p) app().destroy(*p);
  piezas_.clear();
  GameObject& marco = gameObject();

  // The floor of 1 avoids dividing by zero, and keeps averages under one second from being
  // stretched to the full height.
  float mayor = 1;
  for (float s : segundos) mayor = std::max(mayor, s);
  float escala = (alto - letraCifra * 1.6f) / mayor;
  // Four points span three gaps: with the defaults they stand at x = 110, 310, 510 and 710.
  float paso = ancho / 3;
  const char* const kEje[] = {"1 sílaba", "2 sílabas", "3 sílabas", "4 sílabas"};

  piezas_.emplace_back(&Trazo::bloque(marco, "eje", izquierda + ancho / 2, base - 2, ancho + 80, 2, {0.6f, 0.66f, 0.74f, 1},
                                      orden));
  Vec2 antes{};
  bool hayAntes = false;
  for (std::size_t k = 0; k < 4; ++k) {
    float x = izquierda + paso * static_cast<float>(k);
    std::string n = std::to_string(k + 1);
    piezas_.emplace_back(&Trazo::rotulo(marco, "eje_" + n, x, base - letraEje * 0.9f, kEje[k], letraEje, tinta, orden + 2));
    // `antes` is left alone here, so the next point is joined to the last one drawn.
    if (segundos[k] < 0) continue;
    Vec2 aqui{x, base + escala * segundos[k]};
    if (hayAntes) {
      float largo = std::hypot(aqui.x - antes.x, aqui.y - antes.y);
      // A stretch of 200 with hueco 14 gives 14 parts, hence 13 dots about 14.3 apart, as the loop
      // skips both ends. Points closer than two gaps get no dots.
      int granos = std::max(1, static_cast<int>(largo / hueco));
      for (int g = 1; g < granos; ++g) {
        float t = static_cast<float>(g) / static_cast<float>(granos);
        piezas_.emplace_back(&Trazo::punto(marco, "trazo_" + n + "_" + std::to_string(g), antes.x + (aqui.x - antes.x) * t,
                                           antes.y + (aqui.y - antes.y) * t, grano, color, orden + 1));
      }
    }
    piezas_.emplace_back(&Trazo::punto(marco, "punto_" + n, aqui.x, aqui.y, lado, color, orden + 2));
    piezas_.emplace_back(&Trazo::rotulo(marco, "segundos_" + n, aqui.x, aqui.y + letraCifra * 1.0f,
                                        Trazo::segundos(segundos[k]), letraCifra, tinta, orden + 3));
    antes = aqui;
    hayAntes = true;
  }
}

}  // namespace silabeo
