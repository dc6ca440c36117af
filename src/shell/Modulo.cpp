/*
 * Configures every table of the data module (database, file, fields, indexes, input masks,
 * checkbox values and event handlers), opens the program's three databases and creates the
 * installed tables that are missing. It also keeps the in-memory model arrays (teachers, groups,
 * rooms, subject names, lines and sessions) in step with rows added or deleted in the grids.
 * New-record handlers pick a free model slot, fill default fields and raise AltasBajas and
 * TablasModificadas. Delete handlers empty the slot, recount the array and clear references to it.
 * The constructor installs callbacks into the model layer, and the destructor removes them before
 * it closes the tables.
 */
#include "shell/Modulo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Pruebas.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "shell/TablasTrabajo.h"

namespace fs = std::filesystem;

// Set to 1 by every handler here that adds or frees a model record; nothing in this file resets
// it.
int32_t AltasBajas = 0;
// Set to 1 by the handlers for entity, line and department rows; the subject-name handlers leave
// it alone.
int32_t TablasModificadas = 0;
// Optional callbacks from the data-entry window; every use in this file checks that the callback
// is set before calling it.
EnlaceMarcoDatos EnlaceDatos;
TDataMod* DataMod = nullptr;

namespace {

// Used as the `tipo` argument below; any value other than PROFESOR or GRUPO selects the room
// arrays and fields.
enum TipoEntidad { PROFESOR, GRUPO, AULA };

// A whole number in a text, blanks around it allowed.
bool EnteroDeTexto(const std::string& texto, long& n) {
  // Example: " 12 " trims to "12" and gives 12 and true; "12a" leaves `fin` on 'a' and gives
  // false. A value out of range sets errno and also gives false. `n` is written even when the
  // result is false.
  std::string t = SinBlancos(texto);
  if (t.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  n = std::strtol(t.c_str(), &fin, 10);
  return *fin == '\0' && errno == 0;
}

// One past the highest record in use, looking from `desde` down; 0 when none.
template <class T>
int32_t Recontar(const T* arr, int desde) {
  // Example: with desde = 5 and slots 0..4 where slot 3 is the highest used, the result is 4.
  // `arr` must hold at least `desde` records.
  for (int i = desde - 1; i >= 0; --i)
    if (arr[i].Numero != NO_USADO) return i + 1;
  return 0;
}

// AltaEnCurso holds its value only while a new-record event runs.
class MarcaAltaEnCurso {
 public:
  // The destructor resets the field to -1 on every way out of the handler, including an exception
  // thrown after the mark is set.
  MarcaAltaEnCurso(int32_t& campo, int32_t valor) : campo_(campo) { campo_ = valor; }
  ~MarcaAltaEnCurso() { campo_ = -1; }

 private:
  int32_t& campo_;
};

// A record added or deleted changes the data set: the window's commit is due, and so is a
// save. (A new row that is typed into only later, a subject name or a line, changes it when
// it is typed and posted: the window marks that.)
void MarcarAltaBaja() {
  AltasBajas = 1;
  ModificacionDatos = 1;
}

// No free slot: the new row is dropped and the table goes to its first row.
void DescartarFila(Tabla& t) {
  // The pending insert is cancelled before the move, so that no empty row is posted.
  t.Cancelar();
  t.Primero();
}

// An empty `archivo` keeps the structure's own file name. That lets two tables share one file
// under different indexes, as the lines tables do with asig.DBF.
void Configurar(Tabla& t, const char* nombre, const char* baseDatos, const EstructuraTabla& e, const char* indice,
                const std::string& archivo = "") {
  t.Nombre = nombre;
  t.NombreBaseDatos = baseDatos;
  t.NombreTabla = archivo.empty() ? e.archivo : archivo;
  t.DefCampos = e.campos;
  t.DefIndices = e.indices;
  t.EstablecerIndice(indice);
}

// Rooms are the fallback, so a wrong tipo silently works on the room array.
TEntidad* ArrayEntidad(int tipo) { return tipo == PROFESOR ? Profesores : tipo == GRUPO ? Grupos : Aulas; }
int32_t& CuentaEntidad(int tipo) { return tipo == PROFESOR ? NumProfesores : tipo == GRUPO ? NumGrupos : NumAulas; }

// The session fields that name an entity of that kind: planned, chosen, saved and reassigned.
std::vector<int32_t*> CamposSesion(TSesion& s, int tipo) {
  // Groups have only two session fields: planned and reassigned.
  if (tipo == PROFESOR) return {&s.Prof, &s.ProfElegido, &s.ProfGuardado, &s.ProfReal};
  if (tipo == GRUPO) return {&s.Grupo, &s.GrupoReal};
  return {&s.Aula, &s.AulaElegida, &s.AulaGuardada, &s.AulaReal};
}

int32_t& IndiceLinea(TLineaAsig& l, int tipo) {
  return tipo == PROFESOR ? l.IdxProf : tipo == GRUPO ? l.IdxGrupo : l.IdxAula;
}
using TextoAbrev = decltype(TLineaAsig::PROF);  // the line's teacher, group and room fields alike
// For rooms only the first room field, AULA0, is returned; the other room fields of a line are not
// touched through this.
TextoAbrev& TextoLinea(TLineaAsig& l, int tipo) {
  return tipo == PROFESOR ? l.PROF : tipo == GRUPO ? l.GRUP : l.AULA0;
}

// The row reader of the data-entry window, or the least of it: the slot becomes used.
void LeerRegistroEntidad(Tabla& t, int tipo, int32_t id) {
  // When the window has installed a reader, that reader does the whole job and the fallback below
  // is skipped.
  const auto& lector = tipo == PROFESOR ? EnlaceDatos.LeerRegistroProf
                       : tipo == GRUPO  ? EnlaceDatos.LeerRegistroGrup
                                        : EnlaceDatos.LeerRegistroAula;
  if (lector) return lector(id);
  TEntidad* arr = ArrayEntidad(tipo);
  // An id outside the array's capacity reads nothing, and the count is left as it was.
  if (id < 0 || id >= CapacidadEntidades(arr)) return;
  TEntidad& e = arr[id];
  e.Numero = id;
  e.N = t.Campo("N").Entero();
  PonerCadena(e.ABREV, t.Campo("ABREV").Texto());
  if (tipo == PROFESOR) {
    e.MAXHDIA = t.Campo("MAXHDIA").Entero();
    e.MINHDIA = t.Campo("MINHDIA").Entero();
  } else {
    e.MAXALUM = t.Campo("MAXALUM").Entero();
  }
  std::memset(e.Cuadro, MARCA_LIBRE, sizeof e.Cuadro);
  // The count only grows to cover the slot: with NumProfesores = 4, id 6 gives 7, while id 2
  // leaves it at 4.
  CuentaEntidad(tipo) = std::max(CuentaEntidad(tipo), id + 1);
}

// A null Conexiones array means "not flexible". `n` is not bounded here; both callers check its
// range first.
bool EsConexionFlexible(long n) { return Conexiones && Conexiones[n].Tipo != CONEX_NORMAL; }

// The weight and colours a new subject name starts with, in the data set's table and the templates'.
void EstiloAsignaturaNueva(Tabla& t, int32_t numero) {
  t.Campo("POND").PonerEntero(1);
  // The double modulo keeps the index in 0..22 even for a negative number: 25 gives 2 and -1 gives
  // 22. PaletaColores must therefore hold at least 23 entries.
  t.Campo("COLORFONDO").PonerTexto(std::to_string(PaletaColores[((numero % 23) + 23) % 23]));
  t.Campo("ESTILOFOND").PonerEntero(4);
  t.Campo("COLORFUENT").PonerTexto("0");
}

}  // namespace

std::string CarpetaVTempConfigurada() {
  // The VTEMP key of the Path section in Vantorel.ini in the program folder overrides the default.
  // A missing ini file or a blank value falls back to VTEMP under the program folder.
  std::string ini = RutaSinCaso(DirPrograma, "Vantorel.ini");
  std::error_code ec;
  if (fs::is_regular_file(ini, ec)) {
    std::string valor = SinBlancos(TIniFile(ini).ReadString("Path", "VTEMP", ""));
    if (!valor.empty()) return RutaLocal(RutaGuardada(valor));
  }
  return ConstruirRuta(DirPrograma, "VTEMP");
}

// ------------------------------------------------------------------------------ creation

TDataMod::TDataMod() {
  // The order matters: the tables must be configured before DataModCreate opens the databases and
  // creates the installed tables from their definitions.
  PrepararComponentes();
  DataModCreate();
  CargandoTablas = 0;
  ComprobandoTablas = 0;
  Reposicionando = 0;
  // -1 means no new-record event is running, the same value MarcaAltaEnCurso restores on exit.
  AltaEnCurso = -1;
  // All four callbacks capture `this`, which is why the destructor uninstalls them before anything
  // else.
  InstalarTablaErrores([this](const TFilaError& f) { AnadirFilaError(f); }, [this] { VaciarTabla(TablaErrores); });
  InstalarLectorIdsTabla([this](const std::string& tabla) { return IdsDeTabla(tabla); });
  InstalarMarcadorComprobando([this](int32_t valor) { ComprobandoTablas = valor; });
  InstalarRenumeradorLineas([this] { return RenumerarAsig(); });
}

TDataMod::~TDataMod() {
  // Uninstalled first, so that closing the tables cannot call back into a module that is being
  // destroyed.
  InstalarTablaErrores(nullptr, nullptr);
  InstalarLectorIdsTabla(nullptr);
  InstalarMarcadorComprobando(nullptr);
  InstalarRenumeradorLineas(nullptr);
  DataModDestroy();
}

void TDataMod::AnadirFilaError(const TFilaError& f) {
  // With the error table closed, the finding is dropped silently.
  if (!TablaErrores.Activa()) return;
  TablaErrores.Anadir();
  TablaErrores.Campo("TEXTO").PonerTexto(f.Texto);
  TablaErrores.Campo("TABLA").PonerTexto(f.Tabla);
  TablaErrores.Campo("LINEA").PonerEntero(f.Linea);
  TablaErrores.Campo("ITEM").PonerEntero(f.Item);
  TablaErrores.Grabar();
}

std::optional<std::vector<int32_t>> TDataMod::IdsDeTabla(const std::string& codigo) {
  // Maps the model layer's table codes to tables. An unknown code or a closed table gives nullopt,
  // which callers can tell apart from the empty vector an empty table gives.
  const std::pair<const char*, Tabla*> tablas[] = {
      {TABLA_NOMASG, &TablaNomAsg}, {TABLA_ASIG, &TablaAsig},     {TABLA_ASIGPROF, &TablaAsigProf},
      {TABLA_GRUPOS, &TablaGrup},   {TABLA_PROFES, &TablaProf},   {TABLA_AULAS, &TablaAula},
      {TABLA_DEPART, &TablaAsigDepart}};
  Tabla* t = nullptr;
  for (const auto& [c, tabla] : tablas)
    if (codigo == c) t = tabla;
  if (!t || !t->Activa()) return std::nullopt;
  std::vector<int32_t> ids;
  // Controls are disabled so the grid does not follow the walk, and the bookmark puts the cursor
  // back where it was.
  t->DeshabilitarControles();
  uint32_t marca = t->Marcador();
  for (t->Primero(); !t->Eof(); t->Siguiente()) ids.push_back(t->Campo("ID").Entero());
  t->IrAMarcador(marca);
  t->HabilitarControles();
  return ids;
}

// The display numbers of the lines before a generation: N = 1, 2, 3 ... in the order the
// line grid shows them (the table's active index), so that the findings cite the rows the
// user sees. Bookmarks are taken first: rewriting N must not move the walk.
std::optional<std::vector<int32_t>> TDataMod::RenumerarAsig() {
  // Pending edits are posted first, so the walk reads them and moving the cursor does not lose
  // them.
  for (Tabla* t : {&TablaAsigEstruct, &TablaAsig})
    if (t->EnEdicion()) t->Grabar();
  if (!TablaAsig.Activa()) return std::nullopt;
  std::vector<int32_t> ids;
  std::vector<uint32_t> filas;
  TablaAsig.DeshabilitarControles();
  const uint32_t actual = TablaAsig.Marcador();
  for (TablaAsig.Primero(); !TablaAsig.Eof(); TablaAsig.Siguiente()) {
    ids.push_back(TablaAsig.Campo("ID").Entero());
    filas.push_back(TablaAsig.Marcador());
  }
  // Only rows whose N differs are edited. Example: stored N values 1, 3, 4 become 1, 2, 3, so the
  // second and third rows are rewritten. A row whose bookmark no longer resolves is skipped.
  for (size_t k = 0; k < filas.size(); ++k) {
    if (!TablaAsig.IrAMarcador(filas[k]) || TablaAsig.Campo("N").Entero() == static_cast<int32_t>(k + 1)) continue;
    TablaAsig.Editar();
    TablaAsig.Campo("N").PonerEntero(static_cast<int64_t>(k + 1));
    TablaAsig.Grabar();
  }
  TablaAsig.IrAMarcador(actual);
  TablaAsig.HabilitarControles();
  // ids[k] is the ID of the row now numbered k + 1.
  return ids;
}

void TDataMod::PrepararComponentes() {
  // The database names the table configurations below refer to; DataModCreate opens each of them
  // on its folder.
  Database.NombreBaseDatos = "Vantor";
  DatabasePlanti.NombreBaseDatos = "VantorPl";
  DatabaseDepart.NombreBaseDatos = "VantorDepart";

  // Each "List" table shares its structure with the main table but is ordered by ABREV rather than
  // N. TablaNomAsg alone names its file explicitly.
  Configurar(TablaNomAsg, "TablaNomAsg", "Vantor", EstructuraNomAsg(), "N", "Nomasg.dbf");
  Configurar(TablaNomAsgList, "TablaNomAsgList", "Vantor", EstructuraNomAsg(), "ABREV");
  Configurar(TablaProf, "TablaProf", "Vantor", EstructuraProf(), "N");
  Configurar(TablaProfList, "TablaProfList", "Vantor", EstructuraProf(), "ABREV");
  Configurar(TablaGrup, "TablaGrup", "Vantor", EstructuraGrup(), "N");
  Configurar(TablaGrupList, "TablaGrupList", "Vantor", EstructuraGrup(), "ABREV");
  Configurar(TablaAula, "TablaAula", "Vantor", EstructuraAula(), "N");
  Configurar(TablaAulaList, "TablaAulaList", "Vantor", EstructuraAula(), "ABREV");
  Configurar(TablaAsig, "TablaAsig", "Vantor", EstructuraAsig(), "ASIG");
  // TablaAsigEstruct and TablaAsigEditSes name asig.DBF outright and differ from TablaAsig only in
  // their index.
  Configurar(TablaAsigEstruct, "TablaAsigEstruct", "Vantor", EstructuraAsig(), "PROF", "asig.DBF");
  Configurar(TablaAsigEditSes, "TablaAsigEditSes", "Vantor", EstructuraAsig(), "N", "asig.DBF");
  Configurar(TablaAsigProf, "TablaAsigProf", "Vantor", EstructuraAsigProf(), "N");
  Configurar(TablaConex, "TablaConex", "Vantor", EstructuraConex(), "ABREV");
  Configurar(TablaDepart, "TablaDepart", "Vantor", EstructuraDepart(), "DEP");
  Configurar(TablaAsigDepart, "TablaAsigDepart", "Vantor", EstructuraAsigDepart(), "N");
  Configurar(TablaTextosCelda, "TablaTextosCelda", "Vantor", EstructuraTextosCelda(), "TEXTO");
  Configurar(TablaSTOcup, "TablaSTOcup", "Vantor", EstructuraSTOcup(), "ABREV");
  Configurar(TablaNivCur, "TablaNivCur", "Vantor", EstructuraNivCur(), "NIVEL");
  Configurar(TablaSinColocar, "TablaSinColocar", "Vantor", EstructuraSesiones("SinColoc.DBF"), "NUM");
  Configurar(TablaColocadas, "TablaColocadas", "Vantor", EstructuraSesiones("Coloc.DBF"), "NUM");
  Configurar(TablaFijas, "TablaFijas", "Vantor", EstructuraSesiones("Fijas.DBF"), "NUM");
  Configurar(TablaMarcadas, "TablaMarcadas", "Vantor", EstructuraSesiones("Marcadas.DBF"), "NUM");
  Configurar(TablaReasig, "TablaReasig", "Vantor", EstructuraSesiones("Reasig.DBF"), "NUM");
  Configurar(TablaNoProhib, "TablaNoProhib", "Vantor", EstructuraSesiones("noprohib.DBF"), "NUM");
  Configurar(TablaNoPref, "TablaNoPref", "Vantor", EstructuraSesiones("noprefer.DBF"), "NUM");
  Configurar(TablaNoAlter, "TablaNoAlter", "Vantor", EstructuraSesiones("noalter.DBF"), "NUM");
  Configurar(TablaInfoProf, "TablaInfoProf", "Vantor", EstructuraInfoProf(), "NUM");
  Configurar(TablaProfDisp, "TablaProfDisp", "Vantor", EstructuraProfDisp(), "NUM");
  Configurar(TablaAulasDisp, "TablaAulasDisp", "Vantor", EstructuraAulasDisp(), "NUM");
  // These three tables are given an empty index name.
  Configurar(TablaErrores, "TablaErrores", "Vantor", EstructuraErrores(), "");
  Configurar(TablaConfGen, "TablaConfGen", "Vantor", EstructuraConfGen(), "");
  Configurar(TablaSoluc, "TablaSoluc", "Vantor", EstructuraSoluc(), "");
  Configurar(TablaProfTemp, "TablaProfTemp", "Vantor", EstructuraProf(), "ABREV", "proftemp.dbf");
  Configurar(TablaGrupTemp, "TablaGrupTemp", "Vantor", EstructuraGrup(), "ABREV", "gruptemp.dbf");
  Configurar(TablaAulaTemp, "TablaAulaTemp", "Vantor", EstructuraAula(), "ABREV", "aulatemp.dbf");
  Configurar(TablaAsigTemp, "TablaAsigTemp", "Vantor", EstructuraAsig(), "N", "asigtemp.dbf");
  Configurar(TablaNomAsgPl, "TablaNomAsgPl", "VantorPl", EstructuraNomAsgPl(), "N");
  Configurar(TablaNomAsgPlList, "TablaNomAsgPlList", "VantorPl", EstructuraNomAsgPl(), "ABREV");
  Configurar(TablaNivCurPl, "TablaNivCurPl", "VantorPl", EstructuraNivCurPl(), "NIVCUR");
  Configurar(TablaNivCurPlList, "TablaNivCurPlList", "VantorPl", EstructuraNivCurPl(), "NIVCUR");
  Configurar(TablaAsigCurPl, "TablaAsigCurPl", "VantorPl", EstructuraAsigCurPl(), "NIVCUR");

  // Editing settings of the grids.
  const std::string media = "\xBD";  // the half-hour sign
  // The four line tables share the counts and hours masks. The SESI and SESICON masks differ
  // between the main pair and the edit-session/temp pair only in the leading count.
  for (Tabla* t : {&TablaAsig, &TablaAsigEstruct, &TablaAsigEditSes, &TablaAsigTemp}) {
    t->Mascaras["NALUM"] = "#[#][#]";
    t->Mascaras["NCON"] = "#[#][#]";
    t->Mascaras["NHORAS"] = "*3[#," + media + "]";
  }
  TablaAsig.Mascaras["NCONFLEX"] = "#[#][#]";
  for (Tabla* t : {&TablaAsig, &TablaAsigEstruct}) {
    t->Mascaras["SESI"] = "*28[#," + media + ",.]";
    t->Mascaras["SESICON"] = "*28[#,(,)," + media + ",.]";
  }
  for (Tabla* t : {&TablaAsigEditSes, &TablaAsigTemp}) {
    t->Mascaras["SESI"] = "*14[#," + media + ",.]";
    t->Mascaras["SESICON"] = "*14[#,(,)," + media + ",.]";
    t->Mascaras["NIVELCON"] = "{ ,#}";
  }
  TablaAsigCurPl.Mascaras["SESIONES"] = "*14[#," + media + ",.]";
  TablaAsigCurPl.Mascaras["NHORAS"] = "*3[#," + media + "]";
  // The stored values for checked and unchecked: "1"/"0" for ACTIV and "T"/"F" for the department
  // flags.
  TablaNomAsg.Casillas["ACTIV"] = {"1", "0"};
  TablaAsigDepart.Casillas["MARCA"] = {"T", "F"};
  TablaAsigDepart.Casillas["PROFINDET"] = {"T", "F"};

  // Turns a member handler into a table callback bound to this module.
  auto enlazar = [this](void (TDataMod::*m)(Tabla&)) { return [this, m](Tabla& t) { (this->*m)(t); }; };
  TablaNomAsg.AlNuevoRegistro = enlazar(&TDataMod::TablaNomAsgNewRecord);
  TablaNomAsg.AntesDeBorrar = enlazar(&TDataMod::TablaNomAsgBeforeDelete);
  TablaProf.AlNuevoRegistro = enlazar(&TDataMod::TablaProfNewRecord);
  TablaProf.AntesDeBorrar = enlazar(&TDataMod::TablaProfBeforeDelete);
  TablaGrup.AlNuevoRegistro = enlazar(&TDataMod::TablaGrupNewRecord);
  TablaGrup.AntesDeBorrar = enlazar(&TDataMod::TablaGrupBeforeDelete);
  TablaAula.AlNuevoRegistro = enlazar(&TDataMod::TablaAulaNewRecord);
  TablaAula.AntesDeBorrar = enlazar(&TDataMod::TablaAulaBeforeDelete);
  TablaAsig.AlNuevoRegistro = enlazar(&TDataMod::TablaAsigNewRecord);
  TablaAsig.AntesDeBorrar = enlazar(&TDataMod::TablaAsigBeforeDelete);
  TablaAsigEstruct.AlNuevoRegistro = enlazar(&TDataMod::TablaAsigEstructNewRecord);
  TablaAsigEstruct.AntesDeBorrar = enlazar(&TDataMod::TablaAsigEstructBeforeDelete);
  TablaAsigProf.AlNuevoRegistro = enlazar(&TDataMod::TablaAsigProfNewRecord);
  TablaAsigProf.AntesDeBorrar = enlazar(&TDataMod::TablaAsigProfBeforeDelete);
  TablaAsigDepart.AlNuevoRegistro = enlazar(&TDataMod::TablaAsigDepartNewRecord);
  TablaAsigDepart.AntesDeBorrar = enlazar(&TDataMod::TablaAsigDepartBeforeDelete);
  TablaNomAsgPl.AlNuevoRegistro = enlazar(&TDataMod::TablaNomAsgPlNewRecord);
  TablaNomAsgPl.AntesDeGrabar = enlazar(&TDataMod::TablaNomAsgPlBeforePost);
  TablaNivCurPl.AntesDeGrabar = enlazar(&TDataMod::TablaNivCurPlBeforePost);
  TablaNivCurPl.AntesDeBorrar = enlazar(&TDataMod::TablaNivCurPlBeforeDelete);
  TablaAsigCurPl.AlNuevoRegistro = enlazar(&TDataMod::TablaAsigCurPlNewRecord);
  TablaAsigCurPl.AntesDeGrabar = enlazar(&TDataMod::TablaAsigCurPlBeforePost);
  TablaGrupList.AntesDeBorrar = enlazar(&TDataMod::TablaGrupListBeforeDelete);
}

// Every table configured above; CerrarTablas closes only the tables listed here, so a new table
// has to be added to this list too.
std::vector<Tabla*> TDataMod::Tablas() {
  return {&TablaNomAsg,      &TablaNomAsgList,  &TablaProf,        &TablaProfList,    &TablaGrup,     &TablaGrupList,
          &TablaAula,        &TablaAulaList,    &TablaAsig,        &TablaAsigEstruct, &TablaAsigEditSes,
          &TablaAsigProf,    &TablaConex,       &TablaDepart,      &TablaAsigDepart,  &TablaTextosCelda,
          &TablaSTOcup,      &TablaNivCur,      &TablaSinColocar,  &TablaColocadas,   &TablaFijas,    &TablaMarcadas,
          &TablaReasig,      &TablaNoProhib,    &TablaNoPref,      &TablaNoAlter,     &TablaInfoProf, &TablaProfDisp,
          &TablaAulasDisp,   &TablaErrores,     &TablaConfGen,     &TablaSoluc,       &TablaProfTemp, &TablaGrupTemp,
          &TablaAulaTemp,    &TablaAsigTemp,    &TablaNomAsgPl,    &TablaNomAsgPlList, &TablaNivCurPl,
          &TablaNivCurPlList, &TablaAsigCurPl};
}

void TDataMod::CerrarTablas() {
  for (Tabla* t : Tablas()) t->Cerrar();
}

void TDataMod::DataModCreate() {
  std::error_code ec;
  // The program folder is the working directory. If that fails, `ec` is set and an empty path is
  // used.
  DirPrograma = fs::current_path(ec).string();
  // The VTEMP folder is fixed before any database opens.
  FijarCarpetaVTemp(CarpetaVTempConfigurada());
  // Our stand-in for the root folder lives under the program folder: made here, so the
  // converters and the recreation find it.
  fs::create_directories(CarpetaVTemp(), ec);
  // Closed first, because the databases are reopened below underneath any open tables.
  CerrarTablas();
  // Each database is closed before it is reconfigured, with a single Path parameter pointing at
  // its folder.
  auto abrir = [](BaseDatos& b, const std::string& carpeta) {
    b.Cerrar();
    b.Controlador = "STANDARD";
    b.Parametros.clear();
    b.Parametros.push_back("Path=" + carpeta);
    b.Abrir();
  };
  abrir(Database, DirPrograma);
  // Templates live in plantillas\general under the program folder; departments live in
  // Departamentos.
  abrir(DatabasePlanti, ConstruirRuta(DirPrograma, RutaLocal("plantillas\\general")));
  abrir(DatabaseDepart, ConstruirRuta(DirPrograma, "Departamentos"));
  // Runs only after the databases are open, because creating a table needs its database's folder.
  CrearTablasInstaladas();
}

// The tables that come with the program (generation weights, templates) and the
// departments folder: made empty where a fresh program folder lacks them, never replaced.
void TDataMod::CrearTablasInstaladas() {
  std::error_code ec;
  // A failure here is ignored through `ec`; the table creation below then fails and is handled
  // there.
  fs::create_directories(CarpetaDeBaseDatos("VantorPl"), ec);
  fs::create_directories(CarpetaDeBaseDatos("VantorDepart"), ec);
  for (Tabla* t : {&TablaConfGen, &TablaNomAsgPl, &TablaNivCurPl, &TablaAsigCurPl}) {
    // Existing tables are left exactly as they are; only missing ones are created.
    if (t->Existe()) continue;
    try {
      t->CrearTabla();
    } catch (const ErrorBaseDatos&) {
      // A read-only program folder: the table is reported when it is first opened.
    }
  }
}

void TDataMod::DataModDestroy() {
  try {
    // Nothing may escape a destructor: an exception thrown out of it would call std::terminate.
    CerrarTablas();
  } catch (const ErrorBaseDatos&) {
    // The module goes with the program; a table that cannot be written has no one left to tell.
  }
}

void TDataMod::VaciarTabla(Tabla& tabla) {
  // A separate table object on the same file and indexes is emptied, so the live table's own state
  // is not used. It is reached through the clearer installed in the constructor.
  Tabla objeto;
  objeto.NombreBaseDatos = tabla.NombreBaseDatos;
  objeto.NombreTabla = tabla.NombreTabla;
  objeto.DefIndices = tabla.DefIndices;
  objeto.VaciarTabla();
}

// ---------------------------------------------------------------------- new-record events

void TDataMod::TablaNomAsgNewRecord(Tabla& t) {
  // While tables are loading, rows come from the file and already have their slots.
  if (CargandoTablas) return;
  // Subject names are locked: the insert is refused through Abortar.
  if (NoNuevosNombres) Abortar();
  int slot = RegistroLibre(NomAsigs, MaxNomAsig);
  if (slot < 0) return DescartarFila(t);
  // Unlike the entity and line handlers, this one marks the event with 1 rather than the slot.
  MarcaAltaEnCurso marca(AltaEnCurso, 1);
  // N follows the row count, and the colour uses the same number: with 7 rows, N = 8 and the
  // colour index is 8.
  NumeroSiguiente = t.NumeroRegistros() + 1;
  t.Campo("N").PonerEntero(NumeroSiguiente);
  t.Campo("ID").PonerEntero(slot);
  EstiloAsignaturaNueva(t, NumeroSiguiente);
  // Only AltasBajas is set here; the row is not posted.
  AltasBajas = 1;
}

void TDataMod::EntidadNueva(Tabla& t, int tipo) {
  if (CargandoTablas) return;
  if (NoNuevosNombres) Abortar();
  TEntidad* arr = ArrayEntidad(tipo);
  int capacidad = CapacidadEntidades(arr);
  // A table that already holds as many rows as the array's capacity counts as full, even if the
  // model has a free slot.
  int slot = t.NumeroRegistros() >= capacidad ? -1 : RegistroLibre(arr, capacidad);
  if (slot < 0) return DescartarFila(t);
  MarcaAltaEnCurso marca(AltaEnCurso, slot);
  int32_t n = 0;
  // The new N is 10 above the highest N in use: used N values 10, 20 and 35 give 45, and no
  // records give 10. ABREV starts as the text of that number, "45".
  for (int i = 0; i < CuentaEntidad(tipo); ++i)
    if (arr[i].Numero != NO_USADO) n = std::max(n, arr[i].N);
  n += 10;
  t.Campo("N").PonerEntero(n);
  t.Campo("ID").PonerEntero(slot);
  t.Campo("ABREV").PonerTexto(std::to_string(n));
  if (tipo == PROFESOR) {
    t.Campo("MAXHDIA").PonerEntero(MaxHorasProfDia);
    t.Campo("MINHDIA").PonerEntero(MinHorasProfDia);
  } else {
    t.Campo("MAXALUM").PonerEntero(0);
  }
  // Both 200-character availability strings start all free.
  t.Campo("CUAD1").PonerTexto(std::string(200, MARCA_LIBRE));
  t.Campo("CUAD2").PonerTexto(std::string(200, MARCA_LIBRE));
  if (EnlaceDatos.PreferenciasSiguenFila) EnlaceDatos.PreferenciasSiguenFila(t);
  // Unlike subject names and lines, the new entity row is posted at once and then read into the
  // model, so its slot is in use before the user types anything.
  t.Grabar();
  MarcarAltaBaja();
  TablasModificadas = 1;
  LeerRegistroEntidad(t, tipo, slot);
}

void TDataMod::TablaProfNewRecord(Tabla& t) { EntidadNueva(t, PROFESOR); }
void TDataMod::TablaGrupNewRecord(Tabla& t) { EntidadNueva(t, GRUPO); }
void TDataMod::TablaAulaNewRecord(Tabla& t) { EntidadNueva(t, AULA); }

void TDataMod::TablaAsigNewRecord(Tabla& t) {
  if (CargandoTablas) return;
  int slot = RegistroLibre(LineasAsig, MaxLineasAsig);
  if (slot < 0) return DescartarFila(t);
  MarcaAltaEnCurso marca(AltaEnCurso, slot);
  // NumeroSiguiente is shared: TablaAsigEstructNewRecord and the template handlers reuse the value
  // left here.
  NumeroSiguiente = t.NumeroRegistros() + 1;
  t.Campo("ID").PonerEntero(slot);
  t.Campo("N").PonerEntero(NumeroSiguiente);
  // "." fills ASIG until a subject is chosen.
  t.Campo("ASIG").PonerTexto(".");
  // A filter box with no callback counts as empty.
  auto caja = [](const std::function<std::string()>& f) { return f ? f() : std::string(); };
  const std::pair<std::string, const char*> cajas[] = {{caja(EnlaceDatos.FiltroAsig), "ASIG"},
                                                       {caja(EnlaceDatos.FiltroProf), "PROF"},
                                                       {caja(EnlaceDatos.FiltroGrup), "GRUP"},
                                                       {caja(EnlaceDatos.FiltroAula), "AULA0"}};
  // A blank box leaves its field alone; otherwise the box's text is copied as it is, blanks
  // included.
  for (const auto& [texto, campo] : cajas)
    if (!SinBlancos(texto).empty()) t.Campo(campo).PonerTexto(texto);
  std::string conexion = caja(EnlaceDatos.FiltroConex);
  long n = 0;
  // Example: "5" with connection 5 flexible goes to NCONFLEX, and "5" with connection 5 normal
  // goes to NCON. "0", "1000" and "x" set neither field.
  if (EnteroDeTexto(conexion, n) && n >= 1 && n <= 999)
    t.Campo(EsConexionFlexible(n) ? "NCONFLEX" : "NCON").PonerTexto(conexion);
  // The first row keeps the ASIG index; once there are earlier rows, the table is ordered by N.
  if (NumeroSiguiente > 1) t.EstablecerIndice("N");
  AltasBajas = 1;
  TablasModificadas = 1;
}

void TDataMod::TablaAsigEstructNewRecord(Tabla& t) {
  if (CargandoTablas) return;
  int slot = RegistroLibre(LineasAsig, MaxLineasAsig);
  if (slot < 0) return DescartarFila(t);
  MarcaAltaEnCurso marca(AltaEnCurso, slot);
  // Controls are disabled while the fields are filled and enabled again after the index switch.
  t.DeshabilitarControles();
  t.Campo("ID").PonerEntero(slot);
  t.Campo("N").PonerEntero(NumeroSiguiente);  // as the lines grid left it: it may repeat one in sight
  t.Campo("ASIG").PonerTexto(".");
  auto abrev = [](Tabla& maestro) { return maestro.Activa() ? maestro.Campo("ABREV").Texto() : std::string(); };
  // The table's Tag picks the master table whose current ABREV is copied: 1 teacher, 2 group, 3
  // room, 4 connection. Any other tag fills none of these.
  switch (t.Tag) {
    case 1: t.Campo("PROF").PonerTexto(abrev(TablaProf)); break;
    case 2: t.Campo("GRUP").PonerTexto(abrev(TablaGrup)); break;
    case 3: {
      std::string aula = abrev(TablaAula);
      t.Campo("AULA0").PonerTexto(aula);
      for (const char* c : {"AULA1", "AULA2", "AULA3", "AULA4"}) t.Campo(c).PonerTexto("");
      // A "*" room marks the line's room count as INDETERMINADO.
      if (aula == "*") t.Campo("AULAN").PonerEntero(INDETERMINADO);
      break;
    }
    case 4: {
      std::string conexion = abrev(TablaConex);
      bool flexible = false;
      long n = 0;
      // When the window supplies a label, that label alone decides flexibility: a lowercase match
      // with "flexible". Otherwise the number must fall in 0..MAX_CONEXIONES-1 before the
      // connection array is read.
      if (EnlaceDatos.EtiquetaFlexible) {
        flexible = Minusculas(EnlaceDatos.EtiquetaFlexible()) == "flexible";
      } else if (EnteroDeTexto(conexion, n) && n >= 0 && n < MAX_CONEXIONES) {
        flexible = EsConexionFlexible(n);
      }
      t.Campo(flexible ? "NCONFLEX" : "NCON").PonerTexto(conexion);
      break;
    }
    default: break;
  }
  t.EstablecerIndice("N");
  t.HabilitarControles();
  AltasBajas = 1;
  TablasModificadas = 1;
}

void TDataMod::TablaAsigProfNewRecord(Tabla& t) {
  if (CargandoTablas) return;
  int slot = RegistroLibre(LineasAsigProf, MaxLineasAsigProf);
  if (slot < 0) return DescartarFila(t);
  MarcaAltaEnCurso marca(AltaEnCurso, slot);
  if (TablaNomAsgList.Activa()) TablaNomAsgList.Primero();
  NumeroSiguiente = t.NumeroRegistros() + 1;
  t.Campo("ID").PonerEntero(slot);
  t.Campo("N").PonerEntero(NumeroSiguiente);
  t.Campo("ASIG").PonerTexto(".");
  AltasBajas = 1;
  TablasModificadas = 1;
}

void TDataMod::TablaAsigDepartNewRecord(Tabla& t) {
  if (CargandoTablas) return;
  // A row not yet given a subject holds its slot in the table only: the slot is not free
  // for another row, of whichever department.
  std::vector<bool> enTabla(static_cast<size_t>(std::max(MaxLineasAsigDepart, 0)), false);
  {
    // A separate table object over the same file reads every stored ID without moving the grid's
    // cursor. The scope limits its life to this scan.
    Tabla filas;
    filas.NombreBaseDatos = t.NombreBaseDatos;
    filas.NombreTabla = t.NombreTabla;
    filas.DefIndices = t.DefIndices;
    filas.Abrir();
    for (filas.Primero(); !filas.Eof(); filas.Siguiente()) {
      const int32_t id = filas.Campo("ID").Entero();
      // IDs outside 0..MaxLineasAsigDepart-1 are ignored.
      if (id >= 0 && id < MaxLineasAsigDepart) enTabla[static_cast<size_t>(id)] = true;
    }
  }
  int slot = -1;
  // A null LineasAsigDepart array finds no slot, so the row is dropped.
  for (int i = 0; i < MaxLineasAsigDepart && slot < 0 && LineasAsigDepart; ++i)
    if (LineasAsigDepart[i].Numero == NO_USADO && !enTabla[static_cast<size_t>(i)]) slot = i;
  if (slot < 0) return DescartarFila(t);
  MarcaAltaEnCurso marca(AltaEnCurso, 1);
  // A NumeroSiguiente of 1 or more, left by another handler, is reused as it is.
  if (NumeroSiguiente < 1) NumeroSiguiente = t.NumeroRegistros() + 1;
  t.Campo("MARCA").PonerLogico(true);
  t.Campo("DEPART").PonerTexto(TablaDepart.Activa() ? TablaDepart.Campo("DEP").Texto() : "");
  t.Campo("ID").PonerEntero(slot);
  t.Campo("N").PonerEntero(NumeroSiguiente);
  t.Campo("ASIG").PonerTexto(".");
  // The row is posted so its slot is taken, then put back into edit so the user goes on typing in
  // it.
  t.Grabar();
  MarcarAltaBaja();
  TablasModificadas = 1;
  t.Editar();
}

// ----------------------------------------------------------------------- deletion events

void TDataMod::TablaNomAsgBeforeDelete(Tabla& t) {
  if (NoNuevosNombres) Abortar();
  int32_t id = t.Campo("ID").Entero();
  if (id < 0 || id >= MaxNomAsig) return;  // not a model record: only the row goes
  // The record is zeroed and then marked unused, so Recontar skips it.
  std::memset(&NomAsigs[id], 0, sizeof(TNomAsig));
  NomAsigs[id].Numero = NO_USADO;
  // Recounted from the full capacity, not from the current count.
  NumNomAsig = Recontar(NomAsigs, MaxNomAsig);
  MarcarAltaBaja();
  // The activity index uses the same numbering as subjects, so lines that name this subject as
  // their activity are cleared too; both fields become "-".
  for (int i = 0; i < NumLineasAsig; ++i) {
    TLineaAsig& l = LineasAsig[i];
    if (l.IdxAsig == id) {
      PonerCadena(l.ASIG, "-");
      l.IdxAsig = NO_USADO;
    }
    if (l.IdxActiv == id) {
      PonerCadena(l.ACTIV, "-");
      l.IdxActiv = NO_USADO;
    }
  }
  // The window rewrites its lines table from the model, if it has installed the callback.
  if (EnlaceDatos.EscribirTablaAsig) EnlaceDatos.EscribirTablaAsig();
  for (int i = 0; i < NumLineasAsigProf; ++i) {
    TLineaAsigProf& l = LineasAsigProf[i];
    if (l.IdxAsig == id) {
      PonerCadena(l.ASIG, "-");
      l.IdxAsig = NO_USADO;
    }
  }
  if (EnlaceDatos.EscribirTablaAsigProf) EnlaceDatos.EscribirTablaAsigProf();
  // Sessions are scanned up to UltimaSesion, capped at MaxSesiones. No confirmation is asked for
  // here, unlike for entities.
  for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
    if (Sesiones[s].Asig == id) Sesiones[s].Asig = NO_USADO;
}

void TDataMod::BorrarEntidad(Tabla& t, int tipo) {
  if (NoNuevosNombres) Abortar();
  int32_t id = t.Campo("ID").Entero();
  // Teachers and rooms refuse to delete the "*" row or the INDETERMINADO id; groups have no such
  // guard.
  if (tipo != GRUPO && (t.Campo("ABREV").Texto() == "*" || id == INDETERMINADO)) Abortar();
  TEntidad* arr = ArrayEntidad(tipo);
  if (id < 0 || id >= CapacidadEntidades(arr)) return;  // not a model record: only the row goes

  // The search stops at the first reference found, in sessions, lines or teacher lines.
  bool enUso = false;
  for (int s = 0; s <= UltimaSesion && s < MaxSesiones && !enUso; ++s)
    for (int32_t* campo : CamposSesion(Sesiones[s], tipo)) enUso = enUso || *campo == id;
  for (int i = 0; i < NumLineasAsig && !enUso; ++i) enUso = IndiceLinea(LineasAsig[i], tipo) == id;
  if (tipo == PROFESOR)
    for (int i = 0; i < NumLineasAsigProf && !enUso; ++i)
      for (int k = 0; k < MAX_PROF_LINEA; ++k) enUso = enUso || LineasAsigProf[i].IdxProf[k] == id;

  // Declining the question aborts before anything in the model has changed.
  if (enUso) {
    std::string texto = Traduce("SAsigUsada",
                                "Hay asignaturas que usan este nombre. Si lo borra, ser\xE1 eliminado de ellas. "
                                "Puede cambiar la abreviatura. \xBF" "Borrar?");
    if (MensajeDlg(texto, "Atenci\xF3n", IconoDialogo::Pregunta, BotonSi | BotonNo) != BotonSi) Abortar();
  }

  // Freeing the record: its occupancy array stays, emptied.
  VaciarEntidad(arr[id]);
  // The occupancy array is filled with VACIO over CeldasOcupacion cells, ready for the next record
  // to take the slot.
  if (int32_t* ocupacion = OcupacionEntidad(arr, id)) std::fill(ocupacion, ocupacion + CeldasOcupacion(arr), VACIO);
  // Recounted from the current count: with a count of 5, deleting id 4 when id 3 is the highest
  // still used gives 4, while deleting id 2 leaves 5.
  CuentaEntidad(tipo) = Recontar(arr, CuentaEntidad(tipo));
  MarcarAltaBaja();
  TablasModificadas = 1;
  // A record that was not in use has no references left to clear.
  if (!enUso) return;

  for (int i = 0; i < NumLineasAsig; ++i) {
    TLineaAsig& l = LineasAsig[i];
    if (IndiceLinea(l, tipo) != id) continue;
    // The entity's text becomes empty here, whereas a deleted subject name leaves "-".
    PonerCadena(TextoLinea(l, tipo), "");
    IndiceLinea(l, tipo) = NO_USADO;
  }
  NumLineasAsig = Recontar(LineasAsig, MaxLineasAsig);
  if (EnlaceDatos.EscribirTablaAsig) {
    EnlaceDatos.EscribirTablaAsig();
    // After the rewrite, TablaAsigEstruct is reopened if its file exists but the table is closed.
    if (!TablaAsigEstruct.Activa() && TablaAsigEstruct.Existe()) TablaAsigEstruct.Abrir();
  }
  if (tipo == PROFESOR) {
    for (int i = 0; i < NumLineasAsigProf; ++i)
      for (int k = 0; k < MAX_PROF_LINEA; ++k)
        if (LineasAsigProf[i].IdxProf[k] == id) {
          PonerCadena(LineasAsigProf[i].PR[k], "");
          LineasAsigProf[i].IdxProf[k] = NO_USADO;
        }
    if (EnlaceDatos.EscribirTablaAsigProf) EnlaceDatos.EscribirTablaAsigProf();
  }
  for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
    for (int32_t* campo : CamposSesion(Sesiones[s], tipo))
      if (*campo == id) {
        *campo = NO_USADO;
        // Each matching field takes session s out of the timetable, so a session that names the id
        // in two fields is unplaced twice.
        DescolocarSesiones(s);
      }
}

void TDataMod::TablaProfBeforeDelete(Tabla& t) { BorrarEntidad(t, PROFESOR); }
void TDataMod::TablaGrupBeforeDelete(Tabla& t) { BorrarEntidad(t, GRUPO); }
void TDataMod::TablaAulaBeforeDelete(Tabla& t) { BorrarEntidad(t, AULA); }

void TDataMod::TablaAsigBeforeDelete(Tabla& t) {
  int32_t id = t.Campo("ID").Entero();
  // An ID outside the model range deletes only the row.
  if (id < 0 || id >= MaxLineasAsig) return;
  // The model's own clearing: every reference empty, the activity too (0 is a subject), and
  // a free grid for the line that takes the slot next.
  TLineaAsig& l = LineasAsig[id];
  VaciarLineaAsig(l);
  std::memset(l.Cuadro, MARCA_LIBRE, sizeof l.Cuadro);
  NumLineasAsig = Recontar(LineasAsig, MaxLineasAsig);
  MarcarAltaBaja();
  TablasModificadas = 1;
}

// Both line tables share the model's lines array, so they share its clearing.
void TDataMod::TablaAsigEstructBeforeDelete(Tabla& t) { TablaAsigBeforeDelete(t); }

void TDataMod::TablaAsigProfBeforeDelete(Tabla& t) {
  int32_t id = t.Campo("ID").Entero();
  if (id < 0 || id >= MaxLineasAsigProf) return;
  VaciarLineaAsigProf(LineasAsigProf[id]);
  NumLineasAsigProf = Recontar(LineasAsigProf, MaxLineasAsigProf);
  MarcarAltaBaja();
  TablasModificadas = 1;
}

void TDataMod::TablaAsigDepartBeforeDelete(Tabla& t) {
  int32_t id = t.Campo("ID").Entero();
  // An ID outside the model range deletes only the row.
  if (id < 0 || id >= MaxLineasAsigDepart) return;
  VaciarLineaAsigDepart(LineasAsigDepart[id]);
  NumLineasAsigDepart = Recontar(LineasAsigDepart, MaxLineasAsigDepart);
  MarcarAltaBaja();
  TablasModificadas = 1;
}

void TDataMod::TablaNivCurPlBeforeDelete(Tabla&) {}
void TDataMod::TablaGrupListBeforeDelete(Tabla&) {}

// ----------------------------------------------------------------------- template tables

void TDataMod::TablaNomAsgPlNewRecord(Tabla& t) {
  // N comes from NumeroSiguiente as the last handler that set it left it.
  t.Campo("N").PonerEntero(NumeroSiguiente);
  EstiloAsignaturaNueva(t, NumeroSiguiente);
}

void TDataMod::TablaAsigCurPlNewRecord(Tabla& t) {
  t.Campo("N").PonerEntero(NumeroSiguiente);
  // The new row takes the level and course of the current NivCurPl row, or stays empty when that
  // table is closed.
  t.Campo("NIVCUR").PonerTexto(TablaNivCurPl.Activa() ? TablaNivCurPl.Campo("NIVCUR").Texto() : "");
}

bool TDataMod::ExisteEnPlantilla(const std::string& tabla, const std::string& indice, const std::string& clave,
                                 const std::string& nivcur) {
  // A separate table object searches the template database, so the grid's cursor and pending
  // insert are not moved.
  Tabla busca;
  busca.NombreBaseDatos = "VantorPl";
  busca.NombreTabla = tabla;
  busca.EstablecerIndice(indice);
  busca.Abrir();
  // The level and course is a value, never part of a filter's text.
  if (tabla == "AsigCurPl") {
    busca.EstablecerFiltro(Filtro::Igual("NIVCUR", nivcur));
    busca.Filtrar(true);
  }
  // The key is looked up on the index set above; with the filter on, only rows of the given level
  // and course count.
  bool hallada = busca.BuscarClave({clave});
  busca.Cerrar();
  return hallada;
}

void TDataMod::TablaNomAsgPlBeforePost(Tabla& t) {
  // Only inserts are checked; editing an existing row can still produce a duplicate abbreviation.
  if (t.Estado() != EstadoTabla::Insertando) return;
  std::string abrev = t.Campo("ABREV").Texto();
  if (abrev.empty()) return;
  if (ExisteEnPlantilla("NomAsgPl", "ABREV", abrev, "")) {
    MensajeDlg(Traduce("SAsigExist", "Esta asignatura ya existe."), TituloAtencion, IconoDialogo::Atencion);
    Abortar();
  }
}

void TDataMod::TablaAsigCurPlBeforePost(Tabla& t) {
  if (t.Estado() != EstadoTabla::Insertando) return;
  std::string abrev = t.Campo("ABREV").Texto();
  if (abrev.empty()) return;
  // The duplicate check is scoped to the current level and course, so one abbreviation may appear
  // under several of them.
  std::string nivcur = TablaNivCurPl.Activa() ? TablaNivCurPl.Campo("NIVCUR").Texto() : "";
  if (ExisteEnPlantilla("AsigCurPl", "ABREV", abrev, nivcur)) {
    MensajeDlg(Traduce("SAsigExist", "Esta asignatura ya existe."), TituloAtencion, IconoDialogo::Atencion);
    Abortar();
  }
}

void TDataMod::TablaNivCurPlBeforePost(Tabla& t) {
  if (t.Estado() != EstadoTabla::Insertando) return;
  std::string nivel = t.Campo("NIVEL").Texto(), curso = t.Campo("CURSO").Texto();
  if (nivel.empty() || curso.empty()) return;
  // The key is the two texts joined: level "B" and course "2" give "B2". NIVCUR is written only
  // after the duplicate check has passed.
  std::string clave = nivel + curso;
  if (ExisteEnPlantilla("NivCurPl", "NIVCUR", clave, "")) {
    MensajeDlg(Traduce("SCursoExist", "Este curso ya existe."), TituloAtencion, IconoDialogo::Atencion);
    Abortar();
  }
  t.Campo("NIVCUR").PonerTexto(clave);
}
