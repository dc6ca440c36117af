/*
 * Turns a data table into a plain list report. ColumnasTablaListada puts the table's main fields
 * first and drops the fields the kind leaves out. It gives each remaining field a width in
 * characters, taken from Principales, then AnchoPresentacion, then AnchoNatural, and a title, with
 * Encabezado overriding any other. MaquetarListaTabla converts those widths to pixels with the
 * grid font's character width and copies every row's visible texts into one group. It then hands
 * the list to MaquetarLista.
 */
#include "printing/Listas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"

namespace {

// A width in characters and a fixed, untranslated title.
struct Presentacion {
  int caracteres;
  const char* titulo;
};

// What the report gives the main fields of the teachers, groups and rooms: they come first,
// in this order, with these widths and titles.
const std::vector<std::pair<std::string, Presentacion>>& Principales(TablaListada tabla) {
  // Function-local statics, so the references returned stay valid after the call.
  static const std::vector<std::pair<std::string, Presentacion>> prof = {{"ABREV", {4, "Abrev."}},
                                                                          {"NOMBRE", {40, "Nombre"}},
                                                                          {"MAXHDIA", {10, "MaxHDia"}},
                                                                          {"MINHDIA", {10, "MinHDia"}},
                                                                          {"PREF", {80, "Preferencias"}}};
  static const std::vector<std::pair<std::string, Presentacion>> grup = {
      {"ABREV", {4, "Abrev"}},      {"TURNO", {4, "Turno"}},     {"NIVEL", {5, "Nivel"}},
      {"CURSO", {4, "Curso"}},      {"GRUPO", {4, "Grupo"}},     {"MAXALUM", {10, "MaxAlum"}},
      {"PREF", {80, "Preferencias"}}};
  static const std::vector<std::pair<std::string, Presentacion>> aula = {{"ABREV", {4, "Abrev."}},
                                                                          {"NOMBRE", {40, "Nombre"}},
                                                                          {"MAXALUM", {10, "MaxAlum"}},
                                                                          {"PREF", {80, "Preferencias"}}};
  // Returned for every table without main fields; ColumnasTablaListada then keeps the plain table
  // order.
  static const std::vector<std::pair<std::string, Presentacion>> ninguno;
  switch (tabla) {
    case TablaListada::Prof: return prof;
    case TablaListada::Grup: return grup;
    case TablaListada::Aula: return aula;
    default: return ninguno;
  }
}

// Display widths the data module and the data window give fields of the subject names and
// the assignment lines.
int AnchoPresentacion(TablaListada tabla, const std::string& campo) {
  // Widths of the assignment-line fields; a field missing here gets 0, which the caller replaces.
  static const std::map<std::string, int> asig = {
      {"N", 4},      {"ASIG", 12},    {"GRUP", 12}, {"PROF", 12},  {"AULA0", 12},    {"AULA1", 12},
      {"AULA2", 12}, {"AULA3", 12},   {"AULA4", 12}, {"ACTIV", 12}, {"SESI", 8},      {"SESICON", 8},
      {"NALUM", 4},  {"TIPO", 4},     {"NCON", 4},  {"NCONFLEX", 4}, {"NIVELCON", 4}, {"NHORAS", 3},
      {"EDIFICIO", 3}};
  static const std::map<std::string, int> nomAsig = {{"N", 4}, {"NOMBRE", 40}, {"POND", 5}, {"ACTIV", 5}};
  // Only the assignment lines and the subject names have display widths; any other table yields 0
  // for every field.
  const std::map<std::string, int>* mapa = tabla == TablaListada::Asig ? &asig : tabla == TablaListada::NomAsig ? &nomAsig : nullptr;
  if (mapa)
    if (auto it = mapa->find(campo); it != mapa->end()) return it->second;
  return 0;
}

// The width of a field that no one gives one: a text its own, a number its digits.
int AnchoNatural(const DefCampo& c) {
  // A text takes its declared length in characters; short and long integers take 6, reals 8, any
  // other type 3.
  switch (c.tipo) {
    case TipoCampo::Texto: return c.ancho;
    case TipoCampo::Corto:
    case TipoCampo::Entero: return 6;
    case TipoCampo::Real: return 8;
    default: return 3;
  }
}

// Whether a field is left out of the list of this kind; kinds not named here keep every field.
bool Excluido(TablaListada tabla, const std::string& campo) {
  static const std::set<std::string> nomAsig = {"COLORFUENT", "COLORFONDO", "ESTILOFOND", "ID", "N2"};
  static const std::set<std::string> asig = {"PREF", "ID", "N2", "PROFN", "GRUPN", "AULAN", "CUAD1", "CUAD2"};
  static const std::set<std::string> entidades = {"ID", "N", "CUAD1", "CUAD2", "PREF"};
  switch (tabla) {
    case TablaListada::Incidencias: return campo == "NASIG";
    case TablaListada::NomAsig: return nomAsig.count(campo) > 0;
    case TablaListada::Asig:
      // With no alternative rooms in use, AULA1 to AULA4 are dropped, but AULA0 is still printed.
      if (AulasAlter == 0 && (campo == "AULA1" || campo == "AULA2" || campo == "AULA3" || campo == "AULA4")) return true;
      return asig.count(campo) > 0;
    case TablaListada::Prof:
    case TablaListada::Grup:
    case TablaListada::Aula: return entidades.count(campo) > 0;
    default: return false;
  }
}

// The list's own heading of a field, by its name; "" for a field without one.
std::string Encabezado(const std::string& campo) {
  // Only AULA0 to AULA4 qualify, and the digit is raised by one: "AULA0" is titled "Aula1",
  // "AULA4" "Aula5".
  if (campo.size() == 5 && campo.rfind("AULA", 0) == 0 && campo[4] >= '0' && campo[4] <= '4')
    return Traduce("SAula", "Aula") + std::string(1, static_cast<char>(campo[4] + 1));
  // The two translated parts are joined without a space.
  if (campo == "SESICON") return Traduce("SSesiones", "Sesiones") + Traduce("SCon", "Con");
  if (campo == "NCONFLEX") return Traduce("SConex", "Conex") + Traduce("SFlex", "Flex");
  static const std::map<std::string, std::pair<const char*, const char*>> simples = {
      {"N", {"SNum", "N\xBA"}},           {"ABREV", {"SAbrev", "Abrev"}},   {"ABREV8", {"SAbrevLarga", "Abrev.2"}},
      {"NOMBRE", {"SNombre", "Nombre"}},  {"POND", {"SPond", "Pond."}},     {"ASIG", {"SAsig", "Asig."}},
      {"GRUP", {"SGrupo", "Grupo"}},      {"PROF", {"SProf", "Prof."}},     {"ACTIV", {"SActiv", "Activ"}},
      {"NALUM", {"SAlum", "Alum"}},       {"NHORAS", {"SHoras", "Horas"}}, {"SESI", {"SSesiones", "Sesiones"}},
      {"TIPO", {"STipo", "Tipo"}},        {"NCON", {"SConex", "Conex"}},   {"NIVEL", {"SNivel", "Nivel"}},
      {"EDIFICIO", {"SEdif", "Edif"}},    {"CURSO", {"SCurso", "Curso"}}};
  // Each entry is a translation key and the text used when no translation exists.
  if (auto it = simples.find(campo); it != simples.end()) return Traduce(it->second.first, it->second.second);
  return "";
}

}  // namespace

std::string TituloTablaListada(TablaListada tabla) {
  switch (tabla) {
    case TablaListada::Incidencias: return Traduce("SListaInciden", "Lista de incidencias");
    case TablaListada::Errores: return Traduce("SListaErrores", "Errores");
    case TablaListada::NomAsig: return Traduce("SListaNomAsig", "Lista de nombres de asignaturas");
    case TablaListada::Asig: return Traduce("SListaAsig", "Lista de asignaturas");
    case TablaListada::Prof: return Traduce("SListaProf", "Lista de profesores");
    case TablaListada::Grup: return Traduce("SListaGrup", "Lista de grupos");
    case TablaListada::Aula: return Traduce("SListaAulas", "Lista de aulas");
    case TablaListada::AsigProf: return Traduce("SListaAsigProf", "Lista de asignaturas de profesores");
  }
  // Reached only for a value outside the enumerators listed.
  return "";
}

std::vector<ColumnaTablaListada> ColumnasTablaListada(TablaListada tabla, const std::vector<DefCampo>& campos,
                                                      const TituloPantalla& tituloPantalla) {
  // The main fields first, then the others in the table's order.
  std::vector<const DefCampo*> orden;
  // Main fields in Principales order; a table lacking one simply has no entry for it.
  for (const auto& [nombre, p] : Principales(tabla))
    for (const DefCampo& c : campos)
      if (c.nombre == nombre) orden.push_back(&c);
  // Pointer comparison: orden holds addresses into campos, so a field is matched by identity, not
  // by name.
  for (const DefCampo& c : campos)
    if (std::find(orden.begin(), orden.end(), &c) == orden.end()) orden.push_back(&c);

  const bool entidades = tabla == TablaListada::Prof || tabla == TablaListada::Grup || tabla == TablaListada::Aula;
  std::vector<ColumnaTablaListada> r;
  for (const DefCampo* c : orden) {
    // The check comes after ordering, so a main field that is also excluded is dropped too.
    if (Excluido(tabla, c->nombre)) continue;
    ColumnaTablaListada col;
    col.Campo = c->nombre;
    col.Numero = EsNumerico(*c);
    col.Real = c->tipo == TipoCampo::Real;
    // The screen's title is the first choice; a main field's fixed title replaces it just below.
    std::string titulo = tituloPantalla ? tituloPantalla(c->nombre) : "";
    int ancho = AnchoPresentacion(tabla, c->nombre);
    for (const auto& [nombre, p] : Principales(tabla))
      if (nombre == c->nombre) {
        ancho = p.caracteres;
        titulo = p.titulo;
      }
    // A width of 0 means neither table gave one, so the field's own type decides.
    if (ancho == 0) ancho = AnchoNatural(*c);
    // For teachers, groups and rooms these two widths override even the main-field width (ABREV
    // 12, not 4).
    if (entidades && c->nombre == "ABREV") ancho = 12;
    if (entidades && c->nombre == "NIVEL") ancho = 7;
    // Floor of 3 characters: a real field of AnchoNatural 8 stays 8, a width of 2 becomes 3.
    col.Caracteres = std::max(3, ancho);
    // The field name is the last resort for the title.
    if (titulo.empty()) titulo = c->nombre;
    std::string encabezado = Encabezado(c->nombre);
    // Encabezado wins over every other title; only the others have "~" removed.
    col.Titulo = encabezado.empty() ? SinTildes(titulo) : encabezado;
    r.push_back(std::move(col));
  }
  return r;
}

Documento MaquetarListaTabla(TablaListada tabla, Tabla& datos, const ImpresionLista& impresion,
                             const TituloPantalla& tituloPantalla, const Medidor& medidor) {
  ListaInforme lista = NuevaLista(impresion, TituloTablaListada(tabla));
  const std::vector<ColumnaTablaListada> columnas = ColumnasTablaListada(tabla, datos.Campos(), tituloPantalla);
  // Pixels per character of the grid font, used for every column width below.
  const double w = AnchoCaracter(medidor, impresion.Base);
  lista.Estilo.x = 5;
  lista.Estilo.separacion = 4;
  for (const ColumnaTablaListada& c : columnas) {
    ColumnaLista col;
    col.titulo = c.Titulo;
    // The width in characters includes the gap, so columns step exactly that many characters
    // apart: 10 characters at 6 pixels each give floor(60) - 4 = 56 pixels of text.
    col.ancho = std::floor(c.Caracteres * w) - lista.Estilo.separacion;
    // Numeric fields are right-aligned, everything else left.
    col.alineacion = c.Numero ? Alineacion::Derecha : Alineacion::Izquierda;
    lista.Columnas.push_back(col);
  }
  // One group holds all the rows.
  GrupoLista& g = lista.Grupos.emplace_back();
  const int filas = datos.NumeroRegistros();
  for (int f = 0; f < filas; ++f) {
    std::vector<std::string>& celdas = g.Filas.emplace_back();
    for (const ColumnaTablaListada& c : columnas) {
      // Rows are read by index in the table's current order.
      std::string texto = datos.TextoVisible(f, c.Campo);
      // Real numbers lose their trailing decimal zeros; other texts are copied unchanged.
      celdas.push_back(c.Real ? NumeroSencillo(texto) : texto);
    }
  }
  return MaquetarLista(lista, medidor);
}
