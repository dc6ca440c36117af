// The edit commands of the data-entry grids over their working tables and the deposit.
#include "dataentry/ComandosEdicion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "dataentry/LineasPrueba.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "model/CodigosPref.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "platform/Dbf.h"

namespace {

class ComandosEdicion : public LineasPrueba {
 protected:
  void SetUp() override {
    LineasPrueba::SetUp();
    Asignatura(0, "MAT");
    Asignatura(1, "LEN");
    Asignatura(2, "MUS");
    Entidad(Grupos, NumGrupos, 0, "1A", 1);
    Entidad(Grupos, NumGrupos, 1, "1B", 2);
    Entidad(Profesores, NumProfesores, 0, "P1", 1);
    Entidad(Profesores, NumProfesores, 1, "P2", 2);
    Entidad(Profesores, NumProfesores, 2, "P3", 3);
    Entidad(Aulas, NumAulas, 0, "A1", 1);
    TLineaAsig& a = Linea(0, "MAT", "1A", "P1", "A1");
    std::strcpy(a.NHORAS, "3");
    std::strcpy(a.SESI, "111");
    a.NCON = 4;
    // A code whose readable form is longer than the table's field: the model keeps it whole.
    std::strcpy(a.CodigoPref, "Ax02Bx02Cx02Dx02Ex02Ap46Bp46Cp46Dp46Ep46");
    a.Cuadro[7] = 'x';
    TLineaAsig& b = Linea(1, "LEN", "1B", "P2");
    std::strcpy(b.NHORAS, "4");
    b.Cuadro[0] = 'z';
    Linea(2, "MUS", "1A", "P3");
    EscribirTablaAsig();
    Lineas().EstablecerIndice("N");
  }

  Tabla& Lineas() { return DataMod->TablaAsig; }

  // The rows of the lines table by their ID, as bookmarks.
  std::vector<uint32_t> Filas(std::initializer_list<int32_t> ids) {
    // The bookmarks keep the order of ids given; cutting {1, 0} must leave LEN first in the
    // deposit.
    std::vector<uint32_t> filas;
    for (int32_t id : ids) {
      EXPECT_TRUE(IrAId(Lineas(), id));
      filas.push_back(Lineas().Marcador());
    }
    return filas;
  }
  // Every field of the row of line id but N and N2, as a text.
  std::string Fila(int32_t id) {
    // Starting with ";" puts a separator before every field, including the first, which sinId
    // relies on when it searches for ";ID=".
    std::string r = ";";
    if (!IrAId(Lineas(), id)) return "none";
    // N and N2 are left out because a pasted row takes the target row's display number, not its
    // own.
    for (const DefCampo& c : Lineas().Campos())
      if (c.nombre != "N" && c.nombre != "N2") r += c.nombre + "=" + Lineas().Campo(c.nombre).Texto() + ";";
    return r;
  }
  // The raw bytes of the whole record, so comparisons cover members the table has no field for,
  // such as Cuadro and the full CodigoPref.
  static std::vector<unsigned char> Bytes(const TLineaAsig& l) {
    const auto* p = reinterpret_cast<const unsigned char*>(&l);
    return {p, p + sizeof l};
  }

  // One deposit per test, shared by every command, so rows cut or copied earlier stay available to
  // later pastes and recoveries.
  Deposito deposito;
};

TEST_F(ComandosEdicion, CutThenPasteGivesTheSameLinesBackInTheModelAndTheFile) {
  const auto linea0 = Bytes(LineasAsig[0]), linea1 = Bytes(LineasAsig[1]);
  const std::string fila0 = Fila(0), fila1 = Fila(1);
  // The cut frees both model records, sets ModificacionDatos once and writes the deposit to
  // Deposito.dbf, with its rows in selection order.
  CortarFilas(Lineas(), deposito, Filas({1, 0}));

  EXPECT_EQ(Lineas().NumeroRegistros(), 1);
  EXPECT_EQ(LineasAsig[0].Numero, NO_USADO);
  EXPECT_EQ(LineasAsig[1].Numero, NO_USADO);
  EXPECT_EQ(ModificacionDatos, 1);
  Tabla& d = *deposito.TablaDeposito();
  ASSERT_EQ(d.NumeroRegistros(), 2);
  d.Primero();
  EXPECT_EQ(d.Campo("ASIG").Texto(), "LEN") << "in the order selected";
  EXPECT_TRUE(std::filesystem::exists(Ruta("Deposito.dbf")));

  // Pasted on the remaining row: both take its display number and the first free records.
  const int32_t n = Lineas().Campo("N").Entero();
  ResultadoEdicion r = PegarFilas(Lineas(), deposito);
  EXPECT_EQ(r.Filas, 2);
  EXPECT_FALSE(r.SinSitio);
  EXPECT_EQ(Lineas().NumeroRegistros(), 3);
  // The same lines, LEN first (the first selected) into the first free record.
  auto enRegistro = [](const std::vector<unsigned char>& bytes, int32_t registro) {
    TLineaAsig l;
    std::memcpy(&l, bytes.data(), sizeof l);
    l.Numero = registro;
    return Bytes(l);
  };
  EXPECT_EQ(Bytes(LineasAsig[0]), enRegistro(linea1, 0));
  EXPECT_EQ(Bytes(LineasAsig[1]), enRegistro(linea0, 1));
  // The code is longer than the table's field; it comes back whole, so the paste restores the
  // model record rather than the truncated field.
  EXPECT_EQ(std::string(LineasAsig[1].CodigoPref), "Ax02Bx02Cx02Dx02Ex02Ap46Bp46Cp46Dp46Ep46");
  ASSERT_TRUE(IrAId(Lineas(), 0));
  EXPECT_EQ(Lineas().Campo("N").Entero(), n);
  // And in the file: the same rows but for the record each names.
  auto sinId = [](std::string fila) {
    const size_t id = fila.find(";ID=") + 1;
    return fila.erase(id, fila.find(';', id) + 1 - id);
  };
  EXPECT_EQ(sinId(Fila(0)), sinId(fila1));
  EXPECT_EQ(sinId(Fila(1)), sinId(fila0));

  // The deposit keeps its rows: a second paste inserts them again.
  EXPECT_EQ(PegarFilas(Lineas(), deposito).Filas, 2);
  EXPECT_EQ(Lineas().NumeroRegistros(), 5);
  EXPECT_EQ(NumLineasAsig, 5);
}

// SuprimirFila frees record 1 and counts one modified table. The first recovery refills record 1,
// the lowest free one, byte for byte. The second has no lower free record, so it goes to record 3,
// keeping the Cuadro mark.
TEST_F(ComandosEdicion, SuppressThenRecoverTwiceGivesTwoCopiesOnRecordsOfTheirOwn) {
  const auto linea1 = Bytes(LineasAsig[1]);
  const std::string fila1 = Fila(1);
  ASSERT_TRUE(IrAId(Lineas(), 1));
  ASSERT_TRUE(SuprimirFila(Lineas(), deposito, true));
  EXPECT_EQ(LineasAsig[1].Numero, NO_USADO);
  EXPECT_EQ(Lineas().NumeroRegistros(), 2);
  EXPECT_EQ(TablasModificadas, 1);

  EXPECT_EQ(RecuperarFila(Lineas(), deposito).Filas, 1);
  EXPECT_EQ(Bytes(LineasAsig[1]), linea1) << "the suppressed line is back, in its record";
  EXPECT_EQ(Fila(1), fila1);
  EXPECT_EQ(RecuperarFila(Lineas(), deposito).Filas, 1);
  EXPECT_EQ(LineasAsig[3].Numero, 3);
  EXPECT_EQ(std::string(LineasAsig[3].ASIG), "LEN");
  EXPECT_EQ(LineasAsig[3].Cuadro[0], 'z') << "with the grid it had";
  EXPECT_EQ(Lineas().NumeroRegistros(), 4);
}

TEST_F(ComandosEdicion, RowsOfAnotherTableAreNeitherPastedNorRecovered) {
  EXPECT_EQ(RecuperarFila(Lineas(), deposito).Filas, 0) << "no deposit yet";
  EscribirTablaNomAsg();
  Tabla& nombres = DataMod->TablaNomAsg;
  ASSERT_TRUE(IrAId(nombres, 2));
  EncolarBoton(BotonSi);  // MUS is line 2's subject
  ASSERT_TRUE(SuprimirFila(nombres, deposito, true));
  EXPECT_TRUE(deposito.Incompatible(Lineas()));
  EXPECT_EQ(RecuperarFila(Lineas(), deposito).Filas, 0);
  EXPECT_EQ(PegarFilas(Lineas(), deposito).Filas, 0);
  EXPECT_EQ(Lineas().NumeroRegistros(), 3);
  // A command on the lines makes the deposit theirs again.
  CopiarFilas(Lineas(), deposito, Filas({2}));
  EXPECT_FALSE(deposito.Incompatible(Lineas()));
  EXPECT_EQ(PegarFilas(Lineas(), deposito).Filas, 1);
}

// Answering No suppresses nothing, asks exactly one question and leaves the deposit with the
// copied line. Answering Yes frees subject record 0. Passing false asks nothing at all.
TEST_F(ComandosEdicion, ASubjectInUseIsSuppressedOnlyWhenTheUserSaysYes) {
  EscribirTablaNomAsg();
  Tabla& nombres = DataMod->TablaNomAsg;
  CopiarFilas(Lineas(), deposito, Filas({0}));
  ASSERT_TRUE(IrAId(nombres, 0));
  EncolarBoton(BotonNo);
  EXPECT_FALSE(SuprimirFila(nombres, deposito, true));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].titulo, "Atenci\xF3n");
  EXPECT_EQ(nombres.NumeroRegistros(), 3);
  EXPECT_EQ(NomAsigs[0].Numero, 0);
  EXPECT_FALSE(deposito.Incompatible(Lineas())) << "the deposit still holds the copied line";

  EncolarBoton(BotonSi);
  EXPECT_TRUE(SuprimirFila(nombres, deposito, true));
  EXPECT_EQ(nombres.NumeroRegistros(), 2);
  EXPECT_EQ(NomAsigs[0].Numero, NO_USADO);
  // Without the question (a line being duplicated) nothing is asked.
  LimpiarDialogos();
  ASSERT_TRUE(IrAId(nombres, 1));
  EXPECT_TRUE(SuprimirFila(nombres, deposito, false));
  EXPECT_TRUE(PeticionesHechas().empty());
}

// BorrarFilas frees the records but leaves the deposit's single copied row untouched.
TEST_F(ComandosEdicion, DeleteSendsNothingToTheDeposit) {
  CopiarFilas(Lineas(), deposito, Filas({2}));
  BorrarFilas(Lineas(), Filas({0, 2}));
  EXPECT_EQ(Lineas().NumeroRegistros(), 1);
  EXPECT_EQ(LineasAsig[0].Numero, NO_USADO);
  EXPECT_EQ(LineasAsig[2].Numero, NO_USADO);
  EXPECT_EQ(deposito.TablaDeposito()->NumeroRegistros(), 1);
}

// Records 3 up to MaxLineasAsig−2 are marked in use, leaving only the last record free. The first
// copied row fills it; the second finds no room, so one row is reported with SinSitio, and the
// table is not left in edit mode.
TEST_F(ComandosEdicion, APasteWithNoFreeRecordStopsAndGivesTheRowUp) {
  CopiarFilas(Lineas(), deposito, Filas({0, 1}));
  for (int i = 3; i < MaxLineasAsig - 1; ++i) LineasAsig[i].Numero = i;
  NumLineasAsig = MaxLineasAsig - 1;
  ResultadoEdicion r = PegarFilas(Lineas(), deposito);
  EXPECT_EQ(r.Filas, 1);
  EXPECT_TRUE(r.SinSitio);
  EXPECT_EQ(Lineas().NumeroRegistros(), 4);
  EXPECT_FALSE(Lineas().EnEdicion());
  EXPECT_EQ(std::string(LineasAsig[MaxLineasAsig - 1].ASIG), "MAT");
}

TEST_F(ComandosEdicion, ReplicatingALineCopiesItForEveryOtherTeacherInRecordOrder) {
  Entidad(Profesores, NumProfesores, 4, "P1", 9);  // the same abbreviation as the line's: skipped
  ASSERT_TRUE(IrAId(Lineas(), 0));
  ResultadoEdicion r = ReplicarLinea(Lineas(), deposito, 1);
  EXPECT_EQ(r.Filas, 2);
  EXPECT_EQ(std::string(LineasAsig[3].PROF), "P2");
  EXPECT_EQ(std::string(LineasAsig[4].PROF), "P3");
  EXPECT_EQ(std::string(LineasAsig[4].ASIG), "MAT");
  EXPECT_EQ(std::string(LineasAsig[4].SESI), "111");
  EXPECT_EQ(LineasAsig[4].NCON, 4);
  EXPECT_EQ(Lineas().Campo("ID").Entero(), 0) << "back on the line replicated";
  ASSERT_TRUE(IrAId(Lineas(), 4));
  EXPECT_EQ(Lineas().Campo("N").Entero(), 1) << "the copies keep its display number";
  // In every group: one copy, for 1B.
  ASSERT_TRUE(IrAId(Lineas(), 0));
  EXPECT_EQ(ReplicarLinea(Lineas(), deposito, 2).Filas, 1);
  EXPECT_EQ(std::string(LineasAsig[5].GRUP), "1B");
}

// The inserted row takes the current row's N and the first free record, 3, and the N index stays
// active.
TEST_F(ComandosEdicion, InsertingARowTakesTheCurrentRowsNumber) {
  ASSERT_TRUE(IrAId(Lineas(), 1));
  const int32_t n = Lineas().Campo("N").Entero();
  ASSERT_TRUE(InsertarFila(Lineas()));
  EXPECT_EQ(Lineas().Campo("N").Entero(), n);
  EXPECT_EQ(Lineas().Campo("ID").Entero(), 3) << "the new-record event claimed the first free record";
  EXPECT_EQ(Lineas().IndiceActivo(), "N");
}

}  // namespace
