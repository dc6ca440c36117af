#include "platform/ui/RejillaDatos.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/TextoQt.h"

namespace {

const ModeloTabla* ModeloDe(const QModelIndex& indice) { return qobject_cast<const ModeloTabla*>(indice.model()); }

// The rows of the look-up table that `filtro` lets through (every row when it is empty), each
// bookmark kept with its value; the table's own filter is left as it was.
// Fields the table lacks are not listed.
QStandardItemModel* ListaBusqueda(const ColumnaRejilla& c, Tabla& t, QObject* padre, const Filtro& filtro = {}) {
  auto* lista = new QStandardItemModel(padre);
  if (!t.Activa()) return lista;
  std::vector<std::string> campos{c.CampoBusqueda};
  for (const std::string& m : c.CamposMostrados)
    if (m != c.CampoBusqueda && t.ExisteCampo(m)) campos.push_back(m);
  t.DeshabilitarControles();
  const uint32_t marca = t.Marcador();
  const Filtro propio = t.FiltroActual();
  const bool filtrada = t.Filtrado();
  if (!filtro.Vacio()) {
    t.EstablecerFiltro(filtro);
    t.Filtrar(true);
  }
  for (t.Primero(); !t.Eof(); t.Siguiente()) {
    QList<QStandardItem*> fila;
    for (const std::string& campo : campos) fila.append(new QStandardItem(DesdeCp1252(t.Campo(campo).Texto())));
    fila[0]->setData(QVariant::fromValue(t.Marcador()), Qt::UserRole);
    lista->appendRow(fila);
  }
  if (!filtro.Vacio()) {
    t.EstablecerFiltro(propio);
    t.Filtrar(filtrada);
  }
  t.IrAMarcador(marca);
  t.HabilitarControles();
  return lista;
}

// The dropped list of a look-up combo. Its buttons (a look-up's narrowing choices) stand in
// a strip above the rows, inside the list, so that the combo keeps to its own cell.
class ListaConBotones : public QTableView {
 public:
  using QTableView::QTableView;
  void PonerBotones(const QList<QToolButton*>& botones) {
    botones_ = botones;
    int alto = 0;
    for (QToolButton* b : botones_) alto = std::max(alto, b->sizeHint().height());
    setViewportMargins(0, alto, 0, 0);
  }

 protected:
  void resizeEvent(QResizeEvent* evento) override {
    QTableView::resizeEvent(evento);
    int x = frameWidth();
    for (QToolButton* b : botones_) {
      const QSize tam = b->sizeHint();
      b->setGeometry(x, frameWidth(), tam.width(), tam.height());
      x += tam.width();
    }
  }

 private:
  QList<QToolButton*> botones_;
};

}  // namespace

QWidget* DelegadoRejilla::createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& indice) const {
  const ModeloTabla* modelo = ModeloDe(indice);
  if (!modelo) return nullptr;
  const ColumnaRejilla& c = modelo->Columnas()[static_cast<size_t>(indice.column())];
  if (!c.Valores.empty()) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName("ComboValores");
    for (const std::string& v : c.Valores) combo->addItem(DesdeCp1252(v));
    // A choice closes the combo and is stored at once, as in a look-up combo.
    auto* delegado = const_cast<DelegadoRejilla*>(this);
    connect(combo, &QComboBox::activated, delegado, [delegado, combo] {
      if (combo->property("cerrado").toBool()) return;
      combo->setProperty("cerrado", true);
      emit delegado->commitData(combo);
      emit delegado->closeEditor(combo);
    });
    return combo;
  }
  if (c.TablaBusqueda) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName("ComboBusqueda");
    combo->setToolTip(DesdeCp1252(c.TituloBusqueda));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    std::vector<ColumnaRejilla::BotonBusqueda> botones;
    Tabla* lista = c.TablaBusqueda;
    const Filtro filtro = c.AlAbrir ? c.AlAbrir(modelo->TablaDatos(), lista, botones) : Filtro();
    combo->setProperty("tablaBusqueda", QVariant::fromValue(static_cast<void*>(lista)));
    combo->setModel(ListaBusqueda(c, *lista, combo, filtro));
    auto* vista = new ListaConBotones(combo);
    vista->horizontalHeader()->hide();
    vista->verticalHeader()->hide();
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setShowGrid(false);
    combo->setView(vista);
    vista->resizeColumnsToContents();
    vista->setMinimumWidth(vista->horizontalHeader()->length() + 24);
    combo->lineEdit()->setMaxLength(modelo->AnchoCampo(indice.column()));
    PonerBotones(combo, c, *lista, botones);
    // A choice from the list closes the combo and is stored at once; the row chosen is
    // kept, since several rows may hold the same value.
    auto* delegado = const_cast<DelegadoRejilla*>(this);
    connect(combo, &QComboBox::activated, delegado, [delegado, combo](int elegida) {
      if (combo->property("cerrado").toBool()) return;
      combo->setProperty("cerrado", true);
      combo->setProperty("eleccion", elegida);
      emit delegado->commitData(combo);
      emit delegado->closeEditor(combo);
    });
    return combo;
  }
  auto* editor = new QLineEdit(padre);
  editor->setObjectName("EditorCelda");
  editor->setFrame(false);
  if (modelo->EsNumerica(indice.column())) {
    // Letters never reach a number field; the field's range is checked when the value is stored.
    editor->setValidator(ValidadorNumero(editor));
  } else {
    editor->setMaxLength(modelo->AnchoCampo(indice.column()));
  }
  return editor;
}

// A combo closes once: by the key that ends the edit or by the choice of a row of its list,
// whichever comes first.
bool DelegadoRejilla::eventFilter(QObject* editor, QEvent* evento) {
  if (editor->property("cerrado").toBool()) return true;
  if (qobject_cast<QComboBox*>(editor) && evento->type() == QEvent::KeyPress) {
    // Marked before the edit ends: closing the editor takes its focus away, and that must
    // not end the edit a second time.
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab ||
        tecla == Qt::Key_Escape)
      editor->setProperty("cerrado", true);
  }
  return QStyledItemDelegate::eventFilter(editor, evento);
}

// The buttons of an open look-up combo, in a strip above its list's rows: they take no
// focus, so the edit stays open while the list is read again with the rows a button gives.
void DelegadoRejilla::PonerBotones(QComboBox* combo, const ColumnaRejilla& c, Tabla& lista,
                                   const std::vector<ColumnaRejilla::BotonBusqueda>& botones) const {
  auto* vista = static_cast<ListaConBotones*>(combo->view());
  QList<QToolButton*> puestos;
  for (const ColumnaRejilla::BotonBusqueda& b : botones) {
    if (b.Texto.empty()) continue;
    auto* boton = new QToolButton(vista);
    boton->setObjectName("BotonBusqueda");
    boton->setText(DesdeCp1252(b.Texto));
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setAutoRaise(true);
    connect(boton, &QToolButton::clicked, combo, [combo, c, tabla = &lista, filtrar = b.Filtrar] {
      const QString texto = combo->currentText();
      combo->setModel(ListaBusqueda(c, *tabla, combo, filtrar ? filtrar() : Filtro()));  // the old list goes with it
      combo->setEditText(texto);
      combo->showPopup();
    });
    puestos.append(boton);
  }
  if (puestos.isEmpty()) return;
  vista->PonerBotones(puestos);
  int ancho = 0;
  for (QToolButton* b : puestos) ancho += b->sizeHint().width();
  vista->setMinimumWidth(std::max(vista->minimumWidth(), ancho + 2 * vista->frameWidth()));
}

void DelegadoRejilla::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  const QString texto = indice.data(Qt::EditRole).toString();
  if (auto* combo = qobject_cast<QComboBox*>(editor); combo && !combo->isEditable()) {
    // An empty field stands on the blank value.
    const int lugar = combo->findText(texto, Qt::MatchExactly);
    combo->setCurrentIndex(lugar >= 0 || !texto.trimmed().isEmpty() ? lugar : combo->findText(" "));
  } else if (combo) {
    combo->setCurrentIndex(combo->findText(texto, Qt::MatchExactly));
    combo->setEditText(texto);
    combo->lineEdit()->selectAll();  // as in a cell: what is typed replaces it
  } else if (auto* linea = qobject_cast<QLineEdit*>(editor)) {
    // The key that opened the editor is typed after this: it replaces the text, as in a cell.
    linea->setText(texto);
    linea->selectAll();
  }
}

void DelegadoRejilla::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& indice) const {
  auto* modelo = qobject_cast<ModeloTabla*>(m);
  if (!modelo) return;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    const QString antes = indice.data(Qt::EditRole).toString();
    const QString texto = combo->currentText();
    if (!modelo->setData(indice, texto, Qt::EditRole)) return;
    const ColumnaRejilla& c = modelo->Columnas()[static_cast<size_t>(indice.column())];
    // The row chosen in the list; a typed value stands for the first row that holds it.
    int elegida = combo->property("eleccion").isValid() ? combo->property("eleccion").toInt() : -1;
    if (elegida < 0 || combo->itemText(elegida) != texto) elegida = combo->findText(texto, Qt::MatchExactly);
    auto* lista = static_cast<Tabla*>(combo->property("tablaBusqueda").value<void*>());
    if (!c.AlCerrar || elegida < 0 || !lista) return;
    const uint32_t marca = combo->itemData(elegida, Qt::UserRole).value<uint32_t>();
    if (lista->IrAMarcador(marca)) c.AlCerrar(*lista, modelo->TablaDatos(), texto != antes);
    return;
  }
  if (auto* linea = qobject_cast<QLineEdit*>(editor)) modelo->setData(indice, linea->text(), Qt::EditRole);
}

// Selected rows of the grid paint blue with white text, but for its current cell and the
// display number.
void DelegadoRejilla::initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const {
  QStyledItemDelegate::initStyleOption(opcion, indice);
  const auto* rejilla = qobject_cast<const RejillaDatos*>(opcion->widget);
  const ModeloTabla* modelo = ModeloDe(indice);
  if (!rejilla || !modelo || rejilla->Seleccion().empty() || indice == rejilla->currentIndex()) return;
  if (modelo->Columnas()[static_cast<size_t>(indice.column())].Campo == "N") return;
  if (!rejilla->Seleccionada(modelo->TablaDatos().MarcadorVisible(indice.row()))) return;
  opcion->backgroundBrush = QColor(0, 0, 255);
  opcion->palette.setColor(QPalette::Text, Qt::white);
  opcion->palette.setColor(QPalette::HighlightedText, Qt::white);
}

RejillaDatos::RejillaDatos(QWidget* padre, const char* nombre) : QTableView(padre) {
  setObjectName(nombre);
  setItemDelegate(new DelegadoRejilla(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setAlternatingRowColors(true);
  setWordWrap(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QChar(0x25B6)) + 10);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  // A title is a button that sorts: it does not select its column.
  horizontalHeader()->setSectionsClickable(true);
  disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
  disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
    if (modelo_ && columna >= 0 && columna < modelo_->columnCount())
      emit TituloPulsado(QString::fromStdString(modelo_->Columnas()[static_cast<size_t>(columna)].Campo));
  });
}

void RejillaDatos::Enlazar(ModeloTabla* modelo) {
  if (modelo_) disconnect(modelo_, nullptr, this, nullptr);
  modelo_ = modelo;
  setModel(modelo);
  if (!modelo) return;
  connect(modelo, &ModeloTabla::FilaActualCambiada, this, &RejillaDatos::SeguirCursor);
  connect(modelo, &ModeloTabla::ColumnasCambiadas, this, &RejillaDatos::AjustarColumnas);
  connect(modelo, &QAbstractItemModel::modelReset, this, [this] { SeguirCursor(modelo_->FilaActual()); });
  AjustarColumnas();
  SeguirCursor(modelo->FilaActual());
}

void RejillaDatos::AjustarColumnas() {
  if (!modelo_) return;
  const QFontMetrics fm(font());
  const int ancho = fm.averageCharWidth();
  for (int i = 0; i < modelo_->columnCount(); ++i) {
    const ColumnaRejilla& c = modelo_->Columnas()[static_cast<size_t>(i)];
    setColumnHidden(i, !c.Visible);
    int caracteres = c.Ancho > 0 ? c.Ancho : std::min(modelo_->AnchoCampo(i), 40);
    int titulo = 0;
    for (const QString& linea : modelo_->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().split('\n'))
      titulo = std::max(titulo, QFontMetrics(horizontalHeader()->font()).horizontalAdvance(linea));
    setColumnWidth(i, std::max(caracteres * ancho, titulo) + 14);
  }
}

void RejillaDatos::PonerColumnaActual(const std::string& campo) {
  if (!modelo_) return;
  int columna = modelo_->IndiceColumna(campo);
  if (columna < 0) return;
  int fila = std::max(0, currentIndex().row());
  siguiendo_ = true;
  setCurrentIndex(modelo_->index(fila, columna));
  siguiendo_ = false;
}

std::string RejillaDatos::CampoActual() const {
  int columna = currentIndex().column();
  if (!modelo_ || columna < 0 || columna >= modelo_->columnCount()) return "";
  return modelo_->Columnas()[static_cast<size_t>(columna)].Campo;
}

void RejillaDatos::SeguirCursor(int fila) {
  if (!modelo_ || fila < 0 || fila >= modelo_->rowCount()) return;
  if (currentIndex().row() == fila) return;
  siguiendo_ = true;
  int columna = std::max(0, currentIndex().column());
  setCurrentIndex(modelo_->index(fila, columna));
  scrollTo(currentIndex());
  siguiendo_ = false;
}

void RejillaDatos::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
  QTableView::currentChanged(actual, anterior);
  if (siguiendo_ || !modelo_ || !actual.isValid() || actual.row() == modelo_->FilaActual()) return;
  // A post refused by the table keeps the cursor, and the grid goes back to it.
  if (!modelo_->IrAFila(actual.row()))
    QTimer::singleShot(0, this, [this] {
      if (modelo_) SeguirCursor(modelo_->FilaActual());
    });
}

void RejillaDatos::keyPressEvent(QKeyEvent* evento) {
  if (modelo_ && state() != QAbstractItemView::EditingState && modelo_->TablaDatos().Activa()) {
    Tabla& t = modelo_->TablaDatos();
    const bool sinModificadores = evento->modifiers() == Qt::NoModifier || evento->modifiers() == Qt::KeypadModifier;
    if (evento->key() == Qt::Key_Escape && t.EnEdicion()) {
      t.Cancelar();
      return;
    }
    const bool nuevaSinTocar = t.Estado() == EstadoTabla::Insertando && !t.Modificado();
    if (PermiteAltas && sinModificadores) {
      const bool ultima = modelo_->FilaActual() == modelo_->rowCount() - 1;
      if (evento->key() == Qt::Key_Insert || (evento->key() == Qt::Key_Down && ultima && !nuevaSinTocar)) {
        Anadir();
        return;
      }
    }
    if (evento->key() == Qt::Key_Up && nuevaSinTocar) {
      t.Cancelar();
      SeguirCursor(modelo_->FilaActual());
      return;
    }
  }
  QTableView::keyPressEvent(evento);
}

void RejillaDatos::keyReleaseEvent(QKeyEvent* evento) {
  QTableView::keyReleaseEvent(evento);
  emit TeclaSoltada(evento->key());
}

void RejillaDatos::mousePressEvent(QMouseEvent* evento) {
  QTableView::mousePressEvent(evento);
  const QModelIndex indice = indexAt(evento->position().toPoint());
  if (SeleccionFilas && modelo_ && evento->button() == Qt::LeftButton && indice.isValid())
    SeleccionarConRaton(indice.row(), evento->modifiers());
  emit RatonPulsado(evento->button());
}

bool RejillaDatos::Seleccionada(uint32_t marcador) const {
  return marcador && std::find(seleccion_.begin(), seleccion_.end(), marcador) != seleccion_.end();
}

void RejillaDatos::Seleccionar(uint32_t marcador) {
  if (marcador && !Seleccionada(marcador)) seleccion_.push_back(marcador);
  viewport()->update();
}

void RejillaDatos::VaciarSeleccion() {
  if (seleccion_.empty()) return;
  seleccion_.clear();
  viewport()->update();
}

int RejillaDatos::NumeroFila(int fila) const {
  Tabla& t = modelo_->TablaDatos();
  return t.ExisteCampo("N") ? std::atoi(t.TextoVisible(fila, "N").c_str()) : 0;
}

void RejillaDatos::SeleccionarConRaton(int fila, Qt::KeyboardModifiers teclas) {
  Tabla& t = modelo_->TablaDatos();
  const uint32_t marca = t.MarcadorVisible(fila);
  if (!marca) return;
  if (teclas & Qt::ControlModifier) {
    auto it = std::find(seleccion_.begin(), seleccion_.end(), marca);
    if (it != seleccion_.end()) seleccion_.erase(it);
    else seleccion_.push_back(marca);
  } else if (teclas & Qt::ShiftModifier) {
    // From the first selected row forward to the clicked one, or, when that one lies above it,
    // from the last selected row backward; rows by their display numbers.
    seleccion_.erase(std::remove_if(seleccion_.begin(), seleccion_.end(),
                                    [&t](uint32_t m) { return t.FilaDeMarcador(m) < 0; }),
                     seleccion_.end());
    if (seleccion_.empty()) return;
    std::stable_sort(seleccion_.begin(), seleccion_.end(),
                     [&t](uint32_t a, uint32_t b) { return t.FilaDeMarcador(a) < t.FilaDeMarcador(b); });
    const int n = NumeroFila(fila);
    const int primera = t.FilaDeMarcador(seleccion_.front());
    const int filas = t.NumeroRegistros();
    if (n >= NumeroFila(primera)) {
      for (int f = primera; f < filas; ++f) {
        Seleccionar(t.MarcadorVisible(f));
        if (NumeroFila(f) >= n) break;
      }
    } else {
      const int ultima = t.FilaDeMarcador(seleccion_.back());
      if (NumeroFila(ultima) >= n)
        for (int f = ultima; f >= 0; --f) {
          Seleccionar(t.MarcadorVisible(f));
          if (NumeroFila(f) <= n) break;
        }
    }
  } else {
    seleccion_.clear();
  }
  viewport()->update();
}

void RejillaDatos::Anadir() {
  Tabla& t = modelo_->TablaDatos();
  const int columna = std::max(0, currentIndex().column());
  // The row being edited is posted first; a refused post keeps the cursor on it.
  if (t.EnEdicion() && !t.Grabar()) return;
  try {
    t.Anadir();
  } catch (const ErrorBaseDatos& e) {
    MensajeDlg(e.what(), ModeloTabla::TituloRechazo, IconoDialogo::Atencion);
    return;
  }
  const int fila = modelo_->FilaActual();
  if (fila < 0) return;
  siguiendo_ = true;
  setCurrentIndex(modelo_->index(fila, columna));
  scrollTo(currentIndex());
  siguiendo_ = false;
}
