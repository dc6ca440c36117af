/*
 * Moves subject names, teachers, groups and rooms between the model's arrays and the data module's
 * working tables, and builds the level/course and department tables. Each writer goes through
 * Reescribir: the table is emptied and reopened, then refilled from the model while CargandoTablas
 * is raised. Each reader opens its table, flushes pending edits and refreshes the list view. It
 * then walks every row under a Recorrido, copies each row into the record its ID names, and ends
 * with the model's checks and the AjustarPaneles hook. Teachers, groups and rooms share one set of
 * routines, and the kind number 1, 2 or 3 picks the table, list view, array, count, capacity and
 * row map each time.
 */
#include "dataentry/TablasDatos.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <set>

#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/PruebasEntidades.h"
#include "model/PruebasNomAsig.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

std::string IndiceNomAsg = "ABREV";
std::string IndiceAsig = "ASIG";
std::string IndiceAsigProf = "ASIG";
std::string IndiceLineasProf = "ASIG";
std::string IndiceLineasGrup = "ASIG";
std::string IndiceLineasAula = "ASIG";
std::string IndiceConex = "ASIG";
std::string IndiceAsigDepart = "ASIG";
EnlaceTablasDatos EnlaceTablas;

namespace {

constexpr int32_t COLOR_SIN_PONER = 0xFFFFFF;  // white, and anything above it, counts as unset
// Number of brush styles: 0 to 7 are kept, and 8 or more become 0 in NormalizarColores.
constexpr int32_t ESTILOS_FONDO = 8;

// The same numbers the CerrarVistasSoluc and AbrirVistasSoluc hooks receive.
enum TipoEntidad { PROFESOR = 1, GRUPO = 2, AULA = 3 };

// CargandoTablas raised while a writer fills its table, and lowered whatever way it leaves.
class MarcaEscritura {
 public:
  MarcaEscritura() { DataMod->CargandoTablas = 1; }
  ~MarcaEscritura() { DataMod->CargandoTablas = 0; }
};

// A table emptied and refilled with the rows `escribir` appends, silently for its events;
// its list view, when it has one, is closed meanwhile.
template <class F>
void Reescribir(Tabla& t, Tabla* lista, F escribir) {
  // The table and its list view are shut before VaciarTabla empties the file, and they are
  // reopened in the reverse order at the end.
  t.Cerrar();
  if (lista) lista->Cerrar();
  DataMod->VaciarTabla(t);
  t.Abrir();
  // Bound controls are not updated while rows are appended. They come back after Primero, so they
  // show the first row.
  t.DeshabilitarControles();
  {
    // The scope ends the flag before Primero, so that move reaches the row-change handlers as
    // usual.
    MarcaEscritura cargando;
    escribir(t);
  }
  t.Primero();
  t.HabilitarControles();
  if (lista) lista->Abrir();
}

void AjustarPaneles() {
  if (EnlaceTablas.AjustarPaneles) EnlaceTablas.AjustarPaneles();
}

// A colour kept as decimal text; a text that is no whole number counts as unset.
int32_t ColorDeTexto(const std::string& texto) {
  const char* ini = texto.c_str();
  while (*ini == ' ') ++ini;
  char* fin = nullptr;
  errno = 0;
  long long v = std::strtoll(ini, &fin, 10);
  while (fin && *fin == ' ') ++fin;
  // Example: " 255 " gives 255. "", "12a" or a value beyond 32 bits gives 0xFFFFFF, which
  // NormalizarColores then replaces.
  if (fin == ini || *fin != '\0' || errno == ERANGE || v > INT32_MAX || v < INT32_MIN) return COLOR_SIN_PONER;
  return static_cast<int32_t>(v);
}

// The colours and brush style a subject keeps: unset or out-of-range values become the
// default palette colour of the record, style 0 and black.
void NormalizarColores(TNomAsig& a, int32_t indice) {
  // White itself counts as unset, so a white background always becomes the palette colour of
  // `indice`.
  if (a.COLORFONDO >= COLOR_SIN_PONER) a.COLORFONDO = ColorPorDefecto(indice);
  if (a.ESTILOFOND >= ESTILOS_FONDO) a.ESTILOFOND = 0;
  if (a.COLORFUENT >= COLOR_SIN_PONER) a.COLORFUENT = 0;
}

// Each picker below maps 1 to teachers, 2 to groups and every other value to rooms.
Tabla& TablaDe(int tipo) {
  return tipo == PROFESOR ? DataMod->TablaProf : tipo == GRUPO ? DataMod->TablaGrup : DataMod->TablaAula;
}
Tabla& ListaDe(int tipo) {
  return tipo == PROFESOR ? DataMod->TablaProfList : tipo == GRUPO ? DataMod->TablaGrupList : DataMod->TablaAulaList;
}
TEntidad* ArrayDe(int tipo) { return tipo == PROFESOR ? Profesores : tipo == GRUPO ? Grupos : Aulas; }
int32_t& CuentaDe(int tipo) { return tipo == PROFESOR ? NumProfesores : tipo == GRUPO ? NumGrupos : NumAulas; }
int32_t CapacidadDe(int tipo) { return tipo == PROFESOR ? MaxProfesores : tipo == GRUPO ? MaxGrupos : MaxAulas; }
int32_t* LineasDe(int tipo) { return tipo == PROFESOR ? LineaProf : tipo == GRUPO ? LineaGrup : LineaAula; }

// The fields of a teacher, group or room row, as the writer puts them.
void PonerFilaEntidad(Tabla& t, int tipo, const TEntidad& e) {
  // N is the record's own display number, not a new count.
  t.Campo("N").PonerEntero(e.N);
  t.Campo("ID").PonerEntero(e.Numero);
  t.Campo("ABREV").PonerTexto(LeerCadena(e.ABREV));
  if (tipo == PROFESOR) {
    t.Campo("NOMBRE").PonerTexto(LeerCadena(e.NOMBRE));
    t.Campo("MAXHDIA").PonerEntero(e.MAXHDIA);
    t.Campo("MINHDIA").PonerEntero(e.MINHDIA);
    t.Campo("DEPART").PonerTexto(LeerCadena(e.DEPART));
  } else if (tipo == GRUPO) {
    t.Campo("TURNO").PonerTexto(LeerCadena(e.TURNO));
    t.Campo("NIVEL").PonerTexto(LeerCadena(e.NIVEL));
    t.Campo("CURSO").PonerTexto(LeerCadena(e.CURSO));
    t.Campo("GRUPO").PonerTexto(LeerCadena(e.GRUPO));
    t.Campo("TUTOR").PonerTexto(LeerCadena(e.TUTOR));
    t.Campo("MAXALUM").PonerEntero(e.MAXALUM);
    t.Campo("DESCRIP").PonerTexto(LeerCadena(e.DESCRIP));
  } else {
    t.Campo("NOMBRE").PonerTexto(LeerCadena(e.NOMBRE));
    // A '\0' building is written as an empty text, and LeerRegistroEntidad reads an empty text
    // back as '\0'.
    t.Campo("EDIFICIO").PonerTexto(e.EDIFICIO ? std::string(1, e.EDIFICIO) : "");
    t.Campo("MAXALUM").PonerEntero(e.MAXALUM);
  }
  // PartirCuadro puts the first 200 marks in CUAD1 and the rest in CUAD2. For example, 5 days × 6
  // hours × 2 gives 60 marks, all of them in CUAD1, with CUAD2 empty.
  t.Campo("PREF").PonerTexto(TextoPreferencias(e.CodigoPref));
  std::string cuad1, cuad2;
  PartirCuadro(e.Cuadro, cuad1, cuad2);
  t.Campo("CUAD1").PonerTexto(cuad1);
  t.Campo("CUAD2").PonerTexto(cuad2);
}

void EscribirTablaEntidad(int tipo) {
  if (EnlaceTablas.CerrarVistasSoluc) EnlaceTablas.CerrarVistasSoluc(tipo);
  Reescribir(TablaDe(tipo), &ListaDe(tipo), [tipo](Tabla& t) {
    const TEntidad* arr = ArrayDe(tipo);
    const int32_t capacidad = CapacidadDe(tipo);
    for (int32_t j = 0; j < CuentaDe(tipo); ++j) {
      const TEntidad& e = arr[j];
      // A record numbered outside the capacity gets no row and no entry in the row map.
      if (e.Numero < 0 || e.Numero >= capacidad) continue;
      // The map takes the array position plus one, so a skipped record leaves a gap. Example:
      // arr[0].Numero 5 gives map[5] = 1; if arr[1] is skipped, arr[2] gets 3 although it is the
      // second row.
      LineasDe(tipo)[e.Numero] = j + 1;
      t.Anadir();
      PonerFilaEntidad(t, tipo, e);
      t.Grabar();
    }
    // Groups never get this row. Only N, ID, ABREV and NOMBRE are set on it.
    const bool pseudo = tipo == PROFESOR ? ProfIndet != 0 : tipo == AULA && (AulaIndet || AulasAlter);
    if (pseudo) {
      t.Anadir();
      t.Campo("N").PonerEntero(0);
      t.Campo("ID").PonerEntero(INDETERMINADO);
      t.Campo("ABREV").PonerTexto("*");
      t.Campo("NOMBRE").PonerTexto(tipo == PROFESOR ? NOMBRE_PROF_INDET : NOMBRE_AULA_INDET);
      t.Grabar();
    }
  });
  if (EnlaceTablas.AbrirVistasSoluc) EnlaceTablas.AbrirVistasSoluc(tipo);
}

// IDs outside the capacity are ignored. The record is not cleared first, so fields the row does
// not carry, its preference code and grid among them, keep their model values.
void LeerRegistroEntidad(int tipo, int32_t id) {
  if (id < 0 || id >= CapacidadDe(tipo)) return;
  Tabla& t = TablaDe(tipo);
  TEntidad& e = ArrayDe(tipo)[id];
  PonerCadena(e.ABREV, t.Campo("ABREV").Texto());
  e.N = t.Campo("N").Entero();
  e.Numero = id;
  if (tipo == PROFESOR) {
    PonerCadena(e.NOMBRE, t.Campo("NOMBRE").Texto());
    PonerCadena(e.DEPART, t.Campo("DEPART").Texto());
    e.MAXHDIA = t.Campo("MAXHDIA").Entero();
    e.MINHDIA = t.Campo("MINHDIA").Entero();
  } else if (tipo == GRUPO) {
    PonerCadena(e.TURNO, t.Campo("TURNO").Texto());
    PonerCadena(e.NIVEL, t.Campo("NIVEL").Texto());
    PonerCadena(e.CURSO, t.Campo("CURSO").Texto());
    PonerCadena(e.GRUPO, t.Campo("GRUPO").Texto());
    PonerCadena(e.TUTOR, t.Campo("TUTOR").Texto());
    PonerCadena(e.DESCRIP, t.Campo("DESCRIP").Texto());
    e.MAXALUM = t.Campo("MAXALUM").Entero();
  } else {
    PonerCadena(e.NOMBRE, t.Campo("NOMBRE").Texto());  // the whole old name goes
    const std::string edificio = t.Campo("EDIFICIO").Texto();
    e.EDIFICIO = edificio.empty() ? '\0' : edificio[0];
    e.MAXALUM = t.Campo("MAXALUM").Entero();
  }
  // The count only grows. Example: id 7 with a count of 3 gives 8.
  CuentaDe(tipo) = std::max(CuentaDe(tipo), id + 1);
}

void LeerTablaEntidad(int tipo) {
  Tabla& t = TablaDe(tipo);
  t.Abrir();  // nothing when it is open
  // Pending edits are posted first, and the list view is refreshed to show them.
  t.VolcarBuffers();
  if (ListaDe(tipo).Activa()) ListaDe(tipo).Refrescar();
  // An empty groups table leaves the groups as they are.
  if (tipo == GRUPO && t.Vacia()) return;
  {
    Recorrido recorrido(t);
    // The count is rebuilt from the IDs read. Records the table does not name are not cleared.
    CuentaDe(tipo) = 0;
    int32_t k = 1;
    const int32_t capacidad = CapacidadDe(tipo);
    for (t.Primero(); !t.Eof(); t.Siguiente()) {
      const int32_t id = t.Campo("ID").Entero();
      if (id < 0 || id >= capacidad) continue;
      LeerRegistroEntidad(tipo, id);
      // Unlike the writer, the map takes the order among the rows accepted. Example: rows with IDs
      // 4, then one out of range, then 2 give map[4] = 1 and map[2] = 2.
      LineasDe(tipo)[id] = k++;
    }
  }
  // The checks run only after every row is in the model.
  ComprobarEntidades(tipo == PROFESOR ? "Prof" : tipo == GRUPO ? "Grup" : "Aula", -1);
  AjustarPaneles();
}

}  // namespace

// ------------------------------------------------------------------------- subject names

void EscribirTablaNomAsg() {
  // N counts the written rows 1, 2, 3 without gaps, while LineaNomAsg takes the array position
  // plus one.
  Reescribir(DataMod->TablaNomAsg, &DataMod->TablaNomAsgList, [](Tabla& t) {
    int32_t k = 1;
    for (int32_t i = 0; i < NumNomAsig; ++i) {
      TNomAsig& a = NomAsigs[i];
      if (a.Numero < 0 || a.Numero >= MaxNomAsig) continue;
      LineaNomAsg[a.Numero] = i + 1;
      // The colours are corrected in the model itself, not only in the row.
      NormalizarColores(a, i);
      t.Anadir();
      t.Campo("N").PonerEntero(k++);
      t.Campo("ID").PonerEntero(a.Numero);
      t.Campo("NOMBRE").PonerTexto(LeerCadena(a.NOMBRE));
      t.Campo("ABREV").PonerTexto(LeerCadena(a.ABREV));
      t.Campo("ABREV8").PonerTexto(LeerCadena(a.ABREV8));
      t.Campo("POND").PonerEntero(a.POND);
      t.Campo("ACTIV").PonerEntero(a.ACTIV);
      // Colours are kept as decimal text, and ColorDeTexto reads them back.
      t.Campo("COLORFONDO").PonerTexto(std::to_string(a.COLORFONDO));
      t.Campo("ESTILOFOND").PonerEntero(a.ESTILOFOND);
      t.Campo("COLORFUENT").PonerTexto(std::to_string(a.COLORFUENT));
      t.Campo("DENIVEL").PonerTexto(LeerCadena(a.DENIVEL));
      t.Campo("DECURSO").PonerTexto(LeerCadena(a.DECURSO));
      t.Grabar();
    }
  });
}

void LeerTablaNomAsg() {
  Tabla& t = DataMod->TablaNomAsg;
  t.Abrir();  // nothing when it is open
  t.VolcarBuffers();
  if (DataMod->TablaNomAsgList.Activa()) DataMod->TablaNomAsgList.Refrescar();
  // Every slot is cleared to NO_USADO first, so a subject missing from the table is gone from the
  // model afterwards.
  for (int32_t i = 0; i < MaxNomAsig; ++i) {
    std::memset(&NomAsigs[i], 0, sizeof(TNomAsig));
    NomAsigs[i].Numero = NO_USADO;
  }
  {
    Recorrido recorrido(t);
    NumNomAsig = 0;
    for (t.Primero(); !t.Eof(); t.Siguiente()) {
      const int32_t id = t.Campo("ID").Entero();
      if (id >= 0 && id < MaxNomAsig) LeerRegistroNomAsg(id);
    }
  }
  ComprobarNomAsg();
  AjustarPaneles();
}

void LeerRegistroNomAsg(int32_t id) {
  if (id < 0 || id >= MaxNomAsig) return;
  Tabla& t = DataMod->TablaNomAsg;
  TNomAsig& a = NomAsigs[id];
  std::memset(&a, 0, sizeof a);
  a.Numero = NO_USADO;
  PonerCadena(a.ABREV, t.Campo("ABREV").Texto());
  a.Numero = id;
  // The map takes the row's N as it stands in the table.
  LineaNomAsg[id] = t.Campo("N").Entero();
  PonerCadena(a.NOMBRE, t.Campo("NOMBRE").Texto());
  PonerCadena(a.ABREV8, t.Campo("ABREV8").Texto());
  a.POND = static_cast<int8_t>(t.Campo("POND").Entero());
  a.ACTIV = t.Campo("ACTIV").Entero();
  // A subject that any line names as its activity is active, whatever the row says. This uses the
  // IdxActiv values the lines hold at the time of the read.
  for (int32_t i = 0; i < NumLineasAsig; ++i)
    if (ObtenerLinea(i)->IdxActiv == id) {
      a.ACTIV = 1;
      break;
    }
  a.COLORFONDO = ColorDeTexto(t.Campo("COLORFONDO").Texto());
  a.ESTILOFOND = t.Campo("ESTILOFOND").Entero();
  a.COLORFUENT = ColorDeTexto(t.Campo("COLORFUENT").Texto());
  // The palette index here is the ID.
  NormalizarColores(a, id);
  PonerCadena(a.DENIVEL, t.Campo("DENIVEL").Texto());
  PonerCadena(a.DECURSO, t.Campo("DECURSO").Texto());
  NumNomAsig = std::max(NumNomAsig, id + 1);
}

void CrearTablaNivCur(int modo) {
  Tabla& t = DataMod->TablaNivCur;
  t.Cerrar();
  // Made anew over whatever file was there.
  t.CrearTabla();
  t.Abrir();
  int16_t n = 0;
  auto anadir = [&](const std::string& nivel, const std::string& curso) {
    t.Anadir();
    t.Campo("N").PonerEntero(++n);
    t.Campo("NIVEL").PonerTexto(nivel);
    t.Campo("CURSO").PonerTexto(curso);
    t.Grabar();
  };
  // The blank level/course row is always first, even when there are no groups.
  anadir("", "");
  Tabla& grupos = DataMod->TablaGrupList;
  // Without an open groups list, the table holds only that blank row.
  if (!grupos.Activa()) return;
  // One list serves both tests: a level that equals an earlier level+course key gets no
  // row of its own, and the other way round.
  std::set<std::string> vistos;
  t.DeshabilitarControles();
  for (grupos.Primero(); !grupos.Eof(); grupos.Siguiente()) {
    const std::string nivel = grupos.Campo("NIVEL").Texto(), curso = grupos.Campo("CURSO").Texto();
    // Example: groups (1ESO, A) and (1ESO, B) give in mode 1 the rows "", (1ESO, ""), (1ESO, A),
    // (1ESO, B); mode 2 leaves out (1ESO, "").
    if (modo == 1 && vistos.insert(nivel).second) anadir(nivel, "");
    if (vistos.insert(nivel + curso).second) anadir(nivel, curso);
  }
  t.HabilitarControles();
}

// ------------------------------------------------------------------ teachers, groups, rooms

void EscribirTablaProf() { EscribirTablaEntidad(PROFESOR); }
void EscribirTablaGrup() { EscribirTablaEntidad(GRUPO); }
void EscribirTablaAula() { EscribirTablaEntidad(AULA); }
void LeerTablaProf() { LeerTablaEntidad(PROFESOR); }
void LeerTablaGrup() { LeerTablaEntidad(GRUPO); }
void LeerTablaAula() { LeerTablaEntidad(AULA); }
void LeerRegistroProf(int32_t id) { LeerRegistroEntidad(PROFESOR, id); }
void LeerRegistroGrup(int32_t id) { LeerRegistroEntidad(GRUPO, id); }
void LeerRegistroAula(int32_t id) { LeerRegistroEntidad(AULA, id); }

void CompletarDepartamentos() {
  Tabla& t = DataMod->TablaDepart;
  t.Abrir();
  for (int32_t i = 0; i < NumProfesores; ++i) {
    TEntidad& e = Profesores[i];
    // Slots marked NO_USADO are passed over.
    if (e.Numero == NO_USADO) continue;
    std::string depart = SinBlancos(LeerCadena(e.DEPART));
    if (depart.empty()) {
      depart = "-";
      PonerCadena(e.DEPART, depart);
    }
    // A found row counts only when its trimmed DEP equals the department exactly. Otherwise a row
    // is appended, and later teachers of the same department then find that row.
    if (t.BuscarClave({depart}) && SinBlancos(t.Campo("DEP").Texto()) == depart) continue;
    t.Anadir();
    t.Campo("DEP").PonerTexto(depart);
    t.Grabar();
  }
  if (t.Vacia()) {
    t.Anadir();
    t.Campo("DEP").PonerTexto("-");
    t.Grabar();
  }
  // The table is left closed.
  t.Cerrar();
}

void AbrirCursorPropio(Tabla& cursor, const Tabla& tabla, const std::string& indice) {
  cursor.NombreBaseDatos = tabla.NombreBaseDatos;
  cursor.NombreTabla = tabla.NombreTabla;
  cursor.DefCampos = tabla.DefCampos;
  cursor.DefIndices = tabla.DefIndices;
  cursor.Nombre = tabla.Nombre;
  // The index is set before Abrir, so the cursor opens in that order.
  cursor.EstablecerIndice(indice);
  cursor.Abrir();
}

// ---------------------------------------------------------------------------- renumbering

void RenumerarTabla(Tabla* tabla) {
  // An inactive table is left as it is.
  if (!tabla || !tabla->Activa()) return;
  Tabla& t = *tabla;
  t.DeshabilitarControles();
  int32_t n = 0;
  for (t.Primero(); !t.Eof(); t.Siguiente()) {
    if (t.Campo("N2").Entero() == ++n && !t.Campo("N2").Nulo()) continue;  // rows already in place are not rewritten
    t.Editar();
    t.Campo("N2").PonerEntero(n);
    t.Grabar();
  }
  // N is written while the table is in the N2 order, so changing N does not move the rows being
  // walked.
  t.EstablecerIndice("N2");
  for (t.Primero(); !t.Eof(); t.Siguiente()) {
    const int32_t n2 = t.Campo("N2").Entero();
    // Rows whose N already equals N2 are not posted.
    if (t.Campo("N").Entero() == n2) continue;
    t.Editar();
    t.Campo("N").PonerEntero(n2);
    t.Grabar();
  }
  t.Primero();
  // Primero runs before the switch to index N. Example: rows shown with N 3, 1, 2 get N2 1, 2, 3
  // and then N 1, 2, 3.
  t.EstablecerIndice("N");
  t.HabilitarControles();
}
