#pragma once
// The preference wizard "Asistente de preferencias": builds a preference text term by term
// from a kind, an hour range and the days (every day, a number of days, or the days
// ticked). It edits one text, given by its caller and taken back on OK.
#include <QDialog>
#include <string>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TFormPrefAsist : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPrefAsist(QWidget* owner);

  QGroupBox* RGTipo = nullptr;
  QRadioButton* RBTipo[6] = {};  // the kinds z, x, p, a, d, o
  QLineEdit* EdDesde = nullptr;
  QLineEdit* EdHasta = nullptr;
  QCheckBox* CBTodosDias = nullptr;
  QCheckBox* CBDias[7] = {};  // CBLunes .. CBDomingo
  QCheckBox* CBNumDias = nullptr;
  QLineEdit* EdNumDias = nullptr;
  QPlainTextEdit* EdMuestra = nullptr;
  QPushButton* BAnadir = nullptr;
  QPushButton* BBorrar = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  // The text being built (Windows-1252, line breaks as CR LF).
  void PonerTexto(const std::string& texto);
  std::string Texto() const;
  // The kind chosen: its index, -1 none.
  int ItemTipo() const;

  void CBTodosDiasClick();
  void CBNumDiasClick();
  void CBLunesClick(int dia);
  void BAnadirClick();
  void BBorrarClick();
};
