/*
 * Shows what a proposal would change. The moves of the record at AlternativaActual are walked ring
 * by ring to find which teachers, groups and rooms they touch. Each of those entities gets a small
 * timetable with the moved sessions in place and its left and entered half hours coloured.
 * SesionPropuesta, OcupantePropuesto and SesionMostrada answer, for each half hour, what the grid
 * would hold after the moves, and TMiniHorario paints from them. TFormVerCambios shows the
 * valuation figures and the moves grid of the same record, and rebuilds the timetables in
 * Actualiza whenever the record changes. MostrarAlternativas sets the mode, hides what that mode
 * does not use, runs the dialog modally and turns the button pressed into the caller's result.
 */
#include "generation/ui/VerCamb.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <set>

#include "generation/EstadoGeneracion.h"
#include "generation/Terminos.h"
#include "generation/Valoracion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Palabras.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/ui/Main.h"

// Every helper in this file reads the record at this index, so the navigation buttons,
// ListarDesplazadas and MostrarAlternativas change what all of them show just by setting it.
int32_t AlternativaActual = 0;

namespace {

// Pixel widths of a day column and of the hour column, the height of the day row, and the most
// entities one page lays out; a proposal touching more keeps only the first 100 of each type.
constexpr int kAnchoCelda = 32, kPrimeraColumna = 18, kPrimeraFila = 16, kMaxEntidades = 100;
// Page indexes, and the values of tipo everywhere in this file: 0 teachers, 1 groups, 2 rooms.
enum { PROFESORES, GRUPOS, AULAS };

using terminos::EsSesion;
using terminos::RecorrerAnillo;

// The moves of the record shown, free texts passed over.
template <typename F>
void Movimientos(F f) {
  // An index outside the alternatives yields no moves, so the timetables then show no change.
  if (AlternativaActual < 0 || AlternativaActual > MAX_ALTERNATIVAS + 1) return;
  const TAlternativa& a = Alternativas[AlternativaActual];
  // Both the record's own count and MAX_MOVIMIENTOS bound the walk, and a session of -1 ends it
  // early.
  for (int k = 0; k < a.NumMovimientos && k < MAX_MOVIMIENTOS; ++k) {
    const TMovimiento& mv = a.Movimientos[k];
    if (mv.Sesion == -1) break;
    // Free texts and values that are not sessions are passed over without ending the list.
    if (mv.Sesion == SESION_TEXTO_LIBRE || !EsSesion(mv.Sesion)) continue;
    f(mv);
  }
}

// A teacher or a room matches either its fixed or its chosen value; a group matches only its own.
bool Pertenece(int tipo, const TSesion& s, int32_t e) {
  if (tipo == PROFESORES) return s.Prof == e || s.ProfElegido == e;
  if (tipo == GRUPOS) return s.Grupo == e;
  return s.Aula == e || s.AulaElegida == e;
}

// The session covers slots from posicion + Desfase units to posicion + (Desfase + OrdenUnidad)
// units, both ends included. With a unit of 2, Desfase 1 and OrdenUnidad 2, posicion 10 covers
// slots 12 to 16. A negative posicion (no position) never matches.
bool EnRango(int32_t casilla, int32_t posicion, const TSesion& s) {
  if (posicion < 0) return false;
  const int u = UnidadSesion();
  return casilla >= posicion + s.Desfase * u && casilla <= posicion + (s.Desfase + s.OrdenUnidad) * u;
}

// Any tipo other than 0 or 1 gives the rooms.
const TEntidad* Arreglo(int tipo) { return tipo == PROFESORES ? Profesores : tipo == GRUPOS ? Grupos : Aulas; }

// The float is widened to double, as a variadic format call expects.
QString Cifra(float v, const char* formato) { return QString::asprintf(formato, static_cast<double>(v)); }

}  // namespace

// Walks every real line of every moved ring that belongs to the entity. A slot inside the old
// position sets -2, and a slot inside a new position gives the moved session and ends the whole
// walk. A later move can therefore fill a slot an earlier move vacated, but nothing can overwrite
// a destination once it is found.
int32_t SesionPropuesta(int tipo, int32_t entidad, int32_t casilla) {
  int32_t r = -1;
  bool fin = false;
  Movimientos([&](const TMovimiento& mv) {
    // Movimientos offers no early exit, so the moves left after a destination are skipped here.
    if (fin) return;
    RecorrerAnillo(mv.Sesion, [&](int32_t m) {
      const TSesion& s = Sesiones[m];
      if (!LineaReal(s) || !Pertenece(tipo, s, entidad)) return true;
      if (mv.PosicionAnterior != -1 && EnRango(casilla, mv.PosicionAnterior, s)) r = -2;
      if (mv.PosicionNueva != -1 && EnRango(casilla, mv.PosicionNueva, s)) {
        // The result is the session the move names, not the ring member m that matched.
        r = mv.Sesion;
        fin = true;
      }
      return !fin;
    });
  });
  return r;
}

namespace {

// The occupant of an entity's half hour once the proposal is made: a session, or -1.
int32_t OcupantePropuesto(int tipo, int32_t entidad, int32_t casilla) {
  // Starts from the stored occupancy of the entity, or -1 when it has none. The proposal then
  // overrides it: a destination replaces it and -2 empties the slot.
  const int32_t* ocupacion = OcupacionEntidad(Arreglo(tipo), entidad);
  int32_t ocupante = ocupacion ? ocupacion[casilla] : -1;
  const int32_t propuesta = SesionPropuesta(tipo, entidad, casilla);
  if (propuesta >= 0) ocupante = propuesta;
  else if (propuesta == -2) ocupante = -1;
  // Any value EsSesion rejects reads as empty.
  return EsSesion(ocupante) ? ocupante : -1;
}

}  // namespace

int32_t SesionMostrada(int tipo, int32_t entidad, int32_t casilla) {
  const int32_t ocupante = OcupantePropuesto(tipo, entidad, casilla);
  // An occupant that is not a real line shows nothing.
  if (ocupante < 0 || !LineaReal(Sesiones[ocupante])) return -1;
  // A moved ring is named by its head, which may be another line of its connection.
  int32_t miembro = ocupante;
  // The first real line of the ring that belongs to this entity is shown. If no line of the ring
  // does, the occupant itself is kept.
  RecorrerAnillo(ocupante, [&](int32_t m) {
    if (!LineaReal(Sesiones[m]) || !Pertenece(tipo, Sesiones[m], entidad)) return true;
    miembro = m;
    return false;
  });
  return miembro;
}

bool LineaEnMedio(int tipo, int32_t entidad, int dia, int hora) {
  // Each day holds HorasDia * 2 half hours. With 6 hours a day, day 1 hour 3 is 12 + 6 = 18, and
  // slot 19 is its lower half.
  const int32_t casilla = dia * HorasDia * 2 + 2 * hora;
  const int32_t arriba = OcupantePropuesto(tipo, entidad, casilla);
  const int32_t abajo = OcupantePropuesto(tipo, entidad, casilla + 1);
  // An empty lower half never gets the line.
  if (abajo < 0) return false;
  // The halves count as one when the same session fills both, or when MismasLineas accepts the
  // pair at their stored positions.
  const bool mismas = arriba == abajo || (arriba >= 0 && MismasLineas(arriba, abajo, Sesiones[arriba].Posicion,
                                                                     Sesiones[abajo].Posicion));
  // A free text starting in the lower half draws the line even between the same lines.
  return !mismas || BuscarTextoLibre(dia, 2 * hora + 1, Arreglo(tipo), entidad) >= 0;
}

// One small timetable of a teacher, group or room with the proposal drawn over it.
class TMiniHorario : public QWidget {
 public:
  // The size depends only on the global day and hour counts, so every timetable shares it and
  // FormResize can lay them on a regular grid.
  TMiniHorario(QWidget* padre, int tipo, int32_t entidad) : QWidget(padre), tipo_(tipo), entidad_(entidad) {
    setFixedSize(Ancho(), Alto());
  }
  // With half hours each row doubles, so that each half keeps 12 pixels.
  static int AltoFila() { return MediasHoras ? 24 : 12; }
  static int Ancho() { return NumDias * kAnchoCelda + 28; }
  static int Alto() { return 13 * HorasDia + 21 + (MediasHoras ? 12 * HorasDia : 0); }

 protected:
  // Column 0 holds the hour labels and row 0 the day names. Every other cell is one hour of one
  // day, split into a top and a bottom half when half hours are in use.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFont f("Arial");
    f.setPixelSize(9);
    p.setFont(f);
    p.fillRect(rect(), Qt::white);
    // One mark character per slot, read with the same casilla index as the occupancy.
    const char* cuadro = Arreglo(tipo_)[entidad_].Cuadro;
    for (int c = 0; c <= NumDias; ++c)
      for (int r = 0; r <= HorasDia; ++r) {
        // Header cells take the sizes of the first row and column, and the other cells follow a
        // grid offset by them.
        const QRect celda(c == 0 ? 0 : kPrimeraColumna + (c - 1) * kAnchoCelda, r == 0 ? 0 : kPrimeraFila + (r - 1) * AltoFila(),
                          c == 0 ? kPrimeraColumna : kAnchoCelda, r == 0 ? kPrimeraFila : AltoFila());
        if (r == 0 && c >= 1) {
          p.fillRect(celda, QColor(230, 230, 230));
          // Day names are cut to their first four characters.
          p.drawText(celda, Qt::AlignCenter, DesdeCp1252(std::string(NombresDias[c - 1]).substr(0, 4)));
        } else if (c == 0 && r >= 1) {
          p.fillRect(celda, QColor(230, 230, 230));
          // Each hour row is labelled with the text of its first half hour.
          p.drawText(celda, Qt::AlignCenter, DesdeCp1252(TablaHoras[2 * (r - 1)].Texto));
        } else if (r >= 1 && c >= 1) {
          const int32_t casilla = (c - 1) * HorasDia * 2 + 2 * (r - 1);
          const int mitades = MediasHoras ? 2 : 1;
          for (int h = 0; h < mitades; ++h) {
            QRect parte = celda;
            // h = 0 is the top half and h = 1 the bottom one.
            if (MediasHoras) parte = QRect(celda.left(), celda.top() + h * celda.height() / 2, celda.width(), celda.height() / 2);
            Mitad(p, parte, casilla + h, cuadro, c - 1, 2 * (r - 1) + h);
          }
          if (MediasHoras && LineaEnMedio(tipo_, entidad_, c - 1, r - 1)) {
            const int y = celda.top() + celda.height() / 2;
            p.setPen(Qt::black);
            p.drawLine(celda.left(), y, celda.right(), y);
          }
        }
        // Every cell gets a gray border, then the pen goes back to black for the next text.
        p.setPen(Qt::gray);
        p.drawRect(celda.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
      }
  }

 private:
  // Paints one half hour: the colour of what the moves do there, then the cell's mark letter, then
  // the subject abbreviation of the session shown or, failing that, the first text of a free text
  // at that slot.
  void Mitad(QPainter& p, const QRect& parte, int32_t casilla, const char* cuadro, int dia, int fila) {
    bool origen = false, destino = false;
    Movimientos([&](const TMovimiento& mv) {
      RecorrerAnillo(mv.Sesion, [&](int32_t m) {
        const TSesion& s = Sesiones[m];
        if (!LineaReal(s) || !Pertenece(tipo_, s, entidad_)) return true;
        // The walk never stops early, so a slot left by one move and entered by another still
        // shows yellow.
        destino = destino || EnRango(casilla, mv.PosicionNueva, s);
        origen = origen || EnRango(casilla, mv.PosicionAnterior, s);
        return true;
      });
    });
    if (origen && destino) p.fillRect(parte, Qt::yellow);
    else if (origen) p.fillRect(parte, QColor(0, 255, 0));
    else if (destino) p.fillRect(parte, Qt::cyan);
    const char marca = cuadro[casilla];
    p.drawText(QRect(parte.left() + 2, parte.top(), 6, parte.height()), Qt::AlignVCenter, QString(QChar(marca ? marca : ' ')));
    const int32_t mostrada = SesionMostrada(tipo_, entidad_, casilla);
    if (mostrada >= 0) {
      const int32_t asig = Sesiones[mostrada].Asig;
      // A subject outside the name table shows no text.
      if (asig >= 0 && asig < MaxNomAsig)
        p.drawText(QRect(parte.left() + 8, parte.top(), parte.width() - 8, parte.height()), Qt::AlignVCenter,
                   DesdeCp1252(NomAsigs[asig].ABREV));
    } else {
      const int32_t t = BuscarTextoLibre(dia, fila, Arreglo(tipo_), entidad_);
      if (t >= 0)
        p.drawText(QRect(parte.left() + 2, parte.top(), parte.width() - 2, parte.height()), Qt::AlignVCenter,
                   DesdeCp1252(TextosLibres[t].Textos[0]));
    }
  }
  int tipo_;
  int32_t entidad_;
};

// Builds the widgets of both modes at once; MostrarAlternativas later hides those the chosen mode
// does not use.
TFormVerCambios::TFormVerCambios(QWidget* owner) : QDialog(owner) {
  setObjectName("FormVerCambios");
  setWindowTitle("Cambios");
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  LCombinaciones = new QLabel("Combinaciones: ", this);
  LCombinaciones->setObjectName("LCombinaciones");
  LActual = new QLabel("Actual: ", this);
  LActual->setObjectName("LActual");
  arriba->addWidget(LCombinaciones);
  arriba->addWidget(LActual);
  BPonerDesplazadas = Boton(this, "BPonerDesplazadas", "Poner desplazadas (&Generar)", arriba);
  BPoner = Boton(this, "BPoner", "&Poner", arriba);
  BNoPoner = Boton(this, "BNoPoner", "&No poner", arriba);
  BAlto = Boton(this, "BAlto", "&Alto", arriba);
  BPrimera = Boton(this, "BPrimera", "&Primera", arriba);
  BAnterior = Boton(this, "BAnterior", "&Anterior", arriba);
  BSiguiente = Boton(this, "BSiguiente", "&Siguiente", arriba);
  BUltima = Boton(this, "BUltima", "&Última", arriba);
  BSalvarEstado = Boton(this, "BSalvarEstado", "Salvar &estado actual", arriba);
  arriba->addStretch();
  raiz->addLayout(arriba);

  // Valuation of the proposal beside the current solution, and the legend of the colours.
  // Two heading rows: the gaps of the teachers (total and mean) and the other conditions
  // broken, then the score; below them the current state and the proposal.
  auto* valoracion = new QGridLayout;
  valoracion->addWidget(Etiqueta(this, "LTit0", "Huecos en Profesores"), 0, 1, 1, 2);
  valoracion->addWidget(Etiqueta(this, "LOtrasCondiciones", "Otras condiciones no respetadas"), 0, 3, 1, 4);
  valoracion->addWidget(Etiqueta(this, "LValoracion", "Valoración "), 0, 7);
  const std::pair<const char*, const char*> columnas[6] = {{"LTit6", "Total"}, {"LTit1", "Media"},
                                                           {"LTit2", "'x'"},   {"LTit3", "'p'"},
                                                           {"LTit4", "Ponderación:"}, {"LTit5", "Alternas:"}};
  for (int i = 0; i < 6; ++i) valoracion->addWidget(Etiqueta(this, columnas[i].first, columnas[i].second), 1, i + 1);
  valoracion->addWidget(Etiqueta(this, "LEstadoActual", "Estado actual"), 2, 0);
  LPropuesta = Etiqueta(this, "LPropuesta", "Propuesta");
  valoracion->addWidget(LPropuesta, 3, 0);
  // Parallel tables of label pointers fill the proposal row and the current row; their object
  // names differ only by a trailing 0.
  QLabel** propuestas[7] = {&labHuecosp, &labHuecospm, &labxp, &labpp, &labPonder, &labAlter, &labValor};
  QLabel** actuales[7] = {&labHuecosp0, &labHuecospm0, &labxp0, &labpp0, &labPonder0, &labAlter0, &labValor0};
  const char* nombres[7] = {"labHuecosp", "labHuecospm", "labxp", "labpp", "labPonder", "labAlter", "labValor"};
  for (int i = 0; i < 7; ++i) {
    *actuales[i] = Etiqueta(this, (std::string(nombres[i]) + "0").c_str(), "");
    *propuestas[i] = Etiqueta(this, nombres[i], "");
    valoracion->addWidget(*actuales[i], 2, i + 1);
    valoracion->addWidget(*propuestas[i], 3, i + 1);
  }
  // The same colours Mitad paints, so the legend matches the timetables.
  const std::pair<const char*, QColor> leyenda[3] = {
      {"Destino", Qt::cyan}, {"Origen", QColor(0, 255, 0)}, {"Origen y destino", Qt::yellow}};
  for (int i = 0; i < 3; ++i) {
    QLabel* l = Etiqueta(this, ("LLeyenda" + std::to_string(i)).c_str(), leyenda[i].first);
    l->setStyleSheet(QString("background: %1; padding: 1px 6px;").arg(leyenda[i].second.name()));
    valoracion->addWidget(l, i, 9);
  }
  raiz->addLayout(valoracion);

  auto* division = new QSplitter(Qt::Horizontal, this);
  auto* izquierda = new QWidget(division);
  auto* colIzq = new QVBoxLayout(izquierda);
  colIzq->setContentsMargins(0, 0, 0, 0);
  // Ten columns, one for each heading set in mode 2 and each cell of a FilaMovimiento.
  StringGridCambios = new QTableWidget(0, 10, izquierda);
  StringGridCambios->setObjectName("StringGridCambios");
  StringGridCambios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridCambios->verticalHeader()->hide();
  ListBox = new QListWidget(izquierda);
  ListBox->setObjectName("ListBox");
  colIzq->addWidget(StringGridCambios);
  colIzq->addWidget(ListBox);
  PageControl = new QTabWidget(division);
  PageControl->setObjectName("PageControl");
  const char* paginas[3] = {"Profesores", "Grupos", "Aulas"};
  const char* nombresPag[3] = {"TabProfesores", "TabGrupos", "TabAulas"};
  for (int i = 0; i < 3; ++i) {
    Paginas[i] = new QScrollArea(PageControl);
    Paginas[i]->setObjectName(nombresPag[i]);
    // With resizing off, the inner widget keeps the size FormResize gives it, and the page scrolls
    // over it.
    Paginas[i]->setWidget(new QWidget);
    Paginas[i]->setWidgetResizable(false);
    PageControl->addTab(Paginas[i], paginas[i]);
  }
  division->setStretchFactor(1, 3);
  division->setObjectName("SplitCambios");
  Division = division;
  raiz->addWidget(division, 1);
  // The pages lay their timetables out again whenever the page control changes size.
  PageControl->installEventFilter(this);

  // Codes read by MostrarAlternativas: 1 Poner, 2 No poner, 3 Alto, 6 Poner desplazadas. The
  // navigation and save buttons leave the dialog open.
  connect(BPoner, &QPushButton::clicked, this, [this] { done(1); });
  connect(BNoPoner, &QPushButton::clicked, this, [this] { done(2); });
  connect(BAlto, &QPushButton::clicked, this, [this] { done(3); });
  connect(BPonerDesplazadas, &QPushButton::clicked, this, [this] { done(6); });
  connect(BPrimera, &QPushButton::clicked, this, [this] { BPrimeraClick(); });
  connect(BUltima, &QPushButton::clicked, this, [this] { BUltimaClick(); });
  connect(BAnterior, &QPushButton::clicked, this, [this] { BAnteriorClick(); });
  connect(BSiguiente, &QPushButton::clicked, this, [this] { BSiguienteClick(); });
  connect(BSalvarEstado, &QPushButton::clicked, this, [this] { BSalvarEstadoClick(); });
  resize(1000, 700);
}

TFormVerCambios::~TFormVerCambios() = default;

void TFormVerCambios::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Only mode 1 refits the explanation list; both modes lay the timetables out again.
  if (Tag == 1) AjustarLista();
  FormResize();
}

bool TFormVerCambios::eventFilter(QObject* o, QEvent* e) {
  if (o == PageControl && e->type() == QEvent::Resize) FormResize();
  return QDialog::eventFilter(o, e);
}

void TFormVerCambios::AjustarLista() {
  // The explanation list is as wide as its longest line (the pages keep at least a third).
  ListBox->setWordWrap(false);
  // For example, a longest line needing 400 pixels in a 1000-pixel window gives total 980 and a
  // limit of 653, so the list gets 400 and the pages 580. A line needing 100 still gets 150.
  const int necesario = ListBox->sizeHintForColumn(0) + 2 * ListBox->frameWidth() + 24;
  const int total = width() - 20;
  const int izquierda = std::min(std::max(necesario, 150), total * 2 / 3);
  Division->setSizes({izquierda, std::max(total - izquierda, 1)});
}

// The proposal row comes from the record shown and the current row from ALTERNATIVA_SOLUCION. The
// moves grid is rebuilt from FilasMovimientos of the same record.
void TFormVerCambios::MostrarValoracion() {
  const TAlternativa& a = Alternativas[AlternativaActual];
  const TAlternativa& s = Alternativas[ALTERNATIVA_SOLUCION];
  LActual->setText(captionActual_ + " " + QString::number(AlternativaActual + 1));
  auto figuras = [](const TAlternativa& x, QLabel* const* l) {
    l[0]->setText(Cifra(x.Huecos, "%.1f"));
    // The mean is gaps per teacher, 0 when there are no teachers.
    l[1]->setText(Cifra(NumProfesores > 0 ? x.Huecos / static_cast<float>(NumProfesores) : 0.0f, "%.2f"));
    l[2]->setText(Cifra(x.CeldasX, "%.1f"));
    l[3]->setText(Cifra(x.CeldasP, "%.1f"));
    l[4]->setText(Cifra(x.FallosPonderacion, "%.1f"));
    l[5]->setText(Cifra(x.DeficitAlternancia, "%.1f"));
    l[6]->setText(Cifra(x.Puntuacion, "%.1f"));
  };
  QLabel* const propuesta[7] = {labHuecosp, labHuecospm, labxp, labpp, labPonder, labAlter, labValor};
  QLabel* const actual[7] = {labHuecosp0, labHuecospm0, labxp0, labpp0, labPonder0, labAlter0, labValor0};
  figuras(a, propuesta);
  figuras(s, actual);
  const std::vector<FilaMovimiento> filas = FilasMovimientos(AlternativaActual);
  StringGridCambios->setRowCount(static_cast<int>(filas.size()));
  for (size_t f = 0; f < filas.size(); ++f)
    for (int c = 0; c < 10; ++c)
      StringGridCambios->setItem(static_cast<int>(f), c, new QTableWidgetItem(DesdeCp1252(filas[f][static_cast<size_t>(c)])));
}

// Deletes the previous timetables and titles, then collects the entities that any line of any
// moved ring touches, by effective teacher, group and room. Each gets a timetable and a title, in
// ascending order because std::set keeps its values sorted.
void TFormVerCambios::Actualiza() {
  MostrarValoracion();
  for (int t = 0; t < 3; ++t) {
    for (TMiniHorario* h : horarios_[t]) delete h;
    for (QLabel* l : titulos_[t]) delete l;
    horarios_[t].clear();
    titulos_[t].clear();
    Entidades[t].clear();
  }
  std::set<int32_t> tocadas[3];
  Movimientos([&](const TMovimiento& mv) {
    RecorrerAnillo(mv.Sesion, [&](int32_t m) {
      const TSesion& s = Sesiones[m];
      const int32_t p = ProfEfectivo(s), g = GrupoEfectivo(s), a = AulaEfectivo(s);
      if (p >= 0 && p < MaxProfesores) tocadas[PROFESORES].insert(p);
      if (g >= 0 && g < MaxGrupos) tocadas[GRUPOS].insert(g);
      if (a >= 0 && a < MaxAulas) tocadas[AULAS].insert(a);
      return true;
    });
  });
  for (int t = 0; t < 3; ++t) {
    for (int32_t e : tocadas[t]) {
      // Past kMaxEntidades on a page, the remaining entities get no timetable.
      if (static_cast<int>(Entidades[t].size()) >= kMaxEntidades) break;
      Entidades[t].push_back(e);
      auto* h = new TMiniHorario(Paginas[t]->widget(), t, e);
      // Names stay unique across pages: teacher 5 gives MiniHorario1005 and room 5 gives
      // MiniHorario3005.
      h->setObjectName(QString("MiniHorario%1").arg((t + 1) * 1000 + e));
      const TEntidad& ent = Arreglo(t)[e];
      // Teachers are titled with abbreviation and name, groups and rooms with the abbreviation
      // only.
      const std::string titulo = t == PROFESORES ? " (" + std::string(ent.ABREV) + ")-" + ent.NOMBRE
                                                 : " " + std::string(ent.ABREV);
      h->setToolTip(DesdeCp1252(titulo));
      auto* etiqueta = new QLabel(DesdeCp1252(titulo), h->parentWidget());
      etiqueta->setObjectName("LTituloHorario");
      etiqueta->setStyleSheet("color: blue; font: 8pt Arial; border: 1px inset gray;");
      etiqueta->setFixedSize(TMiniHorario::Ancho(), 16);
      horarios_[t].push_back(h);
      titulos_[t].push_back(etiqueta);
    }
  }
  FormResize();
}

// Places as many timetables in a row as fit the page control's width, each with its title 18
// pixels above it, and sizes the inner widget to cover them so the page scrolls. With 6 days a
// timetable is 220 wide, so a control 1000 wide fits 980 / 230 = 4 per row.
void TFormVerCambios::FormResize() {
  const int ancho = TMiniHorario::Ancho(), alto = TMiniHorario::Alto();
  const int porFila = (PageControl->width() - 20) / (ancho + 10);
  for (int t = 0; t < 3; ++t) {
    int bajo = 0, derecha = 0;
    for (size_t k = 0; k < horarios_[t].size(); ++k) {
      // A control too narrow for one timetable places none.
      if (porFila <= 0) break;
      const int i = static_cast<int>(k) / porFila, j = static_cast<int>(k) % porFila;
      const int izquierda = j * (ancho + 5) + 5;
      TMiniHorario* h = horarios_[t][k];
      h->move(izquierda, i * (alto + 20) + 20);
      titulos_[t][k]->move(izquierda, i * (alto + 20) + 2);
      bajo = std::max(bajo, (i + 1) * (alto + 20) + 20);
      derecha = std::max(derecha, izquierda + ancho + 5);
    }
    // The inner widget is at least 10 by 10, even with no timetables.
    Paginas[t]->widget()->resize(std::max(derecha, 10), std::max(bajo, 10));
  }
}

void TFormVerCambios::BPrimeraClick() {
  AlternativaActual = 0;
  Actualiza();
}

void TFormVerCambios::BUltimaClick() {
  // With no alternatives the last index is 0.
  AlternativaActual = std::max(NumAlternativas - 1, 0);
  Actualiza();
}

void TFormVerCambios::BAnteriorClick() {
  // Anterior and Siguiente stop at the ends without wrapping; every navigation button redraws
  // through Actualiza.
  if (AlternativaActual > 0) --AlternativaActual;
  Actualiza();
}

void TFormVerCambios::BSiguienteClick() {
  if (AlternativaActual < NumAlternativas - 1) ++AlternativaActual;
  Actualiza();
}

void TFormVerCambios::BSalvarEstadoClick() {
  // The timetable as it stands, before anything shown here is applied.
  if (MainForm) MainForm->MSalvarestadoactualClick();
}

// Keeps, in list order, each session that a move of the change list takes out with no new position
// and that no later move names again. At most MAX_SESIONES_DESPLAZADAS - 1 are stored, so at least
// one -1 always ends the array. The change list then becomes the record shown.
void ListarDesplazadas() {
  for (int32_t& s : SesionesDesplazadas) s = -1;
  const TAlternativa& c = ListaCambios();
  int n = 0;
  for (int j = 0; j < c.NumMovimientos && j < MAX_MOVIMIENTOS; ++j) {
    const TMovimiento& mv = c.Movimientos[j];
    if (mv.Sesion < 0 || mv.Sesion == SESION_TEXTO_LIBRE || mv.PosicionNueva != -1) continue;
    bool despues = false;
    for (int k = j + 1; k < c.NumMovimientos && k < MAX_MOVIMIENTOS && !despues; ++k)
      despues = c.Movimientos[k].Sesion == mv.Sesion;
    if (!despues && n < MAX_SESIONES_DESPLAZADAS - 1) SesionesDesplazadas[n++] = mv.Sesion;
  }
  AlternativaActual = ALTERNATIVA_CAMBIOS;
}

int MostrarAlternativas(TFormVerCambios& v, int modo) {
  // Shows a working status and a wait cursor while the window is prepared.
  AlternativaActual = 0;
  if (MainForm) MainForm->PonerEstado(DesdeCp1252(Traduce("STrabajando", " - Trabajando . . .")));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (modo == 2) {
    std::error_code ec;
    const std::string eureka = ConstruirRuta(std::filesystem::current_path(ec).string(), "eureka.wav");
    TocarSonido(eureka);
    TocarSonido(eureka);
  }
  v.Tag = modo;
  // The captions are saved after translation, so the counts are appended to the translated text.
  TraducirForm(&v);
  v.captionCombinaciones_ = v.LCombinaciones->text();
  v.captionActual_ = v.LActual->text();
  if (modo == 2) {
    v.LCombinaciones->setText(v.captionCombinaciones_ + " " + QString::number(NumAlternativas));
    // Each heading is translated on its own and falls back to its Spanish default.
    const std::pair<const char*, const char*> cabeceras[10] = {
        {"SNum", "N\xBA"}, {"SAsig", "Asig"}, {"SGrup", "Grup"},     {"SProf", "Prof"},       {"SAula", "Aula"},
        {"SSes", "Ses"},   {"STip", "Tip"},   {"SConex", "Conex"}, {"SOrigen", "Origen"}, {"SDestino", "Destino"}};
    QStringList titulos;
    for (auto [clave, porDefecto] : cabeceras) titulos << DesdeCp1252(Traduce(clave, porDefecto));
    v.StringGridCambios->setHorizontalHeaderLabels(titulos);
    v.ListBox->hide();
    v.BPonerDesplazadas->hide();
  } else {
    // Mode 1 has one record, so the proposal row and the moves grid are hidden.
    for (QWidget* w : {static_cast<QWidget*>(v.LPropuesta), static_cast<QWidget*>(v.labHuecosp),
                       static_cast<QWidget*>(v.labHuecospm), static_cast<QWidget*>(v.labxp),
                       static_cast<QWidget*>(v.labpp), static_cast<QWidget*>(v.labAlter),
                       static_cast<QWidget*>(v.labPonder), static_cast<QWidget*>(v.labValor),
                       static_cast<QWidget*>(v.StringGridCambios)})
      w->hide();
    for (const std::string& l : v.Explicacion.Lineas) v.ListBox->addItem(DesdeCp1252(l));
    v.ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QWidget* w : {v.BAlto, v.BAnterior, v.BSiguiente, v.BPrimera, v.BUltima}) w->hide();
    v.LCombinaciones->hide();
    v.LActual->hide();
    // The change list becomes the record shown before Actualiza draws it.
    ListarDesplazadas();
    // The generator is offered for a move of more than two changes that can be made.
    v.BPonerDesplazadas->setVisible(ListaCambios().NumMovimientos > 2 && !v.Explicacion.MovimientoImposible);
    // An impossible move can only be rejected.
    if (v.Explicacion.MovimientoImposible) v.BPoner->hide();
  }
  v.Actualiza();
  v.setWindowState(v.windowState() | Qt::WindowMaximized);
  if (modo == 1) v.AjustarLista();
  QApplication::restoreOverrideCursor();
  const int r = EjecutarModal(v);
  if (MainForm) MainForm->PonerEstado("");
  // Mode 2 negates the index so the caller can tell it from the plain codes: Poner on record 4
  // gives -4.
  if (r == 1) return modo == 2 ? -AlternativaActual : AlternativaActual;
  return r == 3 || r == 6 ? r : 2;
}
