#pragma once
// Inside the table engine: the one row store per file that every table object over that
// file shares, with its index orders kept up to date on every change. Not for use outside
// the engine (Tabla and BaseDatos).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/BaseDatos.h"
#include "platform/Dbf.h"

class Tabla;

// Row ids grow with every append, so ascending id is the file order.
struct OrdenIndice {
  DefIndice def;
  std::vector<int> campos;       // fields of the key, in order; none for the file order
  std::vector<uint32_t> ids;     // rows in key order, ties in file order
};

class AlmacenTabla {
 public:
  // The store of a file, shared while any table object holds it; read from disk when new.
  static std::shared_ptr<AlmacenTabla> Obtener(const std::string& ruta, const std::vector<DefIndice>& conocidos);
  static std::shared_ptr<AlmacenTabla> Abierto(const std::string& ruta);  // null when none
  static std::vector<std::shared_ptr<AlmacenTabla>> Todos();
  static std::string Clave(const std::string& ruta);  // registry key of a path

  explicit AlmacenTabla(std::string ruta);
  ~AlmacenTabla();

  const std::string& Ruta() const { return ruta_; }
  const std::vector<DefCampo>& Campos() const { return campos_; }
  int IndiceCampo(const std::string& nombre) const;  // -1 when absent
  int Desplazamiento(int campo) const { return desp_[size_t(campo)]; }
  int Longitud() const { return longitud_; }
  std::string RegistroVacio() const { return std::string(size_t(longitud_), ' '); }

  const std::vector<DefIndice>& Indices() const { return indices_; }
  const DefIndice* BuscarIndice(const std::string& nombre) const;  // a known tag, null when none
  // The order of a tag ("" = file order); a field's name serves as an ascending tag.
  OrdenIndice& Orden(const std::string& indice);
  bool ExisteIndice(const std::string& indice) const;
  std::string ClaveDe(const OrdenIndice& o, const std::string& registro) const;
  // Key of the first values given, as the tag's fields code them.
  std::string ClaveBuscada(const OrdenIndice& o, const std::vector<std::string>& valores) const;
  static bool Antes(const OrdenIndice& o, const std::string& ca, uint32_t a, const std::string& cb, uint32_t b);

  const std::string* Registro(uint32_t id) const;
  size_t NumeroFisico(uint32_t id) const;  // 1-based, 0 when absent
  uint64_t Version() const { return version_; }

  uint32_t Insertar(const std::string& registro);
  void Modificar(uint32_t id, const std::string& registro);
  void Eliminar(uint32_t id);
  void Vaciar();
  void Recargar();
  void Volcar();

  void Registrar(Tabla* t);
  void Desregistrar(Tabla* t);
  size_t Cursores() const { return cursores_.size(); }

 private:
  void Cargar(const ContenidoDbf& c);
  void Construir(OrdenIndice& o);
  void Quitar(OrdenIndice& o, uint32_t id, const std::string& registro);
  void Poner(OrdenIndice& o, uint32_t id, const std::string& registro);
  void Cambio();

  std::string ruta_;
  std::vector<DefCampo> campos_;
  std::vector<int> desp_;
  int longitud_ = 0;
  std::unordered_map<std::string, int> porNombre_;
  std::vector<DefIndice> indices_;
  std::unordered_map<uint32_t, std::string> filas_;
  std::map<std::string, OrdenIndice> ordenes_;  // built on first use, by upper-case tag name
  uint32_t siguienteId_ = 1;
  uint64_t version_ = 0;
  bool sucio_ = false;
  std::vector<Tabla*> cursores_;
};

// Remembered tags of table files, by registry key.
std::vector<DefIndice>* IndicesRecordados(const std::string& ruta);
void RecordarIndices(const std::string& ruta, const std::vector<DefIndice>& indices);
void OlvidarIndices(const std::string& ruta);
