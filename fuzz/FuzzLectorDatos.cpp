// Fuzz target: the data set reader, from any bytes. Whatever it takes must leave a model the
// rest of the program can trust: every count within its capacity, every reference in range
// or one of the two markers, every ring closed, the occupancy exactly what the placed
// sessions say, and a file that reads back to the same bytes when written again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Comprobacion.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"

namespace {

using comprobacion::Falla;
using comprobacion::fallo;
using comprobacion::Parar;
using comprobacion::Terminado;

// A reference may be one of the two markers instead of an index.
bool Marcador(int32_t v) { return v == NO_USADO || v == INDETERMINADO; }
// Bounded by the array's capacity, not by its count, so an index to a slot past the records in use
// still passes here. With capacity 3, only a marker or 0, 1 or 2 passes.
bool Indice(int32_t v, int32_t capacidad) { return Marcador(v) || (v >= 0 && v < capacidad); }
// Connections accept only the NO_USADO marker, not INDETERMINADO.
bool Conexion(int16_t n) { return n == NO_USADO || (n >= 0 && n < MAX_CONEXIONES); }

bool Cuentas() {
  // Each count goes with its name, so the first one out of range names itself in `fallo`.
  const struct {
    const char* nombre;
    int32_t cuenta, capacidad;
  } cuentas[] = {{"NumNomAsig", NumNomAsig, MaxNomAsig},
                 {"NumGrupos", NumGrupos, MaxGrupos},
                 {"NumProfesores", NumProfesores, MaxProfesores},
                 {"NumAulas", NumAulas, MaxAulas},
                 {"NumLineasAsig", NumLineasAsig, MaxLineasAsig},
                 {"NumLineasAsigProf", NumLineasAsigProf, MaxLineasAsigProf},
                 {"NumLineasAsigDepart", NumLineasAsigDepart, MaxLineasAsigDepart},
                 {"NumTextos", NumTextos, MaxTextos},
                 {"UltimaSesion", UltimaSesion, MaxSesiones - 1}};
  // UltimaSesion is the last index in use, so its bound is MaxSesiones - 1 where the others use
  // their full capacity.
  for (const auto& c : cuentas)
    if (c.cuenta < 0 || c.cuenta > c.capacidad) return Falla(c.nombre, c.cuenta);
  if (NumDias < 1 || NumDias > MAX_DIAS || HorasDia < 1 || HorasDia > MAX_HORAS_DIA)
    return Falla("semana", NumDias, HorasDia);
  if (MaxHorasProfDia < 0 || MaxHorasProfDia > MAX_HORAS_DIA || MinHorasProfDia < 0 ||
      MinHorasProfDia > MAX_HORAS_DIA)
    return Falla("horas de profesor por dia", MaxHorasProfDia, MinHorasProfDia);
  return true;
}

// Only records 0 to n-1 are checked. A record's Numero must be its own position or NO_USADO, each
// text must hold a zero byte within its array, and only the first CasillasUsadas() marks of Cuadro
// are checked.
bool Entidades(const TEntidad* arr, int32_t n, bool esAula) {
  const int casillas = CasillasUsadas();
  for (int32_t i = 0; i < n; i++) {
    const TEntidad& e = arr[i];
    if (e.Numero != i && e.Numero != NO_USADO) return Falla("numero de entidad", i, e.Numero);
    if (!Terminado(e.ABREV) || !Terminado(e.NOMBRE) || !Terminado(e.DEPART) || !Terminado(e.CodigoPref))
      return Falla("texto de entidad sin terminar", i);
    for (int k = 0; k < casillas; k++) {
      const char m = e.Cuadro[k];
      // Rooms may also carry a digit in a cell; groups and teachers may not.
      if (!std::strchr(".pxzoad", m) && !(esAula && m >= '0' && m <= '9')) return Falla("marca de cuadro", i, m);
    }
  }
  return true;
}

// Checks assignment lines, Pr/Gr/As lines and department lines, each only up to its own count.
bool Lineas() {
  for (int32_t i = 0; i < NumLineasAsig; i++) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero != i && l.Numero != NO_USADO) return Falla("numero de linea", i, l.Numero);
    // The activity index is bounded by the subject-name capacity, like IdxAsig.
    if (!Indice(l.IdxAsig, MaxNomAsig) || !Indice(l.IdxGrupo, MaxGrupos) || !Indice(l.IdxProf, MaxProfesores) ||
        !Indice(l.IdxAula, MaxAulas) || !Indice(l.IdxActiv, MaxNomAsig))
      return Falla("referencia de linea", i);
    if (!Conexion(l.NCON) || !Conexion(l.NCONFLEX)) return Falla("conexion de linea", i);
    if (!Terminado(l.ASIG) || !Terminado(l.GRUP) || !Terminado(l.PROF) || !Terminado(l.SESI) ||
        !Terminado(l.CodigoPref))
      return Falla("texto de linea sin terminar", i);
  }
  // Every IdxProf slot of a line is checked, so unused slots must hold a marker or an index in
  // range.
  for (int32_t i = 0; i < NumLineasAsigProf; i++) {
    const TLineaAsigProf& l = LineasAsigProf[i];
    if (!Indice(l.IdxAsig, MaxNomAsig)) return Falla("asignatura de Pr/Gr/As", i);
    for (int32_t p : l.IdxProf)
      if (!Indice(p, MaxProfesores)) return Falla("profesor de Pr/Gr/As", i, p);
  }
  for (int32_t i = 0; i < NumLineasAsigDepart; i++) {
    const TLineaAsigDepart& l = LineasAsigDepart[i];
    if (!Indice(l.IdxAsig, MaxNomAsig)) return Falla("asignatura de departamento", i);
    for (int32_t p : l.IdxProf)
      if (!Indice(p, MaxProfesores)) return Falla("profesor de departamento", i, p);
  }
  return true;
}

// Sessions run from 0 through UltimaSesion inclusive.
bool SesionesYAnillos() {
  const int casillas = CasillasUsadas();
  for (int32_t s = 0; s <= UltimaSesion; s++) {
    const TSesion& u = Sesiones[s];
    if (!Indice(u.Linea, MaxLineasAsig) || !Indice(u.Asig, MaxNomAsig)) return Falla("linea de sesion", s);
    for (int32_t g : {u.Grupo, u.GrupoReal})
      if (!Indice(g, MaxGrupos)) return Falla("grupo de sesion", s, g);
    for (int32_t p : {u.Prof, u.ProfElegido, u.ProfGuardado, u.ProfReal})
      if (!Indice(p, MaxProfesores)) return Falla("profesor de sesion", s, p);
    for (int32_t a : {u.Aula, u.AulaElegida, u.AulaGuardada, u.AulaReal})
      if (!Indice(a, MaxAulas)) return Falla("aula de sesion", s, a);
    // Unlike Indice, this accepts only NO_USADO as a marker.
    if (u.LineaProfAsig != NO_USADO && (u.LineaProfAsig < 0 || u.LineaProfAsig >= MaxLineasAsigProf))
      return Falla("Pr/Gr/As de sesion", s, u.LineaProfAsig);
    if (!Conexion(u.Conexion) || !Conexion(u.ConexionFlex)) return Falla("conexion de sesion", s);
    // Besides -1, a position must fall among the cells the current week uses.
    if (u.Posicion != -1 && (u.Posicion < 0 || u.Posicion >= casillas)) return Falla("posicion", s, u.Posicion);
    // The effective entities are records in use, inside their counts.
    if (GrupoEfectivo(u) != NO_USADO && GrupoEfectivo(u) >= NumGrupos) return Falla("grupo efectivo", s);
    if (ProfEfectivo(u) != NO_USADO && ProfEfectivo(u) >= NumProfesores) return Falla("profesor efectivo", s);
    if (AulaEfectivo(u) != NO_USADO && AulaEfectivo(u) >= NumAulas) return Falla("aula efectiva", s);
    // The ring of s comes back to s.
    int32_t k = u.Siguiente;
    // The walk stops at s, fails on a next index out of range, and fails after UltimaSesion + 1
    // steps, which catches a cycle that skips s. With UltimaSesion 2 and s 0 pointing to 1, and 1
    // pointing to itself, k stays 1 until paso reaches 3 and the check fails.
    for (int32_t paso = 0; k != s; paso++) {
      if (k < 0 || k > UltimaSesion || paso > UltimaSesion) return Falla("anillo abierto", s, k);
      k = Sesiones[k].Siguiente;
    }
  }
  return true;
}

// A free text's cell may be -1 or any cell of the whole week, not just the used ones.
bool TextosYComentarios() {
  for (int32_t i = 0; i < NumTextos; i++) {
    const TTextoLibre& t = TextosLibres[i];
    if (t.Casilla < -1 || t.Casilla >= CASILLAS_SEMANA) return Falla("casilla de texto libre", i, t.Casilla);
    if (!Indice(t.Prof, MaxProfesores) || !Indice(t.Grupo, MaxGrupos) || !Indice(t.Aula, MaxAulas))
      return Falla("referencia de texto libre", i);
    for (const auto& linea : t.Textos)
      if (!Terminado(linea)) return Falla("texto libre sin terminar", i);
  }
  // Every slot of the comment table is checked, whatever the counts, across the three capacities
  // summed.
  for (int32_t i = 0; i < MaxProfesores + MaxGrupos + MaxAulas; i++) {
    const TComentarioIndividual& c = ComentariosIndividuales[i];
    // A type other than P, G or A gives capacity 0, so such a comment must have Entidad NO_USADO.
    const int32_t capacidad = c.Tipo == 'P' ? MaxProfesores : c.Tipo == 'G' ? MaxGrupos : c.Tipo == 'A' ? MaxAulas : 0;
    if (c.Entidad != NO_USADO && (c.Entidad < 0 || c.Entidad >= capacidad)) return Falla("comentario", i, c.Entidad);
    if (!Terminado(c.Texto)) return Falla("comentario sin terminar", i);
  }
  return true;
}

bool Matrices() {
  // With 5 days of 6 hours and MediasHoras 1, each matrix row must be 5 × 6 × 2 = 60 cells wide.
  const int32_t ancho = NumDias * HorasDia * (1 + MediasHoras);
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    const TConexion& c = Conexiones[n];
    const TCeldaDistrib* celdas = c.Celdas();
    // Connections without cells are skipped.
    if (celdas == nullptr) continue;
    if (c.Filas < 1 || c.Filas > MaxLineasAsig || c.Columnas != ancho) return Falla("matriz", n, c.Filas);
    // The loop reads (Filas + 1) × ancho + 1 cells; 2 rows of 60 give 181.
    for (int32_t k = 0; k < (c.Filas + 1) * ancho + 1; k++)
      if (celdas[k].Linea != NO_USADO && (celdas[k].Linea < 0 || celdas[k].Linea >= MaxLineasAsig))
        return Falla("linea de celda", n, celdas[k].Linea);
  }
  return true;
}

// The checks run in order and stop at the first failure, which has already set `fallo`. The
// occupancy check runs only after every count and reference has passed.
bool ModeloCoherente() {
  if (!Cuentas() || !Entidades(Grupos, NumGrupos, false) || !Entidades(Profesores, NumProfesores, false) ||
      !Entidades(Aulas, NumAulas, true) || !Lineas() || !SesionesYAnillos() || !TextosYComentarios() || !Matrices())
    return false;
  // An empty string from ComprobarOcupacion means the occupancy matches the placed sessions.
  const std::string ocupacion = ComprobarOcupacion();
  if (!ocupacion.empty()) {
    fallo = "ocupacion: " + ocupacion;
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  // The model is reserved once per process. If that fails, every input is skipped.
  static const bool reservado = ReservarModelo() == 1;
  if (!reservado) return 0;
  ImagenDatos img;
  // Inputs the parser refuses are not faults; only accepted ones must give a coherent model.
  if (AnalizarArchivoDatos(datos, largo, img) != ResultadoLectura::Correcto) return 0;
  InstalarArchivoDatos("/nonexistent-folder/fuzz.dat", img);
  // Parar prints `fallo` and aborts, so the driver keeps the input.
  if (!ModeloCoherente()) Parar("after reading");

  // Written and read again, the data set is still whole, and from then on writing and reading
  // change nothing (no count grows at every open and save). A file of an older layout may
  // change once more on its first read as a current file (its flags follow the current rules).
  std::vector<uint8_t> escrito = RecontarTextosYVolcarModelo();
  // A current-layout file ('Q') gets only the round whose bytes must match. An older file first
  // gets one round where the rewrite may differ, then one where it must not.
  for (int vuelta = img.version == 'Q' ? 1 : 0; vuelta < 2; vuelta++) {
    ImagenDatos otra;
    if (AnalizarArchivoDatos(escrito.data(), escrito.size(), otra) != ResultadoLectura::Correcto) {
      fallo = "the written file is refused";
      Parar("after writing");
    }
    InstalarArchivoDatos("/nonexistent-folder/fuzz.dat", otra);
    if (!ModeloCoherente()) Parar("after reading the written file");
    std::vector<uint8_t> otraVez = RecontarTextosYVolcarModelo();
    if (vuelta == 1 && otraVez != escrito) {
      fallo = "writing what was read gives other bytes";
      Parar("after writing again");
    }
    // The next round compares against the latest bytes, so an older file's first change is not
    // counted against it.
    escrito = std::move(otraVez);
  }
  return 0;
}
