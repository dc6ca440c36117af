/*
 * Carries out the grids' cut, copy, paste, delete, insert, suppress, recover and replicate
 * commands on a working table, with a Deposito table as the holding place. Rows go to the deposit
 * through AlDeposito, which also keeps a line's model preference bytes in a static map keyed by
 * the deposit row's bookmark. Every Preparar clears that map, so it covers only rows deposited
 * since then. Rows come back through DelDeposito: insert, copy by field position, claim a record
 * with ReclamarRegistro, then restore the kept bytes.
 */
#include "dataentry/ComandosEdicion.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace {

// A line's preferences as the model holds them. The deposit's rows carry them in readable
// form too (PREF, CUAD1, CUAD2), but the readable form of a long code can leave items out:
// what is deposited in this run keeps the model's own bytes beside its row.
struct Preferencias {
  // Raw copies of the line's code and grid, taken and restored with memcpy.
  TCodigoPref Codigo;
  TCuadro Cuadro;
};

// The readable preferences of a line row back into its record.
void PreferenciasDeFila(Tabla& t, TLineaAsig& l) {
  // Zero-filled and one byte longer than the code text, so the copy stays terminated; a longer
  // PREF is cut.
  char texto[TAM_TEXTO_CODIGO + 1] = {};
  const std::string pref = t.Campo("PREF").Texto();
  std::memcpy(texto, pref.data(), std::min(pref.size(), sizeof texto - 1));
  TextoACodigo(l.CodigoPref, texto);
  const std::string cuadro = t.Campo("CUAD1").Texto() + t.Campo("CUAD2").Texto();
  // Cells past the end of CUAD1+CUAD2 hold MARCA_LIBRE; text beyond the grid's size is cut.
  std::memset(l.Cuadro, MARCA_LIBRE, sizeof l.Cuadro);
  std::memcpy(l.Cuadro, cuadro.data(), std::min(cuadro.size(), sizeof l.Cuadro));
}

// The model's preferences of the lines deposited in this run, by their deposit row.
std::map<uint32_t, Preferencias>& PreferenciasGuardadas() {
  // Function-local static: one map for the whole program, shared by every Deposito.
  static std::map<uint32_t, Preferencias> guardadas;
  return guardadas;
}

// The current row of `tabla` appended to the deposit; a line takes its preferences as the
// model holds them, in the row and beside it.
void AlDeposito(Tabla& tabla, Deposito& deposito) {
  // Needs a deposit made by Preparar.
  Tabla& d = *deposito.TablaDeposito();
  d.Anadir();
  CopiarFila(tabla, d);
  const TLineaAsig* l = EsTablaLineas(&tabla) ? ObtenerLinea(tabla.Campo("ID").Entero()) : nullptr;
  // The row's ID is taken as a line record only on a lines table and only when that record's
  // Numero is the same ID; other rows keep the texts copied from the grid.
  const bool enUso = l && l->Numero == tabla.Campo("ID").Entero();
  if (enUso) {
    d.Campo("PREF").PonerTexto(TextoPreferencias(l->CodigoPref));
    std::string cuad1, cuad2;
    PartirCuadro(l->Cuadro, cuad1, cuad2);
    d.Campo("CUAD1").PonerTexto(cuad1);
    d.Campo("CUAD2").PonerTexto(cuad2);
  }
  // Posted before its bookmark is read, so the map key is the posted row's.
  d.Grabar();
  if (enUso) {
    Preferencias& p = PreferenciasGuardadas()[d.Marcador()];
    std::memcpy(p.Codigo, l->CodigoPref, sizeof p.Codigo);
    std::memcpy(p.Cuadro, l->Cuadro, sizeof p.Cuadro);
  }
}

// The deposit's current row inserted into `tabla` with display number n, on a record of its own.
bool DelDeposito(Tabla& deposito, Tabla& tabla, int32_t n, ResultadoEdicion& r,
                 const char* campo = nullptr, const std::string& valor = "") {
  // The deposit row itself takes display number n first, so the copy carries it.
  deposito.Editar();
  deposito.Campo("N").PonerEntero(n);
  deposito.Grabar();
  const uint32_t fila = deposito.Marcador();
  // A refused insertion stops with nothing counted.
  if (!tabla.Insertar()) return false;
  CopiarFila(deposito, tabla);
  // Replicate overrides one field after the copy.
  if (campo) tabla.Campo(campo).PonerTexto(valor);
  const int32_t id = ReclamarRegistro(tabla);
  if (id < 0) {
    // ReclamarRegistro has already given the row up; SinSitio tells the caller to stop.
    r.SinSitio = true;
    return false;
  }
  auto p = PreferenciasGuardadas().find(fila);
  // Applied after the record was read from the row, so the kept bytes replace what was parsed from
  // the readable text.
  if (EsTablaLineas(&tabla) && p != PreferenciasGuardadas().end()) {
    std::memcpy(LineasAsig[id].CodigoPref, p->second.Codigo, sizeof(TCodigoPref));
    std::memcpy(LineasAsig[id].Cuadro, p->second.Cuadro, sizeof(TCuadro));
  }
  ++r.Filas;
  return true;
}

// The display number a row put back takes: the current row's.
int32_t NumeroActual(Tabla& t) { return t.Vacia() ? 1 : t.Campo("N").Entero(); }

}  // namespace

// ------------------------------------------------------------------------------ deposit

Deposito::Deposito() = default;
Deposito::~Deposito() = default;

void Deposito::Preparar(Tabla& edicion) {
  // The table object is made once and reused; later calls reopen and empty it.
  if (!tabla_) {
    tabla_ = std::make_unique<Tabla>();
    tabla_->Nombre = "TablaDeposito";
  }
  Tabla& d = *tabla_;
  d.Cerrar();
  d.NombreBaseDatos = edicion.NombreBaseDatos;
  d.NombreTabla = "Deposito.dbf";
  // Its keys are bookmarks of rows that VaciarTabla below removes.
  PreferenciasGuardadas().clear();
  if (!d.Existe() || Incompatible(edicion)) {
    d.Cerrar();
    d.DefCampos.clear();
    // The open table's fields, or its declared definitions while closed.
    const std::vector<DefCampo>& campos = edicion.Activa() ? edicion.Campos() : edicion.DefCampos;
    for (const DefCampo& c : campos) d.DefCampos.push_back(Campo(c.nombre, CodigoTipo(c)));
    d.DefIndices.clear();
    d.CrearTabla();
  }
  // Closed, emptied and reopened whether or not the file was just made.
  d.Cerrar();
  d.VaciarTabla();
  d.Abrir();
}

bool Deposito::Incompatible(Tabla& edicion) {
  // No deposit counts as compatible; the commands test Existe first.
  if (!tabla_) return false;
  if (!tabla_->Activa()) {
    if (!tabla_->Existe()) return true;
    // A closed deposit is opened here to read its fields.
    tabla_->Abrir();
  }
  const std::vector<DefCampo>& propios = tabla_->Campos();
  const std::vector<DefCampo>& suyos = edicion.Activa() ? edicion.Campos() : edicion.DefCampos;
  if (propios.size() != suyos.size()) return true;
  for (size_t j = 0; j < suyos.size(); ++j) {
    if (propios[j].tipo != suyos[j].tipo) return true;
    // Width matters only for text fields.
    if (suyos[j].tipo == TipoCampo::Texto && propios[j].ancho != suyos[j].ancho) return true;
  }
  return false;
}

void CopiarFila(Tabla& origen, Tabla& destino) {
  // As many fields as the shorter layout has, each through its text.
  const size_t n = std::min(origen.Campos().size(), destino.Campos().size());
  for (size_t j = 0; j < n; ++j)
    CampoTabla(destino, static_cast<int>(j)).PonerTexto(CampoTabla(origen, static_cast<int>(j)).Texto());
}

// ----------------------------------------------------------------------- model records

int32_t ReclamarRegistro(Tabla& t) {
  TDataMod& dm = *DataMod;
  int32_t id = -1;
  // The model array follows which table object this is; a table matching none keeps -1.
  if (EsTablaLineas(&t)) id = RegistroLibre(LineasAsig, MaxLineasAsig);
  else if (&t == &dm.TablaAsigProf) id = RegistroLibre(LineasAsigProf, MaxLineasAsigProf);
  else if (&t == &dm.TablaAsigDepart) id = RegistroLibre(LineasAsigDepart, MaxLineasAsigDepart);
  else if (&t == &dm.TablaNomAsg) id = RegistroLibre(NomAsigs, MaxNomAsig);
  if (id < 0) {
    // The edit is cancelled so no row is left without a record.
    t.Cancelar();
    return -1;
  }
  // Read while the row is still being edited: once posted it may fall outside the table's
  // filter, and the cursor with it.
  t.Campo("ID").PonerEntero(id);
  if (EsTablaLineas(&t)) {
    PreferenciasDeFila(t, LineasAsig[id]);  // kept by the row reader
    LeerRegistroAsig(t, id);
  } else if (&t == &dm.TablaAsigProf) {
    LeerRegistroAsigProf(t, id);
    // A teacher line without a subject is passed over by its reader: its record is the
    // row's all the same, so that no other row claims it.
    if (LineasAsigProf[id].Numero == NO_USADO) {
      LineasAsigProf[id].Numero = id;
      PonerCadena(LineasAsigProf[id].ASIG, t.Campo("ASIG").Texto());
      // The count grows to cover the claimed record; e.g. id 9 with 5 counted makes it 10.
      NumLineasAsigProf = std::max(NumLineasAsigProf, id + 1);
    }
  } else if (&t == &dm.TablaAsigDepart) {
    if (EnlaceDatos.LeerRegistroAsigDepart) EnlaceDatos.LeerRegistroAsigDepart(id);
    if (LineasAsigDepart[id].Numero == NO_USADO) {
      LineasAsigDepart[id].Numero = id;
      NumLineasAsigDepart = std::max(NumLineasAsigDepart, id + 1);
    }
  } else {
    LeerRegistroNomAsg(id);
  }
  // Posted last, after the record is read from the row still in edit.
  if (t.EnEdicion()) t.Grabar();
  return id;
}

// ----------------------------------------------------------------------------- commands

void CortarFilas(Tabla& t, Deposito& deposito, const std::vector<uint32_t>& seleccion) {
  if (!t.Activa() || t.Vacia()) return;
  deposito.Preparar(t);
  // Kept so the cursor can come back after the loop.
  const uint32_t actual = t.Marcador();
  t.DeshabilitarControles();
  for (uint32_t fila : seleccion) {
    // A bookmark that no longer reaches a row is skipped.
    if (!t.IrAMarcador(fila)) continue;
    AlDeposito(t, deposito);
    t.Borrar();
  }
  // When the row the cursor was on was cut, the cursor goes to the first row.
  if (t.Vacia() || !t.IrAMarcador(actual)) t.Primero();
  t.HabilitarControles();
  ModificacionDatos = 1;
}

void CopiarFilas(Tabla& t, Deposito& deposito, const std::vector<uint32_t>& seleccion) {
  if (!t.Activa()) return;
  deposito.Preparar(t);
  const uint32_t actual = t.Marcador();
  t.DeshabilitarControles();
  for (uint32_t fila : seleccion)
    if (t.IrAMarcador(fila)) AlDeposito(t, deposito);
  t.IrAMarcador(actual);
  t.HabilitarControles();
}

ResultadoEdicion PegarFilas(Tabla& t, Deposito& deposito) {
  ResultadoEdicion r;
  if (!t.Activa() || !deposito.Existe() || deposito.Incompatible(t)) return r;
  Tabla& d = *deposito.TablaDeposito();
  // Every pasted row takes the number of the row current before the paste.
  const int32_t n = NumeroActual(t);
  MarcaCargandoTablas cargando;
  t.DeshabilitarControles();
  for (d.Primero(); !d.Eof(); d.Siguiente())
    if (!DelDeposito(d, t, n, r)) break;
  t.HabilitarControles();
  ModificacionDatos = 1;
  return r;
}

void BorrarFilas(Tabla& t, const std::vector<uint32_t>& seleccion) {
  if (!t.Activa() || t.Vacia() || seleccion.empty()) return;
  t.DeshabilitarControles();
  for (uint32_t fila : seleccion)
    if (t.IrAMarcador(fila)) t.Borrar();
  t.Primero();
  t.HabilitarControles();
  ModificacionDatos = 1;
}

bool InsertarFila(Tabla& t) {
  if (!t.Activa()) return false;
  // Read before a pending edit is posted, so the new row takes the number of the row the user was
  // on.
  const int32_t n = NumeroActual(t);
  // A pending edit that fails to post stops the insert.
  if (t.EnEdicion() && !t.Grabar()) return false;
  // The new row must be in edit for N to be set.
  if (!t.Insertar() || !t.EnEdicion()) return false;
  t.Campo("N").PonerEntero(n);
  t.EstablecerIndice("N");
  return true;
}

bool AsignaturaEnUso(int32_t s) {
  for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
    if (Sesiones[i].Asig == s) return true;
  for (int i = 0; i < LineasARecorrer(); ++i)
    if (LineasAsig[i].IdxAsig == s || LineasAsig[i].IdxActiv == s) return true;
  for (int i = 0; i < NumLineasAsigProf && i < MaxLineasAsigProf; ++i)
    if (LineasAsigProf[i].IdxAsig == s) return true;
  return false;
}

bool SuprimirFila(Tabla& t, Deposito& deposito, bool preguntar) {
  if (!t.Activa() || t.Vacia()) return false;
  // Asked only on the subject names with `preguntar` and a subject in use; any answer but yes
  // returns before the deposit is emptied.
  if (preguntar && &t == &DataMod->TablaNomAsg && AsignaturaEnUso(t.Campo("ID").Entero())) {
    const std::string texto = Traduce("SAsigUsada",
                                      "Hay asignaturas que usan este nombre. Si lo borra, ser\xE1 eliminado de ellas. "
                                      "Puede cambiar la abreviatura. \xBF" "Borrar?");
    if (MensajeDlg(texto, "Atenci\xF3n", IconoDialogo::Pregunta, BotonSi | BotonNo) != BotonSi) return false;
  }
  // The deposit is emptied before the row goes into it.
  deposito.Preparar(t);
  t.DeshabilitarControles();
  AlDeposito(t, deposito);
  bool borrada = false;
  {
    MarcaCargandoTablas cargando;
    borrada = t.Borrar();
  }
  t.HabilitarControles();
  ModificacionDatos = 1;
  TablasModificadas = 1;
  return borrada;
}

ResultadoEdicion RecuperarFila(Tabla& t, Deposito& deposito) {
  ResultadoEdicion r;
  if (!t.Activa() || !deposito.Existe() || deposito.Incompatible(t)) return r;
  Tabla& d = *deposito.TablaDeposito();
  d.Primero();
  // An empty deposit puts nothing back.
  if (d.Eof()) return r;
  MarcaCargandoTablas cargando;
  // Only the deposit's first row is put back.
  DelDeposito(d, t, NumeroActual(t), r);
  ModificacionDatos = 1;
  TablasModificadas = 1;
  return r;
}

ResultadoEdicion ReplicarLinea(Tabla& t, Deposito& deposito, int tipo) {
  ResultadoEdicion r;
  // Only tipo 1 (teachers) or 2 (groups), on a table with rows.
  if (!t.Activa() || t.Vacia() || (tipo != 1 && tipo != 2)) return r;
  const char* campo = tipo == 1 ? "PROF" : "GRUP";
  TEntidad* entidades = tipo == 1 ? Profesores : Grupos;
  // No further than the array's capacity.
  const int32_t cuenta = std::min(tipo == 1 ? NumProfesores : NumGrupos, CapacidadEntidades(entidades));
  deposito.Preparar(t);
  const uint32_t actual = t.Marcador();
  t.DeshabilitarControles();
  AlDeposito(t, deposito);
  // The line's own teacher or group gets no copy.
  const std::string propio = t.Campo(campo).Texto();
  Tabla& d = *deposito.TablaDeposito();
  // The deposit holds just this line, so every copy comes from that one row.
  d.Primero();
  {
    MarcaCargandoTablas cargando;
    for (int32_t i = 0; i < cuenta; ++i) {
      const std::string abrev = LeerCadena(entidades[i].ABREV);
      // Entities whose Numero is INDETERMINADO or above are skipped as well.
      if (entidades[i].Numero >= INDETERMINADO || abrev == propio) continue;
      // Each copy takes the deposit row's N, so all keep the original's display number.
      if (!DelDeposito(d, t, d.Campo("N").Entero(), r, campo, abrev)) break;
    }
  }
  t.IrAMarcador(actual);
  t.HabilitarControles();
  ModificacionDatos = 1;
  TablasModificadas = 1;
  return r;
}
