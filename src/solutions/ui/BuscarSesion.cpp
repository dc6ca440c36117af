/*
 * Builds the session search dialog: editable drop-downs for subject, teacher, group and room, a
 * box for the session length and a box for the kind, each paired with a label in a grid. While the
 * dialog exists, FormBuscarSesion points to it. PedirBusquedaSesion shows it modally. Only when it
 * is closed with OK are the typed values copied into TextosSesion, trimmed and cut to their field
 * lengths.
 */
#include "solutions/ui/BuscarSesion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "solutions/DescripcionSesion.h"

// Set by the constructor and cleared by the destructor only while it still points to that dialog.
TFormBuscarSesion* FormBuscarSesion = nullptr;

namespace {

using Columnas = std::vector<std::string>;

// An editable list of abbreviations whose drop-down shows each row's columns, ordered by
// abbreviation as the data module's list tables are.
QComboBox* ListaConsulta(QWidget* padre, const char* nombre, std::vector<Columnas> filas, const std::string& titulo) {
  // Rows are vectors of strings, so the sort compares the abbreviation first and then the columns
  // after it.
  std::sort(filas.begin(), filas.end());
  auto* combo = new QComboBox(padre);
  combo->setObjectName(nombre);
  combo->setEditable(true);
  // Typed text is never added to the list; the current text is read as typed.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // The column count comes from the first row, and every row must have at least as many columns.
  // With no rows there is a single empty column.
  const int columnas = filas.empty() ? 1 : static_cast<int>(filas.front().size());
  auto* modelo = new QStandardItemModel(static_cast<int>(filas.size()), columnas, combo);
  for (size_t f = 0; f < filas.size(); ++f)
    for (int c = 0; c < columnas; ++c)
      modelo->setItem(static_cast<int>(f), c, new QStandardItem(DesdeCp1252(filas[f][c])));
  auto* vista = new QTableView(combo);
  vista->horizontalHeader()->hide();
  vista->verticalHeader()->hide();
  vista->setSelectionBehavior(QAbstractItemView::SelectRows);
  combo->setModel(modelo);
  // The table view as popup shows every column, while the edit field shows column 0, the
  // abbreviation.
  combo->setView(vista);
  combo->setModelColumn(0);
  vista->resizeColumnsToContents();
  vista->setMinimumWidth(320);
  combo->setToolTip(DesdeCp1252(titulo));
  // The box starts with no item and an empty text, so a field left untouched passes an empty
  // value.
  combo->setCurrentIndex(-1);
  combo->setEditText(QString());
  return combo;
}

std::vector<Columnas> Filas(const TEntidad* entidades, int32_t cuenta, bool grupos) {
  std::vector<Columnas> filas;
  for (int32_t i = 0; i < cuenta; ++i) {
    const TEntidad& e = entidades[i];
    // Free records are left out of the list.
    if (e.Numero == NO_USADO) continue;
    if (grupos) filas.push_back({LeerCadena(e.ABREV), LeerCadena(e.NIVEL), LeerCadena(e.CURSO), LeerCadena(e.GRUPO)});
    else filas.push_back({LeerCadena(e.ABREV), LeerCadena(e.NOMBRE)});
  }
  return filas;
}

// A typed text as TextosSesion keeps it: blanks trimmed, cut to the field.
template <size_t N>
void Poner(char (&campo)[N], const QString& texto, size_t largo) {
  // "  MAT1  " becomes "MAT1". A longer text is cut to `largo` bytes after the conversion to
  // Windows-1252.
  PonerCadena(campo, ACp1252(texto.trimmed()).substr(0, largo));
}

}  // namespace

TFormBuscarSesion::TFormBuscarSesion(QWidget* owner) : QDialog(owner) {
  setObjectName("FormBuscarSesion");
  setWindowTitle("Buscar sesion");
  // Registers the dialog globally while it lives.
  FormBuscarSesion = this;
  auto* capas = new QVBoxLayout(this);
  auto* titulo = new QLabel(QString::fromUtf8("Buscar una sesión con las siguientes características:"), this);
  titulo->setObjectName("LBuscar");
  capas->addWidget(titulo);
  std::vector<Columnas> asignaturas;
  for (int32_t i = 0; i < NumNomAsig; ++i)
    if (NomAsigs[i].Numero != NO_USADO) asignaturas.push_back({LeerCadena(NomAsigs[i].ABREV), LeerCadena(NomAsigs[i].NOMBRE)});
  CBAsig = ListaConsulta(this, "CBAsig", asignaturas, Traduce("SListaNomAsig", "Lista de nombres de asignaturas"));
  CBProf = ListaConsulta(this, "CBProf", Filas(Profesores, NumProfesores, false), Traduce("SListaProf", "Lista de profesores"));
  CBGrupo = ListaConsulta(this, "CBGrupo", Filas(Grupos, NumGrupos, true), Traduce("SListaGrup", "Lista de grupos"));
  CBAula = ListaConsulta(this, "CBAula", Filas(Aulas, NumAulas, false), Traduce("SListaAulas", "Lista de aulas"));
  EdSesion = new QLineEdit(this);
  EdSesion->setObjectName("EdSesion");
  // Four characters, the length PasarATextosSesion keeps for Duracion.
  EdSesion->setMaxLength(4);
  wwDBComboBoxTipo = new QComboBox(this);
  wwDBComboBoxTipo->setObjectName("wwDBComboBoxTipo");
  wwDBComboBoxTipo->setEditable(true);
  wwDBComboBoxTipo->addItems({"", "G", "B"});
  // Accepts only an empty kind, G or B.
  wwDBComboBoxTipo->setValidator(new QRegularExpressionValidator(QRegularExpression("[GB]?"), wwDBComboBoxTipo));
  auto* rejilla = new QGridLayout;
  const std::pair<const char*, const char*> rotulos[] = {{"LAsig", "Asig:"},   {"LProf", "Prof:"},
                                                          {"LGrupo", "Grupo:"}, {"LAula", "Aula:"},
                                                          {"LSesion", "Sesión:"}, {"LTipo", "Tipo:"}};
  QWidget* campos[] = {CBAsig, CBProf, CBGrupo, CBAula, EdSesion, wwDBComboBoxTipo};
  // Label i belongs to field i, so the two arrays must stay in the same order.
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(QString::fromUtf8(rotulos[i].second), this);
    l->setObjectName(rotulos[i].first);
    l->setBuddy(campos[i]);
    rejilla->addWidget(l, i, 0);
    rejilla->addWidget(campos[i], i, 1);
  }
  capas->addLayout(rejilla);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
}

TFormBuscarSesion::~TFormBuscarSesion() {
  // The pointer is cleared only when it still names this dialog, so a newer dialog's registration
  // is kept.
  if (FormBuscarSesion == this) FormBuscarSesion = nullptr;
}

void TFormBuscarSesion::PasarATextosSesion() const {
  // Abbreviations are cut to 10 characters, the length to 4 and the kind to 1.
  Poner(TextosSesion.Asig, CBAsig->currentText(), 10);
  Poner(TextosSesion.Prof, CBProf->currentText(), 10);
  Poner(TextosSesion.Grupo, CBGrupo->currentText(), 10);
  Poner(TextosSesion.Aula, CBAula->currentText(), 10);
  Poner(TextosSesion.Duracion, EdSesion->text(), 4);
  Poner(TextosSesion.Tipo, wwDBComboBoxTipo->currentText(), 1);
}

bool PedirBusquedaSesion(QWidget* owner) {
  TFormBuscarSesion dialogo(owner);
  TraducirForm(&dialogo);
  // Cancel leaves TextosSesion untouched.
  if (EjecutarModal(dialogo) != 1) return false;
  dialogo.PasarATextosSesion();
  return true;
}
