/*
 * Builds the column titles of the data-entry grids and the labels of table fields and look-up
 * lists, each text taken from Traduce with a key and a default. ColumnasLineas is the single list
 * of line columns, used both for the five line grids and for the labels of the two line tables.
 * TitulosRejillas fills a map keyed by (grid, field). EtiquetaCampo and TituloLista answer one
 * name at a time and give the name back unchanged when they know no label for it.
 */
#include "dataentry/TitulosDatos.h"

#include <vector>

#include "model/Modelo.h"
#include "model/Registros.h"
#include "model/Traduccion.h"

namespace {

using Titulos = std::vector<std::pair<std::string, TituloColumna>>;

// The columns every grid of assignment lines shows, by field.
Titulos ColumnasLineas() {
  // Shared texts are computed once: aula serves all five room columns, sesiones serves SESI and
  // SESICON, and conex and flex are joined into the NCONFLEX and NIVELCON titles.
  const std::string aula = Traduce("SAula", "Aula"), sesiones = Traduce("SSesiones", "Sesiones");
  const std::string conex = Traduce("SConex", "Conex"), flex = Traduce("SFlex", "Flex");
  Titulos t = {
      {"N", {Traduce("SNum", "N\xBA")}},
      {"ASIG", {Traduce("SAsig", "Asig.")}},
      {"GRUP", {Traduce("SGrupo", "Grupo")}},
      {"PROF", {Traduce("SProf", "Prof.")}},
      {"ACTIV", {Traduce("SActiv", "Activ.")}},
      {"NALUM", {Traduce("SNalum", "N\xBA~" "Alum")}},
      {"NHORAS", {Traduce("SNHor", "N\xBA~Hor")}},
      {"SESI", {sesiones}},
      {"TIPO", {Traduce("STipo", "Tipo")}},
      {"NCON", {conex}},
      {"SESICON", {sesiones + "~" + Traduce("SConexion", "Conexi\xF3n")}},
      {"NCONFLEX", {conex + "~" + flex}},
      {"NIVELCON", {Traduce("SNivel", "Nivel") + "~" + Traduce("SCon", "C") + flex}},
      {"EDIFICIO", {Traduce("SEdif", "Edif")}},
  };
  // Room fields are numbered from 0 and their titles from 1, so AULA0 gets the room title plus "1"
  // and AULA4 gets it plus "5".
  for (int k = 0; k < 5; ++k) t.push_back({"AULA" + std::to_string(k), {aula + std::to_string(k + 1)}});
  return t;
}

}  // namespace

// poner writes with operator[], so a second entry for the same (grid, field) replaces the first.
// ColumnasLineas is called once per line grid, so every grid gets its own freshly translated copy.
TablaTitulos TitulosRejillas() {
  TablaTitulos r;
  auto poner = [&r](const std::string& rejilla, const Titulos& titulos) {
    for (const auto& [campo, titulo] : titulos) r[{rejilla, campo}] = titulo;
  };
  for (const char* rejilla : REJILLAS_LINEAS) poner(rejilla, ColumnasLineas());

  const std::string numero = Traduce("SNum", "N\xBA"), asig = Traduce("SAsig", "Asig.");
  const std::string nivel = Traduce("SNivel", "Nivel"), curso = Traduce("SCurso", "Curso");
  const std::string prof = Traduce("SProf", "Prof."), ngr = Traduce("SNGr", "NGr");
  // Of these columns only N sets a width (4 characters); the rest keep their Ancho of 0, which
  // leaves the grid's own width.
  poner("DBGridNomAsg", {{"N", {numero, 4}},
                         {"ABREV", {Traduce("SAbrev", "Abrev")}},
                         {"ABREV8", {Traduce("SAbrevLarga", "Abrev.larga")}},
                         {"NOMBRE", {Traduce("SNombre", "Nombre")}},
                         {"POND", {Traduce("SPond", "Pond.")}},
                         {"DENIVEL", {Traduce("SDeNivel", "de Nivel")}},
                         {"ACTIV", {Traduce("SActiv", "Activ.")}},
                         {"DECURSO", {Traduce("SDeCurso", "de Curso")}}});

  // Both teacher grids get PRk and NGRk for every k from 1 to MAX_PROF_LINEA, and the department
  // grid also gets GRk. For k = 1 that adds "PR1" titled with the teacher text plus "1". Every
  // NGRk shares the one NGr title, and every GRk shares the one groups title.
  Titulos deProf = {{"N", {numero}}, {"ASIG", {asig}}, {"NIVEL", {nivel}}, {"CURSO", {curso}}};
  // The department lines: a teacher's three columns follow its number.
  Titulos depart = {{"N", {numero}},
                    {"MARCA", {Traduce("SActiva", "Act~iva")}},
                    {"ASIG", {asig}},
                    {"NIVEL", {nivel}},
                    {"CURSO", {curso}},
                    {"NHORAS", {Traduce("SNHor", "N\xBA~Hor")}},
                    {"SESI", {Traduce("SSesiones", "Sesiones")}},
                    {"TIPO", {Traduce("STipo", "Tipo")}},
                    {"NGRUPOS", {Traduce("SNumGrup", "Num~grupos")}},
                    {"THORAS", {Traduce("STotalHoras", "Total~horas")}},
                    {"GRUPOS", {Traduce("SGruposSepComas", "Grupos~(separados por comas)")}},
                    {"PROFINDET", {Traduce("SProfIndet", "Prof~indet")}}};
  const std::string grupos = Traduce("SGrupos", "Grupos");
  for (int k = 1; k <= MAX_PROF_LINEA; ++k) {
    const std::string n = std::to_string(k);
    deProf.push_back({"PR" + n, {prof + n}});
    deProf.push_back({"NGR" + n, {ngr}});
    depart.push_back({"PR" + n, {prof + n}});
    depart.push_back({"NGR" + n, {ngr}});
    depart.push_back({"GR" + n, {grupos}});
  }
  poner("DBGridAsigDeProf", deProf);
  poner("DBGridAsigDepart", depart);
  poner("DBGridProfesDepart", {{"NOMBRE", {Traduce("SProfe", "Profesor")}}});
  poner("gridErrores", {{"TEXTO", {Traduce("SErrores", "ERRORES:")}}});
  return r;
}

// In the line tables AULA0 is handled first, because its label depends on AulasAlter. Any other
// field is looked up in ColumnasLineas, so AULA1 gives the room title plus "2". A field found in
// neither place falls through to the list checks, which fail for these tables, and its own name
// comes back.
std::string EtiquetaCampo(const std::string& tabla, const std::string& campo) {
  if (tabla == "TablaAsig" || tabla == "TablaAsigEstruct") {
    if (campo == "AULA0") return Traduce("SAula", "Aula") + (AulasAlter ? "1" : "");
    for (const auto& [c, titulo] : ColumnasLineas())
      if (c == campo) return titulo.Titulo;
  }
  // The four look-up lists share the ABREV label. NOMBRE is labelled in every list except the
  // group list, where the field name itself is returned.
  const bool lista = tabla == "TablaNomAsgList" || tabla == "TablaGrupList" || tabla == "TablaProfList" ||
                     tabla == "TablaAulaList";
  if (lista && campo == "ABREV") return Traduce("SAbrev", "Abrev");
  if (lista && campo == "NOMBRE" && tabla != "TablaGrupList") return Traduce("SNombre", "Nombre");
  return campo;
}

// A list name not recognised here comes back as it was given.
std::string TituloLista(const std::string& lista) {
  if (lista == "NomAsg") return Traduce("SListaNomAsig", "Lista de nombres de asignaturas");
  if (lista == "Grup") return Traduce("SListaGrup", "Lista de grupos");
  if (lista == "Prof") return Traduce("SListaProf", "Lista de profesores");
  if (lista == "Aula") return Traduce("SListaAulas", "Lista de aulas");
  if (lista == "NivCur") return Traduce("SListaNivCur", "Lista de Niveles y Cursos");
  if (lista == "Activ") return Traduce("SListaActiv", "Lista de actividades");
  if (lista == "Conex") return Traduce("SConexiones", "Conexiones");
  if (lista == "Depart") return Traduce("SBuscarDepart", "Buscar departamento");
  return lista;
}
