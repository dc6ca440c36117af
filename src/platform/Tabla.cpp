/*
 * Tabla is a cursor over an AlmacenTabla that it registers with; CampoTabla reads and writes one
 * field of that cursor's current record. The rows a cursor sees come from a view: the active
 * index's ids, narrowed by a key range, a master table's row and a filter. The view is cached
 * until the store's version, the view settings, the master's row or the master store's version
 * change. Editing copies a record into buffer_, field setters write into that buffer, and Grabar
 * hands it to the store. Event handlers can stop an operation by calling Abortar. Avisar tells
 * listeners and detail tables of each change, and holds them back while controls are disabled.
 */
#include "platform/Tabla.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/AlmacenTabla.h"
#include "platform/Cp1252.h"
#include "platform/Mascara.h"
#include "platform/Rutas.h"

namespace fs = std::filesystem;

// Disparar catches AbortoSilencioso and turns it into false, so an event handler can stop the
// operation without any message.
void Abortar() { throw AbortoSilencioso{}; }

// ------------------------------------------------------------------------------ CampoTabla

const DefCampo& CampoTabla::Def() const { return tabla_->almacen_->Campos()[size_t(indice_)]; }

namespace {
// A null record (closed table or no current row) gives null bytes, which every reader below turns
// into its empty value.
const char* Bytes(const std::string* registro, const AlmacenTabla& a, int campo) {
  return registro ? registro->data() + a.Desplazamiento(campo) : nullptr;
}
}  // namespace

std::string CampoTabla::Texto() const {
  const char* b = Bytes(tabla_->RegistroActual(), *tabla_->almacen_, indice_);
  return b ? LeerTextoCampo(Def(), b) : "";
}

std::string CampoTabla::Crudo() const {
  const char* b = Bytes(tabla_->RegistroActual(), *tabla_->almacen_, indice_);
  // Returns the field's stored bytes at their full width, padding included.
  return b ? std::string(b, size_t(Def().ancho)) : "";
}

int32_t CampoTabla::Entero() const {
  // The value is clamped before rounding because llround of a value beyond int32 would not fit.
  // For example, 3e9 gives INT32_MAX, and 2.5 gives 3 since llround rounds halves away from zero.
  double v = Real();
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return int32_t(std::llround(v));
}

double CampoTabla::Real() const {
  const char* b = Bytes(tabla_->RegistroActual(), *tabla_->almacen_, indice_);
  if (!b) return 0;
  if (Def().tipo == TipoCampo::Texto) {
    // A number kept in a text field ("NCON", "NALUM"): its value, 0 when it is none.
    std::string t = LeerTextoCampo(Def(), b);
    char* fin = nullptr;
    double v = std::strtod(t.c_str(), &fin);
    // strtod stops at the first character that is not part of a number, so "12abc" reads as 12.
    // "abc" and an infinite or NaN result both read as 0.
    return fin != t.c_str() && std::isfinite(v) ? v : 0;
  }
  return LeerNumeroCampo(Def(), b);
}

bool CampoTabla::Logico() const {
  const char* b = Bytes(tabla_->RegistroActual(), *tabla_->almacen_, indice_);
  return b && LeerLogicoCampo(Def(), b);
}

bool CampoTabla::Nulo() const {
  const char* b = Bytes(tabla_->RegistroActual(), *tabla_->almacen_, indice_);
  return !b || CampoNulo(Def(), b);
}

void CampoTabla::PonerTexto(const std::string& valor) {
  // BufferEdicion throws unless the row is being edited or inserted, and it marks the row as
  // modified.
  EscribirTextoCampo(Def(), tabla_->BufferEdicion(indice_), valor);
  tabla_->Avisar(CambioTabla::Campo);
}
void CampoTabla::PonerTextoEditado(const std::string& valor) {
  const DefCampo& d = Def();
  auto rechazar = [&](const std::string& motivo) {
    throw ErrorBaseDatos("\"" + valor + "\" no es un valor v\xE1lido para el campo " + d.nombre + ": " + motivo + ".");
  };
  // Every mask registered under the field's name, in any case, must accept the value as typed.
  for (const auto& [campo, mascara] : tabla_->Mascaras)
    if (IgualesSinMayusculas(campo, d.nombre) && !CumpleMascara(mascara, valor)) rechazar("no tiene la forma pedida");
  // The width is checked on the untrimmed value and only for text fields.
  if (d.tipo == TipoCampo::Texto && valor.size() > size_t(d.ancho))
    rechazar("admite " + std::to_string(d.ancho) + " caracteres como m\xE1ximo");
  std::string t = valor;
  t.erase(0, t.find_first_not_of(' '));
  // An all-space value becomes empty here and skips the number checks.
  t.erase(t.find_last_not_of(' ') + 1);
  if (EsNumerico(d) && !t.empty()) {
    // A decimal comma is accepted for the check, so "3,5" is read as 3.5.
    for (char& c : t)
      if (c == ',') c = '.';
    char* fin = nullptr;
    double v = std::strtod(t.c_str(), &fin);
    // The whole trimmed text must parse: for "3.5x", fin stops at 'x' and the value is rejected.
    if (fin == t.c_str() || *fin != '\0' || !std::isfinite(v)) rechazar("no es un n\xFAmero");
    // For a non-Real numeric field, "2.0" passes and "2.5" is rejected. These checks work on the
    // trimmed copy t, but the value as typed is what PonerTexto writes.
    if (d.tipo != TipoCampo::Real && v != std::floor(v)) rechazar("debe ser un n\xFAmero entero");
  }
  // The field's own checks (range, width of a number, logical words) raise their message
  // before a byte is written.
  PonerTexto(valor);
}

void CampoTabla::PonerEntero(int64_t valor) { PonerReal(double(valor)); }
void CampoTabla::PonerReal(double valor) {
  EscribirNumeroCampo(Def(), tabla_->BufferEdicion(indice_), valor);
  tabla_->Avisar(CambioTabla::Campo);
}
void CampoTabla::PonerLogico(bool valor) {
  EscribirLogicoCampo(Def(), tabla_->BufferEdicion(indice_), valor);
  tabla_->Avisar(CambioTabla::Campo);
}
void CampoTabla::Limpiar() {
  char* b = tabla_->BufferEdicion(indice_);
  // Fills the field's whole width with spaces.
  std::fill(b, b + Def().ancho, ' ');
  tabla_->Avisar(CambioTabla::Campo);
}

// ----------------------------------------------------------------------------------- Tabla

Tabla::~Tabla() {
  // Cerrar can post a pending edit and run event handlers that may throw.
  try {
    Cerrar();
  } catch (...) {
    // A destructor cannot report; whoever needs the error closes the table first.
  }
  // Unlinks in both directions, so neither the master nor any detail keeps a pointer to this
  // table.
  if (maestro_) EnlazarMaestro(nullptr, {});
  for (Tabla* d : detalles_) d->maestro_ = nullptr;
}

// Messages name the whole path of the file, so the user knows which one to look at.
std::string Tabla::NombreMensaje() const { return TextoDeRuta(RutaArchivo()); }

void Tabla::ExigirAbierta() const {
  if (!Activa()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" est\xE1 cerrada.");
}

std::string Tabla::RutaArchivo() const {
  // An open table uses its store's path; a closed one builds the path from NombreBaseDatos and
  // NombreTabla.
  if (almacen_) return almacen_->Ruta();
  return RutaDeTabla(NombreBaseDatos, NombreTabla);
}

void Tabla::Abrir() {
  if (Activa()) return;
  auto almacen = AlmacenTabla::Obtener(RutaArchivo(), DefIndices);
  // The store and the order are taken into locals first, so a throw leaves the table closed with
  // its members unchanged.
  OrdenIndice* orden = &almacen->Orden(indice_);  // an unknown tag fails here, before anything changes
  almacen_ = std::move(almacen);
  orden_ = orden;
  almacen_->Registrar(this);
  estado_ = EstadoTabla::Navegando;
  // Bumping the settings counter makes the first Vista rebuild instead of reusing a cached view.
  ++ajustesVista_;
  actual_ = 0;
  pos_ = 0;
  Avisar(CambioTabla::Estado);
  Primero();
}

void Tabla::Cerrar() {
  if (!Activa()) return;
  if (EnEdicion()) {
    // A modified row is posted; an unmodified row, or one whose post is refused, is discarded.
    if (!modificado_ || !Grabar()) Cancelar();
  }
  almacen_->Desregistrar(this);
  auto almacen = std::move(almacen_);
  almacen_.reset();
  orden_ = nullptr;
  estado_ = EstadoTabla::Inactiva;
  actual_ = 0;
  pos_ = 0;
  eof_ = bof_ = true;
  vista_.clear();
  // UINT64_MAX keeps a stale cached view from being taken for the reopened store's.
  versionVista_ = UINT64_MAX;
  // The file is flushed only when no other cursor is still registered on the store. The local
  // handle keeps the store alive for this call.
  if (almacen->Cursores() == 0) almacen->Volcar();
  almacen.reset();
  Avisar(CambioTabla::Estado);
}

bool Tabla::Existe() const {
  std::error_code ec;
  return fs::is_regular_file(RutaArchivo(), ec);
}

void Tabla::CrearTabla() {
  if (Activa()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" est\xE1 abierta y no se puede crear.");
  std::string ruta = RutaArchivo();
  if (ArchivoEnUso(ruta)) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" est\xE1 en uso y no se puede crear.");
  if (DefCampos.empty()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" no tiene campos.");
  // Names are compared in pairs without regard to case, so "Nombre" and "NOMBRE" clash.
  for (size_t i = 0; i < DefCampos.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (IgualesSinMayusculas(DefCampos[i].nombre, DefCampos[j].nombre))
        throw ErrorBaseDatos("El campo " + DefCampos[i].nombre + " est\xE1 repetido en la tabla \"" + NombreMensaje() + "\".");
  ContenidoDbf c;
  c.campos = DefCampos;
  EscribirDbf(ruta, c);
  RecordarIndices(ruta, DefIndices);
  // Every tag must name fields of the table: checked on the new file, so a bad definition fails now.
  auto almacen = AlmacenTabla::Obtener(ruta, {});
  // Orden throws for a tag whose fields the new file lacks. By then the file has been written and
  // its index definitions recorded.
  for (const auto& d : DefIndices) almacen->Orden(d.nombre);
}

void Tabla::BorrarTabla() {
  if (Activa()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" est\xE1 abierta y no se puede borrar.");
  std::string ruta = RutaArchivo();
  if (ArchivoEnUso(ruta)) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" est\xE1 en uso y no se puede borrar.");
  std::error_code ec;
  // fs::remove gives false when nothing was removed, so a missing file is reported too. The index
  // file next to it is removed with errors ignored.
  if (!fs::remove(ruta, ec)) throw ErrorBaseDatos("No se puede borrar la tabla \"" + NombreMensaje() + "\".");
  fs::path mdx = fs::path(ruta).replace_extension(".mdx");
  fs::remove(BuscarSinMayusculas(mdx.string()), ec);
  OlvidarIndices(ruta);
}

void Tabla::VaciarTabla() {
  if (EnEdicion()) Cancelar();
  // Works on a closed table too: the store is obtained for this call only and released when it
  // ends.
  auto almacen = almacen_ ? almacen_ : AlmacenTabla::Obtener(RutaArchivo(), DefIndices);
  almacen->Vaciar();
  almacen->Volcar();
}

void Tabla::RenombrarTabla(const std::string& nuevoNombre) {
  if (Activa()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" est\xE1 abierta y no se puede renombrar.");
  std::string ruta = RutaArchivo();
  if (ArchivoEnUso(ruta)) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" est\xE1 en uso y no se puede renombrar.");
  std::error_code ec;
  if (!fs::is_regular_file(ruta, ec)) throw ErrorBaseDatos("No se encuentra la tabla \"" + NombreMensaje() + "\".");
  // Only the file-name part of the new name is used, so the table stays in its folder. For
  // example, "C:\x\NUEVA" with a current "ALUMNOS.DBF" gives "NUEVA.DBF".
  fs::path nuevo = fs::path(RutaLocal(nuevoNombre)).filename();
  if (nuevo.extension().empty()) nuevo += fs::path(ruta).extension();
  fs::path destino = fs::path(ruta).parent_path() / nuevo;
  std::string existente = BuscarSinMayusculas(destino.string());
  // A match that is the same file (a rename that only changes case) is allowed.
  if (fs::exists(existente, ec) && !fs::equivalent(existente, ruta, ec))
    throw ErrorBaseDatos("No se puede renombrar la tabla \"" + NombreMensaje() + "\": ya existe \"" +
                         TextoDeRuta(existente) + "\".");
  fs::rename(ruta, destino, ec);
  if (ec) throw ErrorBaseDatos("No se puede renombrar la tabla \"" + NombreMensaje() + "\": " + ec.message() + ".");
  // An index file of the table's name, where one exists, goes with it.
  std::string mdx = BuscarSinMayusculas(fs::path(ruta).replace_extension(".mdx").string());
  // The index file is renamed with its errors ignored, after the table file has already moved.
  if (fs::is_regular_file(mdx, ec)) fs::rename(mdx, fs::path(destino).replace_extension(".mdx"), ec);
  // The remembered index definitions move to the new path's key.
  if (auto* indices = IndicesRecordados(ruta)) {
    auto copia = *indices;
    OlvidarIndices(ruta);
    RecordarIndices(destino.string(), copia);
  }
  NombreTabla = nuevoNombre;
}

void Tabla::VolcarBuffers() {
  if (almacen_) almacen_->Volcar();
  else if (auto a = AlmacenTabla::Abierto(RutaArchivo())) a->Volcar();
}

void Tabla::Refrescar() {
  ExigirAbierta();
  Reubicar();
  Avisar(CambioTabla::Todo);
}

const std::vector<DefCampo>& Tabla::Campos() const {
  ExigirAbierta();
  return almacen_->Campos();
}

bool Tabla::ExisteCampo(const std::string& nombre) const {
  ExigirAbierta();
  return almacen_->IndiceCampo(nombre) >= 0;
}

std::vector<DefIndice> Tabla::Indices() const {
  ExigirAbierta();
  return almacen_->Indices();
}

CampoTabla Tabla::Campo(const std::string& nombre) {
  ExigirAbierta();
  int i = almacen_->IndiceCampo(nombre);
  if (i < 0) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" no tiene el campo " + nombre + ".");
  return CampoTabla(*this, i);
}

// ---------------------------------------------------------------- index, range, filter

void Tabla::CambioVista() {
  ++ajustesVista_;
  // Primero also posts or discards a pending edit through ComprobarNavegacion.
  if (Activa()) Primero();
}

void Tabla::EstablecerIndice(const std::string& nombre) {
  if (!Activa()) {
    // A closed table only remembers the tag; Abrir checks it.
    indice_ = nombre;
    return;
  }
  // Reubicar is called before and after the change so the cursor stays on the same record in the
  // new order. The range is dropped because its values were keys of the old index. Orden throws
  // for an unknown tag before anything else changes.
  Reubicar();
  orden_ = &almacen_->Orden(nombre);
  indice_ = nombre;
  hayRango_ = false;
  ++ajustesVista_;
  Reubicar();
  Avisar(CambioTabla::Todo);
}

void Tabla::EstablecerRango(const std::vector<std::string>& inicio, const std::vector<std::string>& fin) {
  ExigirAbierta();
  if (indice_.empty()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" no tiene \xEDndice activo para un rango.");
  rangoInicio_ = inicio;
  rangoFin_ = fin;
  hayRango_ = true;
  CambioVista();
}

void Tabla::QuitarRango() {
  if (!hayRango_) return;
  hayRango_ = false;
  CambioVista();
}

void Tabla::EstablecerFiltro(const Filtro& filtro) {
  filtro_ = filtro;
  // The filter is always stored, but the view is only rebuilt when filtering is on.
  if (filtrado_) CambioVista();
}

void Tabla::Filtrar(bool activo) {
  if (filtrado_ == activo) return;
  filtrado_ = activo;
  CambioVista();
}

void Tabla::EnlazarMaestro(Tabla* maestro, const std::vector<std::string>& camposMaestro) {
  if (maestro_) maestro_->detalles_.erase(std::remove(maestro_->detalles_.begin(), maestro_->detalles_.end(), this),
                                          maestro_->detalles_.end());
  maestro_ = maestro;
  camposMaestro_ = camposMaestro;
  if (maestro_) maestro_->detalles_.push_back(this);
  CambioVista();
}

bool Tabla::CumpleFiltro(const std::string& registro) {
  // Each field is looked up by name for every record tested, so a filter naming a missing field
  // throws while the view is being built.
  return filtro_.Cumple([&](const std::string& campo) {
    int i = almacen_->IndiceCampo(campo);
    if (i < 0) throw ErrorBaseDatos("El filtro de la tabla \"" + NombreMensaje() + "\" nombra el campo " + campo + ", que no existe.");
    const DefCampo& d = almacen_->Campos()[size_t(i)];
    return Filtro::ValorCampo{LeerTextoCampo(d, registro.data() + almacen_->Desplazamiento(i)), EsNumerico(d)};
  });
}

const std::vector<uint32_t>& Tabla::Vista() {
  ExigirAbierta();
  bool filtra = filtrado_ && !filtro_.Vacio();
  // With no range, no active filter and no master, the view is the index order itself and nothing
  // is copied.
  if (!filtra && !hayRango_ && !maestro_) return orden_->ids;

  uint32_t filaMaestro = 0;
  uint64_t version = almacen_->Version(), versionMaestro = 0;
  if (maestro_ && maestro_->Activa()) {
    // The master is brought to a valid row first, so its current row and fields are read
    // correctly. An inactive master counts as row 0.
    maestro_->Reubicar();
    filaMaestro = maestro_->actual_;
    versionMaestro = maestro_->almacen_->Version();
  }
  // Any change in the store's version, the view settings, the master's row or the master store's
  // version rebuilds the view.
  if (version == versionVista_ && ajustesVista_ == ajustesVistaHecha_ && filaMaestro == maestroVista_ &&
      versionMaestro == versionMaestroVista_)
    return vista_;

  vista_.clear();
  std::string inicio, fin, enlace;
  if (hayRango_) {
    inicio = almacen_->ClaveBuscada(*orden_, rangoInicio_);
    fin = almacen_->ClaveBuscada(*orden_, rangoFin_);
  }
  // A master with no current row, or an active order with no key fields, gives an empty detail
  // view.
  bool sinFilas = maestro_ && (!filaMaestro || orden_->campos.empty());
  if (maestro_ && !sinFilas) {
    std::vector<std::string> valores;
    for (const auto& c : camposMaestro_) valores.push_back(maestro_->Campo(c).Texto());
    enlace = almacen_->ClaveBuscada(*orden_, valores);
  }
  if (!sinFilas) {
    for (uint32_t id : orden_->ids) {
      const std::string& r = *almacen_->Registro(id);
      if (hayRango_ || maestro_) {
        std::string clave = almacen_->ClaveDe(*orden_, r);
        // The bounds compare only the first bytes of each key, as many as the bound has. For
        // example, with inicio "GA" and fin "GZ", "GARCIA" passes, but "HERRERA" is past "GZ" and
        // is skipped.
        if (hayRango_ && (clave.compare(0, inicio.size(), inicio) < 0 || clave.compare(0, fin.size(), fin) > 0)) continue;
        // A detail keeps only the rows whose key begins with the key built from the master's
        // linked fields.
        if (maestro_ && clave.compare(0, enlace.size(), enlace) != 0) continue;
      }
      if (filtra && !CumpleFiltro(r)) continue;
      vista_.push_back(id);
    }
  }
  versionVista_ = version;
  ajustesVistaHecha_ = ajustesVista_;
  maestroVista_ = filaMaestro;
  versionMaestroVista_ = versionMaestro;
  return vista_;
}

void Tabla::Reubicar() {
  const auto& v = Vista();
  // Fast path: the row is still at the remembered position.
  if (actual_ && pos_ < v.size() && v[pos_] == actual_) return;
  if (actual_) {
    // Otherwise the row is searched for by id, so the position follows the row after inserts and
    // deletions elsewhere.
    auto it = std::find(v.begin(), v.end(), actual_);
    if (it != v.end()) {
      pos_ = size_t(it - v.begin());
      return;
    }
  }
  if (v.empty()) {
    actual_ = 0;
    pos_ = 0;
    eof_ = bof_ = true;
    return;
  }
  // A cursor that stood in an empty view leaves both ends once rows appear.
  if (!actual_ && eof_ && bof_) eof_ = bof_ = false;  // rows came where there were none
  // The row is gone from the view, so the cursor takes the row now at its old position, or the
  // last row if the view shrank. For example, pos_ 5 in a 3-row view becomes 2.
  pos_ = std::min(pos_, v.size() - 1);
  actual_ = v[pos_];
}

const std::string* Tabla::RegistroActual() {
  if (!Activa()) return nullptr;
  // While editing, every field reads the buffer, so changes show before they are posted.
  if (EnEdicion()) return &buffer_;
  Reubicar();
  return actual_ ? almacen_->Registro(actual_) : nullptr;
}

char* Tabla::BufferEdicion(int campo) {
  if (!EnEdicion()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" no est\xE1 en edici\xF3n.");
  // Any write access counts as a change, even one that rewrites the same value.
  modificado_ = true;
  return buffer_.data() + almacen_->Desplazamiento(campo);
}

// -------------------------------------------------------------------------- navigation

bool Tabla::ComprobarNavegacion() {
  ExigirAbierta();
  if (!EnEdicion()) return true;
  // An untouched edit is dropped, so moving never posts a row the user did not change.
  if (!modificado_) {
    Cancelar();
    return true;
  }
  return Grabar();  // a silently refused post keeps the row in editing, and the cursor where it is
}

void Tabla::Primero() {
  if (!ComprobarNavegacion()) return;
  const auto& v = Vista();
  pos_ = 0;
  actual_ = v.empty() ? 0 : v[0];
  bof_ = true;
  // bof_ is always set at the first row; eof_ only when there are no rows.
  eof_ = v.empty();
  Avisar(CambioTabla::Posicion);
}

void Tabla::Ultimo() {
  if (!ComprobarNavegacion()) return;
  const auto& v = Vista();
  pos_ = v.empty() ? 0 : v.size() - 1;
  actual_ = v.empty() ? 0 : v[pos_];
  eof_ = true;
  bof_ = v.empty();
  Avisar(CambioTabla::Posicion);
}

void Tabla::Siguiente() {
  if (!ComprobarNavegacion()) return;
  Reubicar();
  const auto& v = Vista();
  // At the last row the cursor stays put and only eof_ is set.
  if (actual_ && pos_ + 1 < v.size()) {
    actual_ = v[++pos_];
    bof_ = eof_ = false;
  } else {
    eof_ = true;
  }
  Avisar(CambioTabla::Posicion);
}

void Tabla::Anterior() {
  if (!ComprobarNavegacion()) return;
  Reubicar();
  const auto& v = Vista();
  if (actual_ && pos_ > 0) {
    actual_ = v[--pos_];
    bof_ = eof_ = false;
  } else {
    bof_ = true;
  }
  Avisar(CambioTabla::Posicion);
}

int Tabla::MoverPor(int desplazamiento) {
  int hecho = 0;
  // Each loop stops when the row does not change, as at an end or when a refused post keeps the
  // cursor in place. It returns the signed number of rows moved: from the first of 3 rows,
  // MoverPor(5) gives 2.
  while (desplazamiento > 0 && !eof_) {
    uint32_t antes = actual_;
    Siguiente();
    if (actual_ == antes) break;
    --desplazamiento;
    ++hecho;
  }
  while (desplazamiento < 0 && !bof_) {
    uint32_t antes = actual_;
    Anterior();
    if (actual_ == antes) break;
    ++desplazamiento;
    --hecho;
  }
  return hecho;
}

bool Tabla::IrAFila(int fila) {
  if (!ComprobarNavegacion()) return false;
  const auto& v = Vista();
  // An out-of-range row returns false without moving, though a pending edit has already been
  // posted or dropped.
  if (fila < 0 || size_t(fila) >= v.size()) return false;
  IrAVisible(size_t(fila), v[size_t(fila)]);
  return true;
}

int Tabla::NumeroRegistros() { return int(Vista().size()); }

std::string Tabla::TextoVisible(int fila, const std::string& campo) {
  int c = Activa() ? almacen_->IndiceCampo(campo) : -1;
  if (c < 0) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" no tiene el campo " + campo + ".");
  Reubicar();
  const auto& v = Vista();
  if (fila < 0 || size_t(fila) >= v.size()) return "";
  // A row being inserted is no visible row yet: the row the cursor stood on shows as stored.
  const bool editada = estado_ == EstadoTabla::Editando && v[size_t(fila)] == actual_;
  // The row under edit shows the buffer; every other row shows its stored record.
  const std::string* r = editada ? &buffer_ : almacen_->Registro(v[size_t(fila)]);
  return LeerTextoCampo(almacen_->Campos()[size_t(c)], r->data() + almacen_->Desplazamiento(c));
}

uint32_t Tabla::MarcadorVisible(int fila) {
  if (!Activa()) return 0;
  Reubicar();
  const auto& v = Vista();
  return fila >= 0 && size_t(fila) < v.size() ? v[size_t(fila)] : 0;
}

int Tabla::FilaDeMarcador(uint32_t marcador) {
  if (!Activa() || !marcador) return -1;
  Reubicar();
  const auto& v = Vista();
  auto it = std::find(v.begin(), v.end(), marcador);
  return it == v.end() ? -1 : int(it - v.begin());
}

int Tabla::NumRegistro() {
  // A row being inserted has no physical number yet, and neither does a missing one (NumeroFisico
  // 0); both give -1.
  if (!Activa() || estado_ == EstadoTabla::Insertando) return -1;
  Reubicar();
  size_t n = actual_ ? almacen_->NumeroFisico(actual_) : 0;
  return n ? int(n) : -1;
}

int Tabla::NumeroOrden() {
  if (!Activa()) return 0;
  Reubicar();
  // The position is 1-based within the current view, and 0 when there is no row.
  return actual_ ? int(pos_) + 1 : 0;
}

int Tabla::CompararClave(uint32_t id, const std::string& clave) const {
  // Only as many key bytes as the sought key has are compared, so a partial key finds the first
  // row it begins.
  return almacen_->ClaveDe(*orden_, *almacen_->Registro(id)).compare(0, clave.size(), clave);
}

const std::vector<uint32_t>* Tabla::EmpezarBusqueda(const std::vector<std::string>& valores, std::string& clave,
                                                   size_t& lugar) {
  ExigirAbierta();
  if (indice_.empty()) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" no tiene \xEDndice activo para buscar.");
  if (!ComprobarNavegacion()) return nullptr;
  clave = almacen_->ClaveBuscada(*orden_, valores);
  const auto& v = Vista();
  auto noLlega = [&](uint32_t id) {
    int c = CompararClave(id, clave);
    return orden_->def.descendente ? c > 0 : c < 0;
  };
  // The binary search needs the view sorted by key in the index's direction; a filtered view keeps
  // that order because it is a subsequence of the index. lugar is the first row whose key prefix
  // does not come before the sought one.
  lugar = size_t(std::partition_point(v.begin(), v.end(), noLlega) - v.begin());
  return &v;
}

void Tabla::IrAVisible(size_t lugar, uint32_t id) {
  pos_ = lugar;
  actual_ = id;
  bof_ = eof_ = false;
  Avisar(CambioTabla::Posicion);
}

bool Tabla::BuscarMasCercano(const std::vector<std::string>& valores) {
  std::string clave;
  size_t i = 0;
  const auto* v = EmpezarBusqueda(valores, clave, i);
  if (!v) return false;
  if (i >= v->size()) {
    // A key beyond every row leaves the cursor on the last row and reports no match.
    Ultimo();
    return false;
  }
  IrAVisible(i, (*v)[i]);
  return true;
}

bool Tabla::BuscarClave(const std::vector<std::string>& valores) {
  std::string clave;
  size_t i = 0;
  const auto* v = EmpezarBusqueda(valores, clave, i);
  if (!v) return false;
  if (i >= v->size() || CompararClave((*v)[i], clave) != 0) return false;  // the cursor stays where it was
  IrAVisible(i, (*v)[i]);
  return true;
}

uint32_t Tabla::Marcador() {
  if (!Activa()) return 0;
  Reubicar();
  return actual_;
}

bool Tabla::IrAMarcador(uint32_t marcador) {
  if (!marcador || !ComprobarNavegacion()) return false;
  const auto& v = Vista();
  auto it = std::find(v.begin(), v.end(), marcador);
  if (it == v.end()) return false;
  IrAVisible(size_t(it - v.begin()), marcador);
  return true;
}

// ----------------------------------------------------------------------------- editing

bool Tabla::Disparar(const std::function<void(Tabla&)>& evento) {
  // With no handler, the operation goes on.
  if (!evento) return true;
  try {
    evento(*this);
  } catch (const AbortoSilencioso&) {
    return false;
  }
  return true;
}

bool Tabla::EmpezarAlta() {
  if (!ComprobarNavegacion()) return false;
  Reubicar();
  // The cursor's row stays current during the insert, so Cancelar returns to it.
  buffer_ = almacen_->RegistroVacio();
  estado_ = EstadoTabla::Insertando;
  modificado_ = false;
  Avisar(CambioTabla::Estado);
  if (!Disparar(AlNuevoRegistro)) {
    Cancelar();
    return false;
  }
  // Defaults given by the event do not count as a change of the user's.
  modificado_ = false;
  return true;
}

bool Tabla::Anadir() {
  ExigirAbierta();
  return EmpezarAlta();
}

// dBASE has no place in the middle of a file: an inserted row goes to its end too.
bool Tabla::Insertar() { return Anadir(); }

void Tabla::Editar() {
  ExigirAbierta();
  if (EnEdicion()) return;
  Reubicar();
  // With no row to edit, editing turns into an insert.
  if (!actual_) {
    Anadir();
    return;
  }
  buffer_ = *almacen_->Registro(actual_);
  estado_ = EstadoTabla::Editando;
  modificado_ = false;
  Avisar(CambioTabla::Estado);
}

bool Tabla::Grabar() {
  ExigirAbierta();
  if (!EnEdicion()) return true;
  if (!Disparar(AntesDeGrabar)) return false;
  if (!EnEdicion()) return true;  // the handler posted or cancelled the row itself
  bool alta = estado_ == EstadoTabla::Insertando;
  // The buffer is moved out and the state reset before the store takes the row, so the table is
  // already navigating when it does.
  std::string datos = std::move(buffer_);
  buffer_.clear();
  estado_ = EstadoTabla::Navegando;
  modificado_ = false;
  if (alta) {
    // The new record becomes the current row; Reubicar finds its place in the view later.
    actual_ = almacen_->Insertar(datos);
    bof_ = eof_ = false;
  } else {
    almacen_->Modificar(actual_, datos);
  }
  Avisar(CambioTabla::Estado);
  // The post has already happened, so an abort in DespuesDeGrabar does not undo it.
  Disparar(DespuesDeGrabar);
  return true;
}

void Tabla::Cancelar() {
  if (!EnEdicion()) return;
  estado_ = EstadoTabla::Navegando;
  buffer_.clear();
  modificado_ = false;
  Avisar(CambioTabla::Estado);
}

bool Tabla::Borrar() {
  ExigirAbierta();
  // A row being inserted is not stored yet, so deleting it just discards it.
  if (estado_ == EstadoTabla::Insertando) {
    Cancelar();
    return true;
  }
  // A pending edit is discarded, not posted, before the row is deleted.
  Cancelar();
  Reubicar();
  if (!actual_) throw ErrorBaseDatos("La tabla \"" + NombreMensaje() + "\" no tiene registros que borrar.");
  uint32_t id = actual_;
  if (!Disparar(AntesDeBorrar)) return false;
  // The handler may have closed the table or started an edit.
  if (!Activa()) return false;
  if (EnEdicion()) Cancelar();
  size_t lugar = pos_;
  // Clearing actual_ makes Reubicar take the row that moves into the old position. If the handler
  // moved the cursor, it stays on that row.
  if (actual_ == id) actual_ = 0;  // the next row takes its place
  almacen_->Eliminar(id);
  Reubicar();
  // Deleting the last row of the view leaves the cursor at the end.
  if (lugar >= Vista().size()) eof_ = true;
  Disparar(DespuesDeBorrar);
  return true;
}

// ----------------------------------------------------------------------- notifications

int Tabla::Suscribir(std::function<void(CambioTabla)> oyente) {
  oyentes_.emplace_back(siguienteOyente_, std::move(oyente));
  // Ids only grow, so an id that was already removed matches nothing in Desuscribir.
  return siguienteOyente_++;
}

void Tabla::Desuscribir(int id) {
  oyentes_.erase(std::remove_if(oyentes_.begin(), oyentes_.end(), [id](const auto& o) { return o.first == id; }),
                 oyentes_.end());
}

void Tabla::DeshabilitarControles() { ++controlesDeshabilitados_; }

void Tabla::HabilitarControles() {
  if (controlesDeshabilitados_ == 0 || --controlesDeshabilitados_ > 0) return;
  if (avisoPendiente_) {
    avisoPendiente_ = false;
    Avisar(CambioTabla::Todo);
  }
}

void Tabla::Avisar(CambioTabla cambio) {
  if (controlesDeshabilitados_ > 0) {
    avisoPendiente_ = true;
    return;
  }
  if (!oyentes_.empty()) {
    // The list is copied so a listener can subscribe or unsubscribe while being called.
    auto copia = oyentes_;
    for (auto& [id, oyente] : copia) oyente(cambio);
  }
  // Field writes and state changes do not move the master's row, so only other changes refresh the
  // details. The detail list is copied because a detail may unlink while it is notified.
  if (cambio != CambioTabla::Campo && cambio != CambioTabla::Estado)
    for (Tabla* d : std::vector<Tabla*>(detalles_)) d->Avisar(CambioTabla::Todo);
}
