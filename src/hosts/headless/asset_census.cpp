/*
 * Starts each scene in turn on a throwaway Driver with the templates loaded, collecting picture
 * and clip names from its objects, then adds the clips whose length the host was asked for.
 */
#include "hosts/headless/asset_census.h"

#include "hosts/headless/driver.h"

namespace silabeo {

namespace {

// Names go into sets, so one shared by many objects is kept once.
void collect(GameObject& o, AssetCensus& out) {
  if (Sprite* s = o.sprite(); s && !s->picture.empty()) out.pictures.insert(s->picture);
  if (Animator* a = o.animator())
    for (const auto& [name, state] : a->states)
      for (const auto& f : state.frames) out.pictures.insert(f);
  if (ParticleEffect* p = o.particles())
    for (const auto& pic : p->pictures) out.pictures.insert(pic);
  if (AudioSource* a = o.audio(); a && a->clip.valid()) out.clips.insert(a->clip.name);
}

}  // namespace

AssetCensus takeAssetCensus(const std::function<void(App&)>& registerContent) {
  AssetCensus census;
  Driver probe(registerContent);
  probe.host.buildFrames = false;
  App& app = probe.app();
  for (const auto& t : app.templateNames()) app.loadTemplate(t);
  census.scenes = app.sceneNames();
  for (const auto& scene : census.scenes) {
    // start also runs a frame, so the scene's objects exist before they are walked below.
    probe.start(scene);
    for (GameObject* o : app.objects()) collect(*o, census);
  }
  // A scene's own start-up may ask for clips by name too (components look them up).
  census.clips.insert(probe.host.clipsAsked.begin(), probe.host.clipsAsked.end());
  return census;
}

}  // namespace silabeo
