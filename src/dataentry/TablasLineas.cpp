#include "dataentry/TablasLineas.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/CodigosPref.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "model/PruebasAsigProf.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"
#include "shell/Recreacion.h"

namespace {

constexpr char MEDIA_HORA = '\xBD';  // the half-hour sign of code page 1252

// The value of the leading digits of a text (blanks before them allowed); 0 when none.
long ValorInicial(const std::string& texto) {
  size_t i = texto.find_first_not_of(' ');
  long v = 0;
  for (; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])) && v < 100000; ++i)
    v = v * 10 + (texto[i] - '0');
  return v;
}

// A connection number or level kept as a text: NO_USADO when empty or outside 1..maximo.
int16_t NumeroDeTexto(const std::string& texto, long maximo) {
  long v = ValorInicial(texto);
  return static_cast<int16_t>(v >= 1 && v <= maximo ? v : NO_USADO);
}

std::string TextoNumero(int16_t n, long maximo, const char* formato) {
  if (n < 1 || n > maximo) return "";
  char texto[8];
  std::snprintf(texto, sizeof texto, formato, n);
  return texto;
}

std::string Caracter(char c) { return c ? std::string(1, c) : std::string(); }

// The display number N of record `i` of an entity array, when `i` is a record number.
int32_t NumeroVisible(const TEntidad* entidades, int32_t i) {
  return i >= 0 && i < CapacidadEntidades(entidades) ? entidades[i].N : NO_USADO;
}

// Two or more rooms, or one room given as a pattern: the room is left to the generator.
bool AulaAbierta(const TLineaAsig& l) {
  int salas = SalasLinea(l);
  return salas >= 2 || (salas == 1 && std::strchr(l.AULA0, '*') != nullptr);
}

// Rooms moved to the left, keeping their order.
void CompactarAulas(TLineaAsig& l) {
  int destino = 0;
  for (int k = 0; k < 5; ++k) {
    if (l.AULA[k][0] == '\0') continue;
    if (k != destino) {
      std::memcpy(l.AULA[destino], l.AULA[k], sizeof l.AULA[k]);
      std::memset(l.AULA[k], 0, sizeof l.AULA[k]);
    }
    ++destino;
  }
}

// A line free for a new read: all zero but its preference code and grid, which the
// preference window edits in the model and no table read brings back.
void VaciarConservandoPreferencias(TLineaAsig& l) {
  TCodigoPref codigo;
  TCuadro cuadro;
  std::memcpy(codigo, l.CodigoPref, sizeof codigo);
  std::memcpy(cuadro, l.Cuadro, sizeof cuadro);
  VaciarLineaAsig(l);
  std::memcpy(l.CodigoPref, codigo, sizeof codigo);
  std::memcpy(l.Cuadro, cuadro, sizeof cuadro);
}

int32_t Buscar(TEntidad* entidades, int32_t& cuenta, const char* texto) {
  CuentaBusqueda = &cuenta;
  return BuscaEntidad(entidades, texto, -1);
}

// A look-up that names one record: its number; the open value and nothing give NO_USADO.
int32_t RegistroNombrado(TEntidad* entidades, int32_t& cuenta, const char* texto) {
  int32_t i = Buscar(entidades, cuenta, texto);
  return i == INDETERMINADO ? NO_USADO : i;
}

// Empties a working table and opens it with its controls off.
void VaciarYAbrir(Tabla& t) {
  t.Cerrar();
  DataMod->VaciarTabla(t);
  t.Abrir();
  t.DeshabilitarControles();
}

void Terminar(Tabla& t) {
  t.Primero();
  t.HabilitarControles();
}

// Every row of a table as bookmarks, in its present order: posting a row can move it in
// that order, a walk by bookmarks cannot skip or repeat it.
std::vector<uint32_t> Filas(Tabla& t) {
  std::vector<uint32_t> filas;
  for (t.Primero(); !t.Eof(); t.Siguiente()) filas.push_back(t.Marcador());
  return filas;
}

void EscribirLinea(Tabla& t, const TLineaAsig& l, int32_t n) {
  t.Anadir();
  t.Campo("N").PonerEntero(n);
  t.Campo("ID").PonerEntero(l.Numero);
  t.Campo("ASIG").PonerTexto(LeerCadena(l.ASIG));
  t.Campo("GRUP").PonerTexto(LeerCadena(l.GRUP));
  t.Campo("PROF").PonerTexto(LeerCadena(l.PROF));
  for (int k = 0; k < 5; ++k) t.Campo("AULA" + std::to_string(k)).PonerTexto(LeerCadena(l.AULA[k]));
  t.Campo("ACTIV").PonerTexto(LeerCadena(l.ACTIV));
  t.Campo("EDIFICIO").PonerTexto(Caracter(l.EDIFICIO));
  t.Campo("NALUM").PonerTexto(l.NALUM ? std::to_string(l.NALUM) : "");
  t.Campo("NHORAS").PonerTexto(LeerCadena(l.NHORAS));
  t.Campo("SESI").PonerTexto(LeerCadena(l.SESI));
  t.Campo("TIPO").PonerTexto(Caracter(l.TIPO));
  t.Campo("NCON").PonerTexto(TextoNumero(l.NCON, 999, "%03d"));
  t.Campo("NCONFLEX").PonerTexto(TextoNumero(l.NCONFLEX, 999, "%03d"));
  t.Campo("NIVELCON").PonerTexto(TextoNumero(l.NIVELCON, 20, "%d"));
  t.Campo("SESICON").PonerTexto(LeerCadena(l.SESICON));
  t.Campo("PREF").PonerTexto(TextoPreferencias(l.CodigoPref));
  std::string cuad1, cuad2;
  PartirCuadro(l.Cuadro, cuad1, cuad2);
  t.Campo("CUAD1").PonerTexto(cuad1);
  t.Campo("CUAD2").PonerTexto(cuad2);
  NumerosLinea numeros = NumerosVisiblesLinea(l);
  t.Campo("PROFN").PonerEntero(numeros.ProfN);
  t.Campo("GRUPN").PonerEntero(numeros.GrupN);
  t.Campo("AULAN").PonerEntero(numeros.AulaN);
  t.Grabar();
}

}  // namespace

MarcaCargandoTablas::MarcaCargandoTablas() : antes_(DataMod->CargandoTablas) { DataMod->CargandoTablas = 1; }
MarcaCargandoTablas::~MarcaCargandoTablas() { DataMod->CargandoTablas = antes_; }

bool EsTablaLineas(const Tabla* t) { return t == &DataMod->TablaAsig || t == &DataMod->TablaAsigEstruct; }

int SalasLinea(const TLineaAsig& l) {
  int n = 0;
  for (const char* aula : l.AULA) n += aula[0] != '\0';
  return n;
}

NumerosLinea NumerosVisiblesLinea(const TLineaAsig& l) {
  NumerosLinea n;
  n.ProfN = l.PROF[0] == '*' ? INDETERMINADO : NumeroVisible(Profesores, l.IdxProf);
  n.GrupN = NumeroVisible(Grupos, l.IdxGrupo);
  if (AulaAbierta(l)) {
    n.AulaN = INDETERMINADO;
  } else {
    // The resolved room is the one its text names; only an unresolved line is looked up.
    int32_t aula = l.IdxAula >= 0 && l.IdxAula < MaxAulas ? l.IdxAula : Buscar(Aulas, NumAulas, l.AULA0);
    n.AulaN = aula == INDETERMINADO ? INDETERMINADO : NumeroVisible(Aulas, aula);
  }
  return n;
}

void PartirCuadro(const char* cuadro, std::string& cuad1, std::string& cuad2) {
  const size_t marcas = static_cast<size_t>(std::clamp(NumDias * HorasDia * 2, 0, CASILLAS_SEMANA));
  const size_t primera = std::min<size_t>(marcas, 200);
  cuad1.assign(cuadro, primera);
  cuad2.assign(cuadro + primera, marcas - primera);
}

std::string TextoPreferencias(const char* codigo) {
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(codigo, texto);
  return std::string(texto, strnlen(texto, sizeof texto));
}

// ------------------------------------------------------------------------------ lines

void EscribirTablaAsig() {
  Tabla& t = DataMod->TablaAsig;
  MarcaCargandoTablas cargando;
  t.Cerrar();
  DataMod->TablaAsigEstruct.Cerrar();
  // The sessions editor reads the same file; it opens it again when it next needs it.
  DataMod->TablaAsigEditSes.Cerrar();
  CrearTablaAsig();
  t.Abrir();
  t.DeshabilitarControles();
  int32_t n = 1;
  for (int i = 0; i < LineasARecorrer(); ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero < 0 || l.Numero >= MaxLineasAsig) continue;
    if (TLineaAux* aux = ObtenerLineaAux(l.Numero)) aux->FilaTabla = i + 1;
    EscribirLinea(t, l, n++);
  }
  Terminar(t);
}

void LeerTablaAsig() {
  Tabla& t = DataMod->TablaAsig;
  Tabla& estruct = DataMod->TablaAsigEstruct;
  if (!t.Activa()) t.Abrir();
  t.VolcarBuffers();
  if (estruct.Activa()) estruct.Refrescar();
  if (t.EnEdicion()) t.Grabar();

  t.DeshabilitarControles();
  const Filtro filtro = t.FiltroActual();
  const bool filtrado = t.Filtrado();
  t.Filtrar(false);
  const uint32_t actual = t.Marcador();
  auto restaurar = [&] {
    t.EstablecerFiltro(filtro);
    t.Filtrar(filtrado);
    t.IrAMarcador(actual);
    t.HabilitarControles();
  };
  // An empty table has nothing to say about the lines: the model keeps them.
  if (t.Vacia()) return restaurar();

  for (int i = 0; i < MaxLineasAsig; ++i) VaciarConservandoPreferencias(LineasAsig[i]);
  const bool vistaAbierta = estruct.Activa();
  estruct.Cerrar();
  NumLineasAsig = 0;
  for (uint32_t fila : Filas(t)) {
    if (!t.IrAMarcador(fila)) continue;
    int32_t id = t.Campo("ID").Entero();
    if (id >= 0 && id < MaxLineasAsig) LeerRegistroAsig(t, id);
  }
  AsignaClav();
  restaurar();
  CompletarAsigProf();
  if (vistaAbierta) estruct.Abrir();
}

void LeerRegistroAsig(Tabla& t, int32_t id) {
  if (!t.Activa() || !t.ExisteCampo("SESICON") || id < 0 || id >= MaxLineasAsig) return;
  if (TLineaAux* aux = ObtenerLineaAux(id)) aux->FilaTabla = t.Campo("N").Entero();
  TLineaAsig& l = LineasAsig[id];
  VaciarConservandoPreferencias(l);

  PonerCadena(l.ASIG, t.Campo("ASIG").Texto());
  l.Numero = id;
  l.IdxAsig = BuscaAsignatura(l.ASIG, -1);
  PonerCadena(l.GRUP, t.Campo("GRUP").Texto());
  l.IdxGrupo = RegistroNombrado(Grupos, NumGrupos, l.GRUP);
  PonerCadena(l.PROF, t.Campo("PROF").Texto());
  l.IdxProf = l.PROF[0] == '*' ? INDETERMINADO : RegistroNombrado(Profesores, NumProfesores, l.PROF);

  for (int k = 0; k < 5; ++k) PonerCadena(l.AULA[k], t.Campo("AULA" + std::to_string(k)).Texto());
  CompactarAulas(l);
  if (SalasLinea(l) > 0) l.IdxAula = AulaAbierta(l) ? INDETERMINADO : Buscar(Aulas, NumAulas, l.AULA0);

  PonerCadena(l.ACTIV, t.Campo("ACTIV").Texto());
  l.IdxActiv = BuscaAsignatura(l.ACTIV, -1);

  l.EDIFICIO = t.Campo("EDIFICIO").Texto().c_str()[0];
  l.NALUM = static_cast<int16_t>(std::clamp(ValorInicial(t.Campo("NALUM").Texto()), 0L, 9999L));
  PonerCadena(l.NHORAS, t.Campo("NHORAS").Texto());
  PonerCadena(l.SESI, t.Campo("SESI").Texto());
  l.TIPO = t.Campo("TIPO").Texto().c_str()[0];
  l.NCON = NumeroDeTexto(t.Campo("NCON").Texto(), 999);
  l.NCONFLEX = NumeroDeTexto(t.Campo("NCONFLEX").Texto(), 999);
  l.NIVELCON = NumeroDeTexto(t.Campo("NIVELCON").Texto(), 20);
  PonerCadena(l.SESICON, t.Campo("SESICON").Texto());
  NumLineasAsig = std::max(NumLineasAsig, id + 1);
  // The row is normalised even for a caller that writes rows in bulk; its flag stays its own.
  const int32_t cargando = DataMod->CargandoTablas;
  DataMod->CargandoTablas = 0;
  LeerAulasLinea(t, id, 0);
  DataMod->CargandoTablas = cargando;
}

void LeerAulasLinea(Tabla& t, int32_t id, int releer) {
  if (DataMod->CargandoTablas || DataMod->ComprobandoTablas) return;
  if (releer) return LeerRegistroAsig(t, id);  // which normalises the row itself
  const TLineaAsig* l = ObtenerLinea(id);
  if (!l || !t.Activa()) return;
  // The row's texts and numbers as the line has them; a typed "7" is kept as "007", and a
  // number refused by the read keeps what was typed.
  std::vector<std::pair<std::string, std::string>> textos;
  for (int k = 0; k < 5; ++k) textos.push_back({"AULA" + std::to_string(k), LeerCadena(l->AULA[k])});
  const std::pair<const char*, int16_t> conexiones[] = {{"NCON", l->NCON}, {"NCONFLEX", l->NCONFLEX}};
  for (const auto& [campo, numero] : conexiones)
    if (numero != int16_t(NO_USADO)) textos.push_back({campo, TextoNumero(numero, 999, "%03d")});
  const NumerosLinea numeros = NumerosVisiblesLinea(*l);
  const std::pair<const char*, int32_t> visibles[] = {
      {"PROFN", numeros.ProfN}, {"GRUPN", numeros.GrupN}, {"AULAN", numeros.AulaN}};
  bool distinta = false;
  for (const auto& [campo, texto] : textos) distinta = distinta || t.Campo(campo).Texto() != texto;
  for (const auto& [campo, valor] : visibles) distinta = distinta || t.Campo(campo).Entero() != valor;
  // A row that already reads so is left alone: a full read posts no row it need not.
  if (!distinta && !t.EnEdicion()) return;
  MarcaCargandoTablas cargando;
  t.Editar();
  for (const auto& [campo, texto] : textos)
    if (t.Campo(campo).Texto() != texto) t.Campo(campo).PonerTexto(texto);
  for (const auto& [campo, valor] : visibles)
    if (t.Campo(campo).Entero() != valor) t.Campo(campo).PonerEntero(valor);
  t.Grabar();
}

// ------------------------------------------------------------------------ teacher lines

void EscribirTablaAsigProf() {
  Tabla& t = DataMod->TablaAsigProf;
  VaciarYAbrir(t);
  MarcaCargandoTablas cargando;
  int32_t n = 1;
  for (int i = 0; i < NumLineasAsigProf && i < MaxLineasAsigProf; ++i) {
    const TLineaAsigProf& l = LineasAsigProf[i];
    if (l.Numero < 0 || l.Numero >= MaxLineasAsigProf) continue;
    if (l.Numero < int32_t(std::size(LineaAsigProf))) LineaAsigProf[l.Numero] = i + 1;
    t.Anadir();
    t.Campo("N").PonerEntero(n++);
    t.Campo("ID").PonerEntero(l.Numero);
    t.Campo("ASIG").PonerTexto(LeerCadena(l.ASIG));
    t.Campo("NIVEL").PonerTexto(LeerCadena(l.NIVEL));
    t.Campo("CURSO").PonerTexto(LeerCadena(l.CURSO));
    for (int k = 0; k < MAX_PROF_LINEA; ++k) {
      t.Campo("PR" + std::to_string(k + 1)).PonerTexto(LeerCadena(l.PR[k]));
      t.Campo("NGR" + std::to_string(k + 1)).PonerTexto(l.NGR[k] ? std::to_string(l.NGR[k]) : "");
    }
    t.Grabar();
  }
  Terminar(t);
}

void LeerTablaAsigProf() {
  Tabla& t = DataMod->TablaAsigProf;
  if (!t.Activa()) t.Abrir();
  if (t.EnEdicion()) t.Grabar();
  const uint32_t actual = t.Marcador();
  for (int i = 0; i < MaxLineasAsigProf; ++i) VaciarLineaAsigProf(LineasAsigProf[i]);
  t.DeshabilitarControles();
  NumLineasAsigProf = 0;
  for (t.Primero(); !t.Eof(); t.Siguiente()) LeerRegistroAsigProf(t, t.Campo("ID").Entero());
  t.IrAMarcador(actual);
  t.HabilitarControles();
  ComprobarAsigProf();
}

void LeerRegistroAsigProf(Tabla& t, int32_t id) {
  if (id < 0 || id >= MaxLineasAsigProf) return;
  const std::string asig = t.Campo("ASIG").Texto();
  if (asig.empty() || asig == "-" || asig == ".") return;
  TLineaAsigProf& l = LineasAsigProf[id];
  VaciarLineaAsigProf(l);
  l.Numero = id;
  if (id < int32_t(std::size(LineaAsigProf))) LineaAsigProf[id] = t.Campo("N").Entero();
  PonerCadena(l.ASIG, asig);
  l.IdxAsig = BuscaAsignatura(l.ASIG, -1);
  PonerCadena(l.NIVEL, t.Campo("NIVEL").Texto());
  PonerCadena(l.CURSO, t.Campo("CURSO").Texto());
  for (int k = 0; k < MAX_PROF_LINEA; ++k) {
    std::string prof = t.Campo("PR" + std::to_string(k + 1)).Texto();
    PonerCadena(l.PR[k], prof == "*" ? "" : prof);
    int32_t i = Buscar(Profesores, NumProfesores, l.PR[k]);
    if (i < 0 || i >= MaxProfesores) continue;
    l.IdxProf[k] = i;
    l.NGR[k] = static_cast<uint8_t>(ValorInicial(t.Campo("NGR" + std::to_string(k + 1)).Texto()));
  }
  NumLineasAsigProf = std::max(NumLineasAsigProf, id + 1);
}

// -------------------------------------------------------------------------- connections

void EscribirTablaConex() {
  Tabla& t = DataMod->TablaConex;
  VaciarYAbrir(t);
  MarcaCargandoTablas cargando;
  for (int n = 0; n < MAX_CONEXIONES && Conexiones; ++n) {  // no connections without a model
    TConexion& c = Conexiones[n];
    if (!c.Lineas()) continue;
    char abrev[8];
    std::snprintf(abrev, sizeof abrev, "%03d", n);
    if (t.BuscarClave({abrev})) continue;
    if (c.COLORFONDO >= 0xFFFFFF) c.COLORFONDO = ColorPorDefecto(n);
    if (c.ESTILOFOND > 7) c.ESTILOFOND = 0;
    if (c.COLORFUENT >= 0xFFFFFF) c.COLORFUENT = 0;
    t.Anadir();
    t.Campo("ABREV").PonerTexto(abrev);
    t.Campo("COLORFONDO").PonerTexto(std::to_string(c.COLORFONDO));
    t.Campo("ESTILOFOND").PonerEntero(c.ESTILOFOND);
    t.Campo("COLORFUENT").PonerTexto(std::to_string(c.COLORFUENT));
    t.Grabar();
  }
  Terminar(t);
}

// ----------------------------------------------------------------------------- key filter

char TeclaLinea(const std::string& campo, char tecla) {
  constexpr char RETROCESO = '\b';
  if (tecla == RETROCESO) return tecla;
  const bool digito = std::isdigit(static_cast<unsigned char>(tecla)) != 0;
  if (campo == "NALUM" || campo == "NCON" || campo == "NCONFLEX") return digito ? tecla : 0;
  const bool sesiones = campo == "SESI" || campo == "SESICON";
  if (campo != "NHORAS" && !sesiones) return tecla;
  if (tecla == '"') return MEDIA_HORA;
  if (digito) return tecla;
  if (sesiones && tecla == '.') return tecla;
  if (campo == "SESICON" && (tecla == '(' || tecla == ')')) return tecla;
  return 0;
}
