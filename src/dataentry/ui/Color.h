#pragma once
// The colours a subject or a connection shows in the timetables: a background colour, a font
// colour and the brush of the background (solid, none or hatched; the hatching only prints).
// TFormColor edits the three values; MuestraColor is the sample both it and the docked
// sample windows show: the background in its brush on the left, solid on the right, the word
// "Texto" in the font colour on each half.
#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Tabla;

// A half of the sample: white, covered by a colour in a brush.
class FormaColor : public QWidget {
  Q_OBJECT
 public:
  FormaColor(QWidget* padre, const char* nombre);
  void PonerPincel(uint32_t color, int32_t estilo);
  uint32_t Color() const { return color_; }
  int32_t Estilo() const { return estilo_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  uint32_t color_ = 0xFFFFFF;
  int32_t estilo_ = 0;
};

class MuestraColor : public QWidget {
  Q_OBJECT
 public:
  // The components take the names given (ShapeMuestra, ShapeMuestraSolido, LabelMuestra,
  // LabelMuestraSolido on the subjects' windows).
  MuestraColor(QWidget* padre, const char* forma, const char* formaSolida, const char* etiqueta,
               const char* etiquetaSolida);
  FormaColor* Forma = nullptr;
  FormaColor* FormaSolida = nullptr;
  QLabel* Etiqueta = nullptr;
  QLabel* EtiquetaSolida = nullptr;
  void PonerFondo(uint32_t color, int32_t estilo);
  void PonerFuente(uint32_t color);
  // The colours of the current row of a subject-name table (COLORFONDO, ESTILOFOND,
  // COLORFUENT); an empty colour text leaves the sample's colour as it was.
  void MostrarFila(Tabla& t);
};

// The colours offered in both lists, as 0x00BBGGRR values.
constexpr int NUM_COLORES_LISTA = 26;
extern const uint32_t ColoresLista[NUM_COLORES_LISTA];

class TFormColor : public QDialog {
  Q_OBJECT
 public:
  explicit TFormColor(QWidget* owner);

  // Set by the caller before the dialog is shown, read back after OK (result 1).
  int32_t ColorFondo = 0;
  int32_t ColorFuente = 0;
  int32_t EstiloFondo = 0;

  QListWidget* fcColorListFondo = nullptr;
  QListWidget* fcColorListLetra = nullptr;
  QComboBox* ComboBoxEstilo = nullptr;
  MuestraColor* Muestra = nullptr;
  QPushButton* BOtrosColores = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  // The dialog shown: its sample, lists and styles follow the values set.
  void FormActivate();
  void fcColorListFondoDblClick(int entrada);
  void fcColorListLetraDblClick(int entrada);
  void ComboBoxEstiloChange(int estilo);
  void BOtrosColoresClick();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void PonerMuestra();
};

// The colour dialog over the current row of a table with colours (subject names,
// connections), captioned `titulo` (by default "Color de la asignatura en el horario"); on OK
// the row takes the colours chosen (posted) and the sample, when there is one, shows them.
// Nothing for a table without a row. True when OK was pressed.
bool ElegirColoresFila(QWidget* owner, Tabla& t, MuestraColor* muestra, const std::string& titulo = {});

// A colour value kept as decimal text in the tables; `valor` unchanged when the text is empty.
void LeerColorTexto(const std::string& texto, int32_t& valor);
