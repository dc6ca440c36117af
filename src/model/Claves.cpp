/*
 * Prepares the lines after an edit by resolving their abbreviations into indexes and parsing their
 * sessions texts into LineasAux. It then rebuilds each connection's member list and distribution.
 * AsignaClav runs these steps in a fixed order: indexes first, because the auxiliary data reads
 * them, then the auxiliary data, then a copy of every connection into ConexionesPrevias. The
 * member count comes next, and it is refused before any list is touched, followed by the lists,
 * the per-subject session totals and the distributions. The saved copies are released at the end.
 * LineasAux, Conexiones, ConexionesPrevias, LineasConexion and the flags AulasAlter, AulaIndet,
 * ProfIndet and ConexFlex are shared state.
 */
#include "model/Claves.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>

#include "model/Busquedas.h"
#include "model/Distribucion.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"

// For each connection, the number of member lines written so far into its list. It is also the
// next free slot while the lists are filled.
uint8_t LineasConexion[MAX_CONEXIONES];

namespace {

// NO_USADO narrowed to the width of NCONFLEX, so that the comparisons below match.
constexpr int16_t SIN_CONEXION = static_cast<int16_t>(NO_USADO);

template <size_t N>
bool CamposIguales(const char (&a)[N], const char (&b)[N]) {
  return LeerCadena(a) == LeerCadena(b);
}

// Aims CuentaBusqueda at this array's own count before searching. An empty text never searches.
int BuscarEn(TEntidad* arr, int32_t& cuenta, const std::string& texto) {
  if (texto.empty()) return NO_USADO;
  CuentaBusqueda = &cuenta;
  return BuscaEntidad(arr, texto.c_str(), -1);
}

void ResolverIndices(TLineaAsig& l) {
  const std::string asig = LeerCadena(l.ASIG);
  // Subjects are looked up exactly, with no wildcards.
  l.IdxAsig = asig.empty() ? NO_USADO : BuscaAsignatura(asig.c_str(), -1);
  l.IdxGrupo = BuscarEn(Grupos, NumGrupos, LeerCadena(l.GRUP));
  l.IdxProf = BuscarEn(Profesores, NumProfesores, LeerCadena(l.PROF));

  // Rooms are kept packed to the left; a lone room text is taken wherever it stands.
  int conTexto = 0;
  std::string unica;
  for (const auto& aula : l.AULA) {
    std::string t = LeerCadena(aula);
    if (t.empty()) continue;
    if (conTexto++ == 0) unica = std::move(t);
  }
  // Two or more room texts leave the room open, whatever those texts are.
  if (conTexto >= 2) {
    l.IdxAula = INDETERMINADO;
    AulasAlter = 1;
  } else {
    l.IdxAula = BuscarEn(Aulas, NumAulas, unica);
  }
  // These flags are only ever raised here, never cleared.
  if (l.IdxAula == INDETERMINADO) AulaIndet = 1;
  if (l.IdxProf == INDETERMINADO) ProfIndet = 1;
  if (l.NCONFLEX < INDETERMINADO) ConexFlex = 1;
}

int32_t LineaProfAsigDe(const TLineaAsig& l) {
  // Applies only when the teacher text starts with '*' and the group index is valid. It returns
  // the first teacher-subject row that has the same subject and the same group NIVEL and CURSO.
  // The result is a row index, not that row's Numero.
  if (l.PROF[0] != '*' || l.IdxGrupo < 0 || l.IdxGrupo >= MaxGrupos) return NO_USADO;
  const TEntidad& g = Grupos[l.IdxGrupo];
  for (int k = 0; k < NumLineasAsigProf && k < MaxLineasAsigProf; k++) {
    const TLineaAsigProf& p = LineasAsigProf[k];
    if (p.Numero == NO_USADO) continue;
    if (p.IdxAsig == l.IdxAsig && CamposIguales(p.NIVEL, g.NIVEL) && CamposIguales(p.CURSO, g.CURSO)) return k;
  }
  return NO_USADO;
}

void PrepararLineaAux(const TLineaAsig& l, TLineaAux& aux) {
  aux.LineaProfAsig = LineaProfAsigDe(l);
  aux.NumSesiones = CodigosSesiones(l.SESI, sizeof l.SESI, aux.CodigosSesi, MAX_SESIONES_LINEA);
  CodigosSesiones(l.SESICON, sizeof l.SESICON, aux.CodigosConex, MAX_CODIGOS_CONEX);
  aux.NumSesionesConex = 0;
  aux.GruposConex = 0;
  bool enParentesis = false;
  // A run in parentheses counts as one group, and outside parentheses each session code from 1 to
  // 19 is its own group. For example, "(23)2" gives the codes '(', 4, 6, ')', 4, so
  // NumSesionesConex is 3 and GruposConex is 2.
  for (int k = 0; aux.CodigosConex[k] != 0; k++) {
    const int c = static_cast<signed char>(aux.CodigosConex[k]);
    if (c != '.' && c != '(' && c != ')') aux.NumSesionesConex++;
    if (c == '(' && !enParentesis) {
      aux.GruposConex++;
      enParentesis = true;
    } else if (c == ')' && enParentesis) {
      enParentesis = false;
    } else if (!enParentesis && c >= 1 && c <= 19) {
      aux.GruposConex++;
    }
  }
}

bool EnUso(int i) { return LineasAsig[i].Numero != NO_USADO; }

void VaciarPrevias() {
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    TConexion& p = ConexionesPrevias[n];
    // The sizes and type are zeroed along with the matrix, so a cleared entry never shows a stale
    // size.
    p.Filas = p.Columnas = p.Tipo = 0;
    LiberarMatriz(p);
  }
}

void FallaMemoria() {
  AvisoMemoria("EN ASIGNACLAV 2");
  LiberarLineasAux();
}

// Copies every connection entry with its matrix into ConexionesPrevias.
bool GuardarConexionesPrevias() {
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    const TConexion& c = Conexiones[n];
    TConexion& p = ConexionesPrevias[n];
    LiberarMatriz(p);
    p.COLORFONDO = c.COLORFONDO;
    p.ESTILOFOND = c.ESTILOFOND;
    p.COLORFUENT = c.COLORFUENT;
    p.Tipo = c.Tipo;
    p.Filas = c.Filas;
    p.Columnas = c.Columnas;
    if (c.Celdas() == nullptr || c.Filas <= 0 || c.Columnas <= 0) continue;
    // Copies (Filas + 1) × Columnas cells and allocates one more cell, which IniciaCelda sets up
    // after them. For example, 3 rows and 4 columns copy 16 cells into 17.
    const size_t usadas = static_cast<size_t>(c.Filas + 1) * c.Columnas;
    TCeldaDistrib* copia = new (std::nothrow) TCeldaDistrib[usadas + 1];
    if (copia == nullptr) {
      // On failure, every copy made so far is released and LineasAux is freed.
      VaciarPrevias();
      FallaMemoria();
      return false;
    }
    IniciaCelda(&copia[usadas]);
    std::memcpy(copia, c.Celdas(), sizeof(TCeldaDistrib) * usadas);
    p.Celdas() = copia;
  }
  return true;
}

// Counts the lines of every connection into cuentas; the connection that reaches 100, or -1.
int ContarLineasConexion(int cuentas[MAX_CONEXIONES]) {
  // Passes run in this order: fixed connections of lines with no flexible one, then flexible
  // connections, then the fixed connections of lines that also have a flexible one. A line counts
  // once in each connection it names. Counts stop at MAX_LINEAS_CONEXION, and the first connection
  // to reach it is reported.
  for (int n = 0; n < MAX_CONEXIONES; n++) cuentas[n] = 0;
  auto contar = [&](int32_t n) {
    if (!EsConexion(n)) return false;
    if (cuentas[n] < MAX_LINEAS_CONEXION) cuentas[n]++;
    return cuentas[n] >= MAX_LINEAS_CONEXION;
  };
  const int total = LineasARecorrer();
  for (int i = 0; i < total; i++)
    if (EnUso(i) && LineasAsig[i].NCONFLEX == SIN_CONEXION && contar(LineasAsig[i].NCON)) return LineasAsig[i].NCON;
  for (int i = 0; i < total; i++)
    if (EnUso(i) && contar(LineasAsig[i].NCONFLEX)) return LineasAsig[i].NCONFLEX;
  for (int i = 0; i < total; i++)
    if (EnUso(i) && LineasAsig[i].NCONFLEX != SIN_CONEXION && contar(LineasAsig[i].NCON)) return LineasAsig[i].NCON;
  return -1;
}

bool CrearListasMiembros(const int cuentas[MAX_CONEXIONES]) {
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    TConexion& c = Conexiones[n];
    int32_t*& lineas = c.Lineas();
    // Every old list and matrix is dropped before any new one is allocated. If memory then runs
    // out, the connections handled earlier have lists and the later ones have none.
    delete[] lineas;
    lineas = nullptr;
    LiberarMatriz(c);
    c.Filas = c.Columnas = c.Tipo = 0;
  }
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    if (cuentas[n] <= 0) continue;
    int32_t* lista = new (std::nothrow) int32_t[cuentas[n] + 1];
    if (lista == nullptr) {
      FallaMemoria();
      return false;
    }
    // One extra slot, with every slot preset to -1, so that a walk stops at the first -1 after the
    // last member.
    for (int k = 0; k <= cuentas[n]; k++) lista[k] = -1;
    Conexiones[n].Lineas() = lista;
  }

  for (uint8_t& c : LineasConexion) c = 0;
  auto anadir = [](int32_t n, int32_t linea) {
    int32_t* lista = Conexiones[n].Lineas();
    // Members are stored as LineasAsig indexes, not as Numero.
    if (lista != nullptr) lista[LineasConexion[n]++] = linea;
  };
  const int total = LineasARecorrer();
  for (int i = 0; i < total; i++) {
    if (!EnUso(i)) continue;
    const TLineaAsig& l = LineasAsig[i];
    if (EsConexion(l.NCON)) {
      anadir(l.NCON, i);
      Conexiones[l.NCON].Tipo = CONEX_NORMAL;
    }
    if (EsConexion(l.NCONFLEX)) {
      anadir(l.NCONFLEX, i);
      // A distribution fixed by hand survives a new preparation.
      Conexiones[l.NCONFLEX].Tipo =
          ConexionesPrevias[l.NCONFLEX].Tipo == CONEX_FLEXIBLE_FIJA ? CONEX_FLEXIBLE_FIJA : CONEX_FLEXIBLE;
    }
  }
  return true;
}

void CalcularSesionesAsigGrupo() {
  const int total = LineasARecorrer();
  std::map<std::pair<int32_t, int32_t>, int32_t> porAsigGrupo;
  // First the sessions of all lines with the same subject and group are summed.
  for (int i = 0; i < total; i++)
    if (EnUso(i) && LineasAsig[i].IdxGrupo != NO_USADO)
      porAsigGrupo[{LineasAsig[i].IdxAsig, LineasAsig[i].IdxGrupo}] += LineasAux[i].NumSesiones;
  for (int i = 0; i < total; i++)
    if (EnUso(i) && LineasAsig[i].IdxGrupo != NO_USADO)
      LineasAux[i].SesionesAsigGrupo = porAsigGrupo[{LineasAsig[i].IdxAsig, LineasAsig[i].IdxGrupo}];

  // Connected sessions happen at the same times, so they count once.
  for (int i = 0; i < total; i++) {
    if (!EnUso(i) || !EsConexion(LineasAsig[i].NCON)) continue;
    const TLineaAsig& l = LineasAsig[i];
    const int32_t* lista = Conexiones[l.NCON].Lineas();
    if (lista == nullptr) continue;
    int32_t mayor = 0, resto = 0;
    // The line's own entry is in the list, so it counts too. For example, two such lines with 4
    // sessions each, 3 of them connected, give 3 + (1 + 1) = 5 instead of 8.
    for (int k = 0; k < LineasConexion[l.NCON] && lista[k] >= 0; k++) {
      const TLineaAsig& m = LineasAsig[lista[k]];
      if (m.IdxAsig != l.IdxAsig || m.IdxGrupo != l.IdxGrupo) continue;
      const TLineaAux& a = LineasAux[lista[k]];
      if (a.NumSesionesConex > mayor) mayor = a.NumSesionesConex;
      resto += a.NumSesiones - a.NumSesionesConex;
    }
    LineasAux[i].SesionesAsigGrupo = mayor + resto;
  }
}

}  // namespace

int CodigosSesiones(const char* texto, size_t largo, char* codigos, int capacidad) {
  // The text is copied within largo bytes so that an unterminated field is read safely. codigos
  // must hold capacidad + 1 bytes for the terminator. The return value is the number of codes.
  const std::string t(texto, strnlen(texto, largo));
  int n = 0;
  while (n < capacidad) {
    const int8_t c = ElementoSesiones(t.c_str(), n);
    if (c == 0) break;
    codigos[n++] = static_cast<char>(c);
  }
  codigos[n] = 0;
  return n;
}

void LiberarLineasAux() {
  // LineasAux is obtained with calloc, hence free. It is set to null so that a later AsignaClav
  // allocates it again, and so that callers can detect the failure.
  std::free(LineasAux);
  LineasAux = nullptr;
}

int AsignaClav() {
  if (ClavesPendientes == 0) return 1;
  PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . ."));
  PonerCursorEspera(true);

  if (LineasAux == nullptr) {
    // Zeroed, with 5 entries to spare beyond MaxLineasAsig.
    LineasAux = static_cast<TLineaAux*>(std::calloc(static_cast<size_t>(MaxLineasAsig) + 5, sizeof(TLineaAux)));
    if (LineasAux == nullptr) {
      AvisoMemoria("EN ASIGNACLAV 1");
      return 0;
    }
  }

  const int total = LineasARecorrer();
  // All indexes are resolved before any auxiliary data, because LineaProfAsigDe reads IdxAsig and
  // IdxGrupo.
  for (int i = 0; i < total; i++) ResolverIndices(LineasAsig[i]);
  for (int i = 0; i < total; i++) {
    TLineaAux& a = LineasAux[i];
    a.NumSesiones = a.NumSesionesConex = a.SesionesAsigGrupo = 0;
    std::memset(a.CodigosSesi, 0, sizeof a.CodigosSesi);
    std::memset(a.CodigosConex, 0, sizeof a.CodigosConex);
  }
  for (int i = 0; i < total; i++) PrepararLineaAux(LineasAsig[i], LineasAux[i]);

  // The saved copies must exist before CrearListasMiembros clears Conexiones, because it reads the
  // hand-fixed flexible type from ConexionesPrevias.
  if (!GuardarConexionesPrevias()) return 0;

  // Counted apart, so that a refused count leaves the lists of the last good call alone.
  int cuentas[MAX_CONEXIONES];
  const int demasiadas = ContarLineasConexion(cuentas);
  if (demasiadas >= 0) {
    VaciarPrevias();
    const std::string formato =
        Traduce("SDemasAsigConect", "Demasiadas asignaturas conectadas (mas de 100) en conexi\xF3n %d");
    MensajeDlg(FormatearTexto(formato, {demasiadas}), TituloAtencion, IconoDialogo::Error);
    LimpiarLineasAux();
    return 0;
  }
  if (!CrearListasMiembros(cuentas)) return 0;
  CalcularSesionesAsigGrupo();

  for (int n = 0; n < MAX_CONEXIONES; n++) {
    CrearDistribucion(n);
    if (LineasAux == nullptr) return 0;  // out of memory, already reported
  }
  for (int n = 0; n < MAX_CONEXIONES; n++) AgruparColumnasDistrib(n);
  // The saved copies are only needed while the distributions are built.
  VaciarPrevias();

  PonerTextoEstado("");
  PonerCursorEspera(false);
  return 1;
}
