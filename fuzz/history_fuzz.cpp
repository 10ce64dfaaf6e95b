// Lines of the progress history, then the parents' charts drawn from what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "parents/Partida.h"
#include "parents/Resumen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace silabeo;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<Partida> historia;
  for (const std::string& line : text::split(text, '\n')) {
    std::string why;
    auto p = Partida::lee(line, why);
    if (!p) continue;
    // A game read back from its own line is the same game.
    auto again = Partida::lee(p->linea(), why);
    if (!again || again->linea() != p->linea()) std::abort();
    historia.push_back(std::move(*p));
  }
  // Today is one of the days the history names, so the bars are drawn from it.
  for (const char* juego : {"cuenta", "intruso", "locas"}) {
    Resumen r = Resumen::de(historia, juego, 20514);
    if (r.dias.size() != static_cast<std::size_t>(Resumen::kDias)) std::abort();
    for (const auto& d : r.dias)
      if (d.palabras < 0 || d.intentos < 0) std::abort();
  }
  return 0;
}
