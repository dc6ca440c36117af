/*
 * Builds the distribution window of one connection: a top frame with the colour sample, the
 * command buttons and the "Fijar" box, and below it a drawn grid whose cells all come from Estado.
 * Every mouse or key event on the grid goes to Estado first, and then AjustarRejilla resizes the
 * grid and repaints it. FormDistriConex points to the single window: the constructor sets it, and
 * the destructor clears it only while it still points to this one. CrearFormDistriConex makes the
 * window only when FormDistriConex is null.
 */
#include "solutions/ui/DistriConex.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dataentry/ui/Color.h"
#include "dataentry/ui/Datos.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "solutions/ui/PaginasSesion.h"
#include "solutions/ui/soluc.h"

// Set by the constructor and cleared by the destructor, so a non-null value is always a live
// window.
TFormDistriConex* FormDistriConex = nullptr;

namespace {

constexpr int LADO = 14;          // pixels of a cell
constexpr int ALTO_NUMEROS = 10;  // the row of column numbers
constexpr int ALTO_RESUMEN = 3;   // the summary row of blocks

}  // namespace

TFormDistriConex::TFormDistriConex(QWidget* owner) : QWidget(owner) {
  setObjectName("FormDistriConex");
  setWindowTitle(QString::fromUtf8("Distribución de la conexión"));
  // Registered here so that CrearFormDistriConex can return the window right after `new`, without
  // keeping the pointer itself.
  FormDistriConex = this;
  resize(167, 320);
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(2, 2, 2, 2);
  capas->setSpacing(2);

  Draw3D8 = Nombrado(new QFrame(this), "Draw3D8");
  auto* arriba = new QGridLayout(Draw3D8);
  arriba->setContentsMargins(2, 2, 2, 2);
  BColorConex = Boton(Draw3D8, "BColorConex", "Color");
  arriba->addWidget(BColorConex, 0, 0);
  Muestra = new MuestraColor(Draw3D8, "ShapeMuestraConex", "ShapeMuestraSolidoConex", "LMuestraConex",
                             "LMuestraSolidoConex");
  Muestra->setFixedWidth(150);
  arriba->addWidget(Muestra, 0, 1, Qt::AlignLeft);
  LDistribucion = Nombrado(new QLabel(QString::fromUtf8("Distribución de las sesiones "), Draw3D8), "LDistribucion");
  arriba->addWidget(LDistribucion, 1, 0, 1, 2);
  BActDistribSes = Boton(Draw3D8, "BActDistribSes", "Actualizar/Primera/Quitar");
  arriba->addWidget(BActDistribSes, 2, 0, 1, 2);
  BOtra = Boton(Draw3D8, "BOtra", "Otra combinación");
  arriba->addWidget(BOtra, 3, 0, 1, 2);
  BOtra2 = Boton(Draw3D8, "BOtra2", "Otra combinación por nivel");
  arriba->addWidget(BOtra2, 4, 0, 1, 2);
  CBFijarConex = Nombrado(new QCheckBox("Fijar", Draw3D8), "CBFijarConex");
  arriba->addWidget(CBFijarConex, 5, 0);
  LDiaHora = Nombrado(new QLabel(Draw3D8), "LDiaHora");
  LDiaHora->setProperty("textoVariable", true);  // the window fills it
  arriba->addWidget(LDiaHora, 5, 1);
  capas->addWidget(Draw3D8);

  Panel6 = Nombrado(new QFrame(this), "Panel6");
  auto* rejilla = new QVBoxLayout(Panel6);
  rejilla->setContentsMargins(0, 0, 0, 0);
  DGConex = Nombrado(new TRejillaDibujo(Panel6), "DGConex");
  DGConex->PonerFijas(0, 0);
  DGConex->DibujarCelda = [this](QPainter& p, int c, int f, const QRect& r) {
    // The third argument marks the grid's current cell, so that one cell is painted as selected.
    PintarCeldaConexion(p, r, Estado.Celda(c, f, c == DGConex->Columna() && f == DGConex->Fila()), true);
  };
  DGConex->AlPulsarRaton = [this](QMouseEvent* e) {
    if (!Estado.HayConexion()) return;
    // ColumnaEn gives the matrix column, one less than the grid column, because grid column 0
    // holds the row names. The drag cursor appears only when Estado accepts the press.
    if (Estado.Pulsar(ColumnaEn(e->position().toPoint()), DGConex->Fila())) DGConex->viewport()->setCursor(Qt::DragMoveCursor);
    AjustarRejilla();
  };
  DGConex->AlSoltarRaton = [this](QMouseEvent* e) {
    // The cursor is restored before the connection check, so a drag cursor never outlives the
    // release.
    DGConex->viewport()->unsetCursor();
    if (!Estado.HayConexion()) return;
    // The location is shown before Soltar changes the state, so the label describes the cell that
    // was current when the button was released.
    MostrarUbicacionCelda();
    Estado.Soltar(ColumnaEn(e->position().toPoint()));
    AjustarRejilla();
  };
  DGConex->AlPulsarTecla = [this](QKeyEvent*) {
    Estado.ElegirFila(DGConex->Fila());
    // Returns true for every key, after the current row has been handed to Estado.
    return true;
  };
  DGConex->AlSoltarTecla = [this](QKeyEvent*) {
    Estado.ElegirFila(DGConex->Fila());
    MostrarUbicacionCelda();
    AjustarRejilla();
  };
  rejilla->addWidget(DGConex);
  capas->addWidget(Panel6, 1);

  connect(BActDistribSes, &QPushButton::clicked, this, &TFormDistriConex::BActDistribSesClick);
  connect(BOtra, &QPushButton::clicked, this, &TFormDistriConex::BOtraClick);
  connect(BOtra2, &QPushButton::clicked, this, &TFormDistriConex::BOtra2Click);
  connect(CBFijarConex, &QCheckBox::clicked, this, &TFormDistriConex::CBFijarConexClick);
  connect(BColorConex, &QPushButton::clicked, this, &TFormDistriConex::BColorConexClick);
  // The window starts with no connection shown.
  Estado.ConexionDistrib = NO_USADO;
  LDiaHora->clear();
}

TFormDistriConex::~TFormDistriConex() {
  if (FormDistriConex == this) FormDistriConex = nullptr;
}

void TFormDistriConex::AjustarRejilla() {
  // The top frame hides only when a connection exists but is not visible. The grid shows only when
  // it is visible.
  const bool visible = Estado.Visible();
  Draw3D8->setVisible(visible || !Estado.HayConexion());
  DGConex->setVisible(visible);
  if (!visible) return;
  DGConex->PonerDimensiones(Estado.ColumnasRejilla(), Estado.FilasRejilla());
  DGConex->PonerFijas(0, 0);
  // One pixel of each cell and the grid's own line stand between cells.
  DGConex->PonerAnchoColumnas(0, LADO + 1);
  DGConex->PonerAltoFilas(0, LADO + 1);
  // Grid row 0 holds the column numbers and row 1 holds the summary of blocks, so both are shorter
  // than the rows of cells.
  DGConex->PonerAltoFila(0, ALTO_NUMEROS + 1);
  DGConex->PonerAltoFila(1, ALTO_RESUMEN + 1);
  DGConex->viewport()->update();
}

void TFormDistriConex::MostrarConexion(int32_t n) {
  Estado.MostrarConexion(n);
  // Conexiones[n] below is read only once Estado has confirmed that a connection is shown.
  if (!Estado.HayConexion()) return;
  AjustarRejilla();
  // Signals are blocked so that mirroring the connection's fixed state into the box does not reach
  // Estado.Fijar.
  CBFijarConex->blockSignals(true);
  CBFijarConex->setChecked(Conexiones[n].Tipo == CONEX_FLEXIBLE_FIJA);
  CBFijarConex->blockSignals(false);
  LDiaHora->clear();
}

int32_t TFormDistriConex::ColumnaEn(const QPoint& punto) const {
  int columna = -1, fila = -1;
  // For example, a point in grid column 3 gives matrix column 2, and a point in grid column 0
  // gives -1.
  if (DGConex->CeldaEn(punto, columna, fila)) return columna - 1;
  const QRect ultima = DGConex->RectCelda(DGConex->Columnas() - 1, DGConex->FilaSuperior());
  // If the last column has no rectangle in the top visible row, the result is -1. A point right of
  // that rectangle gives the grid's column count.
  return !ultima.isEmpty() && punto.x() > ultima.right() ? DGConex->Columnas() : -1;
}

void TFormDistriConex::MostrarUbicacionCelda() {
  LDiaHora->setText(DesdeCp1252(Estado.Ubicacion(DGConex->Columna(), DGConex->Fila())));
}

void TFormDistriConex::BActDistribSesClick() {
  // Needs the connections table open and holding at least one row.
  if (!DataMod || !DataMod->TablaConex.Activa() || DataMod->TablaConex.Vacia()) return;
  // When Estado refuses to remove the placed units, nothing else changes.
  if (!Estado.QuitarColocadas()) return;
  VaciarTablaErrores();
  if (MainForm) MainForm->AjustarPaneles();
  Estado.Recalcular();
  InformesSiguenSesiones();  // the sessions were made (and numbered) anew
  AjustarRejilla();
  if (MainForm) {
    // The filter command and its button are disabled once the sessions have been rebuilt.
    for (const char* nombre : {"MFiltro"})
      if (QAction* item = MainForm->Item(nombre)) item->setEnabled(false);
    if (QWidget* boton = MainForm->findChild<QWidget*>("SpeedButtonFiltro")) boton->setEnabled(false);
  }
  if (MarcoSoluc) MarcoSoluc->MostrarEstadisticas();
  // The connection's lines in the data window, numbered 1, 2, 3 ... in the connections order.
  if (MarcoDatos) MarcoDatos->ConexionRehecha();
}

void TFormDistriConex::BOtraClick() {
  Estado.OtraCombinacion();
  AjustarRejilla();
}

void TFormDistriConex::BOtra2Click() {
  // The grid's current row selects the level that is rearranged.
  Estado.OtraCombinacionNivel(DGConex->Fila());
  AjustarRejilla();
}

// The box writes straight to Estado. MostrarConexion is the code that loads it from the data.
void TFormDistriConex::CBFijarConexClick() { Estado.Fijar(CBFijarConex->isChecked()); }

// The colours of the connections table's current row, edited in the colour dialog; the
// connection shown takes the row's colours (also when the dialog is cancelled).
void TFormDistriConex::BColorConexClick() {
  if (!DataMod) return;
  Tabla& t = DataMod->TablaConex;
  if (!t.Activa() || t.Vacia()) return;
  if (ElegirColoresFila(this, t, Muestra, Traduce("SColorConexHor", "Color de la conexi\xF3n en el horario")))
    ModificacionDatos = 1;
  // EsConexion guards the index into Conexiones.
  if (Estado.HayConexion() && EsConexion(Estado.ConexionDistrib)) {
    TConexion& c = Conexiones[Estado.ConexionDistrib];
    LeerColorTexto(t.Campo("COLORFONDO").Texto(), c.COLORFONDO);
    c.ESTILOFOND = t.Campo("ESTILOFOND").Entero();
    LeerColorTexto(t.Campo("COLORFUENT").Texto(), c.COLORFUENT);
  }
  if (MarcoDatos) MarcoDatos->RepintarConexiones();
}

void TFormDistriConex::MuestraDeFila() {
  if (!DataMod) return;
  Tabla& t = DataMod->TablaConex;
  if (!t.Activa() || t.Vacia()) return;  // a first row being added shows no colours yet
  Muestra->MostrarFila(t);
}

TFormDistriConex* CrearFormDistriConex() {
  // The constructor registers the window in FormDistriConex. MainForm, as its parent, owns it.
  if (!FormDistriConex) new TFormDistriConex(MainForm);
  return FormDistriConex;
}
