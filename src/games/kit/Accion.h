// A button of our own screens: a tap runs the action its scene builder bound to it. Bound
// where the scene is built, a renamed screen, panel or method is a compile error, where a
// handler comparing object names would go on compiling and quietly do nothing.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class Accion : public ToqueBoton<Accion> {
 public:
  // The button's own component is given, so the action reaches the run through it.
  std::function<void(Accion&)> alTocar;

  void tappedHandler(const Gesture&, const GestureEvent&) {
    if (alTocar) alTocar(*this);
  }
};

// Binds a free action to a button.
inline Accion& alTocar(GameObject& boton, std::function<void(Accion&)> accion) {
  Accion& a = boton.addComponent<Accion>();
  a.alTocar = std::move(accion);
  return a;
}

// Binds a method of the screen's component, with its arguments fixed now. The component is
// held weakly: once it is gone, a tap does nothing.
template <class Dueno, class... Parametros, class... Dados>
Accion& alTocar(GameObject& boton, Dueno& dueno, void (Dueno::*metodo)(Parametros...), Dados... dados) {
  return alTocar(boton, [d = Ref<Dueno>(&dueno), metodo, dados...](Accion&) {
    if (Dueno* x = d.get()) (x->*metodo)(dados...);
  });
}

// Binds the opening of another scene (none while a load is under way).
inline Accion& alTocarAbre(GameObject& boton, std::string escena) {
  return alTocar(boton, [escena = std::move(escena)](Accion& a) {
    if (!a.app().isLoading()) a.app().loadScene(escena);
  });
}

}  // namespace silabeo
