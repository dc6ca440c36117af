/*
 * Runs the in-memory table engine: database names mapped to folders (Alias), one shared row store
 * per normalized path (Almacenes), and remembered index tags per file. The registry holds weak
 * pointers, so a store lives only while table objects hold it. AlmacenTabla loads a dbf file into
 * rows keyed by a growing id and keeps a sorted id list per index order, updated on every insert,
 * change and delete. Each change bumps a version and notifies the registered Tabla cursors. Volcar
 * writes dirty rows back in file order. Index keys are byte strings whose plain comparison gives
 * the order.
 */
#include "platform/BaseDatos.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/AlmacenTabla.h"
#include "platform/Cp1252.h"
#include "platform/EscrituraSegura.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"

namespace fs = std::filesystem;

namespace {

// Leaked on purpose: table objects in globals may close after static destruction began.
std::map<std::string, std::string>& Alias() {
  // Allocated once on the heap and never destroyed.
  static auto* a = new std::map<std::string, std::string>;
  return *a;
}
std::map<std::string, std::weak_ptr<AlmacenTabla>>& Almacenes() {
  static auto* a = new std::map<std::string, std::weak_ptr<AlmacenTabla>>;
  return *a;
}
std::map<std::string, std::vector<DefIndice>>& Recordados() {
  static auto* r = new std::map<std::string, std::vector<DefIndice>>;
  return *r;
}

// The field names of a tag's key: its expression split at '+', or the tag's own name.
std::vector<std::string> CamposDeIndice(const DefIndice& d) {
  // "CODIGO + NOMBRE" gives "CODIGO" and "NOMBRE"; an empty expression names the field called like
  // the tag.
  const std::string& expresion = d.expresion.empty() ? d.nombre : d.expresion;
  std::vector<std::string> partes;
  size_t ini = 0;
  for (;;) {
    size_t fin = expresion.find('+', ini);
    std::string p = expresion.substr(ini, fin == std::string::npos ? std::string::npos : fin - ini);
    // Blanks around each part are trimmed; an all-blank part becomes "".
    size_t a = p.find_first_not_of(' '), b = p.find_last_not_of(' ');
    partes.push_back(a == std::string::npos ? "" : p.substr(a, b - a + 1));
    if (fin == std::string::npos) break;
    ini = fin + 1;
  }
  return partes;
}

// Order-preserving bytes of a number; empty fields sort first.
void AnadirNumero(std::string& clave, bool nulo, double v) {
  if (nulo) {
    // Every number takes 9 bytes. A null is all zero, while a real value starts with 1, so nulls
    // sort before any number.
    clave.append(9, '\0');
    return;
  }
  clave += '\1';
  // -0.0 == 0 is true, so this makes both zeros +0 and gives them the same bytes.
  if (v == 0) v = 0;  // one zero
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  // A negative number has all bits flipped and a positive one gets its sign bit set, so unsigned
  // byte order matches numeric order. 1.0 (0x3FF0...) becomes 0xBFF0..., and -1.0 (0xBFF0...)
  // becomes 0x400F..., so -1 sorts first.
  bits = (bits & 0x8000000000000000ULL) ? ~bits : bits | 0x8000000000000000ULL;
  // Most significant byte first, so string comparison compares the high bits first.
  for (int i = 7; i >= 0; --i) clave += char((bits >> (8 * i)) & 0xFF);
}

}  // namespace

DefIndice Indice(const std::string& nombre, const std::string& expresion, bool descendente) {
  return DefIndice{nombre, expresion, descendente};
}
DefIndice IndiceDescendente(const std::string& nombre) { return DefIndice{nombre, "", true}; }

// ---------------------------------------------------------------------------- BaseDatos

BaseDatos::~BaseDatos() { Cerrar(); }

void BaseDatos::Abrir() {
  if (conectada_) return;
  std::string carpeta;
  for (const auto& p : Parametros)
    if (p.size() >= 5 && IgualesSinMayusculas(p.substr(0, 5), "PATH=")) carpeta = p.substr(5);
  if (NombreBaseDatos.empty()) throw ErrorBaseDatos("La base de datos no tiene nombre.");
  // The name is stored in upper case so that CarpetaDeBaseDatos finds it whatever its case.
  registrada_ = MayusculasCp1252(NombreBaseDatos);
  Alias()[registrada_] = RutaLocal(carpeta);
  conectada_ = true;
}

void BaseDatos::Cerrar() {
  if (!conectada_) return;
  Alias().erase(registrada_);
  conectada_ = false;
}

std::string CarpetaDeBaseDatos(const std::string& nombre) {
  auto it = Alias().find(MayusculasCp1252(nombre));
  if (it != Alias().end()) return it->second;
  // A name that is not registered is taken as a folder path.
  return RutaLocal(nombre);
}

std::string RutaDeTabla(const std::string& baseDatos, const std::string& tabla) {
  std::string nombre = RutaLocal(tabla);
  if (fs::path(nombre).extension().empty()) nombre += ".dbf";
  std::string carpeta = CarpetaDeBaseDatos(baseDatos);
  // An absolute table path, or an empty folder, is used as it stands.
  fs::path p = fs::path(nombre).is_absolute() || carpeta.empty() ? fs::path(nombre) : fs::path(carpeta) / nombre;
  return BuscarSinMayusculas(p.string());
}

bool ArchivoEnUso(const std::string& ruta) {
  auto a = AlmacenTabla::Abierto(ruta);
  // A store can exist without any cursor; the file counts as in use only while a Tabla is
  // registered on it.
  return a && a->Cursores() > 0;
}

void VolcarTablasAbiertas() {
  for (auto& a : AlmacenTabla::Todos()) a->Volcar();
}

bool CopiarArchivoTabla(const std::string& destino, const std::string& origen) {
  std::string de = BuscarSinMayusculas(RutaLocal(origen));
  std::string a = BuscarSinMayusculas(RutaLocal(destino));
  // Pending changes of the source are flushed first, so the bytes copied are current.
  if (auto abierto = AlmacenTabla::Abierto(de)) abierto->Volcar();
  std::error_code ec;
  if (!fs::is_regular_file(de, ec)) return false;
  // Copying a file onto itself does nothing and counts as success.
  if (fs::exists(a, ec) && fs::equivalent(a, de, ec)) return true;
  // Through a temporary file of its own renamed over the target: a copy cut short (a full
  // disk) leaves the target as it was, never a part of the source, and two copies at once
  // do not take each other's file.
  std::ifstream f(de, std::ios::binary);
  if (!f) return false;
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  if (!EscribirArchivoSeguro(a, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), nullptr, false))
    return false;
  // The source's remembered tags follow the copy, and an open store of the target rereads the new
  // bytes.
  if (auto* indices = IndicesRecordados(de)) RecordarIndices(a, *indices);
  if (auto abierto = AlmacenTabla::Abierto(a)) abierto->Recargar();
  return true;
}

// ---------------------------------------------------------------------- remembered tags

std::vector<DefIndice>* IndicesRecordados(const std::string& ruta) {
  auto it = Recordados().find(AlmacenTabla::Clave(ruta));
  return it == Recordados().end() ? nullptr : &it->second;
}
void RecordarIndices(const std::string& ruta, const std::vector<DefIndice>& indices) {
  Recordados()[AlmacenTabla::Clave(ruta)] = indices;
}
void OlvidarIndices(const std::string& ruta) { Recordados().erase(AlmacenTabla::Clave(ruta)); }

// ------------------------------------------------------------------------- AlmacenTabla

std::string AlmacenTabla::Clave(const std::string& ruta) {
  std::error_code ec;
  // Absolute, normalized and upper-cased, so spellings that differ in case or in "." and ".."
  // parts share one key.
  fs::path p = fs::absolute(fs::path(ruta), ec).lexically_normal();
  return MayusculasCp1252(p.string());
}

std::shared_ptr<AlmacenTabla> AlmacenTabla::Abierto(const std::string& ruta) {
  auto it = Almacenes().find(Clave(ruta));
  // A store already destroyed leaves an expired weak pointer, which gives null.
  return it == Almacenes().end() ? nullptr : it->second.lock();
}

std::vector<std::shared_ptr<AlmacenTabla>> AlmacenTabla::Todos() {
  std::vector<std::shared_ptr<AlmacenTabla>> r;
  for (auto& [k, w] : Almacenes())
    if (auto a = w.lock()) r.push_back(a);
  return r;
}

std::shared_ptr<AlmacenTabla> AlmacenTabla::Obtener(const std::string& ruta, const std::vector<DefIndice>& conocidos) {
  auto a = Abierto(ruta);
  if (!a) {
    a = std::make_shared<AlmacenTabla>(ruta);
    a->Cargar(LeerDbf(ruta));
    // A new store starts with no tags; the remembered ones, if any, become its tags.
    if (auto* r = IndicesRecordados(ruta)) a->indices_ = *r;
    Almacenes()[Clave(ruta)] = a;
  }
  // Tags another table object of the same file knows are added.
  for (const auto& d : conocidos)
    if (!a->BuscarIndice(d.nombre)) a->indices_.push_back(d);
  return a;
}

AlmacenTabla::AlmacenTabla(std::string ruta) : ruta_(std::move(ruta)) {}

AlmacenTabla::~AlmacenTabla() {
  try {
    // Pending rows are written before the store goes; an ErrorBaseDatos here is swallowed.
    Volcar();
  } catch (const ErrorBaseDatos&) {
    // Nobody is left to tell; the table objects flush on close, where errors do reach the caller.
  }
  auto it = Almacenes().find(Clave(ruta_));
  // The entry is removed only when expired, so a newer store registered under the same key stays.
  if (it != Almacenes().end() && it->second.expired()) Almacenes().erase(it);
}

void AlmacenTabla::Cargar(const ContenidoDbf& c) {
  campos_ = c.campos;
  desp_ = Desplazamientos(campos_);
  longitud_ = LongitudRegistro(campos_);
  porNombre_.clear();
  for (size_t i = 0; i < campos_.size(); ++i) porNombre_[MayusculasCp1252(campos_[i].nombre)] = int(i);
  filas_.clear();
  filas_.reserve(c.registros.size());
  // Ids continue from siguienteId_, so after a reload every row gets an id above all earlier ones,
  // and ascending id stays file order.
  for (const auto& r : c.registros) filas_.emplace(siguienteId_++, r);
  // Orders already handed out (a reload) keep their place; their fields are found again.
  for (auto& [k, o] : ordenes_) {
    std::vector<int> campos;
    // On a reload each order finds its fields again, dropping names no longer present; the file
    // order keeps no fields.
    if (!o.campos.empty())
      for (const auto& parte : CamposDeIndice(o.def))
        if (int c = IndiceCampo(parte); c >= 0) campos.push_back(c);
    o.campos = campos;
    Construir(o);
  }
}

int AlmacenTabla::IndiceCampo(const std::string& nombre) const {
  auto it = porNombre_.find(MayusculasCp1252(nombre));
  return it == porNombre_.end() ? -1 : it->second;
}

const DefIndice* AlmacenTabla::BuscarIndice(const std::string& nombre) const {
  for (const auto& d : indices_)
    if (IgualesSinMayusculas(d.nombre, nombre)) return &d;
  return nullptr;
}

bool AlmacenTabla::ExisteIndice(const std::string& indice) const {
  if (indice.empty() || BuscarIndice(indice)) return true;
  // A file with no known tags accepts a field's name as a tag.
  return indices_.empty() && IndiceCampo(indice) >= 0;
}

OrdenIndice& AlmacenTabla::Orden(const std::string& indice) {
  std::string clave = MayusculasCp1252(indice);
  auto it = ordenes_.find(clave);
  if (it != ordenes_.end()) return it->second;
  OrdenIndice o;
  o.def.nombre = indice;
  const DefIndice* conocido = indice.empty() ? nullptr : BuscarIndice(indice);
  if (conocido) o.def = *conocido;
  // A file whose tags we do not know (another program's) is indexed on a field's name.
  if (!indice.empty() && !conocido && (!indices_.empty() || IndiceCampo(indice) < 0))
    throw ErrorBaseDatos("La tabla \"" + TextoDeRuta(ruta_) + "\" no tiene el \xEDndice " + indice + ".");
  if (!indice.empty()) {
    for (const auto& parte : CamposDeIndice(o.def)) {
      int c = IndiceCampo(parte);
      if (c < 0)
        throw ErrorBaseDatos("El \xEDndice " + indice + " de la tabla \"" + TextoDeRuta(ruta_) + "\" nombra el campo \"" +
                             parte + "\", que no existe.");
      o.campos.push_back(c);
    }
  }
  Construir(o);
  // The order is stored under the upper-case name, so later requests in any case share it.
  return ordenes_.emplace(clave, std::move(o)).first->second;
}

std::string AlmacenTabla::ClaveDe(const OrdenIndice& o, const std::string& r) const {
  std::string clave;
  for (int c : o.campos) {
    const DefCampo& d = campos_[size_t(c)];
    const char* b = r.data() + desp_[size_t(c)];
    // Numbers take 9 coded bytes and texts their fixed width, so each field fills the same span in
    // every key and comparison goes field by field.
    if (EsNumerico(d)) AnadirNumero(clave, CampoNulo(d, b), LeerNumeroCampo(d, b));
    else clave.append(b, size_t(d.ancho));
  }
  return clave;
}

std::string AlmacenTabla::ClaveBuscada(const OrdenIndice& o, const std::vector<std::string>& valores) const {
  std::string clave;
  // Fewer values than fields give a prefix of the full key, for searches on the leading fields.
  for (size_t i = 0; i < valores.size() && i < o.campos.size(); ++i) {
    const DefCampo& d = campos_[size_t(o.campos[i])];
    std::string bytes(size_t(d.ancho), ' ');
    // The value is first written into blank field bytes as the file stores it, then coded as
    // ClaveDe codes row keys, so both compare alike.
    EscribirTextoCampo(d, bytes.data(), valores[i]);
    if (EsNumerico(d)) AnadirNumero(clave, CampoNulo(d, bytes.data()), LeerNumeroCampo(d, bytes.data()));
    else clave += bytes;
  }
  return clave;
}

bool AlmacenTabla::Antes(const OrdenIndice& o, const std::string& ca, uint32_t a, const std::string& cb, uint32_t b) {
  int c = ca.compare(cb);
  // Descending reverses only the key comparison; equal keys always go by ascending id, that is,
  // file order.
  if (c != 0) return o.def.descendente ? c > 0 : c < 0;
  return a < b;
}

void AlmacenTabla::Construir(OrdenIndice& o) {
  std::vector<std::pair<std::string, uint32_t>> claves;
  claves.reserve(filas_.size());
  // The map's iteration order is arbitrary; the id tie-break makes the sort a strict total order.
  for (const auto& [id, r] : filas_) claves.emplace_back(ClaveDe(o, r), id);
  std::sort(claves.begin(), claves.end(),
            [&o](const auto& x, const auto& y) { return Antes(o, x.first, x.second, y.first, y.second); });
  o.ids.clear();
  o.ids.reserve(claves.size());
  for (const auto& c : claves) o.ids.push_back(c.second);
}

void AlmacenTabla::Poner(OrdenIndice& o, uint32_t id, const std::string& registro) {
  std::string clave = ClaveDe(o, registro);
  // In file order a new id larger than the last is simply appended; Insertar's ids always grow, so
  // inserts take this path.
  if (o.campos.empty() && (o.ids.empty() || o.ids.back() < id)) {
    o.ids.push_back(id);
    return;
  }
  // Each probe recomputes the key of the row it compares against, so the search codes about log n
  // keys.
  auto it = std::upper_bound(o.ids.begin(), o.ids.end(), id, [&](uint32_t nuevo, uint32_t otro) {
    return Antes(o, clave, nuevo, ClaveDe(o, filas_.at(otro)), otro);
  });
  o.ids.insert(it, id);
}

void AlmacenTabla::Quitar(OrdenIndice& o, uint32_t id, const std::string& registro) {
  std::string clave = ClaveDe(o, registro);
  auto it = std::lower_bound(o.ids.begin(), o.ids.end(), id, [&](uint32_t otro, uint32_t buscado) {
    // For the id itself the given record is used: the contents it was sorted under.
    const std::string* r = otro == buscado ? &registro : &filas_.at(otro);
    return Antes(o, ClaveDe(o, *r), otro, clave, buscado);
  });
  if (it != o.ids.end() && *it == id) o.ids.erase(it);
  else o.ids.erase(std::remove(o.ids.begin(), o.ids.end(), id), o.ids.end());  // never expected
}

const std::string* AlmacenTabla::Registro(uint32_t id) const {
  auto it = filas_.find(id);
  return it == filas_.end() ? nullptr : &it->second;
}

size_t AlmacenTabla::NumeroFisico(uint32_t id) const {
  if (!filas_.count(id)) return 0;
  size_t n = 0;
  // Ascending id is file order, so counting ids up to id gives its 1-based position; this scans
  // every row.
  for (const auto& [otro, r] : filas_) n += otro <= id;
  return n;
}

void AlmacenTabla::Cambio() {
  ++version_;
  sucio_ = true;
  // The cursors are copied first, so a Tabla may register or deregister while it is notified.
  for (Tabla* t : std::vector<Tabla*>(cursores_)) t->Avisar(CambioTabla::Datos);
}

uint32_t AlmacenTabla::Insertar(const std::string& registro) {
  uint32_t id = siguienteId_++;
  auto& r = filas_.emplace(id, registro).first->second;
  // The stored record is padded with blanks or cut to the record length.
  r.resize(size_t(longitud_), ' ');
  for (auto& [k, o] : ordenes_) Poner(o, id, r);
  Cambio();
  return id;
}

void AlmacenTabla::Modificar(uint32_t id, const std::string& registro) {
  auto it = filas_.find(id);
  if (it == filas_.end()) throw ErrorBaseDatos("El registro ya no existe en la tabla \"" + TextoDeRuta(ruta_) + "\".");
  std::string anterior = it->second;
  for (auto& [k, o] : ordenes_) {
    // Orders whose key did not change keep their place.
    if (ClaveDe(o, anterior) == ClaveDe(o, registro)) continue;
    Quitar(o, id, anterior);
    // Each changed order is moved with filas_ holding the new contents for Poner; the old contents
    // are restored so the next order's Quitar sees the row as it was sorted.
    it->second = registro;
    Poner(o, id, registro);
    it->second = anterior;
  }
  it->second = registro;
  Cambio();
}

void AlmacenTabla::Eliminar(uint32_t id) {
  auto it = filas_.find(id);
  // An id no longer present is ignored.
  if (it == filas_.end()) return;
  for (auto& [k, o] : ordenes_) Quitar(o, id, it->second);
  filas_.erase(it);
  Cambio();
}

void AlmacenTabla::Vaciar() {
  filas_.clear();
  // The orders are kept but emptied, so cursors holding them stay valid.
  for (auto& [k, o] : ordenes_) o.ids.clear();
  Cambio();
}

void AlmacenTabla::Recargar() {
  ContenidoDbf c = LeerDbf(ruta_);
  Cargar(c);
  ++version_;
  // Contents now match the disk, so the store is not dirty; cursors are still told, and the
  // version bumped.
  sucio_ = false;
  for (Tabla* t : std::vector<Tabla*>(cursores_)) t->Avisar(CambioTabla::Datos);
}

void AlmacenTabla::Volcar() {
  if (!sucio_) return;
  ContenidoDbf c;
  c.campos = campos_;
  c.registros.reserve(filas_.size());
  // Orden("") builds the file order on first use.
  const OrdenIndice& fisico = Orden("");
  // Rows are written in ascending id; deleted rows are no longer in filas_ and are left out.
  for (uint32_t id : fisico.ids) c.registros.push_back(filas_.at(id));
  EscribirDbf(ruta_, c);
  sucio_ = false;
}

void AlmacenTabla::Registrar(Tabla* t) { cursores_.push_back(t); }
void AlmacenTabla::Desregistrar(Tabla* t) { cursores_.erase(std::remove(cursores_.begin(), cursores_.end(), t), cursores_.end()); }
