// The solution-window services the engine uses: free texts that give way to sessions,
// the candidate rooms of an open-room session, and the first preference breach.
#include "../generation/EscuelaPrueba.h"
#include "model/CodigosPref.h"
#include "solutions/ComprobacionAula.h"
#include "solutions/TextosLibres.h"

namespace {

class ServiciosSolucion : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    mat = Asignatura("MAT");
    g1 = Grupo("1A");
    p1 = Profesor("P1");
    a1 = Aula("A1");
  }
  int PonerTexto(int casilla, int prof, int grupo, int aula) {
    int i = NuevoTextoLibre();
    TTextoLibre& t = TextosLibres[i];
    t.Casilla = static_cast<int16_t>(casilla);
    t.Prof = prof;
    t.Grupo = grupo;
    t.Aula = aula;
    std::strcpy(t.Textos[0], "Guardia");
    return i;
  }
  int mat, g1, p1, a1;
};

TEST_F(ServiciosSolucion, LosTextosLibresCedenAnteLasSesiones) {
  int fuera = PonerTexto(NumDias * HorasDia * 2, p1, NO_USADO, NO_USADO);
  int bajo = PonerTexto(4, NO_USADO, g1, NO_USADO);
  int queda = PonerTexto(6, p1, g1, a1);
  EXPECT_EQ(BuscarTextoLibre(0, 4, Grupos, g1), bajo);
  EXPECT_EQ(BuscarTextoLibre(0, 4, Profesores, p1), -1);
  Poner(Sesion(Linea(mat, g1, p1, a1)), 4);
  SolucionModificada = 0;
  RecolocarTextos();
  EXPECT_EQ(TextosLibres[fuera].Casilla, -1);
  EXPECT_EQ(TextosLibres[bajo].Casilla, -1);
  EXPECT_EQ(TextosLibres[bajo].Grupo, NO_USADO);
  EXPECT_EQ(TextosLibres[queda].Casilla, 6);
  EXPECT_EQ(SolucionModificada, 1);
  EXPECT_EQ(NuevoTextoLibre(), fuera);  // a dropped record is handed out again
}

TEST_F(ServiciosSolucion, AulasCandidatasSinRepetirYSinLasOcupadas) {
  int lab1 = Aula("LAB1");
  int lab2 = Aula("LAB2");
  int lab3 = Aula("LAB3");
  int l = Linea(mat, g1, p1, INDETERMINADO, {"LAB*", "LAB1"});
  int s = Sesion(l);
  Poner(Sesion(Linea(mat, g1, p1, lab3)), 8);
  int32_t aulas[MAX_AULAS_CANDIDATAS];
  EXPECT_EQ(AulasCandidatas(s, 8, 2, aulas), 4);  // LAB1 twice, LAB2, LAB3
  EXPECT_EQ(aulas[0], lab1);
  EXPECT_EQ(aulas[1], -1);
  EXPECT_EQ(aulas[2], lab2);
  EXPECT_EQ(aulas[3], -1);  // LAB3 is taken at 8
  // A placed session of the line with a chosen room puts that room first.
  int otra = Sesion(l);
  Sesiones[otra].AulaElegida = lab2;
  Poner(otra, 20);
  EXPECT_EQ(AulasCandidatas(s, 0, 2, aulas), 5);
  EXPECT_EQ(aulas[0], lab2);
  EXPECT_EQ(aulas[1], lab1);
  EXPECT_EQ(aulas[3], -1);  // LAB2 again
  int fija = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(AulasCandidatas(fija, 0, 2, aulas), 0);
}

TEST_F(ServiciosSolucion, LaPrimeraInfraccionPorOrdenDeGravedad) {
  NumDias = 1;
  int s = Sesion(Linea(mat, g1, p1, a1), 2);
  EXPECT_EQ(BuscarIncumplimiento(s, 0), 1);
  Rejilla(Grupos[g1].Cuadro, 0, 1, 'p');
  EXPECT_EQ(BuscarIncumplimiento(s, 0), -4);
  char codigo[] = "1x(0,1)";  // one day must keep hour 0 free
  TextoACodigo(Profesores[p1].CodigoPref, codigo);
  EXPECT_EQ(BuscarIncumplimiento(s, 0), -11);  // a shortfall before a 'p' mark
  Rejilla(LineasAsig[Sesiones[s].Linea].Cuadro, 3, 4, 'x');
  EXPECT_EQ(BuscarIncumplimiento(s, 0), -7);  // a prohibition before both, whatever the slot
  Rejilla(Aulas[a1].Cuadro, 2, 3, 'z');
  EXPECT_EQ(BuscarIncumplimiento(s, 0), -3);  // the room's slot 2 comes before the line's 3
  Sesiones[s].Linea = NO_USADO;
  EXPECT_EQ(BuscarIncumplimiento(s, 0), 1);
}

TEST_F(ServiciosSolucion, InfraccionDeUnTextoLibre) {
  TTextoLibre t{};
  t.Prof = p1;
  t.Grupo = g1;
  t.Aula = NO_USADO;
  Rejilla(Profesores[p1].Cuadro, 3, 4, 'p');
  Rejilla(Grupos[g1].Cuadro, 3, 4, 'x');
  EXPECT_EQ(BuscarIncumplimientoTexto(t, 3), -1);
  EXPECT_EQ(BuscarIncumplimientoTexto(t, 2), 1);
  Grupos[g1].Cuadro[3] = '.';
  EXPECT_EQ(BuscarIncumplimientoTexto(t, 3), -5);
}

}  // namespace
