#pragma once
// The session search: the user types (or picks from lists) a subject, teacher, group and room,
// a length and a type, and the session they describe is looked for. The session editor and
// the session panel open it.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

class TFormBuscarSesion : public QDialog {
  Q_OBJECT
 public:
  explicit TFormBuscarSesion(QWidget* owner);
  ~TFormBuscarSesion() override;

  // Editable look-up lists of the abbreviations (each list shows the names beside them).
  QComboBox* CBAsig = nullptr;
  QComboBox* CBProf = nullptr;
  QComboBox* CBGrupo = nullptr;
  QComboBox* CBAula = nullptr;
  QLineEdit* EdSesion = nullptr;       // the length, as a sessions text writes it ("2", "1\xBD")
  QComboBox* wwDBComboBoxTipo = nullptr;  // "G", "B" or nothing
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  // The typed texts into TextosSesion: the names at most 10 characters, the length at most
  // 4, blanks trimmed at both ends.
  void PasarATextosSesion() const;
};

extern TFormBuscarSesion* FormBuscarSesion;

// Shows the search; after OK its texts are in TextosSesion and the answer is true, false when
// cancelled. The caller looks the session up (SesionTrasLaDescrita).
bool PedirBusquedaSesion(QWidget* owner);
