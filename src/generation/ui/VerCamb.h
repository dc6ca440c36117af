#pragma once
// "Cambios": the browser of proposed changes. Mode 2 steps through the scored alternatives
// of the advanced generation for one ring and lets the user choose one (Poner), reject them
// (No poner) or stop the run (Alto); mode 1 shows the explanation of a hand move and its
// effect, and lets the user accept it, reject it, or accept it and have the generator place
// the sessions it displaced. The window applies nothing: the caller acts on the result.
#include <QDialog>
#include <cstdint>
#include <vector>

#include "generation/ExplicacionMovimiento.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class TMiniHorario;

class TFormVerCambios : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVerCambios(QWidget* owner);
  ~TFormVerCambios() override;

  QLabel* LCombinaciones = nullptr;
  QLabel* LActual = nullptr;
  QPushButton *BPonerDesplazadas = nullptr, *BPoner = nullptr, *BNoPoner = nullptr, *BAlto = nullptr;
  QPushButton *BSiguiente = nullptr, *BAnterior = nullptr, *BPrimera = nullptr, *BUltima = nullptr;
  QPushButton* BSalvarEstado = nullptr;
  QLabel* LPropuesta = nullptr;
  QLabel *labHuecosp = nullptr, *labHuecospm = nullptr, *labxp = nullptr, *labpp = nullptr, *labPonder = nullptr,
         *labAlter = nullptr, *labValor = nullptr;
  QLabel *labHuecosp0 = nullptr, *labHuecospm0 = nullptr, *labxp0 = nullptr, *labpp0 = nullptr,
         *labPonder0 = nullptr, *labAlter0 = nullptr, *labValor0 = nullptr;
  QTabWidget* PageControl = nullptr;
  QScrollArea* Paginas[3] = {};  // Profesores, Grupos, Aulas
  QTableWidget* StringGridCambios = nullptr;
  QListWidget* ListBox = nullptr;
  QSplitter* Division = nullptr;  // the moves grid or the explanation at the left, the pages

  // The explanation lines of mode 1 and its impossible flag.
  TExplicacion Explicacion;
  int Tag = 0;  // the mode

  void Actualiza();
  void FormResize();
  void BPrimeraClick();
  void BUltimaClick();
  void BAnteriorClick();
  void BSiguienteClick();
  void BSalvarEstadoClick();
  // Mode 1: the explanation list gets the width its longest line needs.
  void AjustarLista();
  // Entities shown on each page (teachers, groups, rooms), in ascending order.
  std::vector<int32_t> Entidades[3];

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Preparar(int modo);
  void MostrarValoracion();
  std::vector<TMiniHorario*> horarios_[3];
  std::vector<QLabel*> titulos_[3];
  QString captionCombinaciones_, captionActual_;
  friend int MostrarAlternativas(TFormVerCambios& ventana, int modo);
};

// The record shown: 0 when the window opens in mode 2; 200 (the change list) in mode 1.
extern int32_t AlternativaActual;
// Shows the browser modally. Mode 2, Poner: -(the alternative to apply), 0 or below; mode 1,
// Poner: AlternativaActual; otherwise 2 No poner (also closing by the frame), 3 Alto,
// 6 Poner desplazadas.
int MostrarAlternativas(TFormVerCambios& ventana, int modo);
// The sessions the change list takes out without a destination, each once, into
// SesionesDesplazadas (ended by -1); AlternativaActual = 200.
void ListarDesplazadas();
// What the mini timetables show of a proposal (tipo 0 teachers, 1 groups, 2 rooms): the
// occupant of a slot of an entity after the moves of the record shown (a session), -2
// (vacated) or -1 (no change).
int32_t SesionPropuesta(int tipo, int32_t entidad, int32_t casilla);
// The session whose subject a half hour shows once the proposal is made: the member of the
// occupant's ring that stands in the entity; -1 none.
int32_t SesionMostrada(int tipo, int32_t entidad, int32_t casilla);
// With half hours in use: whether a line parts the two halves of the cell of day `dia` and
// hour `hora` (a session below under other lines, or under a free text).
bool LineaEnMedio(int tipo, int32_t entidad, int dia, int hora);
