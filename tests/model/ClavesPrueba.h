#pragma once
// Fixture for tests of key resolution and connection distributions: a cleared model with a
// few names to refer to, and helpers that type lines as a user would.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ModeloPrueba.h"
#include "model/Claves.h"
#include "model/Distribucion.h"
#include "platform/Dialogos.h"

// Copies a text into a fixed field, cut to the field (no terminator when it fills it).
template <size_t N>
void Escribir(char (&campo)[N], const std::string& texto) {
  std::memset(campo, 0, N);
  std::memcpy(campo, texto.data(), texto.size() < N ? texto.size() : N);
}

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
    const int i = NumNomAsig++;
    NomAsigs[i].Numero = i;
    NomAsigs[i].POND = 1;
    Escribir(NomAsigs[i].ABREV, abrev);
    return i;
  }
  static int Entidad(TEntidad* arr, int32_t& cuenta, const std::string& abrev) {
    const int i = cuenta++;
    arr[i].Numero = i;
    Escribir(arr[i].ABREV, abrev);
    return i;
  }
  static int Grupo(const std::string& abrev, const std::string& nivel = "", const std::string& curso = "") {
    const int g = Entidad(Grupos, NumGrupos, abrev);
    Escribir(Grupos[g].NIVEL, nivel);
    Escribir(Grupos[g].CURSO, curso);
    return g;
  }
  static int Profesor(const std::string& abrev) { return Entidad(Profesores, NumProfesores, abrev); }
  static int Aula(const std::string& abrev) { return Entidad(Aulas, NumAulas, abrev); }

  // A line as typed: subject, group, teacher, one room, sessions and connected sessions.
  static int Linea(const std::string& asig, const std::string& grup, const std::string& prof,
                   const std::string& aula = "", const std::string& sesi = "", const std::string& sesicon = "",
                   int ncon = NO_USADO, int nconflex = NO_USADO, int nivel = NO_USADO) {
    const int i = NumLineasAsig++;
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    Escribir(l.ASIG, asig);
    Escribir(l.GRUP, grup);
    Escribir(l.PROF, prof);
    Escribir(l.AULA0, aula);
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
