/*
 * Builds the swap dialog's two pages and copies what the user typed into the shared
 * DatosIntercambio record. The constructor fills each look-up from the model's records in use,
 * wires each page's OK to its own answer and both Cancels to 2, and keeps the default button on
 * the page shown. LeerDatos reads the widgets as they stand: the spin values lose one, so they
 * count from 0, and each combo's trimmed text is stored in Cp1252 in a fixed field.
 */
#include "solutions/ui/Intercambiar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "solutions/Intercambiar.h"
#include "solutions/VistaHorario.h"

TFormIntercambiar* FormIntercambiar = nullptr;

namespace {

// The abbreviations of the records in use, in alphabetical order (the look-up lists).
template <class T>
QStringList Abreviaturas(const T* registros, int32_t cuenta) {
  // Records whose Numero is NO_USADO are skipped. Sorting orders the list for display, and
  // removeDuplicates leaves one entry when two records share an abbreviation.
  QStringList r;
  for (int32_t i = 0; i < cuenta; ++i)
    if (registros[i].Numero != NO_USADO) r << DesdeCp1252(LeerCadena(registros[i].ABREV));
  r.sort();
  r.removeDuplicates();
  return r;
}

// Editable, but typed text is never added to the list. The index is set to -1 so no item is
// selected and the edit shows "*" (match anything) or stays empty.
QComboBox* Busqueda(QWidget* padre, const char* nombre, const QStringList& lista, bool conAsterisco) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  if (conAsterisco) c->addItem("*");
  c->addItems(lista);
  c->setCurrentIndex(-1);
  c->setEditText(conAsterisco ? "*" : "");
  // Ten characters keeps the text within the char[11] fields Copiar writes, leaving room for the
  // terminator.
  c->lineEdit()->setMaxLength(10);
  return c;
}

// The range starts at 0 because 0 means the whole band; LeerDatos turns 0 into -1 and 3 into 2.
QSpinBox* Numero(QWidget* padre, const char* nombre, int maximo) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(nombre);
  s->setRange(0, maximo);
  return s;
}

// Trimming keeps spaces typed around a pattern out of the stored field.
void Copiar(char (&campo)[11], const QComboBox* c) { PonerCadena(campo, ACp1252(c->currentText().trimmed())); }

}  // namespace

TFormIntercambiar::TFormIntercambiar(QWidget* owner, const TEntidad* entidades, int32_t entidad) : QDialog(owner) {
  setObjectName("FormIntercambiar");
  setWindowTitle("Intercambiar");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no border icons
  auto* capas = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  capas->addWidget(PageControl);
  // The lists are taken once, when the dialog is built; records changed later do not appear until
  // it is built again.
  const QStringList profes = Abreviaturas(Profesores, NumProfesores), grupos = Abreviaturas(Grupos, NumGrupos),
                    aulas = Abreviaturas(Aulas, NumAulas), asigs = Abreviaturas(NomAsigs, NumNomAsig);

  TabDiasHoras = new QWidget(PageControl);
  TabDiasHoras->setObjectName("TabDiasHoras");
  auto* dh = new QGridLayout(TabDiasHoras);
  EdDia1 = Numero(TabDiasHoras, "EdDia1", NumDias);
  // Hours are capped at 20 whatever the number of hours in a day.
  EdHora1 = Numero(TabDiasHoras, "EdHora1", 20);
  EdDia2 = Numero(TabDiasHoras, "EdDia2", NumDias);
  EdHora2 = Numero(TabDiasHoras, "EdHora2", 20);
  // The literal is split after the escape so the following "a" is not read as part of the hex
  // escape, which would swallow every hex digit.
  dh->addWidget(Etiqueta(TabDiasHoras, "LDia1", "D\xC3\xAD" "a:"), 0, 0);
  dh->addWidget(EdDia1, 0, 1);
  dh->addWidget(Etiqueta(TabDiasHoras, "LHora1", "Hora:"), 0, 2);
  dh->addWidget(EdHora1, 0, 3);
  dh->addWidget(Etiqueta(TabDiasHoras, "LCon", "con"), 1, 0, 1, 4, Qt::AlignCenter);
  dh->addWidget(Etiqueta(TabDiasHoras, "LDia2", "D\xC3\xAD" "a:"), 2, 0);
  dh->addWidget(EdDia2, 2, 1);
  dh->addWidget(Etiqueta(TabDiasHoras, "LHora2", "Hora:"), 2, 2);
  dh->addWidget(EdHora2, 2, 3);
  auto* nota = Etiqueta(TabDiasHoras, "LNota", "Poner 0 en d\xC3\xAD" "as o en horas para que el cambio afecte a toda la banda");
  nota->setWordWrap(true);
  dh->addWidget(nota, 3, 0, 1, 4);
  dh->addWidget(Etiqueta(TabDiasHoras, "LPara", "para:"), 4, 0);
  CBProf = Busqueda(TabDiasHoras, "CBProf", profes, true);
  CBGrupo = Busqueda(TabDiasHoras, "CBGrupo", grupos, true);
  CBAula = Busqueda(TabDiasHoras, "CBAula", aulas, true);
  dh->addWidget(Etiqueta(TabDiasHoras, "LProf", "Prof:"), 5, 0);
  dh->addWidget(CBProf, 5, 1, 1, 3);
  dh->addWidget(Etiqueta(TabDiasHoras, "LGrupo", "Grupo:"), 6, 0);
  dh->addWidget(CBGrupo, 6, 1, 1, 3);
  dh->addWidget(Etiqueta(TabDiasHoras, "LAula", "Aula:"), 7, 0);
  dh->addWidget(CBAula, 7, 1, 1, 3);
  dh->addLayout(FilaOkCancelar(TabDiasHoras, BOKdh, "BOKdh", BCancelardh, "BCancelardh", true), 8, 0, 1, 4);
  PageControl->addTab(TabDiasHoras, QString::fromUtf8("D\xC3\xAD" "as y horas"));

  TabTextoLibre = new QWidget(PageControl);
  TabTextoLibre->setObjectName("TabTextoLibre");
  auto* pr = new QGridLayout(TabTextoLibre);
  CBAsig1 = Busqueda(TabTextoLibre, "CBAsig1", asigs, false);
  CBGrupo1 = Busqueda(TabTextoLibre, "CBGrupo1", grupos, false);
  CBProf1 = Busqueda(TabTextoLibre, "CBProf1", profes, false);
  CBAsig2 = Busqueda(TabTextoLibre, "CBAsig2", asigs, false);
  CBGrupo2 = Busqueda(TabTextoLibre, "CBGrupo2", grupos, false);
  CBProf2 = Busqueda(TabTextoLibre, "CBProf2", profes, false);
  // fila advances one row per widget pair. The first triple takes rows 0-2, "con" row 3, the
  // second triple rows 4-6 and the OK row 7.
  int fila = 0;
  const char* nombres[2][3] = {{"LAsig1", "LGrupo1", "LProf1"}, {"LAsig2", "LGrupo2", "LProf2"}};
  for (int par = 0; par < 2; ++par) {
    if (par > 0) pr->addWidget(Etiqueta(TabTextoLibre, "LCon2", "con"), fila++, 0, 1, 2, Qt::AlignCenter);
    pr->addWidget(Etiqueta(TabTextoLibre, nombres[par][0], "Asignatura:"), fila, 0);
    pr->addWidget(par == 0 ? CBAsig1 : CBAsig2, fila++, 1);
    pr->addWidget(Etiqueta(TabTextoLibre, nombres[par][1], "Grupo:"), fila, 0);
    pr->addWidget(par == 0 ? CBGrupo1 : CBGrupo2, fila++, 1);
    pr->addWidget(Etiqueta(TabTextoLibre, nombres[par][2], "de profesor:"), fila, 0);
    pr->addWidget(par == 0 ? CBProf1 : CBProf2, fila++, 1);
  }
  pr->addLayout(FilaOkCancelar(TabTextoLibre, BOKProfes, "BOKProfes", BCancelarProfes, "BCancelarProfes", true), fila,
                0, 1, 2);
  PageControl->addTab(TabTextoLibre, "Profesores");

  // The answers tell the caller which page was confirmed: 1 for days and hours, 6 for teachers.
  connect(BOKdh, &QPushButton::clicked, this, [this] { done(1); });
  connect(BOKProfes, &QPushButton::clicked, this, [this] { done(6); });
  for (QPushButton* b : {BCancelardh, BCancelarProfes}) connect(b, &QPushButton::clicked, this, [this] { done(2); });
  // The default button is the OK of the page shown.
  auto porDefecto = [this] {
    // Only one OK may be the default, or Enter on one page would confirm the other page's request.
    const bool profesores = PageControl->currentWidget() == TabTextoLibre;
    BOKProfes->setDefault(profesores);
    BOKdh->setDefault(!profesores);
    RotularListasIntercambio();
  };
  connect(PageControl, &QTabWidget::currentChanged, this, porDefecto);
  // Called once here so a default exists before any tab change; it also sets the tooltips the
  // first time.
  porDefecto();

  // The pattern of the window's kind starts as the entity on view.
  QComboBox* propio = entidades == Profesores ? CBProf : entidades == Grupos ? CBGrupo : entidades == Aulas ? CBAula : nullptr;
  // The pattern box is chosen by comparing the array pointer with the model's teacher, group and
  // room arrays. Any other array, or an entity outside 0..count-1 such as -1, leaves the pattern
  // at "*".
  if (propio && entidad >= 0 && entidad < CuentaEntidades(entidades))
    propio->setEditText(DesdeCp1252(LeerCadena(entidades[entidad].ABREV)));
}

void TFormIntercambiar::RotularListasIntercambio() {
  // Each caption is looked up by key, with the Spanish text as the fallback.
  const QString asig = DesdeCp1252(Traduce("SListaNomAsig", "Lista de nombres de asignaturas"));
  const QString grupo = DesdeCp1252(Traduce("SListaGrup", "Lista de grupos"));
  const QString prof = DesdeCp1252(Traduce("SListaProf", "Lista de profesores"));
  for (QComboBox* c : {CBAsig1, CBAsig2}) c->setToolTip(asig);
  for (QComboBox* c : {CBGrupo, CBGrupo1, CBGrupo2}) c->setToolTip(grupo);
  for (QComboBox* c : {CBProf, CBProf1, CBProf2}) c->setToolTip(prof);
}

// The method is const yet writes the global DatosIntercambio, not a member. A day spin left at 0
// gives Dia1 = -1.
void TFormIntercambiar::LeerDatos() const {
  TDatosIntercambio& d = DatosIntercambio;
  d.Dia1 = EdDia1->value() - 1;
  d.Hora1 = EdHora1->value() - 1;
  d.Dia2 = EdDia2->value() - 1;
  d.Hora2 = EdHora2->value() - 1;
  Copiar(d.FiltroProf, CBProf);
  Copiar(d.FiltroGrupo, CBGrupo);
  Copiar(d.FiltroAula, CBAula);
  Copiar(d.Asig1, CBAsig1);
  Copiar(d.Grupo1, CBGrupo1);
  Copiar(d.Prof1, CBProf1);
  Copiar(d.Asig2, CBAsig2);
  Copiar(d.Grupo2, CBGrupo2);
  Copiar(d.Prof2, CBProf2);
}
