// The browser of changes: stepping through the alternatives of the advanced generation and
// the choice returned, and the explanation of a hand move with the sessions it displaces.
#include <QDialog>
#include <QImage>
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
#include "model/Ocupacion.h"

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
    EXPECT_TRUE(v.BAlto->isVisibleTo(&v));
    EXPECT_EQ(v.findChild<QLabel*>("LOtrasCondiciones")->text(), "Otras condiciones no respetadas");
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
    EXPECT_FALSE(v.BAlto->isVisibleTo(&v));  // a hand move is accepted or rejected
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

// "Poner desplazadas (&Generar)" is offered for a hand move of more than two changes that can
// be made, whether or not a session is left out.
TEST_F(VerCambios, PonerDesplazadasSoloConMasDeDosCambios) {
  struct Caso {
    int cambios;
    bool imposible;
    bool ofrecido;
  } casos[] = {{2, false, false}, {3, false, true}, {3, true, false}};
  for (const Caso& c : casos) {
    TAlternativa& l = ListaCambios();
    LimpiarCambios(1);
    for (int k = 0; k < c.cambios; ++k) l.Movimientos[k] = {k, -1, Sesiones[k].Posicion};
    l.NumMovimientos = c.cambios;
    bool ofrecido = !c.ofrecido;
    InstalarEjecutorModal([&](QDialog& d) {
      ofrecido = static_cast<TFormVerCambios&>(d).BPonerDesplazadas->isVisibleTo(&d);
      return 2;
    });
    TFormVerCambios v(nullptr);
    v.Explicacion.MovimientoImposible = c.imposible;
    MostrarAlternativas(v, 1);
    EXPECT_EQ(ofrecido, c.ofrecido) << c.cambios << " changes" << (c.imposible ? ", impossible" : "");
  }
}

// A ring of a connection moved: each group's timetable shows the subject of the member that
// group takes, not that of the ring's head.
TEST_F(VerCambios, CadaHorarioMuestraLaAsignaturaDeSuMiembroDelAnillo) {
  int32_t cabeza = -1;
  for (int32_t i = 0; i <= UltimaSesion && cabeza < 0; ++i)
    if (LineaReal(Sesiones[i]) && Sesiones[i].Conexion == 1 && Sesiones[i].Posicion >= 0) cabeza = SesionInicialAnillo(i);
  ASSERT_GE(cabeza, 0);
  // The head's slot, on another day (the connection's groups are free there or not: the
  // proposal is what is shown).
  const int32_t destino = (Sesiones[cabeza].Posicion + 12) % (5 * 12);
  NumAlternativas = 1;
  Alternativas[0].NumMovimientos = 1;
  Alternativas[0].Movimientos[0] = {cabeza, destino, Sesiones[cabeza].Posicion};
  Alternativas[0].Movimientos[1].Sesion = -1;
  AlternativaActual = 0;
  for (const char* grupo : {"1A", "1B"}) {
    int32_t g = 0;
    while (std::string(Grupos[g].ABREV) != grupo) ++g;
    const int32_t s = SesionMostrada(1, g, destino);
    ASSERT_GE(s, 0) << grupo;
    EXPECT_EQ(std::string(NomAsigs[Sesiones[s].Asig].ABREV), std::string(grupo) == "1A" ? "OPA" : "OPB") << grupo;
  }
}

// With half hours in use, a line parts the halves of a cell whose lower half holds a session
// that the upper half does not; a cell held by one session has none.
TEST_F(VerCambios, ConMediasHorasUnaLineaPorMedioDeLaCelda) {
  const int32_t g = 0;
  const int32_t* ocupacion = OcupacionGrupo(g);
  // y: the session of 1A's first occupied hour; x: a one-hour session of another line of 1A
  // proposed to start in the second half of y's hour.
  int32_t p = -1, x = -1;
  for (int32_t c = 0; c < 5 * 12 && p < 0; c += 2)
    if (ocupacion[c] >= 0 && ocupacion[c] == ocupacion[c + 1]) p = c;
  ASSERT_GE(p, 0);
  const int32_t y = ocupacion[p];
  for (int32_t i = 0; i <= UltimaSesion && x < 0; ++i) {
    const TSesion& s = Sesiones[i];
    if (LineaReal(s) && s.Grupo == g && s.Linea != Sesiones[y].Linea && s.Posicion >= 0 && s.Unidad == 2 &&
        s.Conexion == static_cast<int16_t>(NO_USADO) && s.Siguiente == i)
      x = i;
  }
  ASSERT_GE(x, 0);
  // Another cell held by one untouched session from start to end.
  int32_t q = -1;
  for (int32_t c = 0; c < 5 * 12 && q < 0; c += 2)
    if (c != p && ocupacion[c] >= 0 && ocupacion[c] == ocupacion[c + 1] && ocupacion[c] != x && c != Sesiones[x].Posicion)
      q = c;
  ASSERT_GE(q, 0);
  MediasHoras = 1;
  Alternativas37();
  Alternativas[0].Movimientos[0] = {x, p + 1, Sesiones[x].Posicion};
  AlternativaActual = 0;
  EXPECT_TRUE(LineaEnMedio(1, g, p / 12, p % 12 / 2));
  EXPECT_FALSE(LineaEnMedio(1, g, q / 12, q % 12 / 2));
  auto oscuro = [](const QImage& imagen, int32_t casilla) {
    const int izquierda = 18 + casilla / 12 * 32, arriba = 16 + casilla % 12 / 2 * 24;
    return qGray(imagen.pixel(izquierda + 28, arriba + 12)) < 60;
  };
  bool conLinea = false, sinLinea = true;
  InstalarEjecutorModal([&](QDialog& d) {
    d.show();
    auto* horario = d.findChild<QWidget*>(QString("MiniHorario%1").arg(2000 + g));
    if (!horario) return 2;
    const QImage imagen = horario->grab().toImage();
    conLinea = oscuro(imagen, p);
    sinLinea = !oscuro(imagen, q);
    return 2;
  });
  TFormVerCambios v(nullptr);
  MostrarAlternativas(v, 2);
  MediasHoras = 0;
  EXPECT_TRUE(conLinea);
  EXPECT_TRUE(sinLinea);
}

}  // namespace
