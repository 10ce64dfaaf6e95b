// The grown-ups' screen of the children: a card per child (their animal and name), a new
// child with the next free animal, another animal or a typed name for the chosen child, and
// removal after a first and a second yes (it takes everything recorded of the child).
#pragma once

#include <vector>

#include "engine/app.h"
#include "engine/child_records.h"
#include "parents/Teclado.h"

namespace silabeo {

class PanelNinos : public ComponentOf<PanelNinos> {
 public:
  // ---- authored by the scene ----
  std::vector<Ref<GameObject>> tarjetas;  // "tarjetaNino_<i>", an animal and a name as children
  Ref<GameObject> anadir;
  Ref<GameObject> quitar;
  Ref<GameObject> pregunta1;  // the first question before removal
  Ref<GameObject> pregunta2;  // the second
  Ref<GameObject> mensaje;
  Ref<Teclado> teclado;       // for the chosen child's name

  void start() override;

  void elige(std::size_t i);
  void anade();
  void cambiaDibujo();
  void pideNombre();
  void pideQuitar();
  void confirma();  // a yes to whichever question is up
  void noQuita();

  std::size_t elegido() const { return elegido_; }

 private:
  void muestra();
  void dice(const std::string& t);
  std::vector<ChildProfile> ninos_;
  std::size_t elegido_ = 0;
};

}  // namespace silabeo
