// Data set files of the older layouts, built from their documented offsets, read into the
// model they describe.
#include "shell/VersionesAntiguas.h"

#include <gtest/gtest.h>

#include <string>

#include "model/ModeloPrueba.h"
#include "shell/ArchivosAntiguosPrueba.h"
#include "model/Globales.h"
#include "model/RegistrosES.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"
#include "shell/Recientes.h"
#include "support/TestSupport.h"

using archivos_antiguos::Archivo;
using archivos_antiguos::Cabecera30;
using archivos_antiguos::Registro;

namespace {

// Each test starts from an empty model, no queued dialogs and an empty recent-files list, since
// all three are shared globals.
class VersionesAntiguasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    HistoriaArchivos = {};
  }
  // Writes the archive to viejo.dat in the temporary folder and returns what LeerArchivoDatos
  // returns, which is 1 when the file was read.
  int Leer(const Archivo& a) {
    return LeerArchivoDatos(a.Guardar(carpeta.str() + "/viejo.dat"));
  }
  CarpetaTemporal carpeta;
};

// Builds a grid of n '.' cells whose first cell is replaced; for example, Cuadro(280, 'x') is "x"
// followed by 279 dots, so a test can tell the grid landed on the right entity.
std::string Cuadro(size_t n, char primera = '.') {
  std::string c(n, '.');
  c[0] = primera;
  return c;
}

// The record is encoded by EscribirSesion, so its bytes follow the session layout of TAM_SESION
// bytes rather than offsets written by hand.
Registro Sesion(int linea, int posicion) {
  TSesion s{};
  s.Linea = linea;
  s.Asig = s.Grupo = s.Prof = 0;
  // Every optional index is NO_USADO, so only the line, the zero-index entities and the position
  // matter.
  s.ProfElegido = s.ProfGuardado = s.Aula = s.AulaElegida = s.AulaGuardada = NO_USADO;
  s.GrupoReal = s.ProfReal = s.AulaReal = NO_USADO;
  s.Posicion = posicion;
  s.Unidad = 2;
  s.NumUnidades = 1;
  uint8_t b[TAM_SESION];
  EscribirSesion(s, b);
  Registro r(TAM_SESION);
  r.Texto(0, std::string(reinterpret_cast<char*>(b), TAM_SESION));
  return r;
}

}  // namespace

TEST_F(VersionesAntiguasTest, LetraHConvierteCadaRegistro) {
  // The records follow in order: one NomAsigs entry (72 bytes); one group, one teacher and one
  // room (432 each); one LineasAsig line (156); one LineasAsigProf line (136); 1000 connection
  // entries of 32 bytes; the data comment; one session; the solution comment; and one free text.
  Archivo a("VANTOR-VH.00E", Cabecera30(1, 1, 1, 1, 1, 1, 0, 1, 0));
  a.Poner(Registro(72).I32(0, 0).Texto(4, "Lengua").Texto(45, "LEN").Texto(50, "LENGUA").U8(59, 3)
              .I32(60, 0x123456).I32(64, 2).I32(68, 7));
  a.Poner(Registro(432).I32(0, 0).I32(4, 10).Texto(8, "M").Texto(10, "ESO").Texto(16, "1").Texto(20, "A")
              .Texto(49, "1A").I32(56, 30).Texto(64, "Primero A").Texto(146, Cuadro(280, 'x')));
  a.Poner(Registro(432).I32(0, 0).I32(4, 10).Texto(8, "Ana").Texto(49, "ANA").I32(56, 6).I32(60, 1)
              .Texto(64, "Lengua").Texto(105, "Lx0001").Texto(146, Cuadro(280)));
  a.Poner(Registro(432).I32(0, 0).I32(4, 10).Texto(8, "Aula 1").Texto(49, "A1").Texto(146, Cuadro(280, '2')));
  a.Poner(Registro(156).I32(0, 0).Texto(4, "LEN").Texto(9, "1A").Texto(14, "ANA").Texto(19, "A1").U8(40, 'B')
              .Texto(41, "4").Texto(45, "2 2").I16(74, 25).U8(76, 'G').I16(78, 3).I16(80, 29999).I16(84, 29999));
  a.Poner(Registro(136).I32(0, 0).I32(4, 0).Texto(8, "LEN").Texto(13, "ESO").Texto(19, "1").I32(24, 0)
              .Texto(64, "ANA").U8(114, 2).U8(124, 1));
  for (int n = 0; n < 1000; n++) {
    Registro c(32);
    // Entry n carries 100 + n at offset 4, which becomes its COLORFONDO, so entry 5 reads back as
    // 105.
    c.I32(4, 100 + n);
    if (n == 3) c.I32(24, 2).I32(28, 30);  // rows and columns, but no matrix in this letter
    a.Poner(c);
  }
  a.Poner(Registro(1200).Texto(0, "Datos H"));
  a.Poner(Sesion(0, 4));
  a.Poner(Registro(1200).Texto(0, "Soluci\xF3n"));
  a.Poner(Registro(148).I16(0, 7).Texto(2, "ANA").Texto(7, "1A").Texto(12, "A1").Texto(17, "Guardia"));
  ASSERT_EQ(Leer(a), 1);

  EXPECT_STREQ(NomAsigs[0].NOMBRE, "Lengua");
  EXPECT_STREQ(NomAsigs[0].ABREV8, "LENGUA");
  EXPECT_EQ(NomAsigs[0].POND, 3);
  EXPECT_EQ(NomAsigs[0].COLORFONDO, 0x123456);
  EXPECT_EQ(NomAsigs[0].COLORFUENT, 7);
  EXPECT_EQ(NomAsigs[0].ACTIV, 0);
  EXPECT_STREQ(Grupos[0].NIVEL, "ESO");
  EXPECT_STREQ(Grupos[0].GRUPO, "A");
  EXPECT_EQ(Grupos[0].MAXALUM, 30);
  EXPECT_STREQ(Grupos[0].DESCRIP, "Primero A");
  EXPECT_EQ(Grupos[0].Cuadro[0], 'x');
  EXPECT_STREQ(Profesores[0].NOMBRE, "Ana");
  EXPECT_EQ(Profesores[0].MINHDIA, 1);
  EXPECT_STREQ(Profesores[0].CodigoPref, "Lx0001");
  EXPECT_EQ(Aulas[0].Cuadro[0], '2');
  const TLineaAsig& l = LineasAsig[0];
  EXPECT_STREQ(l.PROF, "ANA");
  // The 'B' at offset 40 becomes EDIFICIO, and the room abbreviation A1 resolves to room index 0.
  EXPECT_EQ(l.EDIFICIO, 'B');
  EXPECT_STREQ(l.SESI, "2 2");
  EXPECT_EQ(l.NALUM, 25);
  EXPECT_EQ(l.NCON, 3);
  EXPECT_EQ(l.IdxAula, 0);
  // This letter's line gives no activity, so its activity index stays NO_USADO.
  EXPECT_EQ(l.IdxActiv, NO_USADO);
  EXPECT_EQ(l.Cuadro[100], '.');
  // The line-teacher record's "ANA" resolves to teacher 0, and the byte at offset 114 gives NGR[0]
  // = 2.
  EXPECT_EQ(LineasAsigProf[0].IdxProf[0], 0);
  EXPECT_STREQ(LineasAsigProf[0].PR[0], "ANA");
  EXPECT_EQ(LineasAsigProf[0].NGR[0], 2);
  EXPECT_EQ(NumLineasAsigProf, 1);
  EXPECT_EQ(Conexiones[3].Filas, 2);
  // The rows survive from the entry, but with no matrix in the file, cell (0, 0) of connection 3
  // does not exist.
  EXPECT_EQ(ObtenerCeldaDistrib(3, 0, 0), nullptr);
  EXPECT_EQ(Conexiones[5].COLORFONDO, 105);
  EXPECT_STREQ(ComentarioDatos, "Datos H");
  // Session 0, at position 4 with Unidad 2, shows at slot 4 for the group and slot 5 for the
  // teacher, so it covers two slots.
  EXPECT_EQ(OcupacionGrupo(0)[4], 0);
  EXPECT_EQ(OcupacionProfesor(0)[5], 0);
  // The free text's cell 7, and its teacher, group and room (each the first of its kind), are
  // resolved to indexes.
  EXPECT_EQ(TextosLibres[0].Casilla, 7);
  EXPECT_EQ(TextosLibres[0].Prof, 0);
  EXPECT_EQ(TextosLibres[0].Grupo, 0);
  EXPECT_EQ(TextosLibres[0].Aula, 0);
  EXPECT_STREQ(TextosLibres[0].Textos[0], "Guardia");
  EXPECT_EQ(VersionArchivo, 'H');
  EXPECT_EQ(SolucionEnMemoria, 1);
}

TEST_F(VersionesAntiguasTest, LetraMConAulasAlternativasYMatriz) {
  // There are two rooms of 440 bytes each; the 8 extra bytes at offsets 432 and 436 become
  // Reservado1 and Reservado2.
  Archivo a("VANTOR-VM.00E", Cabecera30(1, 0, 0, 2, 1, 0, 0, 0, 1));
  a.Poner(Registro(76).I32(0, 0).Texto(4, "Lengua").Texto(45, "LEN").U8(59, 1).I32(72, 1));
  for (int i = 0; i < 2; i++)
    a.Poner(Registro(440).I32(0, i).Texto(49, i ? "A2" : "A1").Texto(146, Cuadro(280)).I32(432, 77).I32(436, -3));
  // AULA1 "A2" is an alternative room; with it, the line's room index is INDETERMINADO, and both
  // AulasAlter and AulaIndet are set.
  a.Poner(Registro(188).I32(0, 0).Texto(4, "LEN").Texto(19, "A1").Texto(24, "A2").Texto(44, "LEN")
              .Texto(73, "3\xBD").I16(110, 29999).I16(112, 29999).I16(116, 29999));
  // The record is read and then dropped, so NumLineasAsigDepart stays 0.
  a.Poner(Registro(500).I32(0, 0).Texto(52, "LEN"));  // a department line: no department in this letter
  for (int n = 0; n < 1000; n++) a.Poner(n == 3 ? Registro(32).I32(24, 1).I32(28, 2) : Registro(32));
  for (int k = 0; k < 2 * 3; k++) {  // rows 0 and 1 (summary), runs of 3 cells
    TCeldaDistrib c = CeldaDistribVacia();
    if (k == 1) c.Linea = 0;
    uint8_t b[TAM_CELDA_DISTRIB];
    EscribirCeldaDistrib(c, b);
    a.Poner(Registro(TAM_CELDA_DISTRIB).Texto(0, std::string(reinterpret_cast<char*>(b), sizeof b)));
  }
  // These are an empty data comment, one unused session at position -1, and an empty solution
  // comment.
  a.Ceros(1200).Poner(Sesion(NO_USADO, -1)).Ceros(1200);
  ASSERT_EQ(Leer(a), 1);

  EXPECT_EQ(NomAsigs[0].ACTIV, 1);
  EXPECT_EQ(Aulas[1].Reservado1, 77);
  EXPECT_EQ(Aulas[1].Reservado2, -3);
  EXPECT_STREQ(LineasAsig[0].AULA1, "A2");
  EXPECT_STREQ(LineasAsig[0].ACTIV, "LEN");
  EXPECT_EQ(LineasAsig[0].IdxAula, INDETERMINADO);
  EXPECT_EQ(AulasAlter, 1);
  EXPECT_EQ(AulaIndet, 1);
  EXPECT_EQ(MediasHoras, 1);  // the '½' of the hours
  EXPECT_EQ(NumLineasAsigDepart, 0);
  // The stored 2 columns are not what the matrix ends up with: the test expects 5 * 6 * 2 = 60.
  EXPECT_EQ(Conexiones[3].Columnas, 5 * 6 * 2);
  ASSERT_NE(ObtenerCeldaDistrib(3, 0, 1), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(3, 0, 1)->Linea, 0);
  EXPECT_EQ(ObtenerCeldaDistrib(3, 0, 2)->Linea, NO_USADO);
}

// Letters 'H' to 'J' store no matrices: the rows and columns their connection entries keep are
// taken as they are, so a file of theirs cut short opens as cut whatever those say.
TEST_F(VersionesAntiguasTest, LetraHCortadaConservaFilasYColumnasSinMatriz) {
  Archivo a("VANTOR-VH.00E", Cabecera30(0, 0, 0, 0, 0, 0, 0, 0, 0));
  // Connection 3 claims 2 rows and 60 columns, and then the file stops 600 bytes into the comment.
  for (int n = 0; n < 1000; n++) a.Poner(n == 3 ? Registro(32).I32(24, 2).I32(28, 60) : Registro(32));
  a.Ceros(600);  // half the data set's comment
  ASSERT_EQ(Leer(a), 1);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  // An rfind at position 0 checks only that the message starts with this text.
  EXPECT_EQ(PeticionesHechas()[0].texto.rfind("El archivo termina antes de lo que anuncia su cabecera", 0), 0u);
  EXPECT_EQ(Conexiones[3].Filas, 2);
  EXPECT_EQ(Conexiones[3].Columnas, 60);
}

// The samples of the letters 'H' and 'M' kept for the reader's fuzzing, cut after their
// sessions, open as cut: their one session, stored all zero as those files may hold it, is
// read as the whole file reads it.
TEST_F(VersionesAntiguasTest, LasMuestrasHYMCortadasTrasSusSesionesSeLeenCortadas) {
  for (const char* nombre : {"h.dat", "m.dat"}) {
    SCOPED_TRACE(nombre);
    std::vector<uint8_t> muestra;
    // AnalizarArchivoDatos parses the sample's bytes into an ImagenDatos, whose count of free
    // texts fixes where the sessions end.
    ASSERT_TRUE(LeerBytesArchivo(std::string(VANTOREL_SOURCE_DIR) + "/fuzz/corpus/lectordatos/" + nombre, muestra));
    ImagenDatos img;
    ASSERT_EQ(AnalizarArchivoDatos(muestra.data(), muestra.size(), img), ResultadoLectura::Correcto);
    ASSERT_FALSE(img.hayComentarios);
    // After the sessions come the solution's comment and the free texts.
    const size_t sesiones = muestra.size() - TAM_COMENTARIO_DATOS - img.textos.size() * TAM_TEXTO_LIBRE;
    // There are two cut points, right after the sessions and halfway into the solution comment;
    // both report 0 of its 1 comment read.
    for (size_t largo : {sesiones, sesiones + TAM_COMENTARIO_DATOS / 2}) {
      SCOPED_TRACE(largo);
      // The model and the dialogs are reset for each length, so each read is judged on its own and
      // exactly one message appears.
      ReiniciarModeloPrueba();
      LimpiarDialogos();
      const std::string ruta = carpeta.str() + "/cortado.dat";
      EscribirArchivoPrueba(ruta, std::string(muestra.begin(), muestra.begin() + static_cast<long>(largo)));
      ASSERT_EQ(LeerArchivoDatos(ruta), 1);
      ASSERT_EQ(PeticionesHechas().size(), 1u);
      EXPECT_EQ(PeticionesHechas()[0].texto,
                "El archivo termina antes de lo que anuncia su cabecera, en el comentario de la soluci\xF3n: se han "
                "le\xED" "do 0 de 1; lo que sigue queda vac\xEDo.");
      // The letter comes from the sample's name: 'h' gives 'H' and 'm' gives 'M'.
      EXPECT_EQ(VersionArchivo, nombre[0] - 'a' + 'A');
      EXPECT_EQ(UltimaSesion, 0);
      EXPECT_EQ(DatosAbiertos, 1);
    }
  }
}

// Letter 'D': 15 header values, 144-byte entities followed by their grids, 106-byte lines.
TEST_F(VersionesAntiguasTest, LetraDLeeLosDatosSinSesiones) {
  // Breaks 1 and 5 travel together: 3 + 21 x 5.
  Archivo a("VANTOR-VD.00E", {5, 6, 3 + 21 * 5, 0, 5, 2, 1, 2, 1, 1, 1, 0, 0, 0, 1});
  // This is the 68-byte NomAsigs entry, with POND at offset 55 and COLORFONDO at 56.
  a.Poner(Registro(68).Texto(0, "Lengua").Texto(41, "LEN").Texto(46, "LENGUA").U8(55, 2).I32(56, 99).I32(60, 3));
  const std::string grid(60, '.');
  a.Poner(Registro(144).I16(0, 4).Texto(43, "1A")).Texto(grid);    // NIVEL, CURSO, GRUPO from "1A"
  a.Poner(Registro(144).I16(0, 8).Texto(43, "12AB")).Texto(grid);  // ... and from "12AB"
  // The daily maximum and minimum sit at offsets 48 and 49, the department text at 50, and the
  // grid starts with 'x'.
  a.Poner(Registro(144).I16(0, 3).Texto(2, "Ana").Texto(43, "ANA").U8(48, 6).U8(49, 1).Texto(50, "Lengua"))
      .Texto("x" + grid.substr(1));
  a.Poner(Registro(144).Texto(2, "Aula").Texto(43, "A1")).Texto(grid);
  // Kind 'F' at offset 46, with 12 at 44, makes a flexible connection: NCONFLEX becomes 12, NCON
  // becomes NO_USADO, and the level 2 at 48 becomes NIVELCON.
  a.Poner(Registro(106).Texto(0, "LEN").Texto(5, "1A").Texto(10, "ANA").Texto(15, "A1").Texto(21, "3")
              .Texto(25, "1 1 1").U8(42, 'G').I16(44, 12).U8(46, 'F').I16(48, 2));
  // In the 85-byte line-teacher record, the teacher ANA and the 3 at offset 65 become IdxProf[0] =
  // 0 and NGR[0] = 3.
  a.Poner(Registro(85).Texto(0, "LEN").Texto(5, "1").Texto(11, "A").Texto(15, "ANA").U8(65, 3).U8(75, 1));
  a.Poner(Registro(1200).Texto(0, "Comentario D"));
  Registro colores(16000);
  // This letter's colour entries are 16 bytes: connection 12 starts at 192, with its colour at +4
  // and its style at +8.
  colores.I32(12 * 16 + 4, 0xABCDEF).I32(12 * 16 + 8, 6).I32(12 * 16 + 12, 1);
  a.Poner(colores);
  ASSERT_EQ(Leer(a), 1);

  EXPECT_EQ(Corte1, 3);
  EXPECT_EQ(Corte5, 5);
  EXPECT_EQ(NomAsigs[0].POND, 2);
  EXPECT_EQ(NomAsigs[0].COLORFONDO, 99);
  // "1A" splits into NIVEL "1", CURSO "1" and GRUPO "A"; "12AB" splits into "12", "A" and "B".
  EXPECT_STREQ(Grupos[0].NIVEL, "1");
  EXPECT_STREQ(Grupos[0].CURSO, "1");
  EXPECT_STREQ(Grupos[0].GRUPO, "A");
  EXPECT_STREQ(Grupos[1].NIVEL, "12");
  EXPECT_STREQ(Grupos[1].CURSO, "A");
  EXPECT_STREQ(Grupos[1].GRUPO, "B");
  // N comes from the I16 at offset 0, which is 8 for the second group.
  EXPECT_EQ(Grupos[1].N, 8);
  EXPECT_EQ(Profesores[0].MAXHDIA, 6);
  EXPECT_EQ(Profesores[0].MINHDIA, 1);
  EXPECT_STREQ(Profesores[0].DEPART, "Lengua");
  EXPECT_EQ(Profesores[0].Cuadro[0], 'x');
  const TLineaAsig& l = LineasAsig[0];
  EXPECT_EQ(l.NCONFLEX, 12);  // kind 'F': the connection is flexible
  EXPECT_EQ(l.NCON, NO_USADO);
  EXPECT_EQ(l.NIVELCON, 2);
  EXPECT_EQ(l.IdxAsig, 0);
  EXPECT_EQ(l.IdxGrupo, 0);
  EXPECT_EQ(l.IdxProf, 0);
  EXPECT_EQ(l.IdxAula, 0);
  EXPECT_EQ(ConexFlex, 1);
  EXPECT_STREQ(LineasAsigProf[0].ASIG, "LEN");
  EXPECT_EQ(LineasAsigProf[0].IdxAsig, 0);
  EXPECT_EQ(LineasAsigProf[0].IdxProf[0], 0);
  EXPECT_EQ(LineasAsigProf[0].NGR[0], 3);
  EXPECT_STREQ(ComentarioDatos, "Comentario D");
  EXPECT_EQ(Conexiones[12].COLORFONDO, 0xABCDEF);
  EXPECT_EQ(Conexiones[12].ESTILOFOND, 6);
  // This letter holds no sessions, so no solution is in memory, yet the data set still counts as
  // open.
  EXPECT_EQ(SolucionEnMemoria, 0);
  EXPECT_EQ(DatosAbiertos, 1);
}

// Letter '2': the header's daily limits for every teacher, a mark per hour, OEM texts.
TEST_F(VersionesAntiguasTest, LetraDosLimitesMarcasPorHoraYTextosOem) {
  // After the values 5, 6, 0, 0, the 7 and 3 are every teacher's daily maximum and minimum; the
  // counts that follow give one subject, one group, two teachers, no room and one line, matching
  // the records in that order.
  Archivo a("VANTOR-V2.00E", {5, 6, 0, 0, 7, 3, 1, 1, 2, 0, 1, 0, 0, 0, 0});
  // The texts are converted from the OEM code page, so the expected NOMBRE differs from the bytes
  // written.
  a.Poner(Registro(26).Texto(0, "Espa\xA4ol \xAB").Texto(21, "ESP"));
  // The grid holds one mark per hour, and each mark fills two cells: the 'x' at 0 sets cells 0 and
  // 1, while cell 2 stays '.'.
  a.Poner(Registro(37).Texto(0, "Nombre viejo").Texto(21, "1A")).Texto("x" + std::string(29, '.'));
  for (int i = 0; i < 2; i++) a.Poner(Registro(37).Texto(0, "Jos\x82").Texto(21, i ? "JOS" : "ANA")).Texto(std::string(30, '.'));
  a.Poner(Registro(42).Texto(0, "ESP").Texto(5, "1A").Texto(10, "JOS").U8(20, 4).Texto(21, "1 1 1 1"));
  ASSERT_EQ(Leer(a), 1);

  EXPECT_STREQ(NomAsigs[0].NOMBRE, "Espa\xF1ol \xBD");
  EXPECT_EQ(NomAsigs[0].POND, 1);
  EXPECT_EQ(NomAsigs[0].ESTILOFOND, 4);
  EXPECT_STREQ(Profesores[1].NOMBRE, "Jos\xE9");
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(Profesores[i].MAXHDIA, 7);
    EXPECT_EQ(Profesores[i].MINHDIA, 3);
    // N is not read from this letter; the teachers are numbered 10 and 20 in the order they are
    // read.
    EXPECT_EQ(Profesores[i].N, 10 * (i + 1));
  }
  EXPECT_EQ(Grupos[0].Cuadro[0], 'x');
  EXPECT_EQ(Grupos[0].Cuadro[1], 'x');
  EXPECT_EQ(Grupos[0].Cuadro[2], '.');
  EXPECT_STREQ(Grupos[0].NIVEL, "1");  // the old name is dropped; the abbreviation gives the parts
  EXPECT_STREQ(Grupos[0].GRUPO, "A");
  EXPECT_STREQ(LineasAsig[0].NHORAS, "4");
  // JOS is the second teacher read, so the line's teacher index is 1.
  EXPECT_EQ(LineasAsig[0].IdxProf, 1);
}

// Letters '2' to '8' keep a line's hours in one byte: a number from 0 to 255, whole.
TEST_F(VersionesAntiguasTest, LasHorasDeUnByteSeLeenEnteras) {
  // The byte is read unsigned and written as its decimal text, so 255 gives "255".
  for (uint8_t horas : {0, 4, 99, 120, 255}) {
    SCOPED_TRACE(int(horas));
    ReiniciarModeloPrueba();
    Archivo a("VANTOR-V8.00E", {5, 6, 0, 0, 5, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    // There is a single 42-byte line with its hours byte at offset 20, followed by the data
    // comment.
    a.Poner(Registro(42).Texto(0, "MAT").U8(20, horas)).Ceros(1200);
    ASSERT_EQ(Leer(a), 1);
    EXPECT_EQ(std::string(LineasAsig[0].NHORAS), std::to_string(horas));
  }
}

// Letters 'E' to 'G': the connection block is read as 16000 bytes, the colours of connections 0
// to 499 in 32-byte entries; a file holding 1000 such entries has 16000 bytes more, which are
// left. Any other length after the block means the blocks did not line up.
TEST_F(VersionesAntiguasTest, LetrasEaGLeenLosColoresDe16000Bytes) {
  const struct {
    const char* marca;
    size_t despues;
    int leido;
  } casos[] = {{"VANTOR-VE.00E", 0, 1},     {"VANTOR-VF.00E", 16000, 1}, {"VANTOR-VG.00E", 16000, 1},
               {"VANTOR-VG.00E", 1, 0},     {"VANTOR-VG.00E", 16032, 0}, {"VANTOR-VG.00E", 32000, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.marca) + " " + std::to_string(c.despues));
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    Archivo a(c.marca, {5, 6, 0, 0, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    a.Ceros(1200);
    Registro colores(16000);
    // Entry 12 starts at 384, with its colour at +4 and its style at +8; entry 499, at 15968, is
    // the last entry the block holds.
    colores.I32(12 * 32 + 4, 0xABCDEF).I32(12 * 32 + 8, 6).I32(499 * 32 + 4, 0x123456);
    a.Poner(colores).Ceros(c.despues);
    ASSERT_EQ(Leer(a), c.leido);
    if (!c.leido) {
      ASSERT_EQ(PeticionesHechas().size(), 1u);
      EXPECT_EQ(PeticionesHechas()[0].texto, "Archivo incompatible.");
      continue;
    }
    EXPECT_TRUE(PeticionesHechas().empty());
    EXPECT_EQ(Conexiones[12].COLORFONDO, 0xABCDEF);
    EXPECT_EQ(Conexiones[12].ESTILOFOND, 6);
    EXPECT_EQ(Conexiones[499].COLORFONDO, 0x123456);
    // Connection 500 lies past the block, so it keeps ColorPorDefecto(500).
    EXPECT_EQ(Conexiones[500].COLORFONDO, ColorPorDefecto(500));
  }
}

// Each OEM byte must convert to its paired byte, and plain ASCII such as 'A' passes through
// unchanged.
TEST(CodigoOem, LetrasAcentuadas) {
  struct Caso {
    unsigned char oem, windows;
  } casos[] = {{0xA4, 0xF1}, {0xA5, 0xD1}, {0xA0, 0xE1}, {0x82, 0xE9}, {0xA1, 0xED}, {0xA2, 0xF3}, {0xA3, 0xFA},
               {0x81, 0xFC}, {0xAB, 0xBD}, {0xA7, 0xBA}, {0xA6, 0xAA}, {0x80, 0xC7}, {'A', 'A'}, {0xC4, '-'}};
  for (const Caso& c : casos) EXPECT_EQ(OemAWindows(c.oem), c.windows) << int(c.oem);
}
