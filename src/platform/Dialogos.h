#pragma once
// The one door to every modal question the program asks: message boxes, input boxes and
// the open/save/folder/colour/font/print dialogs. The windows install a Qt answerer at
// start-up; tests queue answers instead, so nothing modal ever blocks a test.
// Texts are Windows-1252 bytes, like every text of the model; the paths the file and folder
// dialogs take and give (`valor`, and the print dialog's file) are the system's own bytes
// (platform/Rutas.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TipoDialogo { Mensaje, Entrada, AbrirArchivo, GuardarArchivo, Carpeta, Color, Fuente, Imprimir };
enum class IconoDialogo { Ninguno, Informacion, Advertencia, Atencion, Pregunta, Error };

// Buttons of a message box, and the button that answered it.
enum BotonDialogo : int {
  BotonOk = 1, BotonCancelar = 2, BotonSi = 4, BotonNo = 8, BotonAbortar = 16, BotonReintentar = 32, BotonIgnorar = 64
};

struct DatosFuente {
  std::string nombre = "Arial";
  int32_t tamano = 8;      // points
  int32_t estilo = 0;      // 1 bold, 2 italic, 4 underline, 8 strike-out
  uint32_t color = 0;      // 0x00BBGGRR
};

// What the print dialog chose: the printer (empty: the default one), or a file to print
// into; the pages from and to (0: all) and the copies.
struct DatosImpresora {
  std::string impresora;
  std::string archivo;  // a path
  int32_t desde = 0, hasta = 0;
  int32_t copias = 1;
};

struct PeticionDialogo {
  TipoDialogo tipo = TipoDialogo::Mensaje;
  std::string titulo;
  std::string texto;       // message, or the prompt of an input box
  std::string valor;       // proposed input; file name or folder: a path
  std::string filtro;      // file dialogs: "Description (*.DAT)|*.DAT|..."
  IconoDialogo icono = IconoDialogo::Ninguno;
  int botones = BotonOk;
  uint32_t color = 0;
  DatosFuente fuente;
  int32_t paginas = 0;     // print dialog: pages of the document
};

struct RespuestaDialogo {
  int boton = BotonCancelar;  // BotonOk / BotonSi ... ; BotonCancelar when dismissed
  std::string valor;          // typed text; chosen file or folder: a path
  uint32_t color = 0;
  DatosFuente fuente;
  DatosImpresora impresora;
};

using AnswererDialogos = std::function<RespuestaDialogo(const PeticionDialogo&)>;

// Asks the installed answerer; with none installed (headless use) the question is
// recorded and answered from the queue, or dismissed when the queue is empty.
RespuestaDialogo PreguntarDialogo(const PeticionDialogo& peticion);
void InstalarAnswererDialogos(AnswererDialogos answerer);

// Test seam: queued answers are used first, before any installed answerer.
void EncolarRespuesta(const RespuestaDialogo& respuesta);
void EncolarBoton(int boton);
const std::vector<PeticionDialogo>& PeticionesHechas();
void LimpiarDialogos();  // empties the queue and the record

// Conveniences over PreguntarDialogo.
int MensajeDlg(const std::string& texto, const std::string& titulo, IconoDialogo icono, int botones = BotonOk);
bool InputQuery(const std::string& titulo, const std::string& prompt, std::string& valor);
bool DialogoArchivo(TipoDialogo tipo, const std::string& titulo, const std::string& filtro, std::string& ruta);
// The font dialog opened on `fuente`; true (and `fuente` the one chosen) when accepted.
bool DialogoFuente(DatosFuente& fuente);
