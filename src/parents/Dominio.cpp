/*
 * Keeps a box and a review day for each syllable and word and moves them with every answer.
 * Changes go through de(), which finds or creates the row and marks it as changed, and mueve(),
 * which sets box and dates. Queries use fila(), which creates nothing. cambios() hands over the
 * marked rows and forgets the marks.
 */
#include "parents/Dominio.h"

#include <algorithm>

#include "engine/text.h"

namespace silabeo {

// Stored boxes are clamped because mueve() uses the box as an index into kRepaso. Of two rows
// whose items differ only in case, the later one wins. Loaded rows are not marked as changed.
Dominio::Dominio(const std::vector<MasteryRecord>& filas) {
  for (MasteryRecord f : filas) {
    f.item = clave(f.item);
    f.box = std::clamp(f.box, 0, kCajas - 1);
    filas_[{f.kind, f.item}] = f;
  }
}

std::string Dominio::clave(const std::string& item) { return text::toUpper(item); }

MasteryRecord& Dominio::de(const std::string& clase, const std::string& item) {
  std::string k = clave(item);
  auto [it, nueva] = filas_.try_emplace({clase, k});
  if (nueva) {
    it->second.kind = clase;
    it->second.item = k;
  }
  cambiadas_[{clase, k}] = true;
  return it->second;
}

// A right answer on day 100 for an item in box 1 puts it in box 2, due on day 102. In box 5 it
// stays there, due 16 days on. A miss leaves it due the same day.
void Dominio::mueve(MasteryRecord& f, int caja, std::int64_t dia) {
  f.box = std::clamp(caja, 0, kCajas - 1);
  f.lastDay = dia;
  f.reviewDay = dia + kRepaso[static_cast<std::size_t>(f.box)];
  ++f.seen;
}

void Dominio::silaba(const std::string& silaba, bool aLaPrimera, std::int64_t dia) {
  MasteryRecord& f = de(kSilaba, silaba);
  mueve(f, aLaPrimera ? f.box + 1 : 0, dia);
}

void Dominio::palabra(const std::string& palabra, const std::vector<std::string>& silabas, bool aLaPrimera,
                      std::int64_t dia) {
  MasteryRecord& w = de(kPalabra, palabra);
  mueve(w, aLaPrimera ? w.box + 1 : 0, dia);
  if (aLaPrimera) {
    for (const std::string& s : silabas) {
      MasteryRecord& f = de(kSilaba, s);
      mueve(f, f.box + 1, dia);
    }
    return;
  }
  // Worked out before any syllable moves, since the moves below would change the answer.
  bool todasSabidas = std::all_of(silabas.begin(), silabas.end(), [&](const std::string& s) {
    return sabida(kSilaba, s);
  });
  // The weakest of the syllables not yet known is the likeliest fault: a syllable two answers
  // on its way keeps them when a fresh one beside it was missed.
  int masDebil = kSabida;
  // A syllable with no row counts as box 0. With boxes 1 and 0 only the second is sent back; with
  // 1 and 4 it is the first, and the known one keeps its box.
  for (const std::string& s : silabas) {
    const MasteryRecord* f = fila(kSilaba, s);
    masDebil = std::min(masDebil, f == nullptr ? 0 : f->box);
  }
  for (const std::string& s : silabas) {
    MasteryRecord& f = de(kSilaba, s);
    // With boxes 2 and 5 they become 1 and 4, so the first is no longer known.
    if (todasSabidas)
      mueve(f, f.box - 1, dia);
    else if (f.box <= masDebil)
      mueve(f, 0, dia);
  }
}

const MasteryRecord* Dominio::fila(const std::string& clase, const std::string& item) const {
  auto it = filas_.find({clase, clave(item)});
  return it == filas_.end() ? nullptr : &it->second;
}

Dominio::Nivel Dominio::nivel(const std::string& clase, const std::string& item) const {
  const MasteryRecord* f = fila(clase, item);
  // A row never answered counts as not seen, whatever its box.
  if (f == nullptr || f->seen == 0) return Nivel::NoVista;
  return f->box >= kSabida ? Nivel::Sabida : Nivel::Aprendiendo;
}

bool Dominio::toca(const std::string& clase, const std::string& item, std::int64_t dia) const {
  const MasteryRecord* f = fila(clase, item);
  return f != nullptr && f->seen > 0 && f->reviewDay <= dia;
}

// The lookup cannot fail: de() puts each key in both maps and no row is ever erased. A second call
// with no answers between returns nothing.
std::vector<MasteryRecord> Dominio::cambios() {
  std::vector<MasteryRecord> out;
  for (const auto& [k, _] : cambiadas_) out.push_back(filas_.at(k));
  cambiadas_.clear();
  return out;
}

std::vector<MasteryRecord> Dominio::filas() const {
  std::vector<MasteryRecord> out;
  for (const auto& [_, f] : filas_) out.push_back(f);
  return out;
}

}  // namespace silabeo
