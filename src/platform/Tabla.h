#pragma once
// A table object of the engine: a cursor over the shared rows of one dBASE file, with its
// own active index, range, filter, position, bookmarks and edit buffer. Every table
// object over the same file sees the others' posts at once.
//
// Record events follow the program's habits: a handler cancels an insertion, a post or a
// deletion silently by calling Abortar(); the operation then does not happen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/BaseDatos.h"
#include "platform/Dbf.h"
#include "platform/Filtro.h"

class AlmacenTabla;
struct OrdenIndice;

enum class EstadoTabla { Inactiva, Navegando, Editando, Insertando };

// What a change notification is about: rows of the file, the position, the edit state,
// one field of the edit buffer, or everything (after controls are enabled again).
enum class CambioTabla { Datos, Posicion, Estado, Campo, Todo };

// The silent abort of record events.
struct AbortoSilencioso {};
[[noreturn]] void Abortar();

class Tabla;

// A field of the current row (or of the edit buffer while editing), by name.
class CampoTabla {
 public:
  CampoTabla(Tabla& tabla, int indice) : tabla_(&tabla), indice_(indice) {}
  const DefCampo& Def() const;
  std::string Texto() const;
  // The field's bytes as the record holds them, padding and all ("" without a record).
  std::string Crudo() const;
  int32_t Entero() const;  // numbers rounded; 0 when empty
  double Real() const;
  bool Logico() const;
  bool Nulo() const;
  void PonerTexto(const std::string& valor);  // texts cut to the field's width
  // As a user types it: refused with ErrorBaseDatos, and the field left as it was, when it
  // does not fit the field as typed: a text longer than the field, a number that is none
  // (or has decimals in a whole-number field, or does not fit), a logical that is none,
  // or a text outside the field's mask. Nothing typed is ever cut or rounded.
  void PonerTextoEditado(const std::string& valor);
  void PonerEntero(int64_t valor);
  void PonerReal(double valor);
  void PonerLogico(bool valor);
  void Limpiar();

 private:
  Tabla* tabla_;
  int indice_;
};

class Tabla {
 public:
  // Settings, as a table component holds them.
  std::string NombreBaseDatos;  // registered name or folder
  std::string NombreTabla;      // ".DBF" when no extension
  std::vector<DefCampo> DefCampos;    // for CrearTabla
  std::vector<DefIndice> DefIndices;  // for CrearTabla, and known tags of the file
  std::string Nombre;                 // component name, for messages
  int32_t Tag = 0;                    // free for the owner, as on any component
  // Editing settings for the grids: picture masks by field (see Mascara.h), and the fields
  // shown as check boxes with the texts stored when checked and unchecked.
  std::map<std::string, std::string> Mascaras;
  std::map<std::string, std::pair<std::string, std::string>> Casillas;

  // Record events.
  std::function<void(Tabla&)> AlNuevoRegistro;
  std::function<void(Tabla&)> AntesDeGrabar;
  std::function<void(Tabla&)> DespuesDeGrabar;
  std::function<void(Tabla&)> AntesDeBorrar;
  std::function<void(Tabla&)> DespuesDeBorrar;

  Tabla() = default;
  Tabla(const Tabla&) = delete;
  Tabla& operator=(const Tabla&) = delete;
  ~Tabla();

  // Opening and closing; closing posts a modified row (or drops it when a handler aborts).
  void Abrir();
  void Cerrar();
  bool Activa() const { return estado_ != EstadoTabla::Inactiva; }
  std::string RutaArchivo() const;

  // Whole-table operations on the file named by the settings (the table must be closed
  // for all but VaciarTabla and VolcarBuffers).
  void CrearTabla();      // overwrites a file of that name
  void BorrarTabla();
  void VaciarTabla();     // every row removed, fields and tags kept
  void RenombrarTabla(const std::string& nuevoNombre);
  void VolcarBuffers();   // writes pending rows to disk
  // Every table object sees the others' rows at once; this only tells the listeners again.
  void Refrescar();
  bool Existe() const;

  // Structure of the open table.
  const std::vector<DefCampo>& Campos() const;
  bool ExisteCampo(const std::string& nombre) const;
  std::vector<DefIndice> Indices() const;
  CampoTabla Campo(const std::string& nombre);

  // Index, range, filter, master.
  // "" = file order; on a file of unknown tags a field's name works too. The current row
  // stays current, and a row being edited stays in editing.
  void EstablecerIndice(const std::string& nombre);
  const std::string& IndiceActivo() const { return indice_; }
  void EstablecerRango(const std::vector<std::string>& inicio, const std::vector<std::string>& fin);
  void QuitarRango();
  void EstablecerFiltro(const Filtro& filtro);
  const Filtro& FiltroActual() const { return filtro_; }
  void Filtrar(bool activo);
  bool Filtrado() const { return filtrado_; }
  // Detail of a master: restricted to the rows whose active index's first fields equal the
  // master's current values of `camposMaestro`; null unlinks.
  void EnlazarMaestro(Tabla* maestro, const std::vector<std::string>& camposMaestro);

  // Navigation.
  void Primero();
  void Ultimo();
  void Siguiente();
  void Anterior();
  int MoverPor(int desplazamiento);  // returns the rows actually moved
  // Makes visible row `fila` (from 0) the current one, posting an edited row first, as a
  // grid does when the user clicks another row; false when there is no such row or a
  // refused post keeps the cursor where it is.
  bool IrAFila(int fila);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int NumeroRegistros();   // rows visible through index, range, filter and master
  int NumRegistro();       // 1-based place in the file of the current row, -1 when none
  int NumeroOrden();       // 1-based place in the visible rows, 0 when none
  bool Vacia() { return NumeroRegistros() == 0; }
  // A field of the visible row `fila` (from 0) read without moving the cursor, as a grid
  // paints it; the row being edited shows its edit buffer (a row being inserted is none of
  // the visible rows yet). Empty outside the rows.
  std::string TextoVisible(int fila, const std::string& campo);
  // Moves to the first row whose key on the active index starts with the given values.
  bool BuscarClave(const std::vector<std::string>& valores);
  // Moves to the first row whose key is not below the given values; false at the end.
  bool BuscarMasCercano(const std::vector<std::string>& valores);

  // Bookmarks: a row, valid while it exists (0 = none).
  uint32_t Marcador();
  bool IrAMarcador(uint32_t marcador);
  // The bookmark of visible row `fila` (from 0), read without moving the cursor (0 outside
  // the rows), and the visible row of a bookmark (-1 when it does not show).
  uint32_t MarcadorVisible(int fila);
  int FilaDeMarcador(uint32_t marcador);

  // Editing.
  bool Anadir();  // false when the new-record event aborted
  bool Insertar();
  void Editar();  // on an empty table: Anadir
  bool Grabar();  // false when BeforePost aborted (the row stays in editing)
  void Cancelar();
  bool Borrar();  // false when BeforeDelete aborted
  EstadoTabla Estado() const { return estado_; }
  bool EnEdicion() const { return estado_ == EstadoTabla::Editando || estado_ == EstadoTabla::Insertando; }
  bool Modificado() const { return modificado_; }

  // Change notifications (for views of the table); quiet while controls are disabled,
  // then one CambioTabla::Todo when they are enabled again.
  int Suscribir(std::function<void(CambioTabla)> oyente);
  void Desuscribir(int id);
  void DeshabilitarControles();
  void HabilitarControles();
  bool ControlesDeshabilitados() const { return controlesDeshabilitados_ > 0; }

 private:
  friend class CampoTabla;
  friend class AlmacenTabla;

  std::string NombreMensaje() const;
  void ExigirAbierta() const;
  bool ComprobarNavegacion();
  const std::vector<uint32_t>& Vista();
  void Reubicar();
  const std::string* RegistroActual();
  char* BufferEdicion(int campo);
  // Runs a record event: false when its handler aborted silently (see Abortar).
  bool Disparar(const std::function<void(Tabla&)>& evento);
  bool EmpezarAlta();
  void Avisar(CambioTabla cambio);
  bool CumpleFiltro(const std::string& registro);
  void CambioVista();
  // Key searches on the active index: the search key of the values and the first visible row
  // whose key is not below it; returns the visible rows, null when a refused post keeps the
  // cursor where it is.
  const std::vector<uint32_t>* EmpezarBusqueda(const std::vector<std::string>& valores, std::string& clave,
                                               size_t& lugar);
  // The key of row id against the start of a search key (<0, 0, >0).
  int CompararClave(uint32_t id, const std::string& clave) const;
  // Makes row id, at place `lugar` of the visible rows, the current one.
  void IrAVisible(size_t lugar, uint32_t id);

  EstadoTabla estado_ = EstadoTabla::Inactiva;
  std::shared_ptr<AlmacenTabla> almacen_;
  std::string indice_;
  OrdenIndice* orden_ = nullptr;
  bool hayRango_ = false;
  std::vector<std::string> rangoInicio_, rangoFin_;
  Filtro filtro_;
  bool filtrado_ = false;
  Tabla* maestro_ = nullptr;
  std::vector<std::string> camposMaestro_;
  std::vector<Tabla*> detalles_;

  std::vector<uint32_t> vista_;
  uint64_t versionVista_ = UINT64_MAX;
  uint64_t ajustesVista_ = 0, ajustesVistaHecha_ = UINT64_MAX;
  uint32_t maestroVista_ = 0;
  uint64_t versionMaestroVista_ = 0;

  uint32_t actual_ = 0;
  size_t pos_ = 0;
  bool eof_ = true, bof_ = true;
  std::string buffer_;
  bool modificado_ = false;

  int controlesDeshabilitados_ = 0;
  bool avisoPendiente_ = false;
  int siguienteOyente_ = 1;
  std::vector<std::pair<int, std::function<void(CambioTabla)>>> oyentes_;
};
