// What a head of studies met in the data-entry window, driven through its real widgets.
#include <QLineEdit>

#include "dataentry/ui/VentanaDatosPrueba.h"

#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"
#include "support/Controles.h"

namespace {

class TropiezosDatos : public VentanaDatos {
 protected:
  // The texts of the message boxes asked since the last LimpiarDialogos.
  static std::vector<std::string> Mensajes() {
    std::vector<std::string> r;
    for (const PeticionDialogo& p : PeticionesHechas())
      if (p.tipo == TipoDialogo::Mensaje) r.push_back(p.texto);
    return r;
  }
};

}  // namespace

// A line posted in a group's lines grid, then a click on "Máx. alumnos" of the group's
// panel: nothing about the state of a table reaches the user.
TEST_F(TropiezosDatos, TrasGrabarUnaLineaDelGrupoSeEntraEnMaxAlumnosSinAviso) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabGrupos"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigGrup");
  const int antes = r->Modelo()->rowCount();
  ASSERT_GT(antes, 0);
  r->setFocus();
  QTest::keyClick(r, Qt::Key_Insert);
  const std::string asig = LeerCadena(LineasAsig[0].ASIG), prof = LeerCadena(LineasAsig[0].PROF);
  Fila(r, {{"ASIG", asig.c_str()}, {"PROF", prof.c_str()}, {"NHORAS", "2"}}, false);
  LimpiarDialogos();
  QTest::keyClick(r, Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(DataMod->TablaAsigEstruct.Estado(), EstadoTabla::Navegando);
  QTest::mouseClick(Control<EditorCampo>(v, "wwDBEditMaxAGrup"), Qt::LeftButton);
  QApplication::processEvents();
  Control<EditorCampo>(v, "wwDBEditMaxAGrup")->selectAll();
  Teclear(Control<EditorCampo>(v, "wwDBEditMaxAGrup"), "35");
  QTest::keyClick(Control<EditorCampo>(v, "wwDBEditMaxAGrup"), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(Mensajes().empty()) << Mensajes().front();
  EXPECT_EQ(r->Modelo()->rowCount(), antes + 1);
  // The line reached the model whole, its sessions completed; the pupils too.
  const std::string grupo = ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text());
  int nuevas = 0;
  for (int i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    nuevas += l.Numero != NO_USADO && LeerCadena(l.GRUP) == grupo && LeerCadena(l.ASIG) == asig &&
              LeerCadena(l.PROF) == prof && LeerCadena(l.NHORAS) == "2" && LeerCadena(l.SESI) == "11";
  }
  EXPECT_EQ(nuevas, 1);
  EXPECT_EQ(Grupos[Registro(Grupos, NumGrupos, Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text())].MAXALUM, 35);
}
