/*
 * Edits the texts printed on timetables: four words in line edits, the seven day names, each hour
 * row's label, text, start and duration, and the text of each day and row. Each table cell is cut
 * to its length, written into the global arrays as soon as its edit ends, and then Rellenar
 * redraws all three tables from those globals. The rellenando_ flag keeps Rellenar's own changes
 * from being taken as edits. The four words are stored only by OK, which also saves them to the
 * language file. MostrarCambioTextos creates, translates, runs and frees the dialog.
 */
#include "shell/ui/Idioma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"

TFormCambioIdioma* FormCambioIdioma = nullptr;

namespace {

// Longest text typed into each kind of cell.
constexpr int LARGO_ETIQUETA = 3;
constexpr int LARGO_TEXTO_TABLA = 15;
// Five characters fit a start typed as hh:mm.
constexpr int LARGO_INICIO = 5;
// Three characters fit a duration in minutes (mmm).
constexpr int LARGO_DURACION = 3;

// Builds a table with the given rows and column headings, no row numbers, and rows 20 pixels high.
QTableWidget* Tabla(const char* nombre, int filas, const QStringList& columnas) {
  auto* t = Nombrado(new QTableWidget(filas, static_cast<int>(columnas.size())), nombre);
  t->setHorizontalHeaderLabels(columnas);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setDefaultSectionSize(20);
  return t;
}

// The model keeps its texts in CP1252; every cell and field is converted through here.
QString Texto(const char* campo) { return DesdeCp1252(campo); }

}  // namespace

TFormCambioIdioma::TFormCambioIdioma(QWidget* owner) : QDialog(owner) {
  setObjectName("FormCambioIdioma");
  setWindowTitle(QString::fromUtf8("Cambio de idioma"));

  LHorario = Etiqueta(nullptr, "LHorario", "Horario:");
  EdHorario = Nombrado(new QLineEdit, "EdHorario");
  LProfesor = Etiqueta(nullptr, "LProfesor", "Profesor:");
  EdProf = Nombrado(new QLineEdit, "EdProf");
  LGrupo = Etiqueta(nullptr, "LGrupo", "Grupo:");
  EdGrup = Nombrado(new QLineEdit, "EdGrup");
  LAula = Etiqueta(nullptr, "LAula", "Aula:");
  EdAula = Nombrado(new QLineEdit, "EdAula");
  LDIAS = Etiqueta(nullptr, "LDIAS", "DIAS");
  // The number and text headings are shared by the days table and the hours table.
  const QString numero = DesdeCp1252(Traduce("SNum", "N\xBA")), texto = DesdeCp1252(Traduce("STexto", "Texto"));
  OvcTableDias = Tabla("OvcTableDias", 7, {numero, texto});
  LHORAS = Etiqueta(nullptr, "LHORAS", "HORAS");
  OvcTableHoras = Tabla("OvcTableHoras", FILAS_HORA,
                        {numero, texto, DesdeCp1252(Traduce("SHoraHhMm", "Hora (hh:mm)")),
                         DesdeCp1252(Traduce("SDuracionMmm", "Duraci\xF3n (mmm)"))});
  LDuracion = Etiqueta(nullptr, "LDuracion", QString::fromUtf8("Duración"));
  LTexto = Etiqueta(nullptr, "LTexto", "Texto");
  Linicio = Etiqueta(nullptr, "Linicio", "Inicio");
  // Column 0 holds each row's label and columns 1 to 7 hold the days. The day headings are left
  // blank here and set by MostrarNombresDias.
  OvcTableDiasHoras = Tabla("OvcTableDiasHoras", FILAS_HORA, {"", "", "", "", "", "", "", ""});
  const char* nombresDias[7] = {"LLunes", "LMartes", "LMiercoles", "LJueves", "LViernes", "LSabado", "LDomingo"};
  // The day labels start empty and take their names in MostrarNombresDias.
  for (int d = 0; d < 7; ++d) LDias[d] = Etiqueta(nullptr, nombresDias[d], "");
  BOK = Nombrado(new QPushButton("OK"), "BOK");
  BOK->setDefault(true);

  auto* palabras = new QGridLayout;
  QWidget* filas[4][2] = {{LHorario, EdHorario}, {LProfesor, EdProf}, {LGrupo, EdGrup}, {LAula, EdAula}};
  for (int i = 0; i < 4; ++i) {
    palabras->addWidget(filas[i][0], i, 0);
    palabras->addWidget(filas[i][1], i, 1);
  }
  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(palabras);
  izquierda->addWidget(LDIAS);
  izquierda->addWidget(OvcTableDias);
  auto* cabeceraHoras = new QHBoxLayout;
  cabeceraHoras->addWidget(LHORAS);
  cabeceraHoras->addWidget(LTexto);
  cabeceraHoras->addWidget(Linicio);
  cabeceraHoras->addWidget(LDuracion);
  auto* centro = new QVBoxLayout;
  centro->addLayout(cabeceraHoras);
  centro->addWidget(OvcTableHoras);
  auto* cabeceraDias = new QHBoxLayout;
  cabeceraDias->addSpacing(40);
  for (QLabel* l : LDias) cabeceraDias->addWidget(l);
  auto* derecha = new QVBoxLayout;
  derecha->addLayout(cabeceraDias);
  derecha->addWidget(OvcTableDiasHoras);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda);
  cuerpo->addLayout(centro);
  cuerpo->addLayout(derecha, 1);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(cuerpo);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BOK);
  todo->addLayout(botones);
  setFixedSize(1280, 640);

  // Sets each column's width and makes the table at least as wide as their sum plus 24. For
  // example, {30, 150} gives a minimum width of 204.
  auto anchos = [](QTableWidget* t, std::initializer_list<int> columnas) {
    int c = 0, total = 0;
    for (int ancho : columnas) {
      t->setColumnWidth(c++, ancho);
      total += ancho;
    }
    t->setMinimumWidth(total + 24);
  };
  anchos(OvcTableDias, {30, 150});
  anchos(OvcTableHoras, {40, 130, 90, 100});
  OvcTableDiasHoras->setColumnWidth(0, 40);
  for (int d = 1; d <= 7; ++d) OvcTableDiasHoras->setColumnWidth(d, 80);

  // itemChanged also fires when code sets an item or its text, which is why CeldaEditada first
  // checks rellenando_.
  for (QTableWidget* t : {OvcTableDias, OvcTableHoras, OvcTableDiasHoras})
    connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) { CeldaEditada(t, item); });
  connect(BOK, &QPushButton::clicked, this, &TFormCambioIdioma::BOKClick);

  FormCreate();
}

void TFormCambioIdioma::FormCreate() {
  // The words and day names are translated before they are copied into the fields, so the dialog
  // opens on the current language.
  TraducirPalabras();
  TraducirNombresDias();
  EdHorario->setText(Texto(PalabraHorario));
  EdProf->setText(Texto(PalabraProfesor));
  EdGrup->setText(Texto(PalabraGrupo));
  EdAula->setText(Texto(PalabraAula));
  Rellenar();
  MostrarNombresDias();
  // Whole hours only: the rows of second halves are not edited.
  for (int r = 1; r < FILAS_HORA; r += 2) {
    OvcTableHoras->setRowHidden(r, MediasHoras == 0);
    OvcTableDiasHoras->setRowHidden(r, MediasHoras == 0);
  }
}

void TFormCambioIdioma::Rellenar() {
  // While this is set, the item changes caused by filling are not written back into the globals.
  rellenando_ = true;
  // An existing cell is rewritten only when its text differs, which avoids needless itemChanged
  // signals. A new cell is created, and made read-only when editable is false.
  auto poner = [](QTableWidget* t, int fila, int columna, const QString& texto, bool editable = true) {
    if (QTableWidgetItem* item = t->item(fila, columna)) {
      if (item->text() != texto) item->setText(texto);
      return;
    }
    auto* item = new QTableWidgetItem(texto);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    t->setItem(fila, columna, item);
  };
  for (int d = 0; d < 7; ++d) {
    // The day-number column is fixed at 1 to 7 and cannot be edited.
    poner(OvcTableDias, d, 0, QString::number(d + 1), false);
    poner(OvcTableDias, d, 1, Texto(NombresDias[d]));
  }
  for (int r = 0; r < FILAS_HORA; ++r) {
    const THora& h = TablaHoras[r];
    poner(OvcTableHoras, r, 0, Texto(h.Etiqueta));
    poner(OvcTableHoras, r, 1, Texto(h.Texto));
    poner(OvcTableHoras, r, 2, Texto(h.Inicio));
    poner(OvcTableHoras, r, 3, Texto(h.Duracion));
    // The same row label is shown in both the hours table and the day-hour table.
    poner(OvcTableDiasHoras, r, 0, Texto(h.Etiqueta));
    for (int d = 0; d < 7; ++d) poner(OvcTableDiasHoras, r, d + 1, Texto(TextosDiaHora[d][r]));
  }
  rellenando_ = false;
}

void TFormCambioIdioma::MostrarNombresDias() {
  for (int d = 0; d < 7; ++d) {
    LDias[d]->setText(Texto(NombresDias[d]));
    // The day-hour table's own headings follow the labels above it.
    OvcTableDiasHoras->setHorizontalHeaderItem(d + 1, new QTableWidgetItem(Texto(NombresDias[d])));
  }
}

void TFormCambioIdioma::CeldaEditada(QTableWidget* tabla, QTableWidgetItem* item) {
  // Ignores the changes made by Rellenar itself.
  if (rellenando_) return;
  const int fila = item->row(), columna = item->column();
  const std::string texto = ACp1252(item->text());
  if (tabla == OvcTableDias) {
    // Only the name column of the days table is stored; the number column is read-only.
    if (columna != 1) return;
    // The day name is cut to LARGO_PALABRA - 1 characters, then the labels and day-hour headings
    // show it at once.
    PonerCadena(NombresDias[fila], Recortar(texto, LARGO_PALABRA - 1));
    MostrarNombresDias();
  } else if (tabla == OvcTableHoras) {
    THora& h = TablaHoras[fila];
    switch (columna) {
      case 0: PonerCadena(h.Etiqueta, Recortar(texto, LARGO_ETIQUETA)); break;
      case 1: PonerCadena(h.Texto, Recortar(texto, LARGO_TEXTO_TABLA)); break;
      // Start and duration go through their own setters rather than a plain copy, so the stored
      // value may differ from what was typed.
      case 2: PonerInicioHora(h, Recortar(texto, LARGO_INICIO)); break;
      case 3: PonerDuracionHora(h, Recortar(texto, LARGO_DURACION)); break;
      default: return;
    }
  } else if (columna == 0) {
    PonerCadena(TablaHoras[fila].Etiqueta, Recortar(texto, LARGO_ETIQUETA));
  } else {
    // Column d + 1 belongs to day d. For example, column 3, row 4 writes TextosDiaHora[2][4].
    PonerCadena(TextosDiaHora[columna - 1][fila], Recortar(texto, LARGO_TEXTO_TABLA));
  }
  // Show what was kept; the label column appears in two tables.
  Rellenar();
}

int MostrarCambioTextos(QWidget* owner) {
  // The global points to the dialog only while it runs and is reset once the dialog is freed.
  FormCambioIdioma = new TFormCambioIdioma(owner);
  TraducirForm(FormCambioIdioma);
  int resultado = EjecutarModal(*FormCambioIdioma);
  delete FormCambioIdioma;
  FormCambioIdioma = nullptr;
  return resultado;
}

void TFormCambioIdioma::BOKClick() {
  // Only OK stores the four words; closing the dialog any other way drops them, while table edits
  // have already taken effect.
  PonerCadena(PalabraHorario, ACp1252(EdHorario->text()));
  PonerCadena(PalabraProfesor, ACp1252(EdProf->text()));
  PonerCadena(PalabraGrupo, ACp1252(EdGrup->text()));
  PonerCadena(PalabraAula, ACp1252(EdAula->text()));
  GuardarPalabrasEnIdioma();
  accept();
}
