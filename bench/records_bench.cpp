// What a child's records cost once a year of play is stored: choosing the next word (reading
// the estimate from the database and drawing), storing a finished game, and the file's size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "hosts/common/sqlite_records.h"
#include "games/kit/Catalogo.h"
#include "parents/Dominio.h"
#include "parents/EligePalabras.h"
#include "parents/Partida.h"

using namespace silabeo;

namespace {

constexpr int kDias = 365;
constexpr int kPartidasPorDia = 4;  // ten minutes a day
constexpr int kPalabras = 10;
constexpr std::int64_t kPrimerDia = 20500;

std::vector<EligePalabras::Candidata> lista() {
  std::vector<EligePalabras::Candidata> out;
  for (const Palabra& p : Catalogo::cuenta()) out.push_back({Partida::limpiaPalabra(p.escrita), Catalogo::partes(p)});
  return out;
}

// A database holding a year of daily play, made once, game by game as the game writes it. In
// memory: a file's syncs would make a year take a minute to write, and its size is the same.
struct UnAno {
  UnAno() {
    registro = std::make_unique<SqliteRecords>(":memory:", log);
    nino = registro->children().front().id;
    EligePalabras elige(lista());
    Dominio dominio;
    Random azar(7);
    for (int dia = 0; dia < kDias; ++dia) {
      for (int p = 0; p < kPartidasPorDia; ++p) {
        GameRecord juego;
        Partida partida;
        partida.fecha = "2027-01-01 10:00:00";
        partida.juego = "cuenta";
        std::vector<std::size_t> hechas;
        for (int t = 0; t < kPalabras; ++t) {
          std::size_t i = elige.elige(dominio, kPrimerDia + dia, t, hechas, azar);
          hechas.push_back(i);
          const auto& c = elige.palabras()[i];
          bool bien = azar.below(5) != 0;
          partida.palabras.push_back({c.palabra, bien});
          juego.answers.push_back({1798000000 + dia * 86400, "cuenta", Dominio::kPalabra, c.palabra, bien, 4.5f});
          dominio.palabra(c.palabra, c.silabas, bien, kPrimerDia + dia);
        }
        juego.line = partida.linea();
        juego.mastery = dominio.cambios();
        registro->saveGame(nino, juego, 2000);
      }
    }
  }
  Log log;
  std::unique_ptr<SqliteRecords> registro;
  ChildId nino = 0;
};

UnAno& unAno() {
  static UnAno a;
  return a;
}

// One draw "según lo que sabe" as a game makes it at the start of a turn.
void BM_DrawWithAYearStored(benchmark::State& state) {
  UnAno& a = unAno();
  EligePalabras elige(lista());
  Random azar(3);
  for (auto _ : state) {
    Dominio dominio(a.registro->mastery(a.nino));
    benchmark::DoNotOptimize(elige.elige(dominio, kPrimerDia + kDias, 0, {}, azar));
  }
  state.counters["db_bytes"] = static_cast<double>(a.registro->bytes());
  state.counters["answers"] = static_cast<double>(a.registro->answers(a.nino).size());
}
BENCHMARK(BM_DrawWithAYearStored)->Unit(benchmark::kMicrosecond);

// Storing one finished game of ten answers in a database file that holds a year of play, in its
// transaction, synced to the disk as the game does.
void BM_StoreAGameOnDisk(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "silabeo-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string file = pattern + "/" + SqliteRecords::kFileName;
  {
    std::ofstream out(file, std::ios::binary);
    out << unAno().registro->image();
  }
  Log log;
  auto registro = std::make_unique<SqliteRecords>(file, log);
  ChildId nino = unAno().nino;
  GameRecord juego;
  juego.line = "bench";
  for (int i = 0; i < kPalabras; ++i) juego.answers.push_back({0, "cuenta", Dominio::kPalabra, "PEZ", true, 2.0f});
  juego.mastery.push_back({Dominio::kSilaba, "PEZ", 3, kPrimerDia, kPrimerDia, 3});
  for (auto _ : state) benchmark::DoNotOptimize(registro->saveGame(nino, juego, 2000));
  state.counters["db_bytes"] = static_cast<double>(registro->bytes());
  registro.reset();
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_StoreAGameOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
