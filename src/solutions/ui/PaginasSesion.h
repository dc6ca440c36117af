#pragma once
// What the session panel and the session editor show alike: the look-ups of a hand
// reassignment, the page "Texto libre" (five lines to type or pick, and the teacher, group
// and room the text is for) and the small distribution grid of the session's line or
// connection.
#include <cstdint>
#include <string>

#include "solutions/DistribucionSesion.h"
#include "solutions/ReasignacionSesion.h"
#include "solutions/TextosLibresPanel.h"

class ComboConsulta;
class QBoxLayout;
class QLabel;
class QPainter;
class QRect;
class QGridLayout;
class QTabWidget;
class QWidget;
class TRejillaDibujo;
struct TEntidad;

// The teacher, group and room look-ups over the data module's lists (teachers and rooms by
// abbreviation and name, groups with their shift, level, course and letter); `aulas` is the
// room list to use. Named by the three names given.
struct LookupsEntidades {
  ComboConsulta* Prof = nullptr;
  ComboConsulta* Grupo = nullptr;
  ComboConsulta* Aula = nullptr;

  void Crear(QWidget* padre, const char* prof, const char* grupo, const char* aula, bool listaAulasOcupadas);
  // Their dialog captions: "Lista de profesores", "Lista de grupos", "Lista de aulas".
  void Titular();
  // What is typed in them: each cut to 10 characters, blanks trimmed at both ends.
  TTextosReasignacion Textos() const;
  void Vaciar();
  void Habilitar(bool si);
  // The one of the kind of `entidades` shows that entity's abbreviation.
  void MostrarEntidad(const TEntidad* entidades, int32_t entidad);
};

// The page "Texto libre": five text boxes over the list of cell texts and the three owners.
struct PaginaTextoLibre {
  ComboConsulta* Textos[5] = {};
  LookupsEntidades Entidades;

  // Built into `pagina` under `rejilla`; the text boxes are named `prefijo` + "1" to "5".
  void Crear(QWidget* pagina, QGridLayout* rejilla, const char* prefijo);
  // The lines and owners typed.
  TTextoTecleado Tecleado() const;
  // Shows record t (its lines and owners); the owner of the view's kind then shows the
  // view's entity.
  void Mostrar(int32_t t, const TEntidad* entidades, int32_t entidad);
  void Vaciar();
};

// What the session panel and the session editor build alike, each laying the session page out
// its own way: the tabs "Sesión" (TabSesion) and "Texto libre" (TabTextoLibre), the labels of
// the session's values, the reassignment look-ups and the small distribution grid.
struct PaginasSesion {
  QTabWidget* PageControl = nullptr;
  QWidget* TabSesion = nullptr;
  QWidget* TabTextoLibre = nullptr;
  QLabel* labNomAsg = nullptr;
  QLabel* labProf = nullptr;
  QLabel* labProfVar = nullptr;
  QLabel* labGrup = nullptr;
  QLabel* labAula = nullptr;
  QLabel* labAulaVar = nullptr;
  QLabel* labses = nullptr;
  QLabel* labdh = nullptr;
  LookupsEntidades Reasignacion;  // wwDBLookupComboDlgProfesLib, ...GruposLib, ...AulasLib
  TRejillaDibujo* DGConex = nullptr;
  PaginaTextoLibre Texto;

  // The tabs in a new PageControl of `padre`, and the values' labels on the session page.
  void CrearPaginas(QWidget* padre);
  // "Reasignar a:" and the look-ups in a row under it, added to `capas`.
  void AnadirReasignacion(QBoxLayout* capas, bool listaAulasOcupadas);
  // "Distribución de las sesiones" and the grid of session unit `sesion` under it.
  void AnadirDistribucion(QBoxLayout* capas, const int32_t& sesion, bool completa);
};

// The small distribution grid: sized for session unit s (with ConexionMostrada) with cells
// of `lado` pixels; hidden when there is nothing to show.
void AjustarRejillaConexion(TRejillaDibujo* rejilla, int32_t s, int lado);
// Paints a cell of it; the editor paints no text and no placed mark.
void PintarCeldaConexion(QPainter& p, const QRect& rect, int32_t s, int32_t columna, int32_t fila, bool completa);
// Paints a cell described (the connection distribution window's cells too).
void PintarCeldaConexion(QPainter& p, const QRect& rect, const TCeldaConexion& c, bool completa);

// The data module's lists the look-ups use, opened when they are not.
void AbrirListasSesion();
