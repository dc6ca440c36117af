/*
 * Builds and runs the filter dialog, which edits one condition per field. Condiciones is the
 * committed list. Ejecutar copies it into edicion_, the working copy, and campo_ names the field
 * whose condition the right-hand widgets show. Every switch of field goes through MostrarCampo,
 * which calls GuardarCampo to write the widgets back into edicion_ before loading the next field.
 * On OK the working copy is saved, put in field order, copied to Condiciones and set as the
 * table's filter.
 */
#include "platform/ui/DialogoFiltro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/TextosControles.h"

namespace {

// Its text comes from TextosControles, never from the form's section of a language file.
template <class T>
T* Variable(T* w, const char* nombre) {
  w->setObjectName(nombre);
  w->setProperty("textoVariable", true);
  return w;
}

QString Texto(const std::string& cp1252) { return DesdeCp1252(cp1252); }

std::string DescripcionCondicion(const CondicionFiltro& c) {
  // A range shows as "Desde .. Hasta", for example "A .. M"; a value condition shows its value
  // alone.
  return c.Tipo == TipoCondicion::PorRango ? c.Desde + " .. " + c.Hasta : c.Valor;
}

}  // namespace

DialogoFiltro::DialogoFiltro(QWidget* padre, const char* nombre, Tabla& tabla) : QDialog(padre), tabla_(tabla) {
  setObjectName(nombre);
  auto* capas = new QVBoxLayout(this);
  auto* cuerpo = new QHBoxLayout;
  capas->addLayout(cuerpo);

  // The fields: which and in what order.
  auto* izquierda = new QVBoxLayout;
  cuerpo->addLayout(izquierda);
  LCampos = Variable(new QLabel(this), "LCampos");
  ListaCampos = new QListWidget(this);
  ListaCampos->setObjectName("ListaCampos");
  ListaCampos->setMinimumWidth(ListaCampos->fontMetrics().averageCharWidth() * 22 + 30);
  LCampos->setBuddy(ListaCampos);
  izquierda->addWidget(LCampos);
  izquierda->addWidget(ListaCampos, 1);
  auto* cuales = new QHBoxLayout;
  RBTodos = Variable(new QRadioButton(this), "RBTodos");
  RBBuscados = Variable(new QRadioButton(this), "RBBuscados");
  RBTodos->setChecked(true);
  cuales->addWidget(RBTodos);
  cuales->addWidget(RBBuscados);
  // These radio buttons all have the dialog as parent and would otherwise act as one exclusive
  // set. The group keeps this pair exclusive on its own.
  auto* grupoCuales = new QButtonGroup(this);
  grupoCuales->addButton(RBTodos);
  grupoCuales->addButton(RBBuscados);
  izquierda->addLayout(cuales);
  auto* orden = Variable(new QGroupBox(this), "GBOrdenCampos");
  auto* capasOrden = new QHBoxLayout(orden);
  RBAlfabetico = Variable(new QRadioButton(orden), "RBAlfabetico");
  RBLogico = Variable(new QRadioButton(orden), "RBLogico");
  RBLogico->setChecked(true);  // the table's order
  capasOrden->addWidget(RBAlfabetico);
  capasOrden->addWidget(RBLogico);
  izquierda->addWidget(orden);

  // The condition of the field shown.
  auto* derecha = new QVBoxLayout;
  cuerpo->addLayout(derecha, 1);
  auto* por = new QHBoxLayout;
  RBPorValor = Variable(new QRadioButton(this), "RBPorValor");
  RBPorRango = Variable(new QRadioButton(this), "RBPorRango");
  RBPorValor->setChecked(true);
  // A separate group, for the same reason, so choosing value or range does not uncheck RBTodos or
  // RBBuscados.
  auto* grupoPor = new QButtonGroup(this);
  grupoPor->addButton(RBPorValor);
  grupoPor->addButton(RBPorRango);
  por->addWidget(RBPorValor);
  por->addWidget(RBPorRango);
  por->addStretch(1);
  derecha->addLayout(por);
  Paginas = new QStackedWidget(this);
  Paginas->setObjectName("Paginas");
  auto* porValor = new QWidget(Paginas);
  porValor->setObjectName("PanelValor");
  auto* capasValor = new QVBoxLayout(porValor);
  capasValor->setContentsMargins(0, 0, 0, 0);
  LValor = Variable(new QLabel(porValor), "LValor");
  EdValor = new QLineEdit(porValor);
  EdValor->setObjectName("EdValor");
  LValor->setBuddy(EdValor);
  capasValor->addWidget(LValor);
  capasValor->addWidget(EdValor);
  auto* modos = Variable(new QGroupBox(porValor), "GBTipoBusqueda");
  auto* capasModos = new QVBoxLayout(modos);
  Modos = new QButtonGroup(modos);
  for (auto [modo, nombreModo] : {std::pair{Coincidencia::Exacta, "RBExacta"}, {Coincidencia::Comienzo, "RBComienzo"},
                                  {Coincidencia::Contiene, "RBContiene"}}) {
    auto* r = Variable(new QRadioButton(modos), nombreModo);
    // The button ids are the Coincidencia values, so checkedId converts straight back to a mode.
    Modos->addButton(r, static_cast<int>(modo));
    capasModos->addWidget(r);
  }
  capasValor->addWidget(modos);
  capasValor->addStretch(1);
  Paginas->addWidget(porValor);
  auto* porRango = new QWidget(Paginas);
  porRango->setObjectName("PanelRango");
  auto* capasRango = new QGridLayout(porRango);
  capasRango->setContentsMargins(0, 0, 0, 0);
  // Builds one end of the range: a label across two columns, then the edit and its clear button on
  // the row below.
  auto extremo = [&](QLabel*& etiqueta, const char* nombreEtiqueta, QLineEdit*& edicion, const char* nombreEdicion,
                     QPushButton*& vaciar, const char* nombreVaciar, int fila) {
    etiqueta = Variable(new QLabel(porRango), nombreEtiqueta);
    edicion = new QLineEdit(porRango);
    edicion->setObjectName(nombreEdicion);
    etiqueta->setBuddy(edicion);
    vaciar = Variable(new QPushButton(porRango), nombreVaciar);
    // These buttons never become the default button that Enter presses.
    vaciar->setAutoDefault(false);
    capasRango->addWidget(etiqueta, fila, 0, 1, 2);
    capasRango->addWidget(edicion, fila + 1, 0);
    capasRango->addWidget(vaciar, fila + 1, 1);
    connect(vaciar, &QPushButton::clicked, edicion, &QLineEdit::clear);
  };
  extremo(LDesde, "LDesde", EdDesde, "EdDesde", BVaciarDesde, "BVaciarDesde", 0);
  extremo(LHasta, "LHasta", EdHasta, "EdHasta", BVaciarHasta, "BVaciarHasta", 2);
  // The stretch on row 4 keeps both ends at the top of the page.
  capasRango->setRowStretch(4, 1);
  Paginas->addWidget(porRango);
  derecha->addWidget(Paginas);
  CBSensibleMayusculas = Variable(new QCheckBox(this), "CBSensibleMayusculas");
  derecha->addWidget(CBSensibleMayusculas);
  auto* botones = new QHBoxLayout;
  for (auto [boton, nombreBoton] : {std::pair{&BLimpiar, "BLimpiar"}, {&BOtraBusqueda, "BOtraBusqueda"},
                                    {&BVerResumen, "BVerResumen"}}) {
    *boton = Variable(new QPushButton(this), nombreBoton);
    (*boton)->setAutoDefault(false);
    botones->addWidget(*boton);
  }
  derecha->addLayout(botones);
  ListaResumen = new QListWidget(this);
  ListaResumen->setObjectName("ListaResumen");
  ListaResumen->hide();
  derecha->addWidget(ListaResumen, 1);
  derecha->addStretch(0);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);

  // OK only closes with 1; Ejecutar saves and applies the conditions.
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(ListaCampos, &QListWidget::currentRowChanged, this, [this](int fila) { MostrarCampo(fila); });
  // Both pairs change what the list holds, so the shown field is saved before the list is rebuilt.
  // Only one button of each pair is connected: toggled fires on both buttons when the choice
  // switches, and one call is enough.
  for (QRadioButton* r : {RBBuscados, RBAlfabetico})
    connect(r, &QRadioButton::toggled, this, [this] {
      GuardarCampo();
      ListarCampos();
    });
  // Page 1 is the range page, page 0 the value page.
  connect(RBPorRango, &QRadioButton::toggled, Paginas, [this](bool rango) { Paginas->setCurrentIndex(rango ? 1 : 0); });
  // Clears only the widgets. edicion_ changes when GuardarCampo next runs, and an empty condition
  // is then dropped.
  connect(BLimpiar, &QPushButton::clicked, this, [this] {
    EdValor->clear();
    EdDesde->clear();
    EdHasta->clear();
  });
  connect(BOtraBusqueda, &QPushButton::clicked, this, [this] {
    // Discards every working condition. campo_ is cleared so the save inside ListarCampos writes
    // nothing back, and the list starts again at CampoPorDefecto.
    edicion_.clear();
    campo_.clear();
    ListaResumen->clear();
    ListarCampos();
  });
  connect(BVerResumen, &QPushButton::clicked, this, &DialogoFiltro::VerResumen);
  // Ejecutar calls this again on each run, so captions changed in TextosControles in between are
  // shown.
  PonerTextos();
}

void DialogoFiltro::PonerTextos() {
  const TextosControlesDatos& t = TextosControles;
  LCampos->setText(Texto(t.CamposFiltro));
  RBTodos->setText(Texto(t.Todos));
  RBBuscados->setText(Texto(t.Buscados));
  // Found by the object names that Variable gave the group boxes.
  findChild<QGroupBox*>("GBOrdenCampos")->setTitle(Texto(t.OrdenCampos));
  RBAlfabetico->setText(Texto(t.Alfabetico));
  RBLogico->setText(Texto(t.Logico));
  RBPorValor->setText(Texto(t.PorValor));
  RBPorRango->setText(Texto(t.PorRango));
  LValor->setText(Texto(t.ValorCampo));
  findChild<QGroupBox*>("GBTipoBusqueda")->setTitle(Texto(t.TipoBusqueda));
  Modos->button(static_cast<int>(Coincidencia::Exacta))->setText(Texto(t.CoincidenciaExacta));
  Modos->button(static_cast<int>(Coincidencia::Comienzo))->setText(Texto(t.ParcialComienzo));
  Modos->button(static_cast<int>(Coincidencia::Contiene))->setText(Texto(t.ParcialCualquiera));
  CBSensibleMayusculas->setText(Texto(t.SensibleMayusculas));
  LDesde->setText(Texto(t.ComienzoIntervalo));
  LHasta->setText(Texto(t.FinalIntervalo));
  BVaciarDesde->setText(Texto(t.VaciarMinimo));
  BVaciarHasta->setText(Texto(t.VaciarMaximo));
  BLimpiar->setText(Texto(t.Limpiar));
  BLimpiar->setToolTip(Texto(t.LimpiarAyuda));
  BOtraBusqueda->setText(Texto(t.OtraBusqueda));
  BOtraBusqueda->setToolTip(Texto(t.OtraBusquedaAyuda));
  BVerResumen->setText(Texto(t.VerResumen));
  BVerResumen->setToolTip(Texto(t.VerResumenAyuda));
}

void DialogoFiltro::Aplicar() {
  if (!tabla_.Activa()) return;
  // The filter is turned off before the new one is set, and back on only when there is at least
  // one condition. An empty list leaves the table unfiltered.
  tabla_.Filtrar(false);
  tabla_.EstablecerFiltro(FiltroDe(Condiciones));
  if (!Condiciones.empty()) tabla_.Filtrar(true);
}

CondicionFiltro* DialogoFiltro::Condicion(const std::string& campo) {
  for (CondicionFiltro& c : edicion_)
    if (IgualesSinMayusculas(c.Campo, campo)) return &c;
  return nullptr;
}

std::string DialogoFiltro::CampoDeFila(int fila) const {
  if (fila < 0 || fila >= ListaCampos->count()) return "";
  // UserRole holds the bare name, because Rotular adds the condition to the shown text.
  return ACp1252(ListaCampos->item(fila)->data(Qt::UserRole).toString());
}

void DialogoFiltro::GuardarCampo() {
  // With no field shown, nothing is saved.
  if (campo_.empty()) return;
  // Any earlier condition for the field is removed first, so edicion_ keeps at most one per field.
  // A condition left empty (Vacia) is not added back, so it disappears.
  edicion_.erase(std::remove_if(edicion_.begin(), edicion_.end(),
                                [&](const CondicionFiltro& c) { return IgualesSinMayusculas(c.Campo, campo_); }),
                 edicion_.end());
  CondicionFiltro c;
  c.Campo = campo_;
  c.Tipo = RBPorRango->isChecked() ? TipoCondicion::PorRango : TipoCondicion::PorValor;
  if (c.Tipo == TipoCondicion::PorValor) {
    c.Valor = ACp1252(EdValor->text());
    // checkedId is -1 when no mode is checked, and the condition then keeps its default Modo.
    if (Modos->checkedId() >= 0) c.Modo = static_cast<Coincidencia>(Modos->checkedId());
  } else {
    c.Desde = ACp1252(EdDesde->text());
    c.Hasta = ACp1252(EdHasta->text());
  }
  c.SensibleMayusculas = CBSensibleMayusculas->isChecked();
  if (!c.Vacia()) edicion_.push_back(c);
}

void DialogoFiltro::MostrarCampo(int fila) {
  GuardarCampo();
  campo_ = CampoDeFila(fila);
  const CondicionFiltro* c = Condicion(campo_);
  // A field without a condition is shown with a default-built one, which resets every widget.
  const CondicionFiltro nueva;
  const CondicionFiltro& d = c ? *c : nueva;
  (d.Tipo == TipoCondicion::PorRango ? RBPorRango : RBPorValor)->setChecked(true);
  EdValor->setText(DesdeCp1252(d.Valor));
  Modos->button(static_cast<int>(d.Modo))->setChecked(true);
  EdDesde->setText(DesdeCp1252(d.Desde));
  EdHasta->setText(DesdeCp1252(d.Hasta));
  CBSensibleMayusculas->setChecked(d.SensibleMayusculas);
  // With no field (an empty list gives row -1), the condition widgets are disabled.
  const bool hay = !campo_.empty();
  for (QWidget* w : {static_cast<QWidget*>(Paginas), static_cast<QWidget*>(RBPorValor),
                     static_cast<QWidget*>(RBPorRango), static_cast<QWidget*>(CBSensibleMayusculas),
                     static_cast<QWidget*>(BLimpiar)})
    w->setEnabled(hay);
  Rotular();
}

// Every field, or only those with a condition; in the table's order or alphabetically. The
// field shown stays shown when it is still listed.
void DialogoFiltro::ListarCampos() {
  // CampoPorDefecto is chosen when no field is shown, as on the first listing.
  const std::string antes = campo_.empty() ? CampoPorDefecto : campo_;
  std::vector<std::string> nombres;
  // Definitions come from the open table, or from DefCampos while it is closed.
  for (const DefCampo& d : tabla_.Activa() ? tabla_.Campos() : tabla_.DefCampos)
    if (!RBBuscados->isChecked() || Condicion(d.nombre)) nombres.push_back(d.nombre);
  // Alphabetical order is a byte-wise sort of the names; otherwise the table's own order is kept.
  if (RBAlfabetico->isChecked()) std::stable_sort(nombres.begin(), nombres.end());
  // The first row is shown by default; if the earlier field is still listed, its row is shown
  // instead.
  int fila = nombres.empty() ? -1 : 0;
  {
    // Signals are blocked so that clearing and refilling do not fire currentRowChanged, which
    // would save and show fields halfway through the rebuild. MostrarCampo is called once
    // afterwards.
    QSignalBlocker bloqueo(ListaCampos);
    ListaCampos->clear();
    for (size_t i = 0; i < nombres.size(); ++i) {
      auto* item = new QListWidgetItem(QString::fromStdString(nombres[i]), ListaCampos);
      item->setData(Qt::UserRole, QString::fromStdString(nombres[i]));
      if (IgualesSinMayusculas(nombres[i], antes)) fila = static_cast<int>(i);
    }
    ListaCampos->setCurrentRow(fila);
  }
  campo_.clear();  // saved by the caller
  MostrarCampo(fila);
}

// A field with a condition shows it beside its name.
void DialogoFiltro::Rotular() {
  for (int i = 0; i < ListaCampos->count(); ++i) {
    QListWidgetItem* item = ListaCampos->item(i);
    const QString campo = item->data(Qt::UserRole).toString();
    const CondicionFiltro* c = Condicion(ACp1252(campo));
    // For example, "Nombre = A .. M" in bold for a field with a range condition, and the plain
    // name for one without.
    item->setText(c ? campo + " = " + DesdeCp1252(DescripcionCondicion(*c)) : campo);
    QFont f = item->font();
    f.setBold(c != nullptr);
    item->setFont(f);
  }
}

// In the order of the table's fields.
void DialogoFiltro::OrdenarCondiciones() {
  const std::vector<DefCampo>& campos = tabla_.Activa() ? tabla_.Campos() : tabla_.DefCampos;
  // A field the table lacks gets campos.size(), so it sorts last and keeps its place among the
  // others like it.
  auto lugar = [&campos](const CondicionFiltro& c) {
    for (size_t i = 0; i < campos.size(); ++i)
      if (IgualesSinMayusculas(campos[i].nombre, c.Campo)) return i;
    return campos.size();
  };
  std::stable_sort(edicion_.begin(), edicion_.end(),
                   [&](const CondicionFiltro& a, const CondicionFiltro& b) { return lugar(a) < lugar(b); });
}

// The conditions held, one a line; none, and the dialog says so.
void DialogoFiltro::VerResumen() {
  // Saves, orders and labels first, so the summary and the list match what OK would apply.
  GuardarCampo();
  OrdenarCondiciones();
  Rotular();
  ListaResumen->clear();
  if (edicion_.empty()) {
    ListaResumen->hide();
    MensajeDlg(TextosControles.SinCriterio, TextosControles.TipoBusqueda, IconoDialogo::Informacion);
    return;
  }
  for (const CondicionFiltro& c : edicion_) {
    std::string modo;
    if (c.Tipo == TipoCondicion::PorRango) modo = TextosControles.PorRango;
    else if (c.Modo == Coincidencia::Exacta) modo = TextosControles.CoincidenciaExacta;
    else if (c.Modo == Coincidencia::Contiene) modo = TextosControles.ParcialCualquiera;
    else modo = TextosControles.ParcialComienzo;
    // The '&' that marks a caption's shortcut key is removed for plain display.
    modo.erase(std::remove(modo.begin(), modo.end(), '&'), modo.end());
    // Each line reads "field: condition  (mode caption)".
    ListaResumen->addItem(DesdeCp1252(c.Campo + ": " + DescripcionCondicion(c) + "  (" + modo + ")"));
  }
  ListaResumen->show();
}

int DialogoFiltro::Ejecutar() {
  // Edits work on a copy, so any result other than OK leaves Condiciones untouched.
  edicion_ = Condiciones;
  campo_.clear();
  PonerTextos();
  ListaResumen->clear();
  ListaResumen->hide();
  {
    // The toggled handlers stay silent while RBTodos is reset, so nothing is saved or listed
    // against the previous run's state. The alphabetical-or-logical choice carries over from the
    // last run.
    QSignalBlocker a(RBTodos), b(RBBuscados), c(RBLogico), d(RBAlfabetico);
    RBTodos->setChecked(true);
  }
  ListarCampos();
  EdValor->setFocus();
  const int resultado = EjecutarModal(*this);
  // Only OK (1) commits and applies the conditions.
  if (resultado != 1) return resultado;
  GuardarCampo();
  OrdenarCondiciones();
  Condiciones = edicion_;
  Aplicar();
  return resultado;
}
