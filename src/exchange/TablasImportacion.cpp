/*
 * Provides the checked reading of source dBASE tables, the number parsing, the building of new
 * working tables in a temporary folder, and the helpers that fill a new row. Every problem in a
 * source table goes through Rechazar, which throws ErrorImportacion, so a read either returns a
 * checked value or ends the import. Callers read from TablaOrigen objects and write into the
 * tables from TablasNuevas::Tabla. They then call Instalar to copy each table over its working
 * table, and Anotar to collect the cut texts. Destroying a TablasNuevas object removes its
 * temporary folder.
 */
#include "exchange/TablasImportacion.h"

#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Rutas.h"
#include "shell/TablasTrabajo.h"

namespace fs = std::filesystem;

// ------------------------------------------------------------------------------ errors

ErrorImportacion::ErrorImportacion(std::string tabla, std::string detalle)
    : std::runtime_error(tabla + ": " + detalle), tabla_(std::move(tabla)), detalle_(std::move(detalle)) {}

std::string ErrorImportacion::Mensaje() const {
  return FormatearTexto(Traduce("SNoImportaTabla", "No se puede importar la tabla %s: %s. No se ha importado nada."),
                        {tabla_, detalle_});
}

// The count covers every cut text, but only the first 20 are listed. For example, 25 cuts give 20
// lines and then "...".
std::string MensajeTextosCortados(const std::vector<TextoCortado>& cortados) {
  constexpr size_t MAX_NOMBRADOS = 20;
  std::string texto = FormatearTexto(
      Traduce("STextosCortados", "Textos m\xE1s largos que su campo, que se han importado cortados: %d"),
      {static_cast<int>(cortados.size())});
  for (size_t k = 0; k < cortados.size() && k < MAX_NOMBRADOS; k++)
    texto += "\n" + FormatearTexto(Traduce("STextoCortado", "tabla %s, fila %d, campo %s"),
                                   {cortados[k].tabla, cortados[k].fila, cortados[k].campo});
  if (cortados.size() > MAX_NOMBRADOS) texto += "\n...";
  return texto;
}

// ------------------------------------------------------------------------------ numbers

std::optional<int64_t> LeerEntero(const std::string& texto) {
  // A sign is followed by 1 to 18 digits, so the value stays below 10^18 and fits int64_t. "+", ""
  // and "1x" give nothing, and " -12 " gives -12.
  std::string t = SinBlancos(texto);
  size_t i = 0;
  bool negativo = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
  if (i == t.size() || t.size() - i > 18) return std::nullopt;
  int64_t valor = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    valor = valor * 10 + (t[i] - '0');
  }
  return negativo ? -valor : valor;
}

std::optional<double> LeerReal(const std::string& texto) {
  std::string t = SinBlancos(texto);
  if (t.empty()) return std::nullopt;
  // A comma is turned into a dot in the same pass, so "1,5" reads as 1.5.
  for (char& c : t) {
    if (c == ',') c = '.';
    // Only plain decimal notation: no hexadecimal, no "inf" or "nan".
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
      return std::nullopt;
  }
  char* fin = nullptr;
  errno = 0;
  double v = std::strtod(t.c_str(), &fin);
  // strtod must consume the whole text, so "1.2.3" or "1e" is refused. An out-of-range result
  // (ERANGE) or a non-finite value is refused too.
  if (fin != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

// ------------------------------------------------------------------------------ sources

bool TablaOrigen::Existe(const std::string& carpeta, const std::string& nombre) {
  std::error_code ec;
  // Any filesystem error counts as absent.
  return fs::is_regular_file(RutaSinCaso(carpeta, nombre + ".DBF"), ec);
}

TablaOrigen::TablaOrigen(const std::string& carpeta, const std::string& nombre) : nombre_(nombre) {
  tabla_.NombreBaseDatos = carpeta;
  tabla_.NombreTabla = nombre + ".DBF";
  tabla_.Nombre = nombre;
  // An engine error while opening becomes an ErrorImportacion, so the constructor can throw. On
  // success Primero sets the row to 1.
  try {
    tabla_.Abrir();
  } catch (const ErrorBaseDatos& e) {
    Rechazar(e.what());
  }
  Primero();
}

void TablaOrigen::Rechazar(const std::string& detalle) const { throw ErrorImportacion(nombre_, detalle); }

void TablaOrigen::RechazarValor(const std::string& campo, const std::string& valor) const {
  Rechazar(FormatearTexto(Traduce("SValorNoValido", "el valor \"%s\" del campo %s en la fila %d no es v\xE1lido"),
                          {valor, campo, fila_}));
}

void TablaOrigen::Exigir(std::initializer_list<const char*> campos) {
  // Stops at the first missing field, because Rechazar throws.
  for (const char* c : campos)
    if (!tabla_.ExisteCampo(c)) Rechazar(FormatearTexto(Traduce("SFaltaCampo", "le falta el campo %s"), {c}));
}

bool TablaOrigen::Tiene(const std::string& campo) { return tabla_.ExisteCampo(campo); }

void TablaOrigen::Primero() {
  tabla_.Primero();
  fila_ = 1;
}

void TablaOrigen::Siguiente() {
  tabla_.Siguiente();
  ++fila_;
}

bool TablaOrigen::Eof() const { return tabla_.Eof(); }

void TablaOrigen::LimitarFilas(int maximo) {
  // A table with exactly `maximo` rows is accepted.
  if (tabla_.NumeroRegistros() > maximo)
    Rechazar(FormatearTexto(Traduce("SDemasiadasFilas", "tiene m\xE1s de %d filas"), {maximo}));
}

std::string TablaOrigen::TextoLeido(const std::string& campo) {
  std::string texto;
  try {
    CampoTabla c = tabla_.Campo(campo);
    texto = c.Texto();
    // Padding of blanks or NULs ends a text; anything after a NUL is part of it ("P\0Z" is no "P").
    if (c.Def().tipo == TipoCampo::Texto) {
      texto = c.Crudo();
      const size_t fin = texto.find_last_not_of(std::string(" \0", 2));
      texto.erase(fin == std::string::npos ? 0 : fin + 1);
    }
  } catch (const ErrorBaseDatos& e) {
    Rechazar(e.what());
  }
  // Applied after trimming, so a NUL or other control byte inside the text, as in "P\0Z", refuses
  // the table.
  for (unsigned char ch : texto)
    if (ch < 0x20 || ch == 0x7F)
      Rechazar(FormatearTexto(Traduce("STextoControl", "el campo %s en la fila %d tiene un car\xE1""cter de control"),
                              {campo, fila_}));
  return texto;
}

std::string TablaOrigen::Texto(const std::string& campo) { return SinBlancos(TextoLeido(campo)); }

void TablaOrigen::ExigirLargo(const std::string& campo, const std::string& texto, size_t largo) const {
  if (texto.size() > largo)
    Rechazar(FormatearTexto(
        Traduce("STextoLargo", "el texto \"%s\" del campo %s en la fila %d tiene m\xE1s de %d caracteres"),
        {texto, campo, fila_, static_cast<int>(largo)}));
}

// CopiarTexto passes npos for fields that are not text, which means no length limit.
std::string TablaOrigen::Texto(const std::string& campo, size_t largo) {
  std::string texto = Texto(campo);
  ExigirLargo(campo, texto, largo);
  return texto;
}

std::string TablaOrigen::Clave(const std::string& campo, size_t largo) {
  const std::string leido = TextoLeido(campo);
  std::string clave = SinBlancos(leido);
  ExigirLargo(campo, clave, largo);
  // Keys are recorded per field by the trimmed key, with the first row and the untrimmed text. If
  // row 3 reads "PEPE" and row 7 reads " PEPE", the table is refused naming rows 3 and 7. An
  // identical repeat is let through.
  const auto [vista, nueva] = claves_[campo].try_emplace(clave, fila_, leido);
  if (!nueva && vista->second.second != leido)
    Rechazar(FormatearTexto(Traduce("SClaveRepetida", "las filas %d y %d del campo %s dan la misma abreviatura %s"),
                            {vista->second.first, fila_, campo, clave}));
  return clave;
}

std::string TablaOrigen::TextoOpcional(const std::string& campo) { return Tiene(campo) ? Texto(campo) : ""; }

std::string TablaOrigen::TextoRecortado(const std::string& campo, size_t largo) {
  std::string texto = Texto(campo);
  // The text is cut to `largo`, then the trailing blanks the cut leaves are removed. With `largo`
  // 5, "Ana  Maria" becomes "Ana  " and then "Ana". The result is never empty, because Texto
  // already removed the leading blanks.
  if (texto.size() <= largo) return texto;
  cortados_.push_back({nombre_, fila_, campo});
  texto.erase(largo);
  texto.erase(texto.find_last_not_of(' ') + 1);  // the blanks the cut leaves at the end
  return texto;
}

double TablaOrigen::Numero(const std::string& campo, double minimo, double maximo) {
  std::string texto = Texto(campo);
  // An empty field gives 0 without the range check, even when 0 lies outside [minimo, maximo].
  if (texto.empty()) return 0;
  std::optional<double> v = LeerReal(texto);
  // RechazarValor throws, so the value is only read when it is present and in range.
  if (!v || *v < minimo || *v > maximo) RechazarValor(campo, texto);
  return *v;
}

int64_t TablaOrigen::Cantidad(const std::string& campo) {
  // Truncates toward zero, so "12.9" gives 12.
  return static_cast<int64_t>(std::trunc(Numero(campo, 0, 32767)));
}

bool TablaOrigen::Logico(const std::string& campo) {
  try {
    // No return follows the catch because Rechazar is [[noreturn]].
    return tabla_.Campo(campo).Logico();
  } catch (const ErrorBaseDatos& e) {
    Rechazar(e.what());
  }
}

std::string TablaOrigen::Conexion(const std::string& campo) {
  std::string texto = Texto(campo);
  if (texto.empty()) return texto;
  std::optional<int64_t> n = LeerEntero(texto);
  if (!n || *n < 0 || *n > 999) RechazarValor(campo, texto);
  // The number is written back in plain form: " 007" and "+7" both become "7".
  return std::to_string(*n);
}

// ------------------------------------------------------------------------------ targets

struct TablasNuevas::Nueva {
  std::string archivo;
  ::Tabla tabla;
};

TablasNuevas::TablasNuevas() {
  std::string patron = (fs::temp_directory_path() / "vantorel-importacion-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so `patron` ends up holding the real folder name. This
  // failure throws ErrorBaseDatos, not ErrorImportacion.
  if (!::mkdtemp(patron.data()))
    throw ErrorBaseDatos("No se puede crear una carpeta temporal para la importaci\xF3n.");
  carpeta_ = patron;
}

TablasNuevas::~TablasNuevas() {
  for (auto& n : tablas_) {
    // Close errors are ignored. The tables are destroyed before their folder is removed, and
    // removal errors are ignored too.
    try {
      n->tabla.Cerrar();
    } catch (const ErrorBaseDatos&) {
      // Thrown away with its folder.
    }
  }
  tablas_.clear();
  std::error_code ec;
  fs::remove_all(carpeta_, ec);
}

::Tabla& TablasNuevas::Tabla(const EstructuraTabla& e) {
  // Tables are looked up by file name without regard to case, so a second call returns the table
  // made by the first and keeps its layout. unique_ptr keeps the returned reference valid while
  // tablas_ grows.
  for (auto& n : tablas_)
    if (IgualesSinMayusculas(n->archivo, e.archivo)) return n->tabla;
  auto n = std::make_unique<Nueva>();
  n->archivo = e.archivo;
  n->tabla.NombreBaseDatos = carpeta_;
  n->tabla.NombreTabla = e.archivo;
  n->tabla.Nombre = e.archivo;
  n->tabla.DefCampos = e.campos;
  n->tabla.DefIndices = e.indices;
  n->tabla.CrearTabla();
  n->tabla.Abrir();
  tablas_.push_back(std::move(n));
  return tablas_.back()->tabla;
}

void TablasNuevas::Instalar() {
  // Every table is closed before any copy, so each file is complete on disk when it is copied over
  // the working table of the same name in DirPrograma.
  for (auto& n : tablas_) n->tabla.Cerrar();
  for (auto& n : tablas_) {
    std::string origen = RutaSinCaso(carpeta_, n->archivo);
    if (!CopiarArchivoTabla(RutaSinCaso(DirPrograma, n->archivo), origen))
      throw ErrorBaseDatos("No se puede escribir la tabla \"" + TextoDeRuta(RutaSinCaso(DirPrograma, n->archivo)) +
                           "\".");
  }
}

void TablasNuevas::Anotar(const TablaOrigen& origen) {
  cortados_.insert(cortados_.end(), origen.Cortados().begin(), origen.Cortados().end());
}

const std::string& CuadroLibre() {
  // A single shared grid of 200 dots.
  static const std::string cuadro(200, '.');
  return cuadro;
}

void CopiarTexto(TablaOrigen& o, const std::string& origen, Tabla& t, const char* destino) {
  CampoTabla campo = t.Campo(destino);
  // Only a text field limits the length. For other types the whole text goes through unchecked.
  const bool texto = campo.Def().tipo == TipoCampo::Texto;
  campo.PonerTexto(o.Texto(origen, texto ? static_cast<size_t>(campo.Def().ancho) : std::string::npos));
}

void CopiarClave(TablaOrigen& o, const std::string& origen, Tabla& t, const char* destino) {
  CampoTabla campo = t.Campo(destino);
  campo.PonerTexto(o.Clave(origen, static_cast<size_t>(campo.Def().ancho)));
}

void CopiarDescripcion(TablaOrigen& o, const std::string& origen, Tabla& t, const char* destino) {
  CampoTabla campo = t.Campo(destino);
  campo.PonerTexto(o.TextoRecortado(origen, static_cast<size_t>(campo.Def().ancho)));
}

void CopiarCampos(TablaOrigen& o, Tabla& t, std::initializer_list<const char*> campos) {
  for (const char* c : campos) CopiarTexto(o, c, t, c);
}

void NumerarEntidad(Tabla& t, int i) {
  // i = 0 gives N 10 and ID 0; i = 2 gives N 30 and ID 2.
  t.Campo("N").PonerEntero(10 * (i + 1));
  t.Campo("ID").PonerEntero(i);
}

void NuevoNombreAsig(Tabla& t, int i) {
  // i = 0 gives N 1 and ID 0. The default colour for i is stored as text.
  t.Campo("N").PonerEntero(i + 1);
  t.Campo("ID").PonerEntero(i);
  t.Campo("COLORFONDO").PonerTexto(std::to_string(ColorPorDefecto(i)));
  t.Campo("COLORFUENT").PonerTexto("0");
  t.Campo("ESTILOFOND").PonerEntero(5);
  t.Campo("POND").PonerEntero(1);
}

void CuadrosLibres(Tabla& t) {
  t.Campo("CUAD1").PonerTexto(CuadroLibre());
  t.Campo("CUAD2").PonerTexto(CuadroLibre());
}

void CopiarCuadros(TablaOrigen& o, Tabla& t) {
  for (const char* c : {"CUAD1", "CUAD2"}) {
    // A grid that is absent or empty becomes a free grid. A grid longer than the destination field
    // is refused.
    std::string cuadro = o.Tiene(c) ? o.Texto(c, static_cast<size_t>(t.Campo(c).Def().ancho)) : "";
    t.Campo(c).PonerTexto(cuadro.empty() ? CuadroLibre() : cuadro);
  }
}

std::string PonerHorasSesiones(TablaOrigen& o, Tabla& t, const char* horas, const char* sesiones) {
  constexpr double MAX_HORAS = 999;  // three characters
  // Hours outside ±999 are refused and the rest are truncated. For example, 2.5 gives 2 hours with
  // SESI taken from the source and cut to 14 characters. 0.5, 0 or an empty field give NHORAS "1"
  // and SESI "1", and the sessions field is not read.
  const auto n = static_cast<int64_t>(std::trunc(o.Numero(horas, -MAX_HORAS, MAX_HORAS)));
  std::string sesi = n >= 1 ? o.TextoRecortado(sesiones, 14) : "1";
  t.Campo("NHORAS").PonerTexto(std::to_string(n >= 1 ? n : 1));
  t.Campo("SESI").PonerTexto(sesi);
  return sesi;
}
