// The solution-window services the engine uses: free texts that give way to sessions,
// the candidate rooms of an open-room session, and the first preference breach.
#include "generation/EscuelaPrueba.h"
#include "generation/ComprobacionAula.h"
#include "model/CodigosPref.h"
#include "model/TextosLibres.h"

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
  // Creates a free text at the given cell with the given teacher, group and room, writes "Guardia"
  // as its first text, and returns its index.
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
  // NumDias × HorasDia × 2 is one cell past the last half-hour cell of the week, so this text lies
  // outside the week.
  int fuera = PonerTexto(NumDias * HorasDia * 2, p1, NO_USADO, NO_USADO);
  int bajo = PonerTexto(4, NO_USADO, g1, NO_USADO);
  int queda = PonerTexto(6, p1, g1, a1);
  EXPECT_EQ(BuscarTextoLibre(0, 4, Grupos, g1), bajo);
  // The group's text at cell 4 has no teacher, so a search by P1 finds nothing.
  EXPECT_EQ(BuscarTextoLibre(0, 4, Profesores, p1), -1);
  Poner(Sesion(Linea(mat, g1, p1, a1)), 4);
  SolucionModificada = 0;
  // The session placed at 4 covers the group text bajo, so that text loses its cell and its group.
  // fuera also loses its cell, while queda at 6 stays put. Any change sets SolucionModificada.
  RecolocarTextos();
  EXPECT_EQ(TextosLibres[fuera].Casilla, -1);
  EXPECT_EQ(TextosLibres[bajo].Casilla, -1);
  EXPECT_EQ(TextosLibres[bajo].Grupo, NO_USADO);
  EXPECT_EQ(TextosLibres[queda].Casilla, 6);
  EXPECT_EQ(SolucionModificada, 1);
  // The first record that was dropped is the first one handed out again.
  EXPECT_EQ(NuevoTextoLibre(), fuera);  // a dropped record is handed out again
}

TEST_F(ServiciosSolucion, AulasCandidatasSinRepetirYSinLasOcupadas) {
  int lab1 = Aula("LAB1");
  int lab2 = Aula("LAB2");
  int lab3 = Aula("LAB3");
  // The room patterns "LAB*" and "LAB1" both yield LAB1.
  int l = Linea(mat, g1, p1, INDETERMINADO, {"LAB*", "LAB1"});
  int s = Sesion(l);
  Poner(Sesion(Linea(mat, g1, p1, lab3)), 8);
  int32_t aulas[MAX_AULAS_CANDIDATAS];
  // Repeats and occupied rooms keep their slot as -1 instead of being removed, and they still
  // count toward the total of 4.
  EXPECT_EQ(AulasCandidatas(s, 8, 2, aulas), 4);  // LAB1 twice, LAB2, LAB3
  EXPECT_EQ(aulas[0], lab1);
  EXPECT_EQ(aulas[1], -1);
  EXPECT_EQ(aulas[2], lab2);
  EXPECT_EQ(aulas[3], -1);  // LAB3 is taken at 8
  // A placed session of the line with a chosen room puts that room first.
  int otra = Sesion(l);
  Sesiones[otra].AulaElegida = lab2;
  Poner(otra, 20);
  // The room already chosen by a placed session of the same line comes first. The later repeat of
  // that room becomes -1, which makes 5 entries.
  EXPECT_EQ(AulasCandidatas(s, 0, 2, aulas), 5);
  EXPECT_EQ(aulas[0], lab2);
  EXPECT_EQ(aulas[1], lab1);
  EXPECT_EQ(aulas[3], -1);  // LAB2 again
  int fija = Sesion(Linea(mat, g1, p1, a1));
  // A line with a fixed room offers no candidates.
  EXPECT_EQ(AulasCandidatas(fija, 0, 2, aulas), 0);
}

// Inside a ring, a room another member of the same column already uses is shared only by the
// same teacher; a session without a teacher shares it with nobody but takes any other room.
TEST_F(ServiciosSolucion, AulasCandidatasDeUnAnilloPorColumnaYProfesor) {
  const int lab1 = Aula("LAB1"), lab2 = Aula("LAB2"), p2 = Profesor("P2");
  struct Caso {
    int prof, profOtro, columnaOtro;
    bool ofreceLab1;
  };
  const Caso casos[] = {
      {NO_USADO, NO_USADO, 0, false},  // two without a teacher never share
      {NO_USADO, p1, 0, false},
      {NO_USADO, NO_USADO, 1, true},  // another column stands at another time
      {p1, p1, 0, true},              // one teacher, one room
      {p1, p2, 0, false},
      {p1, NO_USADO, 0, false},
  };
  for (const Caso& c : casos) {
    // Each case builds a fresh two-member ring in which the other member has already chosen LAB1.
    // LAB2 is free in every case, so the count is always 2.
    const int s = Sesion(Linea(mat, NO_USADO, c.prof, INDETERMINADO, {"LAB*"}));
    const int o = Sesion(Linea(mat, NO_USADO, c.profOtro, INDETERMINADO, {"LAB*"}));
    Sesiones[s].Siguiente = o;
    Sesiones[o].Siguiente = s;
    Sesiones[s].ColumnaConex = 0;
    Sesiones[o].ColumnaConex = static_cast<uint8_t>(c.columnaOtro);
    Sesiones[o].AulaElegida = lab1;
    int32_t aulas[MAX_AULAS_CANDIDATAS];
    EXPECT_EQ(AulasCandidatas(s, 0, 2, aulas), 2);
    EXPECT_EQ(aulas[0], c.ofreceLab1 ? lab1 : -1) << c.prof << " " << c.profOtro << " " << c.columnaOtro;
    EXPECT_EQ(aulas[1], lab2);
  }
}

// BuscarIncumplimiento returns 1 when nothing is breached and a negative code otherwise. The
// group's 'p' gives -4. The teacher's daily shortfall, -11, outranks it. The line's prohibition,
// -7, outranks both. Prohibitions compare by slot, so the room's 'z' at slot 2 beats the line's
// 'x' at slot 3.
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
  // A session without a line is never checked and always reads as clean.
  EXPECT_EQ(BuscarIncumplimiento(s, 0), 1);
}

TEST_F(ServiciosSolucion, InfraccionDeUnTextoLibre) {
  TTextoLibre t{};
  t.Prof = p1;
  t.Grupo = g1;
  t.Aula = NO_USADO;
  Rejilla(Profesores[p1].Cuadro, 3, 4, 'p');
  Rejilla(Grupos[g1].Cuadro, 3, 4, 'x');
  // At cell 3 the group's prohibition, -1, outranks the teacher's 'p'. Once that prohibition is
  // cleared, the 'p' alone gives -5.
  EXPECT_EQ(BuscarIncumplimientoTexto(t, 3), -1);
  EXPECT_EQ(BuscarIncumplimientoTexto(t, 2), 1);
  Grupos[g1].Cuadro[3] = '.';
  EXPECT_EQ(BuscarIncumplimientoTexto(t, 3), -5);
}

}  // namespace

namespace {

// The fixture starts each test with no chosen "any room" answer, no room selector and an empty
// move list. TearDown removes the selector so a lambda that captures test locals is not left
// installed.
class ComprobacionAula : public ServiciosSolucion {
 protected:
  void SetUp() override {
    ServiciosSolucion::SetUp();
    len = Asignatura("LEN");
    g2 = Grupo("1B");
    p2 = Profesor("P2");
    a2 = Aula("A2");
    AulaCualquiera = -1;
    preguntas = 0;
    InstalarSelectorAula(nullptr);
    for (int32_t& e : lista) e = -1;
  }
  void TearDown() override {
    InstalarSelectorAula(nullptr);
    ServiciosSolucion::TearDown();
  }
  // Resets the list to -1 before every call, so the entries read afterwards came from this call.
  // The result's quotient by 256 is the reason code, and its low part is how many sessions must
  // move.
  int32_t Comprobar(int s, int pos) {
    for (int32_t& e : lista) e = -1;
    return ComprobarAula(s, pos, lista);
  }
  int len, g2, p2, a2, preguntas;
  int32_t lista[40];
};

TEST_F(ComprobacionAula, MismaAsignaturaElMismoDia) {
  int l = Linea(mat, g1, p1, a1);
  Poner(Sesion(l), 0);
  int s = Sesion(l);
  // The session at 0 and cell 8 fall on the same day, while cell 12 starts the next day.
  EXPECT_EQ(Comprobar(s, 8) / 256, AULA_MISMO_DIA);
  EXPECT_EQ(Comprobar(s, 12) / 256, 0);  // another day
  Sesiones[s].Tipo = 'B';
  // One 'B' session alone does not lift the same-day rule; it is lifted when both are 'B', or when
  // this one is 'G'.
  EXPECT_EQ(Comprobar(s, 8) / 256, AULA_MISMO_DIA);  // only one of them is 'B'
  Sesiones[0].Tipo = 'B';
  EXPECT_EQ(Comprobar(s, 8) / 256, 0);
  Sesiones[s].Tipo = 'G';
  EXPECT_EQ(Comprobar(s, 8) / 256, 0);
}

TEST_F(ComprobacionAula, FueraDelDiaYSobreUnCorte) {
  int s = Sesion(Linea(mat, g1, p1, a1), 2);
  // A two-hour session at cell 10 runs past the end of a 12-cell day.
  EXPECT_EQ(Comprobar(s, 10) / 256, AULA_NO_CABE);
  Corte1 = 3;
  Corte2 = 5;
  // The cuts are counted in hours, so Corte1 = 3 falls at cell 6. A session starting at 4 crosses
  // that cut, and one starting at 6 does not.
  EXPECT_EQ(Comprobar(s, 4) / 256, AULA_SOBRE_CORTE);
  EXPECT_EQ(Comprobar(s, 6) / 256, 0);
}

TEST_F(ComprobacionAula, UnaSesionFijaEnElCaminoTerminaSinLongitud) {
  int otra = Sesion(Linea(len, g2, p1, a2));
  Poner(otra, 4);
  int s = Sesion(Linea(mat, g1, p1, a1));
  // P1 is busy at 4, so the other session is listed for moving. Once it is fixed, the result is
  // the blocked code with a count of 0.
  EXPECT_EQ(Comprobar(s, 4), 1);  // P1's session must make way
  EXPECT_EQ(lista[0], otra);
  Sesiones[otra].Marcas = SES_FIJA;
  EXPECT_EQ(Comprobar(s, 4), AULA_BLOQUEADA * 256);
}

TEST_F(ComprobacionAula, AulaDeDosPlazasDesplazaElAnilloMenor) {
  // Fills every cell of A2's grid with '2'.
  Rejilla(Aulas[a2].Cuadro, 0, CASILLAS_SEMANA, '2');
  int grande = Sesion(Linea(len, g2, p2, a2), 2);
  int pequena = Sesion(Linea(len, Grupo("1C"), Profesor("P3"), a2));
  Poner(grande, 4);
  Poner(pequena, 6);
  int s = Sesion(Linea(mat, g1, p1, a2));
  // The smaller ring goes first. When it is fixed, the larger ring is the one offered instead.
  EXPECT_EQ(Comprobar(s, 6), 1);
  EXPECT_EQ(lista[0], pequena);
  Sesiones[pequena].Marcas = SES_FIJA;
  EXPECT_EQ(Comprobar(s, 6), 1);
  EXPECT_EQ(lista[0], grande);
  Sesiones[grande].Marcas = Sesiones[grande + 1].Marcas = SES_FIJA;  // flags go with the ring
  EXPECT_EQ(Comprobar(s, 6), AULA_BLOQUEADA * 256);
}

TEST_F(ComprobacionAula, ElAulaElegidaLibreSeQuedaSinPreguntar) {
  int lab1 = Aula("LAB1");
  Aula("LAB2");
  InstalarSelectorAula([&](const std::string&, const std::string&, const std::vector<std::string>&, bool) {
    ++preguntas;
    return EleccionAula{true, "", true};
  });
  int s = Sesion(Linea(mat, g1, p1, INDETERMINADO, {"LAB*"}));
  Sesiones[s].AulaElegida = lab1;
  // A chosen room that is free is kept, and the selector is never called.
  EXPECT_EQ(Comprobar(s, 4), 0);
  EXPECT_EQ(Sesiones[s].AulaElegida, lab1);
  EXPECT_EQ(preguntas, 0);
}

TEST_F(ComprobacionAula, CualquieraDeLasDisponiblesNoVuelveAPreguntar) {
  int lab1 = Aula("LAB1");
  int lab2 = Aula("LAB2");
  std::vector<std::string> ofrecidas;
  bool marcada = false;
  // LAB1 is busy at 4, so only LAB2 is offered, with the "any" option. Answering "any" with no
  // name picks LAB2 and sets AulaCualquiera, so the line's next session gets a room without a
  // second question.
  InstalarSelectorAula([&](const std::string&, const std::string&, const std::vector<std::string>& candidatas, bool cualquiera) {
    ++preguntas;
    ofrecidas = candidatas;
    marcada = cualquiera;
    return EleccionAula{true, "", true};
  });
  int l = Linea(mat, g1, p1, INDETERMINADO, {"LAB*"});
  Poner(Sesion(Linea(len, g2, p2, lab1)), 4);
  int s = Sesion(l);
  EXPECT_EQ(Comprobar(s, 4), 0);
  EXPECT_EQ(preguntas, 1);
  EXPECT_TRUE(marcada);
  EXPECT_EQ(ofrecidas, (std::vector<std::string>{"LAB2"}));
  EXPECT_EQ(Sesiones[s].AulaElegida, lab2);
  EXPECT_EQ(AulaCualquiera, 1);
  int t = Sesion(l);
  EXPECT_EQ(Comprobar(t, 16), 0);
  EXPECT_EQ(preguntas, 1);
  EXPECT_NE(Sesiones[t].AulaElegida, NO_USADO);
}

TEST_F(ComprobacionAula, UnAulaEscogidaOcupadaOCancelarNoCabe) {
  int lab1 = Aula("LAB1");
  Aula("LAB2");
  Poner(Sesion(Linea(len, g2, p2, lab1)), 4);
  EleccionAula respuesta{true, "LAB1", false};
  InstalarSelectorAula([&](const std::string&, const std::string&, const std::vector<std::string>&, bool) {
    return respuesta;
  });
  int s = Sesion(Linea(mat, g1, p1, INDETERMINADO, {"LAB*"}));
  // The selected LAB1 is stored as the chosen room even though it is busy at 4, so the session
  // does not fit. Cancelling does not fit either.
  EXPECT_EQ(Comprobar(s, 4) / 256, AULA_NO_CABE);  // LAB1 is busy then
  EXPECT_EQ(Sesiones[s].AulaElegida, lab1);
  EXPECT_EQ(AulaCualquiera, 0);
  Sesiones[s].AulaElegida = NO_USADO;
  respuesta.Aceptada = false;
  EXPECT_EQ(Comprobar(s, 4) / 256, AULA_NO_CABE);
}

TEST_F(ComprobacionAula, ProfesorAbiertoSinElegirYMaximoDiario) {
  int s = Sesion(Linea(mat, g1, INDETERMINADO, a1));
  // An open-teacher session gives the no-teacher code with no count.
  EXPECT_EQ(Comprobar(s, 4), AULA_SIN_PROFESOR * 256);
  Profesores[p1].MAXHDIA = 1;
  Sesiones[s].Prof = p1;
  Poner(Sesion(Linea(len, g2, p1, a2)), 0);
  // The last session created is the one just placed at 0; it is fixed, so it uses up P1's one-hour
  // daily maximum.
  Sesiones[0 + UltimaSesion].Marcas = SES_FIJA;
  EXPECT_EQ(Comprobar(s, 4) / 256, AULA_MAXIMO_DIARIO);
}

}  // namespace
