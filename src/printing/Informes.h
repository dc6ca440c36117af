#pragma once
// Which report the print command makes, decided from where the user is: the incidents
// window, the data-entry window's errors grid or page, or the solution window's page.
#include <string>

enum class TipoInforme {
  Ninguno,
  Listas,        // list of a table: incidents, errors or the page's table
  ConexPrint,    // list of connections
  EstructPr,     // teachers, groups or rooms with the subjects of each
  Listasb,       // preference summary
  Listasc,       // Pr/Gr/As tables
  Listasd,       // session lists of the solution window
  ListasE,       // teacher information and availability
  Horario,       // timetables of the current teacher, group or room
  Horarios,      // the all-entity timetables
};

// Where the print command was given. Page names are the pages' component names.
struct ContextoImpresion {
  bool incidenciasActiva = false;   // the incidents window is the active window
  bool datosActual = false;         // the data-entry window's tools are shown
  bool solucActual = false;         // the solution window's tools are shown
  bool erroresConFoco = false;      // the data-entry window's errors grid has the focus
  std::string paginaDatos;          // active page of the data-entry window
  std::string paginaSoluc;          // active page of the solution window
  std::string paginaOtros;          // active page of its "Otros informes" pages
};

// The report for the context. On the teachers, groups and rooms pages of the data-entry
// window the user is asked whether to include the subjects (Yes: the structure report).
TipoInforme ElegirInforme(const ContextoImpresion& contexto);
