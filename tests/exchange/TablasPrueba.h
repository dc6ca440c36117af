#pragma once
// dBASE tables written and read the way another program would see them, for the exchange
// tests: fields given as "NAME:TYPE" (C10, S, F, L ...), rows as texts in field order.
#include <map>
#include <string>
#include <vector>

#include "platform/Dbf.h"

inline void EscribirTablaAjena(const std::string& ruta, const std::vector<std::string>& campos,
                               const std::vector<std::vector<std::string>>& filas) {
  ContenidoDbf c;
  for (const std::string& s : campos) {
    size_t p = s.find(':');
    c.campos.push_back(Campo(s.substr(0, p), s.substr(p + 1)));
  }
  std::vector<int> desde = Desplazamientos(c.campos);
  for (const auto& fila : filas) {
    std::string registro(size_t(LongitudRegistro(c.campos)), ' ');
    for (size_t i = 0; i < fila.size() && i < c.campos.size(); ++i)
      EscribirTextoCampo(c.campos[i], registro.data() + desde[i], fila[i]);
    c.registros.push_back(registro);
  }
  EscribirDbf(ruta, c);
}

// Every row of a table file, field name -> text (as LeerTextoCampo gives it).
using FilaLeida = std::map<std::string, std::string>;
inline std::vector<FilaLeida> LeerFilas(const std::string& ruta) {
  ContenidoDbf c = LeerDbf(ruta);
  std::vector<int> desde = Desplazamientos(c.campos);
  std::vector<FilaLeida> r;
  for (const std::string& registro : c.registros) {
    FilaLeida f;
    for (size_t i = 0; i < c.campos.size(); ++i) f[c.campos[i].nombre] = LeerTextoCampo(c.campos[i], registro.data() + desde[i]);
    r.push_back(f);
  }
  return r;
}

inline std::vector<std::string> NombresCampos(const std::string& ruta) {
  std::vector<std::string> r;
  for (const DefCampo& d : LeerDbf(ruta).campos) r.push_back(d.nombre);
  return r;
}
