/*
 * Builds the add-rooms dialog on the shared add-entities base. It adds a one-character building
 * field and a capacity spin box to the block panel, then finishes the grid and help text through
 * Terminar. It extends the base's block with those two values, so block additions carry them.
 */
#include "dataentry/ui/AnadirAulas.h"

#include <QLineEdit>
#include <QSpinBox>

#include "model/Traduccion.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"

TFormAnadirAulas::TFormAnadirAulas(QWidget* owner) : TFormAnadirEntidades(owner, TipoAltas::Aulas) {
  setObjectName("FormAnadirAulas");
  setWindowTitle(QString::fromUtf8("Añadir aulas"));
  // The room count reuses the base's EdNumProf field under a room label.
  AnadirCampo("LNumAulas", "N\xFAmero de aulas:", EdNumProf);
  EdEdificio = new QLineEdit(PanelBloque);
  EdEdificio->setObjectName("EdEdificio");
  EdEdificio->setMaxLength(1);  // the building field keeps one character
  AnadirCampo("LEdificio", "Edificio:", EdEdificio);
  EdMaxAlumAula = new QSpinBox(PanelBloque);
  EdMaxAlumAula->setObjectName("EdMaxAlumAula");
  // The capacity can range from 0 to 500 and starts at 40.
  EdMaxAlumAula->setRange(0, 500);
  EdMaxAlumAula->setValue(40);
  AnadirCampo("LMaxAlumAula", "M\xE1ximo de alumnos por aula: ", EdMaxAlumAula);
  Terminar("DBGridAulas",
           "Se pueden a\xF1" "adir bloques de aulas utilizando el esquema de la izquierda o escribir las aulas una a una.",
           "Au", Traduce("SAula", "Aula"));
  PrepararAltas(TipoAltas::Aulas);
  TraducirTitulos();
}

void TFormAnadirAulas::TraducirTitulos() {
  // Only NOMBRE gets a width (30 characters); the other columns keep the grid's width.
  Rejilla->Modelo()->PonerColumnas({{"ABREV", Traduce("SAbrev", "Abrev")},
                                    {"NOMBRE", Traduce("SNombre", "Nombre"), 30},
                                    {"MAXALUM", Traduce("SNalum", "N\xBA~" "Alum")},
                                    {"EDIFICIO", Traduce("SEdif", "Edif")}});
}

// Takes the base's block and adds the building text, converted to Windows-1252, and the capacity
// as it is set now.
BloqueAltas TFormAnadirAulas::Bloque() const {
  BloqueAltas b = TFormAnadirEntidades::Bloque();
  b.Edificio = ACp1252(EdEdificio->text());
  b.MaxAlumnos = EdMaxAlumAula->value();
  return b;
}
