#pragma once
// Fixture for the department lines: the data module in a fresh program folder, and helpers
// that put groups, teachers and department lines into the model.
#include <string>

#include "dataentry/LineasPrueba.h"
#include "dataentry/TablasDepart.h"
#include "model/Error.h"

class DepartPrueba : public LineasPrueba {
 protected:
  void SetUp() override {
    LineasPrueba::SetUp();
    VaciarTablaErrores();
    HayErrores = 0;
  }
  static void Grupo(int slot, const std::string& abrev, const std::string& nivel, const std::string& curso,
                    const std::string& letra) {
    Entidad(Grupos, NumGrupos, slot, abrev, 10 * (slot + 1));
    PonerCadena(Grupos[slot].NIVEL, nivel);
    PonerCadena(Grupos[slot].CURSO, curso);
    PonerCadena(Grupos[slot].GRUPO, letra);
  }
  static void Profesor(int slot, const std::string& abrev, const std::string& depart) {
    Entidad(Profesores, NumProfesores, slot, abrev, 10 * (slot + 1));
    PonerCadena(Profesores[slot].DEPART, depart);
    PonerCadena(Profesores[slot].NOMBRE, "Nombre de " + abrev);
  }
  // An active department line shown as row n, its subject resolved.
  static TLineaAsigDepart& LineaDepart(int slot, const std::string& dep, const std::string& asig,
                                       const std::string& nivel, const std::string& curso, const std::string& nhoras,
                                       const std::string& sesi, int ngrupos, const std::string& grupos = "") {
    TLineaAsigDepart& l = LineasAsigDepart[slot];
    VaciarLineaAsigDepart(l);
    l.Numero = slot;
    l.MARCA = 1;
    PonerCadena(l.DEPART, dep);
    PonerCadena(l.ASIG, asig);
    l.IdxAsig = BuscaAsignatura(l.ASIG, -1);
    PonerCadena(l.NIVEL, nivel);
    PonerCadena(l.CURSO, curso);
    PonerCadena(l.NHORAS, nhoras);
    PonerCadena(l.SESI, sesi);
    l.NGRUPOS = ngrupos;
    PonerCadena(l.GRUPOS, grupos);
    NumLineasAsigDepart = std::max(NumLineasAsigDepart, slot + 1);
    PonerNumeroLineaDepart(slot, slot + 1);
    return l;
  }
  // Teacher t (from 0) of a department line, resolved as a read of its row resolves it.
  static void ProfLinea(TLineaAsigDepart& l, int t, const std::string& abrev, int ngr, const std::string& gr = "") {
    PonerCadena(l.PR[t], abrev);
    CuentaBusqueda = &NumProfesores;
    const int32_t p = BuscaEntidad(Profesores, l.PR[t], -1);
    l.IdxProf[t] = p == INDETERMINADO ? NO_USADO : p;
    l.NGR[t] = ngr;
    PonerCadena(l.GR[t], gr);
  }
  // The texts of the error rows that name a line.
  static std::vector<std::string> Hallazgos() {
    std::vector<std::string> r;
    for (const TFilaError& f : FilasErrores())
      if (f.Linea >= 0) r.push_back(f.Texto);
    return r;
  }
  static int LineasEnUso() {
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].Numero != NO_USADO && LineasAsig[i].ASIG[0] != '\0';
    return n;
  }
};
