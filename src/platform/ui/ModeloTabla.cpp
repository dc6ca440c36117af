/*
 * Adapts one Tabla cursor to a Qt table model. The constructor subscribes to the table's change
 * notices and caches the row count (filas_) and the current row (filaActual_), and Aviso keeps
 * both up to date as notices arrive. Texto reads a cell by position, matching its grid column to a
 * table field by name or to a computed function. Edits run IrAFila and then EscribirTecleado, so
 * the row edited always becomes current first. Database errors are shown in a message box
 * captioned TituloRechazo and returned as false.
 */
#include "platform/ui/ModeloTabla.h"

#include <QColor>
#include <QRegularExpressionValidator>

#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/TextoQt.h"

// Static, so setting it once changes the caption for every grid and for EscribirTecleado.
std::string ModeloTabla::TituloRechazo = "Atenci\xF3n";

namespace {

// The texts a check-box field stores when ticked and when not.
std::pair<std::string, std::string> TextosCasilla(const Tabla& t, const DefCampo& d) {
  // The field is matched case-insensitively and the first match wins; a field missing from
  // Casillas stores "T" when ticked and "F" when not.
  for (const auto& [campo, textos] : t.Casillas)
    if (IgualesSinMayusculas(campo, d.nombre)) return textos;
  return {"T", "F"};
}

std::string SinBlancos(std::string s) {
  // Only spaces are trimmed. On an all-space string, find_first_not_of gives npos and the whole
  // string is erased; the second erase then gets npos+1, which wraps to 0, and removes nothing
  // more.
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

ModeloTabla::ModeloTabla(Tabla& tabla, QObject* padre) : QAbstractTableModel(padre), tabla_(&tabla) {
  // The lambda holds this, so the destructor has to unsubscribe with this id.
  suscripcion_ = tabla_->Suscribir([this](CambioTabla c) { Aviso(c); });
  // The count and current row are cached because rowCount, headerData and Aviso compare against
  // them between notices.
  filas_ = ContarFilas();
  filaActual_ = FilaActual();
}

ModeloTabla::~ModeloTabla() { tabla_->Desuscribir(suscripcion_); }

void ModeloTabla::PonerColumnas(std::vector<ColumnaRejilla> columnas) {
  // A reset is used because the whole column set is replaced, and the row count is read again
  // inside it so that the view sees one consistent state.
  beginResetModel();
  columnas_ = std::move(columnas);
  filas_ = ContarFilas();
  endResetModel();
  emit ColumnasCambiadas();
}

int ModeloTabla::IndiceColumna(const std::string& campo) const {
  for (size_t i = 0; i < columnas_.size(); ++i)
    if (IgualesSinMayusculas(columnas_[i].Campo, campo)) return static_cast<int>(i);
  return -1;
}

ColumnaRejilla* ModeloTabla::Columna(const std::string& campo) {
  int i = IndiceColumna(campo);
  return i < 0 ? nullptr : &columnas_[static_cast<size_t>(i)];
}

void ModeloTabla::PonerTitulo(const std::string& campo, const std::string& titulo) {
  ColumnaRejilla* c = Columna(campo);
  // A missing column or an unchanged title emits nothing.
  if (!c || c->Titulo == titulo) return;
  c->Titulo = titulo;
  int i = IndiceColumna(campo);
  emit headerDataChanged(Qt::Horizontal, i, i);
  emit ColumnasCambiadas();
}

void ModeloTabla::PonerVisible(const std::string& campo, bool visible) {
  ColumnaRejilla* c = Columna(campo);
  if (!c || c->Visible == visible) return;
  c->Visible = visible;
  emit ColumnasCambiadas();
}

int ModeloTabla::ContarFilas() const {
  if (!tabla_->Activa()) return 0;
  // NumeroRegistros does not yet count the row being inserted, so one extra row is shown at the
  // end: 5 stored records give 6 rows.
  return tabla_->NumeroRegistros() + (tabla_->Estado() == EstadoTabla::Insertando ? 1 : 0);
}

int ModeloTabla::FilaActual() const {
  if (!tabla_->Activa()) return -1;
  if (tabla_->Estado() == EstadoTabla::Insertando) return tabla_->NumeroRegistros();
  // NumeroOrden is 1-based: record 3 is view row 2.
  return tabla_->NumeroOrden() - 1;
}

bool ModeloTabla::IrAFila(int fila) {
  // Staying on the current row needs no move, so nothing is posted.
  if (fila == FilaActual()) return true;
  try {
    return tabla_->IrAFila(fila);
  } catch (const ErrorBaseDatos& e) {
    MensajeDlg(e.what(), TituloRechazo, IconoDialogo::Atencion);
    return false;
  }
}

QValidator* ValidadorNumero(QObject* padre) {
  // Blanks around the value, an optional sign, digits and '.' or ',' as separator: " -12,5 " is
  // accepted, "1e3" is not. Since every part is optional, empty text is accepted too.
  return new QRegularExpressionValidator(QRegularExpression(R"(\s*[-+]?\d*([.,]\d*)?\s*)"), padre);
}

bool EscribirTecleado(Tabla& t, const std::string& campo, const std::string& valor) {
  if (!t.Activa()) return false;
  try {
    if (!t.EnEdicion() && t.Campo(campo).Texto() == valor) return true;  // no change: the row stays as it was
    if (!t.EnEdicion()) t.Editar();
    if (!t.EnEdicion()) t.Editar();  // a new-record event that posted its row at once
    t.Campo(campo).PonerTextoEditado(valor);
    return true;
  } catch (const ErrorBaseDatos& e) {
    MensajeDlg(e.what(), ModeloTabla::TituloRechazo, IconoDialogo::Atencion);
    return false;
  }
}

bool ModeloTabla::Escribir(int fila, const std::string& campo, const std::string& valor) {
  // The checks short-circuit: if the move fails, nothing is written, so a value never lands in the
  // row left behind.
  return tabla_->Activa() && IrAFila(fila) && EscribirTecleado(*tabla_, campo, valor);
}

int ModeloTabla::CampoDe(int columna) const {
  if (columna < 0 || static_cast<size_t>(columna) >= columnas_.size() || !tabla_->Activa()) return -1;
  const auto& campos = tabla_->Campos();
  for (size_t i = 0; i < campos.size(); ++i)
    if (IgualesSinMayusculas(campos[i].nombre, columnas_[static_cast<size_t>(columna)].Campo)) return static_cast<int>(i);
  return -1;
}

int ModeloTabla::AnchoCampo(int columna) const {
  int c = CampoDe(columna);
  // A column with no table field, such as a computed one, counts as 10 characters wide.
  return c < 0 ? 10 : tabla_->Campos()[static_cast<size_t>(c)].ancho;
}

bool ModeloTabla::EsNumerica(int columna) const {
  int c = CampoDe(columna);
  return c >= 0 && EsNumerico(tabla_->Campos()[static_cast<size_t>(c)]);
}

bool ModeloTabla::EsCasilla(int columna) const {
  int c = CampoDe(columna);
  if (c < 0) return false;
  const DefCampo& d = tabla_->Campos()[static_cast<size_t>(c)];
  // Logical fields are always check boxes; other fields are check boxes only when they are listed
  // in Casillas.
  if (d.tipo == TipoCampo::Logico) return true;
  for (const auto& [campo, textos] : tabla_->Casillas)
    if (IgualesSinMayusculas(campo, d.nombre)) return true;
  return false;
}

std::string ModeloTabla::Texto(int fila, int columna) const {
  // Cells out of range read as empty text.
  if (fila < 0 || fila >= filas_ || columna < 0 || static_cast<size_t>(columna) >= columnas_.size()) return "";
  Tabla& t = *tabla_;
  // The row being inserted is read from the edit buffer, the others as shown.
  auto leer = [&t, fila](const std::string& campo) {
    if (t.Estado() == EstadoTabla::Insertando && fila == t.NumeroRegistros()) return t.Campo(campo).Texto();
    return t.TextoVisible(fila, campo);
  };
  // A computed column gets the reader, so it can combine several fields of the same row.
  if (const auto& calculada = columnas_[static_cast<size_t>(columna)].Calculada) return calculada(leer);
  if (CampoDe(columna) < 0) return "";
  return leer(columnas_[static_cast<size_t>(columna)].Campo);
}

int ModeloTabla::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : filas_; }

int ModeloTabla::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloTabla::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  const int columna = indice.column();
  switch (rol) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      // Check-box cells have no text; they show only through CheckStateRole.
      if (EsCasilla(columna)) return {};
      const std::string texto = Texto(indice.row(), columna);
      // A real number shows as a grid shows it by default: without trailing zeros ("14", "2.5").
      const int c = CampoDe(columna);
      if (c >= 0 && tabla_->Campos()[static_cast<size_t>(c)].tipo == TipoCampo::Real && texto.find('.') != std::string::npos) {
        std::string corto = SinBlancos(texto);
        // For "  2.500", trimming gives "2.500" and cutting zeros gives "2.5"; "14.00" becomes
        // "14.", then "14". Text without '.' keeps its zeros, so "100" stays as it is.
        corto.erase(corto.find_last_not_of('0') + 1);
        if (!corto.empty() && corto.back() == '.') corto.pop_back();
        return DesdeCp1252(corto);
      }
      return DesdeCp1252(texto);
    }
    case Qt::CheckStateRole: {
      if (!EsCasilla(columna)) return {};
      const DefCampo& d = tabla_->Campos()[static_cast<size_t>(CampoDe(columna))];
      // The box shows ticked only when the trimmed text equals the ticked text exactly; any other
      // value, empty included, shows unticked.
      bool marcada = SinBlancos(Texto(indice.row(), columna)) == TextosCasilla(*tabla_, d).first;
      return marcada ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      uint32_t fondo = 0, tinta = 0;
      const std::string& campo = columnas_[static_cast<size_t>(columna)].Campo;
      // Without a ColoresCelda callback, or when it returns false, the view uses its own colours.
      if (!ColoresCelda || !ColoresCelda(campo, Texto(indice.row(), columna), fondo, tinta)) return {};
      const uint32_t c = rol == Qt::BackgroundRole ? fondo : tinta;
      // The low byte is red: 0x0000FF00 gives (0, 255, 0), green.
      return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    case Qt::TextAlignmentRole:
      return EsNumerica(columna) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

bool ModeloTabla::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (!indice.isValid()) return false;
  const int columna = indice.column();
  const std::string& campo = columnas_[static_cast<size_t>(columna)].Campo;
  bool hecho = false;
  if (rol == Qt::CheckStateRole && EsCasilla(columna)) {
    const DefCampo& d = tabla_->Campos()[static_cast<size_t>(CampoDe(columna))];
    auto textos = TextosCasilla(*tabla_, d);
    // The field stores its own texts, so by default Checked becomes "T".
    hecho = Escribir(indice.row(), campo, valor.toInt() == Qt::Checked ? textos.first : textos.second);
  } else if (rol == Qt::EditRole) {
    hecho = Escribir(indice.row(), campo, ACp1252(valor.toString()));
  }
  // A refused value shows the stored one again.
  emit dataChanged(indice, indice);
  return hecho;
}

Qt::ItemFlags ModeloTabla::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const ColumnaRejilla& c = columnas_[static_cast<size_t>(indice.column())];
  // Read-only and computed columns can be selected but not edited.
  if (c.SoloLectura || c.Calculada) return f;
  return f | (EsCasilla(indice.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant ModeloTabla::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  // The highlight runs before the DisplayRole test because it answers ForegroundRole.
  if (rol == Qt::ForegroundRole && orientacion == Qt::Horizontal && TituloResaltado && seccion >= 0 &&
      static_cast<size_t>(seccion) < columnas_.size())
    return TituloResaltado(columnas_[static_cast<size_t>(seccion)].Campo) ? QVariant(QColor(Qt::red)) : QVariant();
  if (rol != Qt::DisplayRole) return QAbstractTableModel::headerData(seccion, orientacion, rol);
  if (orientacion == Qt::Horizontal) {
    if (seccion < 0 || static_cast<size_t>(seccion) >= columnas_.size()) return {};
    const ColumnaRejilla& c = columnas_[static_cast<size_t>(seccion)];
    // A title written as "A~B" shows on two lines.
    return DesdeCp1252(c.Titulo.empty() ? c.Campo : c.Titulo).replace('~', '\n');
  }
  // The row indicator: the current row, and whether it is being edited or inserted.
  if (seccion != filaActual_) return QString();
  switch (tabla_->Activa() ? tabla_->Estado() : EstadoTabla::Inactiva) {
    case EstadoTabla::Editando: return QString(QChar(0x270E));
    case EstadoTabla::Insertando: return QStringLiteral("*");
    default: return QString(QChar(0x25B6));
  }
}

void ModeloTabla::Aviso(CambioTabla cambio) {
  const int columnas = static_cast<int>(columnas_.size());
  // A field change only touches the current row, so only that row is repainted.
  if (cambio == CambioTabla::Campo) {
    int f = FilaActual();
    if (f >= 0 && f < filas_ && columnas > 0) emit dataChanged(index(f, 0), index(f, columnas - 1));
    return;
  }
  if (cambio != CambioTabla::Posicion) {
    const int n = ContarFilas();
    // One more row while inserting means a row was appended at the end, so it is inserted rather
    // than reset, which keeps the view's scroll and current cell.
    if (n == filas_ + 1 && tabla_->Estado() == EstadoTabla::Insertando) {
      beginInsertRows({}, filas_, filas_);
      filas_ = n;
      endInsertRows();
    } else if (n != filas_) {
      beginResetModel();
      filas_ = n;
      endResetModel();
    } else if (filas_ > 0 && columnas > 0) {
      // With the same count, every cell is repainted, since a post or refresh may change any shown
      // value.
      emit dataChanged(index(0, 0), index(filas_ - 1, columnas - 1));
    }
  }
  const int antes = filaActual_;
  filaActual_ = FilaActual();
  // The whole vertical header is repainted because the mark may have left any row.
  if (filas_ > 0) emit headerDataChanged(Qt::Vertical, 0, filas_ - 1);
  if (filaActual_ != antes || cambio == CambioTabla::Posicion || cambio == CambioTabla::Todo)
    emit FilaActualCambiada(filaActual_);
}
