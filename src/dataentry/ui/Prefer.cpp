#include "dataentry/ui/Prefer.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/ui/TextoQt.h"

TFormPref* FormPref = nullptr;

namespace {

const char kCabeceras[] = "LuMaXiJuViSaDo";
const char kCiclo[] = ".pxzado";
const char kCicloAula[] = ".pxzado123456789";

struct ColoresMarca {
  QColor fondo, texto;
};

ColoresMarca ColoresDe(char marca) {
  switch (marca) {
    case 'p': return {QColor(128, 128, 128), Qt::white};
    case 'x': return {QColor(255, 0, 0), Qt::white};
    case 'z': return {QColor(128, 0, 128), Qt::white};
    case 'a': return {QColor(255, 255, 0), Qt::black};
    case 'd': return {QColor(0, 255, 255), Qt::black};
    case 'o': return {QColor(0, 0, 128), Qt::white};
    default:
      if (marca >= '1' && marca <= '9') return {Qt::black, Qt::white};
      return {QColor(192, 192, 192), Qt::black};
  }
}

// The half hour of a cell: day from the column (two per day), hour from the row.
int CasillaPref(int fila, int columna) { return (columna / 2) * HorasDia * 2 + fila * 2 + columna % 2; }

TEntidad* ArrayDe(char tipo) { return tipo == 'p' ? Profesores : tipo == 'g' ? Grupos : Aulas; }
int32_t* CuentaDe(char tipo) { return tipo == 'p' ? &NumProfesores : tipo == 'g' ? &NumGrupos : &NumAulas; }

// The record of an abbreviation, matched exactly; null when there is none.
TEntidad* Registro(char tipo, const std::string& abrev) {
  if (abrev.empty()) return nullptr;
  CuentaBusqueda = CuentaDe(tipo);
  const int n = BuscaEntidad(ArrayDe(tipo), abrev.c_str(), -1);
  return n >= 0 && n < INDETERMINADO ? &ArrayDe(tipo)[n] : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------ RejillaPref

RejillaPref::RejillaPref(TFormPref* ventana, QWidget* padre, const char* nombre, char tipo)
    : QTableWidget(padre), ventana_(ventana), tipo_(tipo) {
  setObjectName(nombre);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  QFont negrita = font();
  negrita.setBold(true);
  setFont(negrita);
}

void RejillaPref::keyPressEvent(QKeyEvent* evento) {
  const int k = evento->key();
  const bool mueve = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down ||
                     k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
  if (mueve || evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QTableWidget::keyPressEvent(evento);
  if (k == Qt::Key_Tab) return QTableWidget::keyPressEvent(evento);  // like an arrow key
  if (evento->text().isEmpty() && k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Backspace &&
      k != Qt::Key_Delete)
    return QTableWidget::keyPressEvent(evento);
  ventana_->Teclear(tipo_, k, evento->text());
}

void RejillaPref::focusInEvent(QFocusEvent* evento) {
  ventana_->TipoActual = tipo_;
  QTableWidget::focusInEvent(evento);
}

// ------------------------------------------------------------------------------- TFormPref

TFormPref::TFormPref(QWidget* owner) : QWidget(owner) {
  setObjectName("FormPref");
  setWindowTitle(DesdeCp1252(Traduce("SPreferencias", "Preferencias")));
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(2, 2, 2, 2);
  auto panel = [&](QFrame*& marco, const char* nombre, QLabel*& etiqueta, const char* nombreEtiqueta,
                   RejillaPref*& rejilla, const char* nombreRejilla, char tipo) {
    marco = new QFrame(this);
    marco->setObjectName(nombre);
    auto* c = new QVBoxLayout(marco);
    c->setContentsMargins(0, 0, 0, 0);
    etiqueta = new QLabel(marco);
    etiqueta->setObjectName(nombreEtiqueta);
    etiqueta->setAutoFillBackground(true);
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::Window, QColor(221, 236, 253));
    etiqueta->setPalette(p);
    etiqueta->setMargin(3);
    etiqueta->setWordWrap(true);  // a long name never widens the window
    etiqueta->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    c->addWidget(etiqueta);
    rejilla = new RejillaPref(this, marco, nombreRejilla, tipo);
    c->addWidget(rejilla);
    c->addStretch();
    capas->addWidget(marco);
  };
  panel(Draw3DGrup2, "Draw3DGrup2", LGrup, "LGrup", gridPrefGrup, "gridPrefGrup", 'g');
  panel(Draw3DProf2, "Draw3DProf2", LProf, "LProf", gridPrefProf, "gridPrefProf", 'p');
  panel(Draw3DAula2, "Draw3DAula2", LAula, "LAula", gridPrefAula, "gridPrefAula", 'a');
  capas->addStretch();
  AjustarRejillasPref();
  // As wide as its grids.
  int ancho = 0;
  for (RejillaPref* r : {gridPrefProf, gridPrefGrup, gridPrefAula}) ancho = std::max(ancho, r->width());
  setFixedWidth(ancho + 2 * capas->contentsMargins().left() + 4);
  VaciarDatos();
  CargarRejillasPref();
}

TFormPref::~TFormPref() {
  if (FormPref == this) FormPref = nullptr;
}

// The grids follow the week in force: hidden days past the week, second halves hidden
// without half hours, and no more rows than hours.
void TFormPref::AjustarRejillasPref() {
  for (RejillaPref* r : {gridPrefProf, gridPrefGrup, gridPrefAula}) {
    r->setRowCount(HorasDia);
    r->setColumnCount(14);
    const int alto = r->fontMetrics().height() + 4;
    const int ancho = r->fontMetrics().horizontalAdvance("MM") + 6;
    r->verticalHeader()->setDefaultSectionSize(alto);
    for (int c = 0; c < 14; ++c) {
      const bool oculta = c >= 2 * NumDias || (!MediasHoras && c % 2 == 1);
      r->setColumnHidden(c, oculta);
      r->setColumnWidth(c, ancho);
      const QString cabecera =
          MediasHoras ? QString(QChar(kCabeceras[c])) : QString::fromLatin1(kCabeceras + (c / 2) * 2, 2);
      r->setHorizontalHeaderItem(c, new QTableWidgetItem(cabecera));
    }
    for (int h = 0; h < HorasDia; ++h) {
      r->setVerticalHeaderItem(h, new QTableWidgetItem(QString::number(h + 1)));
      for (int c = 0; c < 14; ++c) {
        auto* celda = new QTableWidgetItem;
        celda->setTextAlignment(Qt::AlignCenter);
        r->setItem(h, c, celda);
      }
    }
    int total = r->verticalHeader()->sizeHint().width() + 4;
    for (int c = 0; c < 14; ++c)
      if (!r->isColumnHidden(c)) total += ancho;
    r->setFixedSize(total, r->horizontalHeader()->sizeHint().height() + alto * HorasDia + 4);
  }
}

void TFormPref::VaciarDatos() {
  TipoActual = 0;
  AbrevProf.clear();
  AbrevGrup.clear();
  AbrevAula.clear();
  TextoProf.clear();
  TextoGrup.clear();
  TextoAula.clear();
  for (char* c : {CuadroProf, CuadroGrup, CuadroAula}) std::memset(c, MARCA_LIBRE, CASILLAS_SEMANA);
}

void TFormPref::PonerEntidad(int tipo, const std::string& abrev) {
  const char t = tipo == 1 ? 'p' : tipo == 2 ? 'g' : 'a';
  (t == 'p' ? AbrevProf : t == 'g' ? AbrevGrup : AbrevAula) = abrev;
  TEntidad* e = Registro(t, abrev);
  if (!e) return;
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(e->CodigoPref, texto);
  (t == 'p' ? TextoProf : t == 'g' ? TextoGrup : TextoAula) = texto;
  char* cuadro = t == 'p' ? CuadroProf : t == 'g' ? CuadroGrup : CuadroAula;
  std::memcpy(cuadro, e->Cuadro, static_cast<size_t>(NumDias * HorasDia * 2));
}

void TFormPref::CargarRejillasPref() {
  struct Tipo {
    const std::string& abrev;
    const std::string& texto;
    char* cuadro;
    char* mostrado;
    char* codigo;
    QFrame* panel;
    QLabel* etiqueta;
    RejillaPref* rejilla;
    const char* clave;
    const char* titulo;
    char tipo;
  };
  const Tipo tipos[] = {
      {AbrevGrup, TextoGrup, CuadroGrup, MostradoGrup, CuadroCodigoGrup, Draw3DGrup2, LGrup, gridPrefGrup, "SGrupo", "Grupo", 'g'},
      {AbrevProf, TextoProf, CuadroProf, MostradoProf, CuadroCodigoProf, Draw3DProf2, LProf, gridPrefProf, "SProfe", "Profesor", 'p'},
      {AbrevAula, TextoAula, CuadroAula, MostradoAula, CuadroCodigoAula, Draw3DAula2, LAula, gridPrefAula, "SAula", "Aula", 'a'},
  };
  const int n = NumDias * HorasDia * 2;
  for (const Tipo& t : tipos) {
    const bool cargado = !t.abrev.empty() && t.abrev[0] != '*';
    t.panel->setVisible(cargado);
    if (!cargado) continue;
    // The text's marks lie over the grid's.
    std::memset(t.codigo, MARCA_LIBRE, CASILLAS_SEMANA);
    char codigo[sizeof(TCodigoPref)] = {};
    std::string texto = t.texto;
    texto.resize(TAM_TEXTO_CODIGO - 1);
    TextoACodigo(codigo, texto.data());
    ExpandirCodigo(t.codigo, codigo, 1);
    std::memcpy(t.mostrado, t.codigo, CASILLAS_SEMANA);
    for (int i = 0; i < n; ++i)
      if (t.mostrado[i] == MARCA_LIBRE) t.mostrado[i] = t.cuadro[i];
    PintarRejilla(t.rejilla, t.mostrado);
    std::string cabecera = Traduce(t.clave, t.titulo) + ": " + t.abrev;
    if (const TEntidad* e = Registro(t.tipo, t.abrev)) {
      if (t.tipo == 'g')
        cabecera += " >> " + LeerCadena(e->TURNO) + " " + LeerCadena(e->NIVEL) + " " + LeerCadena(e->CURSO) + " " +
                    LeerCadena(e->GRUPO);
      else cabecera += " >> " + LeerCadena(e->NOMBRE);
    }
    t.etiqueta->setText(DesdeCp1252(cabecera));
  }
}

void TFormPref::PintarRejilla(RejillaPref* rejilla, const char* mostrado) {
  for (int h = 0; h < HorasDia && h < rejilla->rowCount(); ++h)
    for (int c = 0; c < 14; ++c) {
      QTableWidgetItem* celda = rejilla->item(h, c);
      if (!celda) continue;
      if (c >= 2 * NumDias) {
        celda->setText("");
        continue;
      }
      const char marca = mostrado[CasillaPref(h, c)];
      const ColoresMarca colores = ColoresDe(marca);
      celda->setText(QString(QChar(static_cast<unsigned char>(marca))));
      celda->setBackground(colores.fondo);
      celda->setForeground(colores.texto);
    }
}

void TFormPref::Teclear(char tipo, int tecla, const QString& texto) {
  RejillaPref* rejilla = tipo == 'p' ? gridPrefProf : tipo == 'g' ? gridPrefGrup : gridPrefAula;
  const int fila = rejilla->currentRow(), columna = rejilla->currentColumn();
  if (fila < 0 || fila >= HorasDia || columna < 0 || columna >= 2 * NumDias) return;
  TipoActual = tipo;
  ModificacionDatos = 1;
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return Avanzar(rejilla);
  char* mostrado = tipo == 'p' ? MostradoProf : tipo == 'g' ? MostradoGrup : MostradoAula;
  char* cuadro = tipo == 'p' ? CuadroProf : tipo == 'g' ? CuadroGrup : CuadroAula;
  const char* codigo = tipo == 'p' ? CuadroCodigoProf : tipo == 'g' ? CuadroCodigoGrup : CuadroCodigoAula;
  const std::string ciclo = tipo == 'a' ? kCicloAula : kCiclo;
  const int pos = CasillaPref(fila, columna);
  char k = texto.isEmpty() ? '\0' : static_cast<char>(texto.at(0).toLatin1());
  bool avanza = true;
  if (k == ' ') {
    // The space bar cycles the mark and stays on its cell.
    const size_t i = ciclo.find(mostrado[pos]);
    k = i == std::string::npos ? ' ' : ciclo[(i + 1) % ciclo.size()];
    avanza = false;
  }
  if (std::strchr("PXZADO", k) && k) k = static_cast<char>(k - 'A' + 'a');
  if (!k || ciclo.find(k) == std::string::npos) k = MARCA_LIBRE;  // Backspace and anything else type "."
  mostrado[pos] = k;
  // The end of the cell's edit: a mark the text rules stays the text's.
  if (codigo[pos] == MARCA_LIBRE) {
    cuadro[pos] = k;
    if (!MediasHoras && pos + 1 < CASILLAS_SEMANA) cuadro[pos + 1] = k;
  } else {
    mostrado[pos] = codigo[pos];
  }
  if (TEntidad* e = Registro(tipo, tipo == 'p' ? AbrevProf : tipo == 'g' ? AbrevGrup : AbrevAula))
    std::memcpy(e->Cuadro, cuadro, static_cast<size_t>(NumDias * HorasDia * 2));
  PintarRejilla(rejilla, mostrado);
  if (avanza) Avanzar(rejilla);
}

// To the next shown column; after the last, the first column of the next hour; after
// the last hour, the first.
void TFormPref::Avanzar(RejillaPref* rejilla) {
  int fila = rejilla->currentRow(), columna = rejilla->currentColumn();
  const int ultima = MediasHoras ? 2 * NumDias - 1 : 2 * NumDias - 2;
  columna += MediasHoras ? 1 : 2;
  if (columna > ultima) {
    columna = 0;
    fila = (fila + 1) % HorasDia;
  }
  rejilla->setCurrentCell(fila, columna);
}
