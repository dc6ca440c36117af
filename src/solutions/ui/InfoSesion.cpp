/*
 * Runs the session side panel: a single widget, created on demand and docked in the main form's
 * PanelInfo. Its session page shows the session at SesionEditada: its values, the reassignment
 * look-ups, the commands and the connection grid. Its free-text page shows the text of the cell,
 * and a foot shows the remembered session. Each command handler changes the session indices
 * (SesionEditada, SesionCopiada, SesionActual) or the text indices (TextoEditado, TextoCopiado),
 * then calls MostrarPanelSesion. That call chooses the page and redraws through
 * DescribirPanelSesion and MostrarTextosPanel. PanelEnCelda must record the view and cell first,
 * because placing a text reads Entidades, Dia and Fila.
 */
#include "solutions/ui/InfoSesion.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstring>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "dataentry/ui/ColorNomAsg.h"
#include "dataentry/ui/Prefer.h"
#include "generation/ui/generar.h"
#include "platform/ui/Nombrado.h"
#include "solutions/CortarPegar.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/DistribucionSesion.h"
#include "solutions/SeleccionCelda.h"
#include "solutions/ui/BuscarSesion.h"
#include "solutions/ui/DistriConex.h"
#include "solutions/ui/soluc.h"

// Set by the constructor and cleared by the destructor only while it still points at that panel.
TFormInfoSesion* FormInfoSesion = nullptr;

namespace {

// The cell side passed to AjustarRejillaConexion for the connection grid.
constexpr int LADO_CELDA = 14;

// Gives an empty string for a negative or INDETERMINADO index, or one past the array's capacity,
// instead of reading outside it.
std::string Abrev(const TEntidad* entidades, int32_t i) {
  return EsIndiceReal(i) && i < CapacidadEntidades(entidades) ? LeerCadena(entidades[i].ABREV) : std::string();
}

// The planned entity, else (when it is open) the one the generator chose, if that record is in use.
std::string AbrevPlaneada(const TEntidad* entidades, int32_t planeada, int32_t elegida) {
  // A planned teacher 4 gives teacher 4's abbreviation. If it is INDETERMINADO and the chosen one
  // is 9, teacher 9's is shown, but only when that record is not NO_USADO.
  if (EsIndiceReal(planeada)) return Abrev(entidades, planeada);
  if (planeada == INDETERMINADO && EsIndiceReal(elegida) && elegida < CapacidadEntidades(entidades) &&
      entidades[elegida].Numero != NO_USADO)
    return Abrev(entidades, elegida);
  return {};
}

// The values the panel frames.
void Enmarcar(QLabel* l) {
  l->setFrameShape(QFrame::StyledPanel);
  // Keeps a framed value one line high, plus 6, even when it is empty.
  l->setMinimumHeight(l->fontMetrics().height() + 6);
}

// Returns the same button, so the creation and the tooltip fit in one expression.
QPushButton* ConPista(QPushButton* b, const char* pista) {
  b->setToolTip(QString::fromUtf8(pista));
  return b;
}

void Mostrar(QLabel* l, const std::string& texto) { l->setText(DesdeCp1252(texto)); }

// Is the active solution window showing one of its six timetables?
bool EnHorario() { return MarcoSoluc && MarcoSoluc->EnPaginaHorario(); }

// Does nothing when no solution window is open.
void Estadisticas() {
  if (MarcoSoluc) MarcoSoluc->MostrarEstadisticas();
}

}  // namespace

// Created once and translated once; later calls return the same panel.
TFormInfoSesion* CrearFormInfoSesion() {
  if (!FormInfoSesion) {
    FormInfoSesion = new TFormInfoSesion(MainForm);
    TraducirForm(FormInfoSesion);
  }
  return FormInfoSesion;
}

void OcultarVentanasDatos() {
  if (FormPref) FormPref->hide();
  if (FormColorNomAsg) FormColorNomAsg->hide();
  if (FormDistriConex) FormDistriConex->hide();
}

void OcultarVentanasLaterales() {
  if (FormInfoSesion) FormInfoSesion->hide();
  OcultarVentanasDatos();
}

// Records the view and the cell only and redraws nothing; the panel is created if needed.
void PanelEnCelda(TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  TFormInfoSesion* panel = CrearFormInfoSesion();
  panel->Entidades = entidades;
  panel->EntidadActual = entidad;
  panel->Dia = dia;
  panel->Fila = fila;
}

// Does nothing before the panel exists.
void MostrarEstadisticasPanel(const std::string& texto) {
  if (FormInfoSesion) FormInfoSesion->labHoras->setText(DesdeCp1252(texto));
}

void MostrarSesionAlmacenada(const std::string& texto) {
  if (FormInfoSesion) FormInfoSesion->LSesEditada->setText(DesdeCp1252(texto));
}

TFormInfoSesion::TFormInfoSesion(QWidget* owner) : QWidget(owner) {
  setObjectName("FormInfoSesion");
  setWindowTitle(QString::fromUtf8("Sesión"));
  // The global is set before Construir, so code run during construction can already find the
  // panel.
  FormInfoSesion = this;
  Construir();
  // Docked only when owned by the main form; any other owner leaves it a separate window.
  if (MainForm && owner == MainForm) {
    // Docked in the side panel, without a border, as wide as the panel.
    MainForm->PanelInfo->layout()->addWidget(this);
  }
}

TFormInfoSesion::~TFormInfoSesion() {
  if (FormInfoSesion == this) FormInfoSesion = nullptr;
}

void TFormInfoSesion::Construir() {
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(2, 2, 2, 2);
  capas->setSpacing(3);
  labHoras = EtiquetaVariable(this, "labHoras");
  labHoras->setStyleSheet("color: blue");
  labHoras->setWordWrap(true);
  // At least four lines of statistics stay visible.
  labHoras->setMinimumHeight(4 * labHoras->fontMetrics().height());
  labHoras->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  capas->addWidget(labHoras);

  // Must run before the layouts below, which use PageControl, TabSesion and TabTextoLibre.
  CrearPaginas(this);
  capas->addWidget(PageControl, 1);

  // Session page: the values, the reassignment, the commands and the distribution.
  auto* sesion = new QVBoxLayout(TabSesion);
  sesion->setContentsMargins(4, 4, 4, 4);
  auto* valores = new QGridLayout;
  QFont negrita = font();
  negrita.setBold(true);
  // The planned values are bold and red; the changing ones are framed.
  for (QLabel* l : {labNomAsg, labProf, labGrup, labAula}) {
    l->setFont(negrita);
    l->setStyleSheet("color: red");
  }
  for (QLabel* l : {labProfVar, labAulaVar, labses, labdh}) Enmarcar(l);
  labConex = EtiquetaVariable(TabSesion, "labConex");
  labConexFlex = EtiquetaVariable(TabSesion, "labConexFlex");
  valores->addWidget(Etiqueta(TabSesion, "LAsig", "Asig:"), 0, 0);
  valores->addWidget(labNomAsg, 0, 1);
  valores->addWidget(Etiqueta(TabSesion, "LConex", "Conex:"), 0, 3);
  valores->addWidget(labConex, 0, 4);
  valores->addWidget(Etiqueta(TabSesion, "LProf", "Prof:"), 1, 0);
  valores->addWidget(labProf, 1, 1);
  valores->addWidget(labProfVar, 1, 2);
  valores->addWidget(Etiqueta(TabSesion, "LConexFlex", "Conex. flex:"), 1, 3);
  valores->addWidget(labConexFlex, 1, 4);
  valores->addWidget(Etiqueta(TabSesion, "LGrupo", "Grupo:"), 2, 0);
  valores->addWidget(labGrup, 2, 1);
  valores->addWidget(Etiqueta(TabSesion, "LAula", "Aula:"), 3, 0);
  valores->addWidget(labAula, 3, 1);
  valores->addWidget(labAulaVar, 4, 1, 1, 4);
  valores->setColumnStretch(1, 1);
  valores->setColumnStretch(4, 1);
  sesion->addLayout(valores);
  sesion->addWidget(labses);
  sesion->addWidget(labdh);

  AnadirReasignacion(sesion, true);
  for (ComboConsulta* c : {Reasignacion.Prof, Reasignacion.Grupo, Reasignacion.Aula})
    connect(c, &ComboConsulta::Editado, this, [this] { wwDBLookupComboDlgLibChange(); });
  // Entering the room look-up fills its table with the rooms for the edited session.
  Reasignacion.Aula->AlEntrar = [this] { wwDBLookupComboDlgAulasLibEnter(); };

  BLimpiar = ConPista(Boton(TabSesion, "BLimpiar", "&Limpiar"), "Limpiar  sesiones actual y editada");
  BBuscaSesion = ConPista(Boton(TabSesion, "BBuscaSesion", "&Buscar"), "Buscar sesión");
  BDisgregar = ConPista(Boton(TabSesion, "BDisgregar", "&Disgregar"), "Disgregar sesión  múltiple");
  BCopiar = ConPista(Boton(TabSesion, "BCopiar", "&Copiar"), "Copiar sesión");
  BQuitar = ConPista(Boton(TabSesion, "BQuitar", "&Quitar"), "Quitar/Cortar sesión actual");
  BPoner = ConPista(Boton(TabSesion, "BPoner", "&Poner"), "Poner/Pegar sesión actual");
  auto* botones = new QGridLayout;
  botones->addWidget(BLimpiar, 0, 0);
  botones->addWidget(BBuscaSesion, 0, 1);
  botones->addWidget(BDisgregar, 0, 2);
  botones->addWidget(BCopiar, 1, 0);
  botones->addWidget(BQuitar, 1, 1);
  botones->addWidget(BPoner, 1, 2);
  sesion->addLayout(botones);
  connect(BLimpiar, &QPushButton::clicked, this, [this] { BLimpiarClick(); });
  connect(BBuscaSesion, &QPushButton::clicked, this, [this] { BBuscaSesionClick(); });
  connect(BDisgregar, &QPushButton::clicked, this, [this] { BDisgregarClick(); });
  connect(BCopiar, &QPushButton::clicked, this, [this] { BCopiarClick(); });
  connect(BQuitar, &QPushButton::clicked, this, [this] { BQuitarClick(); });
  connect(BPoner, &QPushButton::clicked, this, [this] { BPonerClick(); });

  AnadirDistribucion(sesion, SesionActual, true);
  DGConex->AlPulsarRaton = [this](QMouseEvent*) { DGConexSelectCell(); };
  DGConex->AlDobleClic = [this](QMouseEvent*) { BCopiarClick(); };  // a double click copies
  // Hidden at start; MostrarPanelSesion hides it again whenever no session is edited.
  DGConex->hide();
  sesion->addStretch(1);

  // Free-text page.
  auto* textos = new QVBoxLayout(TabTextoLibre);
  textos->setContentsMargins(4, 4, 4, 4);
  auto* rejilla = new QGridLayout;
  Texto.Crear(TabTextoLibre, rejilla, "DBLookupComboDlgTexto");
  textos->addLayout(rejilla);
  for (int i = 0; i < 5; ++i) {
    // The panel filters each box so that focus leaving it saves that line (see eventFilter).
    Texto.Textos[i]->installEventFilter(this);
    // Opening a box's list drops the copied text, then saves the typed lines into the edited
    // record.
    Texto.Textos[i]->AlDesplegar = [this] {
      TextoCopiado = -1;
      MostrarTextosPanel();
      GuardarTextosPanel();
    };
  }
  BCopiarTexto = ConPista(Boton(TabTextoLibre, "BCopiarTexto", "&Copiar"), "");
  BQuitarTexto = ConPista(Boton(TabTextoLibre, "BQuitarTexto", "&Quitar"), "Quitar texto actual");
  BPonerTexto = ConPista(Boton(TabTextoLibre, "BPonerTexto", "&Poner"), "Poner/Pegar texto");
  BLimpiarTexto = ConPista(Boton(TabTextoLibre, "BLimpiarTexto", "&Limpiar"), "Limpiar textos actual y editado");
  auto* botonesTexto = new QHBoxLayout;
  for (QPushButton* b : {BCopiarTexto, BQuitarTexto, BPonerTexto, BLimpiarTexto}) botonesTexto->addWidget(b);
  textos->addLayout(botonesTexto);
  textos->addStretch(1);
  connect(BCopiarTexto, &QPushButton::clicked, this, [this] { BCopiarTextoClick(); });
  connect(BQuitarTexto, &QPushButton::clicked, this, [this] { BQuitarTextoClick(); });
  connect(BPonerTexto, &QPushButton::clicked, this, [this] { BPonerTextoClick(); });
  connect(BLimpiarTexto, &QPushButton::clicked, this, [this] { BLimpiarTextoClick(); });

  // Switching pages redraws the page shown; MostrarPanelSesion blocks this signal while it sets
  // the page itself.
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    if (PageControl->currentWidget() == TabTextoLibre) MostrarTextosPanel();
    else DescribirPanelSesion();
  });

  // Foot: the session remembered.
  auto* pie = new QHBoxLayout;
  LTitSesEditada = Etiqueta(this, "LTitSesEditada", "Sesión almacenada");
  LSesEditada = EtiquetaVariable(this, "LSesEditada");
  Enmarcar(LSesEditada);
  LSesEditada->setWordWrap(true);
  LSesEditada->setMinimumHeight(2 * LSesEditada->fontMetrics().height() + 6);
  BEditar = ConPista(Boton(this, "BEditar", "&Editar"), "Copiar a sesión editada");
  connect(BEditar, &QPushButton::clicked, this, [this] { BEditarClick(); });
  capas->addWidget(LTitSesEditada);
  pie->addWidget(LSesEditada, 1);
  pie->addWidget(BEditar);
  capas->addLayout(pie);
  // The foot starts with the stored panel text.
  LSesEditada->setText(DesdeCp1252(TextoPanelSesion));
}

bool TFormInfoSesion::eventFilter(QObject* objeto, QEvent* evento) {
  // The line of the box losing focus is saved; the event is still passed on.
  if (evento->type() == QEvent::FocusOut)
    for (int i = 0; i < 5; ++i)
      if (objeto == Texto.Textos[i]) DBLookupComboDlgTextoExit(i);
  return QWidget::eventFilter(objeto, evento);
}

void TFormInfoSesion::ConfigurarPanel() {
  Reasignacion.Titular();
  Texto.Entidades.Titular();
}

// The current label texts, in CP-1252, for AplicarReasignacion.
TTextosReasignacion TFormInfoSesion::Etiquetas() const {
  return {ACp1252(labProf->text()), ACp1252(labGrup->text()), ACp1252(labAula->text())};
}

// ---------------------------------------------------------------------------------------
// Showing

void TFormInfoSesion::MostrarPanelSesion() {
  // AbrirListasSesion runs before the session or text is described from them.
  AbrirListasSesion();
  // The edited session comes first, then the copied one, but only when no text is edited. With
  // SesionEditada −1 and SesionCopiada 7, SesionActual is 7, or −1 if TextoEditado is 3.
  SesionActual = SesionEditada >= 0 ? SesionEditada : SesionCopiada >= 0 && TextoEditado < 0 ? SesionCopiada : -1;
  if (TextoEditado >= 0 || TextoCopiado >= 0) MostrarTextosPanel();
  // With a session shown, the six TextosSesion buffers are emptied.
  if (SesionActual >= 0)
    for (char* t : {TextosSesion.Asig, TextosSesion.Prof, TextosSesion.Grupo, TextosSesion.Aula,
                    TextosSesion.ProfIndet, TextosSesion.AulaIndet})
      t[0] = 0;
  // Nothing to show still empties the labels of what was shown before.
  DescribirPanelSesion();
  {
    // The blocker keeps the tab switch from redrawing the page a second time.
    QSignalBlocker bloqueo(PageControl);
    // The session page is shown unless there is no session and a text is edited or copied.
    const bool sesion = SesionActual >= 0 || (TextoEditado < 0 && TextoCopiado < 0);
    PageControl->setCurrentWidget(sesion ? TabSesion : TabTextoLibre);
  }
  if (SesionEditada < 0) {
    DGConex->hide();
    return;
  }
  MostrarConexionSesion(SesionEditada);
  AjustarRejillaConexion(DGConex, SesionActual, LADO_CELDA);
}

// First everything is cleared and disabled, then filled from SesionEditada, then enabled by page:
// on a report page only copying and editing are allowed.
void TFormInfoSesion::DescribirPanelSesion() {
  DescribirSesion(SesionCopiada >= 0 ? SesionCopiada : -1);
  for (QLabel* l : {labNomAsg, labProf, labGrup, labAula, labConex, labConexFlex, labses, labdh, labProfVar, labAulaVar})
    l->clear();
  Reasignacion.Vaciar();
  for (QPushButton* b : {BLimpiar, BDisgregar, BCopiar, BQuitar, BPoner, BEditar}) b->setEnabled(false);
  Reasignacion.Habilitar(false);
  const TSesion* s = ObtenerSesion(SesionEditada);
  if (s) {
    // An Asig outside 0 to MaxNomAsig − 1 shows an empty name.
    Mostrar(labNomAsg, s->Asig >= 0 && s->Asig < MaxNomAsig ? LeerCadena(NomAsigs[s->Asig].ABREV) : std::string());
    Mostrar(labProf, AbrevPlaneada(Profesores, s->Prof, s->ProfElegido));
    Mostrar(labAula, AbrevPlaneada(Aulas, s->Aula, s->AulaElegida));
    Mostrar(labGrup, Abrev(Grupos, s->Grupo));
    if (s->Conexion != NO_USADO) labConex->setNum(s->Conexion);
    if (s->ConexionFlex != NO_USADO) labConexFlex->setNum(s->ConexionFlex);
    Reasignacion.Prof->PonerTexto(Abrev(Profesores, s->ProfReal));
    Reasignacion.Grupo->PonerTexto(Abrev(Grupos, s->GrupoReal));
    Reasignacion.Aula->PonerTexto(Abrev(Aulas, s->AulaReal));
    Mostrar(labdh, s->Posicion >= 0 ? TextoUbicacion(s->Posicion) : Traduce("SSinColocar", "Sin colocar"));
    // The product is shown halved: a product of 3 shows "1" followed by the extra character added
    // for an odd product.
    const int32_t medias = s->NumUnidades * UnidadSesion();
    Mostrar(labses, (s->Disgregada ? Traduce("SSesActDisg", "Sesi\xF3n actual disgregada - Duraci\xF3n :")
                                   : Traduce("SSesAct", "Sesi\xF3n actual - Duraci\xF3n :")) +
                        " " + std::to_string(medias / 2) + (medias % 2 ? "\xBD" : ""));
    // A star marks a teacher left open.
    if (s->Prof == INDETERMINADO) labProfVar->setText("*");
    // For an open room, the rooms of the session's line are listed, separated by spaces.
    if (s->Aula == INDETERMINADO) {
      std::string aulas;
      if (const TLineaAsig* l = ObtenerLinea(s->Linea))
        for (const auto& a : l->AULA) aulas += LeerCadena(a) + " ";
      Mostrar(labAulaVar, aulas);
    }
  }
  // The text page is enabled on a timetable page and disabled again just below on a report page.
  PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), true);
  if (!MarcoSoluc) return;
  if (!EnHorario()) {
    // On a report page a session is copied or edited, not put anywhere.
    PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), false);
    if (SesionEditada >= 0)
      for (QPushButton* b : {BLimpiar, BCopiar}) b->setEnabled(true);
    if (SesionCopiada >= 0)
      for (QPushButton* b : {BEditar, BLimpiar}) b->setEnabled(true);
    return;
  }
  if (s) {
    for (QPushButton* b : {BLimpiar, BCopiar, BPoner}) b->setEnabled(true);
    BQuitar->setEnabled(s->Posicion >= 0);
    // Only a joined session (more than one unit) outside a flexible connection can be split.
    BDisgregar->setEnabled(s->NumUnidades > 1 && s->ConexionFlex == NO_USADO);
    Reasignacion.Habilitar(true);
  }
  if (SesionCopiada >= 0)
    for (QPushButton* b : {BEditar, BPoner, BLimpiar}) b->setEnabled(true);
}

// ---------------------------------------------------------------------------------------
// Session commands

void TFormInfoSesion::AplicarReasignacionPanel() {
  // The typed look-up names are applied to SesionActual.
  AplicarReasignacion(SesionActual, Reasignacion.Textos(), Etiquetas());
}

void TFormInfoSesion::BCopiarClick() {
  // Copying also applies the look-ups to the edited session before it is shown again.
  SesionCopiada = SesionEditada;
  SesionActual = SesionEditada;
  AplicarReasignacionPanel();
  MostrarPanelSesion();
}

void TFormInfoSesion::wwDBLookupComboDlgLibChange() {
  // With no edited session, an edit in a look-up changes nothing.
  if (SesionEditada >= 0) SesionCopiada = SesionEditada;
}

void TFormInfoSesion::BEditarClick() {
  // Brings the remembered session and text back to be edited.
  SesionEditada = SesionCopiada;
  TextoEditado = TextoCopiado;
  MostrarPanelSesion();
}

void TFormInfoSesion::BLimpiarClick() {
  // All four session indices go to −1, and the grid is hidden.
  SesionAlmacenada = SesionActual = SesionCopiada = SesionEditada = -1;
  for (char* t : {TextosSesion.Asig, TextosSesion.Prof, TextosSesion.Grupo, TextosSesion.Aula, TextosSesion.ProfIndet,
                  TextosSesion.AulaIndet})
    t[0] = 0;
  DescribirPanelSesion();
  DGConex->hide();
}

void TFormInfoSesion::BDisgregarClick() {
  SesionActual = SesionEditada;
  DisgregarSesion(SesionActual);
  MostrarPanelSesion();
}

void TFormInfoSesion::BBuscaSesionClick() {
  // A cancelled search changes nothing. Otherwise the look-ups are applied to the current session
  // first. If HayNombresSesion() is false, no other session is selected.
  if (!PedirBusquedaSesion(this)) return;
  AplicarReasignacionPanel();
  if (!HayNombresSesion()) return;
  SesionActual = SesionTrasLaDescrita(SesionActual);
  SesionEditada = SesionCopiada = SesionActual;
  MostrarPanelSesion();
}

void TFormInfoSesion::wwDBLookupComboDlgAulasLibEnter() {
  // The occupancy table is closed before it is refilled with the rooms for the edited session.
  if (!DataMod || SesionEditada < 0) return;
  DataMod->TablaSTOcup.Cerrar();
  RellenarAulasOcupadas(DataMod->TablaSTOcup, AulasLibresSesion(SesionEditada));
}

void TFormInfoSesion::DGConexSelectCell() {
  // Needs a current session that exists and belongs to an assignment line.
  if (SesionActual < 0 || !ObtenerSesion(SesionActual) || Sesiones[SesionActual].Linea == NO_USADO) return;
  const int32_t unidad = SesionDeCeldaConexion(SesionActual, DGConex->Columna(), DGConex->Fila());
  // A grid cell without a session changes nothing.
  if (unidad < 0) return;
  SesionEditada = SesionCopiada = unidad;
  MostrarPanelSesion();
}

void TFormInfoSesion::BQuitarClick() {
  // Needs a current cell in a solution window.
  int32_t dia, fila, entidad;
  if (!MarcoSoluc || !MarcoSoluc->CeldaActual(dia, fila, entidad)) return;
  // The edited session is taken off the timetable wherever it stands, and so is the text of the
  // cell. With no edited session, the session in the cell is cut. An empty cell does nothing.
  if (SesionEditada >= 0) {
    // The panel's session leaves the timetable wherever it stands.
    SesionCopiada = SesionEditada;
    TextoCopiado = BuscarTextoLibre(dia, fila, Entidades, entidad);
    DescolocarSesiones(SesionCopiada);
    DescribirSesion(SesionCopiada);
  } else if (SesionDeCelda(Entidades, entidad, dia, fila) >= 0) {
    MarcoSoluc->MQuitarClick();  // "Cortar" of the cell
  } else {
    return;
  }
  MostrarPanelSesion();
  Estadisticas();
}

// ---------------------------------------------------------------------------------------
// Free texts

void TFormInfoSesion::MostrarTextosPanel() {
  AbrirListasSesion();
  DescribirTexto(TextoCopiado >= 0 ? TextoCopiado : -1);
  Texto.Vaciar();
  for (QPushButton* b : {BLimpiarTexto, BCopiarTexto, BPonerTexto, BQuitarTexto}) b->setEnabled(false);
  Texto.Entidades.MostrarEntidad(Entidades, EntidadActual);
  // With no text edited or copied, a new record is made. If none is free, the user is warned and
  // the buttons stay off.
  if (TextoEditado < 0 && TextoCopiado < 0) {
    TextoEditado = NuevoTextoLibre();
    if (TextoEditado < 0) {
      AvisoLimiteTextos();
      return;
    }
  }
  if (const TTextoLibre* editado = ObtenerTextoLibre(TextoEditado)) {
    Texto.Mostrar(TextoEditado, Entidades, EntidadActual);
    for (QPushButton* b : {BLimpiarTexto, BCopiarTexto, BPonerTexto}) b->setEnabled(true);
    // Only a text that stands in a cell (Casilla 0 or more) can be removed.
    BQuitarTexto->setEnabled(editado->Casilla >= 0);
  }
  if (TextoCopiado >= 0)
    for (QPushButton* b : {BEditar, BPonerTexto, BLimpiarTexto}) b->setEnabled(true);
  update();
}

// Each line is cut to 25 characters. An empty line is skipped, so it never clears a stored one. A
// line that differs from the copied text stops it being the copied one.
void TFormInfoSesion::GuardarTextosPanel() {
  for (int i = 0; i < 5; ++i) {
    const std::string t = Texto.Textos[i]->Texto().substr(0, 25);
    if (t.empty()) continue;
    if (const TTextoLibre* c = ObtenerTextoLibre(TextoCopiado); c && t != LeerCadena(c->Textos[i])) TextoCopiado = -1;
    if (TTextoLibre* e = ObtenerTextoLibre(TextoEditado)) PonerCadena(e->Textos[i], t);
    if (DataMod) RecordarTextoCelda(DataMod->TablaTextosCelda, t);
  }
}

void TFormInfoSesion::DBLookupComboDlgTextoExit(int linea) {
  // Unlike GuardarTextosPanel, an empty line is written too, which clears it in the edited record.
  const std::string t = Texto.Textos[linea]->Texto().substr(0, 25);
  if (DataMod) RecordarTextoCelda(DataMod->TablaTextosCelda, t);
  if (TTextoLibre* e = ObtenerTextoLibre(TextoEditado)) PonerCadena(e->Textos[linea], t);
}

void TFormInfoSesion::BCopiarTextoClick() {
  GuardarTextosPanel();
  TextoCopiado = TextoEditado;
  MostrarPanelSesion();
}

void TFormInfoSesion::BQuitarTextoClick() {
  int32_t dia, fila, entidad;
  if (!MarcoSoluc || !MarcoSoluc->CeldaActual(dia, fila, entidad)) return;
  // The cell's session and text become the copied ones; the text record is emptied and the
  // solution marked modified.
  SesionCopiada = SesionDeCelda(Entidades, entidad, dia, fila);
  TextoCopiado = BuscarTextoLibre(dia, fila, Entidades, entidad);
  if (TTextoLibre* t = ObtenerTextoLibre(TextoCopiado)) {
    LimpiarTextoLibre(*t);
    SolucionModificada = 1;
  }
  // The text is described when the cell holds only a text; otherwise the session (or none) is.
  if (SesionCopiada < 0 && TextoCopiado >= 0) DescribirTexto(TextoCopiado);
  else DescribirSesion(SesionCopiada);
  MostrarPanelSesion();
  Estadisticas();
}

void TFormInfoSesion::BLimpiarTextoClick() {
  Texto.Vaciar();
  TextoCopiado = TextoEditado = -1;
  MostrarTextosPanel();
}

void TFormInfoSesion::BPonerTextoClick() {
  GuardarTextosPanel();
  // The cell index is day × cells per day + row: with 20 cells a day, day 2 and row 5 give 45.
  // Anything outside the week is ignored.
  const int32_t casilla = Dia * CasillasDia() + Fila;
  if (casilla < 0 || casilla >= CASILLAS_SEMANA) return;
  // With no edited text, the copied one becomes the edited one.
  if (TextoEditado == -1 && TextoCopiado >= 0) {
    TextoEditado = TextoCopiado;
    MostrarPanelSesion();
  }
  // A text put into another cell is a new record; the one it came from stays where it was.
  const TTextoLibre* editado = ObtenerTextoLibre(TextoEditado);
  if (!editado || editado->Casilla != casilla) TextoEditado = NuevoTextoLibre();
  if (TextoEditado < 0) {
    AvisoLimiteTextos();
    return;
  }
  TextoCopiado = TextoEditado;
  const TTextoTecleado tecleado = Texto.Tecleado();
  int32_t prof, grupo, aula;
  // If EntidadesTexto rejects the typed teacher, group or room, nothing is placed.
  if (!EntidadesTexto(tecleado, prof, grupo, aula)) return;
  PonerTextoLibre(TextoEditado, casilla, tecleado, prof, grupo, aula);
  MostrarTextosPanel();
  Estadisticas();
}

// ---------------------------------------------------------------------------------------
// Putting a session

void TFormInfoSesion::BPonerClick() {
  // The current cell is read into Dia, Fila and EntidadActual; without one, nothing happens.
  if (!MarcoSoluc || !MarcoSoluc->CeldaActual(Dia, Fila, EntidadActual)) return;
  if (SesionEditada < 0 && SesionCopiada >= 0) {
    SesionEditada = SesionCopiada;
    MostrarPanelSesion();
  }
  const TTextosReasignacion tecleado = Reasignacion.Textos();
  const TSesion* s = ObtenerSesion(SesionEditada);
  if (!s) return;
  // The typed names are compared with the session's actual teacher, group and room.
  const bool igual = s->ProfReal == EntidadTecleada(Profesores, tecleado.Prof) &&
                     s->GrupoReal == EntidadTecleada(Grupos, tecleado.Grupo) &&
                     s->AulaReal == EntidadTecleada(Aulas, tecleado.Aula);
  if (igual) {
    // The reassignment stays: the session remembered goes into the cell selected.
    SesionActual = SesionEditada;
    AplicarReasignacionPanel();
    MarcoSoluc->MPonerClick();
    MostrarPanelSesion();
    return;
  }
  // A changed reassignment moves the session through PonerReasignada.
  PonerReasignada();
}

void TFormInfoSesion::PonerReasignada() {
  const int32_t s = SesionEditada;
  TSesion& u = Sesiones[s];
  // The ring's start and the old values are kept before the session is unplaced, so both can be
  // restored.
  const int32_t inicio = PrimeraPosicionAnillo(s);
  const int32_t prof = u.ProfReal, grupo = u.GrupoReal, aula = u.AulaReal;
  // The session leaves the timetable, takes its new teacher, group or room, and is put back
  // where its ring started (an unplaced one goes into the cell selected).
  DescolocarSesiones(s);
  SesionActual = s;
  SesionCopiada = s;
  AplicarReasignacionPanel();
  PrepararMovimientoAMano();
  SesionAlmacenada = SesionCopiada;
  // The copied text is stored with the session, or the stored text is emptied.
  if (TextoCopiado >= 0 && TextoCopiado < MaxTextos) TextoAlmacenado = TextosLibres[TextoCopiado];
  else LimpiarTextoLibre(TextoAlmacenado);
  // Cell 45 with 20 cells a day gives day 2, row 5; an unplaced session goes to the cell selected.
  const int32_t dia = inicio >= 0 ? inicio / CasillasDia() : Dia;
  const int32_t fila = inicio >= 0 ? inicio % CasillasDia() : Fila;
  const int32_t r = PonerSesion(dia, fila, Entidades, EntidadActual);
  // The old teacher, group and room are restored, and the session goes back to its start if it was
  // placed.
  if (r == EXPLICACION_NO_PONER) {
    // Refused or declined: the session as it was, where it was.
    u.ProfReal = prof;
    u.GrupoReal = grupo;
    u.AulaReal = aula;
    if (inicio >= 0) ColocarSesiones(s, inicio);
    DescribirPanelSesion();
    Estadisticas();
    return;
  }
  // Sessions pushed out by the placement are listed and the generator is started for them.
  if (r == EXPLICACION_GENERAR) {
    ListarUnidadesDesplazadas();
    LanzarGeneracion("PonerDesplazadas");
  }
  RecolocarTextos();
  Estadisticas();
  MostrarPanelSesion();
}
