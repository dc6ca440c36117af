/*
 * Sends teachers, their lines and the placed sessions to a remote service. ExportarAsistel reads
 * the centre id and two server settings of the installation, then asks the web server for the
 * service's own centre id and checks it. Under an hourglass it builds the XML with XmlAsistel,
 * writes it into the program folder, uploads it by FTP and posts a notice. Every failure is shown
 * in a dialog and returns false, except a cancel by the user, which returns false silently. The
 * escaping, number and identifier helpers serve both the XML and the server's reply.
 */
#include "exchange/ExportarAsistel.h"

#include <cctype>
#include <charconv>
#include <map>

#include "exchange/FilaSesion.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/Ini.h"
#include "platform/Regional.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "shell/EscrituraSegura.h"
#include "model/Globales.h"
#include "shell/Instalacion.h"

namespace {

// Appends the element with its text escaped. The tag itself is not escaped, so only literal tag
// names are passed.
void Elemento(std::string& xml, const char* etiqueta, const std::string& texto) {
  xml += '<';
  xml += etiqueta;
  xml += '>';
  xml += EscaparXml(texto);
  xml += "</";
  xml += etiqueta;
  xml += '>';
}

void Avisar(const std::string& texto) { MensajeDlg(texto, TituloAtencion, IconoDialogo::Error); }

// The school year goes in the query as typed, its slash included ("2014/15"): a slash is
// legal there and the service reads it so. Only what would break the request or split the
// value (blanks, "&", "#", letters beyond ASCII) is encoded.
std::string CursoEnConsulta(const std::string& curso) {
  std::string r = CodificarUrl(curso);
  // Each "%2F" that CodificarUrl produced is turned back into a slash. The search restarts one
  // character on, because the replacement is a single character.
  for (size_t p = r.find("%2F"); p != std::string::npos; p = r.find("%2F", p + 1)) r.replace(p, 3, "/");
  return r;
}

// The file written, uploaded and announced: what runs under the hourglass. False with
// `fallo` the text to tell (empty when the user cancelled); `respuesta` the announcement's
// answer.
bool EscribirYEnviar(ClienteHttp& http, const DatosServidor& ftp, const std::string& id, const std::string& xml,
                     const std::string& curso, const AvisoProgreso& progreso, std::string& respuesta, std::string& fallo) {
  // The id in the file name has already passed IdentificadorAsistelValido in ExportarAsistel, so
  // it holds only ASCII letters, digits, '-' and '_'.
  const std::string nombre = "fiexport" + id + ".xml";
  const std::string ruta = RutaSinCaso(DirPrograma, nombre);
  if (!EscribirArchivoSeguro(ruta, reinterpret_cast<const uint8_t*>(xml.data()), xml.size())) {
    fallo = Traduce("SImposibleAbrir", "Imposible abrir archivo.") + " " + TextoDeRuta(ruta);
    return false;
  }
  ClienteFtp subida(ftp);
  subida.PonerProgreso(progreso);
  if (!subida.Subir("html", nombre, ruta, false)) {
    // A cancelled upload leaves fallo empty, so the caller shows nothing.
    if (subida.Fallo() != FalloRed::Cancelado)
      fallo = Traduce("SAsistelNoSube", "No se puede enviar el archivo a Asistel:") + " " + subida.Error();
    return false;
  }
  subida.Cerrar();
  // The notice goes through the same HTTP client that fetched the id, and names the file only
  // through the id and the school year in the query.
  if (!http.Post("/clz14/fhexporta.php?idcentrofh=" + CodificarUrl(id) + "&curso=" + CursoEnConsulta(curso), respuesta)) {
    if (http.Fallo() != FalloRed::Cancelado)
      fallo = Traduce("SAsistelNoAviso", "El archivo se ha enviado, pero Asistel no ha confirmado su recepci\xF3n:") +
              " " + http.Error();
    return false;
  }
  return true;
}

struct LineaProfesor {
  std::string grup, asig;
};

}  // namespace

std::string EscaparXml(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  for (unsigned char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      default:
        // Control bytes other than tab, LF and CR are dropped, because XML 1.0 does not allow
        // them.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
        // Bytes 0x80 to 0x9F are printable in Windows-1252 but controls in the ISO-8859-1 that the
        // header declares, so they are written as numeric references to their Unicode code points.
        // From 0xA0 up the two encodings agree, and those bytes pass through unchanged.
        if (c >= 0x80 && c <= 0x9F) r += "&#" + std::to_string(static_cast<uint32_t>(Cp1252ACodigo(c))) + ";";
        else r += static_cast<char>(c);
    }
  }
  return r;
}

std::string NumeroXml(double valor, char separador) {
  char buffer[32];
  // to_chars writes the shortest form that reads back exactly (3.5 gives "3.5", 2.0 gives "2"),
  // and "0" when it fails. Each '.' then becomes the separator, so with ',' the result is "3,5".
  auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor);
  std::string texto = ec == std::errc() ? std::string(buffer, fin) : std::string("0");
  for (char& c : texto)
    if (c == '.') c = separador;
  return texto;
}

bool IdentificadorAsistelValido(const std::string& id) {
  // Accepts 1 to 64 characters, all ASCII letters, digits, '-' or '_'. The check c < 0x80 comes
  // before isalnum so that letters of the current locale cannot pass.
  if (id.empty() || id.size() > 64) return false;
  for (unsigned char c : id)
    if (!(c < 0x80 && (std::isalnum(c) || c == '-' || c == '_'))) return false;
  return true;
}

std::string RecortarRespuesta(const std::string& respuesta) {
  // Bytes up to 0x20 are trimmed from both ends; a reply that is all blanks gives "".
  size_t inicio = 0, fin = respuesta.size();
  while (inicio < fin && static_cast<unsigned char>(respuesta[inicio]) <= 0x20) ++inicio;
  while (fin > inicio && static_cast<unsigned char>(respuesta[fin - 1]) <= 0x20) --fin;
  return respuesta.substr(inicio, fin - inicio);
}

std::string XmlAsistel(Tabla& profes, Tabla& asigs, const std::vector<uint8_t>& marcas, const std::string& curso,
                       const std::string& clave, int& enviados) {
  // The lines of each teacher, in the table's order: one walk over the lines for all teachers.
  std::map<std::string, std::vector<LineaProfesor>> lineas;
  // Lines with an empty GRUP are skipped. Each line is filed under its PROF text exactly as
  // stored, which must equal the teacher's ABREV to be found.
  for (asigs.Primero(); !asigs.Eof(); asigs.Siguiente()) {
    std::string grup = asigs.Campo("GRUP").Texto();
    if (grup.empty()) continue;
    lineas[asigs.Campo("PROF").Texto()].push_back({grup, asigs.Campo("ASIG").Texto()});
  }

  std::string xml = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><fhexport>";
  enviados = 0;
  for (profes.Primero(); !profes.Eof(); profes.Siguiente()) {
    // NumRegistro counts from 1 and marcas from 0. Only an explicit 0 skips a teacher: with marcas
    // {1,0}, record 2 is skipped and record 3 is sent.
    const size_t registro = static_cast<size_t>(profes.NumRegistro() - 1);
    if (registro < marcas.size() && marcas[registro] == 0) continue;
    ++enviados;
    const std::string abrev = profes.Campo("ABREV").Texto();
    xml += "<profe>";
    Elemento(xml, "idprof", abrev);
    Elemento(xml, "nombre", profes.Campo("NOMBRE").Texto());
    Elemento(xml, "clave", clave);
    Elemento(xml, "ndias", std::to_string(NumDias));
    Elemento(xml, "nhoras", std::to_string(HorasDia));
    Elemento(xml, "curso", curso);
    auto suyas = lineas.find(abrev);
    if (suyas != lineas.end())
      for (const LineaProfesor& l : suyas->second) {
        int asig = BuscaAsignatura(l.asig.c_str(), -1);
        xml += "<asigprof>";
        Elemento(xml, "idgrup", l.grup);
        Elemento(xml, "idasig", l.asig);
        // The text is the subject's name when its abbreviation is found, and the abbreviation
        // itself otherwise.
        Elemento(xml, "texto", asig >= 0 && asig < MaxNomAsig ? std::string(NomAsigs[asig].NOMBRE) : l.asig);
        xml += "</asigprof>";
      }
    xml += "</profe>";
  }

  // The product reads the hours in the user's regional form ("3,5" where the comma is the
  // decimal separator).
  const char separador = SeparadorDecimalSistema();
  // The sessions are not filtered by marcas: every placed unit that FilaDeSesion accepts is sent
  // when it has a teacher's abbreviation.
  for (int i = 0; i <= UltimaSesion; ++i) {
    FilaSesion f;
    if (!FilaDeSesion(i, f) || !f.colocada) continue;
    const std::string prof = AbrevProfesor(f.prof);
    if (prof.empty()) continue;
    xml += "<sesion>";
    Elemento(xml, "idprof", prof);
    Elemento(xml, "idgrup", AbrevGrupo(f.grupo));
    Elemento(xml, "idasig", f.asig);
    Elemento(xml, "idaula", AbrevAula(f.aula));
    Elemento(xml, "dia", std::to_string(f.dia));
    Elemento(xml, "hora", NumeroXml(f.hora, separador));
    Elemento(xml, "dura", NumeroXml(f.sesiones, separador));
    xml += "</sesion>";
  }
  xml += "</fhexport>";
  return xml;
}

bool ExportarAsistel(Tabla& profes, Tabla& asigs, const std::vector<uint8_t>& marcas, const std::string& curso,
                     const AvisoProgreso& progreso) {
  const std::string centro = ValorClaveInstalacion("IdCentro");
  if (centro.empty()) {
    Avisar(Traduce("SAsistelSinCentro", "Esta instalaci\xF3n no tiene identificador de centro."));
    return false;
  }
  const DatosServidor web = ServidorInstalacion("AsistelWeb");
  const DatosServidor ftp = ServidorInstalacion("AsistelFtp");
  if (web.anfitrion.empty() || ftp.anfitrion.empty()) {
    Avisar(Traduce("SAsistelSinServidor", "Esta instalaci\xF3n no tiene los servidores de Asistel."));
    return false;
  }

  ClienteHttp http(web);
  http.PonerAgente("Agente");
  http.PonerProgreso(progreso);
  std::string respuesta;
  // This first request swaps the installation's centre id for the service's own id, which comes
  // back as the reply's body.
  if (!http.Post("/clz14/fhactiv.php?idcentrovl=" + CodificarUrl(centro), respuesta)) {
    if (http.Fallo() != FalloRed::Cancelado)
      Avisar(Traduce("SAsistelNoId", "No se puede obtener el identificador del centro en Asistel:") + " " +
             http.Error());
    return false;
  }
  const std::string id = RecortarRespuesta(respuesta);
  if (!IdentificadorAsistelValido(id)) {
    Avisar(Traduce("SAsistelIdMalo", "El servidor no ha dado un identificador de centro v\xE1lido."));
    return false;
  }

  int enviados = 0;
  std::string fallo;
  bool enviado;
  {
    EsperaCursor espera;
    const std::string xml = XmlAsistel(profes, asigs, marcas, curso,
                                       TIniFile(RutaInstalacion()).ReadString("Asistel", "ClaveInicial", ""), enviados);
    enviado = EscribirYEnviar(http, ftp, id, xml, curso, progreso, respuesta, fallo);
  }
  if (!enviado) {
    if (!fallo.empty()) Avisar(fallo);
    return false;
  }
  // The answer is trimmed, cut to 500 bytes, and its control bytes other than newlines are turned
  // into spaces so the dialog shows plain lines.
  std::string resumen = RecortarRespuesta(respuesta).substr(0, 500);
  for (char& c : resumen)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n') c = ' ';
  MensajeDlg("Se han enviado " + std::to_string(enviados) + " profesores.\nSe han modificado " + resumen,
             TituloInformacion, IconoDialogo::Informacion, BotonOk);
  return true;
}
