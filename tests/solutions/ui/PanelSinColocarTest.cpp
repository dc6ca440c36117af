// The list of unplaced sessions and the session panel, with the shipped language files: a
// row chosen with the mouse shows its session in the panel in Spanish and in English, and the
// stored session, copied from the list and placed by "Poner (Generar)", reads where it now
// stands.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "dataentry/ui/Datos.h"
#include "generation/EstadoGeneracion.h"
#include "generation/ui/generar.h"
#include "model/Busquedas.h"
#include "model/Traduccion.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/ui/CambioIdiomaPrueba.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/SesionesEnVentana.h"
#include "support/GenerarDesdeMenu.h"

namespace {

class PanelSinColocar : public SesionesEnVentana {
 protected:
  // The program starts with the shipped language files in its folder, as installed.
  void SetUp() override {
    for (const char* archivo : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI", "Ingles.INI"})
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + archivo, carpeta_.ruta() / archivo);
    SesionesEnVentana::SetUp();
  }
  // The language file `nombre` (Castellano, Ingles) of the program folder becomes current.
  void PonerIdioma(const char* nombre) {
    for (const char* ext : {".IDI", ".INI"}) {
      const std::string archivo = std::string(nombre) + ext;
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + archivo, carpeta_.ruta() / archivo,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    Idioma = nombre;
    AbrirArchivoIdioma();
  }
  // A click on row `fila` of the unplaced sessions' list.
  void PulsarFila(int fila) {
    RejillaDatos* rejilla = v->DBGridSinColocar;
    const QRect r = rejilla->visualRect(rejilla->model()->index(fila, 2));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  }
  // `n` sessions taken out, with the Spanish files, and the list of unplaced sessions shown.
  std::vector<int32_t> SinColocar(int n) {
    PonerIdioma("Castellano");
    std::vector<int32_t> quitadas = Quitar(n);
    Mostrar(v->TabSinColocar);
    return quitadas;
  }
  static std::string Texto(QLabel* l) { return ACp1252(l->text()); }
  static std::string AsigDe(int32_t s) { return LeerCadena(NomAsigs[Sesiones[s].Asig].ABREV); }
};

TEST_F(PanelSinColocar, UnaFilaLlenaElPanelEnCadaIdioma) {
  const std::vector<int32_t> quitadas = Quitar(3);
  ASSERT_EQ(quitadas.size(), 3u);
  struct Caso {
    const char* idioma;
    int fila;
    const char* sinColocar;
  };
  for (const Caso& c : {Caso{"Castellano", 1, "Sin colocar"}, Caso{"Ingles", 2, "Unplaced"}}) {
    SCOPED_TRACE(c.idioma);
    PonerIdioma(c.idioma);
    // The panel made anew, translated by that language's file as the program makes it.
    delete FormInfoSesion;
    FormInfoSesion = nullptr;
    Mostrar(v->TabColocadas);
    Mostrar(v->TabSinColocar);
    PulsarFila(c.fila);
    const int32_t s = quitadas[static_cast<size_t>(c.fila)];
    ASSERT_EQ(SesionEditada, s);
    TFormInfoSesion* p = FormInfoSesion;
    ASSERT_TRUE(p && p->isVisible());
    EXPECT_EQ(Texto(p->labNomAsg), AsigDe(s));
    EXPECT_EQ(Texto(p->labGrup), LeerCadena(Grupos[Sesiones[s].Grupo].ABREV));
    EXPECT_FALSE(p->labProf->text().isEmpty());
    EXPECT_EQ(Texto(p->labdh), c.sinColocar);
    EXPECT_TRUE(p->BCopiar->isEnabled());
  }
}

// Coming from the data-entry window, the click on the row that the list already shows as
// current enters the solution window: the panel shows that row's session, as it does on a
// row of its own choosing.
TEST_F(PanelSinColocar, AlEntrarDesdeLosDatosLaFilaActualLlenaElPanel) {
  const std::vector<int32_t> quitadas = SinColocar(2);
  ASSERT_EQ(quitadas.size(), 2u);
  PulsarFila(0);
  ASSERT_EQ(SesionEditada, quitadas[0]);
  MarcoDatos->EnfocarPaginas();
  QApplication::processEvents();
  ASSERT_FALSE(v->isAncestorOf(QApplication::focusWidget()));
  PulsarFila(0);
  TFormInfoSesion* p = FormInfoSesion;
  ASSERT_TRUE(p && p->isVisible());
  EXPECT_EQ(SesionEditada, quitadas[0]);
  EXPECT_EQ(Texto(p->labNomAsg), AsigDe(quitadas[0]));
}

// The language changed in "Cambio de idioma" while the panel shows an unplaced session: the
// panel and the status line speak the new language at once, not after the next click.
TEST_F(PanelSinColocar, ElCambioDeIdiomaReescribeElPanel) {
  ASSERT_EQ(SinColocar(1).size(), 1u);
  PulsarFila(0);
  QTest::keyClick(v->DBGridSinColocar, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(Texto(FormInfoSesion->labdh), "Sin colocar");
  CambiarIdioma("ingles");
  ASSERT_EQ(Idioma, "ingles");
  EXPECT_EQ(Texto(FormInfoSesion->labdh), "Unplaced");
  EXPECT_NE(Texto(FormInfoSesion->LSesEditada).find("Unplaced"), std::string::npos);
  EXPECT_NE(ACp1252(MainForm->PanelSesion->text()).find("Unplaced"), std::string::npos);
}

// Runs while the list is shown, "Poner (Generar)" on a row and then "Sesiones no
// colocadas" from the menu: after each the list is the model's unplaced sessions, not the
// rows it had before, and a row chosen then fills the panel.
TEST_F(PanelSinColocar, TrasUnaEjecucionLaListaEsLaDeAhora) {
  const std::vector<int32_t> quitadas = SinColocar(2);
  ASSERT_EQ(quitadas.size(), 2u);
  PulsarFila(0);
  ASSERT_EQ(SesionEditada, quitadas[0]);
  emit v->PopupMenuSinColocar->aboutToShow();
  GenerarDesdeMenu(v->PopupMenuSinColocar->findChild<QAction*>("MPonerGenerar"));
  QApplication::processEvents();
  ASSERT_GE(Sesiones[quitadas[0]].Posicion, 0);
  ASSERT_EQ(v->DBGridSinColocar->model()->rowCount(), 1);
  PulsarFila(0);
  ASSERT_TRUE(FormInfoSesion && FormInfoSesion->isVisible());
  EXPECT_EQ(SesionEditada, quitadas[1]);
  EXPECT_EQ(Texto(FormInfoSesion->labNomAsg), AsigDe(quitadas[1]));
  EXPECT_EQ(Texto(FormInfoSesion->labdh), "Sin colocar");

  GenerarDesdeMenu(MainForm->Item("MPonerNoColocadas"));
  QApplication::processEvents();
  ASSERT_GE(Sesiones[quitadas[1]].Posicion, 0);
  EXPECT_EQ(v->DBGridSinColocar->model()->rowCount(), 0);
}

// Copied from the list with Ctrl+C and pasted into its group's timetable with the timetable's
// pop-up "Pegar (Poner)".
TEST_F(PanelSinColocar, LaSesionAlmacenadaSigueALaSesionCuandoSeColoca) {
  const std::vector<int32_t> quitadas = SinColocar(2);
  ASSERT_EQ(quitadas.size(), 2u);
  PulsarFila(1);
  const int32_t s = quitadas[1], grupo = Sesiones[s].Grupo, casilla = posiciones[1];
  ASSERT_EQ(SesionEditada, s);
  QTest::keyClick(v->DBGridSinColocar, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(SesionCopiada, s);
  EXPECT_NE(Texto(FormInfoSesion->LSesEditada).find("Sin colocar"), std::string::npos);

  Mostrar(v->TabGrupo);
  v->IrAEntidad(VISTA_GRUPO, grupo);
  QApplication::processEvents();
  PulsarCelda(casilla);
  emit v->PopupMenuSol->aboutToShow();
  v->PopupMenuSol->findChild<QAction*>("MPoner")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(Sesiones[s].Posicion, casilla);
  for (const QString& texto : {FormInfoSesion->LSesEditada->text(), MainForm->PanelSesion->text()}) {
    const std::string almacenada = ACp1252(texto);
    EXPECT_EQ(almacenada.find("Sin colocar"), std::string::npos) << almacenada;
    EXPECT_NE(almacenada.find(TextoUbicacion(casilla)), std::string::npos) << almacenada;
  }
}

}  // namespace
