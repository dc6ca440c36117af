#include "platform/ui/DialogoFiltro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"

DialogoFiltro::DialogoFiltro(QWidget* padre, const char* nombre, Tabla& tabla) : QDialog(padre), tabla_(tabla) {
  setObjectName(nombre);
  auto* capas = new QVBoxLayout(this);
  auto* cuerpo = new QHBoxLayout;
  capas->addLayout(cuerpo);
  ListaCampos = new QListWidget(this);
  ListaCampos->setObjectName("ListaCampos");
  ListaCampos->setMaximumWidth(ListaCampos->fontMetrics().averageCharWidth() * 16 + 30);
  cuerpo->addWidget(ListaCampos);
  auto* derecha = new QVBoxLayout;
  cuerpo->addLayout(derecha);
  auto* etiqueta = new QLabel(QString::fromUtf8("&Valor:"), this);
  etiqueta->setObjectName("LValor");
  EdValor = new QLineEdit(this);
  EdValor->setObjectName("EdValor");
  etiqueta->setBuddy(EdValor);
  derecha->addWidget(etiqueta);
  derecha->addWidget(EdValor);
  auto* modos = new QGroupBox(QString::fromUtf8("Coincidencia"), this);
  modos->setObjectName("GBCoincidencia");
  auto* capasModos = new QVBoxLayout(modos);
  Modos = new QButtonGroup(modos);
  const std::pair<const char*, const char*> textos[] = {
      {"RBComienzo", "Al principio del campo"}, {"RBExacta", "Campo completo"}, {"RBContiene", "En cualquier parte"}};
  int id = 0;
  for (auto [nombreModo, texto] : textos) {
    auto* r = new QRadioButton(QString::fromUtf8(texto), modos);
    r->setObjectName(nombreModo);
    Modos->addButton(r, id++);
    capasModos->addWidget(r);
  }
  derecha->addWidget(modos);
  CBSinMayusculas = new QCheckBox(QString::fromUtf8("Sin distinguir mayúsculas"), this);
  CBSinMayusculas->setObjectName("CBSinMayusculas");
  derecha->addWidget(CBSinMayusculas);
  BBorrarTodo = new QPushButton(QString::fromUtf8("&Borrar todo"), this);
  BBorrarTodo->setObjectName("BBorrarTodo");
  derecha->addWidget(BBorrarTodo);
  derecha->addStretch(1);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(ListaCampos, &QListWidget::currentRowChanged, this, [this](int fila) { MostrarCampo(fila); });
  connect(BBorrarTodo, &QPushButton::clicked, this, [this] {
    edicion_.clear();
    fila_ = -1;
    MostrarCampo(ListaCampos->currentRow());
  });
}

Filtro DialogoFiltro::FiltroDe(const std::vector<CondicionFiltro>& condiciones) {
  Filtro f;
  for (const CondicionFiltro& c : condiciones) {
    const Filtro termino = Filtro::Termino(c.Campo, c.Valor, c.Modo, c.SinMayusculas);
    f = f.Vacio() ? termino : (f && termino);
  }
  return f;
}

void DialogoFiltro::Aplicar() {
  if (!tabla_.Activa()) return;
  tabla_.Filtrar(false);
  tabla_.EstablecerFiltro(FiltroDe(Condiciones));
  if (!Condiciones.empty()) tabla_.Filtrar(true);
}

CondicionFiltro* DialogoFiltro::Condicion(const std::string& campo) {
  for (CondicionFiltro& c : edicion_)
    if (IgualesSinMayusculas(c.Campo, campo)) return &c;
  return nullptr;
}

void DialogoFiltro::GuardarCampo() {
  if (fila_ < 0 || fila_ >= ListaCampos->count()) return;
  const std::string campo = ACp1252(ListaCampos->item(fila_)->data(Qt::UserRole).toString());
  edicion_.erase(std::remove_if(edicion_.begin(), edicion_.end(),
                                [&](const CondicionFiltro& c) { return IgualesSinMayusculas(c.Campo, campo); }),
                 edicion_.end());
  const std::string valor = ACp1252(EdValor->text());
  if (!valor.empty())
    edicion_.push_back({campo, valor, static_cast<Coincidencia>(std::max(0, Modos->checkedId())),
                        CBSinMayusculas->isChecked()});
}

void DialogoFiltro::MostrarCampo(int fila) {
  GuardarCampo();
  fila_ = fila;
  Rotular();
  const CondicionFiltro* c =
      fila >= 0 && fila < ListaCampos->count()
          ? Condicion(ACp1252(ListaCampos->item(fila)->data(Qt::UserRole).toString()))
          : nullptr;
  EdValor->setText(c ? DesdeCp1252(c->Valor) : QString());
  Modos->button(static_cast<int>(c ? c->Modo : Coincidencia::Comienzo))->setChecked(true);
  CBSinMayusculas->setChecked(c ? c->SinMayusculas : true);
}

// A field with a condition shows it beside its name.
void DialogoFiltro::Rotular() {
  for (int i = 0; i < ListaCampos->count(); ++i) {
    QListWidgetItem* item = ListaCampos->item(i);
    const QString campo = item->data(Qt::UserRole).toString();
    const CondicionFiltro* c = Condicion(ACp1252(campo));
    item->setText(c ? campo + " = " + DesdeCp1252(c->Valor) : campo);
    QFont f = item->font();
    f.setBold(c != nullptr);
    item->setFont(f);
  }
}

int DialogoFiltro::Ejecutar() {
  edicion_ = Condiciones;
  fila_ = -1;
  {
    QSignalBlocker bloqueo(ListaCampos);
    ListaCampos->clear();
    int inicial = 0;
    const std::vector<DefCampo>& campos = tabla_.Activa() ? tabla_.Campos() : tabla_.DefCampos;
    for (size_t i = 0; i < campos.size(); ++i) {
      auto* item = new QListWidgetItem(QString::fromStdString(campos[i].nombre), ListaCampos);
      item->setData(Qt::UserRole, QString::fromStdString(campos[i].nombre));
      if (IgualesSinMayusculas(campos[i].nombre, CampoPorDefecto)) inicial = static_cast<int>(i);
    }
    ListaCampos->setCurrentRow(inicial);
  }
  MostrarCampo(ListaCampos->currentRow());
  EdValor->setFocus();
  const int resultado = EjecutarModal(*this);
  if (resultado != 1) return resultado;
  GuardarCampo();
  // In the order of the table's fields.
  const std::vector<DefCampo>& campos = tabla_.Activa() ? tabla_.Campos() : tabla_.DefCampos;
  auto lugar = [&campos](const CondicionFiltro& c) {
    for (size_t i = 0; i < campos.size(); ++i)
      if (IgualesSinMayusculas(campos[i].nombre, c.Campo)) return i;
    return campos.size();
  };
  std::stable_sort(edicion_.begin(), edicion_.end(),
                   [&](const CondicionFiltro& a, const CondicionFiltro& b) { return lugar(a) < lugar(b); });
  Condiciones = edicion_;
  Aplicar();
  return resultado;
}
