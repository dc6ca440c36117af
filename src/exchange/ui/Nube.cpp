/*
 * Lists the timetables kept on an FTP server, to save the open data set (Tag 1) or to open or
 * delete a stored one. MostrarNube prepares the server data, builds the dialog, and runs it
 * modally only if Iniciar could list the remote folder. OK then either uploads under the name in
 * EdNombre or downloads the matching entry and hands its path to the main window; Borrar deletes
 * an entry and lists again. Every network action goes through Transferir, which locks the
 * controls, shows progress and turns Cancel into a cancel request. The table is redrawn from the
 * listing ListaNube, read after ListarNube.
 */
#include "exchange/ui/Nube.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "exchange/Nube.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/ui/Main.h"

TFormNube* FormNube = nullptr;

TFormNube::TFormNube(QWidget* owner) : QDialog(owner) {
  setObjectName("FormNube");
  resize(594, 383);
  auto* columna = new QVBoxLayout(this);
  // The row count is fixed at MAX_ARCHIVOS_NUBE; MostrarLista fills at most that many rows.
  SG = new QTableWidget(MAX_ARCHIVOS_NUBE, 3, this);
  SG->setObjectName("SG");
  SG->setHorizontalHeaderLabels({DesdeCp1252(Traduce("SNum", "N\xBA")), DesdeCp1252(Traduce("SHorario", "Horario")),
                                 DesdeCp1252(Traduce("SFecha", "Fecha"))});
  SG->verticalHeader()->hide();
  SG->verticalHeader()->setDefaultSectionSize(20);
  SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG->setSelectionMode(QAbstractItemView::SingleSelection);
  const int anchos[] = {27, 398, 103};
  for (int c = 0; c < 3; ++c) SG->setColumnWidth(c, anchos[c]);
  LNombre = new QLabel("Nombre:", this);
  LNombre->setObjectName("LNombre");
  EdNombre = new QLineEdit(this);
  EdNombre->setObjectName("EdNombre");
  ProgresoNube = new QProgressBar(this);
  ProgresoNube->setObjectName("ProgresoNube");
  ProgresoNube->setRange(0, 1000);
  ProgresoNube->hide();
  QHBoxLayout* botones = FilaOkCancelar(this, BOK, "BOK", BCancel, "BCancel");
  BBorrar = new QPushButton("Borrar archivo", this);
  BBorrar->setObjectName("BBorrar");
  BBorrar->setDefault(true);

  columna->addWidget(SG);
  auto* nombre = new QHBoxLayout;
  nombre->addWidget(LNombre);
  nombre->addWidget(EdNombre, 1);
  columna->addLayout(nombre);
  columna->addWidget(ProgresoNube);
  botones->addWidget(BBorrar);
  columna->addLayout(botones);

  connect(BOK, &QPushButton::clicked, this, &TFormNube::BOKClick);
  connect(BCancel, &QPushButton::clicked, this, &TFormNube::reject);
  connect(BBorrar, &QPushButton::clicked, this, &TFormNube::BBorrarClick);
  // Copies the name column into EdNombre. When opening, EdNombre is disabled, so clicking a row is
  // the only way to choose.
  connect(SG, &QTableWidget::cellClicked, this, [this](int fila, int) { SGClick(fila); });
}

// During a transfer, Cancel, Esc and closing only set cancelado_. The progress callback returns
// that flag negated, so the transfer is asked to stop and the dialog stays open until it returns.
void TFormNube::reject() {
  if (enTransferencia_) {
    cancelado_ = true;
    return;
  }
  QDialog::reject();
}

bool TFormNube::Transferir(const std::function<bool(ClienteFtp&)>& trabajo) {
  ClienteFtp ftp(servidor_);
  ftp.PonerProgreso([this](int64_t hecho, int64_t total) {
    if (total > 0) {
      ProgresoNube->setRange(0, 1000);
      // Scaled to the range 0 to 1000, clamped at the total. For example, 250 of 1000 bytes gives
      // 250, and 1200 of 1000 gives 1000.
      ProgresoNube->setValue(static_cast<int>(std::min<int64_t>(hecho, total) * 1000 / total));
    } else {
      ProgresoNube->setRange(0, 0);  // moving, size not known yet
    }
    // Lets the window handle pending events between progress reports, which is how a Cancel press
    // reaches reject.
    Bombear();
    return !cancelado_;
  });
  enTransferencia_ = true;
  // Reset for each transfer and left as it ends, so BOKClick can read it after Transferir returns.
  cancelado_ = false;
  // Nothing else is started while a transfer runs; each control gets its state back after.
  QWidget* const controles[] = {SG, EdNombre, BOK, BBorrar};
  // States are saved first, so a control that was already disabled, such as EdNombre when opening,
  // stays disabled afterwards.
  std::vector<std::pair<QWidget*, bool>> antes;
  for (QWidget* w : controles) {
    antes.emplace_back(w, w->isEnabled());
    w->setEnabled(false);
  }
  ProgresoNube->setValue(0);
  ProgresoNube->show();
  const bool hecho = trabajo(ftp);
  ProgresoNube->hide();
  for (auto [w, activo] : antes) w->setEnabled(activo);
  enTransferencia_ = false;
  return hecho;
}

bool TFormNube::Iniciar(const DatosServidor& servidor) {
  servidor_ = servidor;
  // Proposes the name of the current file.
  EdNombre->setText(DesdeRuta(NombreParaAbrir(ArchivoActual)));
  if (!Transferir([](ClienteFtp& ftp) { return ListarNube(ftp); })) return false;
  MostrarLista();
  return true;
}

void TFormNube::MostrarLista() {
  // clearContents keeps the rows. After a deletion from a list of 5, row 4 is left empty and a
  // click on it empties EdNombre.
  SG->clearContents();
  const std::vector<EntradaNube> horarios = HorariosListados(ListaNube);
  for (size_t i = 0; i < horarios.size() && i < static_cast<size_t>(MAX_ARCHIVOS_NUBE); ++i) {
    const EntradaNube& e = horarios[i];
    int fila = static_cast<int>(i);
    SG->setItem(fila, 0, new QTableWidgetItem(QString::number(e.numero)));
    SG->setItem(fila, 1, new QTableWidgetItem(DesdeCp1252(e.base)));
    SG->setItem(fila, 2, new QTableWidgetItem(DesdeCp1252(e.fecha)));
  }
  // Shown again after a list of too many entries hid it, for example once Borrar has made room.
  BOK->show();
}

void TFormNube::SGClick(int fila) {
  QTableWidgetItem* celda = SG->item(fila, 1);
  EdNombre->setText(celda ? celda->text() : QString());
}

void TFormNube::BOKClick() {
  if (Tag == 1) {
    // The limit counts the lines of the listing shown, every line.
    if (ListaNube.size() > static_cast<size_t>(MAX_ARCHIVOS_NUBE)) {
      // The message also goes into the window title, and OK stays hidden until MostrarLista runs
      // again.
      const std::string texto = Traduce("SMaxArchivosNube", "El n\xFAmero m\xE1ximo de archivos es 20.");
      setWindowTitle(DesdeCp1252(texto));
      MensajeDlg(texto, TituloAtencion, IconoDialogo::Error);
      BOK->hide();
      return;
    }
    std::string simplificado;
    const std::string base = NombreParaGuardar(ACp1252(EdNombre->text()), simplificado);
    // The box shows the simplified name, the one the upload uses.
    EdNombre->setText(DesdeCp1252(simplificado));
    if (base.empty()) return accept();  // nothing to save: the OK button closes all the same
    // A failure (told already) ends the action and OK closes the dialog as ever; only a
    // cancelled upload leaves it open for another try.
    if (Transferir([&base](ClienteFtp& ftp) { return GuardarEnNube(ftp, base); }) || !cancelado_) accept();
    return;
  }
  const std::vector<EntradaNube> horarios = HorariosListados(ListaNube);
  const EntradaNube* horario = BuscarHorario(horarios, NombreParaAbrir(ACp1252(EdNombre->text())), true);
  if (horario == nullptr) return accept();  // nothing to open: the OK button closes all the same
  // Declining to save the current changes closes the dialog with nothing opened.
  if (!PreguntarGuardarCambios()) return accept();
  std::string ruta;
  bool rechazado = false;
  const bool traido = Transferir([&](ClienteFtp& ftp) { return TraerDeNube(ftp, *horario, ruta, &rechazado); });
  // As when saving; a refused archive also leaves the dialog open, for another timetable.
  if (!traido && (cancelado_ || rechazado)) return;
  // The dialog closes before the data set is opened, and the modal loop ends once this handler
  // returns.
  accept();
  // The shell's own opening: a file that fails its checks leaves the open data set as it was.
  if (traido && MainForm) MainForm->AbrirDatos(ruta, false);
}

void TFormNube::BBorrarClick() {
  const std::vector<EntradaNube> horarios = HorariosListados(ListaNube);
  const EntradaNube* horario = BuscarHorario(horarios, ACp1252(EdNombre->text()), false);
  if (horario == nullptr) return;
  if (MensajeDlg(Traduce("SEstaSeguro", "\xBF" "Esta usted seguro?."), TituloAdvertencia, IconoDialogo::Pregunta,
                 BotonSi | BotonNo) != BotonSi)
    return;
  const EntradaNube borrado = *horario;
  // Deletion and a fresh listing share one transfer, and the table is redrawn only if both
  // succeed.
  if (Transferir([&borrado](ClienteFtp& ftp) { return BorrarDeNube(ftp, borrado) && ListarNube(ftp); })) MostrarLista();
}

// FormNube points at the dialog only while it runs; it is deleted and cleared on every path after
// PrepararNube succeeded.
void MostrarNube(QWidget* owner, int tag) {
  DatosServidor servidor;
  if (!PrepararNube(servidor)) return;
  FormNube = new TFormNube(owner);
  FormNube->Tag = tag;
  // The name can be typed only when saving.
  FormNube->EdNombre->setEnabled(tag == 1);
  TraducirForm(FormNube);
  FormNube->setWindowTitle(DesdeCp1252(tag == 1 ? Traduce("SSalvarEnNube", "Salvar horario en la nube")
                                          : Traduce("SAbrirDesdeNube", "Abrir horario desde la nube")));
  if (FormNube->Iniciar(servidor)) EjecutarModal(*FormNube);
  delete FormNube;
  FormNube = nullptr;
}
