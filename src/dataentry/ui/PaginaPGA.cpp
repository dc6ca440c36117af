/*
 * Shows the assignment lines as a cross table held in the shared EstadoPGA, with a panel of
 * look-up boxes and edits for the line of the current cell. Choosing an axis kind rebuilds the
 * table through ConstruirTablaPGA, and each new current cell refills the panel through
 * OvcTablePGAActiveCellChanged. The event filter catches focus leaving a panel control and writes
 * the panel back into the cell's line through OvcTablePGADoneEdit. A left press on a cell with a
 * line followed by a release elsewhere moves that line with EstadoPGA.Mover. Building the table
 * also sets CuadroPGADatos, so the printed cross-table list takes its cells from this page until
 * it is destroyed.
 */
#include "dataentry/ui/PaginaPGA.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

#include "dataentry/CuadroPGA.h"
#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "printing/Listasc.h"
#include "shell/Configuracion.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"

namespace {

// Every label, button and menu text passes through this conversion from cp1252 bytes to QString.
QString Q(const char* cp1252) { return DesdeCp1252(cp1252); }

// The look-up list of an entity kind.
Tabla& ListaDe(char tipo) {
  TDataMod& dm = *DataMod;
  // Any kind other than 'P' or 'G' gets the subject-name list, so 'A' and any other letter give
  // the same table.
  return tipo == 'P' ? dm.TablaProfList : tipo == 'G' ? dm.TablaGrupList : dm.TablaNomAsgList;
}

// The ids follow the order in which grupo adds the radios (1, 2, 3), so these two functions undo
// each other for 'P', 'G' and 'A'; any id other than 1 or 2 reads as 'A'.
char TipoDeBoton(int id) { return id == 1 ? 'P' : id == 2 ? 'G' : 'A'; }
int BotonDeTipo(char tipo) { return tipo == 'P' ? 1 : tipo == 'G' ? 2 : 3; }

// A number of the line shown in the panel: empty when it is none.
std::string Numero(int32_t n) { return n >= INDETERMINADO ? std::string() : std::to_string(n); }
// A zero character gives an empty string, so an unset one-letter field shows as an empty box
// rather than a NUL.
std::string Caracter(char c) { return c ? std::string(1, c) : std::string(); }

// The table as laid out, for the printed list: its axes, lists and cells from a copy of it,
// so that what prints is what the page showed when the command was given.
bool DarCuadroPGA(CuadroPGA& cuadro) {
  const TCuadroPGA& e = EstadoPGA;
  // An empty table gives false and leaves cuadro unfilled.
  if (e.Filas() == 0 || e.Columnas() == 0) return false;
  cuadro.Filas = e.TipoFilas;
  cuadro.Columnas = e.TipoColumnas;
  cuadro.OrdenFilas = e.Orden(e.TipoFilas);
  cuadro.OrdenColumnas = e.Orden(e.TipoColumnas);
  // The lambda holds the copy through a shared pointer, so Celda keeps answering from this copy
  // after EstadoPGA is rebuilt, and every copy of cuadro shares that one copy.
  auto copia = std::make_shared<const TCuadroPGA>(e);
  cuadro.Celda = [copia](int f, int c) { return copia->Celda(f, c); };
  return true;
}

}  // namespace

// The widgets are added in layout order: the axes and buttons row, then the panel, then the grid,
// which takes all the height left.
TPaginaPGA::TPaginaPGA(TMarcoDatos* marco, QWidget* padre) : QWidget(padre), marco_(marco) {
  setObjectName("PaginaPGA");
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);

  // The axes and the two buttons of the cell's lines.
  auto* arriba = new QHBoxLayout;
  // Builds one group box with three radios whose ids run 1, 2, 3 in list order; textos is indexed
  // by id - 1, so the list must be teachers, groups, subjects, in that order. botones is a
  // reference, so filas_ or columnas_ is set here.
  auto grupo = [this, arriba](const char* nombre, const char* titulo, QButtonGroup*& botones,
                              std::initializer_list<std::pair<QRadioButton**, const char*>> radios) {
    auto* caja = new QGroupBox(Q(titulo), this);
    caja->setObjectName(nombre);
    auto* fila = new QHBoxLayout(caja);
    fila->setContentsMargins(4, 2, 4, 2);
    botones = new QButtonGroup(caja);
    int id = 1;
    const char* textos[] = {"Profes.", "Grupos", "Asig."};
    for (auto [radio, nombreRadio] : radios) {
      *radio = new QRadioButton(Q(textos[id - 1]), caja);
      (*radio)->setObjectName(nombreRadio);
      botones->addButton(*radio, id++);
      fila->addWidget(*radio);
    }
    arriba->addWidget(caja);
    return caja;
  };
  GBFilas = grupo("RGFilasPGA", "En Filas", filas_,
                  {{&BProfFilas, "BProfFilas"}, {&BGrupFilas, "BGrupFilas"}, {&BAsigFilas, "BAsigFilas"}});
  GBColumnas = grupo("RGColumnasPGA", "En Columnas", columnas_,
                     {{&BProfColum, "BProfColum"}, {&BGrupColum, "BGrupColum"}, {&BAsigColum, "BAsigColum"}});
  // A click gives the button's id, which is turned into a kind letter before the axis handler sees
  // it.
  connect(filas_, &QButtonGroup::idClicked, this, [this](int id) { BFilasPGAClick(TipoDeBoton(id)); });
  connect(columnas_, &QButtonGroup::idClicked, this, [this](int id) { BColumPGAClick(TipoDeBoton(id)); });
  BOtraAsig = new QPushButton(Q("&Otra Asig."), this);
  BOtraAsig->setObjectName("BOtraAsig");
  BOtraAsig->setToolTip(Q("Editar otra asignatura de la misma celda."));
  BNuevaAsig = new QPushButton(Q("&Nueva Asig."), this);
  BNuevaAsig->setObjectName("BNuevaAsig");
  BNuevaAsig->setToolTip(Q("Editar nueva asignatura en la misma celda."));
  for (QPushButton* b : {BOtraAsig, BNuevaAsig}) {
    b->setFocusPolicy(Qt::NoFocus);  // a click leaves the panel's edit where it is
    arriba->addWidget(b);
  }
  connect(BOtraAsig, &QPushButton::clicked, this, &TPaginaPGA::BOtraAsigClick);
  connect(BNuevaAsig, &QPushButton::clicked, this, &TPaginaPGA::BNuevaAsigClick);
  arriba->addStretch(1);
  capas->addLayout(arriba);

  ConstruirPanel();
  capas->addWidget(PanelValoresPGA);

  OvcTablePGA = new TRejillaDibujo(this);
  OvcTablePGA->setObjectName("OvcTablePGA");
  // One fixed row and one fixed column hold the headings, so data cells start at row 1 and column
  // 1, which is why the handlers reject anything below 1.
  OvcTablePGA->PonerFijas(1, 1);
  // The grid passes column before row, and PintarCelda keeps that order.
  OvcTablePGA->DibujarCelda = [this](QPainter& p, int c, int f, const QRect& r) { PintarCelda(p, c, f, r); };
  OvcTablePGA->AlPulsarRaton = [this](QMouseEvent* e) { OvcTablePGAMouseDown(e); };
  OvcTablePGA->AlSoltarRaton = [this](QMouseEvent* e) { OvcTablePGAMouseUp(e); };
  // The current cell moves with the mouse only: keys leave it where it is.
  OvcTablePGA->AlPulsarTecla = [](QKeyEvent*) { return false; };
  capas->addWidget(OvcTablePGA, 1);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");
  // Each entry names an action, its text, its shortcut and the frame's command it runs.
  const struct {
    const char* nombre;
    const char* texto;
    const char* atajo;
    void (TMarcoDatos::*orden)();
  } items[] = {{"MCortar0", "Cor&tar", "Ctrl+X", &TMarcoDatos::CortarSeleccion},
               {"MCopiar0", "&Copiar", "Ctrl+C", &TMarcoDatos::CopiarSeleccion},
               {"MPegar0", "&Pegar", "Ctrl+V", &TMarcoDatos::PegarSeleccion},
               {"MBorrar0", "&Borrar", "Ctrl+Del", &TMarcoDatos::BorrarSeleccion}};
  for (const auto& item : items) {
    QAction* a = PopupMenu2->addAction(Q(item.texto));
    a->setObjectName(item.nombre);
    a->setShortcut(QKeySequence(item.atajo));  // shown; the main window's Editar menu takes the keys
    // The action calls the frame's command through the member-function pointer it captured.
    connect(a, &QAction::triggered, this, [this, orden = item.orden] { (marco_->*orden)(); });
  }
  OvcTablePGA->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens at the right-click point, mapped from grid coordinates to screen coordinates.
  connect(OvcTablePGA, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu2->popup(OvcTablePGA->mapToGlobal(p)); });
}

TPaginaPGA::~TPaginaPGA() {
  // The hook is cleared only if ConstruirTablaPGA set it, so a page that never laid out a table
  // leaves CuadroPGADatos as it was.
  if (instalado_) CuadroPGADatos = nullptr;
}

void TPaginaPGA::ConstruirPanel() {
  TDataMod& dm = *DataMod;
  PanelValoresPGA = new QFrame(this);
  PanelValoresPGA->setObjectName("PanelValoresPGA");
  PanelValoresPGA->setFrameShape(QFrame::StyledPanel);
  // Two rows of fields, each under its label and as wide as what it holds, so that the panel
  // fits the data window beside the docked preference window with every label whole.
  auto* rejilla = new QGridLayout(PanelValoresPGA);
  rejilla->setContentsMargins(4, 2, 4, 2);
  rejilla->setHorizontalSpacing(8);
  rejilla->setVerticalSpacing(0);
  int fila = 0, columna = 0;
  // Each field takes a label row above a control row, so a new row of fields moves down two grid
  // rows.
  auto nuevaFila = [&] {
    fila += 2;
    columna = 0;
  };
  // Width is the average character width times caracteres plus 28 pixels: with 7-pixel characters,
  // a 9-character box is 7 * 9 + 28 = 91 pixels. The event filter installed here is what gives
  // focus-in and focus-out their meaning.
  auto poner = [&](const char* etiqueta, const char* texto, QWidget* control, int caracteres) {
    auto* l = new QLabel(Q(texto), PanelValoresPGA);
    l->setObjectName(etiqueta);
    l->setBuddy(control);
    control->setFixedWidth(control->fontMetrics().averageCharWidth() * caracteres + 28);
    rejilla->addWidget(l, fila, columna, Qt::AlignLeft | Qt::AlignBottom);
    rejilla->addWidget(control, fila + 1, columna, Qt::AlignLeft);
    ++columna;
    control->installEventFilter(this);
  };
  auto combo = [&](const char* nombre, Tabla& lista, std::vector<std::string> campos) {
    auto* c = new ComboConsulta(PanelValoresPGA, nombre, &lista, std::move(campos), 10);
    // A choice moves the list to the record chosen, as a look-up does.
    connect(c, &QComboBox::activated, this, [c, &lista] {
      // A closed list is not searched.
      if (!lista.Activa()) return;
      lista.BuscarClave({c->Texto()});
    });
    return c;
  };
  // The pattern is read as Latin-1, and the validator belongs to the edit, which deletes it.
  auto edicion = [&](const char* nombre, int largo, const char* patron = nullptr) {
    auto* e = new QLineEdit(PanelValoresPGA);
    e->setObjectName(nombre);
    e->setMaxLength(largo);
    if (patron) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(patron)), e));
    return e;
  };
  // The subject and activity boxes share TablaNomAsgList; EditValoresPGAEnter sets that table's
  // filter for whichever of them is entered.
  wwDBLookupComboDlgAsig2 = combo("wwDBLookupComboDlgAsig2", dm.TablaNomAsgList, {"ABREV", "NOMBRE"});
  wwDBLookupComboDlgProf2 = combo("wwDBLookupComboDlgProf2", dm.TablaProfList, {"ABREV", "NOMBRE"});
  wwDBLookupComboDlgGrup2 =
      combo("wwDBLookupComboDlgGrup2", dm.TablaGrupList, {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"});
  wwDBLookupComboDlgAulas2 = combo("wwDBLookupComboDlgAulas2", dm.TablaAulaList, {"ABREV", "NOMBRE"});
  wwDBLookupComboDlgNomActiv2 = combo("wwDBLookupComboDlgNomActiv2", dm.TablaNomAsgList, {"ABREV", "NOMBRE"});
  EdNAlum = edicion("EdNAlum", 3, "[0-9]{0,3}");
  EdEdificio = edicion("EdEdificio", 1);
  EdNHoras = edicion("EdNHoras", 3, "[0-9\\x{BD}]{0,3}");
  EdSesion = edicion("EdSesion", 14, "[0-9\\x{BD}.]{0,14}");
  wwDBComboTipoHora2 = new QComboBox(PanelValoresPGA);
  wwDBComboTipoHora2->setObjectName("wwDBComboTipoHora2");
  // The blank item stands for no type; elegir turns an empty value into " " so that it selects
  // this item.
  wwDBComboTipoHora2->addItems({" ", "G", "B"});
  EdNCon = edicion("EdNCon", 3, "[0-9]{0,3}");
  EdNConFlex = edicion("EdNConFlex", 3, "[0-9]{0,3}");
  wwDBComboBoxNivelCon2 = new QComboBox(PanelValoresPGA);
  wwDBComboBoxNivelCon2->setObjectName("wwDBComboBoxNivelCon2");
  // Being editable, the box takes values outside its list: the validator takes a single blank or
  // up to two digits, so 12 can be typed although the list ends at 9.
  wwDBComboBoxNivelCon2->setEditable(true);
  wwDBComboBoxNivelCon2->addItems({" ", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  wwDBComboBoxNivelCon2->setValidator(
      new QRegularExpressionValidator(QRegularExpression(" ?|[0-9]{0,2}"), wwDBComboBoxNivelCon2));
  EdSesicon = edicion("EdSesicon", 14, "[0-9\\x{BD}.()]{0,14}");

  // The first row of the grid gets seven fields; after nuevaFila, the second row gets the other
  // seven.
  poner("LAsigPGA", "Asignatura:", wwDBLookupComboDlgAsig2, 9);
  poner("LProfPGA", "Profesor:", wwDBLookupComboDlgProf2, 9);
  poner("LGrupPGA", "Grupo:", wwDBLookupComboDlgGrup2, 9);
  poner("LAulaPGA", "Aula:", wwDBLookupComboDlgAulas2, 9);
  poner("LActivPGA", "Actividad", wwDBLookupComboDlgNomActiv2, 9);
  poner("LNAlumPGA", "N\xBA Al.", EdNAlum, 3);
  poner("LEdifPGA", "Edif.", EdEdificio, 1);
  nuevaFila();
  poner("LNHorasPGA", "N\xBA Horas", EdNHoras, 3);
  poner("LSesionPGA", "Sesiones", EdSesion, 14);
  poner("LTipoPGA", "Tipo", wwDBComboTipoHora2, 2);
  poner("LNConPGA", "N. Con.", EdNCon, 3);
  poner("LNConFlexPGA", "N ConFlex", EdNConFlex, 3);
  poner("LNivelConPGA", "Nivel Con", wwDBComboBoxNivelCon2, 2);
  poner("LSesiconPGA", "Sesiones conectadas", EdSesicon, 14);
  // columnCount() is one past the last field column, so the stretch goes to an empty column after
  // the fields.
  rejilla->setColumnStretch(rejilla->columnCount(), 1);  // the room left goes after the fields
}

// ----------------------------------------------------------------------------- showing

void TPaginaPGA::TabPGAShow() {
  // While this page shows, the frame has no edit table, grid or entity list of its own.
  marco_->TablaEdicion = nullptr;
  marco_->RejillaEdicion = nullptr;
  marco_->TablaEntidad = nullptr;
  marco_->EntidadesPagina = nullptr;
  marco_->DesactivarEdicion();
  // Setting the checks from code emits no idClicked, and ConstruirTablaPGA reads the checked ids
  // itself.
  BProfFilas->setChecked(true);
  BGrupColum->setChecked(true);
  // The order lists are read before the table is built, since Construir and Orden lay out the axes
  // by them.
  EstadoPGA.LeerOrdenes();
  ConstruirTablaPGA();
  // Set after building, so the first press on the table only ends this state and selects nothing.
  EditandoPanelPGA = true;
}

void TPaginaPGA::ConstruirTablaPGA() {
  if (MainForm) MainForm->PonerCursorEspera(true);
  // The grid stays hidden while it is rebuilt, and stays hidden if no axis is checked.
  OvcTablePGA->hide();
  // All three entity boxes are enabled first; the two that show the axes are then disabled,
  // because their values come from the cell's row and column.
  for (ComboConsulta* c : {wwDBLookupComboDlgAsig2, wwDBLookupComboDlgProf2, wwDBLookupComboDlgGrup2}) c->setEnabled(true);
  const int idColumnas = columnas_->checkedId(), idFilas = filas_->checkedId();
  // A group with no checked button gives -1, which stops here with the wait cursor taken back.
  if (idColumnas < 1 || idFilas < 1) {
    if (MainForm) MainForm->PonerCursorEspera(false);
    return;
  }
  const char columnas = TipoDeBoton(idColumnas), filas = TipoDeBoton(idFilas);
  ComboDe(columnas)->setEnabled(false);
  ComboDe(filas)->setEnabled(false);
  EstadoPGA.Construir(filas, columnas);
  // Any third element chosen for an empty cell of the previous table is dropped.
  EstadoPGA.TextoCelda.clear();
  // The printed cross-table list prints the table this page lays out.
  CuadroPGADatos = DarCuadroPGA;
  instalado_ = true;

  OvcTablePGA->setFont(FuenteQt(FuenteRejilla));
  const QFontMetrics fm(OvcTablePGA->font());
  // The heading column is as wide as eight 'O' characters in the grid font.
  const int ancho = fm.horizontalAdvance("OOOOOOOO");
  // One more column and row for the headings: 30 teachers in rows and 12 groups in columns give 13
  // columns and 31 rows.
  OvcTablePGA->PonerDimensiones(EstadoPGA.Columnas() + 1, EstadoPGA.Filas() + 1);
  OvcTablePGA->PonerAnchoColumnas(0, ancho);
  OvcTablePGA->PonerAltoFilas(0, fm.height() + 4);
  OvcTablePGA->show();
  if (!DataMod->TablaAula.Activa()) DataMod->TablaAula.Abrir();
  if (MainForm) MainForm->PonerCursorEspera(false);

  // The grid's current cell is kept if it is past the headings; otherwise the first data cell is
  // used.
  EstadoPGA.ColumnaActual = std::max(OvcTablePGA->Columna(), 1);
  EstadoPGA.FilaActual = std::max(OvcTablePGA->Fila(), 1);
  Repintar();
  // Fills the panel for the chosen cell and places the grid's cursor on it.
  OvcTablePGAActiveCellChanged(EstadoPGA.FilaActual, EstadoPGA.ColumnaActual);
}

void TPaginaPGA::PintarCelda(QPainter& p, int columna, int fila, const QRect& r) {
  const QPalette& paleta = OvcTablePGA->palette();
  std::string texto;
  QColor fondo = paleta.color(QPalette::Base), tinta = Qt::black;
  // Heading cells use button colours; row 0 shows column abbreviations and column 0 shows row
  // abbreviations.
  if (fila == 0 || columna == 0) {
    fondo = paleta.color(QPalette::Button);
    tinta = paleta.color(QPalette::ButtonText);
    texto = fila == 0 ? EstadoPGA.AbrevColumna(columna) : EstadoPGA.AbrevFila(fila);
  } else {
    texto = EstadoPGA.Texto(fila, columna);
    const ColoresPGA c = EstadoPGA.Colores(fila, columna);
    // When the cell's colours are the system ones, the palette base and black ink stay.
    if (!c.Sistema) {
      fondo = ColorQt(c.Fondo);
      tinta = ColorQt(c.Tinta);
    }
  }
  p.fillRect(r, fondo);
  if (!texto.empty()) {
    p.setPen(tinta);
    // The text is inset 3 pixels on the left and 2 on the right.
    p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, DesdeCp1252(texto));
  }
  // The current cell is drawn as a 2-pixel highlight frame inset by 1 pixel.
  if (fila == EstadoPGA.FilaActual && columna == EstadoPGA.ColumnaActual) {
    p.setPen(QPen(paleta.color(QPalette::Highlight), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
  }
}

void TPaginaPGA::Repintar() { OvcTablePGA->viewport()->update(); }

// Anything other than 'P' or 'G' gets the subject box.
ComboConsulta* TPaginaPGA::ComboDe(char tipo) const {
  return tipo == 'P' ? wwDBLookupComboDlgProf2 : tipo == 'G' ? wwDBLookupComboDlgGrup2 : wwDBLookupComboDlgAsig2;
}

int32_t TPaginaPGA::LineaActual() const { return EstadoPGA.Celda(EstadoPGA.FilaActual, EstadoPGA.ColumnaActual); }

// ------------------------------------------------------------------------------- panel

void TPaginaPGA::OvcTablePGAActiveCellChanged(int fila, int columna) {
  // Heading cells have no line and leave the panel as it is.
  if (fila < 1 || columna < 1) return;
  // A null result means the cell has no line.
  const TLineaAsig* l = ObtenerLinea(EstadoPGA.Celda(fila, columna));
  // Signals are blocked while the panel is filled, so none of the controls' connected handlers run
  // for values set from code.
  for (QWidget* w : PanelValoresPGA->findChildren<QWidget*>()) w->blockSignals(true);
  auto poner = [](QLineEdit* e, const std::string& t) { e->setText(DesdeCp1252(t)); };
  auto elegir = [](QComboBox* c, const std::string& t) {
    const QString texto = DesdeCp1252(t.empty() ? " " : t);
    const int i = c->findText(texto);
    // An unlisted value is shown only in an editable box; otherwise the box keeps its current
    // item.
    if (i >= 0) c->setCurrentIndex(i);
    else if (c->isEditable()) c->setEditText(texto);
  };
  // For an empty cell, every box is cleared and then the two axis boxes get the cell's row and
  // column abbreviations, so the panel still shows the cell's pair.
  if (!l) {
    for (ComboConsulta* c : {wwDBLookupComboDlgAsig2, wwDBLookupComboDlgProf2, wwDBLookupComboDlgGrup2,
                             wwDBLookupComboDlgAulas2, wwDBLookupComboDlgNomActiv2})
      c->PonerTexto("");
    ComboDe(EstadoPGA.TipoColumnas)->PonerTexto(EstadoPGA.AbrevColumna(columna));
    ComboDe(EstadoPGA.TipoFilas)->PonerTexto(EstadoPGA.AbrevFila(fila));
    for (QLineEdit* e : {EdNAlum, EdEdificio, EdNHoras, EdSesion, EdNCon, EdNConFlex, EdSesicon}) e->clear();
    elegir(wwDBComboTipoHora2, "");
    elegir(wwDBComboBoxNivelCon2, "");
  } else {
    wwDBLookupComboDlgAsig2->PonerTexto(LeerCadena(l->ASIG));
    wwDBLookupComboDlgProf2->PonerTexto(LeerCadena(l->PROF));
    wwDBLookupComboDlgGrup2->PonerTexto(LeerCadena(l->GRUP));
    wwDBLookupComboDlgAulas2->PonerTexto(LeerCadena(l->AULA0));
    wwDBLookupComboDlgNomActiv2->PonerTexto(LeerCadena(l->ACTIV));
    // NALUM is always shown, 0 as "0", while the connection numbers go through Numero and show
    // blank at or above INDETERMINADO.
    poner(EdNAlum, std::to_string(l->NALUM));
    poner(EdNHoras, LeerCadena(l->NHORAS));
    poner(EdSesion, LeerCadena(l->SESI));
    poner(EdEdificio, Caracter(l->EDIFICIO));
    elegir(wwDBComboTipoHora2, Caracter(l->TIPO));
    poner(EdNCon, Numero(l->NCON));
    poner(EdNConFlex, Numero(l->NCONFLEX));
    elegir(wwDBComboBoxNivelCon2, Numero(l->NIVELCON));
    poner(EdSesicon, LeerCadena(l->SESICON));
  }
  for (QWidget* w : PanelValoresPGA->findChildren<QWidget*>()) w->blockSignals(false);
  const bool hay = l != nullptr;
  // Cut, copy, delete and send follow whether the cell has a line; paste is set only by the
  // commands that fill the clipboard.
  for (const char* orden : {"MCortar", "MCopiar", "MBorrar", "MEnviaraDepart"}) marco_->PonerComando(orden, hay);
  marco_->ActualizarVentanaPref();
  // Puts the grid's own cursor back on the cell this page holds as current.
  if (EstadoPGA.FilaActual >= 1 && EstadoPGA.ColumnaActual >= 1)
    OvcTablePGA->PonerCeldaActual(EstadoPGA.ColumnaActual, EstadoPGA.FilaActual);
  Repintar();
}

std::string TPaginaPGA::TextoDe(QWidget* control) const {
  // ComboConsulta is tested before QComboBox because it is also a QComboBox and its text comes
  // from Texto.
  if (auto* c = qobject_cast<ComboConsulta*>(control)) return c->Texto();
  if (auto* c = qobject_cast<QComboBox*>(control)) return ACp1252(c->currentText());
  if (auto* e = qobject_cast<QLineEdit*>(control)) return ACp1252(e->text());
  // A control of any other type gives an empty string.
  return "";
}

void TPaginaPGA::OvcTablePGADoneEdit(int fila, int columna) {
  if (fila < 1 || columna < 1) return;
  // Counts, type and level are trimmed with SinBlancos; building, hours and session strings are
  // kept as typed.
  auto recortado = [this](QWidget* w) { return SinBlancos(TextoDe(w)); };
  ValoresPanelPGA v;
  // Subject, teacher and group are not read from the panel: two come from the cell's axes, and the
  // third goes into the line or TextoCelda when its box is left.
  v.Aula = wwDBLookupComboDlgAulas2->Texto();
  v.Actividad = wwDBLookupComboDlgNomActiv2->Texto();
  v.NAlum = recortado(EdNAlum);
  v.Edificio = TextoDe(EdEdificio);
  v.NHoras = TextoDe(EdNHoras);
  v.Sesiones = TextoDe(EdSesion);
  v.Tipo = recortado(wwDBComboTipoHora2);
  v.NCon = recortado(EdNCon);
  v.NConFlex = recortado(EdNConFlex);
  v.NivelCon = recortado(wwDBComboBoxNivelCon2);
  v.SesiCon = TextoDe(EdSesicon);
  EstadoPGA.VolcarPanel(fila, columna, v);
  Repintar();
}

void TPaginaPGA::EditValoresPGAEnter(QWidget* control) {
  EditandoPanelPGA = true;
  // Kept so that the exit handlers can tell whether the control's text changed.
  textoAlEntrar_ = TextoDe(control);
  Tabla& nombres = DataMod->TablaNomAsgList;
  // The subject box lists every name; the activity box lists only names whose ACTIV is "1". The
  // old filter is switched off before the new one is set.
  if (control == wwDBLookupComboDlgAsig2) {
    nombres.Filtrar(false);
  } else if (control == wwDBLookupComboDlgNomActiv2) {
    nombres.Filtrar(false);
    nombres.EstablecerFiltro(Filtro::Igual("ACTIV", "1"));
    nombres.Filtrar(true);
  }
}

void TPaginaPGA::wwDBLookupComboDlgPGAExit(ComboConsulta* combo) {
  // A changed text sets AltasBajas and TablasModificadas, even when no cell is current.
  if (TextoDe(combo) != textoAlEntrar_) AltasBajas = TablasModificadas = 1;
  const int fila = EstadoPGA.FilaActual, columna = EstadoPGA.ColumnaActual;
  if (fila < 1 || columna < 1) return;
  // The third kind is the one on neither axis: with teachers in rows and groups in columns, it is
  // 'A'.
  const char tercero = EstadoPGA.TipoTercero();
  const std::string elegido = ComboDe(tercero)->Texto();
  if (TLineaAsig* l = ObtenerLinea(EstadoPGA.Celda(fila, columna))) {
    char* campo = tercero == 'P' ? l->PROF : tercero == 'G' ? l->GRUP : l->ASIG;
    // snprintf cuts the abbreviation to the size it is given and always ends it with a zero.
    std::snprintf(campo, sizeof l->PROF, "%s", elegido.c_str());
  } else {
    // The third element is the one chosen in its list (its current record, when nothing is
    // written in its box).
    Tabla& lista = ListaDe(tercero);
    // With no line in the cell, the chosen abbreviation is held in TextoCelda for
    // OvcTablePGADoneEdit to make one.
    EstadoPGA.TextoCelda = !elegido.empty() ? elegido
                           : lista.Activa() && !lista.Vacia() ? lista.Campo("ABREV").Texto()
                                                              : std::string();
  }
  // A heading or unset current cell returned earlier, so nothing is committed then.
  OvcTablePGADoneEdit(fila, columna);
}

void TPaginaPGA::EditValoresPGAExit(QWidget* control) {
  // Commits first and marks the data changed afterwards; the order has no effect on the commit.
  OvcTablePGADoneEdit(EstadoPGA.FilaActual, EstadoPGA.ColumnaActual);
  if (TextoDe(control) != textoAlEntrar_) AltasBajas = TablasModificadas = 1;
}

bool TPaginaPGA::eventFilter(QObject* objeto, QEvent* evento) {
  auto* control = qobject_cast<QWidget*>(objeto);
  // Only the panel controls have this filter, so only their focus changes reach the handlers.
  if (control && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
    // A list dropping down or another window taking the focus leaves the control.
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) {
      if (evento->type() == QEvent::FocusIn) {
        EditValoresPGAEnter(control);
      } else {
        auto* combo = qobject_cast<ComboConsulta*>(control);
        // The rooms box is neither an axis nor the third element, so it is handled like a plain
        // edit.
        if (combo && combo != wwDBLookupComboDlgAulas2) wwDBLookupComboDlgPGAExit(combo);
        else EditValoresPGAExit(control);
      }
    }
  }
  // The event is always passed on; the filter never consumes it.
  return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------- axes

void TPaginaPGA::BFilasPGAClick(char tipo) {
  // A kind already shown by the columns is refused: with groups in columns, a click on groups for
  // rows keeps the rows' kind, and the next line checks that kind's button again.
  if (tipo != EstadoPGA.TipoColumnas) EstadoPGA.TipoFilas = tipo;
  filas_->button(BotonDeTipo(EstadoPGA.TipoFilas))->setChecked(true);
  ConstruirTablaPGA();
}

void TPaginaPGA::BColumPGAClick(char tipo) {
  if (tipo != EstadoPGA.TipoFilas) EstadoPGA.TipoColumnas = tipo;
  columnas_->button(BotonDeTipo(EstadoPGA.TipoColumnas))->setChecked(true);
  ConstruirTablaPGA();
}

void TPaginaPGA::BOtraAsigClick() {
  const int fila = EstadoPGA.FilaActual, columna = EstadoPGA.ColumnaActual;
  if (fila < 1 || columna < 1) return;
  // Moves to another line of the cell and then refills the panel from it.
  EstadoPGA.OtraLinea(fila, columna);
  OvcTablePGAActiveCellChanged(fila, columna);
}

void TPaginaPGA::BNuevaAsigClick() {
  const int fila = EstadoPGA.FilaActual, columna = EstadoPGA.ColumnaActual;
  // A cell with no line has nothing for a new subject to follow.
  if (fila < 1 || columna < 1 || EstadoPGA.Celda(fila, columna) == NO_USADO) return;
  EstadoPGA.NuevaAsig(fila, columna);
  OvcTablePGAActiveCellChanged(fila, columna);
}

// ------------------------------------------------------------------------------ mouse

void TPaginaPGA::OvcTablePGAMouseDown(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  int columna = -1, fila = -1;
  // While the panel is being edited, or when the press falls outside the cells, the press selects
  // nothing.
  if (EditandoPanelPGA || !OvcTablePGA->CeldaEn(p, columna, fila)) {
    // The grid moved on the press: it goes back to the current cell.
    if (EstadoPGA.FilaActual >= 1 && EstadoPGA.ColumnaActual >= 1)
      OvcTablePGA->PonerCeldaActual(EstadoPGA.ColumnaActual, EstadoPGA.FilaActual);
    return;
  }
  // The pressed cell becomes current and is kept as the drag's origin.
  EstadoPGA.FilaActual = FilaOrigenPGA = fila;
  EstadoPGA.ColumnaActual = ColumnaOrigenPGA = columna;
  ArrastrandoPGA = false;
  OvcTablePGAActiveCellChanged(fila, columna);
  Repintar();
  // A cell cut by the table's edge, or a heading, starts no drag.
  if (fila < 1 || columna < 1 || !OvcTablePGA->CeldaEntera(columna, fila)) return;
  // Only a left press on a cell that holds a line starts a drag.
  if (e->button() == Qt::LeftButton && EstadoPGA.Celda(fila, columna) != NO_USADO) {
    ArrastrandoPGA = true;
    OvcTablePGA->viewport()->setCursor(Qt::DragMoveCursor);
  }
}

void TPaginaPGA::OvcTablePGAMouseUp(QMouseEvent* e) {
  // Every release marks the tables changed, even one that moves nothing.
  TablasModificadas = 1;
  // The release that ends a panel edit does nothing else, so that press and release only return
  // the table to normal.
  if (EditandoPanelPGA) {
    EditandoPanelPGA = false;
    return;
  }
  if (!ArrastrandoPGA) return;
  ArrastrandoPGA = false;
  OvcTablePGA->viewport()->setCursor(Qt::ArrowCursor);
  int columna = -1, fila = -1;
  // A release outside the cells drops the drag, and the current cell stays at the origin.
  if (!OvcTablePGA->CeldaEn(e->position().toPoint(), columna, fila)) return;
  EstadoPGA.FilaActual = fila;
  EstadoPGA.ColumnaActual = columna;
  // ModificacionDatos is set only when Mover reports that the line moved.
  if (EstadoPGA.Mover(FilaOrigenPGA, ColumnaOrigenPGA, fila, columna)) ModificacionDatos = 1;
  OvcTablePGAActiveCellChanged(fila, columna);
  Repintar();
}

// --------------------------------------------------------------------------- commands

void TPaginaPGA::CortarCelda() {
  const int fila = EstadoPGA.FilaActual, columna = EstadoPGA.ColumnaActual;
  if (fila < 1 || columna < 1) return;
  // A successful cut enables paste, and the panel is refilled because the cell has changed.
  if (EstadoPGA.Cortar(fila, columna)) marco_->PonerComando("MPegar", true);
  OvcTablePGAActiveCellChanged(fila, columna);
}

void TPaginaPGA::CopiarCelda() {
  const int fila = EstadoPGA.FilaActual, columna = EstadoPGA.ColumnaActual;
  if (fila < 1 || columna < 1) return;
  // Copying leaves the cell as it is, so the panel is not refilled.
  if (EstadoPGA.Copiar(fila, columna)) marco_->PonerComando("MPegar", true);
}

void TPaginaPGA::PegarCelda() {
  const int fila = EstadoPGA.FilaActual, columna = EstadoPGA.ColumnaActual;
  // The panel is refilled only when Pegar reports a change.
  if (EstadoPGA.Pegar(fila, columna)) OvcTablePGAActiveCellChanged(fila, columna);
}

void TPaginaPGA::BorrarCelda() {
  const int fila = EstadoPGA.FilaActual, columna = EstadoPGA.ColumnaActual;
  // The panel is refilled only when Borrar reports a change.
  if (EstadoPGA.Borrar(fila, columna)) OvcTablePGAActiveCellChanged(fila, columna);
}
