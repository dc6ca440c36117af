#include "dataentry/AnadirEntidades.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "dataentry/TablasDatos.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace {

constexpr int LARGO_CUADRO = 200;  // marks in CUAD1 and in CUAD2

// The tables and fields of one kind of add dialog.
struct Altas {
  Tabla& trabajo;    // the working table of the data module
  Tabla& temporal;   // its scratch twin, shown in the dialog's grid
  TEntidad* registros;
  int32_t capacidad;
  std::vector<const char*> textos;   // copied as text, both ways
  std::vector<const char*> enteros;  // copied as whole numbers
};

Altas De(TipoAltas tipo) {
  TDataMod& dm = *DataMod;
  if (tipo == TipoAltas::Profesores)
    return {dm.TablaProf, dm.TablaProfTemp, Profesores, MaxProfesores,
            {"ABREV", "NOMBRE", "DEPART", "PREF", "CUAD1", "CUAD2"}, {"MAXHDIA", "MINHDIA"}};
  return {dm.TablaAula, dm.TablaAulaTemp, Aulas, MaxAulas, {"ABREV", "NOMBRE", "EDIFICIO", "PREF", "CUAD1", "CUAD2"},
          {"MAXALUM"}};
}

// The row of exactly that abbreviation: the key search pads it to the field's width.
bool BuscarAbreviatura(Tabla& t, const std::string& abrev) { return t.BuscarClave({abrev}); }

void CopiarCampos(const Altas& a, Tabla& desde, Tabla& hacia) {
  for (const char* c : a.textos) hacia.Campo(c).PonerTexto(desde.Campo(c).Texto());
  for (const char* c : a.enteros) hacia.Campo(c).PonerEntero(desde.Campo(c).Entero());
}

int AnchoCampo(Tabla& t, const char* campo) {
  for (const DefCampo& d : t.Campos())
    if (d.nombre == campo) return d.ancho;
  return 0;
}

}  // namespace

void PrepararAltas(TipoAltas tipo) {
  const Altas a = De(tipo);
  Tabla& w = a.trabajo;
  w.Abrir();
  if (w.NumeroRegistros() == 1) {
    w.Primero();
    if (w.Campo("NOMBRE").Texto().empty()) w.Borrar();
  }
  Tabla& s = a.temporal;
  s.Abrir();
  s.DeshabilitarControles();
  s.VaciarTabla();
  w.DeshabilitarControles();
  const uint32_t marca = w.Marcador();
  for (w.Primero(); !w.Eof() && s.NumeroRegistros() < a.capacidad; w.Siguiente()) {
    s.Anadir();
    if (tipo == TipoAltas::Profesores) s.Campo("N").PonerTexto(w.Campo("N").Texto());
    CopiarCampos(a, w, s);
    s.Grabar();
  }
  w.IrAMarcador(marca);
  w.HabilitarControles();
  s.Primero();
  s.HabilitarControles();
}

int AnadirBloqueAltas(TipoAltas tipo, const BloqueAltas& b) {
  const Altas a = De(tipo);
  Tabla trabajo, temporal;
  AbrirCursorPropio(trabajo, a.trabajo, "ABREV");
  AbrirCursorPropio(temporal, a.temporal, "ABREV");
  // An abbreviation longer than the field would be stored cut, and could repeat another.
  const size_t ancho = static_cast<size_t>(std::min(AnchoCampo(trabajo, "ABREV"), AnchoCampo(temporal, "ABREV")));
  Tabla& s = a.temporal;
  s.Abrir();
  int anadidas = 0;
  for (; anadidas < b.Numero; ++anadidas) {
    // Each taken number is a row of one of the tables, so the search ends.
    std::string abrev;
    int h = 1;
    for (;; ++h) {
      char numero[16];
      std::snprintf(numero, sizeof numero, "%02d", h);
      abrev = b.Abrev + numero;
      if (abrev.size() > ancho) break;
      if (!BuscarAbreviatura(trabajo, abrev) && !BuscarAbreviatura(temporal, abrev)) break;
    }
    if (abrev.size() > ancho) break;
    s.Anadir();
    s.Campo("ABREV").PonerTexto(abrev);
    s.Campo("NOMBRE").PonerTexto(b.Nombre + " " + std::to_string(h));
    if (tipo == TipoAltas::Profesores) {
      s.Campo("DEPART").PonerTexto(b.Departamento);
      s.Campo("MAXHDIA").PonerEntero(MaxHorasProfDia);
      s.Campo("MINHDIA").PonerEntero(MinHorasProfDia);
    } else {
      s.Campo("EDIFICIO").PonerTexto(b.Edificio.substr(0, 1));
      s.Campo("MAXALUM").PonerEntero(b.MaxAlumnos);
    }
    s.Campo("CUAD1").PonerTexto(std::string(LARGO_CUADRO, MARCA_LIBRE));
    s.Campo("CUAD2").PonerTexto(std::string(LARGO_CUADRO, MARCA_LIBRE));
    s.Grabar();
  }
  return anadidas;
}

ResultadoAltas EscribirAltas(TipoAltas tipo) {
  const Altas a = De(tipo);
  Tabla& s = a.temporal;
  ResultadoAltas r;
  s.Abrir();
  if (s.EnEdicion()) s.Grabar();
  Tabla w;
  AbrirCursorPropio(w, a.trabajo, "ABREV");
  std::vector<bool> dados(size_t(std::max(a.capacidad, 0)), false);
  const int total = s.NumeroRegistros();
  s.DeshabilitarControles();
  const uint32_t marca = s.Marcador();
  for (s.Primero(); !s.Eof(); s.Siguiente()) {
    if (w.NumeroRegistros() >= a.capacidad) break;
    if (BuscarAbreviatura(w, s.Campo("ABREV").Texto())) {
      w.Editar();
    } else {
      const int32_t slot = RegistroLibre(a.registros, a.capacidad, &dados);
      if (slot < 0) break;
      const int filas = w.NumeroRegistros();
      w.Anadir();
      w.Campo("N").PonerEntero(10 * (filas + 1));
      w.Campo("ID").PonerEntero(slot);
    }
    CopiarCampos(a, s, w);
    w.Grabar();
    ++r.Escritas;
  }
  s.IrAMarcador(marca);
  s.HabilitarControles();
  r.Omitidas = total - r.Escritas;
  return r;
}

void AsegurarDepartamento(const std::string& departamento) {
  if (SinBlancos(departamento).empty()) return;
  Tabla t;
  AbrirCursorPropio(t, DataMod->TablaDepart, "DEP");
  if (t.BuscarClave({departamento})) return;  // the key search is exact: the name padded to the field
  t.Anadir();
  t.Campo("DEP").PonerTexto(departamento);
  t.Grabar();
}
