/*
 * Implements the bound field editor, the two look-up boxes and the record navigator over a Tabla.
 * Each bound control subscribes to the table's change notifications when built and unsubscribes
 * when destroyed. On every change it shows the current row's field again, unless the user is
 * typing into that same row. Typed text goes back through EscribirTecleado when editing finishes.
 * Every bound editor sits in a static registry, so GuardarEdiciones can store pending typing
 * before a navigator command moves the cursor. Drop-downs read their look-up table again each time
 * they open and then put that table's cursor back.
 */
#include "platform/ui/ControlesDatos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QStyle>
#include <QToolButton>

#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/TextoQt.h"

namespace {

// The field of the current row, empty when there is none.
std::string TextoCampo(Tabla& t, const std::string& campo) {
  // A closed table gives empty text, and so does an empty table that is not being edited, since it
  // has no current row.
  if (!t.Activa() || (t.Vacia() && !t.EnEdicion())) return "";
  try {
    return t.Campo(campo).Texto();
  } catch (const ErrorBaseDatos&) {
    return "";
  }
}

// The bound controls alive, for GuardarEdiciones.
std::vector<QWidget*>& Controles() {
  // A function-local static, built on first use. It holds raw pointers, and each control removes
  // itself in its destructor.
  static std::vector<QWidget*> controles;
  return controles;
}

void Registrar(QWidget* control) { Controles().push_back(control); }
// std::erase removes every entry equal to the pointer.
void Olvidar(QWidget* control) { std::erase(Controles(), control); }

// The row a control is typing into: its bookmark, 0 without one.
uint32_t MarcadorActual(Tabla& t) { return t.Activa() ? t.Marcador() : 0; }

// The field's definition, null while the table is closed or lacks it.
const DefCampo* Definicion(Tabla& t, const std::string& campo) {
  // ExisteCampo is checked first, so Campo is never asked for a field the table lacks.
  return t.Activa() && t.ExisteCampo(campo) ? &t.Campo(campo).Def() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------ EditorCampo

EditorCampo::EditorCampo(QWidget* padre, const char* nombre, Tabla& tabla, std::string campo)
    : QLineEdit(padre), tabla_(tabla), campo_(std::move(campo)) {
  setObjectName(nombre);
  // What is being typed belongs to its row: another row shows its own text.
  suscripcion_ = tabla_.Suscribir([this](CambioTabla) {
    // Typing that began on another row is dropped by clearing the modified flag, so Refrescar then
    // shows the new row's value. A change that keeps the cursor on the same row leaves the typing
    // in place.
    if (isModified() && MarcadorActual(tabla_) != filaEditada_) setModified(false);
    Refrescar();
  });
  connect(this, &QLineEdit::textEdited, this, [this] {
    // The row is recorded only on the first keystroke of an edit, while editando_ is false.
    // Refrescar resets editando_ once the text is shown again.
    if (!editando_) filaEditada_ = MarcadorActual(tabla_);
    editando_ = true;
  });
  // editingFinished fires on Enter and when the focus leaves. Guardar does nothing when the text
  // was not modified.
  connect(this, &QLineEdit::editingFinished, this, [this] { Guardar(); });
  Registrar(this);
  // The first display may come while the table is closed. The text is then empty, and the width or
  // validator is applied by a later refresh.
  Refrescar();
}

EditorCampo::~EditorCampo() {
  Olvidar(this);
  tabla_.Desuscribir(suscripcion_);
}

void EditorCampo::Refrescar() {
  if (isModified()) return;  // what is being typed stays until it is stored
  editando_ = false;
  // Width and kind of the field: known once the table is open.
  const DefCampo* d = Definicion(tabla_, campo_);
  // Numeric fields get a validator once; the check keeps each refresh from replacing it. Other
  // fields are limited to the definition's width. Without a definition, neither is set.
  if (d && EsNumerico(*d)) {
    if (!validator())
      setValidator(ValidadorNumero(this));
  } else if (d) {
    setMaxLength(d->ancho);
  }
  setText(DesdeCp1252(TextoCampo(tabla_, campo_)));
  setModified(false);
}

bool EditorCampo::Guardar() {
  if (!isModified()) return true;
  // The flag is cleared before the write, so the Refrescar after it is not skipped. The box then
  // shows what the table holds: the new value if it was accepted, the old one if it was refused.
  setModified(false);
  bool hecho = EscribirTecleado(tabla_, campo_, ACp1252(text()));
  Refrescar();
  return hecho;
}

// ------------------------------------------------------------------------------- ComboCampo

ComboCampo::ComboCampo(QWidget* padre, const char* nombre, Tabla& tabla, std::string campo, Tabla& lista,
                       std::string campoLista)
    : QComboBox(padre), tabla_(tabla), campo_(std::move(campo)), lista_(lista), campoLista_(std::move(campoLista)) {
  setObjectName(nombre);
  setEditable(true);
  // Typed text is never added as a list item; the items are rebuilt from the look-up table in
  // showPopup.
  setInsertPolicy(QComboBox::NoInsert);
  suscripcion_ = tabla_.Suscribir([this](CambioTabla) {
    if (lineEdit()->isModified() && MarcadorActual(tabla_) != filaEditada_) lineEdit()->setModified(false);
    Refrescar();
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (!editando_) filaEditada_ = MarcadorActual(tabla_);
    editando_ = true;
  });
  connect(this, &QComboBox::textActivated, this, [this](const QString&) {
    // A choice from the list counts as typing, so Guardar writes it at once instead of waiting for
    // the focus to leave.
    lineEdit()->setModified(true);
    Guardar();
  });
  connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { Guardar(); });
  Registrar(this);
  Refrescar();
}

ComboCampo::~ComboCampo() {
  Olvidar(this);
  tabla_.Desuscribir(suscripcion_);
}

void ComboCampo::Refrescar() {
  // Refrescar skips while signals are blocked, which happens during showPopup's rebuild, and while
  // the user's typing is pending.
  if (signalsBlocked() || lineEdit()->isModified()) return;
  editando_ = false;
  // Only the width limit is applied here; this control sets no validator.
  if (const DefCampo* d = Definicion(tabla_, campo_)) lineEdit()->setMaxLength(d->ancho);
  setEditText(DesdeCp1252(TextoCampo(tabla_, campo_)));
  lineEdit()->setModified(false);
}

bool ComboCampo::Guardar() {
  if (!lineEdit()->isModified()) return true;
  lineEdit()->setModified(false);
  bool hecho = EscribirTecleado(tabla_, campo_, ACp1252(currentText()));
  Refrescar();
  return hecho;
}

void ComboCampo::showPopup() {
  // clear() also empties the edit text, so the current text is kept and restored after the
  // rebuild.
  const QString texto = currentText();
  {
    // With signals blocked, clear, addItem and setCurrentIndex trigger neither textActivated nor
    // this control's Refrescar.
    QSignalBlocker bloqueo(this);
    clear();
    if (lista_.Activa()) {
      // Controls bound to the look-up table are disabled while its cursor walks every row. The
      // bookmark taken first puts the cursor back afterwards.
      lista_.DeshabilitarControles();
      const uint32_t marca = lista_.Marcador();
      for (lista_.Primero(); !lista_.Eof(); lista_.Siguiente()) addItem(DesdeCp1252(lista_.Campo(campoLista_).Texto()));
      lista_.IrAMarcador(marca);
      lista_.HabilitarControles();
    }
    // Selects the item only when the text is exactly in the list, and -1 otherwise. setEditText
    // then restores the typed text in both cases.
    setCurrentIndex(findText(texto, Qt::MatchExactly));
    setEditText(texto);
  }
  QComboBox::showPopup();
}

// ---------------------------------------------------------------------------- ComboConsulta

ComboConsulta::ComboConsulta(QWidget* padre, const char* nombre, Tabla* lista, std::vector<std::string> campos,
                             int largo)
    : QComboBox(padre), lista_(lista), campos_(std::move(campos)) {
  setObjectName(nombre);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->setMaxLength(largo);
  // A table view as the popup shows each row's fields as columns. The combo's model column stays
  // 0, so a choice puts the first field into the box.
  auto* vista = new QTableView(this);
  vista->horizontalHeader()->hide();
  vista->verticalHeader()->hide();
  vista->setSelectionBehavior(QAbstractItemView::SelectRows);
  vista->setShowGrid(false);
  setModel(new QStandardItemModel(this));
  setView(vista);
  // Editado fires only on user actions. textEdited ignores setEditText from code, and PonerTexto
  // blocks signals anyway.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit Editado(); });
  connect(this, &QComboBox::activated, this, [this] { emit Editado(); });
}

std::string ComboConsulta::Texto() const { return ACp1252(currentText()); }

void ComboConsulta::PonerTexto(const std::string& texto) {
  QSignalBlocker bloqueo(this);
  // The index is cleared first so no list item stays selected, and the text is set after it.
  setCurrentIndex(-1);
  setEditText(DesdeCp1252(texto));
}

void ComboConsulta::PonerTitulo(const std::string& titulo) {
  setToolTip(DesdeCp1252(titulo));
  view()->setWindowTitle(DesdeCp1252(titulo));
}

void ComboConsulta::showPopup() {
  if (AlDesplegar) AlDesplegar();
  const QString texto = currentText();
  {
    QSignalBlocker bloqueo(this);
    auto* modelo = static_cast<QStandardItemModel*>(model());
    modelo->clear();
    if (lista_ && lista_->Activa()) {
      lista_->DeshabilitarControles();
      const uint32_t marca = lista_->Marcador();
      for (lista_->Primero(); !lista_->Eof(); lista_->Siguiente()) {
        QList<QStandardItem*> fila;
        // One item per requested field, with the padding trimmed. A field that cannot be read
        // becomes an empty cell and does not stop the walk.
        for (const std::string& campo : campos_) fila.append(new QStandardItem(DesdeCp1252(TextoCampo(*lista_, campo)).trimmed()));
        modelo->appendRow(fila);
      }
      lista_->IrAMarcador(marca);
      lista_->HabilitarControles();
    }
    auto* vista = static_cast<QTableView*>(view());
    vista->resizeColumnsToContents();
    // After the columns are sized to their contents, the popup is as wide as the box or as the
    // columns plus 24, whichever is larger. For example, columns of 180 and 120 beside a 200-wide
    // box give 324.
    vista->setMinimumWidth(std::max(width(), vista->horizontalHeader()->length() + 24));
    setCurrentIndex(findText(texto, Qt::MatchExactly));
    setEditText(texto);
  }
  QComboBox::showPopup();
}

void ComboConsulta::focusInEvent(QFocusEvent* evento) {
  // AlEntrar runs before the base handler processes the focus.
  if (AlEntrar) AlEntrar();
  QComboBox::focusInEvent(evento);
}

// --------------------------------------------------------------------------- NavegadorDatos

namespace {

struct DatosBoton {
  BotonNavegador boton;
  const char* sufijo;
  QStyle::StandardPixmap icono;
  const char* ayuda;
};

// Every button the navigator can show: its object-name suffix, its standard style icon and its
// tooltip text in Windows-1252.
const DatosBoton kBotones[] = {
    {BotonNavegador::Primero, "First", QStyle::SP_MediaSkipBackward, "Primero"},
    {BotonNavegador::AtrasDiez, "PriorPage", QStyle::SP_MediaSeekBackward, "Diez atr\xE1s"},
    {BotonNavegador::Anterior, "Prior", QStyle::SP_ArrowLeft, "Anterior"},
    {BotonNavegador::Siguiente, "Next", QStyle::SP_ArrowRight, "Siguiente"},
    {BotonNavegador::AdelanteDiez, "NextPage", QStyle::SP_MediaSeekForward, "Diez adelante"},
    {BotonNavegador::Ultimo, "Last", QStyle::SP_MediaSkipForward, "\xDAltimo"},
    {BotonNavegador::Insertar, "Insert", QStyle::SP_FileDialogNewFolder, "Insertar"},
    {BotonNavegador::Borrar, "Delete", QStyle::SP_DialogDiscardButton, "Borrar"},
    {BotonNavegador::GuardarMarca, "SaveBookmark", QStyle::SP_DialogSaveButton, "Guardar marca"},
    {BotonNavegador::IrAMarca, "RestoreBookmark", QStyle::SP_DialogApplyButton, "Ir a la marca"},
    {BotonNavegador::Buscar, "SearchDialog", QStyle::SP_FileDialogContentsView, "Buscar"},
};

}  // namespace

NavegadorDatos::NavegadorDatos(QWidget* padre, const char* nombre, Tabla& tabla,
                               const std::vector<BotonNavegador>& botones)
    : QWidget(padre), tabla_(tabla) {
  setObjectName(nombre);
  auto* capas = new QHBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(1);
  // Buttons appear in the caller's order. A kind given twice gets two buttons, and only the later
  // one is kept in botones_.
  for (BotonNavegador b : botones)
    for (const DatosBoton& d : kBotones) {
      if (d.boton != b) continue;
      auto* boton = new QToolButton(this);
      boton->setObjectName(QString::fromLatin1(nombre) + d.sufijo);
      boton->setIcon(style()->standardIcon(d.icono));
      boton->setToolTip(DesdeCp1252(d.ayuda));
      boton->setAutoRaise(true);
      // b is captured by value, so each button runs its own action.
      connect(boton, &QToolButton::clicked, this, [this, b] { Pulsar(b); });
      capas->addWidget(boton);
      botones_[b] = boton;
    }
  capas->addStretch();
  // A refresh on every table change keeps the enabled states in step with the cursor.
  suscripcion_ = tabla_.Suscribir([this](CambioTabla) { Refrescar(); });
  Refrescar();
}

NavegadorDatos::~NavegadorDatos() { tabla_.Desuscribir(suscripcion_); }

QToolButton* NavegadorDatos::Boton(BotonNavegador boton) const {
  auto it = botones_.find(boton);
  return it == botones_.end() ? nullptr : it->second;
}

bool GuardarEdiciones(Tabla* tabla) {
  bool hecho = true;
  // Loops over a copy of the registry, so a control registered or forgotten during a Guardar does
  // not disturb the loop.
  for (QWidget* w : std::vector<QWidget*>(Controles())) {
    // Writing "Guardar() && hecho" keeps calling Guardar on every control after one fails. The
    // result is false if any control refused its value.
    if (auto* e = qobject_cast<EditorCampo*>(w); e && (!tabla || &e->TablaDatos() == tabla)) hecho = e->Guardar() && hecho;
    if (auto* c = qobject_cast<ComboCampo*>(w); c && (!tabla || &c->TablaDatos() == tabla)) hecho = c->Guardar() && hecho;
  }
  return hecho;
}

void NavegadorDatos::Pulsar(BotonNavegador boton) {
  // Pending typing for this table is stored first, so moving or inserting does not lose it. The
  // result is ignored, so the button still acts after a value was refused.
  GuardarEdiciones(&tabla_);
  if (boton == BotonNavegador::Buscar) {
    if (AlBuscar) AlBuscar();
  } else if (tabla_.Activa()) {
    try {
      switch (boton) {
        case BotonNavegador::Primero: tabla_.Primero(); break;
        case BotonNavegador::AtrasDiez: tabla_.MoverPor(-10); break;
        case BotonNavegador::Anterior: tabla_.Anterior(); break;
        case BotonNavegador::Siguiente: tabla_.Siguiente(); break;
        case BotonNavegador::AdelanteDiez: tabla_.MoverPor(10); break;
        case BotonNavegador::Ultimo: tabla_.Ultimo(); break;
        case BotonNavegador::Insertar: tabla_.Anadir(); break;
        case BotonNavegador::Borrar:
          // Delete does nothing on an empty table. When PreguntaBorrar is set, only a Yes answer
          // deletes.
          if (tabla_.Vacia()) break;
          if (!PreguntaBorrar.empty() &&
              MensajeDlg(PreguntaBorrar, TituloPregunta, IconoDialogo::Pregunta, BotonSi | BotonNo) != BotonSi)
            break;
          tabla_.Borrar();
          break;
        // 0 means no mark, so saving on an empty table clears the mark instead.
        case BotonNavegador::GuardarMarca: marca_ = tabla_.Vacia() ? 0 : tabla_.Marcador(); break;
        case BotonNavegador::IrAMarca:
          if (marca_ && !tabla_.IrAMarcador(marca_)) marca_ = 0;  // the row is gone
          break;
        default: break;
      }
    } catch (const ErrorBaseDatos& e) {
      // An engine error in any action is shown as a warning, with the grid's rejection caption.
      MensajeDlg(e.what(), ModeloTabla::TituloRechazo, IconoDialogo::Atencion);
    }
  }
  Refrescar();
  // Runs after the refresh, for every button including Buscar.
  if (AlPulsar) AlPulsar(boton);
}

void NavegadorDatos::Refrescar() {
  const bool activa = tabla_.Activa();
  // k is the cursor's position and n the row count. The backward buttons need k > 1 and the
  // forward ones k < n; on row 1 of 5, only Siguiente, AdelanteDiez and Ultimo are enabled. While
  // a row is being edited, both directions stay enabled.
  const int n = activa ? tabla_.NumeroRegistros() : 0;
  const int k = activa ? tabla_.NumeroOrden() : 0;
  const bool editando = activa && tabla_.EnEdicion();
  for (auto [b, boton] : botones_) {
    bool habilitado = activa;
    switch (b) {
      case BotonNavegador::Primero:
      case BotonNavegador::AtrasDiez:
      case BotonNavegador::Anterior: habilitado = activa && (k > 1 || editando); break;
      case BotonNavegador::Siguiente:
      case BotonNavegador::AdelanteDiez:
      case BotonNavegador::Ultimo: habilitado = activa && (k < n || editando); break;
      case BotonNavegador::Borrar:
      // These need at least one row; n is 0 while the table is closed. Buttons not named in the
      // switch simply follow whether the table is open.
      case BotonNavegador::GuardarMarca: habilitado = n > 0; break;
      case BotonNavegador::IrAMarca: habilitado = activa && marca_ != 0; break;
      default: break;
    }
    boton->setEnabled(habilitado);
  }
}
