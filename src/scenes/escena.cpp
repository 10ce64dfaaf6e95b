/*
 * Building blocks that scenes share: camera with background, labels, buttons, cards, particle
 * templates and the results board. Each creates its objects in the app and returns references, so
 * a scene can go on adding components or changing the order. The caller chooses positions, sizes
 * and drawing order; the names and tags set here are part of the result.
 */
#include "scenes/escena.h"

namespace silabeo::escena {

GameObject& camara(App& app, const std::string& fondo, Vec2 tamFondo) {
  GameObject& cam = app.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera();
  GameObject& f = app.create("fondo");
  // Keeps the background below layers numbered from 0 up, such as those of game 3.
  f.setOrder(-10);
  f.addSprite(fondo, tamFondo);
  return cam;
}

GameObject& etiqueta(App& app, const std::string& nombre, GameObject* padre, Vec3 donde, const std::string& texto,
                     float tam, Color color) {
  GameObject& o = app.create(nombre, padre);
  o.setLocalPosition(donde);
  Label& l = o.addLabel(texto);
  l.fontSize = tam;
  l.color = color;
  return o;
}

GameObject& boton(App& app, const std::string& nombre, const std::string& dibujo, Vec3 donde, float lado, int orden) {
  GameObject& b = app.create(nombre);
  b.setLocalPosition(donde);
  b.setOrder(orden);
  b.addSprite(dibujo, {lado, lado});
  // The touch area is the same square as the picture, so lado changes both.
  b.addCollider({lado, lado});
  b.addGesture(GestureKind::Tap);
  return b;
}

GameObject& carta(App& app, const std::string& nombre, Vec3 donde, Vec2 tam, float letra, int orden) {
  GameObject& c = app.create(nombre);
  c.setTag("Numeros");
  c.setLocalPosition(donde);
  c.setOrder(orden);
  c.addSprite("tarjeta", tam);
  Label& l = c.addLabel("");
  l.fontSize = letra;
  l.color = kTinta;
  c.addCollider(tam);
  // A card starts unseen and untouchable. Both switches are separate, so whoever deals it must
  // turn on the picture and the collider.
  c.setVisible(false);
  c.setColliderOn(false);
  c.addGesture(GestureKind::Press);
  c.addGesture(GestureKind::Release);
  c.addGesture(GestureKind::Drag);
  return c;
}

std::vector<Ref<GameObject>> efectos(App& app, const std::vector<Efecto>& lista, int orden) {
  std::vector<Ref<GameObject>> out;
  for (const Efecto& e : lista) {
    GameObject& t = app.createTemplate(e.nombre);
    t.setOrder(orden);
    ParticleEffect& p = t.addParticles();
    p.pictures = e.dibujos;
    p.count = e.cuantos;
    p.speed = e.velocidad;
    p.size = e.tamano;
    p.gravity = e.gravedad;
    p.lifetime = e.vida;
    p.colors = e.colores;
    // The references keep the order of lista, so an index into one fits the other.
    out.emplace_back(&t);
  }
  return out;
}

// Headings hang from t.cabecera and rows from raiz, yet both use the same columnasX. They line up
// only while the two parents share an x origin, as in game 3, where the header is an unmoved child
// of the board.
void tablero(App& app, GameObject& raiz, const Tablero& t, const Leyenda& leyenda) {
  const Color blanco{1, 1, 1, 1};
  for (int c = 0; c < 3; ++c)
    etiqueta(app, t.nombresTitulos[c], t.cabecera, {t.columnasX[c], t.titulosY, 0}, t.titulos[c], t.titulosTam, blanco)
        .setOrder(t.orden);
  const char* tags[] = {"Mono", "Bisi", "Tris", "Poli"};
  const char* celdas[] = {"palabras", "intentos", "segundos"};
  // The tag also ends the row's name: with fila "fila" the first is "filaMono". The row carries
  // the height, so its cells sit at y 0. Cell names repeat in the four rows, so a cell is told
  // apart by its parent.
  for (int i = 0; i < 4; ++i) {
    GameObject& fila = app.create(std::string(t.fila) + tags[i], &raiz);
    fila.setTag(tags[i]);
    fila.setLocalPosition({0, t.filasY[i], 0});
    leyenda(fila, i);
    for (int c = 0; c < 3; ++c)
      etiqueta(app, celdas[c], &fila, {t.columnasX[c], 0, 0}, c == 2 ? t.segundos : "0", t.celdasTam, t.tinta)
          .setOrder(t.orden);
  }
}

}  // namespace silabeo::escena
