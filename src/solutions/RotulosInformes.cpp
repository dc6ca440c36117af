/*
 * Supplies the report grids and work tables with their columns and display titles. A grid or table
 * is classed by the ending of its name into one of four kinds, and kRotulos gives, for each field,
 * the kinds of table and of grid that take its translated title. RotularTablasInformes fills the
 * per-table map that TituloCampoInforme reads first. Failing that, the title comes from the
 * matching grid's column titles, and then from the field name itself. ColumnaInformeVisible hides
 * day-hour columns beyond the week, and the flexible connection columns when ConexFlex is 0.
 */
#include "solutions/RotulosInformes.h"

#include <map>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Cp1252.h"
#include "shell/TablasTrabajo.h"
#include "solutions/TablasInformes.h"

namespace {

// Name endings shared by the eight session-list grids and tables.
const char* const kSesiones[] = {"SinColocar", "Colocadas", "Fijas",   "Marcadas",
                                 "Reasig",     "NoProhib",  "NoPref", "NoAlter"};

// The grids and tables a label goes to, as bits.
enum : unsigned {
  SESIONES = 1,  // the eight session lists
  INFOPROF = 2,
  PROFDISP = 4,
  AULASDISP = 8,
  TODAS = SESIONES | INFOPROF | PROFDISP | AULASDISP,
};

// tablas and rejillas are bit sets of the kinds, for tables and grids, that take this title. texto
// builds the title at each call, so the current translation is used.
struct Rotulo {
  const char* campo;
  unsigned tablas, rejillas;
  std::string (*texto)();
};

std::string T(const char* clave, const char* porDefecto) { return Traduce(clave, porDefecto); }

// Each entry applies to a grid or table only when its bit set intersects that name's kind.
// NOMAULA, for example, goes to room-availability grids and to no table.
const Rotulo kRotulos[] = {
    {"NUM", SESIONES | INFOPROF | PROFDISP, TODAS, [] { return T("SNum", "N\xBA"); }},
    {"ASIG", SESIONES, SESIONES, [] { return T("SAsig", "Asig."); }},
    {"PROF", SESIONES | INFOPROF | PROFDISP, SESIONES | INFOPROF | PROFDISP, [] { return T("SProf", "Prof."); }},
    {"NOMAULA", 0, AULASDISP, [] { return T("SNombre", "Nombre"); }},
    {"NOMPROF", INFOPROF | PROFDISP, INFOPROF | PROFDISP, [] { return T("SNombre", "Nombre"); }},
    {"PROFR", SESIONES, SESIONES, [] { return T("SProf", "Prof.") + "~" + T("SReasig", "Reasig"); }},
    {"GRUP", SESIONES, SESIONES, [] { return T("SGrup", "Grup."); }},
    {"GRUPR", SESIONES, SESIONES, [] { return T("SGrup", "Grup.") + "~" + T("SReasig", "Reasig"); }},
    {"AULA", SESIONES, SESIONES | AULASDISP, [] { return T("SAula", "Aula"); }},
    {"AULAR", SESIONES, SESIONES, [] { return T("SAula", "Aula") + "~" + T("SReasig", "Reasig"); }},
    {"SESION", SESIONES, SESIONES, [] { return T("SSesiones", "Sesiones"); }},
    {"TIPO", SESIONES, SESIONES, [] { return T("STipo", "Tipo"); }},
    {"CON", SESIONES, SESIONES, [] { return T("SConexion", "Conexi\xF3n"); }},
    {"CONFLEX", SESIONES, SESIONES, [] { return T("SConex", "Conex") + "~" + T("SFlexible", "Flexible"); }},
    {"NIVELCON", SESIONES, SESIONES, [] { return T("SNivel", "Nivel") + "~" + T("SConexion", "Conexion"); }},
    {"DIAHORA", SESIONES, SESIONES, [] { return T("SDia", "Dia") + " (" + T("SHora", "Hora") + ")"; }},
    {"PUESTAS", INFOPROF, INFOPROF, [] { return T("SPuestas", "Puestas"); }},
    {"SINPONER", INFOPROF, INFOPROF, [] { return T("SSinPoner", "Sin poner"); }},
    {"HUECOS", INFOPROF, INFOPROF, [] { return T("SHuecos", "Huecos"); }},
    {"PERMANEN", INFOPROF, INFOPROF, [] { return T("SPermanencia", "Permanencia"); }},
    {"HDISPEXT", INFOPROF, INFOPROF, [] { return T("SHDispExt", "H.Disp.Exteriores"); }},
    {"MAXMIN", INFOPROF, INFOPROF, [] { return T("SMinSesProf", "Cumple Max/Min.Ses.Prof"); }},
};

// The kind of a report grid or table by its name's ending ("DBGridFijas", "TablaFijas").
unsigned Clase(const std::string& nombre) {
  auto acaba = [&](const std::string& fin) {
    return nombre.size() >= fin.size() && nombre.compare(nombre.size() - fin.size(), fin.size(), fin) == 0;
  };
  // Session endings are tested first. A name matching no ending gets kind 0, and with it no
  // titles.
  for (const char* s : kSesiones)
    if (acaba(s)) return SESIONES;
  if (acaba("InfoProf")) return INFOPROF;
  if (acaba("ProfDisp")) return PROFDISP;
  if (acaba("AulasDisp")) return AULASDISP;
  return 0;
}

std::vector<ColumnaInforme> ColumnasSesiones(const std::string& num, const int (&anchos)[14]) {
  const char* campos[] = {"NUM",  "ASIG",   "PROF", "PROFR", "GRUP",    "GRUPR",    "AULA",
                          "AULAR", "SESION", "TIPO", "CON",   "CONFLEX", "NIVELCON", "DIAHORA"};
  std::vector<ColumnaInforme> r;
  // Only the first column takes the given number title; every other column is titled by its field
  // name.
  for (int i = 0; i < 14; ++i) r.push_back({campos[i], anchos[i], i == 0 ? num : campos[i]});
  return r;
}

std::vector<ColumnaInforme> Disponibilidad(const std::string& num, const char* clave, int anchoClave,
                                           const char* nombre, int anchoNombre, const std::string& tituloClave,
                                           const std::string& tituloNombre) {
  // Three fixed columns come first, then one column two wide for each day-hour field.
  std::vector<ColumnaInforme> r{{"NUM", 4, num}, {clave, anchoClave, tituloClave}, {nombre, anchoNombre, tituloNombre}};
  // Each day by its first letter in the program's language, from the grids' two-letter headers.
  const std::string letras = "LMXJVSD", cabeceras = Traduce("SCabecerasDias", "LuMaXiJuViSaDo");
  for (const std::string& c : CamposDiaHora()) {
    const size_t dia = letras.find(c[0]);
    // Field "X3" finds 'X' at index 2 and takes cabeceras[4], which with the default headers is
    // 'X', giving the title "X~3". When the headers are too short, the field's own letter is kept.
    const char letra = dia != std::string::npos && 2 * dia < cabeceras.size() ? cabeceras[2 * dia] : c[0];
    r.push_back({c, 2, std::string(1, letra) + "~" + c.substr(1)});
  }
  return r;
}

// The display titles given to the tables' fields: table name, then field.
std::map<std::string, std::map<std::string, std::string>>& Etiquetas() {
  // Filled only by RotularTablasInformes; until that runs, every look-up falls through to the grid
  // columns.
  static std::map<std::string, std::map<std::string, std::string>> etiquetas;
  return etiquetas;
}

// Only ASCII letters are changed. The map keys are the upper-case field names from kRotulos.
std::string Mayusculas(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

std::vector<ColumnaInforme> ColumnasInforme(const std::string& rejilla) {
  // These two grids are checked before the general session kind, so they keep their own widths and
  // number title.
  if (rejilla == "DBGridSinColocar") return ColumnasSesiones("N\xBA", {5, 12, 12, 12, 12, 12, 12, 12, 5, 1, 5, 5, 3, 15});
  if (rejilla == "DBGridColocadas") return ColumnasSesiones("Num", {6, 10, 12, 12, 12, 12, 12, 12, 6, 4, 3, 8, 9, 15});
  if (Clase(rejilla) == SESIONES) return ColumnasSesiones("N\xBA", {5, 12, 12, 12, 12, 12, 12, 12, 6, 6, 7, 7, 7, 15});
  if (rejilla == "DBGridInfoProf")
    return {{"NUM", 5, "Num"},        {"PROF", 14, "PROF"},         {"NOMPROF", 50, "NOMPROF"},
            {"PUESTAS", 8, "PUESTAS"}, {"SINPONER", 9, "SINPONER"}, {"HUECOS", 8, "HUECOS"},
            {"PERMANEN", 13, "PERMANEN"}, {"HDISPEXT", 10, "HDISPEXT"}, {"MAXMIN", 14, "MAXMIN"}};
  if (rejilla == "DBGridProfDisp") return Disponibilidad("Num", "PROF", 14, "NOMPROF", 50, "PROF", "NOMPROF");
  if (rejilla == "DBGridAulasDisp") return Disponibilidad("N\xBA", "AULA", 14, "NOMAULA", 30, "Aula", "Nombre");
  return {};
}

std::vector<std::pair<std::string, std::string>> TitulosInforme(const std::string& rejilla) {
  const unsigned clase = Clase(rejilla);
  std::vector<std::pair<std::string, std::string>> r;
  if (!clase) return r;
  for (const Rotulo& rotulo : kRotulos)
    if (rotulo.rejillas & clase) r.emplace_back(rotulo.campo, rotulo.texto());
  return r;
}

bool ColumnaInformeVisible(const std::string& campo) {
  // The flexible connection columns show only when ConexFlex is not 0.
  if (campo == "CONFLEX" || campo == "NIVELCON") return ConexFlex != 0;
  const std::string dias = "LMXJVSD";
  // Names that are not a day letter followed by one or two digits, such as "NUM", are always
  // visible.
  if (campo.size() < 2 || campo.size() > 3 || dias.find(campo[0]) == std::string::npos) return true;
  for (size_t i = 1; i < campo.size(); ++i)
    if (campo[i] < '0' || campo[i] > '9') return true;
  const int dia = static_cast<int>(dias.find(campo[0]));
  const int hora = std::stoi(campo.substr(1));
  // "M5" gives day 1 and hour 5, and is shown when NumDias exceeds 1 and HorasDia is at least 5.
  return dia < NumDias && hora <= HorasDia;
}

void RotularTablasInformes() {
  auto& etiquetas = Etiquetas();
  // Cleared first so that a repeated call rebuilds every title in the current language.
  etiquetas.clear();
  const char* tablas[] = {"TablaSinColocar", "TablaColocadas", "TablaFijas",    "TablaMarcadas",
                          "TablaReasig",     "TablaNoProhib",  "TablaNoPref",   "TablaNoAlter",
                          "TablaInfoProf",   "TablaProfDisp",  "TablaAulasDisp"};
  for (const char* tabla : tablas) {
    const unsigned clase = Clase(tabla);
    for (const Rotulo& rotulo : kRotulos)
      if (rotulo.tablas & clase) etiquetas[tabla][rotulo.campo] = rotulo.texto();
  }
}

std::string TituloCampoInforme(const std::string& nombreTabla, const std::string& campo) {
  const auto& etiquetas = Etiquetas();
  auto t = etiquetas.find(nombreTabla);
  if (t != etiquetas.end()) {
    // The field is upper-cased to match the keys; the grid fallback below compares without regard
    // to case.
    auto c = t->second.find(Mayusculas(campo));
    if (c != t->second.end()) return c->second;
  }
  // Falls back to the columns of the grid that RejillaDeTabla gives for the table; if none match,
  // the field name is returned as it came.
  for (const ColumnaInforme& c : ColumnasInforme(RejillaDeTabla(nombreTabla)))
    if (IgualesSinMayusculas(c.Campo, campo)) return c.Titulo;
  return campo;
}
