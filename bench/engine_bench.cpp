// How the engine's frame, searches and clones scale with the number of objects.
#include <benchmark/benchmark.h>

#include "hosts/headless/driver.h"

using namespace silabeo;

namespace {

class Spinner : public ComponentOf<Spinner> {
 public:
  float turns = 0;
  void update() override { turns += app().deltaTime(); }
};

// n active objects with colliders on a grid, every tenth a trigger tagged "Numeros".
void buildCrowd(App& a, int n) {
  GameObject& cam = a.create("Main Camera");
  cam.setTag("MainCamera");
  cam.addCamera();
  int side = 1;
  while (side * side < n) ++side;
  for (int i = 0; i < n; ++i) {
    GameObject& o = a.create("objeto");
    o.setLocalPosition({static_cast<float>(i % side) * 1.1f - 8, static_cast<float>(i / side) * 1.1f - 4, 0});
    o.addCollider({1, 1}, i % 10 == 0);
    o.addSprite("tarjeta");
    if (i % 10 == 0) o.setTag("Numeros");
    o.addComponent<Spinner>();
  }
}

std::unique_ptr<Driver> crowd(int n) {
  auto d = std::make_unique<Driver>([n](App& app) { app.registerScene("crowd", [n](App& a) { buildCrowd(a, n); }); });
  d->start("crowd");
  return d;
}

void BM_Frame(benchmark::State& state) {
  auto d = crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) d->app().frame(App::kFixedStep);  // one fixed step with contacts per frame
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_TagSearch(benchmark::State& state) {
  auto d = crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(d->app().findAllWithTag("Numeros"));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TagSearch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_NameSearch(benchmark::State& state) {
  auto d = crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(d->app().find("Main Camera"));
}
BENCHMARK(BM_NameSearch)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A picture template like the games clone every turn: picture, label child, component.
void BM_CloneAndDestroy(benchmark::State& state) {
  auto d = crowd(static_cast<int>(state.range(0)));
  App& app = d->app();
  GameObject& t = app.createTemplate("Pez");
  t.addSprite("pez");
  t.addCollider();
  t.addAudio();
  t.addComponent<Spinner>();
  app.create("nombre", &t).addLabel("");
  for (auto _ : state) {
    GameObject& c = app.clone(t, {0, 2, 0});
    c.setTag("Clone");
    app.destroy(c);
    app.frame(0);  // the clean-up point
  }
}
BENCHMARK(BM_CloneAndDestroy)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
