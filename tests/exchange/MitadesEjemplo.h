#pragma once
// Two halves of the example school as two data set files: the first holds the groups of the
// first cycle of ESO (1st and 2nd), the second the rest; each with their lines, connections
// and sessions, and both with every subject, teacher, room and Pr/Gr/As line. Merged with
// both starting at hour 1 they give the example school back.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Modelo.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"

const std::string kEjemplo = std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT";

namespace mitades {

inline int32_t Nuevo(const std::vector<int32_t>& t, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < t.size() && t[static_cast<size_t>(i)] >= 0 ? t[static_cast<size_t>(i)]
                                                                                     : NO_USADO;
}

// The groups a half keeps, with their lines, the connections of those lines and their
// sessions; subjects, teachers, rooms and Pr/Gr/As lines stay in both halves. The second
// half has no data-set comments, so that the merge does not hold them twice.
inline ImagenDatos Mitad(const ImagenDatos& todo, const std::function<bool(const TEntidad&)>& quedar, bool primera) {
  ImagenDatos m = todo;
  std::vector<int32_t> grupo(todo.grupos.size(), -1), linea(todo.lineas.size(), -1),
      sesion(todo.sesiones.size(), -1);
  m.grupos.clear();
  for (size_t i = 0; i < todo.grupos.size(); i++) {
    if (todo.grupos[i].Numero == NO_USADO || !quedar(todo.grupos[i])) continue;
    grupo[i] = static_cast<int32_t>(m.grupos.size());
    m.grupos.push_back(todo.grupos[i]);
    m.grupos.back().Numero = grupo[i];
  }
  std::set<int> conexiones;
  m.lineas.clear();
  for (size_t i = 0; i < todo.lineas.size(); i++) {
    TLineaAsig l = todo.lineas[i];
    if (Nuevo(grupo, l.IdxGrupo) == NO_USADO) continue;
    l.Numero = linea[i] = static_cast<int32_t>(m.lineas.size());
    l.IdxGrupo = Nuevo(grupo, l.IdxGrupo);
    for (int16_t c : {l.NCON, l.NCONFLEX})
      if (EsConexion(c)) conexiones.insert(c);
    m.lineas.push_back(l);
  }
  m.sesiones.clear();
  for (size_t i = 0; i < todo.sesiones.size(); i++)
    if (Nuevo(linea, todo.sesiones[i].Linea) != NO_USADO)
      sesion[i] = static_cast<int32_t>(m.sesiones.size()), m.sesiones.push_back(todo.sesiones[i]);
  for (TSesion& s : m.sesiones) {
    s.Linea = Nuevo(linea, s.Linea);
    s.Grupo = Nuevo(grupo, s.Grupo);
    s.GrupoReal = Nuevo(grupo, s.GrupoReal);
    s.Siguiente = Nuevo(sesion, s.Siguiente);
  }
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    if (!conexiones.count(n)) {
      m.conexiones[static_cast<size_t>(n)].Filas = m.conexiones[static_cast<size_t>(n)].Columnas = 0;
      m.matrices[static_cast<size_t>(n)].clear();
    }
    for (TCeldaDistrib& c : m.matrices[static_cast<size_t>(n)]) {
      if (c.Linea != NO_USADO) c.Linea = Nuevo(linea, c.Linea);
      if (c.Sesion >= 0) c.Sesion = Nuevo(sesion, c.Sesion) == NO_USADO ? -1 : Nuevo(sesion, c.Sesion);
    }
  }
  if (!primera) {
    m.comentarioDatos.assign(m.comentarioDatos.size(), '\0');
    m.comentarioSolucion.assign(m.comentarioSolucion.size(), '\0');
  }
  m.cab[CAB_GRUPOS] = static_cast<int32_t>(m.grupos.size());
  m.cab[CAB_LINEAS] = static_cast<int32_t>(m.lineas.size());
  m.cab[CAB_ULTIMA_SESION] = static_cast<int32_t>(m.sesiones.size()) - 1;
  return m;
}

}  // namespace mitades

// A data set image written as a file, as the program writes one (the model then holds it).
inline std::string EscribirImagen(ImagenDatos img, const std::string& ruta) {
  InstalarImagenDatos(img);
  EXPECT_EQ(EscribirCopiaDatos(ruta), 1);
  return ruta;
}

// The two halves written in `carpeta`: their paths.
inline std::pair<std::string, std::string> EscribirMitadesEjemplo(const std::string& carpeta) {
  ImagenDatos todo;
  EXPECT_TRUE(CargarArchivoDatos(kEjemplo, todo));
  auto primerCiclo = [](const TEntidad& g) {
    return std::string(g.NIVEL) == "ESO" && (g.CURSO[0] == '1' || g.CURSO[0] == '2');
  };
  auto resto = [&](const TEntidad& g) { return !primerCiclo(g); };
  return {EscribirImagen(mitades::Mitad(todo, primerCiclo, true), carpeta + "/ciclo1.dat"),
          EscribirImagen(mitades::Mitad(todo, resto, false), carpeta + "/resto.dat")};
}
