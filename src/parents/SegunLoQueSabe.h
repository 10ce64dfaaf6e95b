// The draw "según lo que sabe" for a game: the child playing's choice, what they know, and the
// next word of a game's own list chosen by it (EligePalabras over the progression).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "games/kit/Catalogo.h"
#include "engine/child_records.h"
#include "parents/Dominio.h"
#include "parents/EligePalabras.h"

namespace silabeo {

class SegunLoQueSabe {
 public:
  static constexpr const char* kEleccion = "sabe";  // a child's word choice; anything else: at random

  // Whether the child playing draws by what they know.
  static bool activo(App& app);

  // What the child playing knows and which day it is, while they draw by it.
  struct Estado {
    Dominio dominio;
    std::int64_t hoy = 0;
    EligePalabras::EnJuego juego;  // the game being played, so far
    // An answer of the game being played: it counts at once, as the records will count it
    // when the game ends (a syllable learnt in this game is not drawn as new again in it).
    void anota(const AnswerRecord& respuesta);
  };
  // `delJuego`: the answers of the game being played so far, not yet in the records.
  static std::optional<Estado> estado(App& app, const std::vector<AnswerRecord>& delJuego = {});

  // The index into `lista` (a game's words as written) of the word for turn `turno` (0, 1, ...)
  // of a game, given the indexes drawn so far in it; -1 when nothing fits.
  static int indice(App& app, const Estado& estado, const std::vector<std::string>& lista, int turno,
                    const std::vector<std::size_t>& hechas);
  // The same without a run: what the games and the simulated learners share.
  static int elige(const Estado& estado, const std::vector<std::string>& lista, int turno,
                   const std::vector<std::size_t>& hechas, Random& azar);
  // The same for game 1's list; -1 also when the child draws at random.
  static int indice(App& app, const std::vector<Palabra>& lista, int turno, const std::vector<std::size_t>& hechas,
                    const std::vector<AnswerRecord>& delJuego);
};

}  // namespace silabeo
