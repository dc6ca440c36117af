// The merge wizard driven from the data menu: two halves of the example school merged into
// one unnamed timetable, and a refused file that leaves the open timetable and its windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "dataentry/ui/Datos.h"
#include "exchange/MitadesEjemplo.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/ui/Main.h"
#include "exchange/ui/EjemploAbierto.h"
#include "solutions/ui/soluc.h"
#include "support/TestSupport.h"

namespace {

class FundirVentana : public EjemploAbierto {
 protected:
  void SetUp() override {
    EjemploAbierto::SetUp();
    mitades_ = EscribirMitadesEjemplo(carpeta_.str());
    AbrirEjemplo();
  }
  // The wizard of the data menu; `usar` goes through its steps.
  void Asistente(const std::function<void(QDialog&)>& usar) {
    EXPECT_TRUE(Orden("MAsistenteCombinarHorarios2", usar, "VANTOREL_CAPTURA_FUNDIR"));
  }
  static void Elegir(QDialog& d, const char* boton, const std::string& ruta) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = ruta;
    EncolarRespuesta(r);
    d.findChild<QPushButton*>(boton)->click();
  }
  static QString Texto(QDialog& d, const char* etiqueta) { return d.findChild<QLabel*>(etiqueta)->text(); }

  std::pair<std::string, std::string> mitades_;
};

}  // namespace

TEST_F(FundirVentana, DosMitadesSeCombinanEnUnHorarioSinNombre) {
  Asistente([&](QDialog& d) {
    Elegir(d, "BHorario1", mitades_.first);
    Elegir(d, "BHorario2", mitades_.second);
    EXPECT_EQ(Texto(d, "LHorario11").toStdString(), mitades_.first);
    d.findChild<QPushButton*>("BSiguiente")->click();
    // Each half takes 6 hours: by default the second follows the first.
    EXPECT_EQ(Texto(d, "LHorario21"), "ciclo1.dat");
    EXPECT_EQ(Texto(d, "LnHoras1"), "6");
    EXPECT_EQ(d.findChild<QLineEdit*>("EdCom2")->text(), "7");
    EXPECT_EQ(Texto(d, "LFinHor"), "12");
    auto* comienzo = d.findChild<QLineEdit*>("EdCom2");
    comienzo->selectAll();
    QTest::keyClicks(comienzo, "0");  // not a start hour: the old one comes back
    EXPECT_EQ(comienzo->text(), "7");
    comienzo->selectAll();
    QTest::keyClicks(comienzo, "1");
    EXPECT_EQ(Texto(d, "LComHor"), "1");
    EXPECT_EQ(Texto(d, "LFinHor"), "6");
    d.findChild<QPushButton*>("BSiguiente")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  ASSERT_EQ(PeticionesHechas().size(), 2u);  // the two file choices, nothing more
  EXPECT_EQ(PeticionesHechas()[1].tipo, TipoDialogo::AbrirArchivo);
  EXPECT_EQ(NombreDeRuta(ArchivoActual), "anonimo.dat");
  EXPECT_TRUE(MainForm->windowTitle().endsWith("anonimo"));
  EXPECT_EQ(NumGrupos, 16);
  int colocadas = 0;
  for (int i = 0; i <= UltimaSesion; i++) colocadas += LineaReal(Sesiones[i]) && Sesiones[i].Posicion >= 0;
  EXPECT_EQ(colocadas, 614);
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_TRUE(MarcoDatos);
  EXPECT_TRUE(MarcoSoluc);
}

TEST_F(FundirVentana, UnArchivoRechazadoNoCierraNada) {
  EscribirArchivoPrueba(carpeta_.ruta() / "roto.dat", "VANTOR-VQ.00E 5 6");
  TMarcoDatos* ventana = MarcoDatos;
  const std::vector<uint8_t> antes = RecontarTextosYVolcarModelo();
  Asistente([&](QDialog& d) {
    // The note says which timetables merge: any version, the first with its sessions.
    EXPECT_TRUE(Texto(d, "LTexto12").startsWith(QString::fromUtf8("Se pueden combinar horarios de cualquier versi\xC3\xB3n")));
    Elegir(d, "BHorario1", mitades_.first);
    Elegir(d, "BHorario2", (carpeta_.ruta() / "roto.dat").string());
    d.findChild<QPushButton*>("BSiguiente")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
  });
  ASSERT_EQ(PeticionesHechas().size(), 3u);  // the two file choices and the refusal
  EXPECT_EQ(PeticionesHechas()[2].texto, "Archivo incompatible.");
  EXPECT_EQ(PeticionesHechas()[2].icono, IconoDialogo::Error);
  EXPECT_EQ(MarcoDatos, ventana);
  EXPECT_EQ(ArchivoActual, Ejemplo());
  EXPECT_TRUE(RecontarTextosYVolcarModelo() == antes);
}
