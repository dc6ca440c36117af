/*
 * Builds the widgets shared by the session panel and the session editor, and fills, reads and
 * paints them. The shared widgets are the "Sesión" and "Texto libre" tabs, the teacher/group/room
 * look-ups and the distribution grid. Each look-up is a ComboConsulta over a list table of the
 * data module. AbrirListasSesion should run first so those tables are open. PaginaTextoLibre nests
 * a LookupsEntidades for the owners of a free text, so emptying, filling and reading the page also
 * reaches its owners. The grid is sized by AjustarRejillaConexion and drawn cell by cell through
 * PintarCeldaConexion, which turns a TCeldaConexion's background, ink, text and flags into
 * painting.
 */
#include "solutions/ui/PaginasSesion.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "solutions/DistribucionSesion.h"

namespace {

// Gives the look-ups a pointer to one of the data module's tables, chosen by member pointer. With
// no data module it gives null instead.
Tabla* Lista(Tabla TDataMod::*tabla) { return DataMod ? &(DataMod->*tabla) : nullptr; }

// Empty text for a negative or out-of-range index, so an owner that is unset or beyond the entity
// array shows a blank box rather than reading past it.
std::string Abrev(const TEntidad* entidades, int32_t i) {
  return EsIndiceReal(i) && i < CapacidadEntidades(entidades) ? LeerCadena(entidades[i].ABREV) : std::string();
}

// The cut comes before the trim, so leading blanks use up part of the length. With largo 10, "
// ABCDEFGHIJ" keeps "  ABCDEFGH" and gives "ABCDEFGH".
std::string Tecleado(const ComboConsulta* c, size_t largo) { return SinBlancos(c->Texto().substr(0, largo)); }

// The packed value keeps red in the low byte and blue in the third. For example, 0x0000FF gives
// pure red and 0xFF0000 pure blue.
QColor Color(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

// Tables already open are left as they are. A missing table is created empty before it is opened.
void AbrirListasSesion() {
  if (!DataMod) return;
  for (Tabla* t : {&DataMod->TablaNomAsgList, &DataMod->TablaProfList, &DataMod->TablaGrupList,
                   &DataMod->TablaAulaList, &DataMod->TablaTextosCelda, &DataMod->TablaSTOcup}) {
    if (t->Activa()) continue;
    // Each table is tried on its own, so a failure in one does not stop the others from opening.
    try {
      if (!t->Existe()) t->CrearTabla();
      t->Abrir();
    } catch (const std::exception&) {
      // A list that cannot be read leaves its look-up empty; typing still works.
    }
  }
}

void PaginasSesion::CrearPaginas(QWidget* padre) {
  // The tab order is fixed: "Sesión" first, then "Texto libre".
  PageControl = Nombrado(new QTabWidget(padre), "PageControl");
  TabSesion = Nombrado(new QWidget(PageControl), "TabSesion");
  PageControl->addTab(TabSesion, QString::fromUtf8("Sesión"));
  TabTextoLibre = Nombrado(new QWidget(PageControl), "TabTextoLibre");
  PageControl->addTab(TabTextoLibre, "Texto libre");
  const std::pair<QLabel**, const char*> valores[] = {
      {&labNomAsg, "labNomAsg"},   {&labProf, "labProf"}, {&labProfVar, "labProfVar"}, {&labGrup, "labGrup"},
      {&labAula, "labAula"},       {&labAulaVar, "labAulaVar"}, {&labses, "labses"},   {&labdh, "labdh"}};
  // Each label is created on the session page and stored through the pointer paired with its
  // object name.
  for (const auto& [l, nombre] : valores) *l = EtiquetaVariable(TabSesion, nombre);
}

void PaginasSesion::AnadirReasignacion(QBoxLayout* capas, bool listaAulasOcupadas) {
  capas->addWidget(Etiqueta(TabSesion, "LReasignar", "Reasignar a:"));
  // The three combos are created on the session page and then placed in one row, in the order
  // teacher, group, room.
  Reasignacion.Crear(TabSesion, "wwDBLookupComboDlgProfesLib", "wwDBLookupComboDlgGruposLib",
                     "wwDBLookupComboDlgAulasLib", listaAulasOcupadas);
  auto* fila = new QHBoxLayout;
  for (ComboConsulta* c : {Reasignacion.Prof, Reasignacion.Grupo, Reasignacion.Aula}) fila->addWidget(c);
  capas->addLayout(fila);
}

void PaginasSesion::AnadirDistribucion(QBoxLayout* capas, const int32_t& sesion, bool completa) {
  capas->addWidget(Etiqueta(TabSesion, "LDistribucion", QString::fromUtf8("Distribución de las sesiones")));
  DGConex = Nombrado(new TRejillaDibujo(TabSesion), "DGConex");
  // The session is taken by reference, so each paint reads its current value. The int32_t passed
  // in must outlive DGConex.
  DGConex->DibujarCelda = [&sesion, completa](QPainter& p, int c, int f, const QRect& r) {
    PintarCeldaConexion(p, r, sesion, c, f, completa);
  };
  capas->addWidget(DGConex);
}

void LookupsEntidades::Crear(QWidget* padre, const char* prof, const char* grupo, const char* aula,
                             bool listaAulasOcupadas) {
  // Teachers and rooms show abbreviation and name; groups show abbreviation, shift, level, course,
  // letter and description.
  Prof = new ComboConsulta(padre, prof, Lista(&TDataMod::TablaProfList), {"ABREV", "NOMBRE"});
  Grupo = new ComboConsulta(padre, grupo, Lista(&TDataMod::TablaGrupList),
                            {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "DESCRIP"});
  // With listaAulasOcupadas the room list is the occupation table, which has an extra "OCUP"
  // column. Otherwise it is the plain room list.
  Aula = listaAulasOcupadas ? new ComboConsulta(padre, aula, Lista(&TDataMod::TablaSTOcup), {"ABREV", "OCUP", "NOMBRE"})
                            : new ComboConsulta(padre, aula, Lista(&TDataMod::TablaAulaList), {"ABREV", "NOMBRE"});
  // Titular needs all three combos, so it runs only once they exist.
  Titular();
}

void LookupsEntidades::Titular() {
  Prof->PonerTitulo(Traduce("SListaProf", "Lista de profesores"));
  Grupo->PonerTitulo(Traduce("SListaGrup", "Lista de grupos"));
  Aula->PonerTitulo(Traduce("SListaAulas", "Lista de aulas"));
}

TTextosReasignacion LookupsEntidades::Textos() const {
  // The three texts go through the same 10-character cut and trim. Example: "  ABCDEFGHIJ" becomes
  // "ABCDEFGH".
  return {Tecleado(Prof, 10), Tecleado(Grupo, 10), Tecleado(Aula, 10)};
}

void LookupsEntidades::Vaciar() {
  for (ComboConsulta* c : {Prof, Grupo, Aula}) c->PonerTexto("");
}

void LookupsEntidades::Habilitar(bool si) {
  for (ComboConsulta* c : {Prof, Grupo, Aula}) c->setEnabled(si);
}

void LookupsEntidades::MostrarEntidad(const TEntidad* entidades, int32_t entidad) {
  // The kind is recognised by comparing the pointer with the global arrays. Any other pointer
  // leaves every box unchanged.
  ComboConsulta* c = entidades == Profesores ? Prof : entidades == Grupos ? Grupo : entidades == Aulas ? Aula : nullptr;
  if (c) c->PonerTexto(Abrev(entidades, entidad));
}

void PaginaTextoLibre::Crear(QWidget* pagina, QGridLayout* rejilla, const char* prefijo) {
  // Grid rows 0 to 4 hold the five lines: number label in column 0, box across columns 1 to 3.
  // Each label is the buddy of its box.
  for (int i = 0; i < 5; ++i) {
    const std::string nombre = prefijo + std::to_string(i + 1);
    // Every line box uses the cell-text list and its "TEXTO" column.
    Textos[i] = new ComboConsulta(pagina, nombre.c_str(), Lista(&TDataMod::TablaTextosCelda), {"TEXTO"}, 25);
    auto* rotulo = new QLabel(QString::number(i + 1), pagina);
    rotulo->setObjectName(QString("LTexto%1").arg(i + 1));
    rotulo->setBuddy(Textos[i]);
    rejilla->addWidget(rotulo, i, 0);
    rejilla->addWidget(Textos[i], i, 1, 1, 3);
  }
  auto* poner = new QLabel("Poner estos textos en:", pagina);
  poner->setObjectName("LPonerTextos");
  // Row 5 holds the caption across all four columns. The owners follow in rows 6 to 8, each label
  // across columns 0–1 and its box across 2–3.
  rejilla->addWidget(poner, 5, 0, 1, 4);
  Entidades.Crear(pagina, "wwDBLookupComboDlgProfesTexto", "wwDBLookupComboDlgGruposTexto",
                  "wwDBLookupComboDlgAulasTexto", false);
  const std::pair<const char*, const char*> rotulos[] = {{"LProfTexto", "Profesor:"}, {"LGrupoTexto", "Grupo:"},
                                                          {"LAulaTexto", "Aula:"}};
  ComboConsulta* cajas[] = {Entidades.Prof, Entidades.Grupo, Entidades.Aula};
  for (int i = 0; i < 3; ++i) {
    auto* rotulo = new QLabel(rotulos[i].second, pagina);
    rotulo->setObjectName(rotulos[i].first);
    rotulo->setBuddy(cajas[i]);
    rejilla->addWidget(rotulo, 6 + i, 0, 1, 2);
    rejilla->addWidget(cajas[i], 6 + i, 2, 1, 2);
  }
}

TTextoTecleado PaginaTextoLibre::Tecleado() const {
  TTextoTecleado t;
  // Lines are cut to 25 characters but not trimmed, unlike the owners, which are cut to 10 and
  // trimmed.
  for (int i = 0; i < 5; ++i) t.Lineas[i] = Textos[i]->Texto().substr(0, 25);
  const TTextosReasignacion e = Entidades.Textos();
  t.Prof = e.Prof;
  t.Grupo = e.Grupo;
  t.Aula = e.Aula;
  return t;
}

void PaginaTextoLibre::Mostrar(int32_t t, const TEntidad* entidades, int32_t entidad) {
  const TTextoLibre* r = ObtenerTextoLibre(t);
  // With no record t, the page keeps what it showed before.
  if (!r) return;
  for (int i = 0; i < 5; ++i) Textos[i]->PonerTexto(LeerCadena(r->Textos[i]));
  Entidades.Prof->PonerTexto(Abrev(Profesores, r->Prof));
  Entidades.Grupo->PonerTexto(Abrev(Grupos, r->Grupo));
  Entidades.Aula->PonerTexto(Abrev(Aulas, r->Aula));
  // This runs after the owners are filled, so the owner of the view's kind is overwritten with the
  // view's entity whatever the record holds.
  Entidades.MostrarEntidad(entidades, entidad);
}

void PaginaTextoLibre::Vaciar() {
  for (ComboConsulta* c : Textos) c->PonerTexto("");
  Entidades.Vaciar();
}

void AjustarRejillaConexion(TRejillaDibujo* rejilla, int32_t s, int lado) {
  int32_t filas = 0, columnas = 0;
  // A negative unit leaves both sizes at zero, which hides the grid.
  if (s >= 0) TamanoRejillaConexion(s, filas, columnas);
  if (columnas <= 0) {
    rejilla->hide();
    return;
  }
  // No fixed rows or columns: every cell is painted by DibujarCelda.
  rejilla->PonerFijas(0, 0);
  rejilla->PonerDimensiones(columnas, filas);
  // One pixel of the cell is left out when painted: with the grid's own line, two.
  rejilla->PonerAnchoColumnas(0, lado + 1);
  rejilla->PonerAltoFilas(0, lado + 1);
  // When a connection is shown, row 0 is cut to a 4-pixel strip.
  if (EsConexion(ConexionMostrada)) rejilla->PonerAltoFila(0, 3 + 1);
  int alto = 2 * rejilla->frameWidth();
  // Each row adds its height plus one pixel of grid line, on top of the frame on both sides.
  // Example: 3 rows of 11 with a 1-pixel frame give 2 + 3×12 = 38.
  for (int f = 0; f < filas; ++f) alto += rejilla->AltoFila(f) + 1;
  int ancho = 0;
  for (int c = 0; c < columnas; ++c) ancho += rejilla->AnchoColumna(c) + 1;
  // Room for the scroll bar when the columns do not fit.
  if (ancho > rejilla->width()) alto += rejilla->horizontalScrollBar()->sizeHint().height();
  rejilla->setFixedHeight(alto);
  rejilla->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  rejilla->show();
  // Repainted at once, because a grid of the same size would not be redrawn by the resize alone.
  rejilla->viewport()->update();
}

void PintarCeldaConexion(QPainter& p, const QRect& rect, int32_t s, int32_t columna, int32_t fila, bool completa) {
  PintarCeldaConexion(p, rect, CeldaConexion(s, columna, fila), completa);
}

void PintarCeldaConexion(QPainter& p, const QRect& rect, const TCeldaConexion& c, bool completa) {
  // The right and bottom pixels stay unpainted, so the grid line shows between cells.
  QRect caja = rect.adjusted(0, 0, -1, -1);
  if (c.Unida) caja.setRight(caja.right() + 2);  // over the grid line, joining the next column
  p.fillRect(caja, Color(c.Fondo));
  // A summary cell shows only its background.
  if (c.Resumen) return;
  if (completa && !c.Texto.empty()) {
    p.setPen(Color(c.Tinta));
    QFont f = p.font();
    // The font follows the cell height, never below 6 pixels. For example, an 11-pixel cell gets a
    // 7-pixel font.
    f.setPixelSize(std::max(6, rect.height() - 4));
    p.setFont(f);
    p.drawText(caja.adjusted(1, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, DesdeCp1252(c.Texto));
  }
  if (completa && c.Colocada) {
    // The placed mark: a white band at the top with a red line along its second row.
    p.fillRect(QRect(caja.left(), caja.top(), caja.width(), 3), Qt::white);
    p.fillRect(QRect(caja.left(), caja.top() + 1, caja.width(), 1), Qt::red);
  }
}
