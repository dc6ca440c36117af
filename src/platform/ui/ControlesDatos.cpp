#include "platform/ui/ControlesDatos.h"

#include <QApplication>
#include <QHBoxLayout>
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
  if (!t.Activa() || (t.Vacia() && !t.EnEdicion())) return "";
  try {
    return t.Campo(campo).Texto();
  } catch (const ErrorBaseDatos&) {
    return "";
  }
}

// What is being typed goes into the row as soon as it fits the field, so that a command
// that does not take the focus (a menu, a tab, a navigator button) finds it there; what
// does not fit yet waits for the field to be left, where it is checked aloud.
void EscribirEnSilencio(Tabla& t, const std::string& campo, const std::string& valor) {
  if (!t.Activa() || TextoCampo(t, campo) == valor) return;
  try {
    if (!t.EnEdicion()) t.Editar();
    if (!t.EnEdicion()) t.Editar();
    t.Campo(campo).PonerTextoEditado(valor);
  } catch (const ErrorBaseDatos&) {
  }
}

// The field's definition, null while the table is closed or lacks it.
const DefCampo* Definicion(Tabla& t, const std::string& campo) {
  return t.Activa() && t.ExisteCampo(campo) ? &t.Campo(campo).Def() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------ EditorCampo

EditorCampo::EditorCampo(QWidget* padre, const char* nombre, Tabla& tabla, std::string campo)
    : QLineEdit(padre), tabla_(tabla), campo_(std::move(campo)) {
  setObjectName(nombre);
  suscripcion_ = tabla_.Suscribir([this](CambioTabla) { Refrescar(); });
  connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) {
    QSignalBlocker bloqueo(this);
    const int cursor = cursorPosition();
    EscribirEnSilencio(tabla_, campo_, ACp1252(texto));
    setText(texto);  // the row's notifications showed the stored text meanwhile
    setCursorPosition(cursor);
    setModified(true);
  });
  connect(this, &QLineEdit::editingFinished, this, [this] { Guardar(); });
  Refrescar();
}

EditorCampo::~EditorCampo() { tabla_.Desuscribir(suscripcion_); }

void EditorCampo::Refrescar() {
  if (signalsBlocked()) return;
  // Width and kind of the field: known once the table is open.
  const DefCampo* d = Definicion(tabla_, campo_);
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
  setInsertPolicy(QComboBox::NoInsert);
  suscripcion_ = tabla_.Suscribir([this](CambioTabla) { Refrescar(); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) {
    QSignalBlocker bloqueo(this);
    EscribirEnSilencio(tabla_, campo_, ACp1252(texto));
    setEditText(texto);
    lineEdit()->setModified(true);
  });
  connect(this, &QComboBox::textActivated, this, [this](const QString&) {
    lineEdit()->setModified(true);
    Guardar();
  });
  connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { Guardar(); });
  Refrescar();
}

ComboCampo::~ComboCampo() { tabla_.Desuscribir(suscripcion_); }

void ComboCampo::Refrescar() {
  if (signalsBlocked()) return;
  if (const DefCampo* d = Definicion(tabla_, campo_)) lineEdit()->setMaxLength(d->ancho);
  setEditText(DesdeCp1252(TextoCampo(tabla_, campo_)));
  lineEdit()->setModified(false);
}

bool ComboCampo::Guardar() {
  if (!lineEdit()->isModified()) return true;
  bool hecho = EscribirTecleado(tabla_, campo_, ACp1252(currentText()));
  Refrescar();
  return hecho;
}

void ComboCampo::showPopup() {
  const QString texto = currentText();
  {
    QSignalBlocker bloqueo(this);
    clear();
    if (lista_.Activa()) {
      lista_.DeshabilitarControles();
      const uint32_t marca = lista_.Marcador();
      for (lista_.Primero(); !lista_.Eof(); lista_.Siguiente()) addItem(DesdeCp1252(lista_.Campo(campoLista_).Texto()));
      lista_.IrAMarcador(marca);
      lista_.HabilitarControles();
    }
    setCurrentIndex(findText(texto, Qt::MatchExactly));
    setEditText(texto);
  }
  QComboBox::showPopup();
}

// --------------------------------------------------------------------------- NavegadorDatos

namespace {

struct DatosBoton {
  BotonNavegador boton;
  const char* sufijo;
  QStyle::StandardPixmap icono;
  const char* ayuda;
};

const DatosBoton kBotones[] = {
    {BotonNavegador::Primero, "First", QStyle::SP_MediaSkipBackward, "Primero"},
    {BotonNavegador::AtrasDiez, "PriorPage", QStyle::SP_MediaSeekBackward, "Diez atr\xE1s"},
    {BotonNavegador::Anterior, "Prior", QStyle::SP_ArrowLeft, "Anterior"},
    {BotonNavegador::Siguiente, "Next", QStyle::SP_ArrowRight, "Siguiente"},
    {BotonNavegador::AdelanteDiez, "NextPage", QStyle::SP_MediaSeekForward, "Diez adelante"},
    {BotonNavegador::Ultimo, "Last", QStyle::SP_MediaSkipForward, "\xDAltimo"},
    {BotonNavegador::Insertar, "Insert", QStyle::SP_FileDialogNewFolder, "Insertar"},
    {BotonNavegador::Borrar, "Delete", QStyle::SP_DialogDiscardButton, "Borrar"},
    {BotonNavegador::Buscar, "SearchDialog", QStyle::SP_FileDialogContentsView, "Buscar"},
};

// The value being typed into a data-aware control that has the focus is stored before
// a command moves the cursor.
void GuardarControlConFoco() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    if (auto* e = qobject_cast<EditorCampo*>(w)) return void(e->Guardar());
    if (auto* c = qobject_cast<ComboCampo*>(w)) return void(c->Guardar());
  }
}

}  // namespace

NavegadorDatos::NavegadorDatos(QWidget* padre, const char* nombre, Tabla& tabla,
                               const std::vector<BotonNavegador>& botones)
    : QWidget(padre), tabla_(tabla) {
  setObjectName(nombre);
  auto* capas = new QHBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(1);
  for (BotonNavegador b : botones)
    for (const DatosBoton& d : kBotones) {
      if (d.boton != b) continue;
      auto* boton = new QToolButton(this);
      boton->setObjectName(QString::fromLatin1(nombre) + d.sufijo);
      boton->setIcon(style()->standardIcon(d.icono));
      boton->setToolTip(DesdeCp1252(d.ayuda));
      boton->setAutoRaise(true);
      connect(boton, &QToolButton::clicked, this, [this, b] { Pulsar(b); });
      capas->addWidget(boton);
      botones_[b] = boton;
    }
  capas->addStretch();
  suscripcion_ = tabla_.Suscribir([this](CambioTabla) { Refrescar(); });
  Refrescar();
}

NavegadorDatos::~NavegadorDatos() { tabla_.Desuscribir(suscripcion_); }

QToolButton* NavegadorDatos::Boton(BotonNavegador boton) const {
  auto it = botones_.find(boton);
  return it == botones_.end() ? nullptr : it->second;
}

void NavegadorDatos::Pulsar(BotonNavegador boton) {
  GuardarControlConFoco();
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
          if (tabla_.Vacia()) break;
          if (!PreguntaBorrar.empty() &&
              MensajeDlg(PreguntaBorrar, TituloPregunta, IconoDialogo::Pregunta, BotonSi | BotonNo) != BotonSi)
            break;
          tabla_.Borrar();
          break;
        default: break;
      }
    } catch (const ErrorBaseDatos& e) {
      MensajeDlg(e.what(), ModeloTabla::TituloRechazo, IconoDialogo::Atencion);
    }
  }
  if (AlPulsar) AlPulsar(boton);
}

void NavegadorDatos::Refrescar() {
  const bool activa = tabla_.Activa();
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
      case BotonNavegador::Borrar: habilitado = n > 0; break;
      default: break;
    }
    boton->setEnabled(habilitado);
  }
}
