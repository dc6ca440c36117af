// Runs "PonerTodas" on a data set file with the default conditions and a fixed seed, and
// prints what was placed, how long it took and the valuation of the timetable. With
// --semillas N it does the same for each of the seeds 1 .. N and prints the median time.
//
// A ring that fails is tried again by the automatic restart, as the run dialog does after
// its pause, up to --reintentos times (default 5) before it is given up; the dialog itself
// never gives a ring up, it tries again after each pause until the user stops the run.
// --salida writes the generated timetable as a data set file (to compare two runs byte for
// byte). --detalle lists where the time went (preparation, placing, the two reviews, with
// their evaluations, restarts and failures) and, for every session left unplaced, what stands
// in its way at each start: 0 free, n rings to move, or a letter for the rule that refuses it.
//
//   GenerarHorario M.DAT [semilla] [--reintentos R] [--potencia P] [--salida X.DAT] [--detalle]
//                  [--regenerar]
//   GenerarHorario M.DAT --semillas 10 [--reintentos R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/Busqueda.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Evaluacion.h"
#include "generation/Modos.h"
#include "generation/Valoracion.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Regenerar.h"
#include "shell/ArchivoDatos.h"

namespace {

struct Resultado {
  int32_t colocadas = 0, total = 0;
  double segundos = 0;
  double cpu = 0;  // processor time: the figure to compare on a busy machine
  bool coherente = false;
  uint64_t huella = 0;
  TContadoresBusqueda contadores;
};

// A fingerprint of every session's position and choices: same seed, same timetable.
uint64_t Huella() {
  uint64_t h = 1469598103934665603ull;
  auto mezclar = [&](int32_t v) {
    for (int b = 0; b < 4; ++b) h = (h ^ static_cast<uint8_t>(v >> (8 * b))) * 1099511628211ull;
  };
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    mezclar(Sesiones[i].Posicion);
    mezclar(Sesiones[i].AulaElegida);
    mezclar(Sesiones[i].ProfElegido);
  }
  return h;
}

int reintentos = REINTENTOS_ANILLO;
int potencia = 0;  // 0: the default setting
bool detalle = false;
bool regenerar = false;

// One letter for the rule that refuses a start (the legend is printed with --detalle).
char LetraMotivo(int32_t motivo) {
  switch (motivo) {
    case MOTIVO_FUERA_DE_SEMANA: return 'f';
    case MOTIVO_ALTERNANCIA: return 'a';
    case MOTIVO_DEMASIADAS: return 'n';
    case MOTIVO_PONDERACION: return 'P';
    case MOTIVO_CONTIGUIDAD: return 'C';
    case MOTIVO_PREFERENCIAS: return 'R';
    case MOTIVO_LIMITES_PROFESOR: return 'L';
    case COLISION_EQUIVALENTE: return 'e';
    case COLISION_FUERA_DE_TRAMO: return 't';
    case COLISION_BLOQUEADA: return 'b';
    case COLISION_MAXIMO_DIARIO: return 'm';
    case COLISION_SIN_AULA: return 's';
    case COLISION_SIN_PROFESOR: return 'p';
    default: return '-';
  }
}
const char* kLeyenda =
    "  leyenda: 0 libre, n anillos que mover; rechazada por: f fuera de la semana, a alternancia, "
    "n diez anillos o mas, P ponderacion, C contiguidad, R preferencias, L limites del profesor, "
    "e anillo equivalente, t fuera de tramo, b bloqueada, m maximo diario, s sin aula, p sin profesor\n";

Resultado Ejecutar(const std::string& archivo, uint32_t semilla) {
  if (!LeerArchivoDatos(archivo)) {
    std::fprintf(stderr, "No se puede leer %s\n", archivo.c_str());
    std::exit(1);
  }
  AjustesPorDefecto();
  if (potencia > 0) Potencia = static_cast<uint8_t>(potencia);
  SembrarAzarCon(semilla);
  ContadoresBusqueda = {};
  EnganchesGeneracion.EscribirRespaldo = [](const std::string&) { return 1; };
  if (detalle)
    EnganchesGeneracion.Sonido = [](const std::string& f) {
      if (f == "nopuedo.wav") std::printf("  fallo en %d (fase %d)\n", UltimaSesionTratada, FaseRepaso);
    };
  const auto t0 = std::chrono::steady_clock::now();
  const std::clock_t c0 = std::clock();
  GenerarSinDialogo("PonerTodas", reintentos);
  const std::clock_t c1 = std::clock();
  const auto t1 = std::chrono::steady_clock::now();
  Resultado r;
  r.segundos = std::chrono::duration<double>(t1 - t0).count();
  r.cpu = static_cast<double>(c1 - c0) / CLOCKS_PER_SEC;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& s = Sesiones[i];
    if (!LineaReal(s)) continue;
    ++r.total;
    if (s.Posicion != -1) ++r.colocadas;
  }
  const std::string fallo = ComprobarOcupacion();
  r.coherente = fallo.empty();
  if (!r.coherente) std::fprintf(stderr, "OCUPACION INCOHERENTE: %s\n", fallo.c_str());
  r.huella = Huella();
  r.contadores = ContadoresBusqueda;
  if (detalle) {
    // Where the time went.
    const TContadoresBusqueda& c = r.contadores;
    const double repasos = c.SegundosRepaso[0] + c.SegundosRepaso[1];
    std::printf("  tiempo: preparacion %.4f s; colocacion %.4f s, %lld evaluaciones, %lld desplazamientos, %lld intentos; "
                "repaso 1 %.4f s, %lld evaluaciones; repaso 2 %.4f s, %lld evaluaciones; %lld reanudaciones, "
                "%lld fallos\n",
                c.SegundosPreparacion, r.segundos - c.SegundosPreparacion - repasos,
                static_cast<long long>(c.Evaluaciones - c.EvaluacionesRepaso[0] - c.EvaluacionesRepaso[1]),
                static_cast<long long>(c.Desplazamientos), static_cast<long long>(c.Intentos), c.SegundosRepaso[0],
                static_cast<long long>(c.EvaluacionesRepaso[0]), c.SegundosRepaso[1],
                static_cast<long long>(c.EvaluacionesRepaso[1]), static_cast<long long>(c.Reanudaciones),
                static_cast<long long>(c.Fallos));
  }
  if (detalle && r.colocadas < r.total) std::printf("%s", kLeyenda);
  if (detalle)
    for (int32_t i = 0; i <= UltimaSesion; ++i) {
      const TSesion& s = Sesiones[i];
      if (!LineaReal(s) || s.Posicion != -1) continue;
      char texto[60] = {};
      ResumenSesion(i, texto);
      std::printf("  sin colocar %5d: %s\n", i, texto);
      // What stands in its way at each start: free (0), n rings to move, or the rule that
      // refuses it.
      std::printf("    ");
      for (int32_t pos = 0; pos < NumDias * HorasDia * 2; pos += 2) {
        int32_t lista[MAX_DESPLAZADAS], motivo = 0;
        const int32_t v = EvaluarPosicionConMotivo(i, pos, 0, 0, 0, 0, lista, motivo);
        const char* separador = pos > 0 && pos % (HorasDia * 2) == 0 ? " | " : " ";
        if (v > 10) std::printf("%s%c", separador, LetraMotivo(motivo));
        else std::printf("%s%d", separador, v);
      }
      std::printf("\n");
    }
  return r;
}

// The valuation of the timetable in memory, on one line.
void Valoracion(const char* sangria = "") {
  TAlternativa a{};
  ValorarHorario(a, false);
  a.Puntuacion = PuntuarAlternativa(a);
  std::printf("%svaloracion: huecos %.0f  celdas p %.0f  celdas x %.0f  faltas codigo %.0f  prof. sin minimo %.0f  "
              "ponderacion %.0f  alternancia %.0f  puntuacion %.1f\n",
              sangria, a.Huecos, a.CeldasP, a.CeldasX, a.FaltasCodigo, a.ProfesSinMinimo, a.FallosPonderacion,
              a.DeficitAlternancia, a.Puntuacion);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s ARCHIVO.DAT [semilla | --semillas N]\n", argv[0]);
    return 2;
  }
  ReservarModelo();
  const std::string archivo = argv[1];
  int semillas = 0;
  uint32_t semilla = 1;
  std::string salida;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--semillas" && i + 1 < argc) semillas = std::atoi(argv[++i]);
    else if (a == "--reintentos" && i + 1 < argc) reintentos = std::atoi(argv[++i]);
    else if (a == "--salida" && i + 1 < argc) salida = argv[++i];
    else if (a == "--detalle") detalle = true;
    else if (a == "--regenerar") regenerar = true;
    else if (a == "--potencia" && i + 1 < argc) potencia = std::atoi(argv[++i]);
    else semilla = static_cast<uint32_t>(std::atoi(argv[i]));
  }
  if (semillas > 0) {
    const int n = semillas;
    std::vector<double> tiempos, cpus;
    int completas = 0;
    bool coherente = true;
    for (int s = 1; s <= n; ++s) {
      Resultado r = Ejecutar(archivo, static_cast<uint32_t>(s));
      std::printf("semilla %3d: colocadas %d / %d  tiempo %.4f s  cpu %.4f s  evaluaciones %lld  huella %016llx%s\n", s,
                  r.colocadas, r.total, r.segundos, r.cpu, static_cast<long long>(r.contadores.Evaluaciones),
                  static_cast<unsigned long long>(r.huella), r.coherente ? "" : "  OCUPACION INCOHERENTE");
      Valoracion("             ");
      tiempos.push_back(r.segundos);
      cpus.push_back(r.cpu);
      completas += r.colocadas == r.total;
      coherente = coherente && r.coherente;
    }
    std::sort(tiempos.begin(), tiempos.end());
    std::sort(cpus.begin(), cpus.end());
    std::printf("%d semillas: completas %d  mediana %.4f s (cpu %.4f s)  maximo %.4f s (cpu %.4f s)  ocupacion %s\n", n,
                completas, tiempos[tiempos.size() / 2], cpus[cpus.size() / 2], tiempos.back(), cpus.back(),
                coherente ? "coherente" : "INCOHERENTE");
    return coherente ? 0 : 1;
  }
  Resultado r = Ejecutar(archivo, semilla);
  std::printf("%s semilla %u: colocadas %d / %d  tiempo %.2f s  cpu %.6f s  intentos %lld  evaluaciones %lld  "
              "desplazamientos %lld  reanudaciones %lld  ocupacion %s  huella %016llx\n",
              archivo.c_str(), semilla, r.colocadas, r.total, r.segundos, r.cpu,
              static_cast<long long>(r.contadores.Intentos), static_cast<long long>(r.contadores.Evaluaciones),
              static_cast<long long>(r.contadores.Desplazamientos), static_cast<long long>(r.contadores.Reanudaciones),
              r.coherente ? "coherente" : "INCOHERENTE", static_cast<unsigned long long>(r.huella));
  Valoracion();
  if (regenerar) {
    // The solution carried over to a freshly stacked session set, as after a data change.
    const auto t0 = std::chrono::steady_clock::now();
    const int ok = Regenerar();
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int32_t colocadas = 0;
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (LineaReal(Sesiones[i]) && Sesiones[i].Posicion != -1) ++colocadas;
    const std::string fallo = ComprobarOcupacion();
    std::printf("regenerar: %s  colocadas %d  tiempo %.2f s  ocupacion %s\n", ok ? "hecho" : "FALLO", colocadas, t,
                fallo.empty() ? "coherente" : "INCOHERENTE");
  }
  if (!salida.empty() && !EscribirCopiaDatos(salida)) return 1;
  return r.coherente ? 0 : 1;
}
