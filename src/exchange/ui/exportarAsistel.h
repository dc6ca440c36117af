#pragma once
// "Exportar profesores a Asistel": the teachers of the working table with a mark each, the
// school year, and the export of the marked teachers and the placed timetable.
#include <QDialog>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Tabla;

class TFormExportarAsistel : public QDialog {
  Q_OBJECT
 public:
  explicit TFormExportarAsistel(QWidget* owner = nullptr);
  ~TFormExportarAsistel() override;

  void FormCreate();
  void FormClose();
  void BMarcarTodosClick();
  void BDesmarcarTodosClick();
  void BExportarClick();

  // The mark of each row of the teachers table by its record number - 1; not 0 sends it.
  std::vector<uint8_t> MarcasProfes;

  QTableWidget* gridProfes;
  QPushButton* BMarcarTodos;
  QPushButton* BDesmarcarTodos;
  QLabel* LabCurso;
  QLineEdit* EdCurso;
  QPushButton* BExportar;
  QPushButton* BCancelar;

 private:
  // The grid shows the marks again.
  void MostrarMarcas();

  std::unique_ptr<Tabla> TProfes, TAsigs;
  bool rellenando_ = false;
};

extern TFormExportarAsistel* FormExportarAsistel;

// The command "Exportar a Asistel": the dialog made, translated, shown and freed.
void MostrarExportarAsistel(QWidget* owner);
