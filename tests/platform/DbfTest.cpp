/*
 * Tests the dBase table module. Records are built field by field by writing each value at its
 * offset from Desplazamientos, stored with EscribirDbf or ComponerDbf, and read back with LeerDbf
 * from a file or InterpretarDbf from bytes. The checks cover byte-exact round trips and header
 * bytes, field widths and value ranges, and foreign files with other field types and deleted
 * records. They also cover damaged headers refused with the file named, bounded reads of huge
 * files, two processes writing at once, and a separate Python reader opening the output.
 */
#include "platform/Dbf.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/TestSupport.h"

namespace {

// Three rows whose values sit at their fields' edges: -32768 and 32767 in the "S" field, the
// 32-bit integer limits in "I", a fraction and a negative real, and a text with accents, the euro
// byte, quotes and filter-like words. They also include an 80-character text that fills its width
// and an empty text.
ContenidoDbf Ejemplo() {
  ContenidoDbf c;
  c.campos = {Campo("NOMBRE", "C80"), Campo("N", "S"), Campo("NASIG", "I"), Campo("THORAS", "F"), Campo("MARCA", "L")};
  auto fila = [&](const std::string& nombre, double n, double nasig, double horas, bool marca) {
    // Each record starts as blanks of the full record length, and each writer fills only its own
    // slice at the offset Desplazamientos gives it.
    std::string r(size_t(LongitudRegistro(c.campos)), ' ');
    auto d = Desplazamientos(c.campos);
    EscribirTextoCampo(c.campos[0], &r[size_t(d[0])], nombre);
    EscribirNumeroCampo(c.campos[1], &r[size_t(d[1])], n);
    EscribirNumeroCampo(c.campos[2], &r[size_t(d[2])], nasig);
    EscribirNumeroCampo(c.campos[3], &r[size_t(d[3])], horas);
    EscribirLogicoCampo(c.campos[4], &r[size_t(d[4])], marca);
    c.registros.push_back(r);
  };
  // The literal is split so each hex escape ends where meant: written as one piece, "\xEDa" would
  // read 'a' as one more hex digit.
  fila(" Mar\xED" "a N\xFA\xF1" "ez \x80 'x' AND 1=1", -32768, 2147483647, 12.5, true);
  fila(std::string(80, 'Z'), 32767, -2147483648.0, 0, false);
  fila("", 0, 0, -0.25, false);
  return c;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Dbf, EscritaYLeidaDaLasMismasFilasByteAByte) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/prueba.dbf";
  ContenidoDbf escrito = Ejemplo();
  EscribirDbf(ruta, escrito);
  ContenidoDbf leido = LeerDbf(ruta);

  // ASSERT stops the test on a size mismatch, so the loop can index leido.campos with escrito's
  // indexes.
  ASSERT_EQ(leido.campos.size(), escrito.campos.size());
  for (size_t i = 0; i < escrito.campos.size(); ++i) {
    EXPECT_EQ(leido.campos[i].nombre, escrito.campos[i].nombre);
    EXPECT_EQ(CodigoTipo(leido.campos[i]), CodigoTipo(escrito.campos[i]));
  }
  // Whole records are compared as raw bytes, so padding and number formatting must match exactly,
  // not only the decoded values.
  ASSERT_EQ(leido.registros, escrito.registros);
  auto d = Desplazamientos(leido.campos);
  const char* r0 = leido.registros[0].data();
  EXPECT_EQ(LeerTextoCampo(leido.campos[0], r0 + d[0]), " Mar\xED" "a N\xFA\xF1" "ez \x80 'x' AND 1=1");
  EXPECT_EQ(LeerNumeroCampo(leido.campos[1], r0 + d[1]), -32768);
  EXPECT_EQ(LeerNumeroCampo(leido.campos[2], r0 + d[2]), 2147483647);
  EXPECT_DOUBLE_EQ(LeerNumeroCampo(leido.campos[3], r0 + d[3]), 12.5);
  EXPECT_TRUE(LeerLogicoCampo(leido.campos[4], r0 + d[4]));
  EXPECT_EQ(LeerTextoCampo(leido.campos[0], leido.registros[1].data()), std::string(80, 'Z'));

  std::string bytes = Leer(ruta);
  EXPECT_EQ(bytes[28], 0) << "no production-index flag";
  EXPECT_EQ(uint8_t(bytes[29]), 0x03) << "code page 1252";
  EXPECT_EQ(uint8_t(bytes.back()), 0x1A);
}

TEST(Dbf, TextosSeCortanAlAnchoYLosNumerosFueraDeRangoSeRechazan) {
  DefCampo texto = Campo("TEXTO", "C100");
  std::string b(100, '?');
  // The buffer starts as '?' so any byte left unwritten would show; a 150-character text in a
  // 100-wide field keeps its first 100.
  EscribirTextoCampo(texto, b.data(), std::string(150, 'a'));
  EXPECT_EQ(b, std::string(100, 'a'));

  DefCampo corto = Campo("N", "S");
  // Six bytes, the width the Python reader below reports for this type ("N:N6").
  char n[6];
  EXPECT_THROW(EscribirNumeroCampo(corto, n, 32768), ErrorBaseDatos);
  // A text written to a numeric field is parsed: "12abc" is refused, "29998" reads back as a
  // number, and an empty text leaves the field null.
  EXPECT_THROW(EscribirTextoCampo(corto, n, "12abc"), ErrorBaseDatos);
  EscribirTextoCampo(corto, n, "29998");
  EXPECT_EQ(LeerNumeroCampo(corto, n), 29998);
  EscribirTextoCampo(corto, n, "");
  EXPECT_TRUE(CampoNulo(corto, n));
  // A zero width and an unknown type letter are refused when the field is defined, before any file
  // is involved.
  EXPECT_THROW(Campo("X", "C0"), ErrorBaseDatos);
  EXPECT_THROW(Campo("X", "Q"), ErrorBaseDatos);
}

// A file as another program writes it: N, F, D and memo fields and a deleted record.
TEST(Dbf, LeeTablasAjenasConFechasMemosYBorrados) {
  // Each tuple is name, type letter, width and decimals. The record length starts at 1 for the
  // flag byte before the fields, so it is 1+4+5+8+8+10+1 = 37.
  std::vector<std::tuple<std::string, char, int, int>> campos = {
      {"COD", 'C', 4, 0}, {"HORAS", 'N', 5, 2}, {"PESO", 'F', 8, 3}, {"ALTA", 'D', 8, 0}, {"NOTAS", 'M', 10, 0}, {"OK", 'L', 1, 0}};
  int longitud = 1;
  for (auto& c : campos) longitud += std::get<2>(c);
  // Byte 0 is the version, byte 4 the low byte of the record count (2), bytes 8-9 the header
  // length low byte first, and byte 10 the record length. The header is 32 + 32*6 + 1 = 225, so
  // b[8] = 225 and b[9] = 0.
  std::string b(32, '\0');
  b[0] = char(0x83);
  b[4] = 2;
  int cabecera = 32 + 32 * int(campos.size()) + 1;
  b[8] = char(cabecera & 0xFF), b[9] = char(cabecera >> 8);
  b[10] = char(longitud);
  // Each 32-byte descriptor has its name zero-padded at the start, the type at byte 11, the width
  // at 16 and the decimals at 17.
  for (auto& [nombre, tipo, ancho, dec] : campos) {
    std::string f(32, '\0');
    std::memcpy(f.data(), nombre.data(), nombre.size());
    f[11] = tipo;
    f[16] = char(ancho);
    f[17] = char(dec);
    b += f;
  }
  b += '\x0D';
  // Each record is its flag byte and then the fields in order. The second record's '*' flag marks
  // it deleted, which is why only one record is expected.
  b += std::string(" ABC  1.50   2.125") + "20240131" + "         7" + "T";
  b += std::string("*DEL  9.99   0.000") + "20240101" + "          " + "F";
  b += '\x1A';
  ContenidoDbf c = InterpretarDbf(b, "ajena.dbf");
  ASSERT_EQ(c.registros.size(), 1u);
  auto d = Desplazamientos(c.campos);
  const char* r = c.registros[0].data();
  EXPECT_EQ(LeerTextoCampo(c.campos[0], r + d[0]), "ABC");
  EXPECT_DOUBLE_EQ(LeerNumeroCampo(c.campos[1], r + d[1]), 1.5);
  EXPECT_DOUBLE_EQ(LeerNumeroCampo(c.campos[2], r + d[2]), 2.125);
  EXPECT_EQ(LeerTextoCampo(c.campos[3], r + d[3]), "20240131");
  // The memo field holds "7" on disk yet reads as an empty text.
  EXPECT_EQ(LeerTextoCampo(c.campos[4], r + d[4]), "");
  EXPECT_TRUE(LeerLogicoCampo(c.campos[5], r + d[5]));
  EXPECT_EQ(c.campos[1].tipo, TipoCampo::Real);
  EXPECT_EQ(c.campos[4].tipo, TipoCampo::Otro);
}

TEST(Dbf, ArchivosDanadosSeRechazanNombrandoElArchivo) {
  std::string bueno = ComponerDbf(Ejemplo());
  struct Caso {
    const char* que;
    std::string bytes;
  };
  auto con = [&](size_t p, char v) {
    std::string b = bueno;
    b[p] = v;
    return b;
  };
  std::string sinFin = bueno;
  sinFin[32 + 32 * 5] = 'X';  // the header terminator
  // Ejemplo's record is 1+80+6+11+20+1 = 119 bytes, so cutting 50 bytes leaves the third record
  // short. Byte 9 = 0x7F pushes the header length past the file, and bytes 8-9 = 10, 0 declare a
  // header of 10 bytes. Byte 4 = 4 claims four records against three. Offset 32+16 is the first
  // descriptor's width, and 32+4*32+16 the fifth's (MARCA). The repeated case zeroes bytes 33-42,
  // cutting NOMBRE to "N", the same name as the second field.
  std::vector<Caso> casos = {
      {"vacio", ""},
      {"cabecera cortada", bueno.substr(0, 20)},
      {"version desconocida", con(0, 0x04)},
      {"cabecera mas larga que el archivo", con(9, char(0x7F))},
      {"cabecera demasiado corta", con(8, 10) .replace(9, 1, 1, '\0')},
      {"longitud de registro que no cuadra", con(10, char(uint8_t(bueno[10]) + 1))},
      {"menos bytes que registros", bueno.substr(0, bueno.size() - 50)},
      {"registros de mas en la cuenta", con(4, 4)},
      {"campo de ancho cero", con(32 + 16, 0)},
      {"campo sin nombre", con(32, 0)},
      {"campo repetido", con(32 + 32, 'N').replace(33, 10, std::string(10, '\0'))},
      {"logico de dos bytes", con(32 + 4 * 32 + 16, 2)},
      {"sin terminador", sinFin},
  };
  // The same verdict, and the same message, on the bytes and on a file of them (which is
  // read no further than its header says).
  CarpetaTemporal carpeta;
  const std::string ruta = carpeta.str() + "/danada.dbf";
  for (const auto& c : casos) {
    std::string mensaje;
    try {
      InterpretarDbf(c.bytes, ruta);
      ADD_FAILURE() << c.que << ": accepted";
    } catch (const ErrorBaseDatos& e) {
      mensaje = e.what();
      EXPECT_NE(mensaje.find(ruta), std::string::npos) << c.que << ": " << mensaje;
    }
    // The file is rewritten each round, so LeerDbf sees exactly this case's bytes.
    EscribirArchivoPrueba(ruta, c.bytes);
    try {
      LeerDbf(ruta);
      ADD_FAILURE() << c.que << ": file accepted";
    } catch (const ErrorBaseDatos& e) {
      EXPECT_EQ(e.what(), mensaje) << c.que;
    }
  }
  // A missing path is reported as ErrorBaseDatos too, not as a stream failure.
  EXPECT_THROW(LeerDbf("/no/existe/tabla.dbf"), ErrorBaseDatos);
  // A folder where the file should be is the engine's own error, naming it.
  EXPECT_THROW(LeerDbf(carpeta.str()), ErrorBaseDatos);
}

// A huge file is judged by its header: one that is no table, or lacks the records it
// declares, is refused without reading it, and of a table with junk after its records no
// byte of the junk is read.
TEST(Dbf, UnArchivoEnormeSeJuzgaPorSuCabecera) {
  // A count of zero is taken to mean no count is available, so the test is skipped.
  if (BytesLeidosPorElProceso() == 0) GTEST_SKIP() << "the system keeps no count of bytes read";
  CarpetaTemporal dir;
  const std::string bueno = ComponerDbf(Ejemplo());
  std::string millon = bueno;  // declares 1,000,000 records: 119 MB
  // The count field at bytes 4-7 is written low byte first: "\x40\x42\x0F\x00" is 0x000F4240, i.e.
  // 1,000,000.
  millon.replace(4, 4, std::string("\x40\x42\x0F\x00", 4));
  struct Caso {
    const char* que;
    std::string principio;
    bool seLee;
  } casos[] = {{"no es una tabla", "hola, esto no es una tabla", false},
               {"declara mas registros de los que tiene", millon, false},
               {"basura tras los registros", bueno, true}};
  for (const Caso& c : casos) {
    const std::string ruta = dir.str() + "/grande.dbf";
    // The size passed is 64 << 20 = 67,108,864 bytes, with principio at its start.
    EscribirArchivoGrande(ruta, c.principio, uintmax_t(64) << 20);
    const uintmax_t antes = BytesLeidosPorElProceso();
    if (c.seLee) EXPECT_EQ(LeerDbf(ruta).registros.size(), 3u) << c.que;
    else EXPECT_THROW(LeerDbf(ruta), ErrorBaseDatos) << c.que;
    // The bytes read must stay under 1 << 20 = 1,048,576, a sixty-fourth of the file, so reading
    // the whole file fails the test.
    EXPECT_LT(BytesLeidosPorElProceso() - antes, uintmax_t(1) << 20) << c.que;
  }
}

// Two programs writing one table at once (two started from one folder): every write of
// each succeeds, the table is always one of the two whole, and no temporary file is left.
TEST(Dbf, DosProgramasEscribenLaMismaTablaALaVez) {
  CarpetaTemporal dir;
  const std::string ruta = dir.str() + "/prof.dbf";
  const ContenidoDbf uno = Ejemplo();
  ContenidoDbf otro = Ejemplo();
  // The two tables differ in row count (3 and 2), so a reader can tell which writer's table it
  // sees; any other count means a torn file.
  otro.registros.pop_back();
  EscribirDbf(ruta, uno);
  auto escribir = [&](const ContenidoDbf& c) {
    int fallos = 0;
    // Each side writes and reads back 300 times, counting both thrown errors and row counts that
    // match neither table.
    for (int i = 0; i < 300; ++i) {
      try {
        EscribirDbf(ruta, c);
        const size_t filas = LeerDbf(ruta).registros.size();
        if (filas != uno.registros.size() && filas != otro.registros.size()) ++fallos;
      } catch (const ErrorBaseDatos&) {
        ++fallos;
      }
    }
    return fallos;
  };
  // The pipe serves as a start signal: the child blocks on read until the parent writes a byte.
  int salida[2];
  ASSERT_EQ(::pipe(salida), 0);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    char c;
    // The child reports its failures through its exit status, capped at 254 to fit in 0-255 and to
    // stay apart from 255, which means the start byte never came.
    if (::read(salida[0], &c, 1) != 1) ::_exit(255);
    ::_exit(std::min(escribir(otro), 254));
  }
  ASSERT_EQ(::write(salida[1], "y", 1), 1);  // both start together
  const int fallos = escribir(uno);
  int estado = 0;
  // Waiting first ensures the child's writes are finished before the folder is listed.
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ::close(salida[0]);
  ::close(salida[1]);
  EXPECT_EQ(fallos, 0);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  std::vector<std::string> quedan;
  // Listing the folder afterwards catches a temporary file left by either writer.
  for (const auto& e : std::filesystem::directory_iterator(dir.ruta())) quedan.push_back(e.path().filename());
  EXPECT_EQ(quedan, std::vector<std::string>{"prof.dbf"});
}

// Found by the fuzzer: names of 11 bytes that differ only in the last one were cut to 10
// on writing, giving a file with a repeated field that could not be read back.
TEST(Dbf, NombresDeOnceBytesNoSeCortanAlEscribir) {
  ContenidoDbf c;
  c.campos = {Campo("A", "C2"), Campo("B", "C2")};
  std::string b = ComponerDbf(c);
  // The full 11-byte name slots of the two descriptors at offsets 32 and 64 are overwritten
  // directly, with no terminating zero.
  std::memcpy(&b[32], "NOMBRELARGO", 11);
  std::memcpy(&b[64], "NOMBRELARGX", 11);
  ContenidoDbf leido = InterpretarDbf(b, "larga.dbf");
  EXPECT_EQ(leido.campos[1].nombre, "NOMBRELARGX");
  EXPECT_THROW(ComponerDbf(leido), ErrorBaseDatos);
}

TEST(Dbf, OtroLectorDeDbaseAbreLoQueEscribimos) {
  if (std::FILE* f = std::fopen("/usr/bin/python3", "r")) std::fclose(f);
  else GTEST_SKIP() << "/usr/bin/python3 is missing";
  if (std::system("/usr/bin/python3 -c 'import dbfread' 2>/dev/null") != 0)
    GTEST_SKIP() << "python3-dbfread is not installed (scripts/setup installs it)";
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/prueba.dbf";
  EscribirDbf(ruta, Ejemplo());
  std::string salida = dir.str() + "/salida.txt";
  // The script writes one line of name:type+length per field, then one line per record joined by
  // '|'. It decodes text as cp1252 and writes UTF-8, which is why the expected text holds UTF-8
  // characters.
  std::string script =
      "import dbfread,sys\n"
      "t=dbfread.DBF(sys.argv[1],encoding='cp1252')\n"
      "o=open(sys.argv[2],'w',encoding='utf-8')\n"
      "o.write('|'.join(f.name+':'+f.type+str(f.length) for f in t.fields)+'\\n')\n"
      "for r in t: o.write('|'.join(str(v) for v in r.values())+'\\n')\n";
  std::ofstream(dir.str() + "/leer.py") << script;
  std::string orden = "/usr/bin/python3 " + dir.str() + "/leer.py " + ruta + " " + salida;
  ASSERT_EQ(std::system(orden.c_str()), 0);
  std::string texto = Leer(salida);
  // The "S" and "I" fields appear as N6 and N11 and the real as F20. The zero real shows as 0.0,
  // and the first name keeps its leading blank but not its trailing padding.
  EXPECT_EQ(texto,
            "NOMBRE:C80|N:N6|NASIG:N11|THORAS:F20|MARCA:L1\n"
            " María Núñez € 'x' AND 1=1|-32768|2147483647|12.5|True\n" +
                std::string(80, 'Z') + "|32767|-2147483648|0.0|False\n"
            "|0|0|-0.25|False\n");
}
