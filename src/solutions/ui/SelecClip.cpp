/*
 * Builds the "Selección" dialog for copying timetables to the clipboard and reads its choices into
 * a TOpcionesPortapapeles. The window title is put together from the view kind given. The
 * department list appears only on teacher views and is filled from the data module's department
 * table when that table is open. CBMarcasClick keeps the markers and the headings apart when the
 * user ticks the markers. Opciones is read after the modal run and converts every text back to
 * CP1252.
 */
#include "solutions/ui/SelecClip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Traduccion.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "solutions/VistaHorario.h"

namespace {

// Only trailing blanks are removed. Leading ones stay part of the department name.
std::string SinBlancosDerecha(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

TFormSelecClip::TFormSelecClip(QWidget* owner, int32_t tipoVista) : QDialog(owner) {
  setObjectName("FormSelecClip");
  // The caption names what is copied: the window translates it, not TraducirForm.
  setProperty("textoVariable", true);
  const std::pair<const char*, const char*> sufijos[] = {{"", ""},
                                                          {"SClipProf", "de profesores"},
                                                          {"SClipGrup", "de grupos"},
                                                          {"SClipAula", "de horarios de aulas"},
                                                          {"SClipProfes", "de horarios de profesores"},
                                                          {"SClipGrupos", "de horarios de grupos"},
                                                          {"SClipAulas", "de horarios de aulas"}};
  // A view kind outside 1 to 6 uses entry 0, whose empty key leaves the bare title. Example:
  // tipoVista 2 gives the key "SClipGrup".
  const auto [clave, sufijo] = sufijos[tipoVista >= 1 && tipoVista <= 6 ? tipoVista : 0];
  // The title is built in CP1252 from translated pieces and converted once for the window.
  std::string titulo = Traduce("SSeleccion", "Selecci\xF3n");
  if (*clave) titulo += " " + Traduce(clave, sufijo);
  setWindowTitle(DesdeCp1252(titulo));
  auto* capas = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  EdDesde = new QLineEdit(this);
  EdDesde->setObjectName("EdDesde");
  EdHasta = new QLineEdit(this);
  EdHasta->setObjectName("EdHasta");
  rejilla->addWidget(Etiqueta(this, "LDesde", "Desde horario nº", EdDesde), 0, 0);
  rejilla->addWidget(EdDesde, 0, 1);
  rejilla->addWidget(Etiqueta(this, "LHasta", "hasta horario nº", EdHasta), 0, 2);
  rejilla->addWidget(EdHasta, 0, 3);
  EdAbrevHorarios = new QLineEdit(this);
  EdAbrevHorarios->setObjectName("EdAbrevHorarios");
  rejilla->addWidget(Etiqueta(this, "LAbrevHorarios", "Solo los siguientes horarios (abreviaturas separadas por comas)",
                              EdAbrevHorarios),
                     1, 0, 1, 4);
  rejilla->addWidget(EdAbrevHorarios, 2, 0, 1, 4);
  EdDepart = new QComboBox(this);
  EdDepart->setObjectName("EdDepart");
  EdDepart->setEditable(true);
  LDepart = Etiqueta(this, "LDepart", "Departamento:", EdDepart);
  rejilla->addWidget(LDepart, 3, 0);
  rejilla->addWidget(EdDepart, 3, 1, 1, 3);
  capas->addLayout(rejilla);
  // Only the teacher views, one teacher or all teachers, get the department field.
  const bool profesores = tipoVista == VISTA_PROF || tipoVista == VISTA_PROFES;
  LDepart->setVisible(profesores);
  EdDepart->setVisible(profesores);
  // With no data module, or the department table closed, the list stays empty and a department can
  // still be typed.
  if (profesores && DataMod && DataMod->TablaDepart.Activa()) {
    Tabla& t = DataMod->TablaDepart;
    for (int i = 0, n = t.NumeroRegistros(); i < n; ++i) EdDepart->addItem(DesdeCp1252(t.TextoVisible(i, "DEP")));
  }
  // Cleared so no department is chosen until the user types or picks one; an empty field gives an
  // empty department.
  EdDepart->setEditText(QString());

  CBHorActual = Casilla(this, "CBHorActual", "Solo horario actual", capas);
  CBIdent = Casilla(this, "CBIdent", "Incluir identificador de cada horario", capas);
  CBDias = Casilla(this, "CBDias", "Poner encabezamiento de días", capas);
  CBHoras = Casilla(this, "CBHoras", "Poner encabezamiento de horas", capas);
  CBMarcas = Casilla(this, "CBMarcas", "Añadir marcas de principio y fin de horario (para macro AutoDoc)", capas);
  // Markers start ticked. The other boxes start clear, so the defaults already agree with
  // CBMarcasClick.
  CBMarcas->setChecked(true);
  LTexto = new QLabel(QString::fromUtf8("Se copiarán los horarios en el portapapeles de Windows. Para convertir en tabla, "
                                        "pegar en un documento.        Las celdas se separan mediante tabuladores."),
                      this);
  LTexto->setObjectName("LTexto");
  LTexto->setWordWrap(true);
  capas->addWidget(LTexto);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  // Only a user click runs this, so the setChecked above does not clear anything.
  connect(CBMarcas, &QCheckBox::clicked, this, &TFormSelecClip::CBMarcasClick);
  // Width fixed at 460; height taken from the layout so the wrapped note fits.
  resize(460, sizeHint().height());
}

void TFormSelecClip::CBMarcasClick() {
  // Unticking the markers leaves the other boxes as they are.
  if (!CBMarcas->isChecked()) return;
  for (QCheckBox* c : {CBIdent, CBDias, CBHoras}) c->setChecked(false);
}

TOpcionesPortapapeles TFormSelecClip::Opciones() const {
  TOpcionesPortapapeles o;
  o.SoloActual = CBHorActual->isChecked();
  // Both range ends go through NumeroDeTexto on the raw text; empty or non-numeric input gets
  // whatever value it returns.
  o.Desde = NumeroDeTexto(ACp1252(EdDesde->text()));
  o.Hasta = NumeroDeTexto(ACp1252(EdHasta->text()));
  o.Identificador = CBIdent->isChecked();
  o.Dias = CBDias->isChecked();
  o.Horas = CBHoras->isChecked();
  o.Marcas = CBMarcas->isChecked();
  o.Abreviaturas = ACp1252(EdAbrevHorarios->text());
  // isHidden reflects the explicit setVisible(false) even before the dialog is shown. So only
  // teacher views set a department, and other views leave the field at its default.
  if (!EdDepart->isHidden()) o.Departamento = SinBlancosDerecha(ACp1252(EdDepart->currentText()));
  return o;
}
