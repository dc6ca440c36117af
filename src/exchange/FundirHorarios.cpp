#include "exchange/FundirHorarios.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "shell/ArchivoDatos.h"

namespace {

// Every refusal of the merge: caption "Atenci\xF3n", the error icon.
void AvisarFusion(const std::string& texto) { MensajeDlg(texto, TituloAtencion, IconoDialogo::Error); }

// Where each record of one file went in the merged data set (-1: nowhere).
struct Traduccion {
  std::vector<int32_t> nomAsig, grupo, prof, aula, linea, lineaProf;
  int32_t conexion[MAX_CONEXIONES];
  int32_t primeraSesion = 0;
  int32_t sesiones = 0;
};

int32_t Traducir(const std::vector<int32_t>& t, int32_t i) {
  if (i == INDETERMINADO) return INDETERMINADO;
  if (i < 0 || static_cast<size_t>(i) >= t.size() || t[static_cast<size_t>(i)] < 0) return NO_USADO;
  return t[static_cast<size_t>(i)];
}

// The merge of one file after another into the image `r`.
class Fusion {
 public:
  Fusion(const HorarioAFundir& a, const HorarioAFundir& b, ImagenDatos& r) : a_(a), b_(b), r_(r) {}
  bool Hacer();

 private:
  bool Archivo(const HorarioAFundir& f, bool segundo);
  void Cabecera();
  int32_t Casilla(int32_t p, const HorarioAFundir& f, int unidad) const;
  void Cuadro(char* cuadro, const HorarioAFundir& f) const;
  void CuadroCompartido(char* cuadro, const char* suyo, const HorarioAFundir& f) const;
  void Codigo(char* codigo, const HorarioAFundir& f) const;
  template <typename T, typename Ajustar, typename Compartir>
  bool Registros(const std::vector<T>& origen, std::vector<T>& destino, std::vector<int32_t>& traduccion,
                 int32_t capacidad, Ajustar ajustar, Compartir compartir);
  // The merged names by abbreviation, for the look-ups of the lines.
  void Indexar();
  int32_t Entidad(const std::vector<TEntidad>& v, const char* abrev) const;
  int32_t Asignatura(const char* abrev) const;
  bool Lineas(const HorarioAFundir& f, bool segundo, Traduccion& t);
  int16_t Conexion(int16_t c, bool segundo, Traduccion& t);
  bool LineasProfYDepart(const HorarioAFundir& f, Traduccion& t);
  void Conexiones(const HorarioAFundir& f, bool segundo, const Traduccion& t);
  bool Sesiones(const HorarioAFundir& f, bool segundo, const Traduccion& t);
  bool Textos(const HorarioAFundir& f, const Traduccion& t);
  void Comentario(std::vector<char>& destino, const std::vector<char>& origen, bool segundo);
  void AnillosEnteros();

  const HorarioAFundir& a_;
  const HorarioAFundir& b_;
  ImagenDatos& r_;
  int32_t horas_ = 0, dias_ = 0, ancho_ = 0;
  bool solapan_ = false;
  bool conexionUsada_[MAX_CONEXIONES] = {};
  std::map<const void*, std::map<std::string, int32_t>> nombres_;
};

void Fusion::Cabecera() {
  const int32_t* ca = a_.img.cab;
  const int32_t* cb = b_.img.cab;
  int32_t* c = r_.cab;
  std::fill(c, c + NUM_VALORES_CABECERA, 0);
  dias_ = std::min(MAX_DIAS, std::max(ca[CAB_DIAS], cb[CAB_DIAS]));
  horas_ = std::min(MAX_HORAS_DIA, UltimaHoraFundida(a_, b_));
  solapan_ = a_.comienzo < b_.comienzo + b_.periodos && b_.comienzo < a_.comienzo + a_.periodos;
  c[CAB_DIAS] = dias_;
  c[CAB_HORAS] = horas_;
  // The breaks of both, each at its hour of the merged day, in order; those at or after the
  // end of the day mark no block.
  std::vector<int32_t> cortes;
  for (const HorarioAFundir* f : {&a_, &b_})
    for (int k = CAB_CORTE1; k <= CAB_CORTE6; k++) {
      int32_t corte = f->img.cab[k] > 0 ? f->img.cab[k] + f->comienzo - 1 : 0;
      if (corte > 0 && corte < horas_ && std::find(cortes.begin(), cortes.end(), corte) == cortes.end())
        cortes.push_back(corte);
    }
  std::sort(cortes.begin(), cortes.end());
  for (size_t k = 0; k < cortes.size() && k < 6; k++) c[CAB_CORTE1 + static_cast<int>(k)] = cortes[k];
  c[CAB_MAX_HORAS] = std::max(ca[CAB_MAX_HORAS], cb[CAB_MAX_HORAS]);
  c[CAB_MIN_HORAS] = std::min(ca[CAB_MIN_HORAS], cb[CAB_MIN_HORAS]);
  for (int k : {CAB_MEDIAS, CAB_MITAD_HORA, CAB_VISTA_PRGRAS, CAB_PROF_INDET, CAB_AULA_INDET, CAB_CONEX_FLEX,
                CAB_MACROS, CAB_AULAS_ALTER})
    c[k] = ca[k] || cb[k];
  c[CAB_NO_NUEVOS] = cb[CAB_NO_NUEVOS];
  ancho_ = dias_ * horas_ * (1 + c[CAB_MEDIAS]);
  r_.marca = CabeceraVersion;
  r_.version = r_.marca.size() > 8 ? r_.marca[8] : 'Q';
  r_.conexiones.assign(MAX_CONEXIONES, TConexion{});
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    r_.conexiones[static_cast<size_t>(n)].COLORFONDO = ColorPorDefecto(n);
    r_.conexiones[static_cast<size_t>(n)].ESTILOFOND = 5;
  }
  r_.matrices.assign(MAX_CONEXIONES, {});
}

// A slot of the file in the merged week; -1 when the unit would not lie wholly inside its day.
int32_t Fusion::Casilla(int32_t p, const HorarioAFundir& f, int unidad) const {
  const int32_t propio = 2 * f.periodos;
  if (p < 0 || propio <= 0) return -1;
  const int32_t dia = p / propio, fila = p % propio + 2 * (f.comienzo - 1);
  if (dia >= dias_ || fila < 0 || fila + std::max(unidad, 1) > 2 * horas_) return -1;
  return dia * 2 * horas_ + fila;
}

// A grid laid out for the merged day: the file's rows at their hours, the rest free.
void Fusion::Cuadro(char* cuadro, const HorarioAFundir& f) const {
  TCuadro nuevo;
  std::memset(nuevo, MARCA_LIBRE, sizeof nuevo);
  const int32_t propio = 2 * f.periodos, dias = std::min(dias_, f.img.cab[CAB_DIAS]);
  for (int32_t d = 0; d < dias; d++)
    for (int32_t fila = 0; fila < propio; fila++) {
      const int32_t destino = fila + 2 * (f.comienzo - 1);
      if (destino < 2 * horas_ && d * propio + fila < CASILLAS_SEMANA)
        nuevo[d * 2 * horas_ + destino] = cuadro[d * propio + fila];
    }
  std::memcpy(cuadro, nuevo, sizeof nuevo);
}

// A name both files share keeps the first file's grid in the first file's hours and takes the
// other file's in the hours only that file covers: a room that holds several groups at once
// (its capacity is in its grid) still does in the second timetable's hours, where its
// sessions stand.
void Fusion::CuadroCompartido(char* cuadro, const char* suyo, const HorarioAFundir& f) const {
  TCuadro otro;
  std::memcpy(otro, suyo, sizeof otro);
  Cuadro(otro, f);
  const int32_t desdeA = 2 * (a_.comienzo - 1), hastaA = desdeA + 2 * a_.periodos;
  const int32_t desde = 2 * (f.comienzo - 1), hasta = std::min(desde + 2 * f.periodos, 2 * horas_);
  const int32_t dias = std::min(dias_, f.img.cab[CAB_DIAS]);
  for (int32_t d = 0; d < dias; d++)
    for (int32_t fila = std::max(desde, 0); fila < hasta; fila++)
      if (d >= a_.img.cab[CAB_DIAS] || fila < desdeA || fila >= hastaA)
        cuadro[d * 2 * horas_ + fila] = otro[d * 2 * horas_ + fila];
}

// The half hours of a preference code's windows moved to the file's hours; a window that
// falls after the end of the day goes. Block counts ('B') are no hours and stay.
void Fusion::Codigo(char* codigo, const HorarioAFundir& f) const {
  const int desplazamiento = 2 * (f.comienzo - 1);
  if (desplazamiento == 0) return;
  char nuevo[sizeof(TCodigoPref)] = {};
  int n = 0;
  for (int i = 0; i < 10; i++) {
    const char* item = codigo + 4 * i;
    if (item[0] == '\0' || item[1] == '\0') break;
    char copia[4] = {item[0], item[1], item[2], item[3]};
    if (item[1] != 'B') {
      const int inicio = item[2] - '0' + desplazamiento, fin = std::min(item[3] - '0' + desplazamiento, 2 * horas_);
      if (inicio >= 2 * horas_) continue;
      copia[2] = static_cast<char>('0' + inicio);
      copia[3] = static_cast<char>('0' + fin);
    }
    std::memcpy(nuevo + 4 * n++, copia, 4);
  }
  std::memcpy(codigo, nuevo, sizeof nuevo);
}

// Appends the named records of a file: a name already there from the first file is shared
// (the first file's record stays); records of one file are not compared with each other.
template <typename T, typename Ajustar, typename Compartir>
bool Fusion::Registros(const std::vector<T>& origen, std::vector<T>& destino, std::vector<int32_t>& traduccion,
                       int32_t capacidad, Ajustar ajustar, Compartir compartir) {
  const size_t antes = destino.size();
  std::map<std::string, int32_t> previos;
  for (size_t j = 0; j < antes; j++) previos.emplace(destino[j].ABREV, static_cast<int32_t>(j));
  traduccion.assign(origen.size(), -1);
  for (size_t i = 0; i < origen.size(); i++) {
    const T& o = origen[i];
    if (o.Numero == NO_USADO || o.ABREV[0] == '\0') continue;
    auto previo = previos.find(o.ABREV);
    if (previo != previos.end()) {
      traduccion[i] = previo->second;
      compartir(destino[static_cast<size_t>(previo->second)], o);
      continue;
    }
    if (destino.size() >= static_cast<size_t>(capacidad)) return false;
    T nuevo = o;
    nuevo.Numero = static_cast<int32_t>(destino.size());
    ajustar(nuevo);
    traduccion[i] = nuevo.Numero;
    destino.push_back(nuevo);
  }
  return true;
}

void Fusion::Indexar() {
  nombres_.clear();
  auto indexar = [this](const auto& v) {
    std::map<std::string, int32_t>& m = nombres_[&v];
    for (size_t i = 0; i < v.size(); i++) m.emplace(v[i].ABREV, static_cast<int32_t>(i));
  };
  indexar(r_.nomAsigs);
  indexar(r_.grupos);
  indexar(r_.profesores);
  indexar(r_.aulas);
}

// An entity by abbreviation among the merged ones, as the data set's look-ups find it: the
// first record of that name, INDETERMINADO for a pattern that names some, NO_USADO otherwise.
int32_t Fusion::Entidad(const std::vector<TEntidad>& v, const char* abrev) const {
  if (abrev[0] == '\0') return NO_USADO;
  const std::map<std::string, int32_t>& m = nombres_.at(&v);
  auto encontrada = m.find(abrev);
  if (encontrada != m.end()) return encontrada->second;
  if (std::strchr(abrev, '*'))
    for (const TEntidad& e : v)
      if (CoincideAbreviatura(abrev, e.ABREV, false)) return INDETERMINADO;
  return NO_USADO;
}

int32_t Fusion::Asignatura(const char* abrev) const {
  if (abrev[0] == '\0') return NO_USADO;
  const std::map<std::string, int32_t>& m = nombres_.at(&r_.nomAsigs);
  auto encontrada = m.find(abrev);
  return encontrada == m.end() ? NO_USADO : encontrada->second;
}

// The number a connection of the file takes: the first file keeps its numbers; in the second
// a number the first uses goes to the lowest free one, the same for all its lines.
int16_t Fusion::Conexion(int16_t c, bool segundo, Traduccion& t) {
  if (!EsConexion(c)) return c;
  int32_t& destino = t.conexion[c];
  if (destino < 0) {
    destino = c;
    if (segundo && conexionUsada_[c]) {
      for (int n = 1; n < MAX_CONEXIONES; n++)
        if (!conexionUsada_[n]) {
          destino = n;
          break;
        }
    }
    conexionUsada_[destino] = true;
  }
  return static_cast<int16_t>(destino);
}

bool Fusion::Lineas(const HorarioAFundir& f, bool segundo, Traduccion& t) {
  const size_t antes = r_.lineas.size();
  // Lines of the first file, by their subject, group, teacher and room: where both timetables
  // share hours, the same line in the second is the same teaching and is not added again.
  std::map<std::tuple<int32_t, int32_t, int32_t, int32_t>, int32_t> previas;
  auto clave = [this](const TLineaAsig& l) {
    return std::make_tuple(l.IdxAsig, l.IdxGrupo, l.IdxProf, Entidad(r_.aulas, l.AULA0));
  };
  for (size_t j = 0; j < antes; j++) previas.emplace(clave(r_.lineas[j]), static_cast<int32_t>(j));
  t.linea.assign(f.img.lineas.size(), -1);
  for (size_t i = 0; i < f.img.lineas.size(); i++) {
    TLineaAsig l = f.img.lineas[i];
    if (l.ASIG[0] == '\0') continue;
    l.IdxAsig = Asignatura(l.ASIG);
    l.IdxGrupo = Entidad(r_.grupos, l.GRUP);
    l.IdxProf = Entidad(r_.profesores, l.PROF);
    l.IdxActiv = Asignatura(l.ACTIV);
    if (segundo && solapan_ && previas.count(clave(l))) continue;
    if (r_.lineas.size() >= static_cast<size_t>(MaxLineasAsig)) return false;
    l.Numero = static_cast<int32_t>(r_.lineas.size());
    l.NCON = Conexion(l.NCON, segundo, t);
    l.NCONFLEX = Conexion(l.NCONFLEX, segundo, t);
    Cuadro(l.Cuadro, f);
    Codigo(l.CodigoPref, f);
    t.linea[i] = l.Numero;
    r_.lineas.push_back(l);
  }
  return true;
}

// Pr/Gr/As and department lines: the subject and the teachers found again by name; where the
// timetables share hours, one of the same subject, level and course as the first's is the same.
bool Fusion::LineasProfYDepart(const HorarioAFundir& f, Traduccion& t) {
  auto profesores = [this](auto& l) {
    for (int k = 0; k < MAX_PROF_LINEA; k++) {
      const int32_t p = Entidad(r_.profesores, l.PR[k]);
      l.IdxProf[k] = p < INDETERMINADO ? p : NO_USADO;
    }
  };
  // The record of the first file that is the same, -1 when none.
  auto repetida = [this](const auto& previas, size_t antes, const auto& l) {
    if (!solapan_) return -1;
    for (size_t j = 0; j < antes; j++)
      if (previas[j].IdxAsig == l.IdxAsig && std::strcmp(previas[j].NIVEL, l.NIVEL) == 0 &&
          std::strcmp(previas[j].CURSO, l.CURSO) == 0)
        return static_cast<int>(j);
    return -1;
  };
  std::vector<TLineaAsigProf> leidas = f.img.lineasProf;
  if (f.img.antiguo) {
    leidas.clear();
    for (const auto& registro : f.img.lineasProfAntiguas) leidas.push_back(LineaProfAntigua(registro));
  }
  const size_t antesProf = r_.lineasProf.size();
  t.lineaProf.assign(leidas.size(), -1);
  for (size_t i = 0; i < leidas.size(); i++) {
    TLineaAsigProf l = leidas[i];
    if (l.ASIG[0] == '\0') continue;
    l.IdxAsig = Asignatura(l.ASIG);
    profesores(l);
    std::memset(l.CuentaGrupos, 0, sizeof l.CuentaGrupos);
    if ((t.lineaProf[i] = repetida(r_.lineasProf, antesProf, l)) >= 0) continue;
    if (r_.lineasProf.size() >= static_cast<size_t>(MaxLineasAsigProf))
      return false;
    l.Numero = static_cast<int32_t>(r_.lineasProf.size());
    t.lineaProf[i] = l.Numero;
    r_.lineasProf.push_back(l);
  }
  const size_t antesDepart = r_.lineasDepart.size();
  for (TLineaAsigDepart l : f.img.lineasDepart) {
    if (l.ASIG[0] == '\0' || l.DEPART[0] == '\0') continue;
    l.IdxAsig = Asignatura(l.ASIG);
    profesores(l);
    if (repetida(r_.lineasDepart, antesDepart, l) >= 0) continue;
    if (r_.lineasDepart.size() >= static_cast<size_t>(MaxLineasAsigDepart))
      return false;
    l.Numero = static_cast<int32_t>(r_.lineasDepart.size());
    r_.lineasDepart.push_back(l);
  }
  return true;
}

// The headers and distributions of the connections the file's lines use, at their merged
// numbers; the cells point at the merged lines and sessions.
void Fusion::Conexiones(const HorarioAFundir& f, bool segundo, const Traduccion& t) {
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    const int32_t destino = segundo ? t.conexion[n] : n;
    if (destino < 0 || static_cast<size_t>(n) >= f.img.conexiones.size() ||
        static_cast<size_t>(n) >= f.img.matrices.size())
      continue;
    if (segundo && !EsConexion(n)) continue;
    TConexion c = f.img.conexiones[static_cast<size_t>(n)];
    std::vector<TCeldaDistrib> celdas = f.img.matrices[static_cast<size_t>(n)];
    if (!celdas.empty()) {
      // Runs of the stored width; a width past the merged week's keeps the columns that fit.
      const size_t tramo = static_cast<size_t>(c.Columnas) + 1;
      const size_t cabe = std::min(tramo, static_cast<size_t>(ancho_) + 1);
      std::vector<TCeldaDistrib> recortadas;
      for (size_t inicio = 0; inicio + tramo <= celdas.size(); inicio += tramo)
        recortadas.insert(recortadas.end(), celdas.begin() + static_cast<long>(inicio),
                          celdas.begin() + static_cast<long>(inicio + cabe));
      c.Columnas = static_cast<int32_t>(cabe) - 1;
      for (TCeldaDistrib& celda : recortadas) {
        if (celda.Linea != NO_USADO) celda.Linea = Traducir(t.linea, celda.Linea);
        if (segundo && EsConexion(celda.Conexion))
          celda.Conexion =
              static_cast<int16_t>(t.conexion[celda.Conexion] >= 0 ? t.conexion[celda.Conexion] : NO_USADO);
        if (celda.Posicion >= 0) celda.Posicion = Casilla(celda.Posicion, f, 1);
        if (celda.Sesion >= 0)
          celda.Sesion = celda.Sesion < t.sesiones ? celda.Sesion + t.primeraSesion : -1;
      }
      celdas = std::move(recortadas);
    }
    r_.conexiones[static_cast<size_t>(destino)] = c;
    r_.matrices[static_cast<size_t>(destino)] = std::move(celdas);
  }
}

bool Fusion::Sesiones(const HorarioAFundir& f, bool segundo, const Traduccion& t) {
  if (r_.sesiones.size() + f.img.sesiones.size() > static_cast<size_t>(MaxSesiones))
    return false;
  for (TSesion s : f.img.sesiones) {
    const bool real = s.Linea != NO_USADO;
    s.Linea = real ? Traducir(t.linea, s.Linea) : NO_USADO;
    s.Asig = Traducir(t.nomAsig, s.Asig);
    s.Grupo = Traducir(t.grupo, s.Grupo);
    s.GrupoReal = Traducir(t.grupo, s.GrupoReal);
    for (int32_t* p : {&s.Prof, &s.ProfReal, &s.ProfElegido, &s.ProfGuardado}) *p = Traducir(t.prof, *p);
    for (int32_t* a : {&s.Aula, &s.AulaReal, &s.AulaElegida, &s.AulaGuardada}) *a = Traducir(t.aula, *a);
    if (s.LineaProfAsig != NO_USADO) s.LineaProfAsig = Traducir(t.lineaProf, s.LineaProfAsig);
    if (segundo) {
      for (int16_t* c : {&s.Conexion, &s.ConexionFlex})
        if (EsConexion(*c)) *c = static_cast<int16_t>(t.conexion[*c] >= 0 ? t.conexion[*c] : NO_USADO);
    }
    s.Siguiente += t.primeraSesion;
    s.Posicion = Casilla(s.Posicion, f, s.Unidad);
    // A unit of a line that was not merged (the same line was already there) is left empty.
    if (real && s.Linea == NO_USADO) s.Posicion = -1;
    r_.sesiones.push_back(s);
  }
  return true;
}

bool Fusion::Textos(const HorarioAFundir& f, const Traduccion& t) {
  for (size_t i = 0; i < f.img.textos.size(); i++) {
    TTextoLibre texto = f.img.textos[i];
    if (texto.Casilla < 0) continue;
    const int32_t casilla = Casilla(texto.Casilla, f, 1);
    if (casilla < 0) continue;
    if (r_.textos.size() >= static_cast<size_t>(MaxTextos))
      return false;
    texto.Casilla = static_cast<int16_t>(casilla);
    if (i < f.img.abrevTextos.size()) {
      // Layout 'H' names the free text's teacher, group and room by abbreviation.
      const auto& a = f.img.abrevTextos[i];
      char nombre[6] = {};
      auto buscar = [&](const std::vector<TEntidad>& v, size_t desde) {
        CopiarTexto(nombre, sizeof nombre, reinterpret_cast<const uint8_t*>(a.data()) + desde, 5);
        const int32_t e = Entidad(v, nombre);
        return e < INDETERMINADO ? e : NO_USADO;
      };
      texto.Prof = buscar(r_.profesores, 0);
      texto.Grupo = buscar(r_.grupos, 5);
      texto.Aula = buscar(r_.aulas, 10);
    } else {
      texto.Prof = Traducir(t.prof, texto.Prof);
      texto.Grupo = Traducir(t.grupo, texto.Grupo);
      texto.Aula = Traducir(t.aula, texto.Aula);
    }
    r_.textos.push_back(texto);
  }
  return true;
}

void Fusion::Comentario(std::vector<char>& destino, const std::vector<char>& origen, bool segundo) {
  std::string texto = destino.empty() || !segundo
                          ? std::string()
                          : std::string(destino.data(), strnlen(destino.data(), destino.size()));
  if (!origen.empty()) texto += std::string(origen.data(), strnlen(origen.data(), origen.size()));
  texto.resize(std::min<size_t>(texto.size(), TAM_COMENTARIO_DATOS - 1));
  destino.assign(TAM_COMENTARIO_DATOS, '\0');
  std::memcpy(destino.data(), texto.data(), texto.size());
}

bool Fusion::Archivo(const HorarioAFundir& f, bool segundo) {
  Traduccion t;
  std::fill(std::begin(t.conexion), std::end(t.conexion), -1);
  const ImagenDatos& img = f.img;
  // Grids and preference codes of the file's hours move to their hours of the merged day.
  auto entidad = [this, &f](TEntidad& e) {
    Cuadro(e.Cuadro, f);
    Codigo(e.CodigoPref, f);
  };
  auto compartida = [this, &f](TEntidad& e, const TEntidad& suya) { CuadroCompartido(e.Cuadro, suya.Cuadro, f); };
  auto nada = [](auto&...) {};
  if (!Registros(img.nomAsigs, r_.nomAsigs, t.nomAsig, MaxNomAsig, nada, nada) ||
      !Registros(img.grupos, r_.grupos, t.grupo, MaxGrupos, entidad, compartida) ||
      !Registros(img.profesores, r_.profesores, t.prof, MaxProfesores, entidad, compartida) ||
      !Registros(img.aulas, r_.aulas, t.aula, MaxAulas, entidad, compartida))
    return false;
  Indexar();
  if (!Lineas(f, segundo, t) || !LineasProfYDepart(f, t)) return false;
  t.primeraSesion = static_cast<int32_t>(r_.sesiones.size());
  t.sesiones = static_cast<int32_t>(img.sesiones.size());
  Conexiones(f, segundo, t);
  Comentario(r_.comentarioDatos, img.comentarioDatos, segundo);
  if (!Sesiones(f, segundo, t)) return false;
  Comentario(r_.comentarioSolucion, img.comentarioSolucion, segundo);
  return Textos(f, t);
}

// A ring cut in part by the end of the merged day is taken out of the timetable whole.
void Fusion::AnillosEnteros() {
  std::vector<TSesion>& s = r_.sesiones;
  for (size_t i = 0; i < s.size(); i++) {
    if (s[i].Linea == NO_USADO || s[i].Posicion >= 0) continue;
    size_t k = i;
    for (size_t paso = 0; paso < s.size(); paso++) {
      if (s[k].Linea != NO_USADO && s[k].Posicion >= 0) {
        s[k].Posicion = -1;
        s[k].Marcas = 0;
      }
      const int32_t siguiente = s[k].Siguiente;
      if (siguiente < 0 || static_cast<size_t>(siguiente) >= s.size() || static_cast<size_t>(siguiente) == i) break;
      k = static_cast<size_t>(siguiente);
    }
  }
}

bool Fusion::Hacer() {
  r_ = ImagenDatos{};
  Cabecera();
  if (!Archivo(a_, false) || !Archivo(b_, true)) return false;
  AnillosEnteros();
  int32_t* c = r_.cab;
  c[CAB_NOM_ASIG] = static_cast<int32_t>(r_.nomAsigs.size());
  c[CAB_GRUPOS] = static_cast<int32_t>(r_.grupos.size());
  c[CAB_PROFESORES] = static_cast<int32_t>(r_.profesores.size());
  c[CAB_AULAS] = static_cast<int32_t>(r_.aulas.size());
  c[CAB_LINEAS] = static_cast<int32_t>(r_.lineas.size());
  c[CAB_LINEAS_PROF] = static_cast<int32_t>(r_.lineasProf.size());
  c[CAB_LINEAS_DEPART] = static_cast<int32_t>(r_.lineasDepart.size());
  c[CAB_TEXTOS] = static_cast<int32_t>(r_.textos.size());
  c[CAB_ULTIMA_SESION] = std::max(0, static_cast<int32_t>(r_.sesiones.size()) - 1);
  r_.hayDepart = !r_.lineasDepart.empty();
  SanearImagen(r_);
  return true;
}

}  // namespace

bool ComprobarArchivoFundir(const std::string& ruta, HorarioAFundir& horario) {
  horario = HorarioAFundir{};
  horario.ruta = ruta;
  std::vector<uint8_t> bytes;
  ResultadoLectura r = ResultadoLectura::Incompatible;
  if (!LeerArchivoDatosBytes(ruta, bytes, r)) {
    AvisarFusion(Traduce("SImposibleAbrir", "Imposible abrir archivo.") + " (" + TextoDeRuta(ruta) + ")");
    return false;
  }
  if (r == ResultadoLectura::Correcto) r = AnalizarArchivoDatos(bytes.data(), bytes.size(), horario.img);
  if (r == ResultadoLectura::NoCabe) AvisarFusion(Traduce("SArchivNoCabe", "Este archivo no cabe en la memoria."));
  else if (r != ResultadoLectura::Correcto) AvisarFusion(Traduce("SArchivNoComp", "Archivo incompatible."));
  if (r != ResultadoLectura::Correcto) {
    horario.img = ImagenDatos{};
    return false;
  }
  horario.periodos = horario.img.cab[CAB_HORAS];
  return true;
}

int32_t PrimeraHoraFundida(const HorarioAFundir& a, const HorarioAFundir& b) {
  if (b.comienzo > 0 && b.comienzo < a.comienzo) return b.comienzo;
  return a.comienzo;
}

int32_t UltimaHoraFundida(const HorarioAFundir& a, const HorarioAFundir& b) {
  int32_t ultima = a.comienzo + a.periodos;
  if (b.comienzo > 0) ultima = std::max(ultima, b.comienzo + b.periodos);
  return ultima - 1;
}

bool FundirHorarios(const HorarioAFundir& a, const HorarioAFundir& b, ImagenDatos& fusion) {
  // The merged timetable is the first one's, placed as it is: one without sessions is none.
  if (a.img.cab[CAB_ULTIMA_SESION] == 0) {
    AvisarFusion(Traduce("SArchivNoComp", "Archivo incompatible."));
    fusion = ImagenDatos{};
    return false;
  }
  Fusion f(a, b, fusion);
  bool hecha;
  {
    AvisoTrabajando aviso(ArchivoActual);
    hecha = f.Hacer();
  }
  if (hecha) return true;
  AvisarFusion(Traduce("SArchivNoCabe", "Este archivo no cabe en la memoria."));
  fusion = ImagenDatos{};
  return false;
}

std::vector<int32_t> SesionesSinColocarFusion(const ImagenDatos& fusion) {
  std::vector<int32_t> r;
  for (int32_t i = 0; i <= UltimaSesion && static_cast<size_t>(i) < fusion.sesiones.size(); i++) {
    const TSesion& s = fusion.sesiones[static_cast<size_t>(i)];
    if (s.Linea != NO_USADO && s.Posicion >= 0 && Sesiones[i].Posicion < 0) r.push_back(i);
  }
  return r;
}

std::string MensajeSinColocarFusion(const ImagenDatos& fusion, const std::vector<int32_t>& sesiones) {
  constexpr size_t MAX_NOMBRADAS = 20;
  std::string texto = FormatearTexto(
      Traduce("SFundirSinColocar", "Sesiones que no han podido quedar colocadas donde estaban en su horario: %d"),
      {static_cast<int>(sesiones.size())});
  const int32_t fila = 2 * std::max(HorasDia, 1);
  for (size_t k = 0; k < sesiones.size() && k < MAX_NOMBRADAS; k++) {
    const TSesion& s = fusion.sesiones[static_cast<size_t>(sesiones[k])];
    const TLineaAsig* l = s.Linea >= 0 && s.Linea < NumLineasAsig ? &LineasAsig[s.Linea] : nullptr;
    texto += "\n" + FormatearTexto(Traduce("SFundirSesion", "%s %s %s: d\xED" "a %d, hora %d"),
                                   {l ? std::string(l->ASIG) : std::string(), l ? std::string(l->GRUP) : std::string(),
                                    l ? std::string(l->PROF) : std::string(), s.Posicion / fila + 1,
                                    s.Posicion % fila / 2 + 1});
  }
  if (sesiones.size() > MAX_NOMBRADAS) texto += "\n...";
  return texto;
}
