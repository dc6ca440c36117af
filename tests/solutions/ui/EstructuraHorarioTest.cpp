// The structure dialog reached as a user reaches it: "Parámetros generales", "Cambiar la
// estructura del horario", an hour chosen in the list and "Insertar " or "Eliminar". The
// week of the example school changes with its timetable kept, the solution window shows it,
// and it is saved and read back so.
//
// A picture of the dialog for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='EstructuraHorario.*'
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <cstdlib>
#include <map>

#include "dataentry/ui/ParaGen.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "solutions/ui/ModifEstructHorario.h"
#include "solutions/ui/soluc.h"
#include "solutions/ui/EjemploEnVentana.h"

namespace {

class EstructuraHorario : public EjemploEnVentana {
 protected:
  // The general parameters command, whose dialog opens the structure dialog, where the list
  // `lista` takes the value `numero` and the button `boton` is pressed.
  static void CambiarEstructura(const char* lista, int numero, const char* boton) {
    InstalarEjecutorModal([=](QDialog& d) {
      if (auto* parametros = qobject_cast<TFormParaGen*>(&d)) {
        parametros->BEstructHor->click();
        return d.result();
      }
      auto* e = qobject_cast<TFormModifEstructHorario*>(&d);
      if (!e) return 2;
      if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) d.grab().save(QString(carpeta) + "/estructura.png");
      auto* combo = d.findChild<QComboBox*>(lista);
      combo->setCurrentIndex(combo->findText(QString::number(numero)));
      d.findChild<QPushButton*>(boton)->click();
      return d.result();
    });
    MainForm->Item("MParametrosGenerales")->trigger();
    InstalarEjecutorModal(nullptr);
    QApplication::processEvents();
  }

  // The teachers' placed units by line: their slots.
  static std::multimap<int32_t, int32_t> Lugares() {
    std::multimap<int32_t, int32_t> r;
    for (int32_t s = 0; s <= UltimaSesion; ++s)
      if (LineaReal(Sesiones[s]) && Sesiones[s].Posicion >= 0) r.emplace(Sesiones[s].Linea, Sesiones[s].Posicion);
    return r;
  }
};

TEST_F(EstructuraHorario, UnaHoraInsertadaSeVeEnElHorarioYSeGuarda) {
  ASSERT_NE(MarcoSoluc, nullptr);
  ASSERT_EQ(HorasDia, 6);
  const auto antes = Lugares();
  ConfCeldaProf.HoraHasta = 4;  // a layout showing part of the day shows the whole new day
  CambiarEstructura("CBHora", 4, "BInsertarHora");
  EXPECT_EQ(HorasDia, 7);
  EXPECT_EQ(ConfCeldaProf.HoraHasta, 7);
  EXPECT_EQ(ComprobarOcupacion(), "");
  std::multimap<int32_t, int32_t> esperados;
  for (auto [linea, p] : antes) {
    const int32_t d = p / 12, q = p % 12;
    esperados.emplace(linea, d * 14 + (q >= 6 ? q + 2 : q));
  }
  EXPECT_EQ(Lugares(), esperados);

  // The solution window opened again shows seven hours, the fourth free.
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  v->PageControl->setCurrentWidget(v->TabProfe);
  QApplication::processEvents();
  EXPECT_EQ(v->NumFilas, 8);  // the day names and seven hours
  for (int32_t t = 0; t < NumProfesores; ++t)
    for (int32_t d = 0; d < NumDias; ++d) EXPECT_EQ(OcupacionProfesor(t)[d * 14 + 6], -1);

  ASSERT_EQ(EscribirArchivoDatos(ejemplo_), 1);
  AbrirEjemplo();
  EXPECT_EQ(HorasDia, 7);
  EXPECT_EQ(Lugares(), esperados);

  // And deleted again: the school is back as it was.
  CambiarEstructura("CBHora", 4, "BEliminarHora");
  EXPECT_EQ(HorasDia, 6);
  EXPECT_EQ(Lugares(), antes);
}

TEST_F(EstructuraHorario, CancelarNoCambiaNadaYDejaAbiertosLosParametros) {
  bool parametrosSiguen = false;
  InstalarEjecutorModal([&](QDialog& d) {
    if (auto* parametros = qobject_cast<TFormParaGen*>(&d)) {
      parametros->BEstructHor->click();
      parametrosSiguen = parametros->result() == 0;
      return 2;
    }
    d.findChild<QPushButton*>("BCancelar")->click();
    return d.result();
  });
  MainForm->Item("MParametrosGenerales")->trigger();
  InstalarEjecutorModal(nullptr);
  EXPECT_TRUE(parametrosSiguen);
  EXPECT_EQ(HorasDia, 6);
  EXPECT_EQ(NumDias, 5);
}

}  // namespace
