/*
 * Wraps libcurl for FTP transfers and bodiless HTTP POSTs. ClienteRed owns the server settings and
 * a TransferenciaCurl. Each operation runs Empezar (check the host, reset the handle, set common
 * options), then sets its own options, then calls Ejecutar. Ejecutar pumps the multi handle, calls
 * the progress hook, and turns the libcurl result into a FalloRed and an error text. Received
 * bodies pass through Recibir, which enforces a byte limit; an upload reads from a FILE that
 * Correr closes afterwards.
 */
#include "platform/Red.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

void IniciarCurl() {
  // The function-local static runs the global init only once, even when called from several
  // threads.
  static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)iniciado;
}

// A host name, an address, or an IPv6 address in brackets: nothing that could carry a user,
// a path or another port into the URL.
bool AnfitrionValido(const std::string& h) {
  // 253 is the longest DNS name. Inside brackets only hex digits, ':' and '.' are allowed, and
  // names may use underscores.
  if (h.empty() || h.size() > 253) return false;
  if (h.front() == '[') {
    if (h.back() != ']' || h.size() < 3) return false;
    for (size_t i = 1; i + 1 < h.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(h[i])) && h[i] != ':' && h[i] != '.') return false;
    return true;
  }
  for (unsigned char c : h)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return false;
  return true;
}

std::string Base(const char* esquema, const DatosServidor& s) {
  std::string url = std::string(esquema) + "://" + s.anfitrion;
  // A port of 0 or less leaves the scheme's default port.
  if (s.puerto > 0) url += ":" + std::to_string(s.puerto);
  return url;
}

// Receives a body into a text, refusing more than `maximo` bytes.
struct Recepcion {
  std::string* texto = nullptr;
  std::FILE* archivo = nullptr;
  int64_t recibidos = 0;
  int64_t maximo = 0;
  bool excedido = false;
};

size_t Recibir(char* datos, size_t, size_t n, void* p) {
  auto* r = static_cast<Recepcion*>(p);
  // libcurl takes any return other than n as a write error. With maximo 1048576 and 1048000 bytes
  // already received, a 1000-byte chunk is refused, and excedido lets Clase report Demasiado
  // rather than Local.
  if (r->recibidos + static_cast<int64_t>(n) > r->maximo) {
    r->excedido = true;
    return 0;  // ends the transfer with a write error
  }
  r->recibidos += static_cast<int64_t>(n);
  if (r->texto) r->texto->append(datos, n);
  // A failed file write is also a write error, but with excedido false, so it is classed as Local.
  if (r->archivo && std::fwrite(datos, 1, n, r->archivo) != n) return 0;
  return n;
}

size_t Leer(char* datos, size_t tam, size_t n, void* p) {
  // A return of 0 tells libcurl the upload data has ended.
  return std::fread(datos, tam, n, static_cast<std::FILE*>(p));
}

// Owns a libcurl string list and frees it on Vaciar or destruction.
struct ListaCurl {
  curl_slist* lista = nullptr;
  ListaCurl() = default;
  ListaCurl(const ListaCurl&) = delete;
  ListaCurl& operator=(const ListaCurl&) = delete;
  ~ListaCurl() { Vaciar(); }
  void Anadir(const std::string& s) { lista = curl_slist_append(lista, s.c_str()); }
  void Vaciar() {
    curl_slist_free_all(lista);
    lista = nullptr;
  }
};

}  // namespace

// One easy handle inside its own multi handle: the multi handle keeps the connection (and the
// FTP log-in) from one operation to the next, and lets the loop below pump between steps.
struct TransferenciaCurl {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  Recepcion recepcion;
  ListaCurl cabeceras, ordenes;
  std::FILE* subida = nullptr;
  int64_t totalSubida = 0;

  TransferenciaCurl() {
    IniciarCurl();
    multi = curl_multi_init();
    easy = curl_easy_init();
  }
  ~TransferenciaCurl() {
    Limpiar();
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);  // closes the connection (FTP: QUIT)
  }
  // Clears per-request state, closing an upload file left open by a request that was prepared but
  // never run.
  void Limpiar() {
    if (subida) std::fclose(subida);
    subida = nullptr;
    cabeceras.Vaciar();
    ordenes.Vaciar();
    recepcion = Recepcion{};
    totalSubida = 0;
    error[0] = '\0';
  }

  // Options every request starts from; the easy handle keeps its connection across resets.
  void Empezar(const std::string& url, const DatosServidor& s, const char* protocolos) {
    // Reset comes first, so the handle no longer points at the lists Limpiar frees. Reset drops
    // every option, so each request must set all of its own.
    curl_easy_reset(easy);
    Limpiar();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocolos);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.esperaConexionMs));
    curl_easy_setopt(easy, CURLOPT_FTP_RESPONSE_TIMEOUT, static_cast<long>(s.esperaRespuestaS));
    // Less than 1 byte per second for esperaRespuestaS seconds ends the transfer as a timeout;
    // with 30, that is 30 seconds without a byte.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(s.esperaRespuestaS));
    // Credentials are always set here; Post clears them when there is no user.
    curl_easy_setopt(easy, CURLOPT_USERNAME, s.usuario.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, s.clave.c_str());
  }

  void RecibirEn(std::string* texto, std::FILE* archivo, int64_t maximo) {
    recepcion.texto = texto;
    recepcion.archivo = archivo;
    recepcion.maximo = maximo;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Recibir);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &recepcion);
  }

  // Runs the request; the hook is called after every step and at least every 50 ms.
  CURLcode Correr(const AvisoProgreso& aviso) {
    if (!multi || !easy) return CURLE_FAILED_INIT;
    // Lists are attached just before running, so Anadir calls made after Empezar are included;
    // POSTQUOTE commands run after the transfer on the same connection.
    if (cabeceras.lista) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, cabeceras.lista);
    if (ordenes.lista) curl_easy_setopt(easy, CURLOPT_POSTQUOTE, ordenes.lista);
    curl_multi_add_handle(multi, easy);
    CURLcode resultado = CURLE_OK;
    for (;;) {
      int activos = 0;
      if (curl_multi_perform(multi, &activos) != CURLM_OK) {
        resultado = CURLE_FAILED_INIT;
        break;
      }
      bool terminada = false;
      int quedan = 0;
      // Drains every pending message; only the one for this easy handle ends the loop.
      while (CURLMsg* m = curl_multi_info_read(multi, &quedan))
        if (m->msg == CURLMSG_DONE && m->easy_handle == easy) {
          resultado = m->data.result;
          terminada = true;
        }
      if (terminada) break;
      if (aviso) {
        curl_off_t subidos = 0, bajados = 0, total = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &subidos);
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &bajados);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The expected total is the upload size when uploading, otherwise the server's
        // Content-Length when given, otherwise 0 for unknown.
        int64_t esperado = totalSubida > 0 ? totalSubida : (total > 0 ? total : 0);
        if (!aviso(subidos + bajados, esperado)) {
          resultado = CURLE_ABORTED_BY_CALLBACK;
          break;
        }
      }
      // Waits at most 50 ms for activity, which bounds the time between calls to the hook.
      curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }
    curl_multi_remove_handle(multi, easy);
    // The upload file is closed here whatever the outcome.
    if (subida) std::fclose(subida);
    subida = nullptr;
    return resultado;
  }

  // Prefers libcurl's detailed message to the generic text for the code.
  std::string Texto(CURLcode r) const { return error[0] ? std::string(error) : std::string(curl_easy_strerror(r)); }
};

namespace {

// Any code not listed counts as Servidor, including a refused POSTQUOTE command and an HTTP error
// status under FAILONERROR; Subir relies on this.
FalloRed Clase(CURLcode r, const Recepcion& recepcion) {
  switch (r) {
    case CURLE_OK: return FalloRed::Ninguno;
    case CURLE_ABORTED_BY_CALLBACK: return FalloRed::Cancelado;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_LOGIN_DENIED:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR: return FalloRed::Conexion;
    case CURLE_WRITE_ERROR: return recepcion.excedido ? FalloRed::Demasiado : FalloRed::Local;
    case CURLE_READ_ERROR: return FalloRed::Local;
    default: return FalloRed::Servidor;
  }
}

}  // namespace

bool NombreRemotoValido(const std::string& nombre) {
  // Refusing '/', '\\' and control characters keeps a name to one entry of one folder and keeps CR
  // and LF out of FTP commands; bytes above 0x7F pass.
  if (nombre.empty() || nombre == "." || nombre == "..") return false;
  for (unsigned char c : nombre)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  return true;
}

std::string CodificarUrl(const std::string& texto) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : texto) {
    // Every byte except unreserved ASCII is percent-encoded, so "a b/c" becomes "a%20b%2Fc".
    if (std::isalnum(c) && c < 0x80) r += static_cast<char>(c);
    else if (c == '-' || c == '.' || c == '_' || c == '~') r += static_cast<char>(c);
    else {
      r += '%';
      r += kHex[c >> 4];
      r += kHex[c & 15];
    }
  }
  return r;
}

// ---- Shared ----

ClienteRed::ClienteRed(DatosServidor servidor)
    : servidor_(std::move(servidor)), e_(std::make_unique<TransferenciaCurl>()) {}
ClienteRed::~ClienteRed() = default;

// Returns false so callers can write return Fallar(...), or chain it after ||.
bool ClienteRed::Fallar(FalloRed fallo, const std::string& error) {
  fallo_ = fallo;
  error_ = error;
  return false;
}

bool ClienteRed::Empezar(const std::string& url, const char* protocolos) {
  // Cleared at each start, so the recorded failure describes only the latest operation.
  fallo_ = FalloRed::Ninguno;
  error_.clear();
  if (!AnfitrionValido(servidor_.anfitrion))
    return Fallar(FalloRed::Ajustes, "servidor no v\xE1lido: " + servidor_.anfitrion);
  e_->Empezar(url, servidor_, protocolos);
  return true;
}

bool ClienteRed::Ejecutar() {
  CURLcode r = e_->Correr(aviso_);
  if (r == CURLE_OK) return true;
  FalloRed fallo = Clase(r, e_->recepcion);
  return Fallar(fallo, fallo == FalloRed::Cancelado ? "cancelado" : e_->Texto(r));
}

// ---- FTP ----

void ClienteFtp::Cerrar() { e_ = std::make_unique<TransferenciaCurl>(); }

// A valid name gives true; otherwise Fallar records Ajustes and gives false.
bool ClienteFtp::ExigirNombre(const std::string& nombre) {
  return NombreRemotoValido(nombre) || Fallar(FalloRed::Ajustes, "nombre no v\xE1lido: " + nombre);
}

// Sets up a request on `carpeta` (and `nombre` inside it; "" for the folder itself).
bool ClienteFtp::Preparar(const std::string& carpeta, const std::string& nombre) {
  if (!carpeta.empty() && !ExigirNombre(carpeta)) return false;
  std::string url = Base("ftp", servidor_) + "/";
  if (!carpeta.empty()) url += CodificarUrl(carpeta) + "/";
  url += CodificarUrl(nombre);
  return Empezar(url, "ftp");
}

bool ClienteFtp::Conectar() {
  if (!Preparar("", "")) return false;
  // With NOBODY set on a folder URL, the request only connects and logs in, transferring nothing.
  curl_easy_setopt(e_->easy, CURLOPT_NOBODY, 1L);
  return Ejecutar();
}

bool ClienteFtp::Listar(const std::string& carpeta, std::vector<std::string>& lineas) {
  lineas.clear();
  if (!Preparar(carpeta, "")) return false;
  std::string texto;
  // A listing is limited to 1 MiB.
  e_->RecibirEn(&texto, nullptr, 1 << 20);
  if (!Ejecutar()) return false;
  size_t inicio = 0;
  // Splits on '\n' and drops a trailing '\r'; a final break adds no empty line, while blank lines
  // in the middle are kept.
  while (inicio < texto.size()) {
    size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    lineas.push_back(linea);
    inicio = fin + 1;
  }
  return true;
}

bool ClienteFtp::Subir(const std::string& carpeta, const std::string& nombre, const std::string& rutaLocal,
                       bool reemplazoSeguro) {
  // A safe replace uploads under the name plus ".part", then renames over the real name through
  // POSTQUOTE, so the old file is replaced only after the upload has fully arrived.
  const std::string destino = reemplazoSeguro ? nombre + ".part" : nombre;
  if (!ExigirNombre(nombre) || !Preparar(carpeta, destino)) return false;
  std::error_code ec;
  const auto tamano = std::filesystem::file_size(rutaLocal, ec);
  e_->subida = ec ? nullptr : std::fopen(rutaLocal.c_str(), "rb");
  if (!e_->subida) return Fallar(FalloRed::Local, "no se puede leer " + rutaLocal);
  e_->totalSubida = static_cast<int64_t>(tamano);
  curl_easy_setopt(e_->easy, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(e_->easy, CURLOPT_READFUNCTION, Leer);
  curl_easy_setopt(e_->easy, CURLOPT_READDATA, e_->subida);
  curl_easy_setopt(e_->easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(tamano));
  if (reemplazoSeguro) {
    // The raw FTP commands use the unencoded names, relative to the folder the request entered.
    e_->ordenes.Anadir("RNFR " + destino);
    e_->ordenes.Anadir("RNTO " + nombre);
  }
  // A success, or a failed plain upload, returns the recorded outcome: true only when fallo_ is
  // still Ninguno.
  if (Ejecutar() || !reemplazoSeguro) return fallo_ == FalloRed::Ninguno;
  const FalloRed fallo = fallo_;
  const std::string error = error_;
  if (fallo == FalloRed::Servidor) {
    // The bytes are there but the rename was refused: some servers rename only onto a free name.
    if (!Preparar(carpeta, "")) return false;
    // Retried on the bare folder with NOBODY, so only the commands run: delete the old file, then
    // rename.
    curl_easy_setopt(e_->easy, CURLOPT_NOBODY, 1L);
    e_->ordenes.Anadir("DELE " + nombre);
    e_->ordenes.Anadir("RNFR " + destino);
    e_->ordenes.Anadir("RNTO " + nombre);
    // When the retry also fails, the first failure is reported, not the retry's.
    if (Ejecutar()) return true;
  } else if (fallo == FalloRed::Cancelado) {
    // The user stopped it: the partial copy goes; the old file was never touched.
    AvisoProgreso aviso = std::move(aviso_);
    aviso_ = nullptr;
    Borrar(carpeta, destino);
    aviso_ = std::move(aviso);
  }
  // After other failures, such as a lost connection or a local error, any ".part" copy stays on
  // the server.
  return Fallar(fallo, error);
}

bool ClienteFtp::Bajar(const std::string& carpeta, const std::string& nombre, const std::string& rutaLocal,
                       int64_t maxBytes) {
  if (!ExigirNombre(nombre) || !Preparar(carpeta, nombre)) return false;
  // The download goes to rutaLocal plus ".part" and is renamed only when complete, so a failure
  // never overwrites rutaLocal.
  const std::string temporal = rutaLocal + ".part";
  std::FILE* f = std::fopen(temporal.c_str(), "wb");
  if (!f) return Fallar(FalloRed::Local, "no se puede escribir " + temporal);
  e_->RecibirEn(nullptr, f, maxBytes);
  bool ok = Ejecutar();
  // A failing fclose counts only when the transfer itself succeeded, so a transfer error is not
  // replaced by a local one.
  if (std::fclose(f) != 0 && ok) ok = Fallar(FalloRed::Local, "no se puede escribir " + temporal);
  std::error_code ec;
  if (ok) {
    std::filesystem::rename(temporal, rutaLocal, ec);
    if (!ec) return true;
    Fallar(FalloRed::Local, "no se puede escribir " + rutaLocal);
  }
  // The partial file is removed after any failure.
  std::filesystem::remove(temporal, ec);
  return false;
}

bool ClienteFtp::Borrar(const std::string& carpeta, const std::string& nombre) {
  if (!ExigirNombre(nombre) || !Preparar(carpeta, "")) return false;
  curl_easy_setopt(e_->easy, CURLOPT_NOBODY, 1L);
  // DELE is sent as a POSTQUOTE command on the folder URL, with no body transferred.
  e_->ordenes.Anadir("DELE " + nombre);
  return Ejecutar();
}

// ---- HTTP ----

bool ClienteHttp::Post(const std::string& rutaConsulta, std::string& respuesta, int64_t maxBytes) {
  respuesta.clear();
  // The path must start with '/' and hold only printable ASCII without '#', so it cannot alter the
  // host part or add a fragment; any query stays in the URL.
  bool rutaBuena = !rutaConsulta.empty() && rutaConsulta.front() == '/';
  for (unsigned char c : rutaConsulta)
    if (c <= 0x20 || c >= 0x7F || c == '#') rutaBuena = false;
  if (!rutaBuena) return Fallar(FalloRed::Ajustes, "direcci\xF3n no v\xE1lida");
  if (!Empezar(Base("http", servidor_) + rutaConsulta, "http")) return false;
  // Basic authentication is used only when there is a user; otherwise the credentials set by
  // Empezar are cleared.
  if (!servidor_.usuario.empty()) curl_easy_setopt(e_->easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
  else {
    curl_easy_setopt(e_->easy, CURLOPT_USERNAME, nullptr);
    curl_easy_setopt(e_->easy, CURLOPT_PASSWORD, nullptr);
  }
  if (!agente_.empty()) curl_easy_setopt(e_->easy, CURLOPT_USERAGENT, agente_.c_str());
  curl_easy_setopt(e_->easy, CURLOPT_POST, 1L);
  // The body is empty, so all parameters travel in the path.
  curl_easy_setopt(e_->easy, CURLOPT_POSTFIELDS, "");
  curl_easy_setopt(e_->easy, CURLOPT_POSTFIELDSIZE, 0L);
  // FAILONERROR turns an HTTP status of 400 or more into an error, which Clase reports as
  // Servidor.
  curl_easy_setopt(e_->easy, CURLOPT_FAILONERROR, 1L);
  e_->cabeceras.Anadir("Content-Type: application/x-www-form-urlencoded");
  e_->cabeceras.Anadir("Cache-Control: no-cache");
  e_->RecibirEn(&respuesta, nullptr, maxBytes);
  if (Ejecutar()) return true;
  // A partial body from a failed request is not returned.
  respuesta.clear();
  return false;
}
