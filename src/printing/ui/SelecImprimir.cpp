/*
 * Edits one timetable tab's print settings in the TConfCelda record it is given by reference:
 * options, paper, print fonts and a designer for the page header. The constructor builds the
 * controls and lets MostrarCabecera(true) create one label per header slot on PanelCelda from the
 * record's codes, rectangles and fonts. It then loads the record's values and only afterwards
 * connects the change handlers. A header item is placed in two steps: a kind button
 * (AnadirElemento) marks a hidden label as pending in ElementoAColocar, and the next press on the
 * panel, caught by eventFilter, positions it. SizeControl1 frames, moves and resizes labels and
 * the panel, asking SizeControl1TargetChanging first and syncing the font controls in
 * SizeControl1TargetChanged. BOKClick checks the paper fields through LeerTrabajo before anything
 * is written back.
 */
#include "printing/ui/SelecImprimir.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Busquedas.h"
#include "model/Traduccion.h"
#include "platform/ui/ControlTamano.h"
#include "platform/ui/FilaFuente.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "printing/CeldaImpresa.h"
#include "model/Globales.h"
#include "shell/Modulo.h"

// Points to the dialog while it exists: set by the constructor, and cleared by the destructor only
// if it still points at that dialog.
TFormSelecImprimir* FormSelecImprimir = nullptr;

namespace {

// The sample text of a header item as the designer shows it, in the language in use. Its
// Spanish is the caption of the button that adds the item (the abbreviation's is its own
// word), so the button's translation is the item's.
std::string TextoMuestra(int32_t clase, const std::string& texto) {
  // Indexed by kind minus one; the empty entries (kinds 1, 2 and 6) have no button translation of
  // their own.
  static const char* const kBotones[10] = {"",        "",         "BTitulo",       "BPagina",
                                           "BNumero", "",         "BNombre",       "BTNCG",
                                           "BDepartamento", "BTutor"};
  // Empty texts and kinds outside 1 to 10 come back unchanged.
  if (texto.empty() || clase < 1 || clase > 10) return texto;
  // Kind 6 translates only the exact word "Abrev"; any other text for it is kept.
  if (clase == 6) return texto == "Abrev" ? Traduce("SAbrev", texto) : texto;
  // Kind 3, for example, takes the translation of BTitulo in the SelecImprimir section, with the
  // given text as fallback; kinds 1 and 2 keep their text.
  return *kBotones[clase - 1] ? TraduceSeccion("SelecImprimir", kBotones[clase - 1], texto) : texto;
}

QLineEdit* Campo(QWidget* padre, const char* nombre, int ancho = 60) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  // Caps the field's width at 60 pixels unless the caller asks otherwise.
  e->setMaximumWidth(ancho);
  return e;
}

}  // namespace

// Draws a 28 x 28 page icon: a 16 x 24 sheet for portrait or 24 x 16 for landscape, ruled every 3
// pixels. In portrait the sheet spans y 2 to 25, so lines fall at y 6, 9, ..., 21, six in all;
// landscape gives three, at 11, 14 and 17.
QIcon IconoPagina(bool apaisada) {
  QPixmap dibujo(28, 28);
  dibujo.fill(Qt::transparent);
  QPainter p(&dibujo);
  QRect hoja = apaisada ? QRect(2, 7, 24, 16) : QRect(7, 2, 16, 24);
  p.fillRect(hoja, Qt::white);
  p.setPen(Qt::black);
  p.drawRect(hoja);
  for (int y = hoja.top() + 4; y < hoja.bottom() - 2; y += 3) p.drawLine(hoja.left() + 3, y, hoja.right() - 3, y);
  return QIcon(dibujo);
}

TFormSelecImprimir::TFormSelecImprimir(QWidget* owner, int32_t vista, TConfCelda& celda)
    : QDialog(owner), Vista(vista), Celda(celda) {
  FormSelecImprimir = this;
  setObjectName("FormSelecImprimir");
  // The caption names the tab's timetables; it is translated here as a whole, so the window
  // keeps it from the form translation.
  std::string titulo = "Selecci\xF3n";
  // Views not listed keep the untranslated generic caption; the two room views share one caption
  // text.
  switch (vista) {
    case VISTA_PROF: titulo = Traduce("SSelecProf", "Selecci\xF3n de profesores"); break;
    case VISTA_GRUPO: titulo = Traduce("SSelecGrup", "Selecci\xF3n de grupos"); break;
    case VISTA_AULA: titulo = Traduce("SSelecAula", "Selecci\xF3n de horarios de aulas"); break;
    case VISTA_PROFES: titulo = Traduce("SSelecProfes", "Selecci\xF3n de horarios de profesores"); break;
    case VISTA_GRUPOS: titulo = Traduce("SSelecGrupos", "Selecci\xF3n de horarios de grupos"); break;
    case VISTA_AULAS: titulo = Traduce("SSelecAulas", "Selecci\xF3n de horarios de aulas"); break;
  }
  setProperty("textoVariable", true);
  setWindowTitle(DesdeCp1252(titulo));
  // Marks the loading of the record's values; CBTamPapelChange and the font-list handlers do
  // nothing while it is set.
  cargando_ = true;

  auto* capas = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  capas->addLayout(arriba);

  // Which timetables.
  auto* grupoHorarios = new QGroupBox(QString::fromUtf8("Horarios"), this);
  grupoHorarios->setObjectName("GBHorarios");
  auto* horarios = new QGridLayout(grupoHorarios);
  CBHorActual = new QCheckBox(QString::fromUtf8("Imprimir solo horario actual"), grupoHorarios);
  CBHorActual->setObjectName("CBHorActual");
  horarios->addWidget(CBHorActual, 0, 0, 1, 4);
  EdDesde = Campo(grupoHorarios, "EdDesde");
  EdHasta = Campo(grupoHorarios, "EdHasta");
  horarios->addWidget(Etiqueta(grupoHorarios, "LDesde", "Desde horario nº", EdDesde), 1, 0);
  horarios->addWidget(EdDesde, 1, 1);
  horarios->addWidget(Etiqueta(grupoHorarios, "LHasta", "hasta horario nº", EdHasta), 1, 2);
  horarios->addWidget(EdHasta, 1, 3);
  EdAbrevHorarios = new QLineEdit(grupoHorarios);
  EdAbrevHorarios->setObjectName("EdAbrevHorarios");
  EdAbrevHorarios->setMaxLength(static_cast<int>(LARGO_LISTA_ABREV));
  LAbrevHorarios = Etiqueta(grupoHorarios, "LAbrevHorarios",
                            "Solo los siguientes horarios (abreviaturas separadas por comas)", EdAbrevHorarios);
  horarios->addWidget(LAbrevHorarios, 2, 0, 1, 4);
  horarios->addWidget(EdAbrevHorarios, 3, 0, 1, 4);
  EdDepart = new QComboBox(grupoHorarios);
  EdDepart->setObjectName("EdDepart");
  EdDepart->setEditable(true);
  EdDepart->lineEdit()->setMaxLength(static_cast<int>(LARGO_DEPARTAMENTO));
  LDepart = Etiqueta(grupoHorarios, "LDepart", "Departamento:", EdDepart);
  horarios->addWidget(LDepart, 4, 0);
  horarios->addWidget(EdDepart, 4, 1, 1, 3);
  horarios->setRowStretch(5, 1);
  arriba->addWidget(grupoHorarios);

  // Options.
  auto* grupoOpciones = new QGroupBox(QString::fromUtf8("Opciones"), this);
  grupoOpciones->setObjectName("GBOpciones");
  auto* opciones = new QVBoxLayout(grupoOpciones);
  CBLineas = Casilla(grupoOpciones, "CBLineas", "Dibujar líneas", opciones);
  CBBorrador = Casilla(grupoOpciones, "CBBorrador", "Borrador", opciones);
  CBColor = Casilla(grupoOpciones, "CBColor", "Imprimir en color", opciones);
  CBComentarios = Casilla(grupoOpciones, "CBComentarios", "Añadir comentarios", opciones);
  CBListaProf = Casilla(grupoOpciones, "CBListaProf", "Añadir lista de asignaturas", opciones);
  CBUnoSolo = Casilla(grupoOpciones, "CBUnoSolo", "Un solo horario en cada hoja", opciones);
  CBAjustarCeldas = Casilla(grupoOpciones, "CBAjustarCeldas", "Ajustar celdas en altura", opciones);
  arriba->addWidget(grupoOpciones);

  // Paper.
  auto* grupoPapel = new QGroupBox(QString::fromUtf8("Papel"), this);
  grupoPapel->setObjectName("GBPapel");
  auto* papel = new QGridLayout(grupoPapel);
  // Items are added in TablaTamPapel order and stop at the first entry with no width (or after
  // 100). The combo index is therefore the table index that CBTamPapelChange hands to MedidasPapel
  // and BOKClick stores as TamPapel.
  CBTamPapel = new QComboBox(grupoPapel);
  CBTamPapel->setObjectName("CBTamPapel");
  // The first size is the user's own; the others keep their names.
  for (int i = 0; i < NUM_TAM_PAPEL && i < 100 && TablaTamPapel[i].Ancho != 0; ++i)
    CBTamPapel->addItem(DesdeCp1252(i == 0 ? Traduce("SPapelDelUsuario", "Definido por el usuario") : TablaTamPapel[i].Nombre));
  papel->addWidget(Etiqueta(grupoPapel, "LTamPapel", "Tamaño del papel:", CBTamPapel), 0, 0);
  papel->addWidget(CBTamPapel, 0, 1, 1, 3);
  RGOrienta = new QGroupBox(QString::fromUtf8("Orientación"), grupoPapel);
  RGOrienta->setObjectName("RGOrienta");
  // Button id 0 is portrait and id 1 landscape; every reader of the group tests checkedId() == 1.
  GrupoOrienta = new QButtonGroup(RGOrienta);
  auto* orienta = new QHBoxLayout(RGOrienta);
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(RGOrienta);
    r->setObjectName(i == 0 ? "RGOrienta0" : "RGOrienta1");
    r->setIcon(IconoPagina(i == 1));
    r->setIconSize(QSize(28, 28));
    GrupoOrienta->addButton(r, i);
    orienta->addWidget(r);
  }
  papel->addWidget(RGOrienta, 1, 0, 1, 4);
  EditAncho = Campo(grupoPapel, "EditAncho");
  EditAlto = Campo(grupoPapel, "EditAlto");
  EditColumnas = Campo(grupoPapel, "EditColumnas");
  papel->addWidget(Etiqueta(grupoPapel, "LAncho", "Ancho:", EditAncho), 2, 0);
  papel->addWidget(EditAncho, 2, 1);
  papel->addWidget(Etiqueta(grupoPapel, "LAlto", "Alto:", EditAlto), 2, 2);
  papel->addWidget(EditAlto, 2, 3);
  papel->addWidget(Etiqueta(grupoPapel, "LColumnas", "Columnas:", EditColumnas), 3, 0);
  papel->addWidget(EditColumnas, 3, 1);
  auto* grupoMargenes = new QGroupBox(QString::fromUtf8("Márgenes"), grupoPapel);
  grupoMargenes->setObjectName("GBMargenes");
  auto* margenes = new QGridLayout(grupoMargenes);
  EditMargenIzq = Campo(grupoMargenes, "EditMargenIzq");
  EditMargenSup = Campo(grupoMargenes, "EditMargenSup");
  EditMargenDer = Campo(grupoMargenes, "EditMargenDer");
  EditMargenInf = Campo(grupoMargenes, "EditMargenInf");
  margenes->addWidget(Etiqueta(grupoMargenes, "LMargenIzq", "Izquierdo:", EditMargenIzq), 0, 0);
  margenes->addWidget(EditMargenIzq, 0, 1);
  margenes->addWidget(Etiqueta(grupoMargenes, "LMargenSup", "Superior:", EditMargenSup), 0, 2);
  margenes->addWidget(EditMargenSup, 0, 3);
  margenes->addWidget(Etiqueta(grupoMargenes, "LMargenDer", "Derecho:", EditMargenDer), 1, 0);
  margenes->addWidget(EditMargenDer, 1, 1);
  margenes->addWidget(Etiqueta(grupoMargenes, "LMargenInf", "Inferior:", EditMargenInf), 1, 2);
  margenes->addWidget(EditMargenInf, 1, 3);
  papel->addWidget(grupoMargenes, 4, 0, 1, 4);
  arriba->addWidget(grupoPapel);

  // Print fonts.
  TFuentesCelda& fuentes = FuentesCelda(Celda);
  // Working copies of the three print fonts. The buttons edit these members in place, and only
  // BOKClick copies them back into the record.
  fuenteFila0_ = FuenteCelda(fuentes.Impresion[0]);
  fuenteColum0_ = FuenteCelda(fuentes.Impresion[1]);
  fuenteListados_ = FuenteCelda(fuentes.Impresion[2]);
  auto* filaFuentes = new QHBoxLayout;
  // BotonFuente keeps a reference to the member it is given, so each button edits its own font
  // copy.
  BFuenteFila0 = BotonFuente(this, "BFuenteFila0", "Fuente de la fila 0", fuenteFila0_);
  BFuenteColum0 = BotonFuente(this, "BFuenteColum0", "Fuente de la columna 0", fuenteColum0_);
  BFuenteListados = BotonFuente(this, "BFuenteListados", "Fuente de los listados", fuenteListados_);
  filaFuentes->addWidget(BFuenteFila0);
  filaFuentes->addWidget(BFuenteColum0);
  filaFuentes->addWidget(BFuenteListados);
  filaFuentes->addStretch(1);
  capas->addLayout(filaFuentes);

  // The page-header designer.
  auto* grupoCabecera = new QGroupBox(QString::fromUtf8("Cabecera de página"), this);
  grupoCabecera->setObjectName("GBCabecera");
  auto* cabecera = new QVBoxLayout(grupoCabecera);
  auto* filaBotones = new QHBoxLayout;
  // Eight buttons for kinds 3 to 10. ClasesCabecera is indexed by kind minus one, so button k
  // reads entry k + 2 and adds kind k + 3.
  for (int k = 0; k < 8; ++k) {
    const ClaseCabecera& clase = ClasesCabecera[k + 2];
    QPushButton* b = Boton(grupoCabecera, clase.Boton, clase.Titulo);
    b->setText(DesdeCp1252(clase.Titulo));
    // Checkable, so the pressed button shows which kind is waiting to be placed.
    b->setCheckable(true);
    BotonesElemento[k] = b;
    filaBotones->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, k] { AnadirElemento(k + 3); });
  }
  filaBotones->addStretch(1);
  cabecera->addLayout(filaBotones);
  // FilaFuente creates the font-editing row, whose four controls act on the framed header item.
  QHBoxLayout* filaFuente = FilaFuente(grupoCabecera, BFuente, FontCombo, FontSizeCombo, BBorrar);
  BDefecto = Boton(grupoCabecera, "BDefecto", "&Volver a valores por defecto");
  filaFuente->addStretch(1);
  filaFuente->addWidget(BDefecto);
  cabecera->addLayout(filaFuente);
  auto* area = new QScrollArea(grupoCabecera);
  area->setObjectName("AreaCabecera");
  area->setMinimumHeight(130);
  area->setBackgroundRole(QPalette::Dark);
  PanelCelda = new QWidget;
  PanelCelda->setObjectName("PanelCelda");
  PanelCelda->setProperty("Tag", 100);
  // The filter lets eventFilter catch the placing press on the panel.
  PanelCelda->installEventFilter(this);
  area->setWidget(PanelCelda);
  // White paper: the header band as it prints.
  QPalette blanco = PanelCelda->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  PanelCelda->setPalette(blanco);
  PanelCelda->setBackgroundRole(QPalette::Window);  // not the surrounding area's dark one
  PanelCelda->setAutoFillBackground(true);
  cabecera->addWidget(area);
  capas->addWidget(grupoCabecera, 1);

  BotonesOkCancelar(*this, capas, BOK, BCancelar);

  // Opening: the header, what is shown on this tab, and the record's values.
  MostrarCabecera(true);
  // Items and the header band are moved and resized with the mouse: a click frames one.
  SizeControl1 = new TControlTamano(this);
  SizeControl1->setObjectName("SizeControl1");
  SizeControl1->Rejilla = 1;
  SizeControl1->AnadirObjetivo(PanelCelda);
  for (QLabel* l : EtiquetasCabecera) SizeControl1->AnadirObjetivo(l);
  SizeControl1->AlCambiarObjetivo = [this](QWidget* w) { return SizeControl1TargetChanging(w); };
  SizeControl1->AlObjetivoCambiado = [this](QWidget* w) { SizeControl1TargetChanged(w); };
  LAbrevHorarios->show();
  EdAbrevHorarios->show();
  // LeerTrabajo likewise ignores CBHorActual unless UnaEntidad() is true.
  if (!UnaEntidad())
    for (QWidget* w : std::initializer_list<QWidget*>{CBComentarios, CBListaProf, CBHorActual, CBUnoSolo, CBAjustarCeldas})
      w->hide();
  // The department filter is offered only for the professor views. Its list comes from the DEP
  // field of the departments table, and free text is accepted too.
  bool departamento = Vista == VISTA_PROF || Vista == VISTA_PROFES;
  LDepart->setVisible(departamento);
  EdDepart->setVisible(departamento);
  if (departamento && DataMod && DataMod->TablaDepart.Activa()) {
    Tabla& t = DataMod->TablaDepart;
    for (int i = 0, n = t.NumeroRegistros(); i < n; ++i) EdDepart->addItem(DesdeCp1252(t.TextoVisible(i, "DEP")));
  }
  // No department starts chosen; an empty text is what LeerTrabajo stores for none.
  EdDepart->setEditText(QString());
  CBLineas->setChecked(Celda.DibujarLineas);
  CBBorrador->setChecked(Celda.Borrador);
  CBColor->setChecked(Celda.EnColor);
  CBComentarios->setChecked(Celda.Comentarios);
  CBListaProf->setChecked(Celda.ListaProfesores);
  CBUnoSolo->setChecked(Celda.UnoPorHoja);
  CBAjustarCeldas->setChecked(Celda.AjustarAlto);
  CBHorActual->setChecked(false);
  // A stored paper index outside the list leaves no selection, which BOKClick then stores as -1.
  CBTamPapel->setCurrentIndex(Celda.TamPapel >= 0 && Celda.TamPapel < CBTamPapel->count() ? Celda.TamPapel : -1);
  // Any orientation other than 1 is shown as portrait.
  if (QAbstractButton* b = GrupoOrienta->button(Celda.Orientacion == 1 ? 1 : 0)) b->setChecked(true);
  EditAncho->setText(QString::fromStdString(NumeroCorto(Celda.AnchoPapel)));
  EditAlto->setText(QString::fromStdString(NumeroCorto(Celda.AltoPapel)));
  EditColumnas->setText(QString::fromStdString(NumeroCorto(Celda.Columnas)));
  // The record keeps margins in the order top, left, bottom, right; BOKClick writes them back in
  // the same order.
  EditMargenSup->setText(QString::fromStdString(NumeroCorto(Celda.Margenes[0])));
  EditMargenIzq->setText(QString::fromStdString(NumeroCorto(Celda.Margenes[1])));
  EditMargenInf->setText(QString::fromStdString(NumeroCorto(Celda.Margenes[2])));
  EditMargenDer->setText(QString::fromStdString(NumeroCorto(Celda.Margenes[3])));
  cargando_ = false;

  // Connected only after loading, so setting the stored paper size and orientation does not
  // overwrite the stored width and height.
  connect(CBTamPapel, &QComboBox::currentIndexChanged, this, [this] { CBTamPapelChange(); });
  connect(GrupoOrienta, &QButtonGroup::idClicked, this, [this] { CBTamPapelChange(); });
  connect(BFuente, &QPushButton::clicked, this, &TFormSelecImprimir::BFuenteClick);
  // A new family keeps the other fields of the framed item's font.
  connect(FontCombo, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    if (cargando_ || !ElementoSeleccionado()) return;
    DatosFuente d = fuentesCabecera_[ElementoSeleccionado()->property("Slot").toInt()];
    d.nombre = ACp1252(f.family());
    CambiarFuenteSeleccionada(d);
  });
  connect(FontSizeCombo, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
    if (cargando_ || !ElementoSeleccionado()) return;
    // Sizes that read as 0 or less are ignored, so an empty or half-typed size leaves the font
    // unchanged.
    int32_t tamano = EnteroInicial(ACp1252(texto));
    if (tamano <= 0) return;
    DatosFuente d = fuentesCabecera_[ElementoSeleccionado()->property("Slot").toInt()];
    d.tamano = tamano;
    CambiarFuenteSeleccionada(d);
  });
  connect(BBorrar, &QPushButton::clicked, this, &TFormSelecImprimir::BBorrarClick);
  connect(BDefecto, &QPushButton::clicked, this, &TFormSelecImprimir::BDefectoClick);
  connect(BOK, &QPushButton::clicked, this, &TFormSelecImprimir::BOKClick);
  // With nothing framed yet, this disables the font controls and sets the item limits on the
  // sizing control.
  SizeControl1TargetChanged(nullptr);
}

TFormSelecImprimir::~TFormSelecImprimir() {
  if (FormSelecImprimir == this) FormSelecImprimir = nullptr;
}

// ---- Fonts ----

QPushButton* TFormSelecImprimir::BotonFuente(QWidget* padre, const char* nombre, const char* texto,
                                             DatosFuente& fuente) {
  // The button shows its font's face and colour; a click edits the referenced font through
  // ElegirFuente.
  QPushButton* b = Boton(padre, nombre, texto);
  MostrarFuente(b, fuente);
  connect(b, &QPushButton::clicked, this, [this, b, &fuente] { ElegirFuente(b, fuente); });
  return b;
}

void TFormSelecImprimir::MostrarFuente(QWidget* control, const DatosFuente& fuente) {
  // Both text roles get the colour, so it shows on buttons and on labels alike.
  control->setFont(FuenteQt(fuente));
  QPalette paleta = control->palette();
  const QColor color = ColorQt(fuente.color);
  paleta.setColor(QPalette::ButtonText, color);
  paleta.setColor(QPalette::WindowText, color);
  control->setPalette(paleta);
}

void TFormSelecImprimir::ElegirFuente(QPushButton* boton, DatosFuente& fuente) {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Fuente;
  p.fuente = fuente;
  RespuestaDialogo r = PreguntarDialogo(p);
  // Only OK changes the font and its button.
  if (r.boton != BotonOk) return;
  fuente = r.fuente;
  MostrarFuente(boton, fuente);
}

// ---- Header layout ----

void TFormSelecImprimir::MostrarCabecera(bool crear) {
  // Any frame is removed first, as every label is about to be hidden and moved.
  if (SizeControl1) SizeControl1->Enmarcar(nullptr);
  // Stored sizes under 10 count as unset and give the default band of 650 x 80.
  PanelCelda->resize(Celda.AnchoCabecera < 10 ? 650 : Celda.AnchoCabecera, Celda.AltoCabecera < 10 ? 80 : Celda.AltoCabecera);
  TFuentesCelda& fuentes = FuentesCelda(Celda);
  // The print fonts are reloaded as well, so after BDefectoClick the buttons show the defaults.
  fuenteFila0_ = FuenteCelda(fuentes.Impresion[0]);
  fuenteColum0_ = FuenteCelda(fuentes.Impresion[1]);
  fuenteListados_ = FuenteCelda(fuentes.Impresion[2]);
  MostrarFuente(BFuenteFila0, fuenteFila0_);
  MostrarFuente(BFuenteColum0, fuenteColum0_);
  MostrarFuente(BFuenteListados, fuenteListados_);
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
    // Labels are created only on the first call; later calls reuse them.
    if (crear) {
      auto* l = new QLabel(PanelCelda);
      l->setObjectName(QString("EtiquetaCabecera%1").arg(i));
      l->setProperty("Slot", i);
      l->setProperty("textoVariable", true);
      l->installEventFilter(this);
      EtiquetasCabecera[i] = l;
    }
    QLabel* l = EtiquetasCabecera[i];
    // Each slot starts hidden and free, and is shown only if its stored code names a kind.
    l->setProperty("Tag", 0);
    l->hide();
    int32_t clase = ClaseDeCodigo(Celda.CodigoCabecera[i]);
    // Every slot's font is loaded, free ones included, so an item later placed into a free slot
    // uses that slot's stored font.
    fuentesCabecera_[i] = FuenteCelda(fuentes.Cabecera[i]);
    if (clase) {
      l->setProperty("Tag", clase);
      // The stored items' texts are translated where they are made, all but the group's
      // shift, level, course and group, which is the caption of its button.
      const std::string texto = TextoClaseGuardada(clase, Vista);
      l->setText(DesdeCp1252(clase == 8 ? TextoMuestra(clase, texto) : texto));
    }
    MostrarFuente(l, fuentesCabecera_[i]);
    const TRectCelda& r = Celda.RectCabecera[i];
    // Stored rectangles are left, top, right, bottom. A right edge left of the left edge gives
    // width 0; for example, Left 50 and Right 40.
    l->setGeometry(r.Left, r.Top, std::max(0, r.Right - r.Left), std::max(0, r.Bottom - r.Top));
    if (clase) {
      // No background fill, so the white band shows through the item.
      l->setAutoFillBackground(false);
      l->show();
    }
  }
  PanelCelda->update();
  MostrarBotonesElemento();
}

void TFormSelecImprimir::MostrarBotonesElemento() {
  // Kinds 3 to 10: BTitulo, BPagina, BNumero, BAbrev, BNombre, BTNCG, BDepartamento, BTutor.
  for (int k = 0; k < 8; ++k) {
    // The professor view hides kind 8, the group view hides 7 and 9, the room view hides 8 and 9,
    // and every other view shows only kinds 3 and 4. In VISTA_GRUPO, for example, button 4 (kind
    // 7) is hidden.
    int32_t clase = k + 3;
    bool ver;
    switch (Vista) {
      case VISTA_PROF: ver = clase != 8; break;
      case VISTA_GRUPO: ver = clase != 7 && clase != 9; break;
      case VISTA_AULA: ver = clase != 8 && clase != 9; break;
      default: ver = clase == 3 || clase == 4; break;
    }
    BotonesElemento[k]->setVisible(ver);
  }
  // The listings font button is shown only when UnaEntidad() is true.
  BFuenteListados->setVisible(UnaEntidad());
}

void TFormSelecImprimir::AnadirElemento(int32_t clase) {
  QLabel* libre = nullptr;
  // The first hidden label is the candidate free slot.
  for (QLabel* l : EtiquetasCabecera)
    if (l->isHidden() && (!libre)) libre = l;
  // A pending label is hidden too: pressing another button re-labels that one.
  if (ElementoAColocar >= 0) libre = EtiquetasCabecera[ElementoAColocar];
  // With every slot in use, a kind button only cancels any placing and unchecks the buttons.
  if (!libre) {
    TerminarColocacion();
    return;
  }
  libre->setProperty("Tag", clase);
  libre->setText(DesdeCp1252(TextoMuestra(clase, TextoClaseAnadida(clase))));
  // The frame is removed because nothing is framed while an item waits.
  SizeControl1->Enmarcar(nullptr);
  ElementoAColocar = libre->property("Slot").toInt();
  PanelCelda->setProperty("Tag", 0);
  PanelCelda->setCursor(Qt::DragMoveCursor);
  // Clicking a checkable button toggles it, so all are set here: only the pressed kind stays
  // checked, even on a second press of the same button.
  for (int k = 0; k < 8; ++k) BotonesElemento[k]->setChecked(k + 3 == clase);
}

void TFormSelecImprimir::TerminarColocacion() {
  // -1 means no item waits; the panel also gets back its normal cursor.
  ElementoAColocar = -1;
  PanelCelda->setProperty("Tag", 1);
  PanelCelda->unsetCursor();
  for (QPushButton* b : BotonesElemento) b->setChecked(false);
}

void TFormSelecImprimir::PanelCeldaMouseDown(QPoint punto) {
  // With no item waiting, or an index outside 0 to 9, the press does nothing.
  if (ElementoAColocar < 0 || ElementoAColocar > 9) return;
  QLabel* l = EtiquetasCabecera[ElementoAColocar];
  // The slot's font is applied before adjustSize, so the label is sized to its text in that font;
  // its top-left corner goes to the press point.
  MostrarFuente(l, fuentesCabecera_[ElementoAColocar]);
  l->adjustSize();
  l->move(punto);
  l->show();
  TerminarColocacion();
  // Focus goes to the panel, away from the kind buttons.
  PanelCelda->setFocus();
}

QLabel* TFormSelecImprimir::ElementoSeleccionado() const {
  // Only a framed header label counts; with the panel framed, or nothing framed, the result is
  // null.
  QWidget* objetivo = SizeControl1 ? SizeControl1->Objetivo() : nullptr;
  for (QLabel* l : EtiquetasCabecera)
    if (l && l == objetivo) return l;
  return nullptr;
}

bool TFormSelecImprimir::SizeControl1TargetChanging(QWidget* objetivo) {
  // Removing the frame is always allowed.
  if (!objetivo) return true;
  // While an item waits for its click nothing is framed: the click places it.
  if (ElementoAColocar >= 0) return false;
  // The header band itself can be framed whenever no item is waiting.
  if (objetivo == PanelCelda) return true;
  // Free slots and the program's name cannot be framed.
  return objetivo->property("Tag").toInt() >= 2;
}

void TFormSelecImprimir::SizeControl1TargetChanged(QWidget* objetivo) {
  QLabel* sel = ElementoSeleccionado();
  // Kind 0 when nothing or the panel is framed, since ElementoSeleccionado returns null then.
  const int32_t clase = sel ? sel->property("Tag").toInt() : 0;
  if (objetivo == PanelCelda) {
    // The header band: resized only, never below 400 x 40.
    SizeControl1->PuedeMover = false;
    SizeControl1->PuedeRedimensionar = true;
    SizeControl1->Minimo = QSize(400, 40);
  } else {
    // An item: moved and resized, at least 10 x 10; the school's name only resized.
    SizeControl1->PuedeMover = clase != 2;
    SizeControl1->PuedeRedimensionar = true;
    SizeControl1->Minimo = clase == 2 ? QSize(100, 18) : QSize(10, 10);
  }
  // Font controls are enabled only for a framed item, because kind 0 stands for the panel or
  // nothing.
  const bool fuentes = clase >= 1 && clase <= 10;
  for (QWidget* w : std::initializer_list<QWidget*>{BFuente, FontCombo, FontSizeCombo, BBorrar}) w->setEnabled(fuentes);
  if (clase == 2) BBorrar->setEnabled(false);
  if (fuentes) {
    MostrarFuenteEnListas(FontCombo, FontSizeCombo, fuentesCabecera_[sel->property("Slot").toInt()]);
  }
}

void TFormSelecImprimir::CambiarFuenteSeleccionada(const DatosFuente& fuente) {
  QLabel* sel = ElementoSeleccionado();
  if (!sel) return;
  int slot = sel->property("Slot").toInt();
  // The slot's font is stored first, so later edits through the lists start from it.
  fuentesCabecera_[slot] = fuente;
  MostrarFuente(sel, fuente);
  MostrarFuenteEnListas(FontCombo, FontSizeCombo, fuente);
  // The sizing control is refreshed because the label now shows a different font.
  SizeControl1->Actualizar();
}

void TFormSelecImprimir::BFuenteClick() {
  QLabel* sel = ElementoSeleccionado();
  if (!sel) return;
  PeticionDialogo p;
  p.tipo = TipoDialogo::Fuente;
  // The font dialog starts from the framed item's current font; Cancel changes nothing.
  p.fuente = fuentesCabecera_[sel->property("Slot").toInt()];
  RespuestaDialogo r = PreguntarDialogo(p);
  if (r.boton != BotonOk) return;
  CambiarFuenteSeleccionada(r.fuente);
}

void TFormSelecImprimir::BBorrarClick() {
  QLabel* sel = ElementoSeleccionado();
  if (!sel) return;
  int32_t clase = sel->property("Tag").toInt();
  if (clase <= 2) return;  // the program's and the school's names stay
  int slot = sel->property("Slot").toInt();
  // The frame is dropped before the label is hidden.
  SizeControl1->Enmarcar(nullptr);
  sel->hide();
  sel->setProperty("Tag", 0);
  // At once, into the record: also when the dialog is cancelled afterwards.
  PonerCadena(Celda.CodigoCabecera[slot], ".");
  PanelCelda->setFocus();
}

void TFormSelecImprimir::BDefectoClick() {
  // CeldaPorDefecto writes defaults into the record itself, not into the controls;
  // MostrarCabecera(false) then redraws the existing labels from it.
  CeldaPorDefecto(Celda, 2);
  TerminarColocacion();
  MostrarCabecera(false);
}

void TFormSelecImprimir::CBTamPapelChange() {
  // Ignored while loading, so the stored width and height are not replaced by the table's.
  if (cargando_) return;
  float ancho, alto;
  // MedidasPapel gives the chosen size's width and height for the orientation; when it fails, the
  // fields keep what they hold.
  if (!MedidasPapel(CBTamPapel->currentIndex(), GrupoOrienta->checkedId() == 1 ? 1 : 0, ancho, alto)) return;
  EditAncho->setText(QString::fromStdString(NumeroCorto(ancho)));
  EditAlto->setText(QString::fromStdString(NumeroCorto(alto)));
}

bool TFormSelecImprimir::eventFilter(QObject* objeto, QEvent* evento) {
  // The click that places a waiting item, on the panel or on an item over it (the sizing
  // control frames nothing meanwhile).
  if (evento->type() == QEvent::MouseButtonPress && ElementoAColocar >= 0) {
    auto* raton = static_cast<QMouseEvent*>(evento);
    // A press on the panel is already in panel coordinates, while a press on one of its labels is
    // mapped into the panel, so the item lands where the user pressed. Returning true stops the
    // press from being handled further.
    if (objeto == PanelCelda) {
      PanelCeldaMouseDown(raton->position().toPoint());
      return true;
    }
    if (auto* l = qobject_cast<QLabel*>(objeto); l && l->parent() == PanelCelda) {
      PanelCeldaMouseDown(l->mapToParent(raton->position().toPoint()));
      return true;
    }
  }
  // Other events, and every press while no item waits, take the normal route.
  return QDialog::eventFilter(objeto, evento);
}

// ---- OK ----

bool TFormSelecImprimir::Comprobar(QLineEdit* campo, double& valor, double minimo) const {
  // A value is accepted if it reads as a decimal of at least minimo: a width of "0" fails against
  // 1, while a margin of "0" passes against 0.
  if (LeerDecimal(ACp1252(campo->text()), valor) && valor >= minimo) return true;
  MensajeDlg(FormatearTexto(Traduce("SNoEsNumero", "'%s' no es un valor v\xE1lido."), {ACp1252(campo->text())}),
             TituloAtencion, IconoDialogo::Atencion);
  // On failure the bad field gets the focus with its text selected, ready to retype.
  campo->setFocus();
  campo->selectAll();
  return false;
}

bool TFormSelecImprimir::LeerTrabajo(TTrabajoImpresion& t) const {
  double ancho, alto, columnas, izq, sup, der, inf;
  // Fields are checked in order and the first bad one stops the check, so only one message
  // appears.
  if (!Comprobar(EditAncho, ancho, 1) || !Comprobar(EditAlto, alto, 1) || !Comprobar(EditColumnas, columnas, 1) ||
      !Comprobar(EditMargenIzq, izq, 0) || !Comprobar(EditMargenSup, sup, 0) || !Comprobar(EditMargenDer, der, 0) ||
      !Comprobar(EditMargenInf, inf, 0))
    return false;
  // Margins must leave room on both axes: width 21 with left 11 and right 10 is refused, since 21
  // >= 21.
  if (izq + der >= ancho || sup + inf >= alto) {
    MensajeDlg(Traduce("SMargenesPapel", "Los m\xE1rgenes no dejan sitio en el papel."), TituloAtencion,
               IconoDialogo::Atencion);
    EditMargenIzq->setFocus();
    return false;
  }
  t.Ancho = static_cast<float>(ancho);
  t.Alto = static_cast<float>(alto);
  t.Columnas = static_cast<float>(columnas);
  t.MargenIzq = static_cast<float>(izq);
  t.MargenSup = static_cast<float>(sup);
  t.MargenDer = static_cast<float>(der);
  t.MargenInf = static_cast<float>(inf);
  // The current-timetable option counts only when UnaEntidad() is true, as its box is hidden
  // otherwise.
  t.SoloActual = UnaEntidad() && CBHorActual->isChecked() ? 1 : 0;
  t.Desde = EnteroInicial(ACp1252(EdDesde->text()));
  t.Hasta = EnteroInicial(ACp1252(EdHasta->text()));
  t.ListaAbrev = ListaDeAbreviaturas(ACp1252(EdAbrevHorarios->text()));
  // Departments apply only to the professor views, and for those the trailing spaces are cut from
  // the typed text.
  t.Departamento.clear();
  if (Vista == VISTA_PROF || Vista == VISTA_PROFES) {
    t.Departamento = ACp1252(EdDepart->currentText());
    while (!t.Departamento.empty() && t.Departamento.back() == ' ') t.Departamento.pop_back();
  }
  return true;
}

void TFormSelecImprimir::BOKClick() {
  // Nothing is stored while a paper field is wrong: the dialog stays open on that field.
  TTrabajoImpresion comprobado;
  // A bad field returns here with nothing written to the record and the dialog still open.
  if (!LeerTrabajo(comprobado)) return;
  Celda.DibujarLineas = CBLineas->isChecked();
  Celda.Borrador = CBBorrador->isChecked();
  Celda.EnColor = CBColor->isChecked();
  Celda.Comentarios = CBComentarios->isChecked();
  Celda.ListaProfesores = CBListaProf->isChecked();
  Celda.UnoPorHoja = CBUnoSolo->isChecked();
  Celda.AjustarAlto = CBAjustarCeldas->isChecked();
  // Draft printing turns colour off in the record, whatever the colour box says.
  if (Celda.Borrador) Celda.EnColor = 0;
  Celda.TamPapel = CBTamPapel->currentIndex();
  Celda.Orientacion = GrupoOrienta->checkedId() == 1 ? 1 : 0;
  Celda.AnchoPapel = comprobado.Ancho;
  Celda.AltoPapel = comprobado.Alto;
  // The column count is truncated: 2.7 becomes 2.
  Celda.Columnas = static_cast<int32_t>(comprobado.Columnas);
  // Margins as typed, decimals included: the timetable prints with them and they come back so.
  Celda.Margenes[0] = comprobado.MargenSup;
  Celda.Margenes[1] = comprobado.MargenIzq;
  Celda.Margenes[2] = comprobado.MargenInf;
  Celda.Margenes[3] = comprobado.MargenDer;
  TFuentesCelda& fuentes = FuentesCelda(Celda);
  fuentes.Impresion[0] = fuenteFila0_;
  fuentes.Impresion[1] = fuenteColum0_;
  fuentes.Impresion[2] = fuenteListados_;
  // The band's size comes from the panel as the user left it.
  Celda.AltoCabecera = PanelCelda->height();
  Celda.AnchoCabecera = PanelCelda->width();
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
    QLabel* l = EtiquetasCabecera[i];
    int32_t clase = l->property("Tag").toInt();
    // A label still waiting for its click is hidden: its slot stays free.
    if (l->isVisibleTo(PanelCelda) && clase >= 1 && clase <= 10) {
      // ClasesCabecera is indexed by kind minus one. The rectangle is stored as left, top, right,
      // bottom, the form MostrarCabecera reads back.
      PonerCadena(Celda.CodigoCabecera[i], ClasesCabecera[clase - 1].Codigo);
      QRect r = l->geometry();
      Celda.RectCabecera[i] = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
      fuentes.Cabecera[i] = fuentesCabecera_[i];
    } else {
      // Free or pending slots get the "." code and the record's text font.
      PonerCadena(Celda.CodigoCabecera[i], ".");
      fuentes.Cabecera[i] = FuenteCelda(fuentes.Textos);
    }
  }
  // Closes with result 1 once the record holds the new settings.
  done(1);
}
