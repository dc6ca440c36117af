// The browser of changes: stepping through the alternatives of the advanced generation and
// the choice returned, and the explanation of a hand move with the sessions it displaces.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <functional>

#include "generation/ColegioPrueba.h"
#include "generation/Modos.h"
#include "generation/Valoracion.h"
#include "generation/ui/VerCamb.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"

namespace {

class VerCambios : public ColegioPrueba {
 protected:
  void SetUp() override {
    ColegioPrueba::SetUp();
    InstalarReproductor([this](const std::string&) { ++sonidos; });
    Colegio();
    GenerarSinDialogo("PonerTodas", 0);
    LimpiarCambios(0);
  }
  void TearDown() override {
    InstalarEjecutorModal(nullptr);
    InstalarReproductor(nullptr);
    ColegioPrueba::TearDown();
  }
  // Alternative i moves session i from where it stands to slot 0.
  void Alternativas37() {
    NumAlternativas = 37;
    for (int i = 0; i < 37; ++i) {
      TAlternativa& a = Alternativas[i];
      a.NumMovimientos = 1;
      a.Movimientos[0] = {i, 0, Sesiones[i].Posicion};
      a.Movimientos[1].Sesion = -1;
      a.Puntuacion = static_cast<float>(i);
    }
  }
  int sonidos = 0;
  std::function<int(QDialog&)> AlMostrar;
};

TEST_F(VerCambios, AlternativasSeRecorrenYSeEligen) {
  Alternativas37();
  AlMostrar = [](QDialog& d) {
    auto& v = static_cast<TFormVerCambios&>(d);
    EXPECT_EQ(v.LCombinaciones->text(), "Combinaciones:  37");
    EXPECT_FALSE(v.BPonerDesplazadas->isVisibleTo(&v));
    v.BUltima->click();
    v.BSiguiente->click();
    EXPECT_EQ(AlternativaActual, 36);
    EXPECT_EQ(v.LActual->text(), "Actual:  37");
    v.BPrimera->click();
    v.BAnterior->click();
    EXPECT_EQ(AlternativaActual, 0);
    for (int i = 0; i < 4; ++i) v.BSiguiente->click();
    // VANTOREL_CAPTURA_VERCAMB=x.png keeps a picture of the browser as it stands now.
    if (const char* png = std::getenv("VANTOREL_CAPTURA_VERCAMB")) {
      v.show();
      v.resize(1100, 600);
      v.grab().save(png);
    }
    EXPECT_GE(v.StringGridCambios->rowCount(), 1);
    EXPECT_FALSE(v.Entidades[1].empty());  // the group of the moved session has its timetable
    v.BPoner->click();
    return v.result();
  };
  InstalarEjecutorModal([this](QDialog& d) { return AlMostrar(d); });
  {
    TFormVerCambios v(nullptr);
    EXPECT_EQ(MostrarAlternativas(v, 2), -4);
  }
  EXPECT_EQ(sonidos, 2);
  InstalarEjecutorModal([](QDialog& d) {
    d.reject();  // closed by its frame
    return d.result();
  });
  TFormVerCambios otra(nullptr);
  EXPECT_EQ(MostrarAlternativas(otra, 2), 2);
}

TEST_F(VerCambios, ExplicacionDeUnMovimientoYSusDesplazadas) {
  // A hand move: session 5 to slot 3, displacing 7 twice and 9 (taken out, then put back).
  TAlternativa& c = ListaCambios();
  c.NumMovimientos = 5;
  c.Movimientos[0] = {5, 3, -1};
  c.Movimientos[1] = {7, -1, 3};
  c.Movimientos[2] = {7, -1, 3};
  c.Movimientos[3] = {9, -1, 4};
  c.Movimientos[4] = {9, 8, -1};
  c.Movimientos[5].Sesion = -1;
  InstalarEjecutorModal([](QDialog& d) {
    auto& v = static_cast<TFormVerCambios&>(d);
    EXPECT_EQ(v.ListBox->count(), 2);
    EXPECT_TRUE(v.BAlto->isVisibleTo(&v));  // a hand move can be stopped
    EXPECT_TRUE(v.BPonerDesplazadas->isVisibleTo(&v));
    v.BPonerDesplazadas->click();
    return v.result();
  });
  TFormVerCambios v(nullptr);
  AnadirLineaExplicacion(v.Explicacion, "Para poner");
  AnadirLineaExplicacion(v.Explicacion, " - otra");
  EXPECT_EQ(MostrarAlternativas(v, 1), 6);
  EXPECT_EQ(SesionesDesplazadas[0], 7);
  EXPECT_EQ(SesionesDesplazadas[1], -1);
  EXPECT_EQ(AlternativaActual, ALTERNATIVA_CAMBIOS);
  EXPECT_EQ(sonidos, 0);
}

}  // namespace
