#pragma once
// The preference window "Preferencias", docked beside the data-entry window: the
// availability grids of the row chosen there, an assignment line with its group, teacher
// and room, or a teacher, group or room alone. Each grid shows one mark per half hour of the
// week with the marks of its preference text laid over it, as the generator will use them,
// under a heading, a line of totals and the text itself. What is typed into a grid or a text
// goes straight into the model record (and into its row of the working table); the window's
// own clipboard copies a grid with its text from one record to another.
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "model/Registros.h"

class QFrame;
class QLabel;
class QPushButton;

class TFormPref;

// A grid of marks: hours down, days (two half hours each) across. Keys type marks.
class RejillaPref : public QTableWidget {
  Q_OBJECT
 public:
  RejillaPref(TFormPref* ventana, QWidget* padre, const char* nombre, char tipo);
  char Tipo() const { return tipo_; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  TFormPref* ventana_;
  char tipo_;
};

// The text box of a preference text: at most 80 characters, '"' types the half-hour sign;
// leaving it applies the text.
class TextoPref : public QPlainTextEdit {
  Q_OBJECT
 public:
  TextoPref(TFormPref* ventana, QWidget* padre, const char* nombre, char tipo);
  char Tipo() const { return tipo_; }
  // The text as the model keeps it (Windows-1252, line breaks as CR LF), and back.
  std::string Texto() const;
  void PonerTexto(const std::string& texto);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  TFormPref* ventana_;
  char tipo_;
};

// The legend of the marks in their colours: the seven marks at 82 pixels, all sixteen
// (with a room's capacities) at 186.
class LeyendaPref : public QWidget {
  Q_OBJECT
 public:
  explicit LeyendaPref(QWidget* padre);
  void PonerAncho(int ancho);

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

class TFormPref : public QWidget {
  Q_OBJECT
 public:
  explicit TFormPref(QWidget* owner);
  ~TFormPref() override;

  // Working fields, filled by the data-entry window before a reload. Kinds: 's' the line,
  // 'p' the teacher, 'g' the group, 'a' the room.
  char TipoActual = 0;  // the grid or text box last entered; 0 after a load
  std::string AbrevAsig, AbrevProf, AbrevGrup, AbrevAula;
  std::string TextoLinea, TextoProf, TextoGrup, TextoAula;
  TLineaAsig* LineaActual = nullptr;
  TCuadro CuadroLinea, TecleadoLinea, CuadroCodigoLinea, MostradoLinea;
  TCuadro CuadroProf, MostradoProf, CuadroCodigoProf;
  TCuadro CuadroGrup, MostradoGrup, CuadroCodigoGrup;
  TCuadro CuadroAula, MostradoAula, CuadroCodigoAula;
  // The window's clipboard: the grid and text last cut or copied.
  TCuadro CuadroPortapapeles;
  std::string TextoPortapapeles;

  QPushButton* BCortar = nullptr;
  QPushButton* BCopiar = nullptr;
  QPushButton* BPegar = nullptr;
  QPushButton* BPegarEn = nullptr;
  QPushButton* BAsistente = nullptr;
  LeyendaPref* ImagePref = nullptr;
  QFrame* Draw3DAsig2 = nullptr;
  QFrame* Draw3DProf2 = nullptr;
  QFrame* Draw3DGrup2 = nullptr;
  QFrame* Draw3DAula2 = nullptr;
  QLabel* LAsig = nullptr;
  QLabel* LProf = nullptr;
  QLabel* LGrup = nullptr;
  QLabel* LAula = nullptr;
  QLabel* stRecuento = nullptr;
  QLabel* stRecuentoProf = nullptr;
  QLabel* stRecuentoGrup = nullptr;
  QLabel* stRecuentoAula = nullptr;
  TextoPref* EditPref = nullptr;
  TextoPref* EditPrefProf = nullptr;
  TextoPref* EditPrefGrup = nullptr;
  TextoPref* EditPrefAula = nullptr;
  RejillaPref* gridPref = nullptr;
  RejillaPref* gridPrefProf = nullptr;
  RejillaPref* gridPrefGrup = nullptr;
  RejillaPref* gridPrefAula = nullptr;

  // The load contract: nothing loaded, every grid copy free.
  void VaciarDatos();
  // Loads the teacher (1), group (2) or room (3) of that abbreviation: its text and grid.
  // The abbreviation stays even when no record has it, unless `soloSiExiste`.
  void PonerEntidad(int tipo, const std::string& abrev, bool soloSiExiste = false);
  // Loads line `indice` of the model, shown with subject `asig`.
  void PonerLinea(int indice, const std::string& asig);
  // Rebuilds what is shown from the working fields.
  void CargarRejillasPref();
  void MostrarRecuentos();

  // Focus entering and leaving a grid or a text box of a kind.
  void gridPrefEnter(char tipo);
  void gridPrefExit(char tipo);
  void EditPrefEnter(char tipo);
  void EditPrefExit(char tipo);
  // The window shown again (docked): the text boxes follow the switch of preference texts.
  void FormActivate();
  // As wide as both columns of grids, whichever it shows at the moment.
  QSize sizeHint() const override;
  // A key typed into the grid of `tipo` at its active cell.
  void Teclear(char tipo, int tecla, const QString& texto);

  void BCortarClick();
  void BCopiarClick();
  void BPegarClick();
  void BPegarEnClick();
  void BAsistenteClick();

 private:
  struct Tipo;
  Tipo De(char tipo);
  void AjustarRejillasPref();
  void PonerCabecerasDias();
  void PintarRejilla(RejillaPref* rejilla, const char* mostrado);
  void ColorearEtiquetas(char resaltado);
  void Avanzar(RejillaPref* rejilla);
  // A cell's edit ended at half hour pos of the kind's grid.
  void TerminarCelda(char tipo, int pos);
  // The kind's grid copy written into the model (its first marks of the week).
  void GuardarCuadro(char tipo);
  // The kind's text applied: `tecleado` when the user typed it (then checked first).
  void AplicarTexto(char tipo, bool tecleado);
  // The kind's record in the model; -1 none. For the line: its index.
  int RegistroDe(char tipo) const;

  bool aplicando_ = false;
  int linea_ = -1;  // the index of LineaActual
  static constexpr int espacioColumnas_ = 6;
};

extern TFormPref* FormPref;
// Set to 1 when a window is created and after any cut or copy.
extern int32_t HayPortapapelesPref;
