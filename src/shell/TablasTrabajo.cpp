/*
 * Builds the layouts of the working tables: each one is a file name, its fields as name and type
 * code in their stored order, and its index tags, written as short "NAME:TYPE" and name lists that
 * two local helpers expand. Some layouts append repeated slot fields or extra tags after those
 * lists. The teacher and room availability layouts share one builder that adds the day-hour
 * fields. AbrirTablaCreandola then puts a layout on a Tabla, creates the file when it does not
 * exist, and opens it.
 */
#include "shell/TablasTrabajo.h"

#include "platform/Tabla.h"

namespace {

// Fields written as "NAME:TYPE" pairs, in their stored order.
std::vector<DefCampo> Campos(std::initializer_list<const char*> lista) {
  std::vector<DefCampo> r;
  for (const char* c : lista) {
    std::string s(c);
    // Everything before the first colon is the field name and everything after it is the type, so
    // "NOMBRE:C80" becomes the field NOMBRE of type C80.
    size_t p = s.find(':');
    r.push_back(Campo(s.substr(0, p), s.substr(p + 1)));
  }
  return r;
}

std::vector<DefIndice> Indices(std::initializer_list<const char*> lista) {
  std::vector<DefIndice> r;
  // One tag per name, in the order given.
  for (const char* n : lista) r.push_back(Indice(n));
  return r;
}

// The seven day letters used to build the day-hour field names; their order fixes the order of
// those fields.
const char kDias[] = "LMXJVSD";

}  // namespace

std::vector<std::string> CamposDiaHora() {
  std::vector<std::string> r;
  // The day loop is the outer one, so the 20 hours of each day stay together, and this is the
  // order in which Disponibilidad appends the fields.
  for (char d : std::string(kDias))
    for (int h = 1; h <= 20; ++h) r.push_back(d + std::to_string(h));
  return r;
}

EstructuraTabla EstructuraNomAsg() {
  return {"NomAsg.dbf",
          Campos({"N:S", "N2:S", "ID:S", "ABREV:C10", "ABREV8:C10", "NOMBRE:C80", "POND:S", "ACTIV:S", "DENIVEL:C5",
                  "DECURSO:C3", "COLORFUENT:C10", "COLORFONDO:C10", "ESTILOFOND:S"}),
          Indices({"N", "N2", "ABREV", "ABREV8", "NOMBRE", "DENIVEL", "DECURSO", "POND", "ACTIV"})};
}

EstructuraTabla EstructuraProf() {
  return {"prof.dbf",
          Campos({"N:S", "ID:S", "NOMBRE:C80", "ABREV:C10", "MAXHDIA:S", "MINHDIA:S", "DEPART:C40", "PREF:C80",
                  "CUAD1:C200", "CUAD2:C200"}),
          Indices({"N", "NOMBRE", "ABREV", "DEPART"})};
}

EstructuraTabla EstructuraGrup() {
  EstructuraTabla e{"grup.DBF",
                    Campos({"N:S", "ID:S", "ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "MAXALUM:S",
                            "DESCRIP:C80", "TUTOR:C10", "PREF:C80", "CUAD1:C200", "CUAD2:C200"}),
                    Indices({"N", "ABREV"})};
  // A compound tag over the four fields that make up a group's name, appended after the
  // single-field tags.
  e.indices.push_back(Indice("TNCG", "TURNO+NIVEL+CURSO+GRUPO"));
  return e;
}

EstructuraTabla EstructuraAula() {
  return {"aula.DBF",
          Campos({"N:S", "ID:S", "ABREV:C10", "NOMBRE:C80", "MAXALUM:S", "EDIFICIO:C1", "PREF:C80", "CUAD1:C200",
                  "CUAD2:C200"}),
          Indices({"N", "ABREV", "NOMBRE", "EDIFICIO"})};
}

EstructuraTabla EstructuraAsig() {
  return {"asig.dbf",
          Campos({"N:S",      "N2:S",      "ID:S",     "ASIG:C10",    "GRUP:C10",    "PROF:C10",  "AULA0:C10",
                  "AULA1:C10", "AULA2:C10", "AULA3:C10", "AULA4:C10",  "ACTIV:C10",   "NALUM:C4",  "NHORAS:C3",
                  "SESI:C28", "TIPO:C1",   "NCON:C3",  "SESICON:C28", "NCONFLEX:C3", "NIVELCON:C2", "EDIFICIO:C1",
                  "PREF:C80", "PROFN:S",   "GRUPN:S",  "AULAN:S",     "CUAD1:C200",  "CUAD2:C200"}),
          Indices({"N", "N2", "ID", "ASIG", "GRUP", "PROF", "AULA0", "AULA1", "AULA2", "AULA3", "AULA4", "ACTIV", "NCON",
                   "NCONFLEX", "NIVELCON", "EDIFICIO", "PROFN", "GRUPN", "AULAN"})};
}

EstructuraTabla EstructuraAsigProf() {
  EstructuraTabla e{"AsigProf.DBF", Campos({"N:S", "N2:S", "ID:S", "ASIG:C10", "NIVEL:C5", "CURSO:C3"}),
                    Indices({"N", "N2", "ASIG", "NIVEL", "CURSO"})};
  // Ten teacher slots follow the fixed fields, each a PRk abbreviation followed by its NGRk count:
  // PR1, NGR1, PR2, NGR2 … PR10, NGR10, which makes 20 fields in all.
  for (int k = 1; k <= 10; ++k) {
    e.campos.push_back(Campo("PR" + std::to_string(k), "C10"));
    e.campos.push_back(Campo("NGR" + std::to_string(k), "C2"));
  }
  return e;
}

EstructuraTabla EstructuraConex() {
  return {"conex.dbf", Campos({"ABREV:C4", "COLORFUENT:C10", "COLORFONDO:C10", "ESTILOFOND:S"}), Indices({"ABREV"})};
}

EstructuraTabla EstructuraDepart() {
  return {"Depart.dbf", Campos({"DEP:C40", "NPROFES:S", "THORAS:F", "CLAVE:C20"}), Indices({"DEP"})};
}

EstructuraTabla EstructuraAsigDepart() {
  EstructuraTabla e{"AsigDepart.DBF",
                    Campos({"N:S", "N2:S", "ID:S", "DEPART:C40", "MARCA:L", "ASIG:C10", "NIVEL:C5", "CURSO:C3",
                            "NHORAS:C3", "SESI:C28", "TIPO:C1", "NGRUPOS:S", "THORAS:F", "GRUPOS:C40", "PROFINDET:L"}),
                    Indices({"N", "N2", "DEPART", "ASIG", "NIVEL", "CURSO"})};
  // The same pairing as the teacher-subject layout, with a third field GRk in each slot: PR1,
  // NGR1, GR1 … GR10, which makes 30 fields after the fixed ones.
  for (int k = 1; k <= 10; ++k) {
    e.campos.push_back(Campo("PR" + std::to_string(k), "C10"));
    e.campos.push_back(Campo("NGR" + std::to_string(k), "C2"));
    e.campos.push_back(Campo("GR" + std::to_string(k), "C20"));
  }
  return e;
}

EstructuraTabla EstructuraTextosCelda() { return {"textocel.dbf", Campos({"TEXTO:C25"}), Indices({"TEXTO"})}; }

EstructuraTabla EstructuraSTOcup() {
  return {"stocup.DBF", Campos({"N:S", "ID:S", "OCUP:C4", "ABREV:C10", "NOMBRE:C80"}),
          Indices({"N", "ABREV", "NOMBRE", "OCUP"})};
}

EstructuraTabla EstructuraNivCur() {
  return {"NivCur.DBF", Campos({"N:S", "NIVEL:C5", "CURSO:C3"}), Indices({"NIVEL", "CURSO"})};
}

// One layout serves several files; only the file name, given by the caller, changes.
EstructuraTabla EstructuraSesiones(const std::string& archivo) {
  return {archivo,
          Campos({"POSICION:S", "NUM:S", "ASIG:C10", "PROF:C10", "PROFR:C10", "GRUP:C10", "GRUPR:C10", "AULA:C10",
                  "AULAR:C10", "SESION:C3", "TIPO:C1", "CON:C3", "CONFLEX:C3", "NIVELCON:C2", "DIAHORA:C15"}),
          Indices({"POSICION", "NUM", "ASIG", "PROF", "PROFR", "GRUP", "GRUPR", "AULA", "AULAR", "SESION", "TIPO", "CON",
                   "NIVELCON", "CONFLEX", "DIAHORA"})};
}

EstructuraTabla EstructuraInfoProf() {
  EstructuraTabla e{"infoprof.DBF",
                    Campos({"NUM:S", "PROF:C10", "NOMPROF:C80", "PUESTAS:F", "SINPONER:F", "HUECOS:F", "PERMANEN:F",
                            "HDISPEXT:F", "MAXMIN:C10"}),
                    Indices({"NUM", "PROF", "NOMPROF"})};
  // The six figure columns get descending tags, appended after the three ascending tags on NUM,
  // PROF and NOMPROF.
  for (const char* d : {"PUESTAS", "SINPONER", "HUECOS", "PERMANEN", "HDISPEXT", "MAXMIN"})
    e.indices.push_back(IndiceDescendente(d));
  return e;
}

namespace {
// The clave and nombre arguments are used both as field names and as tag names. The fields are
// NUM, the key (C10), the name (C80) and then one C1 field per day-hour, which makes 143 fields in
// all.
EstructuraTabla Disponibilidad(const std::string& archivo, const char* clave, const char* nombre) {
  EstructuraTabla e{archivo, Campos({"NUM:S"}), Indices({"NUM", clave, nombre})};
  e.campos.push_back(Campo(clave, "C10"));
  e.campos.push_back(Campo(nombre, "C80"));
  for (const auto& c : CamposDiaHora()) e.campos.push_back(Campo(c, "C1"));
  // Tags only for the first five days and eight hours.
  for (char d : std::string(kDias).substr(0, 5))
    for (int h = 1; h <= 8; ++h) e.indices.push_back(IndiceDescendente(d + std::to_string(h)));
  return e;
}
}  // namespace

EstructuraTabla EstructuraProfDisp() { return Disponibilidad("profdisp.DBF", "PROF", "NOMPROF"); }
EstructuraTabla EstructuraAulasDisp() { return Disponibilidad("aulasdisp.DBF", "AULA", "NOMAULA"); }

EstructuraTabla EstructuraErrores() {
  // An empty tag list: this table has no indices.
  return {"errores.dbf", Campos({"TEXTO:C100", "TABLA:C20", "LINEA:S", "ITEM:S"}), {}};
}

EstructuraTabla EstructuraInciden() { return {"inciden.dbf", Campos({"NASIG:I", "TEXTO:C200"}), Indices({"NASIG"})}; }

// Installed with the program; created only where it is missing (a text for the
// description, whole numbers for the five weights).
EstructuraTabla EstructuraConfGen() {
  // Like the error table, this layout has an empty tag list.
  return {"confgen.DBF", Campos({"DESCRIP:C254", "HUECOS:I", "PROHIB:I", "PREFER:I", "ALTER:I", "PONDER:I"}), {}};
}

EstructuraTabla EstructuraSoluc() {
  return {"soluc.DBF",
          Campos({"ASIG:C10", "PROF:C10", "CODGRUPO:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "AULA:C10",
                  "TAREA:C10", "DIA:S", "HORA:F", "SESIONES:F", "NALUM:C4"}),
          Indices({"ASIG", "PROF"})};
}

EstructuraTabla EstructuraNomAsgPl() {
  return {"NomAsgpl.dbf",
          Campos({"N:F", "ABREV:C4", "ABREV8:C8", "NOMBRE:C40", "POND:F", "COLORFUENT:C10", "COLORFONDO:C10",
                  "ESTILOFOND:F"}),
          Indices({"N", "ABREV", "ABREV8", "NOMBRE"})};
}

EstructuraTabla EstructuraNivCurPl() {
  return {"NivCurPl.dbf", Campos({"NIVCUR:C8", "NIVEL:C5", "CURSO:C3"}), Indices({"NIVCUR"})};
}

EstructuraTabla EstructuraAsigCurPl() {
  return {"AsigCurPl.DBF", Campos({"N:I", "NIVCUR:C8", "ABREV:C4", "BLOQUE:C1", "NHORAS:C3", "SESIONES:C28"}),
          Indices({"ABREV", "NIVCUR", "N", "BLOQUE", "NHORAS", "SESIONES"})};
}

EstructuraTabla EstructuraAsigImport() {
  // This layout shares the file name asig.dbf with EstructuraAsig, so only the folder passed to
  // AbrirTablaCreandola tells the two apart. This one has a single AULA field, a TIPOCON field and
  // no ID.
  return {"asig.dbf",
          Campos({"N:S", "ASIG:C10", "GRUP:C10", "PROF:C10", "AULA:C10", "NALUM:C4", "NHORAS:C3", "SESI:C28", "TIPO:C1",
                  "NCON:C3", "SESICON:C28", "TIPOCON:C1", "NIVELCON:C2", "EDIFICIO:C1", "PREF:C80"}),
          Indices({"N", "ASIG", "GRUP", "PROF", "AULA", "NCON", "EDIFICIO"})};
}

void AbrirTablaCreandola(Tabla& t, const EstructuraTabla& e, const std::string& carpeta, const char* nombre) {
  // Closing first lets the layout and names be replaced on a table that is already in use.
  if (t.Activa()) t.Cerrar();
  t.NombreBaseDatos = carpeta;
  t.NombreTabla = e.archivo;
  t.DefCampos = e.campos;
  t.DefIndices = e.indices;
  if (t.Nombre.empty()) t.Nombre = nombre;
  // Existe looks for the folder and file set just above, so these assignments must come first. A
  // file that exists is opened without CrearTabla.
  if (!t.Existe()) t.CrearTabla();
  t.Abrir();
}
