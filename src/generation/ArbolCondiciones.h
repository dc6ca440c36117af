#pragma once
// The conditions tree of the run dialog, as plain data: its file layout ("nodos1.tvw" for
// normal generation, "nodos2.tvw" for advanced generation, both in the program folder), the
// ten groups and their options, and the mapping between the checked options and the run
// settings. The dialog shows the tree; everything that decides something lives here.
#include <cstdint>
#include <string>
#include <vector>

#include "generation/Ajustes.h"
#include "generation/ModoGeneracion.h"

// One node: a group (top level, no check box) or one of its options (a radio button).
// Texts and keys are Windows-1252 bytes.
struct TNodoArbol {
  std::string Texto;
  std::string Clave;   // the string datum that names the node
  std::string Clave2;  // second string datum, unused by the program
  int32_t Imagen = -1, ImagenSel = -1, ImagenEstado = -1, Superpuesta = -1;
  uint8_t TipoCasilla = 0;  // 0 none (groups), 2 radio button (options)
  bool Marcado = false, Atenuado = false, Expandido = false;
  int32_t Dato = 0;
  std::vector<TNodoArbol> Hijos;
};
using TArbol = std::vector<TNodoArbol>;

// File layout: int32 count of top-level nodes, then every node followed by its children.
// Reading refuses a short, damaged or absurd file (false, `arbol` untouched).
bool LeerArbolTvw(const std::string& ruta, TArbol& arbol);
bool LeerArbolTvwDeBytes(const std::string& bytes, TArbol& arbol);
std::string ArbolTvwABytes(const TArbol& arbol);
bool EscribirArbolTvw(const std::string& ruta, const TArbol& arbol);

// The trees the program ships: `avanzada` false gives the normal tree (no "Mostrar Cambios"
// group), true the advanced one (all ten groups).
TArbol ArbolCondicionesInstalado(bool avanzada);
// Writes "nodos1.tvw" and "nodos2.tvw" into `carpeta`; false when a file cannot be written.
bool EscribirArbolesInstalados(const std::string& carpeta);

// The ten groups, in the order the settings are read.
enum TGrupoCondicion : int {
  COND_PONDERACION, COND_ALTERNANCIA, COND_CONTIGUIDAD, COND_PREFERENCIAS, COND_PROHIBICIONES,
  COND_MOSTRAR_CAMBIOS, COND_PONDERADAS, COND_MITAD_HORA, COND_CAMBIO_EDIFICIO, COND_MINIMO_PROFESOR,
  NUM_GRUPOS_CONDICION
};

struct TOpcionCondicion {
  const char* Clave;        // key of the option node as the tree gives it
  const char* Traduccion;   // translation key, or null: the text of the file stays
  const char* PorDefecto;   // Spanish default of the translation
  int32_t Imagen;
};
struct TGrupoCondicionDef {
  const char* Clave;       // key of the group node (compared without regard to case)
  const char* Traduccion;  // translation key of the caption
  const char* PorDefecto;
  int32_t Imagen;          // the group's image in the shipped tree
  std::vector<TOpcionCondicion> Opciones;
};
const TGrupoCondicionDef& DefinicionGrupo(int grupo);

// What the tree reads and writes: the run's settings, and the half-hour option, which the
// data set keeps (SesionesMitadHora) and the search reads from there.
struct TAjustesArbol {
  TAjustesEjecucion& Ejecucion;
  int32_t& SesionesMitadHora;
};

// The option index the settings give for a group; -1 when they match no option.
int OpcionDeAjustes(const TAjustesArbol& a, int grupo);
// What the reading of a group needs besides the option: the mode (contiguity Si ends at
// level 1 for the move modes), the review phase and whether half hours are in use.
struct TContextoCondiciones {
  TModoGeneracion Modo = TModoGeneracion::Ninguno;
  int FaseRepaso = 0;
  int MediasHoras = 0;
};
// Sets the settings of a group from its checked option (-1: none checked, nothing changes).
void AplicarOpcion(const TAjustesArbol& a, int grupo, int opcion, const TContextoCondiciones& c);

// The top-level node of a group, found by key; null when the tree lacks it.
TNodoArbol* BuscarGrupo(TArbol& arbol, int grupo);
// The checked option of a group node; -1 when none is checked.
int OpcionMarcada(const TNodoArbol& grupo);
// Checks one option and unchecks its siblings; the group shows that option's image.
void MarcarOpcion(TNodoArbol& grupo, int opcion);

// Checks every group's option from the settings (a group missing from the tree is skipped).
void MarcarArbolDesdeAjustes(TArbol& arbol, const TAjustesArbol& a);
// Reads every present group's checked option into the settings, in the order of the groups;
// without half hours in use the half-hour group reads as No and shows No checked.
void LeerAjustesDeArbol(TArbol& arbol, const TAjustesArbol& a, const TContextoCondiciones& c);
