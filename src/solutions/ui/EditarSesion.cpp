/*
 * Runs the session editor dialog, which has two tabs. The session tab shows the session described
 * in TextosSesion, its reassignment controls, the distribution grid and a read-only grid of the
 * lines of its connection. The free-text tab edits a free text at the cell (Dia, Fila). Preparar
 * must store the entities and the cell before the dialog is shown. Each showing reloads the dialog
 * through CargarEditorSesion and retitles it. Moving the current row of the lines grid rewrites
 * TextosSesion and looks the session up again. The buttons act on SesionActual, which stays in
 * step with the shared SesionCopiada and TextoCopiado.
 */
#include "solutions/ui/EditarSesion.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "generation/Desplazamiento.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/DistribucionSesion.h"
#include "solutions/ui/BuscarSesion.h"

namespace {

// The cell size passed to AjustarRejillaConexion for the distribution grid.
constexpr int LADO_CELDA = 9;

std::string Abrev(const TEntidad* entidades, int32_t i) {
  // Gives an empty text for an index that is not real or lies beyond the list's capacity, so the
  // reassignment boxes show nothing.
  return EsIndiceReal(i) && i < CapacidadEntidades(entidades) ? LeerCadena(entidades[i].ABREV) : std::string();
}

// The editor frames every value it shows.
void Enmarcar(QLabel* l) {
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(90);
  l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Null when there is no data module, and every caller checks for that.
Tabla* TablaLineas() { return DataMod ? &DataMod->TablaAsigEditSes : nullptr; }

// The lines grid's columns, their widths in characters and their titles.
struct ColumnaLineas {
  const char* campo;
  int ancho;
  std::string (*titulo)();
};
// NCONFLEX and NIVELCON are hidden by TraducirEditor when ConexFlex is off.
const ColumnaLineas kColumnas[] = {
    {"ASIG", 12, [] { return Traduce("SAsig", "Asig."); }},
    {"GRUP", 12, [] { return Traduce("SGrupo", "Grupo"); }},
    {"PROF", 12, [] { return Traduce("SProf", "Prof."); }},
    {"AULA0", 12, [] { return Traduce("SAula", "Aula"); }},
    {"EDIFICIO", 3, [] { return Traduce("SEdif", "Edif"); }},
    {"NALUM", 4, [] { return Traduce("SNalum", "N\xBA~" "Alum"); }},
    {"NHORAS", 4, [] { return Traduce("SNHor", "N\xBA~Hor"); }},
    {"SESI", 11, [] { return Traduce("SSesiones", "Sesiones"); }},
    {"TIPO", 4, [] { return Traduce("STipo", "Tipo"); }},
    {"NCON", 5, [] { return Traduce("SConex", "Conex"); }},
    {"SESICON", 11, [] { return Traduce("SSesiones", "Sesiones") + "~" + Traduce("SConexion", "Conexi\xF3n"); }},
    {"NCONFLEX", 6, [] { return Traduce("SConex", "Conex") + "~" + Traduce("SFlex", "Flex"); }},
    {"NIVELCON", 6, [] { return Traduce("SNivel", "Nivel") + "~" + Traduce("SCon", "Con") + Traduce("SFlex", "Flex"); }},
};

// A subject's colours in the column ASIG, a connection's in NCON and NCONFLEX.
bool ColoresLinea(const std::string& campo, const std::string& texto, uint32_t& fondo, uint32_t& tinta) {
  const std::string t = SinBlancos(texto);
  if (campo == "ASIG") {
    const int32_t a = BuscaAsignatura(t.c_str(), -1);
    // The subject must be found and must lie below both INDETERMINADO and MaxNomAsig before
    // NomAsigs is read.
    if (a < 0 || a >= INDETERMINADO || a >= MaxNomAsig) return false;
    fondo = static_cast<uint32_t>(NomAsigs[a].COLORFONDO);
    tinta = static_cast<uint32_t>(NomAsigs[a].COLORFUENT);
    return true;
  }
  if ((campo == "NCON" || campo == "NCONFLEX") && !t.empty()) {
    // A non-numeric text gives 0 here, and EsConexion then decides whether that is a connection.
    const int32_t c = std::atoi(t.c_str());
    if (!EsConexion(c)) return false;
    fondo = static_cast<uint32_t>(Conexiones[c].COLORFONDO);
    tinta = static_cast<uint32_t>(Conexiones[c].COLORFUENT);
    return true;
  }
  return false;
}

// Does the field of the lines' row hold the text (or, for a teacher or room, "*")?
bool Coincide(Tabla& t, const char* campo, const char* texto, bool comodin) {
  const std::string valor = SinBlancos(t.Campo(campo).Texto());
  // With the wildcard, any stored value that contains '*' matches, whatever the text is.
  return valor == texto || (comodin && valor.find('*') != std::string::npos);
}

}  // namespace

TFormEditarSesion1::TFormEditarSesion1(QWidget* owner) : QDialog(owner) {
  setObjectName("FormEditarSesion1");
  setWindowTitle("Editar");
  Construir();
}

TFormEditarSesion1::~TFormEditarSesion1() {
  // The grid is unlinked while the model, a child of this dialog, still exists.
  if (modeloAsig_) DBGridAsig->Enlazar(nullptr);
  if (Tabla* t = TablaLineas()) {
    // The range is dropped and the table closed, so the next editor opens the table afresh.
    if (t->Activa()) t->QuitarRango();
    t->Cerrar();
  }
}

void TFormEditarSesion1::Construir() {
  auto* capas = new QVBoxLayout(this);
  CrearPaginas(this);
  capas->addWidget(PageControl);

  auto* sesion = new QVBoxLayout(TabSesion);
  auto* arriba = new QHBoxLayout;
  auto* valores = new QGridLayout;
  labSesion = EtiquetaVariable(TabSesion, "labSesion");
  labTipo = EtiquetaVariable(TabSesion, "labTipo");
  for (QLabel* l : {labNomAsg, labProf, labProfVar, labGrup, labAula, labAulaVar, labSesion, labTipo, labses, labdh})
    Enmarcar(l);
  const std::pair<const char*, const char*> rotulos[] = {{"LAsig", "Asig:"}, {"LProf", "Prof:"},     {"LGrupo", "Grupo:"},
                                                          {"LAula", "Aula:"}, {"LSesion", "Sesión:"}, {"LTipo", "Tipo:"}};
  QLabel* campos[] = {labNomAsg, labProf, labGrup, labAula, labSesion, labTipo};
  // Six label and value rows. The open teacher and open room values sit in column 2 of rows 1 and
  // 3.
  for (int i = 0; i < 6; ++i) {
    valores->addWidget(Etiqueta(TabSesion, rotulos[i].first, rotulos[i].second), i, 0);
    valores->addWidget(campos[i], i, 1);
  }
  valores->addWidget(labProfVar, 1, 2);
  valores->addWidget(labAulaVar, 3, 2);
  valores->setAlignment(Qt::AlignTop);
  labProfVar->setMinimumWidth(20);
  arriba->addLayout(valores);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(labses);
  derecha->addWidget(labdh);
  AnadirReasignacion(derecha, false);
  AnadirDistribucion(derecha, SesionActual, false);
  derecha->setAlignment(Qt::AlignTop);
  arriba->addLayout(derecha, 1);
  sesion->addLayout(arriba, 0);

  DBGridAsig = new RejillaDatos(TabSesion, "DBGridAsig");
  DBGridAsig->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGridAsig->setSelectionBehavior(QAbstractItemView::SelectRows);
  QPalette paleta = DBGridAsig->palette();
  paleta.setColor(QPalette::Base, QColor(0xFE, 0xFE, 0xEB));
  paleta.setColor(QPalette::AlternateBase, QColor(0xFD, 0xE6, 0x86));
  DBGridAsig->setPalette(paleta);
  DBGridAsig->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: #FFEFCE; }");
  DBGridAsig->horizontalHeader()->setMinimumHeight(2 * DBGridAsig->fontMetrics().height() + 6);
  // Without a data module there is no model, and TraducirEditor and the destructor skip it.
  if (Tabla* t = TablaLineas()) {
    modeloAsig_ = new ModeloTabla(*t, this);
    modeloAsig_->ColoresCelda = ColoresLinea;
    DBGridAsig->Enlazar(modeloAsig_);
    // Each change of the current row rewrites the session description, unless a load is in
    // progress.
    connect(modeloAsig_, &ModeloTabla::FilaActualCambiada, this, [this] { DataSourceAsigEditSesDataChange(); });
  }
  sesion->addWidget(DBGridAsig, 1);

  BOtraSesion = Boton(TabSesion, "BOtraSesion", "&Otra\nSesión");
  BLimpiar = Boton(TabSesion, "BLimpiar", "&Limpiar\nSesión");
  BBuscaSesion = Boton(TabSesion, "BBuscaSesion", "&Buscar\nSesión");
  BDisgregar = Boton(TabSesion, "BDisgregar", "&Disgregar\nSesiónes");
  BCerrar = Boton(TabSesion, "BCerrar", "&Cerrar");
  BAyuda = Boton(TabSesion, "BAyuda", "&Ayuda");
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {BOtraSesion, BLimpiar, BBuscaSesion, BDisgregar, BCerrar, BAyuda}) {
    b->setAutoDefault(true);  // Enter presses the focused one, as it always did here
    botones->addWidget(b);
  }
  sesion->addLayout(botones);
  connect(BOtraSesion, &QPushButton::clicked, this, [this] { BOtraSesionClick(); });
  // The search button runs BOtraAsigClick.
  connect(BBuscaSesion, &QPushButton::clicked, this, [this] { BOtraAsigClick(); });
  connect(BLimpiar, &QPushButton::clicked, this, [this] { BLimpiarClick(); });
  connect(BCerrar, &QPushButton::clicked, this, [this] { BCerrarClick(); });
  connect(BDisgregar, &QPushButton::clicked, this, [this] { BDisgregarClick(); });
  connect(BAyuda, &QPushButton::clicked, this, [] {
    if (MainForm) MainForm->HelpContents();
  });

  auto* textos = new QVBoxLayout(TabTextoLibre);
  auto* rejilla = new QGridLayout;
  Texto.Crear(TabTextoLibre, rejilla, "wwDBLookupComboDlgTexto");
  // The dialog filters each text box to catch its focus-out.
  for (ComboConsulta* c : Texto.Textos) c->installEventFilter(this);
  textos->addLayout(rejilla);
  textos->addLayout(FilaOkCancelar(TabTextoLibre, BOKTextos, "BOKTextos", BCancelarTextos, "BCancelarTextos", true));
  textos->addStretch(1);
  connect(BOKTextos, &QPushButton::clicked, this, [this] { BOKTextosClick(); });
  // Result 2 closes without saving a text, and BOKTextosClick closes with 1.
  connect(BCancelarTextos, &QPushButton::clicked, this, [this] { done(2); });
  resize(760, 560);
}

// Must be called before the dialog is shown. BOKTextosClick checks Dia and Fila, and
// MostrarTextosLibres uses the entities.
void TFormEditarSesion1::Preparar(TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  Entidades = entidades;
  EntidadActual = entidad;
  Dia = dia;
  Fila = fila;
}

void TFormEditarSesion1::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The dialog reloads on every showing, after Qt has shown it.
  CargarEditorSesion();
  TraducirEditor();
}

bool TFormEditarSesion1::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut)
    for (ComboConsulta* c : Texto.Textos)
      if (objeto == c) {
        // At most 25 characters of the text are remembered for the cell.
        if (DataMod) RecordarTextoCelda(DataMod->TablaTextosCelda, c->Texto().substr(0, 25));
        TraducirEditor();
      }
  // The event always passes on to the base class.
  return QDialog::eventFilter(objeto, evento);
}

TTextosReasignacion TFormEditarSesion1::Etiquetas() const {
  return {ACp1252(labProf->text()), ACp1252(labGrup->text()), ACp1252(labAula->text())};
}

void TFormEditarSesion1::TraducirEditor() {
  // The columns are rebuilt on each call, so their titles follow the current language. All of them
  // are read-only.
  if (modeloAsig_) {
    std::vector<ColumnaRejilla> columnas;
    for (const ColumnaLineas& c : kColumnas) {
      ColumnaRejilla col(c.campo, c.titulo(), c.ancho);
      col.SoloLectura = true;
      if (!ConexFlex && (col.Campo == "NCONFLEX" || col.Campo == "NIVELCON")) {
        col.Visible = false;
        col.Titulo.clear();
      }
      columnas.push_back(col);
    }
    modeloAsig_->PonerColumnas(std::move(columnas));
  }
  Reasignacion.Titular();
  Texto.Entidades.Titular();
  for (ComboConsulta* c : Texto.Textos) c->PonerTitulo(Traduce("STexto", "Texto"));
}

// ---------------------------------------------------------------------------------------
// Loading and showing

void TFormEditarSesion1::CargarEditorSesion() {
  AbrirListasSesion();
  Tabla* lineas = TablaLineas();
  // cargando_ stops DataSourceAsigEditSesDataChange from reacting to the index, range and row
  // moves below. Both exits reset it.
  cargando_ = true;
  if (lineas && !lineas->Activa()) {
    try {
      lineas->Abrir();
    } catch (const std::exception&) {
      // If the table cannot be opened, the rest runs without it.
      lineas = nullptr;
    }
  }
  SesionActual = SesionCopiada;
  if (TextoEditado >= 0 || TextoCopiado >= 0) MostrarTextosLibres();
  if (SesionActual >= 0) {
    // The names are emptied so that MostrarDescripcionSesion fills them from the session.
    for (char* t : {TextosSesion.Asig, TextosSesion.Prof, TextosSesion.Grupo, TextosSesion.Aula,
                    TextosSesion.ProfIndet, TextosSesion.AulaIndet})
      t[0] = 0;
    MostrarDescripcionSesion();
  }
  // The session tab is chosen when there is a session, or when there is no free text to edit.
  const bool sesion = SesionActual >= 0 || (TextoEditado < 0 && TextoCopiado < 0);
  PageControl->setCurrentWidget(sesion ? TabSesion : TabTextoLibre);
  const TSesion* s = ObtenerSesion(SesionActual);
  if (!s) {
    if (lineas) {
      lineas->EstablecerIndice("ID");
      // A range on ID -1 leaves the lines grid empty when there is no session.
      lineas->EstablecerRango({"-1"}, {"-1"});
    }
    PageControl->setCurrentWidget(TabTextoLibre);
    MostrarTextosLibres();
    Texto.Textos[0]->setFocus();
    cargando_ = false;
    return;
  }
  MostrarConexionSesion(SesionActual, true);
  DBGridAsig->show();
  if (lineas) {
    lineas->QuitarRango();
    lineas->EstablecerIndice("ID");
    // If the session's line is not found, the range stays removed and every line shows.
    if (lineas->BuscarClave({std::to_string(s->Linea)})) {
      // The lines of its flexible connection, else of its connection, else its own.
      const std::string id = lineas->Campo("ID").Texto();
      const std::string flexible = lineas->Campo("NCONFLEX").Texto();
      const std::string normal = lineas->Campo("NCON").Texto();
      if (!SinBlancos(flexible).empty()) {
        lineas->EstablecerIndice("NCONFLEX");
        lineas->EstablecerRango({flexible}, {flexible});
        ConexionMostrada = std::atoi(flexible.c_str());
      } else if (!SinBlancos(normal).empty()) {
        lineas->EstablecerIndice("NCON");
        lineas->EstablecerRango({normal}, {normal});
        ConexionMostrada = std::atoi(normal.c_str());
      } else {
        lineas->EstablecerRango({id}, {id});
        ConexionMostrada = NO_USADO;
      }
    }
  }
  AjustarRejillaConexion(DGConex, SesionActual, LADO_CELDA);
  // The row of the session's line (the last one when none matches) becomes current.
  if (lineas && lineas->Activa()) {
    // Controls are detached during the scan, so the grid does not follow each row visited.
    lineas->DeshabilitarControles();
    for (lineas->Primero(); !lineas->Eof(); lineas->Siguiente())
      if (Coincide(*lineas, "ASIG", TextosSesion.Asig, false) && Coincide(*lineas, "GRUP", TextosSesion.Grupo, false) &&
          Coincide(*lineas, "PROF", TextosSesion.Prof, true) && Coincide(*lineas, "AULA0", TextosSesion.Aula, true))
        break;
    if (lineas->Eof()) lineas->Ultimo();
    lineas->HabilitarControles();
  }
  DGConex->viewport()->update();
  cargando_ = false;
}

void TFormEditarSesion1::MostrarDescripcionSesion() {
  // The description comes from the copied session, else from the copied free text.
  if (SesionCopiada >= 0) DescribirSesion(SesionCopiada);
  else if (TextoCopiado >= 0) DescribirTexto(TextoCopiado);
  labNomAsg->setText(DesdeCp1252(TextosSesion.Asig));
  labProf->setText(DesdeCp1252(TextosSesion.Prof));
  labGrup->setText(DesdeCp1252(TextosSesion.Grupo));
  labAula->setText(DesdeCp1252(TextosSesion.Aula));
  labSesion->setText(DesdeCp1252(TextosSesion.Duracion));
  labTipo->setText(DesdeCp1252(TextosSesion.Tipo));
  labdh->setText(DesdeCp1252(TextosSesion.Ubicacion));
  labProfVar->setText(DesdeCp1252(TextosSesion.ProfIndet));
  labAulaVar->setText(DesdeCp1252(TextosSesion.AulaIndet));
  const TSesion* s = ObtenerSesion(SesionActual);
  // The reassignment is emptied and splitting disabled before the session is checked, so a missing
  // session leaves both off.
  Reasignacion.Vaciar();
  labses->clear();
  BDisgregar->setEnabled(false);
  if (!s) {
    labdh->clear();
    Reasignacion.Habilitar(false);
    return;
  }
  Reasignacion.Prof->PonerTexto(Abrev(Profesores, s->ProfReal));
  Reasignacion.Grupo->PonerTexto(Abrev(Grupos, s->GrupoReal));
  Reasignacion.Aula->PonerTexto(Abrev(Aulas, s->AulaReal));
  // The editor reassigns unplaced sessions only.
  Reasignacion.Habilitar(s->Posicion < 0);
  // The length in half units. For example, 5 gives "2" with the half sign, and 4 gives "2".
  const int32_t medias = s->NumUnidades * UnidadSesion();
  labses->setText(DesdeCp1252((s->Disgregada ? Traduce("SSesActDisg", "Sesi\xF3n actual disgregada - Duraci\xF3n :")
                                             : Traduce("SSesAct", "Sesi\xF3n actual - Duraci\xF3n :")) +
                              " " + std::to_string(medias / 2) + (medias % 2 ? "\xBD" : "")));
  // Splitting needs more than one unit and no flexible connection.
  BDisgregar->setEnabled(s->NumUnidades > 1 && s->ConexionFlex == NO_USADO);
}

// ---------------------------------------------------------------------------------------
// Commands

void TFormEditarSesion1::AplicarReasignacionEditor() {
  AplicarReasignacion(SesionActual, Reasignacion.Textos(), Etiquetas(), true, ACp1252(labTipo->text()));
}

void TFormEditarSesion1::DataSourceAsigEditSesDataChange() {
  Tabla* t = TablaLineas();
  // Ignored while loading and when there is no active, non-empty table.
  if (cargando_ || !t || !t->Activa() || t->Vacia()) return;
  auto campo = [&](const char* nombre) { return SinBlancos(t->Campo(nombre).Texto()); };
  PonerCadena(TextosSesion.Asig, campo("ASIG"));
  PonerCadena(TextosSesion.Prof, campo("PROF"));
  PonerCadena(TextosSesion.Grupo, campo("GRUP"));
  PonerCadena(TextosSesion.Aula, campo("AULA0"));
  // Only the first character of SESI is kept, so "2 2 1" gives "2".
  PonerCadena(TextosSesion.Duracion, campo("SESI").substr(0, 1));  // the first session's length
  PonerCadena(TextosSesion.Tipo, campo("TIPO"));
  SesionActual = -1;
  // The search starts at session 0. When nothing matches, SesionActual stays -1 and SesionCopiada
  // keeps its value.
  const int32_t f = LocalizarSesion(0);
  if (f >= 0) SesionActual = SesionCopiada = f;
  MostrarDescripcionSesion();
  DGConex->viewport()->update();
}

void TFormEditarSesion1::BOtraSesionClick() {
  // Pending reassignments are applied before moving to another session.
  AplicarReasignacionEditor();
  if (!HayNombresSesion()) return;
  // The search starts at the current session, or at 0 when there is none.
  const int32_t inicio = SesionActual < 0 ? 0 : SesionActual;
  const int32_t f = LocalizarSesion(inicio);
  if (f >= 0) SesionActual = f;
  // The result of UbicacionSesion takes priority over the result of LocalizarSesion when it is not
  // negative.
  const int32_t g = UbicacionSesion(f >= 0 ? f : inicio);
  if (g >= 0) SesionActual = g;
  SesionCopiada = SesionActual;
  MostrarDescripcionSesion();
}

void TFormEditarSesion1::BOtraAsigClick() {
  // A cancelled search changes nothing, not even the reassignments.
  if (!PedirBusquedaSesion(this)) return;
  AplicarReasignacionEditor();
  if (!HayNombresSesion()) return;
  SesionActual = SesionTrasLaDescrita(SesionActual);
  MostrarDescripcionSesion();
  SesionCopiada = SesionActual;
  // The whole editor reloads, so the lines grid and the distribution grid follow the new session.
  CargarEditorSesion();
}

void TFormEditarSesion1::BLimpiarClick() {
  // The stored session is forgotten as well, and both grids hide until a session is loaded.
  SesionAlmacenada = -1;
  SesionActual = -1;
  for (char* t : {TextosSesion.Asig, TextosSesion.Prof, TextosSesion.Grupo, TextosSesion.Aula, TextosSesion.ProfIndet,
                  TextosSesion.AulaIndet})
    t[0] = 0;
  MostrarDescripcionSesion();
  DBGridAsig->hide();
  DGConex->hide();
}

void TFormEditarSesion1::BCerrarClick() {
  AplicarReasignacionEditor();
  // LocalizarSesion starts at the current session. It may move the session to another one that
  // matches the texts.
  const int32_t f = LocalizarSesion(SesionActual);
  if (f >= 0) SesionActual = f;
  if (SesionActual >= 0) {
    // Open-teacher units without a teacher get one from their Pr/Gr/As line.
    for (int32_t k : MiembrosAnillo(SesionActual)) {
      TSesion& m = Sesiones[k];
      if (!LineaReal(m)) continue;
      // A negative chosen teacher is set to NO_USADO before the check below.
      if (m.ProfElegido < 0) m.ProfElegido = NO_USADO;
      if (m.Prof == INDETERMINADO && m.ProfElegido >= INDETERMINADO && m.ProfReal >= INDETERMINADO)
        AsignarProfesores(k, 0);
    }
  }
  done(2);
}

void TFormEditarSesion1::BDisgregarClick() {
  if (SesionActual < 0) return;
  DisgregarSesion(SesionActual, true);
  // Splitting marks the solution as modified.
  SolucionModificada = 1;
  MostrarDescripcionSesion();
  DGConex->viewport()->update();
}

// ---------------------------------------------------------------------------------------
// Free text

void TFormEditarSesion1::MostrarTextosLibres() {
  AbrirListasSesion();
  // When there is no copied text, a new one is made. If the limit is reached, the user is warned
  // and nothing is shown.
  if (TextoCopiado == -1) TextoCopiado = NuevoTextoLibre();
  if (TextoCopiado == -1) {
    AvisoLimiteTextos();
    return;
  }
  // Only indexes below MaxTextos are described and shown.
  if (TextoCopiado < MaxTextos) {
    DescribirTexto(TextoCopiado);
    Texto.Mostrar(TextoCopiado, Entidades, EntidadActual);
  }
}

void TFormEditarSesion1::BOKTextosClick() {
  // The cell the editor was opened on must be one of the data set's week.
  if (Dia < 0 || Dia >= NumDias || Fila < 0 || Fila >= CasillasDia()) {
    MensajeDlg(Traduce("SCasillaFuera", "La casilla no est\xE1 en la semana del horario."), TituloAtencion,
               IconoDialogo::Error);
    return;
  }
  const int32_t t = TextoCopiado >= 0 ? TextoCopiado : NuevoTextoLibre();
  // When the limit of texts is reached, the dialog warns and closes with result 1.
  if (t < 0) {
    AvisoLimiteTextos();
    done(1);
    return;
  }
  const TTextoTecleado tecleado = Texto.Tecleado();
  int32_t prof, grupo, aula;
  // If the typed entities are not accepted, the dialog stays open.
  if (!EntidadesTexto(tecleado, prof, grupo, aula)) return;
  // The cell index counts cells across the week. For example, with 12 cells a day, Dia 2 and Fila
  // 3 give 27.
  PonerTextoLibre(t, Dia * CasillasDia() + Fila, tecleado, prof, grupo, aula);
  TextoCopiado = t;
  MostrarTextosLibres();
  done(1);
}
