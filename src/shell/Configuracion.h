#pragma once
// The settings files. Two binary files share one layout: the program settings
// "VANTOREL.CFG" in the program folder (read at start, written at the end), which also
// keep the last data folder, the language and the recent files, and a data set's own
// `<name>.CFG` beside its `<name>.DAT` (read before the data set file, written after it).
// "Vantorel.ini" keeps the folder the open and save dialogs start in (section "Path").
//
// A file whose marker is foreign or of another version is deleted without a message:
// the program settings then start from their defaults, a data set's keep the current
// ones. A short file leaves the fields it lacks as they were. A name that would lead out
// of the program folder (backup name, language, template folder) is refused and the
// value it would have replaced is kept.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Dialogos.h"

constexpr int CONFIG_PROGRAMA = 1;
constexpr int CONFIG_DATOS = 2;

constexpr int TAM_MARCA_CONFIG = 20;
constexpr int TAM_CONFIG_DATOS = 21986;     // a data set's .CFG
constexpr int TAM_CONFIG_PROGRAMA = 23546;  // VANTOREL.CFG: the same and the six recent files

// Stored field sizes, terminator included, of the texts the backup and language dialogs edit.
constexpr int LARGO_RESPALDO = 256;
constexpr int LARGO_IDIOMA = 41;

// Settings kept in these files that belong to no other unit's globals.
extern std::string PlantillaActual;    // current template folder under "Plantillas" (at most 40)
extern DatosFuente FuenteRejilla;      // font of the data and timetable grids
extern int32_t AnchoPanelInfo, AltoPanelSol, AlturaSolGuardada;  // main window panels
extern int32_t ValorSinUsoConfig;      // stored, used by nothing
extern int32_t PosSplitNomAsgPl, PosSplitCursosPl;  // splitters of the templates window
extern int32_t PesoHuecos, PesoProhib, PesoPrefer, PesoPonder, PesoAlter;  // advanced generation
extern uint8_t Sincro;                 // check box CBSincro

// The file of a mode: VANTOREL.CFG in DirPrograma, or ArchivoActual with the extension
// "CFG" (this refreshes the parts of ArchivoActual). Names matched without regard to case.
std::string RutaConfiguracion(int modo);

// Program-settings defaults (first run, or a file refused).
void ConfiguracionPorDefecto();

// Reads the settings file of the mode; the program mode applies the defaults first.
// True when a file with a sound marker was read (wholly or as far as it went).
bool LeerConfiguracion(int modo);
// Writes the settings file of the mode (a temporary file that then replaces it); false, and
// nothing reported, when it cannot: the file keeps the settings it held.
bool SalvarConfiguracion(int modo);

// The whole image of the settings of a mode, as SalvarConfiguracion writes it, and its
// reading from bytes (the marker checked first). The seams of the two above.
std::string ImagenConfiguracion(int modo);
bool LeerImagenConfiguracion(const std::string& bytes, int modo);

// The main window's panel sizes checked against the window they are shown in: a side-panel
// width outside 1 .. width - 1 becomes AnchoPanelInfoInicial, a solution-panel height outside
// 1 .. height - 1 becomes half the height (AlturaSolGuardada with it).
void AjustarPanelesConfiguracion(int32_t anchoVentana, int32_t altoVentana);
// The side panel of a first layout: the window's width - 500.
int32_t AnchoPanelInfoInicial(int32_t anchoVentana);

// The main window's side of the settings files: after every reading (whether a file was read
// or not) the "Sincro" box, the reorganisation mark and the panels take the values read;
// before every writing Sincro is taken from the box. Installed by the main window.
struct EnlaceVentanaConfiguracion {
  std::function<void()> TrasLeer;
  std::function<void()> AntesDeEscribir;
};
void InstalarEnlaceVentanaConfiguracion(EnlaceVentanaConfiguracion enlace);

// A plain file or folder name that stays where it is put: not empty, no separator, no
// drive, no "..".
bool EsNombreSimple(const std::string& nombre);

// Key "Path" of section "Path" of Vantorel.ini in DirPrograma: the folder the open and
// save dialogs start in (DirPrograma when missing). Kept as our files keep a path
// (RutaParaGuardar, platform/Rutas.h), as is the folder in VANTOREL.CFG.
std::string LeerCarpetaIni();
void GuardarCarpetaIni(const std::string& carpeta);
