#include "shell/ArchivoDatos.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Comentarios.h"
#include "model/Distribucion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/RegistrosES.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/Rutas.h"
#include "shell/Configuracion.h"
#include "shell/EscrituraSegura.h"
#include "model/Error.h"
#include "shell/ImagenDatos.h"
#include "shell/Modulo.h"
#include "shell/Recientes.h"
#include "shell/Respaldo.h"
#include "shell/VersionesAntiguas.h"

std::string ArchivoActual;
std::string UnidadArchivo;
std::string DirArchivo;
std::string NombreArchivo;
std::string ExtArchivo;
std::string CarpetaDatos;
const char* const CabeceraVersion = "VANTOR-VQ.00E";
std::string CabeceraLeida;

namespace {

size_t UltimoSeparador(const std::string& ruta) { return ruta.find_last_of("/\\"); }

bool IgualesSinCaso(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

void Avisar(const char* clave, const char* porDefecto) {
  MensajeDlg(Traduce(clave, porDefecto), TituloAtencion, IconoDialogo::Error);
}

void AvisarLectura(ResultadoLectura r) {
  if (r == ResultadoLectura::NoCabe) Avisar("SArchivNoCabe", "Este archivo no cabe en la memoria.");
  else Avisar("SArchivNoComp", "Archivo incompatible.");
}

// Where a file cut short ends: the kind of record, and how many of it were read.
void AvisarCorte(const CorteArchivo& corte) {
  static const std::pair<const char*, const char*> kBloques[] = {
      {"SBloqueNomAsig", "los nombres de asignaturas"},
      {"SBloqueGrupos", "los grupos"},
      {"SBloqueProfesores", "los profesores"},
      {"SBloqueAulas", "las aulas"},
      {"SBloqueLineas", "las asignaturas"},
      {"SBloqueLineasProf", "las asignaturas de profesores"},
      {"SBloqueLineasDepart", "las asignaturas de departamentos"},
      {"SBloqueConexiones", "las conexiones"},
      {"SBloqueMatrices", "las distribuciones de las conexiones"},
      {"SBloqueComentarioDatos", "el comentario de los datos"},
      {"SBloqueSesiones", "las sesiones"},
      {"SBloqueComentarioSolucion", "el comentario de la soluci\xF3n"},
      {"SBloqueTextos", "los textos libres"},
      {"SBloqueComentarios", "los comentarios de profesores, grupos y aulas"},
      {"SBloqueColoresConex", "los colores de las conexiones"}};
  const auto& [clave, nombre] = kBloques[corte.bloque];
  MensajeDlg(FormatearTexto(Traduce("SArchivoCorto", "El archivo termina antes de lo que anuncia su cabecera, en %s: "
                                                     "se han le\xED" "do %d de %d; lo que sigue queda vac\xEDo."),
                            {Traduce(clave, nombre), corte.leidos, corte.anunciados}),
             TituloAdvertencia, IconoDialogo::Advertencia);
}

// ---- Applying an image ----

bool HayMedia(const char* texto, size_t tam) { return std::memchr(texto, static_cast<char>(MEDIA), tam) != nullptr; }

template <typename T>
void Copiar(T* destino, const std::vector<T>& origen) {
  if (!origen.empty()) std::memcpy(static_cast<void*>(destino), origen.data(), origen.size() * sizeof(T));
}

void CopiarEntidades(TEntidad* arr, const std::vector<TEntidad>& origen) {
  for (size_t i = 0; i < origen.size(); i++) {
    uint32_t ranura = arr[i].RanuraOcupacion;  // the record keeps its own occupancy
    arr[i] = origen[i];
    arr[i].RanuraOcupacion = ranura;
  }
}

int BuscarEn(const TEntidad* arr, int32_t* cuenta, const char* texto) {
  CuentaBusqueda = cuenta;
  return BuscaEntidad(arr, texto, -1);
}

// A line's room, and the flags the lines raise (never clear).
void RevisarLineas(bool antiguo) {
  for (int i = 0; i < NumLineasAsig; i++) {
    TLineaAsig& l = LineasAsig[i];
    if (!antiguo && l.ASIG[0] == '\0') VaciarLineaAsig(l);
    if (antiguo) {
      l.IdxAsig = BuscaAsignatura(l.ASIG, -1);
      l.IdxGrupo = BuscarEn(Grupos, &NumGrupos, l.GRUP);
      l.IdxProf = BuscarEn(Profesores, &NumProfesores, l.PROF);
    }
    int aulas = 0;
    for (const auto& aula : l.AULA) aulas += aula[0] != '\0';
    if (aulas >= 2) {
      l.IdxAula = INDETERMINADO;
      AulasAlter = 1;
    } else {
      l.IdxAula = BuscarEn(Aulas, &NumAulas, l.AULA0);
    }
  }
  bool medias = false;
  for (int i = 0; i < NumLineasAsig; i++) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.IdxAula == INDETERMINADO) AulaIndet = 1;
    if (l.IdxProf == INDETERMINADO) ProfIndet = 1;
    if (l.NCONFLEX < INDETERMINADO) ConexFlex = 1;
    if (!antiguo && l.CodigoPref[0] != '\0') MacrosPref = 1;
    if (HayMedia(l.NHORAS, sizeof l.NHORAS) || HayMedia(l.SESI, sizeof l.SESI) || HayMedia(l.SESICON, sizeof l.SESICON))
      medias = true;
  }
  if (medias) MediasHoras = 1;
  const struct {
    TEntidad* arr;
    int32_t n;
  } entidades[] = {{Profesores, NumProfesores}, {Grupos, NumGrupos}, {Aulas, NumAulas}};
  for (const auto& e : entidades)
    for (int i = 0; i < e.n; i++)
      if (e.arr[i].CodigoPref[0] != '\0') MacrosPref = 1;
}

// The old records name their subject and teachers: each is found among the names read, and
// a name that is not there leaves its place empty.
void CompletarLineasProfAntiguas(const ImagenDatos& img) {
  for (size_t i = 0; i < img.lineasProfAntiguas.size(); i++) {
    const TLineaAsigProf leida = LineaProfAntigua(img.lineasProfAntiguas[i]);
    TLineaAsigProf& l = LineasAsigProf[i];
    VaciarLineaAsigProf(l);
    l.Numero = static_cast<int32_t>(i);
    int asig = BuscaAsignatura(leida.ASIG, -1);
    if (asig >= 0 && asig < MaxNomAsig) {
      std::memcpy(l.ASIG, NomAsigs[asig].ABREV, sizeof l.ASIG);
      l.IdxAsig = asig;
    }
    std::memcpy(l.NIVEL, leida.NIVEL, sizeof l.NIVEL);
    std::memcpy(l.CURSO, leida.CURSO, sizeof l.CURSO);
    for (int k = 0; k < MAX_PROF_LINEA; k++) {
      if (leida.PR[k][0] == '\0') continue;
      int prof = BuscarEn(Profesores, &NumProfesores, leida.PR[k]);
      if (prof < 0 || prof >= MaxProfesores) continue;
      std::memcpy(l.PR[k], Profesores[prof].ABREV, sizeof l.PR[k]);
      l.IdxProf[k] = prof;
      l.NGR[k] = leida.NGR[k];
      l.CuentaGrupos[k] = leida.CuentaGrupos[k];
    }
  }
}

// Pr/Gr/As and department lines: records that are not what they say are emptied, and each
// count ends after the last record in use.
void RevisarLineasProfYDepart() {
  NumLineasAsigProf = 0;
  for (int i = 0; i < MaxLineasAsigProf; i++) {
    TLineaAsigProf& l = LineasAsigProf[i];
    if (l.Numero != i && l.Numero != NO_USADO) VaciarLineaAsigProf(l);
    if (l.Numero != NO_USADO) NumLineasAsigProf = i + 1;
  }
  NumLineasAsigDepart = 0;
  for (int i = 0; i < MaxLineasAsigDepart; i++) {
    TLineaAsigDepart& l = LineasAsigDepart[i];
    if (l.DEPART[0] == '\0') VaciarLineaAsigDepart(l);
    if (l.Numero != NO_USADO) NumLineasAsigDepart = i + 1;
  }
}

// The entries a file cut short did not reach keep the cleared model's values.
void InstalarConexiones(const ImagenDatos& img) {
  const int32_t ancho = NumDias * HorasDia * (1 + MediasHoras);
  const int entradas = static_cast<int>(std::min<size_t>(img.conexiones.size(), MAX_CONEXIONES));
  for (int n = 0; n < entradas; n++) {
    const TConexion& leida = img.conexiones[static_cast<size_t>(n)];
    TConexion& c = Conexiones[n];
    c.COLORFONDO = leida.COLORFONDO;
    c.ESTILOFOND = leida.ESTILOFOND;
    c.COLORFUENT = leida.COLORFUENT;
    c.Tipo = leida.Tipo;
    c.Filas = leida.Filas;
    c.Columnas = leida.Columnas;
    if (static_cast<size_t>(n) >= img.matrices.size() || img.matrices[static_cast<size_t>(n)].empty()) continue;
    const std::vector<TCeldaDistrib>& tramos = img.matrices[static_cast<size_t>(n)];
    const size_t tramo = static_cast<size_t>(leida.Columnas) + 1;
    const size_t total = static_cast<size_t>(leida.Filas + 1) * static_cast<size_t>(ancho) + 1;
    TCeldaDistrib* celdas = new TCeldaDistrib[total];
    for (size_t k = 0; k < total; k++) celdas[k] = CeldaDistribVacia();
    for (int32_t r = 0; r <= leida.Filas; r++)
      std::memcpy(celdas + static_cast<size_t>(r) * static_cast<size_t>(ancho), tramos.data() + r * tramo,
                  tramo * sizeof(TCeldaDistrib));
    c.Celdas() = celdas;
    c.Columnas = ancho;
  }
}

// Takes a ring read from the file out of every occupancy array again (its room had no layer
// left): each unit becomes unplaced and loses its fixed and marked flags.
void QuitarAnillo(int s) {
  const int casillas = NumDias * HorasDia * 2;
  int k = s;
  do {
    TSesion& u = Sesiones[k];
    if (u.Linea < MaxLineasAsig) {
      u.Posicion = -1;
      u.Marcas = 0;
    }
    k = u.Siguiente;
  } while (k != s);
  auto limpiar = [&](int32_t* ocup) {
    for (int p = 0; p < casillas; p++)
      if (ocup[p] >= 0 && MismoAnillo(s, ocup[p])) ocup[p] = -1;
  };
  k = s;
  do {
    const TSesion& u = Sesiones[k];
    int32_t g = GrupoEfectivo(u), pr = ProfEfectivo(u), a = AulaEfectivo(u);
    if (g < MaxGrupos) limpiar(OcupacionGrupo(g));
    if (pr < MaxProfesores) limpiar(OcupacionProfesor(pr));
    if (a < MaxAulas) {
      int32_t* capas = OcupacionAula(a);
      for (int p = 0; p < casillas; p++) {
        for (int i = 0; i < CAPAS_AULA; i++) {
          int32_t& celda = capas[i * CASILLAS_SEMANA + p];
          if (celda < 0 || !MismoAnillo(s, celda)) continue;
          for (int j = i; j < CAPAS_AULA - 1; j++) capas[j * CASILLAS_SEMANA + p] = capas[(j + 1) * CASILLAS_SEMANA + p];
          capas[(CAPAS_AULA - 1) * CASILLAS_SEMANA + p] = -1;
          i--;
        }
      }
    }
    k = Sesiones[k].Siguiente;
  } while (k != s);
}

// A unit occupies a cell that is free or already holds a unit of its own ring.
bool Admite(int32_t celda, int s) { return celda == -1 || celda == s || MismoAnillo(celda, s); }

// Writes placed unit s into the occupancy of its effective group, teacher and room (the
// model's rule, so that every view finds it where it stands). False, with nothing written
// for s, when it cannot stand there: a slot outside its day, a group or teacher already
// taken by another ring, or a room with no layer left.
bool OcuparUnidad(int s) {
  const TSesion& u = Sesiones[s];
  const int h = CasillasDia();
  const int32_t g = GrupoEfectivo(u), pr = ProfEfectivo(u), a = AulaEfectivo(u);
  int32_t* og = g != NO_USADO ? OcupacionGrupo(g) : nullptr;
  int32_t* op = pr != NO_USADO ? OcupacionProfesor(pr) : nullptr;
  int32_t* oa = a != NO_USADO ? OcupacionAula(a) : nullptr;
  const int capas = oa ? std::min(CapacidadCeldas(Aulas[a].Cuadro, u.Posicion, u.Unidad), CAPAS_AULA) : 0;
  int capa[256];
  for (int k = 0; k < u.Unidad; k++) {
    const int p = u.Posicion + k;
    if (p >= CasillasUsadas() || p / h != u.Posicion / h) return false;
    if ((og && !Admite(og[p], s)) || (op && !Admite(op[p], s))) return false;
    if (!oa) continue;
    capa[k] = -1;
    for (int c = 0; c < capas && capa[k] < 0; c++) {
      const int32_t celda = oa[c * CASILLAS_SEMANA + p];
      if (celda == -1) capa[k] = c;
      else if (MismoAnillo(celda, s)) capa[k] = CAPAS_AULA;  // its ring holds the room here already
    }
    if (capa[k] < 0) return false;
  }
  for (int k = 0; k < u.Unidad; k++) {
    const int p = u.Posicion + k;
    if (og) og[p] = s;
    if (op) op[p] = s;
    if (oa && capa[k] < CAPAS_AULA) oa[capa[k] * CASILLAS_SEMANA + p] = s;
  }
  return true;
}

// Every placed unit is written into the occupancy of its group, teacher and room; a ring one
// of whose units cannot stand where the file puts it becomes unplaced as a whole. The use
// counters of the Pr/Gr/As lines are counted again from the sessions.
void RecolocarSesiones() {
  const int casillas = CasillasUsadas();
  int porcentaje = -1;
  for (int s = 0; s <= UltimaSesion; s++) {
    const int ahora = static_cast<int>(int64_t{s} * 100 / (UltimaSesion + 1));
    if (ahora % 2 == 0 && ahora != porcentaje) PonerProgreso(porcentaje = ahora);
    TSesion& u = Sesiones[s];
    if (u.Unidad == 1) MediasHoras = 1;
    if (u.Posicion < 0 || u.Posicion >= casillas) {
      u.Posicion = -1;
      continue;
    }
    // A unit without a line of its own (a filler of a connection) occupies nothing.
    if (LineaReal(u) && !OcuparUnidad(s)) QuitarAnillo(s);
  }
  // Counted once the sessions stand where they stay: what the file held is not added to.
  for (int i = 0; i < MaxLineasAsigProf; i++) std::memset(LineasAsigProf[i].CuentaGrupos, 0, MAX_PROF_LINEA);
  for (int s = 0; s <= UltimaSesion; s++) VincularAsigProf(s);
}

void InstalarTextos(const ImagenDatos& img) {
  Copiar(TextosLibres, img.textos);
  for (size_t i = 0; i < img.abrevTextos.size(); i++) {
    const auto& a = img.abrevTextos[i];
    char prof[6] = {}, grupo[6] = {}, aula[6] = {};
    CopiarTexto(prof, sizeof prof, reinterpret_cast<const uint8_t*>(a.data()), 5);
    CopiarTexto(grupo, sizeof grupo, reinterpret_cast<const uint8_t*>(a.data()) + 5, 5);
    CopiarTexto(aula, sizeof aula, reinterpret_cast<const uint8_t*>(a.data()) + 10, 5);
    TTextoLibre& t = TextosLibres[i];
    auto real = [](int v) { return v < INDETERMINADO ? v : NO_USADO; };
    t.Prof = real(BuscarEn(Profesores, &NumProfesores, prof));
    t.Grupo = real(BuscarEn(Grupos, &NumGrupos, grupo));
    t.Aula = real(BuscarEn(Aulas, &NumAulas, aula));
  }
}

// The comments file of the older versions, <name>.VOM beside the data set.
void LeerComentariosVom() {
  std::ifstream f(ArchivoVecino(ArchivoActual, NombreArchivo + ".VOM"), std::ios::binary);
  if (!f || !f.ignore(14)) return;
  const int capacidad = MaxProfesores + MaxGrupos + MaxAulas;
  uint8_t r[316];
  for (int i = 0; i < capacidad && f.read(reinterpret_cast<char*>(r), sizeof r); i++) {
    const uint8_t tipo = r[0];
    if (tipo != 'P' && tipo != 'G' && tipo != 'A' && tipo != 255) break;
    TComentarioIndividual& c = ComentariosIndividuales[i];
    c.Tipo = static_cast<char>(tipo);
    char abrev[6] = {};
    CopiarTexto(abrev, sizeof abrev, r + 1, 5);
    int e = NO_USADO;
    if (tipo == 'P') e = BuscarEn(Profesores, &NumProfesores, abrev);
    if (tipo == 'G') e = BuscarEn(Grupos, &NumGrupos, abrev);
    if (tipo == 'A') e = BuscarEn(Aulas, &NumAulas, abrev);
    c.Entidad = e < INDETERMINADO ? e : NO_USADO;
    CopiarTexto(c.Texto, sizeof c.Texto, r + 6, 310);
  }
}

// ---- The lists of the working tables that follow the data set ----

// A row with `texto` in the key field, unless the table already has one.
void AnadirSiFalta(Tabla& tabla, const std::string& campo, const std::string& texto) {
  if (tabla.BuscarClave({texto}) && SinBlancos(tabla.Campo(campo).Texto()) == texto) return;
  if (!tabla.Anadir()) return;
  tabla.Campo(campo).PonerTexto(texto);
  tabla.Grabar();
}

// The departments of the teachers (an empty one becomes "-"), and "-" in an empty table.
void ListarDepartamentos() {
  if (DataMod == nullptr) return;
  Tabla& t = DataMod->TablaDepart;
  try {
    t.Abrir();
    for (int i = 0; i < NumProfesores; i++) {
      TEntidad& p = Profesores[i];
      if (p.Numero == NO_USADO) continue;
      std::string dep = SinBlancos(p.DEPART);
      if (dep.empty()) {
        dep = "-";
        std::memset(p.DEPART, 0, sizeof p.DEPART);
        p.DEPART[0] = '-';
      }
      AnadirSiFalta(t, "DEP", dep);
    }
    if (t.Vacia()) AnadirSiFalta(t, "DEP", "-");
  } catch (...) {
    // The list only offers choices in the data-entry window; the data set is read all the same.
  }
  if (t.Activa()) t.Cerrar();
}

// Every text of the placed free texts, offered again when free texts are typed.
void ListarTextosCelda() {
  if (DataMod == nullptr) return;
  Tabla& t = DataMod->TablaTextosCelda;
  try {
    t.Abrir();
    for (int i = 0; i < NumTextos && i < MaxTextos; i++) {
      const TTextoLibre& texto = TextosLibres[i];
      if (texto.Casilla == -1) continue;
      for (const auto& linea : texto.Textos)
        if (linea[0] != '\0') AnadirSiFalta(t, "TEXTO", linea);
    }
  } catch (...) {
  }
  if (t.Activa()) t.Cerrar();
}

void PonerCabecera(const ImagenDatos& img) {
  const int32_t* c = img.cab;
  NumDias = c[CAB_DIAS];
  HorasDia = c[CAB_HORAS];
  NumNomAsig = c[CAB_NOM_ASIG];
  NumGrupos = c[CAB_GRUPOS];
  NumProfesores = c[CAB_PROFESORES];
  NumAulas = c[CAB_AULAS];
  NumLineasAsig = c[CAB_LINEAS];
  NumLineasAsigProf = c[CAB_LINEAS_PROF];
  // The sessions read: a file cut short in its sessions leaves the rest out, as a cleared
  // session counted in would link its ring to session 0, which never leads back to it.
  UltimaSesion = img.sesiones.empty() ? 0 : static_cast<int32_t>(img.sesiones.size()) - 1;
  NumTextos = c[CAB_TEXTOS];
  Corte1 = c[CAB_CORTE1];
  Corte2 = c[CAB_CORTE2];
  Corte3 = c[CAB_CORTE3];
  Corte4 = c[CAB_CORTE4];
  Corte5 = c[CAB_CORTE5];
  Corte6 = c[CAB_CORTE6];
  MaxHorasProfDia = c[CAB_MAX_HORAS];
  MinHorasProfDia = c[CAB_MIN_HORAS];
  MediasHoras = c[CAB_MEDIAS];
  SesionesMitadHora = c[CAB_MITAD_HORA];
  VistaPrGrAs = c[CAB_VISTA_PRGRAS];
  ProfIndet = c[CAB_PROF_INDET];
  AulaIndet = c[CAB_AULA_INDET];
  ConexFlex = c[CAB_CONEX_FLEX];
  MacrosPref = c[CAB_MACROS];
  NoNuevosNombres = c[CAB_NO_NUEVOS];
  NumLineasAsigDepart = c[CAB_LINEAS_DEPART];
  AulasAlter = c[CAB_AULAS_ALTER];
  CalcularBloques();
}

// ---- Writing ----

class Salida {
 public:
  explicit Salida(size_t reserva) { b_.reserve(reserva); }
  uint8_t* Hueco(size_t n) {
    size_t pos = b_.size();
    b_.resize(pos + n);
    return b_.data() + pos;
  }
  void Texto(const std::string& t) { b_.insert(b_.end(), t.begin(), t.end()); }
  void Bytes(const void* p, size_t n) {
    const uint8_t* q = static_cast<const uint8_t*>(p);
    b_.insert(b_.end(), q, q + n);
  }
  std::vector<uint8_t> Tomar() { return std::move(b_); }

 private:
  std::vector<uint8_t> b_;
};

template <typename R, typename F>
void Bloque(Salida& s, const R* arr, int n, size_t tam, F escribir) {
  uint8_t* p = s.Hueco(tam * static_cast<size_t>(n > 0 ? n : 0));
  for (int i = 0; i < n; i++) escribir(arr[i], p + tam * static_cast<size_t>(i));
}

// The used width of a connection's matrix: one past the last column holding a line.
int32_t ColumnasUsadas(const TConexion& c) {
  const TCeldaDistrib* celdas = c.Celdas();
  int32_t ultima = -1;
  for (int32_t r = 0; r < c.Filas; r++)
    for (int32_t k = 0; k < c.Columnas; k++)
      if (celdas[static_cast<size_t>(r) * c.Columnas + k].Linea < MaxLineasAsig && k > ultima) ultima = k;
  return ultima + 1 > 0 ? ultima + 1 : 1;
}

// At least the bytes the model takes in a file, so the image is made in one allocation.
size_t TamanoImagen() {
  auto n = [](int32_t v) { return static_cast<size_t>(v > 0 ? v : 0); };
  const size_t entidades = n(NumGrupos) + n(NumProfesores) + n(NumAulas);
  size_t t = 512 + n(NumNomAsig) * TAM_NOM_ASIG + entidades * (TAM_ENTIDAD + TAM_COMENTARIO_INDIVIDUAL) +
             n(NumLineasAsig) * TAM_LINEA_ASIG + n(NumLineasAsigProf) * TAM_LINEA_ASIG_PROF +
             n(NumLineasAsigDepart) * TAM_LINEA_ASIG_DEPART + MAX_CONEXIONES * TAM_CONEXION +
             2 * TAM_COMENTARIO_DATOS + (n(UltimaSesion) + 1) * TAM_SESION + n(NumTextos) * TAM_TEXTO_LIBRE;
  for (int k = 0; k < MAX_CONEXIONES; k++)
    if (Conexiones[k].Celdas() != nullptr) t += (n(Conexiones[k].Filas) + 1) * (n(Conexiones[k].Columnas) + 1) * TAM_CELDA_DISTRIB;
  return t;
}

// The data set file as last read or saved: its path and a fingerprint of its bytes. The
// modified flags are raised by every commit of a page, edited or not; whether there is
// anything to save is decided by the model against this.
struct ArchivoGuardado {
  std::string ruta;
  uint64_t huella = 0;
  bool cortado = false;  // the file ended early when it was read, and has not been saved since
};
ArchivoGuardado Guardado;

uint64_t Huella(const std::vector<uint8_t>& bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

void RecordarGuardado(const std::string& ruta, const std::vector<uint8_t>& bytes) { Guardado = {ruta, Huella(bytes)}; }

// `copia`: a backup or a saved state, which leaves the data set's flags, its settings file
// and the recent files as they are (it is not the data set saved).
int Escribir(const std::string& destino, bool copia) {
  if (IgualesSinCaso(NombreDeRuta(destino), "anonimo.dat")) {
    int r = MensajeDlg(Traduce("SGuardaAnonimo",
                               "Es recomendable guardar el archivo con un nombre distinto de ANONIMO. \xBFSalvar?"),
                       TituloAdvertencia, IconoDialogo::Pregunta, BotonSi | BotonNo);
    if (r != BotonSi) return 0;
  }
  AvisoTrabajando aviso(destino);
  std::vector<uint8_t> bytes = RecontarTextosYVolcarModelo();
  const bool escrito = EscribirArchivoSeguro(destino, bytes.data(), bytes.size());
  aviso.Terminar();
  if (!escrito) {
    Avisar("SImposibleAbrir", "Imposible abrir archivo.");
    return 0;
  }
  if (!copia) {
    RecordarGuardado(destino, bytes);
    SolucionModificada = 0;
    ModificacionDatos = 0;
    ActualizarHistoria();
    SalvarConfiguracion(CONFIG_DATOS);
  }
  return 1;
}

}  // namespace

TLineaAsigProf LineaProfAntigua(const std::array<uint8_t, 85>& registro) {
  const uint8_t* p = registro.data();
  TLineaAsigProf l;
  VaciarLineaAsigProf(l);
  CopiarTexto(l.ASIG, 6, p, 5);
  CopiarTexto(l.NIVEL, sizeof l.NIVEL, p + 5, 6);
  CopiarTexto(l.CURSO, sizeof l.CURSO, p + 11, 4);
  for (int k = 0; k < MAX_PROF_LINEA; k++) {
    CopiarTexto(l.PR[k], 6, p + 15 + 5 * k, 5);
    l.NGR[k] = p[65 + k];
    l.CuentaGrupos[k] = p[75 + k];
  }
  return l;
}

// ---- Names ----

void PartirArchivoActual() {
  UnidadArchivo.clear();
  size_t sep = UltimoSeparador(ArchivoActual);
  DirArchivo = sep == std::string::npos ? std::string() : ArchivoActual.substr(0, sep + 1);
  std::string nombre = NombreDeRuta(ArchivoActual);
  size_t punto = nombre.find_last_of('.');
  if (punto == std::string::npos) {
    NombreArchivo = nombre;
    ExtArchivo.clear();
  } else {
    NombreArchivo = nombre.substr(0, punto);
    ExtArchivo = nombre.substr(punto);
  }
}

std::string CarpetaDeRuta(const std::string& ruta) {
  size_t sep = UltimoSeparador(ruta);
  if (sep == std::string::npos) return std::string();
  if (sep == 0) return ruta.substr(0, 1);  // the root keeps its separator
  return ruta.substr(0, sep);
}

std::string NombreDeRuta(const std::string& ruta) {
  size_t sep = UltimoSeparador(ruta);
  return sep == std::string::npos ? ruta : ruta.substr(sep + 1);
}

std::string ArchivoVecino(const std::string& ruta, const std::string& nombre) {
  const std::string carpeta = CarpetaDeRuta(ruta);
  return RutaSinCaso(carpeta.empty() ? "." : carpeta, nombre);
}

size_t TamanoMaximoArchivoDatos() {
  auto n = [](int32_t v) { return static_cast<size_t>(v > 0 ? v : 0); };
  // The connection matrices: a row per line of an ordinary connection (a line is in at most
  // one), the levels of each flexible one, and each matrix's summary row, a week wide.
  const size_t filas = n(MaxLineasAsig) + static_cast<size_t>(MAX_CONEXIONES) * (MAX_NIVEL_CONEXION + 3);
  return 512 + n(MaxNomAsig) * TAM_NOM_ASIG +
         (n(MaxGrupos) + n(MaxProfesores) + n(MaxAulas)) * (TAM_ENTIDAD + TAM_COMENTARIO_INDIVIDUAL) +
         n(MaxLineasAsig) * TAM_LINEA_ASIG + n(MaxLineasAsigProf) * TAM_LINEA_ASIG_PROF +
         n(MaxLineasAsigDepart) * TAM_LINEA_ASIG_DEPART + MAX_CONEXIONES * TAM_CONEXION + 2 * TAM_COMENTARIO_DATOS +
         n(MaxSesiones) * TAM_SESION + n(MaxTextos) * TAM_TEXTO_LIBRE +
         filas * (CASILLAS_SEMANA + 1) * TAM_CELDA_DISTRIB;
}

bool LeerArchivoDatosBytes(const std::string& ruta, std::vector<uint8_t>& bytes, ResultadoLectura& r,
                           AvisoTrabajando* aviso) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  // Our files begin with their marker: the first bytes tell a file picked by mistake before
  // any more of it is read, and its size one that no data set can be.
  uint8_t cabeza[4096];
  f.read(reinterpret_cast<char*>(cabeza), sizeof cabeza);
  FuenteBytes primeros(cabeza, static_cast<size_t>(f.gcount()));
  std::string marca;
  r = ResultadoLectura::Incompatible;
  if (!LeerCabeceraTexto(primeros, marca, nullptr, 0) || !MarcaDeLaFamilia(marca)) return true;
  std::error_code ec;
  const auto tamano = std::filesystem::file_size(ruta, ec);
  if (ec) return false;
  if (tamano > TamanoMaximoArchivoDatos()) {
    r = ResultadoLectura::NoCabe;
    return true;
  }
  if (aviso) aviso->Empezar(ruta);
  f.clear();
  f.seekg(0);
  bytes.resize(static_cast<size_t>(tamano));
  f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (f.bad()) return false;
  bytes.resize(static_cast<size_t>(f.gcount()));
  r = ResultadoLectura::Correcto;
  return true;
}

bool LeerBytesArchivo(const std::string& ruta, std::vector<uint8_t>& bytes) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

bool MismaRuta(const std::string& a, const std::string& b) {
  if (IgualesSinCaso(a, b)) return true;
  std::error_code ec;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec);
}

void AvisoTrabajando::Empezar(const std::string& ruta) {
  if (activo_) return;
  activo_ = true;
  PonerCursorEspera(true);
  PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . .") + (ruta.empty() ? "" : ": " + TextoDeRuta(ruta)));
}

void AvisoTrabajando::Terminar() {
  if (!activo_) return;
  activo_ = false;
  PonerProgreso(0);
  PonerTextoEstado("");
  PonerCursorEspera(false);
}

// ---- Reading ----

bool CargarArchivoDatos(const std::string& ruta, ImagenDatos& img) {
  std::vector<uint8_t> bytes;
  ResultadoLectura r;
  AvisoTrabajando aviso;
  const bool leido = LeerArchivoDatosBytes(ruta, bytes, r, &aviso);
  if (leido && r == ResultadoLectura::Correcto) r = AnalizarArchivoDatos(bytes.data(), bytes.size(), img);
  aviso.Terminar();
  if (!leido) {
    Avisar("SImposibleAbrir", "Imposible abrir archivo.");
    return false;
  }
  // A file that ends early is read as far as it goes, as the older versions read one; it is
  // said, so that a part of a data set is not taken for all of it.
  if (r == ResultadoLectura::Truncado) {
    AvisarCorte(img.corte);
    return true;
  }
  if (r != ResultadoLectura::Correcto) {
    AvisarLectura(r);
    return false;
  }
  return true;
}

void InstalarArchivoDatos(const std::string& actual, ImagenDatos& img) {
  AvisoTrabajando aviso(actual);
  ArchivoActual = actual;
  PartirArchivoActual();
  // The data set's settings first: the file's header then replaces their general values.
  LeerConfiguracion(CONFIG_DATOS);
  ActualizarHistoria();
  InstalarImagenDatos(img);
  LeerComentariosVom();
  Copiar(ComentariosIndividuales, img.comentarios);
  CarpetaDatos = CarpetaDeRuta(ArchivoActual);
  RecordarGuardado(ArchivoActual, RecontarTextosYVolcarModelo());
  Guardado.cortado = img.corte.bloque >= 0;
}

void InstalarImagenDatos(ImagenDatos& img) {
  Guardado = {};  // no file stands behind a merged image
  HayErrores = 0;
  LimpiarModelo();
  LimpiarSesiones(1);
  CabeceraLeida = img.marca;
  VersionArchivo = img.version;
  PonerCabecera(img);

  Copiar(NomAsigs, img.nomAsigs);
  CopiarEntidades(Grupos, img.grupos);
  CopiarEntidades(Profesores, img.profesores);
  CopiarEntidades(Aulas, img.aulas);
  ListarDepartamentos();
  Copiar(LineasAsig, img.lineas);
  RevisarLineas(img.antiguo);
  if (img.antiguo) {
    CompletarLineasProfAntiguas(img);
    NumLineasAsigDepart = 0;
  } else {
    Copiar(LineasAsigProf, img.lineasProf);
    Copiar(LineasAsigDepart, img.lineasDepart);
    RevisarLineasProfYDepart();
  }
  // A session of half an hour turns half hours on (as its placing would), before the
  // matrices are made as wide as a day of the week read.
  for (const TSesion& u : img.sesiones)
    if (u.Unidad == 1) MediasHoras = 1;
  InstalarConexiones(img);
  if (!img.comentarioDatos.empty()) std::memcpy(ComentarioDatos, img.comentarioDatos.data(), TAM_COMENTARIO_DATOS);

  SesionesEscritasHasta(static_cast<int32_t>(img.sesiones.size()));
  Copiar(Sesiones, img.sesiones);
  RecolocarSesiones();
  if (!img.comentarioSolucion.empty())
    std::memcpy(ComentarioSolucion, img.comentarioSolucion.data(), TAM_COMENTARIO_DATOS);
  InstalarTextos(img);
  ListarTextosCelda();

  DatosAbiertos = 1;
  SolucionEnMemoria = img.antiguo ? 0 : 1;
  SolucionModificada = 0;
  ReorganizacionHecha = 0;
  ModificacionDatos = 0;
  ClavesPendientes = 1;
}

int LeerArchivoDatos(const std::string& ruta) {
  const std::string destino = ruta.empty() ? ArchivoActual : ruta;
  ImagenDatos img;
  if (!CargarArchivoDatos(destino, img)) return 0;
  InstalarArchivoDatos(destino, img);
  return 1;
}

// ---- Writing ----

std::vector<uint8_t> RecontarTextosYVolcarModelo() {
  NumTextos = 0;
  for (int i = 0; i < MaxTextos; i++)
    if (TextosLibres[i].Casilla != -1) NumTextos = i + 1;

  Salida s(TamanoImagen());
  s.Texto(CabeceraVersion);
  const int32_t valores[NUM_VALORES_CABECERA] = {
      NumDias, HorasDia, NumNomAsig, NumGrupos, NumProfesores, NumAulas, NumLineasAsig, NumLineasAsigProf,
      UltimaSesion, NumTextos, Corte1, Corte2, Corte3, Corte4, Corte5, Corte6, MaxHorasProfDia, MinHorasProfDia,
      MediasHoras, SesionesMitadHora, VistaPrGrAs, ProfIndet, AulaIndet, ConexFlex, MacrosPref, NoNuevosNombres,
      NumLineasAsigDepart, AulasAlter, 0, 0};
  for (int32_t v : valores) s.Texto(" " + std::to_string(v));
  s.Texto(" ");

  Bloque(s, NomAsigs, NumNomAsig, TAM_NOM_ASIG, EscribirNomAsig);
  Bloque(s, Grupos, NumGrupos, TAM_ENTIDAD, EscribirEntidad);
  Bloque(s, Profesores, NumProfesores, TAM_ENTIDAD, EscribirEntidad);
  Bloque(s, Aulas, NumAulas, TAM_ENTIDAD, EscribirEntidad);
  Bloque(s, LineasAsig, NumLineasAsig, TAM_LINEA_ASIG, EscribirLineaAsig);
  Bloque(s, LineasAsigProf, NumLineasAsigProf, TAM_LINEA_ASIG_PROF, EscribirLineaAsigProf);
  Bloque(s, LineasAsigDepart, NumLineasAsigDepart, TAM_LINEA_ASIG_DEPART, EscribirLineaAsigDepart);

  // Connections: a matrix is stored only as wide as its used columns; an entry without a
  // matrix is stored without columns, so that the reader expects no cells for it.
  int32_t columnas[MAX_CONEXIONES];
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    const TConexion& c = Conexiones[n];
    const bool matriz = c.Filas > 0 && c.Columnas > 0 && c.Celdas() != nullptr;
    columnas[n] = matriz ? ColumnasUsadas(c) : (c.Filas > 0 && c.Columnas > 0 ? 0 : c.Columnas);
    TConexion guardada = c;
    guardada.Columnas = columnas[n];
    EscribirConexion(guardada, s.Hueco(TAM_CONEXION));
  }
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    const TConexion& c = Conexiones[n];
    if (!(c.Filas > 0 && columnas[n] > 0 && c.Celdas() != nullptr)) continue;
    const TCeldaDistrib* celdas = c.Celdas();
    for (int32_t r = 0; r <= c.Filas; r++)
      for (int32_t k = 0; k <= columnas[n]; k++)
        EscribirCeldaDistrib(celdas[static_cast<size_t>(r) * c.Columnas + k], s.Hueco(TAM_CELDA_DISTRIB));
  }

  s.Bytes(ComentarioDatos, TAM_COMENTARIO_DATOS);
  for (int i = 0; i <= UltimaSesion; i++) Sesiones[i].Marcas &= SES_FIJA | SES_MARCADA;
  Bloque(s, Sesiones, UltimaSesion + 1, TAM_SESION, EscribirSesion);
  s.Bytes(ComentarioSolucion, TAM_COMENTARIO_DATOS);
  Bloque(s, TextosLibres, NumTextos, TAM_TEXTO_LIBRE, EscribirTextoLibre);
  Bloque(s, ComentariosIndividuales, NumProfesores + NumGrupos + NumAulas, TAM_COMENTARIO_INDIVIDUAL,
         EscribirComentarioIndividual);
  return s.Tomar();
}

int EscribirArchivoDatos(const std::string& ruta) {
  if (ruta.empty() || MismaRuta(ruta, ArchivoActual)) return Escribir(ruta.empty() ? ArchivoActual : ruta, false);
  return Escribir(ruta, true);
}

int EscribirCopiaDatos(const std::string& ruta) {
  // The backup may be the only whole copy of a data set that was read cut: until that data
  // set is saved, its backups go beside it, never over it.
  if (DatosLeidosCortados() && MismaRuta(ruta, RutaRespaldo())) return Escribir(RutaRespaldoCortado(), true);
  return Escribir(ruta, true);
}

bool DatosLeidosCortados() { return Guardado.cortado && MismaRuta(Guardado.ruta, ArchivoActual); }

// ---- Commands ----

bool DatosComoGuardados() {
  return !Guardado.ruta.empty() && MismaRuta(Guardado.ruta, ArchivoActual) && Huella(RecontarTextosYVolcarModelo()) == Guardado.huella;
}

bool PreguntarGuardarCambios(bool conCancelar) {
  if (!ModificacionDatos && !SolucionModificada) return true;
  if (DatosComoGuardados()) {
    ModificacionDatos = SolucionModificada = 0;
    return true;
  }
  std::string texto = FormatearTexto(Traduce("SArchivActModif", "Archivo actual (%s) ha sido modificado. \xBFSalvar?"),
                                     {TextoDeRuta(NombreArchivo)});
  int r = MensajeDlg(texto, TituloAdvertencia, IconoDialogo::Pregunta,
                     BotonSi | BotonNo | (conCancelar ? BotonCancelar : 0));
  if (r == BotonNo) return true;
  if (r != BotonSi) return false;
  return EscribirArchivoDatos() == 1;
}

bool ElegirArchivoDatos(std::string& ruta) {
  CarpetaDatos = LeerCarpetaIni();
  std::string elegido = CarpetaDatos;
  std::string filtro = Traduce("SArchiDatos", "Archivos de datos de Vantor") + "|*.dat";
  if (!DialogoArchivo(TipoDialogo::AbrirArchivo, "", filtro, elegido)) return false;
  std::string nombre = NombreDeRuta(elegido);
  size_t punto = nombre.find_last_of('.');
  if (punto == std::string::npos || !IgualesSinCaso(nombre.substr(punto), ".DAT")) {
    MensajeDlg(Traduce("SExtension", "La extensi\xF3n debe ser ") + " 'DAT'", TituloAtencion, IconoDialogo::Error);
    return false;
  }
  ruta = elegido;
  return true;
}

void RecordarCarpetaDatos() { GuardarCarpetaIni(CarpetaDatos); }

int SalvarDatos() {
  if (IgualesSinCaso(NombreArchivo, "ANONIMO")) return SalvarDatosComo();
  return EscribirArchivoDatos();
}

int SalvarDatosComo() {
  std::string elegido = ArchivoActual;
  std::string filtro = FormatearTexto(Traduce("SArchiDatos", "Archivos de datos de Vantor ") + " (%s.dat)|*.dat",
                                      {TextoDeRuta(NombreArchivo)});
  if (!DialogoArchivo(TipoDialogo::GuardarArchivo, "", filtro, elegido)) return 0;
  const std::string anterior = ArchivoActual;
  const std::string carpetaAnterior = CarpetaDatos;
  const std::string vomAnterior = ArchivoVecino(anterior, NombreArchivo + ".VOM");

  std::string nombre = NombreDeRuta(elegido);
  size_t punto = nombre.find_last_of('.');
  std::string base = punto == std::string::npos ? elegido : elegido.substr(0, elegido.size() - (nombre.size() - punto));
  ArchivoActual = base + ".DAT";
  PartirArchivoActual();
  CarpetaDatos = CarpetaDeRuta(ArchivoActual);
  if (EscribirArchivoDatos() != 1) {
    // The data set stays where it was: a later save must not go to a file never written.
    ArchivoActual = anterior;
    PartirArchivoActual();
    CarpetaDatos = carpetaAnterior;
    return 0;
  }
  RecordarCarpetaDatos();
  std::error_code ec;
  if (!MismaRuta(anterior, ArchivoActual) && std::filesystem::exists(vomAnterior, ec)) {
    std::string vomNuevo = base + ".VOM";
    std::filesystem::copy_file(vomAnterior, vomNuevo, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::remove(vomAnterior, ec);
  }
  return 1;
}

// ---- Shared with the old solution files ----

void ColocarSesionesLeidas() { RecolocarSesiones(); }
void ListarTextosDeCelda() { ListarTextosCelda(); }
