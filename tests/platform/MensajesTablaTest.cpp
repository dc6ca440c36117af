// The table engine's messages: Windows-1252 like every other text the windows show (an
// accent written as UTF-8 would come out as two garbled letters), and a message about a
// table names its whole path, so the user knows which file to look at: the path of a folder
// with an accented letter too, shown in Windows-1252.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "platform/Cp1252.h"
#include "platform/Dbf.h"
#include "platform/Tabla.h"
#include "support/TestSupport.h"

namespace {

// A lead byte of UTF-8 followed by a continuation byte: "ñ" written as UTF-8 shows as "Ã±".
bool PareceUtf8(const std::string& t) {
  // Each adjacent pair of bytes is checked. A lead byte from 0xC2 to 0xF4 followed by a
  // continuation byte from 0x80 to 0xBF counts as UTF-8. A single high byte followed by an ASCII
  // letter does not match.
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const auto a = static_cast<unsigned char>(t[i]), b = static_cast<unsigned char>(t[i + 1]);
    if (a >= 0xC2 && a <= 0xF4 && b >= 0x80 && b <= 0xBF) return true;
  }
  return false;
}

// A dBASE header of one text field, damaged by `danar`.
std::string Cabecera(const std::function<void(std::string&)>& danar) {
  // A valid one-field header is built first, so each case differs only in the bytes its lambda
  // overwrites.
  ContenidoDbf c;
  c.campos = {Campo("NOMBRE", "C10")};
  std::string b = ComponerDbf(c);
  // The callers overwrite dBASE header bytes. Bytes 8 and 9 hold the header length, low byte
  // first, and byte 32+11 is the type letter of the first field descriptor.
  danar(b);
  return b;
}

}  // namespace

TEST(MensajesTabla, SonWindows1252YNombranLaRutaEntera) {
  // The folder name holds a multibyte UTF-8 letter, so any message that names the path has to
  // convert it. The final check looks for the converted form.
  CarpetaTemporal dir("A\xC3\xB1o");  // the system's bytes
  const std::string ruta = dir.str() + "/prof.dbf";
  // Every cursor built here points at the same folder, file and definitions. The cases that open,
  // create or delete therefore all reach the prof.dbf created just below.
  auto preparada = [&](Tabla& t) {
    t.NombreBaseDatos = dir.str();
    t.NombreTabla = "prof.dbf";
    t.Nombre = "TablaProf";
    t.DefCampos = {Campo("ABREV", "C10"), Campo("N", "S"), Campo("MARCA", "L")};
    t.DefIndices = {Indice("ABREV")};
  };
  {
    // The file is created once, in its own scope, so the creating object is gone before any case
    // runs.
    Tabla t;
    preparada(t);
    t.CrearTabla();
  }
  // Each case throws from its lambda. contiene is a fragment the message must hold, and nombraRuta
  // says whether the message must also name the folder.
  struct Caso {
    const char* nombre;
    std::function<void()> lanzar;
    const char* contiene;  // Windows-1252
    bool nombraRuta;
  };
  // The first seven cases fail while defining a field or encoding a value, with no file involved,
  // so no path is expected. The others read or open a file under dir.
  const std::vector<Caso> casos = {
      {"ancho", [] { Campo("X", "C300"); }, "no v\xE1lido", false},
      {"tipo", [] { Campo("X", "Q"); }, "no v\xE1lido", false},
      {"nombre de campo", [] { Campo("NOMBREMUYLARGO", "C1"); }, "no v\xE1lido", false},
      {"repetido al escribir", [] {
         ContenidoDbf c;
         // The two names differ only in case, so composing them is refused as a repeat.
         c.campos = {Campo("A", "C1"), Campo("a", "C1")};
         ComponerDbf(c);
       }, "est\xE1 repetido", false},
      {"valor", [] { EscribirNumeroCampo(Campo("N", "S"), std::string(6, ' ').data(), std::nan("")); }, "no v\xE1lido",
       false},
      {"logico", [] { EscribirTextoCampo(Campo("M", "L"), std::string(1, ' ').data(), "quiza"); }, "l\xF3gico", false},
      {"numero", [] { EscribirTextoCampo(Campo("N", "I"), std::string(11, ' ').data(), "doce"); }, "n\xFAmero", false},
      {"cabecera incompleta", [&] { InterpretarDbf("\x03", ruta); }, "est\xE1 incompleta", true},
      {"cabecera danada", [&] { InterpretarDbf(Cabecera([](std::string& b) { b[8] = 2; b[9] = 0; }), ruta); },
       "est\xE1 da\xF1" "ada", true},
      {"lista de campos", [&] { InterpretarDbf(Cabecera([](std::string& b) { b[8] = 40; }), ruta); },
       "est\xE1 da\xF1" "ada", true},
      {"tamano", [&] { InterpretarDbf(Cabecera([](std::string& b) { b[32 + 11] = 'L'; }), ruta); },
       "tama\xF1o no v\xE1lido", true},
      {"dos campos iguales", [&] {
         ContenidoDbf c;
         c.campos = {Campo("A", "C1"), Campo("B", "C1")};
         std::string b = ComponerDbf(c);
         // Offset 64 is the first byte of the second 32-byte field descriptor, after the 32-byte
         // file header. Writing 'A' there gives both fields the same name.
         b[64] = 'A';
         InterpretarDbf(b, ruta);
       }, "est\xE1 repetido", true},
      {"archivo danado", [&] {
         std::string b = Cabecera([](std::string&) {});
         // Cutting the file to 20 bytes leaves it shorter than a 32-byte dBASE header. It is
         // reached through Tabla::Abrir, whose table name has no extension.
         b.resize(20);
         std::ofstream(dir.str() + "/roto.dbf", std::ios::binary) << b;
         Tabla t;
         t.NombreBaseDatos = dir.str();
         t.NombreTabla = "roto";
         t.Nombre = "TablaRota";
         t.Abrir();
       }, "est\xE1 incompleta", true},
      {"cerrada", [&] {
         Tabla t;
         preparada(t);
         // Campos is called without Abrir, so the table is still closed.
         t.Campos();
       }, "est\xE1 cerrada", true},
      {"abierta", [&] {
         Tabla t;
         preparada(t);
         t.Abrir();
         // CrearTabla is called on a file this same object holds open.
         t.CrearTabla();
       }, "est\xE1 abierta", true},
      {"en uso", [&] {
         Tabla a, b;
         preparada(a);
         preparada(b);
         a.Abrir();
         // a holds prof.dbf open, so another object's delete is refused as in use.
         b.BorrarTabla();
       }, "est\xE1 en uso", true},
      {"repetido al crear", [&] {
         Tabla t;
         preparada(t);
         // This field repeats ABREV except for case.
         t.DefCampos.push_back(Campo("abrev", "C2"));
         t.CrearTabla();
       }, "est\xE1 repetido", true},
      {"rango", [&] {
         Tabla t;
         preparada(t);
         t.Abrir();
         // No index was chosen, so both range and key search fail for lack of an active index.
         t.EstablecerRango({"A"}, {"B"});
       }, "\xEDndice activo", true},
      {"busqueda", [&] {
         Tabla t;
         preparada(t);
         t.Abrir();
         t.BuscarClave({"A"});
       }, "\xEDndice activo", true},
      {"edicion", [&] {
         Tabla t;
         preparada(t);
         t.Abrir();
         t.Campo("ABREV").PonerTexto("X");
       }, "no est\xE1 en edici\xF3n", true},
      {"indice", [&] {
         Tabla t;
         preparada(t);
         t.Abrir();
         // prof.dbf has only the ABREV tag.
         t.EstablecerIndice("NOMBRE");
       }, "\xEDndice NOMBRE", true},
      {"indice sin campo", [&] {
         Tabla t;
         preparada(t);
         t.NombreTabla = "otra.dbf";
         // The new file's index expression names NADA, which is not among the fields.
         t.DefIndices = {Indice("CLAVE", "ABREV+NADA")};
         t.CrearTabla();
       }, "El \xEDndice CLAVE", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string mensaje;
    // Only ErrorBaseDatos is caught. A case that throws nothing leaves mensaje empty.
    try {
      c.lanzar();
    } catch (const ErrorBaseDatos& e) {
      mensaje = e.what();
    }
    // An ASSERT stops the whole loop at the first case that threw nothing.
    ASSERT_FALSE(mensaje.empty()) << "no error";
    EXPECT_FALSE(PareceUtf8(mensaje)) << mensaje;
    EXPECT_NE(mensaje.find(c.contiene), std::string::npos) << mensaje;
    if (c.nombraRuta) {
      // The path must appear converted to Windows-1252 and followed by a slash, so the folder is
      // named as part of the file's full path.
      EXPECT_NE(mensaje.find(Utf8ACp1252(dir.str()) + "/"), std::string::npos) << mensaje;
    }
  }
}
