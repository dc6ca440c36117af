/*
 * Checks the timetable data before a run and records warnings under the ADVERTENCIAS header.
 * ComprobarAvisos compares each entity's class half hours with its free cells, numbers the lines,
 * then checks each line's free cells, days, longest session and connection rooms. It then counts,
 * hour by hour through CuentaPorEntidad, the lines each entity may take, warns where class hours
 * exceed permitted hours, and compares permitted groups with teachers bound to teach.
 */
#include "model/Avisos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/CodigosPref.h"
#include "model/Globales.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "model/Preparacion.h"
#include "model/Pruebas.h"
#include "platform/Estado.h"

namespace {

// In the order of the bytes: '.', digits, 'a', 'd', 'o' and 'p' are free; 'x' and 'z' are not.
bool Libre(char marca) { return static_cast<unsigned char>(marca) < static_cast<unsigned char>(MARCA_PROHIBIDA); }

// One entity kind as the checks need it: its records and count, the table its warnings name, the
// stored rows, the wildcard flag for FilaMostrada, its class, and the hours and ratio arrays with
// their sizes, which may be shorter than the record count.
struct Tipo {
  TEntidad* registros;
  int32_t cuenta;
  const char* tabla;
  int32_t* filas;
  bool filaComodin;
  int clase;  // 1 group, 2 teacher, 3 room
  int32_t* horas;
  int32_t tamHoras;
  float* ratio;
  int32_t tamRatio;
};

Tipo Grupo() {
  return {Grupos, NumGrupos, TABLA_GRUPOS, LineaGrup, false, 1,
          HorasPorGrupo, TamPreparacion.HorasPorGrupo, RatioGrupo, TamPreparacion.RatioGrupo};
}
// Teachers pass the wildcard flag only when ProfIndet is set; rooms when AulaIndet or AulasAlter
// is.
Tipo Profesor() {
  return {Profesores, NumProfesores, TABLA_PROFES, LineaProf, ProfIndet != 0, 2,
          DisponibleProf, TamPreparacion.DisponibleProf, RatioProf, TamPreparacion.RatioProf};
}
Tipo Aula() {
  return {Aulas, NumAulas, TABLA_AULAS, LineaAula, AulaIndet != 0 || AulasAlter != 0, 3,
          HorasPorAula, TamPreparacion.HorasPorAula, RatioAula, TamPreparacion.RatioAula};
}

// Class half hours of a record: as the checks counted them, else counted now.
int HorasDe(const Tipo& t, int32_t i) { return i < t.tamHoras ? t.horas[i] : HorasClase(t.clase, i); }

int32_t Fila(const Tipo& t, int32_t i) { return FilaMostrada(t.filas[i], t.filaComodin); }

// Appends the message, a space and the record's abbreviation, bound to its shown row.
void AvisoEntidad(const Tipo& t, int32_t i, const char* clave, const char* porDefecto) {
  const int32_t r = Fila(t, i);
  AnadirErrorRegistro(TextoMensaje(clave, porDefecto) + " " + t.registros[i].ABREV, t.tabla, r, -1);
}

void Cargas(const Tipo& t, const char* clave, const char* porDefecto) {
  for (int32_t i = 0; i < t.cuenta; ++i) {
    const TEntidad& e = t.registros[i];
    if (e.Numero == NO_USADO) continue;
    const int c = HorasDe(t, i);
    const int u = CuentaCeldasLibres(e.Cuadro, e.CodigoPref);
    // A record with no free cells gets neither a ratio nor a warning, which also keeps the
    // division off zero; 10 class half hours in 8 free cells store 1.25 and warn.
    if (u <= 0) continue;
    // Stored only for records inside the prepared array.
    if (i < t.tamRatio) t.ratio[i] = static_cast<float>(c) / static_cast<float>(u);
    if (c > u) AvisoEntidad(t, i, clave, porDefecto);
  }
}

// The longest session of the line's first NumDias session codes, in half hours (at least 1).
int SesionMasLarga(const TLineaAux& aux) {
  int mayor = 1;
  // Stops at the first zero code; parentheses, '.' and '*' are skipped and any other code counts
  // by its byte value, so codes 2, 4 and 0 give 4.
  for (int k = 0; k < NumDias && k < MAX_SESIONES_LINEA && aux.CodigosSesi[k]; ++k) {
    const int c = static_cast<unsigned char>(aux.CodigosSesi[k]);
    if (c != '(' && c != ')' && c != '.' && c != '*') mayor = std::max(mayor, c);
  }
  return mayor;
}

void AvisosDeLineas() {
  const int D = CasillasDia();
  // Per connection, the earlier lines' room and teacher.
  std::unordered_map<int, std::vector<std::pair<int32_t, int32_t>>> previasPorConexion;
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero == NO_USADO) continue;
    const int32_t r = LineasAux ? FilaMostrada(LineasAux[i].FilaTabla, false) : -1;
    char rejilla[CASILLAS_SEMANA];
    std::fill(rejilla, rejilla + CASILLAS_SEMANA, MARCA_LIBRE);
    RejillaLinea(&l, rejilla, 0);
    const int h = HorasAMedias(l.NHORAS);
    auto aviso = [&](const char* clave, const char* porDefecto) {
      AnadirErrorRegistro(TextoMensaje(clave, porDefecto) + " " + std::to_string(r + 1), TABLA_ASIG, r, -1);
    };

    // Uses the count prepared in OrdenLineas when the line lies inside it; zero free cells give no
    // warning here.
    const int celdas = i < TamPreparacion.OrdenLineas ? OrdenLineas[i].Celdas : CuentaCeldasLibres(rejilla, nullptr);
    if (celdas > 0 && celdas < h) aviso("SNumHueInsuf", "N\xBA de huecos insuficiente para asig. n\xBA ");

    // A day counts once it has one free cell.
    int diasLibres = 0;
    for (int d = 0; d < NumDias; ++d)
      for (int c = 0; c < D; ++c)
        if (Libre(rejilla[d * D + c])) {
          ++diasLibres;
          break;
        }
    // Lines of type 'B' or 'G' skip the day check.
    if (l.TIPO != 'B' && l.TIPO != 'G' && LineasAux && LineasAux[i].GruposConex > diasLibres)
      aviso("SNumDiasInsuf", "N\xBA de dias libres insuf. para las sesiones de asig n\xBA ");

    if (LineasAux) {
      const int L = SesionMasLarga(LineasAux[i]);
      bool cabe = false;
      for (int d = 0; d < NumDias && !cabe; ++d) {
        int seguidas = 0;
        for (int c = 0; c < D && !cabe; ++c) {
          // The run resets at each non-free cell and at each new day, so the session must fit
          // inside one day.
          seguidas = Libre(rejilla[d * D + c]) ? seguidas + 1 : 0;
          cabe = seguidas >= L;
        }
      }
      // One-half-hour sessions are never reported; L is shown in hours, so 3 half hours print as
      // 1.5.
      if (L > 1 && !cabe) {
        char horas[32];
        std::snprintf(horas, sizeof horas, "%1.1f", L * 0.5);
        AnadirErrorRegistro(MensajeFormateado("SNoCabeSes", "No cabe la sesi\xF3n de %s horas de la asig. n\xBA %d",
                                              {std::string(horas), r + 1}),
                            TABLA_ASIG, r, -1);
      }
    }

    // Each earlier line of the connection with the same room and another teacher adds its own
    // warning; then this line joins the list.
    if (l.NCON != NO_USADO && EsIndiceReal(l.IdxProf) && EsIndiceReal(l.IdxAula)) {
      auto& previas = previasPorConexion[l.NCON];
      for (const auto& [aula, prof] : previas)
        if (aula == l.IdxAula && prof != l.IdxProf)
          AnadirErrorRegistro(
              MensajeFormateado("SAsigMismaAulaDistProf",
                                "Revise la conexi\xF3n n\xBA %d. Asigs.en conexi\xF3n tienen igual aula y distinto "
                                "profesor. L\xEDnea n\xBA %d.",
                                {static_cast<int>(l.NCON), r + 1}),
              TABLA_ASIG, r, -1);
      previas.emplace_back(l.IdxAula, l.IdxProf);
    }
  }
}

// Countdown set by SimularFalloAvisos: while above zero each reservation lowers it and the one
// reaching zero fails, so 2 fails the second array, EN PRUEBAS 2.
int falloSimulado = 0;

// Per hour of the week (day-major), four counts: usable and prohibited in the first half,
// usable and prohibited in the second.
struct Contadores {
  std::unique_ptr<int32_t[]> datos;
  int32_t* v = nullptr;
  bool Reservar() {
    // At least one slot, so an empty week still allocates; the array is zeroed before use.
    const int n = std::max(1, NumDias * HorasDia * 4);
    if (falloSimulado > 0 && --falloSimulado == 0) return false;
    datos.reset(new (std::nothrow) int32_t[n]);
    v = datos.get();
    if (v) std::fill(v, v + n, 0);
    return v != nullptr;
  }
  // With HorasDia 6, day 1, hour 2, second half gives (6+2)*4+2 = 34 for usable and 35 for
  // prohibited.
  static int Indice(int d, int k, int mitad) { return (d * HorasDia + k) * 4 + 2 * mitad; }
  int32_t Usables(int d, int k, int mitad) const { return v[Indice(d, k, mitad)]; }
  int32_t Usables1(int d, int k) const { return Usables(d, k, 0); }
  int32_t Prohibidas1(int d, int k) const { return v[Indice(d, k, 0) + 1]; }
};

// The comparison of permitted groups with permitted teachers, hour by hour. A group counts in
// a half hour when one of its lines may be timetabled there. A teacher counts only where it
// must teach: where its lines may be timetabled, when its class half hours fill every such
// half hour. Fewer groups than teachers bound to teach then cannot all be met; counting every
// teacher who merely may teach would flag every hour of a school with more teachers than
// groups.
struct Permitidos {
  Contadores grupos, profesores;
};

// In the groups array the usable slot counts the groups that may take a line in that half hour.
void ContarGrupoPermitido(const Contadores& cuenta, Contadores& grupos) {
  for (int d = 0; d < NumDias; ++d)
    for (int k = 0; k < HorasDia; ++k)
      for (int mitad = 0; mitad < 2; ++mitad)
        if (cuenta.Usables(d, k, mitad) > 0) ++grupos.v[Contadores::Indice(d, k, mitad)];
}

void ContarProfesorObligado(const Contadores& cuenta, int horasClase, Contadores& profesores) {
  int mitades = 0;
  for (int d = 0; d < NumDias; ++d)
    for (int k = 0; k < HorasDia; ++k)
      for (int mitad = 0; mitad < 2; ++mitad) mitades += cuenta.Usables(d, k, mitad) > 0;
  // Not bound with no usable half hour, or fewer class half hours than usable ones: 6 usable half
  // hours need at least 6 class half hours.
  if (mitades == 0 || horasClase < mitades) return;
  for (int d = 0; d < NumDias; ++d)
    for (int k = 0; k < HorasDia; ++k)
      for (int mitad = 0; mitad < 2; ++mitad)
        if (cuenta.Usables(d, k, mitad) > 0) ++profesores.v[Contadores::Indice(d, k, mitad)];
}

void AvisosDePermitidos(const Permitidos& p) {
  for (int d = 0; d < NumDias; ++d)
    for (int k = 0; k < HorasDia; ++k) {
      bool menos = false;
      // An hour is reported once when either half falls short.
      for (int mitad = 0; mitad < 2; ++mitad)
        menos |= p.grupos.Usables(d, k, mitad) < p.profesores.Usables(d, k, mitad);
      if (!menos) continue;
      // Bound to no record, it informs and does not stop the generation.
      const std::string texto =
          MensajeFormateado("SNGrupPermit", "N\xBA de grup. permit. menor n\xBA de prof. permit. en %s hora: %2.1f",
                            {std::string(NombresDias[d]), static_cast<double>(k + 1)});
      AnadirError(texto.c_str(), TABLA_NINGUNA, -1, -1);
    }
}

void AvisosDeGrupos(Contadores& cuenta, CuentaPorEntidad& lineas, Permitidos& permitidos) {
  const Tipo t = Grupo();
  for (int32_t g = 0; g < NumGrupos; ++g) {
    const TEntidad& e = Grupos[g];
    if (e.Numero == NO_USADO) continue;
    lineas.Contar(e.ABREV, "*", "*", 1, cuenta.v);
    ContarGrupoPermitido(cuenta, permitidos.grupos);
    int permitidas = 0;
    const int32_t r = Fila(t, g);
    for (int d = 0; d < NumDias; ++d)
      for (int k = 0; k < HorasDia; ++k) {
        const int a = cuenta.Usables1(d, k), b = cuenta.Prohibidas1(d, k);
        // Only the first half of each hour is read, and a usable hour counts as two half hours.
        if (a > 0) permitidas += 2;
        // Warns where the group's own first-half cell is free, fewer than three of its lines may
        // go there and some are prohibited.
        if (Libre(e.Cuadro[d * CasillasDia() + 2 * k]) && a < 3 && b > 0)
          AnadirErrorRegistro(
              MensajeFormateado("SNAsigPermit",
                                "N\xBA de asig. permitidas ['.' o 'p'] en grupo %s, dia %s a hora: %2.1f es %d",
                                {std::string(e.ABREV), std::string(NombresDias[d]), static_cast<double>(k + 1), a}),
              TABLA_GRUPOS, r, -1);
      }
    if (HorasDe(t, g) > permitidas)
      AvisoEntidad(t, g, "SNHorClaMayorGrup", "N\xBA de h. de clase mayor que n\xBA de h. permit. en grupo ");
  }
}

void AvisosDeProfesoresYAulas(Contadores& cuenta, CuentaPorEntidad& lineas, const Tipo& t, const char* clave,
                              const char* porDefecto, Contadores* obligados) {
  const bool esProfesor = t.clase == 2;
  for (int32_t i = 0; i < t.cuenta; ++i) {
    const TEntidad& e = t.registros[i];
    if (e.Numero == NO_USADO) continue;
    lineas.Contar("*", esProfesor ? e.ABREV : "*", esProfesor ? "*" : e.ABREV, t.clase, cuenta.v);
    // A teacher with all counts zero gets no warning and is not counted as bound; rooms are not
    // skipped, so a room with nothing permitted and any class hours is warned.
    if (esProfesor && std::all_of(cuenta.v, cuenta.v + NumDias * HorasDia * 4, [](int32_t c) { return c == 0; }))
      continue;
    if (obligados) ContarProfesorObligado(cuenta, HorasDe(t, i), *obligados);
    int permitidas = 0;
    for (int d = 0; d < NumDias; ++d)
      for (int k = 0; k < HorasDia; ++k)
        if (cuenta.Usables1(d, k) + cuenta.Prohibidas1(d, k) > 0) permitidas += 2;
    if (HorasDe(t, i) > permitidas) AvisoEntidad(t, i, clave, porDefecto);
  }
}

}  // namespace

CuentaPorEntidad::CuentaPorEntidad() : visitadas_(std::max(NumLineasAsig, 0), 0) {
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero == NO_USADO) continue;
    porGrupo_[l.GRUP].push_back(i);
    porProfesor_[l.PROF].push_back(i);
    for (const auto& aula : l.AULA) {
      auto& lista = porAula_[aula];
      // Lines come in increasing order, so a line already listed for this room is its last
      // element; a room named twice in one line lists it once.
      if (lista.empty() || lista.back() != i) lista.push_back(i);
    }
    if (l.NCON != NO_USADO) porConexion_[l.NCON].push_back(i);
  }
}

void CuentaPorEntidad::Contar(const char* grupo, const char* prof, const char* aula, int clase, int32_t* contadores) {
  const char* abrev = clase == 1 ? grupo : clase == 2 ? prof : aula;
  // Returns without the zeroing below.
  if (std::strchr(abrev, '*')) {
    ContarDisponibilidad("*", grupo, prof, aula, 0, contadores);
    return;
  }
  std::fill(contadores, contadores + NumDias * HorasDia * 4, 0);
  const auto& indice = clase == 1 ? porGrupo_ : clase == 2 ? porProfesor_ : porAula_;
  auto it = indice.find(abrev);
  // An entity with no lines keeps every count at zero.
  if (it == indice.end()) return;
  char rejilla[CASILLAS_SEMANA];
  for (int32_t i : it->second) {
    // Lines already flagged in visitadas_ are skipped, so each is summed at most once for this
    // entity.
    if (visitadas_[i]) continue;
    RejillaLineaFiltrada(i, grupo, prof, aula, rejilla, &visitadas_);
    SumarRejilla(rejilla, contadores);
  }
  // Ready for the next entity: the lines taken and the members of their connections.
  for (int32_t i : it->second) {
    visitadas_[i] = 0;
    auto con = porConexion_.find(LineasAsig[i].NCON);
    if (con != porConexion_.end())
      for (int32_t j : con->second) visitadas_[j] = 0;
  }
}

int ComprobarAvisos() {
  PonerTextoEstado(TextoMensaje("STrabajando", " - Trabajando . . ."));
  PonerCursorEspera(true);
  // Restores the status text and cursor on every return, the early zero returns included.
  struct FinEstado {
    ~FinEstado() {
      PonerTextoEstado(" ");
      PonerCursorEspera(false);
    }
  } finEstado;
  AnadirCabecera("SADVERTENCIAS", "ADVERTENCIAS", TABLA_NINGUNA);
  HayErrores = 0;
  Cargas(Grupo(), "SHueHorGrup", "N\xBA de huecos menor que n\xBA de horas de clase en grupo: ");
  Cargas(Profesor(), "SHueHorProf", "N\xBA de huecos menor que n\xBA de horas de clase en prof: ");
  Cargas(Aula(), "SHueHorAula", "N\xBA de huecos menor que n\xBA de horas de clase en aula: ");

  // The load warnings above stay recorded even when numbering fails and 0 is returned.
  if (!NumerarLineasYResolver()) return 0;
  AvisosDeLineas();

  // The first array of hour counts serves groups, teachers and rooms in turn; the other two
  // gather the permitted groups and teachers of every hour.
  Contadores cuentas;
  Permitidos permitidos;
  const std::pair<Contadores*, const char*> arrays[3] = {
      {&cuentas, "EN PRUEBAS 1"}, {&permitidos.grupos, "EN PRUEBAS 2"}, {&permitidos.profesores, "EN PRUEBAS 3"}};
  // Reserved in order; the first failure reports its stage label and returns 0 before any count.
  for (auto [array, etapa] : arrays)
    if (!array->Reservar()) {
      AvisoMemoria(etapa);
      return 0;
    }
  CuentaPorEntidad lineas;
  // Groups and teachers must fill the permitted arrays before AvisosDePermitidos reads them; rooms
  // pass no array and take no part in that comparison.
  AvisosDeGrupos(cuentas, lineas, permitidos);
  AvisosDeProfesoresYAulas(cuentas, lineas, Profesor(), "SNHorClaMayorProf",
                           "N\xBA de h. de clase mayor que n\xBA de h. permit. en prof. ", &permitidos.profesores);
  AvisosDeProfesoresYAulas(cuentas, lineas, Aula(), "SNHorClaMayorAula",
                           "N\xBA de h. de clase mayor que n\xBA de h. permit. en aula ", nullptr);
  AvisosDePermitidos(permitidos);
  // Warnings alone still return 1; 0 means the numbering or an allocation failed.
  return 1;
}

void SimularFalloAvisos(int n) { falloSimulado = n; }
