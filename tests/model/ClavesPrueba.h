#pragma once
// Fixture for tests of key resolution and connection distributions: a cleared model with a
// few names to refer to, and helpers that type lines as a user would.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/Claves.h"
#include "model/Distribucion.h"
#include "model/ModeloPrueba.h"
#include "platform/Dialogos.h"
#include "support/EscuelaModelo.h"

class ClavesPrueba : public ModeloPrueba {
 protected:
  void SetUp() override {
    ModeloPrueba::SetUp();
    LiberarLineasAux();
    ClavesPendientes = 1;
    ConexionRecalculo = NO_USADO;
    for (int32_t& e : EstadoCombinacion) e = 0;
    for (uint8_t& c : LineasConexion) c = 0;
    LimpiarDialogos();
  }
  void TearDown() override {
    LiberarLineasAux();
    LimpiarModelo();  // releases member lists and matrices
  }

  static int Asignatura(const std::string& abrev) {
    const int i = NuevaAsignatura(abrev);
    NomAsigs[i].POND = 1;
    return i;
  }
  static int Grupo(const std::string& abrev, const std::string& nivel = "", const std::string& curso = "") {
    const int g = NuevoGrupo(abrev);
    Escribir(Grupos[g].NIVEL, nivel);
    Escribir(Grupos[g].CURSO, curso);
    return g;
  }
  static int Profesor(const std::string& abrev) { return NuevoProfesor(abrev); }
  static int Aula(const std::string& abrev) { return NuevaAula(abrev); }

  // A line as typed: subject, group, teacher, one room, sessions and connected sessions.
  static int Linea(const std::string& asig, const std::string& grup, const std::string& prof,
                   const std::string& aula = "", const std::string& sesi = "", const std::string& sesicon = "",
                   int ncon = NO_USADO, int nconflex = NO_USADO, int nivel = NO_USADO) {
    const int i = NuevaLinea(asig, grup, prof, aula);
    TLineaAsig& l = LineasAsig[i];
    Escribir(l.SESI, sesi);
    Escribir(l.SESICON, sesicon);
    l.NCON = static_cast<int16_t>(ncon);
    l.NCONFLEX = static_cast<int16_t>(nconflex);
    l.NIVELCON = static_cast<int16_t>(nivel);
    return i;
  }

  static const TCeldaDistrib& CeldaEn(int n, int fila, int columna) {
    const TCeldaDistrib* c = ObtenerCeldaDistrib(n, fila, columna);
    EXPECT_NE(c, nullptr);
    static TCeldaDistrib vacia = CeldaDistribVacia();
    return c != nullptr ? *c : vacia;
  }
  // A row of a matrix written as text, one character per column over `ancho` columns: '.'
  // empty, '-' a gap inside a group, otherwise the letter of the line (a = line 0, ...) in
  // upper case for a unit that continues a session.
  static std::string Fila(int n, int fila, int ancho) {
    std::string r;
    for (int k = 0; k < ancho; k++) {
      const TCeldaDistrib& c = CeldaEn(n, fila, k);
      if (c.Linea == NO_USADO) r += c.Unidad == 1 ? '-' : '.';
      else r += static_cast<char>((c.OrdenUnidad >= 1 ? 'A' : 'a') + c.Linea);
    }
    return r;
  }
  // The block numbers of the summary row ('.' for none).
  static std::string Bloques(int n, int ancho) {
    std::string r;
    for (int k = 0; k < ancho; k++) {
      const int b = CeldaEn(n, Conexiones[n].Filas, k).Unidad;
      r += b == 255 ? '.' : static_cast<char>('0' + b);
    }
    return r;
  }
};
