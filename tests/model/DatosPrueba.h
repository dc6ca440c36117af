#pragma once
// A small clean data set for the consistency checks: three subjects, three groups, three
// teachers and three rooms (the third of each used by no line), two lines, and per-line
// working records so that every line has a row in its table. Every check of it is silent.
#include <cstring>
#include <vector>

#include "model/Error.h"
#include "model/Modelo.h"
#include "model/ModeloPrueba.h"
#include "support/EscuelaModelo.h"

inline void PonerTexto(char* destino, size_t tam, const char* texto) {
  std::memset(destino, 0, tam);
  std::strncpy(destino, texto, tam - 1);
}
#define PONER(campo, texto) PonerTexto(campo, sizeof(campo), texto)

inline void PonerAsignatura(int i, const char* abrev) {
  NuevaAsignatura(abrev, i);
  PONER(NomAsigs[i].NOMBRE, abrev);
  NomAsigs[i].POND = 1;
}

// Entities numbered 10, 20, 30 ... on the screen.
inline void PonerEntidad(TEntidad* arr, int32_t& cuenta, int i, const char* abrev) {
  NuevaEntidad(arr, cuenta, abrev, i);
  arr[i].N = 10 * (i + 1);
}

inline void PonerGrupo(int i, const char* abrev, const char* nivel, const char* curso, const char* grupo) {
  PonerEntidad(Grupos, NumGrupos, i, abrev);
  TEntidad& g = Grupos[i];
  PONER(g.NIVEL, nivel);
  PONER(g.CURSO, curso);
  PONER(g.GRUPO, grupo);
}

inline void PonerLinea(int i, const char* asig, const char* grup, const char* prof, const char* aula,
                       const char* nhoras, const char* sesi) {
  NuevaLinea(asig, grup, prof, aula, i);
  PONER(LineasAsig[i].NHORAS, nhoras);
  PONER(LineasAsig[i].SESI, sesi);
}

// Per-line working records as the key resolution leaves them, owned by the test.
class LineasAuxPrueba {
 public:
  LineasAuxPrueba() : datos_(10000 + 5) { LineasAux = datos_.data(); }
  ~LineasAuxPrueba() { LineasAux = nullptr; }

 private:
  std::vector<TLineaAux> datos_;
};

// The records of the data set, into a cleared model.
inline void PonerDatosLimpios() {
  PonerAsignatura(0, "MAT");
  PonerAsignatura(1, "LEN");
  PonerAsignatura(2, "FIS");
  PonerGrupo(0, "1A", "1", "ESO", "A");
  PonerGrupo(1, "1B", "1", "ESO", "B");
  PonerGrupo(2, "2A", "2", "ESO", "A");
  PonerEntidad(Profesores, NumProfesores, 0, "P1");
  PonerEntidad(Profesores, NumProfesores, 1, "P2");
  PonerEntidad(Profesores, NumProfesores, 2, "P3");
  PonerEntidad(Aulas, NumAulas, 0, "A1");
  PonerEntidad(Aulas, NumAulas, 1, "A2");
  PonerEntidad(Aulas, NumAulas, 2, "A3");
  PonerLinea(0, "MAT", "1A", "P1", "A1", "3", "21");
  PonerLinea(1, "LEN", "1B", "P2", "A2", "2", "11");
}

inline void CrearDatosLimpios() {
  ReiniciarModeloPrueba();
  PonerDatosLimpios();
  InstalarLectorIdsTabla(nullptr);
  VaciarTablaErrores();
  ErroresEnTablas = 0;
  ValidacionActiva = 1;
}

// The findings of the errors table: every row but the section headers.
inline std::vector<TFilaError> Hallazgos() {
  std::vector<TFilaError> r;
  for (const TFilaError& f : FilasErrores())
    if (f.Linea != -1 || f.Item != -1) r.push_back(f);
  return r;
}
