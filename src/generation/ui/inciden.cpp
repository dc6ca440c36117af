/*
 * Builds the incidents window: a caption with Imprimir and Cerrar buttons over a one-column,
 * read-only grid. AbrirTabla fills the grid with one row per text that LeerTablaInciden reads from
 * a folder, and CerrarTabla empties it. Printing goes through the main window, and the global
 * FormIncidencias is cleared when the instance it points to is destroyed.
 */
#include "generation/ui/inciden.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "generation/TablaInciden.h"
#include "model/Traduccion.h"
#include "platform/ui/TextoQt.h"
#include "shell/ui/Main.h"

// Points to the open incidents window; null when none has been made or it was destroyed.
TFormIncidencias* FormIncidencias = nullptr;

TFormIncidencias::TFormIncidencias(QWidget* owner) : QDialog(owner) {
  setObjectName("FormIncidencias");
  setWindowTitle(QString::fromUtf8("Incidencias en la generación"));
  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  auto* texto = new QLabel(QString::fromUtf8("Durante la generación se han producido algunas incidencias"), this);
  texto->setObjectName("LIncidencias");
  cabecera->addWidget(texto, 1);
  BImprimir = new QPushButton(QString::fromUtf8("&Imprimir"), this);
  BImprimir->setObjectName("BImprimir");
  BCerrar = new QPushButton(QString::fromUtf8("&Cerrar"), this);
  BCerrar->setObjectName("BCerrar");
  cabecera->addWidget(BImprimir);
  cabecera->addWidget(BCerrar);
  raiz->addLayout(cabecera);
  // Starts with no rows; AbrirTabla sets the row count.
  wwDBGridIncidencias = new QTableWidget(0, 1, this);
  wwDBGridIncidencias->setObjectName("wwDBGridIncidencias");
  // Not "SADVERTENCIAS", the findings' header: the language file reads keys without regard to
  // case, and each of the two has its own text.
  wwDBGridIncidencias->setHorizontalHeaderLabels({DesdeCp1252(Traduce("SColAdvertencias", "Advertencias"))});
  wwDBGridIncidencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGridIncidencias->setWordWrap(true);
  wwDBGridIncidencias->horizontalHeader()->setStretchLastSection(true);
  // Rows grow to the height of their wrapped text.
  wwDBGridIncidencias->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  raiz->addWidget(wwDBGridIncidencias);
  setFixedSize(640, 400);
  // Cerrar ends the dialog as accepted.
  connect(BCerrar, &QPushButton::clicked, this, &QDialog::accept);
  connect(BImprimir, &QPushButton::clicked, this, [this] { BImprimirClick(); });
}

TFormIncidencias::~TFormIncidencias() {
  // Cleared only while it still names this instance, so destroying another instance leaves it
  // alone.
  if (FormIncidencias == this) FormIncidencias = nullptr;
}

void TFormIncidencias::AbrirTabla(const std::string& carpeta) {
  const std::vector<TFilaIncidencia> filas = LeerTablaInciden(carpeta);
  // Setting the count first replaces any earlier rows; an empty table leaves the grid empty.
  wwDBGridIncidencias->setRowCount(static_cast<int>(filas.size()));
  for (size_t i = 0; i < filas.size(); ++i)
    wwDBGridIncidencias->setItem(static_cast<int>(i), 0, new QTableWidgetItem(DesdeCp1252(filas[i].Texto)));
}

std::string TFormIncidencias::TituloTexto() const {
  const QTableWidgetItem* titulo = wwDBGridIncidencias->horizontalHeaderItem(0);
  // The header text is converted back to Cp1252; with no header item the result is an empty
  // string.
  return titulo ? ACp1252(titulo->text()) : "";
}

// Only the rows go; the header set in the constructor stays.
void TFormIncidencias::CerrarTabla() { wwDBGridIncidencias->setRowCount(0); }

void TFormIncidencias::BImprimirClick() {
  // The main window's print command prints the list while this window is the active one.
  if (MainForm) MainForm->FilePrint();
}
