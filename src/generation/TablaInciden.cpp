/*
 * Keeps the incidents table, created when missing and indexed on NASIG. Each helper opens its own
 * Tabla, works, and closes it, so calls share no state. AnadirFilaInciden keeps one row per line:
 * a line already present, or a row that fails to post (which is then cancelled), returns false.
 */
#include "generation/TablaInciden.h"

#include "platform/Tabla.h"
#include "shell/TablasTrabajo.h"

void AbrirTablaInciden(Tabla& t, const std::string& carpeta) {
  AbrirTablaCreandola(t, EstructuraInciden(), carpeta, "wwTableIncidencias");
  t.EstablecerIndice("NASIG");
  t.Primero();
}

void VaciarTablaInciden(const std::string& carpeta) {
  Tabla t;
  AbrirTablaInciden(t, carpeta);
  t.VaciarTabla();
  t.Cerrar();
}

bool AnadirFilaInciden(const std::string& carpeta, int32_t linea, const std::string& texto) {
  Tabla t;
  AbrirTablaInciden(t, carpeta);
  bool anadida = false, existe = false;
  for (t.Primero(); !t.Eof() && !existe; t.Siguiente()) existe = t.Campo("NASIG").Entero() == linea;
  if (!existe && t.Anadir()) {
    t.Campo("NASIG").PonerEntero(linea);
    t.Campo("TEXTO").PonerTexto(texto);
    anadida = t.Grabar();
    if (!anadida) t.Cancelar();
  }
  t.Cerrar();
  return anadida;
}

std::vector<TFilaIncidencia> LeerTablaInciden(const std::string& carpeta) {
  Tabla t;
  AbrirTablaInciden(t, carpeta);
  std::vector<TFilaIncidencia> filas;
  for (t.Primero(); !t.Eof(); t.Siguiente()) filas.push_back({t.Campo("NASIG").Entero(), t.Campo("TEXTO").Texto()});
  t.Cerrar();
  return filas;
}
