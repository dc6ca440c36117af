// Record events of the data module: new rows get a model slot and their defaults, deleted
// rows free their records and every reference to them.
#include "shell/Modulo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "shell/ModuloPrueba.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Ocupacion.h"

namespace {

// Opens the five entity and line tables most tests use; other tables are opened inside the tests
// that need them.
class Eventos : public ModuloPrueba {
 protected:
  void SetUp() override {
    ModuloPrueba::SetUp();
    for (Tabla* t : {&DataMod->TablaProf, &DataMod->TablaAula, &DataMod->TablaGrup, &DataMod->TablaAsig,
                     &DataMod->TablaNomAsg})
      t->Abrir();
  }

  // A model entity in use with its row in the table, as the data-entry window writes them.
  void Entidad(Tabla& t, TEntidad* arr, int32_t& cuenta, int slot, const std::string& abrev) {
    // Writes the model slot and then its row. CargandoTablas is set around the insertion so the
    // row is stored as loaded data, with its own ID, N and ABREV, instead of getting the defaults
    // a new entry gets.
    arr[slot].Numero = slot;
    // N follows the numbering new rows get: slot 0 gives 10, slot 1 gives 20.
    arr[slot].N = (slot + 1) * 10;
    std::strcpy(arr[slot].ABREV, abrev.c_str());
    cuenta = std::max(cuenta, slot + 1);
    DataMod->CargandoTablas = 1;
    t.Anadir();
    t.Campo("ID").PonerEntero(slot);
    t.Campo("N").PonerEntero(arr[slot].N);
    t.Campo("ABREV").PonerTexto(abrev);
    t.Grabar();
    DataMod->CargandoTablas = 0;
  }

  // One unit of an hour standing alone in its ring.
  int Unidad(int s, int grupo, int prof, int aula) {
    // Siguiente pointing at itself makes a ring of one unit. A Posicion of -1 leaves it unplaced,
    // and UltimaSesion is raised so loops over sessions reach it.
    TSesion& u = Sesiones[s];
    u.Linea = 0;
    u.Grupo = grupo;
    u.Prof = prof;
    u.Aula = aula;
    u.Unidad = 2;
    u.Posicion = -1;
    u.Siguiente = s;
    UltimaSesion = std::max(UltimaSesion, s);
    return s;
  }
};

}  // namespace

TEST_F(Eventos, ProfesoresNuevosTomanSlotNumeroYAbreviatura) {
  Tabla& t = DataMod->TablaProf;
  // A new row takes the first free model slot, 0, with N 10 and the same number as its
  // abbreviation. The second row takes slot 1 and 20.
  EXPECT_TRUE(t.Anadir());
  EXPECT_EQ(t.Estado(), EstadoTabla::Navegando) << "the row is posted at once";
  EXPECT_EQ(t.Campo("N").Entero(), 10);
  EXPECT_EQ(t.Campo("ABREV").Texto(), "10");
  EXPECT_EQ(t.Campo("MAXHDIA").Entero(), MaxHorasProfDia);
  EXPECT_EQ(t.Campo("CUAD1").Texto(), std::string(200, '.'));
  EXPECT_EQ(Profesores[0].Numero, 0) << "the slot is taken in the model";
  EXPECT_EQ(std::string(Profesores[0].ABREV), "10");
  EXPECT_EQ(DataMod->AltaEnCurso, -1);
  EXPECT_EQ(AltasBajas, 1);
  t.Anadir();
  EXPECT_EQ(t.Campo("ABREV").Texto(), "20");
  EXPECT_EQ(t.Campo("ID").Entero(), 1);

  // The name lock refuses silently.
  NoNuevosNombres = 1;
  // With NoNuevosNombres set, adding and deleting fail without any dialog, and the table keeps its
  // two rows.
  EXPECT_FALSE(t.Anadir());
  EXPECT_FALSE(t.Borrar());
  EXPECT_FALSE(DataMod->TablaNomAsg.Anadir());
  EXPECT_EQ(t.NumeroRegistros(), 2);
  EXPECT_TRUE(PeticionesHechas().empty());
}

TEST_F(Eventos, LineaNuevaTomaLosFiltrosDeLaVentana) {
  Tabla& t = DataMod->TablaAsig;
  Conexiones[7].Tipo = CONEX_FLEXIBLE;
  struct Caso {
    std::string aula, conexion, ncon, nconflex;
  };
  // A room filter is copied into AULA0. Filter 7 names a flexible connection and goes to NCONFLEX,
  // 5 goes to NCON, and 0, 1000 and non-numeric text set neither.
  const Caso casos[] = {{"A1", "7", "", "7"}, {"", "5", "5", ""}, {"", "0", "", ""}, {"", "1000", "", ""},
                        {"", "x'", "", ""}};
  for (const auto& c : casos) {
    EnlaceDatos.FiltroAula = [&] { return c.aula; };
    EnlaceDatos.FiltroConex = [&] { return c.conexion; };
    ASSERT_TRUE(t.Anadir());
    EXPECT_EQ(t.Campo("ASIG").Texto(), ".");
    EXPECT_EQ(t.Campo("AULA0").Texto(), c.aula);
    EXPECT_EQ(t.Campo("NCON").Texto(), c.ncon) << c.conexion;
    EXPECT_EQ(t.Campo("NCONFLEX").Texto(), c.nconflex) << c.conexion;
    t.Grabar();
    // Marks the slot as taken in the model; without this the next row would be given the same
    // slot.
    LineasAsig[t.Campo("ID").Entero()].Numero = t.Campo("ID").Entero();  // the data-entry window's row copy
  }
  EXPECT_EQ(t.IndiceActivo(), "N");
  EXPECT_EQ(t.Campo("N").Entero(), 5);

  // With every line slot taken the new row is dropped and the grid goes to its first row.
  for (int i = 0; i < MaxLineasAsig; ++i) LineasAsig[i].Numero = i;
  t.Ultimo();
  EXPECT_FALSE(t.Estado() == EstadoTabla::Insertando);
  t.Anadir();
  EXPECT_EQ(t.Estado(), EstadoTabla::Navegando);
  EXPECT_EQ(t.NumeroRegistros(), 5);
  EXPECT_EQ(t.NumeroOrden(), 1);
}

TEST_F(Eventos, LineaNuevaBajoUnaEntidadTomaSuAbreviatura) {
  Entidad(DataMod->TablaAula, Aulas, NumAulas, 0, "*");
  Tabla& t = DataMod->TablaAsigEstruct;
  t.Abrir();
  // With Tag 3 the new line takes the abbreviation of room 0, "*", and an undetermined room
  // number.
  t.Tag = 3;
  ASSERT_TRUE(t.Anadir());
  EXPECT_EQ(t.Campo("AULA0").Texto(), "*");
  EXPECT_EQ(t.Campo("AULAN").Entero(), INDETERMINADO);
  EXPECT_EQ(t.IndiceActivo(), "N");
  EXPECT_FALSE(t.ControlesDeshabilitados());
}

// A line added under a teacher, group, room or connection takes the number the lines grid
// kept from its current row, as it stands: two lines of the entity may then show one number.
TEST_F(Eventos, LineaNuevaBajoUnaEntidadTomaElNumeroGuardadoTalCual) {
  Tabla& t = DataMod->TablaAsigEstruct;
  t.Abrir();
  // Loads three lines numbered 1 to 3 as data, bypassing the new-row defaults.
  DataMod->CargandoTablas = 1;
  for (int n = 1; n <= 3; ++n) {
    t.Anadir();
    t.Campo("ID").PonerEntero(n - 1);
    t.Campo("N").PonerEntero(n);
    t.Campo("ASIG").PonerTexto("MAT");
    t.Grabar();
    LineasAsig[n - 1].Numero = n - 1;
  }
  DataMod->CargandoTablas = 0;
  t.Tag = 2;
  t.Primero();
  t.Siguiente();
  // The second row's number, 2, is used unchanged, so the new row duplicates it and the numbers
  // read 1, 2, 2, 3.
  DataMod->NumeroSiguiente = t.Campo("N").Entero();  // kept by the grid from its current row
  ASSERT_EQ(DataMod->NumeroSiguiente, 2);
  ASSERT_TRUE(t.Anadir());
  EXPECT_EQ(t.Campo("N").Entero(), 2);
  EXPECT_EQ(DataMod->NumeroSiguiente, 2);
  t.Grabar();
  std::vector<int32_t> numeros;
  for (t.Primero(); !t.Eof(); t.Siguiente()) numeros.push_back(t.Campo("N").Entero());
  EXPECT_EQ(numeros, (std::vector<int32_t>{1, 2, 2, 3}));
}

TEST_F(Eventos, ProfesorUsadoSoloPorUnaReasignacionPreguntaYAlBorrarloSeDescoloca) {
  Entidad(DataMod->TablaProf, Profesores, NumProfesores, 0, "ANA");
  Entidad(DataMod->TablaProf, Profesores, NumProfesores, 1, "LUIS");
  Grupos[0].Numero = 0;
  NumGrupos = 1;
  // Teacher 1 teaches the unit, and ANA appears only as its ProfReal, which is the use that
  // triggers the question.
  int s = Unidad(0, 0, 1, NO_USADO);
  Sesiones[s].ProfReal = 0;
  ColocarSesiones(s, 4);
  ASSERT_EQ(Sesiones[s].Posicion, 4);
  Tabla& t = DataMod->TablaProf;

  ASSERT_TRUE(t.BuscarMasCercano({}));  // first row: ANA
  EncolarBoton(BotonNo);
  // Answering No keeps ANA's slot. Answering Yes frees it, clears ProfReal and unplaces the ring;
  // NumProfesores stays 2 while the table loses a row.
  EXPECT_FALSE(t.Borrar());
  EXPECT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(Profesores[0].Numero, 0);

  EncolarBoton(BotonSi);
  t.Primero();
  EXPECT_TRUE(t.Borrar());
  EXPECT_EQ(Profesores[0].Numero, NO_USADO);
  EXPECT_EQ(Sesiones[s].ProfReal, NO_USADO);
  EXPECT_EQ(Sesiones[s].Posicion, -1) << "its ring is unplaced";
  EXPECT_EQ(NumProfesores, 2);
  EXPECT_EQ(t.NumeroRegistros(), 1);
}

TEST_F(Eventos, AulaBorradaSeLiberaConTodasSusCapas) {
  Entidad(DataMod->TablaAula, Aulas, NumAulas, 0, "A1");
  Entidad(DataMod->TablaAula, Aulas, NumAulas, 1, "*");
  Grupos[0].Numero = Profesores[0].Numero = 0;
  NumGrupos = NumProfesores = 1;
  // Session 40 is made the last record, so freeing the room must reach the end of the session
  // array.
  UltimaSesion = 40;
  int s = Unidad(40, 0, 0, 0);  // the last session record is the only user
  ColocarSesiones(s, 2);
  Tabla& t = DataMod->TablaAula;

  // The "*" room row is refused without a dialog.
  t.Ultimo();  // the "*" row cannot be deleted
  EXPECT_FALSE(t.Borrar());
  EXPECT_TRUE(PeticionesHechas().empty());

  t.Primero();
  EncolarBoton(BotonSi);
  EXPECT_TRUE(t.Borrar());
  EXPECT_EQ(PeticionesHechas().size(), 1u);
  const int32_t* ocupacion = OcupacionAula(0);
  // Every week cell in every room layer of room 0 is empty after the delete.
  for (int i = 0; i < CASILLAS_SEMANA * CAPAS_AULA; ++i) ASSERT_EQ(ocupacion[i], VACIO) << i;
  EXPECT_EQ(Aulas[0].Cuadro[0], '.');
  EXPECT_EQ(Sesiones[s].Aula, NO_USADO);
}

TEST_F(Eventos, NombreYLineaBorradosLimpianSusReferencias) {
  NomAsigs[3].Numero = 3;
  NumNomAsig = 4;
  LineasAsig[0].Numero = 0;
  LineasAsig[0].IdxAsig = 3;
  LineasAsig[0].IdxActiv = 3;
  NumLineasAsig = 1;
  Sesiones[0].Asig = 3;
  DataMod->CargandoTablas = 1;
  Tabla& n = DataMod->TablaNomAsg;
  n.Anadir();
  n.Campo("ID").PonerEntero(3);
  n.Grabar();
  Tabla& l = DataMod->TablaAsig;
  l.Anadir();
  l.Campo("ID").PonerEntero(0);
  l.Grabar();
  l.Anadir();
  // ID 29999 is not a model slot, so deleting this row removes only the row.
  l.Campo("ID").PonerEntero(29999);  // not a model slot: only the row goes
  l.Grabar();
  DataMod->CargandoTablas = 0;

  int reescrituras = 0;
  EnlaceDatos.EscribirTablaAsig = [&] { ++reescrituras; };
  EXPECT_TRUE(n.Borrar());
  EXPECT_EQ(NumNomAsig, 0);
  EXPECT_EQ(std::string(LineasAsig[0].ASIG), "-");
  EXPECT_EQ(std::string(LineasAsig[0].ACTIV), "-");
  EXPECT_EQ(LineasAsig[0].IdxAsig, NO_USADO);
  EXPECT_EQ(Sesiones[0].Asig, NO_USADO);
  EXPECT_EQ(reescrituras, 1);

  LineasAsig[0].IdxActiv = 0;  // subject 0 as its activity
  LineasAsig[0].Cuadro[5] = 'x';
  ModificacionDatos = 0;
  l.Primero();
  EXPECT_TRUE(l.Borrar());
  EXPECT_TRUE(l.Borrar());
  EXPECT_EQ(LineasAsig[0].Numero, NO_USADO);
  EXPECT_EQ(LineasAsig[0].NCON, int16_t(NO_USADO));
  EXPECT_EQ(LineasAsig[0].IdxActiv, NO_USADO);  // not subject 0
  EXPECT_EQ(LineasAsig[0].Cuadro[5], MARCA_LIBRE);
  EXPECT_EQ(ModificacionDatos, 1) << "the data set changed: closing asks to save it";
  EXPECT_EQ(NumLineasAsig, 0);
}

TEST_F(Eventos, PlantillasRechazanDuplicadosConValoresComoDatos) {
  Tabla& niveles = DataMod->TablaNivCurPl;
  Tabla& asignaturas = DataMod->TablaAsigCurPl;
  niveles.Abrir();
  asignaturas.Abrir();
  niveles.Anadir();
  // NIVCUR is NIVEL followed by CURSO, with the apostrophe kept as data: "1'ESO" and "2" give
  // "1'ESO2". Saving the same pair again is refused with a message, and the row stays in insert
  // mode.
  niveles.Campo("NIVEL").PonerTexto("1'ESO");
  niveles.Campo("CURSO").PonerTexto("2");
  EXPECT_TRUE(niveles.Grabar());
  EXPECT_EQ(niveles.Campo("NIVCUR").Texto(), "1'ESO2");
  niveles.Anadir();
  niveles.Campo("NIVEL").PonerTexto("1'ESO");
  niveles.Campo("CURSO").PonerTexto("2");
  EXPECT_FALSE(niveles.Grabar());
  EXPECT_EQ(niveles.Estado(), EstadoTabla::Insertando);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Este curso ya existe.");
  niveles.Cancelar();

  // A new template subject takes the current course's NIVCUR and the N held in NumeroSiguiente. A
  // second "MAT" in that course is refused with a second message.
  DataMod->NumeroSiguiente = 4;
  asignaturas.Anadir();
  EXPECT_EQ(asignaturas.Campo("NIVCUR").Texto(), "1'ESO2");
  EXPECT_EQ(asignaturas.Campo("N").Entero(), 4);
  asignaturas.Campo("ABREV").PonerTexto("MAT");
  EXPECT_TRUE(asignaturas.Grabar());
  asignaturas.Anadir();
  asignaturas.Campo("ABREV").PonerTexto("MAT");
  EXPECT_FALSE(asignaturas.Grabar());
  EXPECT_EQ(PeticionesHechas().size(), 2u);
}

TEST_F(Eventos, LosHallazgosLleganALaTablaDeErrores) {
  DataMod->TablaErrores.Abrir();
  // A 120-character text is stored cut to 100 characters.
  AnadirError(std::string(120, 'x').c_str(), TABLA_PROFES, 2, 1);
  EXPECT_EQ(DataMod->TablaErrores.NumeroRegistros(), 1);
  DataMod->TablaErrores.Primero();
  EXPECT_EQ(DataMod->TablaErrores.Campo("TEXTO").Texto(), std::string(100, 'x'));
  EXPECT_EQ(DataMod->TablaErrores.Campo("LINEA").Entero(), 2);
  VaciarTablaErrores();
  EXPECT_EQ(DataMod->TablaErrores.NumeroRegistros(), 0);

  // The checks number the rows in the grid's order.
  Entidad(DataMod->TablaProf, Profesores, NumProfesores, 4, "B");
  // Slots 4 and 2 are added in that order. Indexed on ABREV, "A" comes before "B", so the ids come
  // out as 2, 4; a closed table gives nullopt.
  Entidad(DataMod->TablaProf, Profesores, NumProfesores, 2, "A");
  DataMod->TablaProf.EstablecerIndice("ABREV");
  EXPECT_EQ(IdsTabla(TABLA_PROFES), (std::vector<int32_t>{2, 4}));
  DataMod->TablaProf.Cerrar();
  EXPECT_EQ(IdsTabla(TABLA_PROFES), std::nullopt);
}

TEST_F(Eventos, LasVistasDeLineasValidanLoQueSeTeclea) {
  DataMod->CargandoTablas = 1;
  Tabla& lineas = DataMod->TablaAsig;
  Tabla& editor = DataMod->TablaAsigEditSes;
  editor.Abrir();
  lineas.Anadir();
  // The lines table accepts a 15-character session text, but the session editor view refuses it.
  // NALUM takes digits only. NIVELCON accepts "3" but refuses "33".
  lineas.Campo("SESI").PonerTextoEditado("1.1.1.1.1.1.1.1");  // 15 characters fit the lines page
  EXPECT_THROW(lineas.Campo("NALUM").PonerTextoEditado("12a"), ErrorBaseDatos);
  lineas.Grabar();
  editor.Primero();
  editor.Editar();
  EXPECT_THROW(editor.Campo("SESI").PonerTextoEditado("1.1.1.1.1.1.1.1"), ErrorBaseDatos);
  editor.Campo("NIVELCON").PonerTextoEditado("3");
  EXPECT_THROW(editor.Campo("NIVELCON").PonerTextoEditado("33"), ErrorBaseDatos);
  EXPECT_EQ(DataMod->TablaNomAsg.Casillas.at("ACTIV").first, "1");
}
