// Key resolution and the counts on a large school: 3000 lines, 60 normal and 20 flexible
// connections, 40 groups, 80 teachers, 50 rooms, a week of 5 days of 8 hours.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Recuentos.h"

namespace {

// Clears the whole fixed field and then copies at most N − 1 bytes. The field always ends in a
// zero, and longer text is cut off.
template <size_t N>
void Escribir(char (&campo)[N], const std::string& t) {
  std::memset(campo, 0, N);
  std::memcpy(campo, t.data(), t.size() < N ? t.size() : N - 1);
}

// Appends an entity at the current count and advances the count. Its Numero is therefore its
// index.
void Entidad(TEntidad* arr, int32_t& cuenta, const std::string& abrev) {
  const int i = cuenta++;
  arr[i].Numero = i;
  Escribir(arr[i].ABREV, abrev);
}

void Escuela() {
  NumDias = 5;
  HorasDia = 8;
  // The block layout is computed once days and hours are set.
  CalcularBloques();
  for (int a = 0; a < 60; a++) {
    NomAsigs[a].Numero = a;
    NomAsigs[a].POND = 1 + a % 5;
    Escribir(NomAsigs[a].ABREV, "AS" + std::to_string(a));
    // The count advances with each subject and ends at 60.
    NumNomAsig = a + 1;
  }
  for (int g = 0; g < 40; g++) Entidad(Grupos, NumGrupos, "G" + std::to_string(g));
  for (int t = 0; t < 80; t++) Entidad(Profesores, NumProfesores, "P" + std::to_string(t));
  for (int r = 0; r < 50; r++) Entidad(Aulas, NumAulas, "R" + std::to_string(r));
  const char* sesiones[] = {"2", "11", "111", "21", "1111", "(11)1"};
  for (int i = 0; i < 3000; i++) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    Escribir(l.ASIG, "AS" + std::to_string(i % 60));
    Escribir(l.GRUP, "G" + std::to_string(i % 40));
    // Because 7 and 80 share no factor, the lines cycle through all 80 teachers. For example, i =
    // 12 gives 84 % 80 = 4, so "P4".
    Escribir(l.PROF, "P" + std::to_string((i * 7) % 80));
    Escribir(l.AULA0, "R" + std::to_string((i * 3) % 50));
    Escribir(l.NHORAS, "3");
    Escribir(l.SESI, sesiones[i % 6]);
    if (i < 600) {
      l.NCON = static_cast<int16_t>(1 + i / 10);  // 60 connections of 10 lines
      Escribir(l.SESICON, i % 2 ? "11" : "2");
    } else if (i < 840) {
      l.NCONFLEX = static_cast<int16_t>(100 + (i - 600) / 12);  // 20 connections of 12 lines
      l.NIVELCON = static_cast<int16_t>(1 + (i % 3));
      Escribir(l.SESICON, "11");
    }
    NumLineasAsig = i + 1;
  }
}

double Milisegundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

}  // namespace

int main() {
  if (!ReservarModelo()) return 1;
  Escuela();
  constexpr int veces = 10;
  auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < veces; k++) {
    // Keys are marked pending before every call, so each of the ten runs resolves them again.
    ClavesPendientes = 1;
    if (!AsignaClav()) return 1;
  }
  std::printf("AsignaClav: %.1f ms per call\n", Milisegundos(t0) / veces);

  t0 = std::chrono::steady_clock::now();
  long suma = 0;
  // The three loops add up class time for every entity. The printout reports the sum in half
  // hours.
  for (int g = 0; g < NumGrupos; g++) suma += HorasClaseGrupo(g);
  for (int t = 0; t < NumProfesores; t++) suma += HorasClaseProfesor(t);
  for (int r = 0; r < NumAulas; r++) suma += HorasClaseAula(r);
  std::printf("HorasClase of every group, teacher and room: %.1f ms (%ld half hours)\n", Milisegundos(t0), suma);

  t0 = std::chrono::steady_clock::now();
  for (int t = 0; t < NumProfesores; t++) {
    int h, x, p;
    // Only the count returned in h is added to the sum; x and p are ignored.
    CuentaHuecos(Profesores, t, &h, &x, &p);
    suma += h + CuentaCeldasLibres(Profesores[t].Cuadro, Profesores[t].CodigoPref);
  }
  std::printf("CuentaHuecos and CuentaCeldasLibres of every teacher: %.3f ms\n", Milisegundos(t0));

  // The worst a flexible connection asks: a level of 20 lines of which one never fits, so
  // every ordering of three phases is tried.
  for (int i = 3000; i < 3021; i++) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    Escribir(l.ASIG, "AS1");
    Escribir(l.GRUP, "G1");
    Escribir(l.PROF, i == 3000 ? "P0" : i == 3020 ? "P0" : "P" + std::to_string(i - 2990));
    Escribir(l.SESI, "11");
    Escribir(l.SESICON, i == 3000 ? "9999211" : "1");  // line 3000 fills all 40 columns
    l.NCONFLEX = 900;
    l.NIVELCON = i == 3000 ? 1 : 2;
    NumLineasAsig = i + 1;
  }
  t0 = std::chrono::steady_clock::now();
  ClavesPendientes = 1;
  if (!AsignaClav()) return 1;
  std::printf("AsignaClav with a flexible level that never fits: %.1f ms\n", Milisegundos(t0));
  // The auxiliary line arrays are freed before the model itself.
  LiberarLineasAux();
  LiberarModelo();
  return 0;
}
