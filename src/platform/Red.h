#pragma once
// FTP (passive) and HTTP transfers through libcurl, in the program's one thread: a transfer
// runs inside the handler that started it and calls its progress hook between steps, at
// least every 50 ms; the hook shows the progress, pumps the window messages and may cancel.
//
// The account's password goes to libcurl alone: it is never part of a URL, an error text or
// anything logged.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A server and the account to log in with.
struct DatosServidor {
  std::string anfitrion;  // host name or address, without scheme or path
  int puerto = 0;         // 0: the protocol's own (FTP 21, HTTP 80)
  std::string usuario;
  std::string clave;
  int esperaConexionMs = 15000;  // connecting and logging in
  int esperaRespuestaS = 30;     // the server silent this long ends the transfer
};

// Bytes done and expected (0 when not known yet); returning false cancels the transfer.
using AvisoProgreso = std::function<bool(int64_t hecho, int64_t total)>;

enum class FalloRed { Ninguno, Ajustes, Conexion, Servidor, Local, Cancelado, Demasiado };

// A name the server can be asked for: not empty, not "." or "..", no separator and no
// control character. Folders and files of the FTP operations must pass it.
bool NombreRemotoValido(const std::string& nombre);

// The text as a query value: every byte but letters, digits and "-._~" as %XX.
std::string CodificarUrl(const std::string& texto);

struct TransferenciaCurl;

// What the FTP and HTTP clients share: the server, the progress hook, the connection and the
// outcome of the last operation.
class ClienteRed {
 public:
  void PonerProgreso(AvisoProgreso aviso) { aviso_ = std::move(aviso); }
  // What the last failed operation met, and a text for the user (the server's or libcurl's
  // words, never the password).
  FalloRed Fallo() const { return fallo_; }
  const std::string& Error() const { return error_; }

 protected:
  explicit ClienteRed(DatosServidor servidor);
  ~ClienteRed();
  ClienteRed(const ClienteRed&) = delete;
  ClienteRed& operator=(const ClienteRed&) = delete;
  // Starts an operation: false (Ajustes) when the host could carry more than a host.
  bool Empezar(const std::string& url, const char* protocolos);
  bool Fallar(FalloRed fallo, const std::string& error);
  // Runs the operation set up; false with Fallo and Error set.
  bool Ejecutar();

  DatosServidor servidor_;
  AvisoProgreso aviso_;
  std::unique_ptr<TransferenciaCurl> e_;
  FalloRed fallo_ = FalloRed::Ninguno;
  std::string error_;
};

// One FTP session. The first operation logs in; later ones reuse the connection. Folders are
// single names under the account's home ("" the home itself).
class ClienteFtp : public ClienteRed {
 public:
  explicit ClienteFtp(DatosServidor servidor) : ClienteRed(std::move(servidor)) {}

  bool Conectar();
  // The detailed listing (LIST) of the folder, line by line, without line ends.
  bool Listar(const std::string& carpeta, std::vector<std::string>& lineas);
  // Uploads a local file. With `reemplazoSeguro` the bytes go to "<nombre>.part" first and
  // replace `nombre` only once they are all there, so a broken transfer leaves the old file.
  bool Subir(const std::string& carpeta, const std::string& nombre, const std::string& rutaLocal,
             bool reemplazoSeguro);
  // Downloads into `rutaLocal`, which is replaced only by a whole file of at most `maxBytes`.
  bool Bajar(const std::string& carpeta, const std::string& nombre, const std::string& rutaLocal, int64_t maxBytes);
  bool Borrar(const std::string& carpeta, const std::string& nombre);
  // Quits the session (the destructor does too); a later operation logs in again.
  void Cerrar();

 private:
  bool ExigirNombre(const std::string& nombre);
  bool Preparar(const std::string& carpeta, const std::string& nombre);
};

// HTTP requests to one web server with one account (basic authentication when a user is set).
class ClienteHttp : public ClienteRed {
 public:
  explicit ClienteHttp(DatosServidor servidor) : ClienteRed(std::move(servidor)) {}
  // The name the requests give as their user agent ("" none).
  void PonerAgente(std::string agente) { agente_ = std::move(agente); }
  // POST with an empty form body to `rutaConsulta` (path and query, already encoded); the
  // answer's body, of at most `maxBytes`. An answer with an error status is a failure.
  bool Post(const std::string& rutaConsulta, std::string& respuesta, int64_t maxBytes = 65536);

 private:
  std::string agente_;
};
