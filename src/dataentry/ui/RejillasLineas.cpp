#include "dataentry/ui/RejillasLineas.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "dataentry/TablasLineas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"

namespace {

ColumnaRejilla Busqueda(ColumnaRejilla c, Tabla& lista, std::vector<std::string> mostrados) {
  c.TablaBusqueda = &lista;
  c.CampoBusqueda = "ABREV";
  c.CamposMostrados = std::move(mostrados);
  return c;
}

ColumnaRejilla Numero() {
  ColumnaRejilla n{"N", Traduce("SNum", "N\xBA"), 4};
  n.SoloLectura = true;
  return n;
}

// A level or course of the teacher lines, chosen from the level/course list: the chosen
// row's other half fills its column.
ColumnaRejilla NivelCurso(const char* campo, const char* clave, const char* porDefecto, const char* otro) {
  ColumnaRejilla c{campo, Traduce(clave, porDefecto)};
  c.TablaBusqueda = &DataMod->TablaNivCur;
  c.CampoBusqueda = campo;
  c.CamposMostrados = {"NIVEL", "CURSO"};
  const std::string pareja = otro;
  c.AlCerrar = [pareja](Tabla& nivcur, Tabla& edicion, bool modificado) {
    if (modificado) edicion.Campo(pareja).PonerTexto(nivcur.Campo(pareja).Texto());
  };
  return c;
}

}  // namespace

std::vector<ColumnaRejilla> ColumnasLineas() {
  TDataMod& dm = *DataMod;
  const std::vector<std::string> asignatura = {"ABREV", "ABREV8", "NOMBRE"}, entidad = {"ABREV", "NOMBRE"};
  const std::string aula = Traduce("SAula", "Aula");
  std::vector<ColumnaRejilla> c = {Numero(),
                                   Busqueda({"ASIG", Traduce("SAsig", "Asig.")}, dm.TablaNomAsgList, asignatura),
                                   Busqueda({"GRUP", Traduce("SGrupo", "Grupo")}, dm.TablaGrupList, {"ABREV"}),
                                   Busqueda({"PROF", Traduce("SProf", "Prof.")}, dm.TablaProfList, entidad)};
  for (int k = 0; k < 5; ++k) {
    ColumnaRejilla sala = Busqueda({"AULA" + std::to_string(k), aula + std::to_string(k + 1)}, dm.TablaAulaList, entidad);
    sala.Visible = k == 0 || AulasAlter;
    c.push_back(sala);
  }
  const std::string conex = Traduce("SConex", "Conex"), flex = Traduce("SFlex", "Flex");
  std::vector<ColumnaRejilla> resto = {
      {"EDIFICIO", Traduce("SEdif", "Edif"), 3},
      Busqueda({"ACTIV", Traduce("SActiv", "Activ.")}, dm.TablaNomAsgList, asignatura),
      {"NALUM", Traduce("SNalum", "N\xBA~" "Alum"), 4},
      {"NHORAS", Traduce("SNHor", "N\xBA~Hor"), 4},
      {"SESI", Traduce("SSesiones", "Sesiones"), 12},
      {"TIPO", Traduce("STipo", "Tipo"), 3},
      {"NCON", conex, 4},
      {"SESICON", Traduce("SSesiones", "Sesiones") + "~" + Traduce("SConexion", "Conexi\xF3n"), 10},
      {"NCONFLEX", conex + "~" + flex, 4},
      {"NIVELCON", Traduce("SNivel", "Nivel") + "~" + Traduce("SCon", "C") + flex, 4},
  };
  for (ColumnaRejilla& col : resto)
    if (col.Campo == "NCONFLEX" || col.Campo == "NIVELCON") col.Visible = ConexFlex != 0;
  c.insert(c.end(), resto.begin(), resto.end());
  return c;
}

std::vector<ColumnaRejilla> ColumnasAsigProf() {
  TDataMod& dm = *DataMod;
  std::vector<ColumnaRejilla> c = {
      Numero(), Busqueda({"ASIG", Traduce("SAsig", "Asig.")}, dm.TablaNomAsgList, {"ABREV", "ABREV8", "NOMBRE"}),
      NivelCurso("NIVEL", "SNivel", "Nivel", "CURSO"), NivelCurso("CURSO", "SCurso", "Curso", "NIVEL")};
  const std::string prof = Traduce("SProf", "Prof.");
  for (int k = 1; k <= 10; ++k) {
    c.push_back(Busqueda({"PR" + std::to_string(k), prof + std::to_string(k)}, dm.TablaProfList, {"ABREV", "NOMBRE"}));
    c.push_back({"NGR" + std::to_string(k), "NGr", 3});
  }
  return c;
}

// ------------------------------------------------------------------------------ key filter

QWidget* DelegadoLineas::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                                      const QModelIndex& indice) const {
  QWidget* editor = DelegadoRejilla::createEditor(padre, opcion, indice);
  auto* modelo = qobject_cast<const ModeloTabla*>(indice.model());
  if (auto* linea = qobject_cast<QLineEdit*>(editor); linea && modelo) {
    linea->setProperty("campoLinea", QString::fromStdString(modelo->Columnas()[size_t(indice.column())].Campo));
    linea->installEventFilter(const_cast<DelegadoLineas*>(this));
  }
  return editor;
}

bool DelegadoLineas::eventFilter(QObject* objeto, QEvent* evento) {
  auto* linea = qobject_cast<QLineEdit*>(objeto);
  if (linea && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const std::string texto = ACp1252(tecla->text());
    if (texto.size() == 1 && static_cast<unsigned char>(texto[0]) >= ' ') {
      const char entra = TeclaLinea(linea->property("campoLinea").toString().toStdString(), texto[0]);
      if (entra == 0) return true;
      if (entra != texto[0]) {
        linea->insert(DesdeCp1252(std::string(1, entra)));
        return true;
      }
    }
  }
  return DelegadoRejilla::eventFilter(objeto, evento);
}
