#pragma once
// The data set file <name>.DAT: its file-name state, its reader (every version) and its
// writer (the current version), and the core of the open and save commands.
//
// Reading is done in two steps so that a refused file changes nothing: CargarArchivoDatos
// reads and checks the whole file into an ImagenDatos; InstalarArchivoDatos then replaces
// the data set with it. LeerArchivoDatos does both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ImagenDatos;
enum class ResultadoLectura;

// Full path of the current data set file, and its parts (refreshed by PartirArchivoActual):
// drive (always empty here), folder with final separator, base name, extension with point.
extern std::string ArchivoActual;
extern std::string UnidadArchivo;
extern std::string DirArchivo;
extern std::string NombreArchivo;
extern std::string ExtArchivo;

// Folder of the last data set opened or saved, without final separator (at most 80 bytes
// in the settings file).
extern std::string CarpetaDatos;

// Marker written at the head of data set, settings and solution files.
extern const char* const CabeceraVersion;
// First word of the last data set file read; its ninth character, the layout version, is
// VersionArchivo (model/Globales.h).
extern std::string CabeceraLeida;

// Splits ArchivoActual into UnidadArchivo, DirArchivo, NombreArchivo and ExtArchivo.
void PartirArchivoActual();
// Folder of a path without its final separator ("" when the path has none).
std::string CarpetaDeRuta(const std::string& ruta);
// The name of a path after its last separator (the whole path when it has none).
std::string NombreDeRuta(const std::string& ruta);
// The file `nombre` in the folder of `ruta` (the current folder when the path has none),
// its name found without regard to case.
std::string ArchivoVecino(const std::string& ruta, const std::string& nombre);
// The whole file; false when it cannot be opened.
bool LeerBytesArchivo(const std::string& ruta, std::vector<uint8_t>& bytes);
// While a data set file is read or written: the status line shows "STrabajando" (then ": "
// and the path, when one is given) and the hourglass is on; when it ends the status line is
// emptied, the progress meter goes back to 0 and the cursor to normal.
class AvisoTrabajando {
 public:
  AvisoTrabajando() = default;
  explicit AvisoTrabajando(const std::string& ruta) { Empezar(ruta); }
  ~AvisoTrabajando() { Terminar(); }
  AvisoTrabajando(const AvisoTrabajando&) = delete;
  AvisoTrabajando& operator=(const AvisoTrabajando&) = delete;
  void Empezar(const std::string& ruta);
  void Terminar();

 private:
  bool activo_ = false;
};
// The largest data set file the model can hold: every block at its capacity.
size_t TamanoMaximoArchivoDatos();
// The bytes of a data set file, read whole only once its first bytes hold our marker and its
// size is one a data set can have (`aviso` then starts); otherwise `r` says Incompatible or
// NoCabe and nothing more is read. False when the file cannot be opened or read.
bool LeerArchivoDatosBytes(const std::string& ruta, std::vector<uint8_t>& bytes, ResultadoLectura& r,
                           AvisoTrabajando* aviso = nullptr);
// Two paths name the same file (letters compared without regard to case).
bool MismaRuta(const std::string& a, const std::string& b);

// Reads and checks a data set file; a refusal is reported ("Imposible abrir archivo.",
// "Archivo incompatible.", "Este archivo no cabe en la memoria.") and nothing changes. A file
// that ends before its header says is read as far as it goes, and the user is told where it
// ends ("SArchivoCorto").
bool CargarArchivoDatos(const std::string& ruta, ImagenDatos& img);
// Replaces the open data set by a checked image. `actual` becomes the current file; its
// settings file is read first.
void InstalarArchivoDatos(const std::string& actual, ImagenDatos& img);
// The model part of InstalarArchivoDatos, for an image that no file stands behind (two
// timetables merged): the current file, its settings and the recent files stay as they are.
void InstalarImagenDatos(ImagenDatos& img);
// Both steps: the file at `ruta` (ArchivoActual when empty) becomes the open data set.
// 1 read, 0 refused (the data set that was open stays as it was).
int LeerArchivoDatos(const std::string& ruta = "");

// The model in the current layout ('Q'), as written to a file. The count of free texts
// NumTextos is first set to one past the last text in use (the model changes); writing cuts
// each connection matrix to its used columns and drops the search mark of the sessions, as
// the file keeps them.
std::vector<uint8_t> RecontarTextosYVolcarModelo();
// Writes the model to `ruta` (ArchivoActual when empty). Writing the current file saves the
// data set: both modified flags are cleared, the recent-files list and the data set's
// settings file follow. Writing any other path is a copy (backup, saved state) that leaves
// the flags, the list and the settings as they are. 1 written; 0 refused or failed (reported;
// any previous file at that path is left whole).
int EscribirArchivoDatos(const std::string& ruta = "");
// A copy of the model at `ruta`, whatever the current file is: the backups and the saved
// states (a copy named "anonimo.dat" asks first, as every write does). While the open data
// set is one read cut, a copy meant for the backup file goes to RutaRespaldoCortado().
int EscribirCopiaDatos(const std::string& ruta);
// The open data set is a file that ended before its header said, read as far as it went and
// not saved since.
bool DatosLeidosCortados();

// The model is, byte for byte, the current file as it was last read or saved.
bool DatosComoGuardados();
// "Archivo actual (%s) ha sido modificado. ¿Salvar?" when the data or the solution changed
// since the last save: a modified flag is raised and the model is not what the file holds
// (an edit put back, or a page committed with nothing edited, asks nothing). Yes saves and
// goes on; No goes on; Cancel, or a save that failed, stops (false). `conCancelar` false:
// Yes and No only.
bool PreguntarGuardarCambios(bool conCancelar = true);

// The open command's dialog, starting in the folder kept in Vantorel.ini; false when
// cancelled. A chosen file without the extension .DAT is refused with its message.
bool ElegirArchivoDatos(std::string& ruta);
// After a successful open: the folder of the current file is kept in Vantorel.ini.
void RecordarCarpetaDatos();
// "&Salvar horario": the current file, or "Salvar horario &como..." for the anonymous one.
int SalvarDatos();
// "Salvar horario &como...": a chosen name becomes the current file once it is written
// (a refused or failed write keeps the previous one); the old comments file follows it.
int SalvarDatosComo();
