/*
 * A three-step modal dialog that merges two schedule files. Step 1 picks two .dat files, and their
 * paths are kept only as label text. Step 2 checks each file with ComprobarArchivoFundir into
 * horario1_ and horario2_, proposes start hours so the second follows the first, and recomputes
 * the combined first and last hour as the user edits them. Step 3 calls FundirHorarios into Fusion
 * and closes the dialog, with Tag 1 only on success. MostrarAsistenteFundirHorarios runs it, moves
 * Fusion out when merged, and deletes it.
 */
#include "exchange/ui/AsistenteFundirHorarios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "model/Globales.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/ui/Arrastre.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"

// Set and cleared only by MostrarAsistenteFundirHorarios, around the modal run.
TFormAsistenteFundirHorarios* FormAsistenteFundirHorarios = nullptr;

namespace {

// Returns the text after the last / or \. With no separator, lastIndexOf gives -1, so the whole
// string is kept. Example: "C:\datos\a.dat" gives "a.dat".
QString SinCarpeta(const QString& ruta) { return ruta.mid(ruta.lastIndexOf(QRegularExpression("[/\\\\]")) + 1); }

}  // namespace

TFormAsistenteFundirHorarios::TFormAsistenteFundirHorarios(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAsistenteFundirHorarios");
  setWindowTitle(QString::fromUtf8("Asistente para combinar horarios"));
  // The exchange wizards' look: no frame, on top, on a gradient, dragged by any free spot.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // Using the class name as the selector paints the gradient on the dialog only, not on its child
  // widgets.
  setStyleSheet(QString("%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9d6e8); }")
                    .arg(metaObject()->className()));
  ArrastrarPorFondo(this);
  auto* raiz = new QVBoxLayout(this);

  // The three step panels sit in one column. MostrarPaso shows only one of them at a time.
  Draw3D1 = new QWidget(this);
  Draw3D1->setObjectName("Draw3D1");
  auto* paso1 = new QGridLayout(Draw3D1);
  LTexto11 = Etiqueta(Draw3D1, "LTexto11", "Seleccione los horarios que quiere combinar");
  LTexto11->setStyleSheet("font-weight: bold;");
  LTexto12 = Etiqueta(Draw3D1, "LTexto12",
                      "Se pueden combinar horarios de cualquier versi\xC3\xB3n del programa. El primero debe tener "
                      "sus sesiones en el mismo archivo: los de las versiones m\xC3\xA1s antiguas, que guardaban la "
                      "soluci\xC3\xB3n aparte, pueden abrirse y guardarse de nuevo antes.");
  BHorario1 = Boton(Draw3D1, "BHorario1", "&Horario &1");
  BHorario2 = Boton(Draw3D1, "BHorario2", "&Horario &2");
  // These labels are the only record of the chosen files. Step 2 reads their text back with ARuta.
  LHorario11 = EtiquetaVariable(Draw3D1, "LHorario11");
  LHorario12 = EtiquetaVariable(Draw3D1, "LHorario12");
  paso1->addWidget(LTexto11, 0, 0, 1, 2);
  paso1->addWidget(LTexto12, 1, 0, 1, 2);
  paso1->addWidget(BHorario1, 2, 0);
  paso1->addWidget(LHorario11, 2, 1);
  paso1->addWidget(BHorario2, 3, 0);
  paso1->addWidget(LHorario12, 3, 1);
  paso1->setColumnStretch(1, 1);
  raiz->addWidget(Draw3D1);

  Draw3D2 = new QWidget(this);
  Draw3D2->setObjectName("Draw3D2");
  auto* paso2 = new QGridLayout(Draw3D2);
  LTexto21 = Etiqueta(Draw3D2, "LTexto21",
                      "Compruebe o modifique las horas de comienzo. Tenga en cuenta que se perder\xC3\xA1n  las horas "
                      "por encima de la n\xC2\xBA 20.");
  LTexto22 = Etiqueta(
      Draw3D2, "LTexto22",
      "Si coinciden conexiones en los dos horarios, se cambiar\xC3\xA1n los n\xC3\xBAmeros de las del segundo .");
  paso2->addWidget(LTexto21, 0, 0, 1, 5);
  paso2->addWidget(LTexto22, 1, 0, 1, 5);
  paso2->addWidget(Etiqueta(Draw3D2, "LColHorario", "Horario"), 2, 0);
  paso2->addWidget(Etiqueta(Draw3D2, "LColHoras", "Horas"), 2, 1);
  paso2->addWidget(Etiqueta(Draw3D2, "LColComienzo", "Comienzo"), 2, 2);
  paso2->addWidget(Etiqueta(Draw3D2, "LColCombinado", "Horario combinado"), 2, 3);
  LHorario21 = EtiquetaVariable(Draw3D2, "LHorario21");
  LHorario22 = EtiquetaVariable(Draw3D2, "LHorario22");
  LnHoras1 = EtiquetaVariable(Draw3D2, "LnHoras1");
  LnHoras2 = EtiquetaVariable(Draw3D2, "LnHoras2");
  EdCom1 = new QLineEdit(Draw3D2);
  EdCom1->setObjectName("EdCom1");
  EdCom2 = new QLineEdit(Draw3D2);
  EdCom2->setObjectName("EdCom2");
  for (QLineEdit* e : {EdCom1, EdCom2}) e->setMaximumWidth(60);
  LComHor = EtiquetaVariable(Draw3D2, "LComHor");
  LFinHor = EtiquetaVariable(Draw3D2, "LFinHor");
  paso2->addWidget(LHorario21, 3, 0);
  paso2->addWidget(LnHoras1, 3, 1);
  paso2->addWidget(EdCom1, 3, 2);
  paso2->addWidget(LHorario22, 4, 0);
  paso2->addWidget(LnHoras2, 4, 1);
  paso2->addWidget(EdCom2, 4, 2);
  auto* combinado = new QGridLayout;
  combinado->addWidget(Etiqueta(Draw3D2, "LColComienzo2", "Comienzo"), 0, 0);
  combinado->addWidget(Etiqueta(Draw3D2, "LColFinal", "Final"), 0, 1);
  combinado->addWidget(LComHor, 1, 0);
  combinado->addWidget(LFinHor, 1, 1);
  paso2->addLayout(combinado, 3, 3, 2, 1);
  paso2->setColumnStretch(4, 1);
  raiz->addWidget(Draw3D2);

  Draw3D3 = new QWidget(this);
  Draw3D3->setObjectName("Draw3D3");
  auto* paso3 = new QVBoxLayout(Draw3D3);
  LTexto3 = Etiqueta(Draw3D3, "LTexto3", "Combinando horarios");
  LTexto3->setStyleSheet("font-weight: bold;");
  paso3->addWidget(LTexto3);
  raiz->addWidget(Draw3D3);
  raiz->addStretch();

  auto* banda = new QHBoxLayout;
  BAnterior = Boton(this, "BAnterior", "&Anterior");
  BSiguiente = Boton(this, "BSiguiente", "&Siguiente");
  BAyuda = Boton(this, "BAyuda", "A&yuda");
  BCerrar = Boton(this, "BCerrar", "&Cerrar");
  banda->addStretch();
  for (QPushButton* b : {BAnterior, BSiguiente, BAyuda, BCerrar}) banda->addWidget(b);
  raiz->addLayout(banda);
  for (QLabel* l : findChildren<QLabel*>()) l->setWordWrap(true);  // the fixed size holds the long texts
  setFixedSize(507, 244);

  // Both buttons share one handler, which tells them apart by the pointer passed in.
  connect(BHorario1, &QPushButton::clicked, this, [this] { BHorario1Click(BHorario1); });
  connect(BHorario2, &QPushButton::clicked, this, [this] { BHorario1Click(BHorario2); });
  connect(EdCom1, &QLineEdit::textEdited, this, &TFormAsistenteFundirHorarios::EdComChange);
  connect(EdCom2, &QLineEdit::textEdited, this, &TFormAsistenteFundirHorarios::EdComChange);
  connect(BSiguiente, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BSiguienteClick);
  connect(BAnterior, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BAnteriorClick);
  connect(BCerrar, &QPushButton::clicked, this, &QDialog::reject);
  MostrarPaso();
}

void TFormAsistenteFundirHorarios::BHorario1Click(QObject* sender) {
  // The file dialog starts in CarpetaDatos. If it is cancelled, the label keeps its earlier path.
  std::string ruta = CarpetaDatos;
  if (!DialogoArchivo(TipoDialogo::AbrirArchivo, "Seleccionar archivo", "Archivos Vantor (*.dat)|*.dat", ruta)) return;
  (sender == BHorario2 ? LHorario12 : LHorario11)->setText(DesdeRuta(ruta));
}

void TFormAsistenteFundirHorarios::MostrarHoras() {
  LnHoras1->setText(QString::number(horario1_.periodos));
  LnHoras2->setText(QString::number(horario2_.periodos));
  EdCom1->setText(QString::number(horario1_.comienzo));
  EdCom2->setText(QString::number(horario2_.comienzo));
  // The combined range is recomputed from both files' start hours and periods.
  LComHor->setText(QString::number(PrimeraHoraFundida(horario1_, horario2_)));
  LFinHor->setText(QString::number(UltimaHoraFundida(horario1_, horario2_)));
}

// A whole number above 0 is the new start hour; 0 or less puts the old one back; anything
// else is left as typed and changes nothing.
void TFormAsistenteFundirHorarios::EdComChange() {
  // Each change re-reads both edits, not only the one typed in.
  for (auto [edicion, horario] : {std::pair{EdCom1, &horario1_}, std::pair{EdCom2, &horario2_}}) {
    bool numero = false;
    const int valor = edicion->text().toInt(&numero);
    if (!numero) continue;
    // setText does not emit textEdited, so putting the old value back does not call this slot
    // again.
    if (valor > 0) horario->comienzo = valor;
    else edicion->setText(QString::number(horario->comienzo));
  }
  LComHor->setText(QString::number(PrimeraHoraFundida(horario1_, horario2_)));
  LFinHor->setText(QString::number(UltimaHoraFundida(horario1_, horario2_)));
}

void TFormAsistenteFundirHorarios::MostrarPaso() {
  Draw3D1->hide();
  Draw3D2->hide();
  Draw3D3->hide();
  // Anterior is enabled only at step 2. At step 3 the dialog closes by itself.
  BAnterior->setEnabled(Paso > 1 && Paso < 3);
  BSiguiente->setEnabled(Paso < 3);
  if (Paso == 1) {
    Draw3D1->show();
    return;
  }
  if (Paso == 2) {
    // Step 2 shows only the file names. The full paths stay in the step 1 labels.
    LHorario21->setText(SinCarpeta(LHorario11->text()));
    LHorario22->setText(SinCarpeta(LHorario12->text()));
    Draw3D2->show();
    // Counts the files that passed the check, from 0 to 2, as each one is accepted.
    aceptados_ = 0;
    // A file that cannot be merged closes the wizard after its message.
    if (!ComprobarArchivoFundir(ARuta(LHorario11->text()), horario1_)) return reject();
    horario1_.comienzo = 1;
    aceptados_ = 1;
    if (!ComprobarArchivoFundir(ARuta(LHorario12->text()), horario2_)) return reject();
    // Example: a first schedule with 6 periods starts at 1, so the second starts at 7.
    horario2_.comienzo = horario1_.periodos + 1;
    aceptados_ = 2;
    MostrarHoras();
    return;
  }
  Draw3D3->show();
  // Tag is the only result MostrarAsistenteFundirHorarios reads.
  Tag = FundirHorarios(horario1_, horario2_, Fusion) ? 1 : 0;
  if (Tag == 1) accept();
  else reject();
}

void TFormAsistenteFundirHorarios::BSiguienteClick() {
  // Stops at step 3. BAnteriorClick likewise stops at step 1.
  if (Paso >= 3) return;
  ++Paso;
  MostrarPaso();
}

void TFormAsistenteFundirHorarios::BAnteriorClick() {
  if (Paso <= 1) return;
  --Paso;
  MostrarPaso();
}

bool MostrarAsistenteFundirHorarios(QWidget* owner, ImagenDatos& fusion) {
  FormAsistenteFundirHorarios = new TFormAsistenteFundirHorarios(owner);
  TraducirForm(FormAsistenteFundirHorarios);
  EjecutarModal(*FormAsistenteFundirHorarios);
  // Tag is read before the delete. Fusion is moved out only when merged, so the caller's fusion is
  // left untouched otherwise.
  const bool fundido = FormAsistenteFundirHorarios->Tag == 1;
  if (fundido) fusion = std::move(FormAsistenteFundirHorarios->Fusion);
  delete FormAsistenteFundirHorarios;
  FormAsistenteFundirHorarios = nullptr;
  return fundido;
}

void AvisarSinColocarFusion(const ImagenDatos& fusion) {
  const std::vector<int32_t> sesiones = SesionesSinColocarFusion(fusion);
  // The message appears only when the merged data has unplaced sessions.
  if (!sesiones.empty()) MensajeDlg(MensajeSinColocarFusion(fusion, sesiones), TituloAtencion, IconoDialogo::Atencion);
}
