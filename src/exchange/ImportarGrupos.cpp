/*
 * Builds assignment lines from the group organiser's tables. After the four lists, each TIPGRUP
 * row is matched with the GRUPOST groups whose turn, level, course and group form its key. Each of
 * the row's twenty subject slots gives at most one line per group, subject and division. ASIGCURT
 * supplies hours and sessions by level, course and subject, and CONEX the connection numbers,
 * which are renumbered first and written back only after every line is made.
 */
#include "exchange/ImportarGrupos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "exchange/ImportarGestion.h"
#include "exchange/TablasImportacion.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Rutas.h"
#include "shell/TablasTrabajo.h"

namespace {

constexpr int MAX_CONEXION = 999;
constexpr int ASIGNATURAS_GRUPO = 20;

struct Grupo {
  std::string abrev, clave, nivel, curso;
};

struct HorasCurso {
  std::string nivel, curso, asig;
  double horas;
};

std::vector<Grupo> LeerGrupos(TablaOrigen& o) {
  o.Exigir({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"});
  std::vector<Grupo> r;
  for (; !o.Eof(); o.Siguiente())
    r.push_back({o.Texto("ABREV"), o.Texto("TURNO") + o.Texto("NIVEL") + o.Texto("CURSO") + o.Texto("GRUPO"),
                 o.Texto("NIVEL"), o.Texto("CURSO")});
  return r;
}

// Weekly hours are whole or end in a half hour: the lines' hours text holds nothing else.
std::vector<HorasCurso> LeerHoras(TablaOrigen& o) {
  o.Exigir({"NIVEL", "CURSO", "ASIG", "HORAS"});
  std::vector<HorasCurso> r;
  for (; !o.Eof(); o.Siguiente()) {
    double horas = o.Numero("HORAS", 0, 999);
    // Doubling must give a whole number: 2.5 passes (5), 2.25 is refused (4.5).
    if (horas * 2 != std::floor(horas * 2)) o.RechazarValor("HORAS", o.Texto("HORAS"));
    r.push_back({o.Texto("NIVEL"), o.Texto("CURSO"), o.Texto("ASIG"), horas});
  }
  return r;
}

// Numbers the connections in TNCCON order: each key but "@" takes the next number up to 999
// ("@" takes the current one); the rows after the 999th keep theirs. Gives each key's number
// (the first row of a key where several share it) and where the new numbers go.
struct NumerosConexion {
  std::map<std::string, std::string> numeroDeClave;
  std::vector<std::pair<uint32_t, int>> nuevos;  // bookmark, number
};

NumerosConexion NumerarConexiones(TablaOrigen& o) {
  o.Exigir({"TNCCON", "NCON"});
  o.Tabla().EstablecerIndice("TNCCON");
  NumerosConexion r;
  int contador = 0;
  bool parado = false;
  for (o.Primero(); !o.Eof(); o.Siguiente()) {
    std::string clave = o.Texto("TNCCON");
    // contador moves only for keys other than "@". Once it passes 999, parado stays set and every
    // later row, "@" included, keeps its own NCON. For example, keys A, @, B get 1, 1, 2.
    if (!parado && clave != "@") parado = ++contador > MAX_CONEXION;
    std::string numero;
    if (!parado) {
      r.nuevos.push_back({o.Tabla().Marcador(), contador});
      numero = std::to_string(contador);
    } else {
      numero = o.Conexion("NCON");
    }
    // emplace keeps the first number seen for a key.
    r.numeroDeClave.emplace(clave, numero);
  }
  return r;
}

void EscribirNumeros(TablaOrigen& o, const NumerosConexion& c) {
  Tabla& t = o.Tabla();
  for (const auto& [marca, numero] : c.nuevos) {
    t.IrAMarcador(marca);
    t.Editar();
    t.Campo("NCON").PonerEntero(numero);
    t.Grabar();
  }
  t.Cerrar();
}

std::string HorasTexto(double horas) {
  auto enteras = static_cast<int64_t>(horas);
  // Whole hours as digits, with one extra character appended when a half remains: 3.5 gives 3
  // followed by that character.
  return std::to_string(enteras) + (horas != static_cast<double>(enteras) ? "\xBD" : "");
}

}  // namespace

std::string SesionesOrganizador(double horas, int dias) {
  // The fraction is dropped before counting, and each run is clamped to 0..14 characters. In a
  // 5-day week, 3 hours give 111, 7 hours give 2221 and 2.5 hours give 11.
  const auto h = static_cast<int64_t>(std::trunc(horas));
  auto repetir = [](char c, int64_t n) { return std::string(static_cast<size_t>(std::clamp<int64_t>(n, 0, 14)), c); };
  if (dias >= horas) return repetir('1', h);
  return repetir('2', h / 2) + (h % 2 ? "1" : "");
}

std::vector<TextoCortado> ImportarDatosGrupos() {
  const std::string& vtemp = CarpetaVTemp();
  TablasNuevas nuevas;
  ImportarListas(nuevas);
  if (!TablaOrigen::Existe(vtemp, "TIPGRUP")) {
    nuevas.Instalar();
    return nuevas.Cortados();
  }
  TablaOrigen tipos(vtemp, "TIPGRUP"), conex(vtemp, "CONEX"), grupost(vtemp, "GRUPOST"), cursos(vtemp, "ASIGCURT");
  const NumerosConexion conexiones = NumerarConexiones(conex);
  const std::vector<Grupo> grupos = LeerGrupos(grupost);
  const std::vector<HorasCurso> horas = LeerHoras(cursos);

  tipos.Exigir({"TNCG", "TNC"});
  for (int i = 1; i <= ASIGNATURAS_GRUPO; ++i)
    for (const char* c : {"ASIG", "CON", "DIV"}) tipos.Exigir({(c + std::to_string(i)).c_str()});

  Tabla& lineas = nuevas.Tabla(EstructuraAsig());
  const auto anchoAsig = static_cast<size_t>(lineas.Campo("ASIG").Def().ancho);
  std::set<std::string> hechas;  // group key, subject and division of every line made
  // m counts the lines made; each line gets N m+1 and ID m.
  int m = 0;
  for (; !tipos.Eof(); tipos.Siguiente()) {
    const std::string tncg = tipos.Texto("TNCG"), tnc = tipos.Texto("TNC");
    for (const Grupo& g : grupos) {
      if (g.clave != tncg) continue;
      for (int i = 1; i <= ASIGNATURAS_GRUPO; ++i) {
        const std::string n = std::to_string(i);
        // The subject is taken whole: cut, two subjects could become one.
        const std::string asig = tipos.Texto("ASIG" + n, anchoAsig), con = tipos.Texto("CON" + n);
        // Separated, so that no two different subjects and divisions read as the same line.
        if (asig.empty() || !hechas.insert(tncg + '\x01' + asig + '\x01' + tipos.Texto("DIV" + n)).second) continue;
        // The limit is checked before adding, so the rejection comes on the line that would pass
        // MaxLineasAsig.
        if (m >= MaxLineasAsig)
          tipos.Rechazar(FormatearTexto(Traduce("SDemasiadasLineas", "da m\xE1s de %d l\xEDneas"), {MaxLineasAsig}));
        lineas.Anadir();
        lineas.Campo("N").PonerEntero(m + 1);
        lineas.Campo("ID").PonerEntero(m);
        lineas.Campo("ASIG").PonerTexto(asig);
        lineas.Campo("GRUP").PonerTexto(g.abrev);
        lineas.Campo("NALUM").PonerTexto("0");
        // The first ASIGCURT row with the group's level and course and this subject sets hours and
        // sessions. With none, the line is saved without them and without a connection.
        for (const HorasCurso& c : horas) {
          if (c.nivel != g.nivel || c.curso != g.curso || c.asig != asig) continue;
          const std::string sesi = SesionesOrganizador(c.horas, NumDias);
          lineas.Campo("NHORAS").PonerTexto(HorasTexto(c.horas));
          lineas.Campo("SESI").PonerTexto(sesi);
          // The connection key is TNC followed by the slot's CON; an empty CON or an unknown key
          // leaves NCON and SESICON unset.
          auto numero = con.empty() ? conexiones.numeroDeClave.end() : conexiones.numeroDeClave.find(tnc + con);
          if (numero != conexiones.numeroDeClave.end()) {
            lineas.Campo("NCON").PonerTexto(numero->second);
            lineas.Campo("SESICON").PonerTexto(sesi);
          }
          break;
        }
        ++m;
        lineas.Grabar();
      }
    }
  }
  // CONEX is rewritten only here, after every line was made, so a rejection above leaves its
  // numbers unchanged.
  EscribirNumeros(conex, conexiones);
  nuevas.Instalar();
  return nuevas.Cortados();
}
