#pragma once
// The grids of the assignment lines (the lines page and the lines under a teacher, group,
// room or connection), of the teacher lines and of the department lines: their columns with
// the look-up lists of subjects, groups, teachers, rooms and levels, and the key filter of
// the lines' number and sessions columns. The columns come without titles: the window gives
// every grid its titles from its table of titles (TitulosDatos.h).
#include <vector>

#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"

// N, ASIG, GRUP, PROF, AULA0..AULA4, EDIFICIO, ACTIV, NALUM, NHORAS, SESI, TIPO, NCON, SESICON,
// NCONFLEX, NIVELCON; the rooms past the first hidden without alternative rooms, the flexible
// connection's columns without flexible connections.
std::vector<ColumnaRejilla> ColumnasLineas();
// N, ASIG, NIVEL, CURSO, then PR1, NGR1 ... PR10, NGR10; choosing a level fills its course
// and the other way round.
std::vector<ColumnaRejilla> ColumnasAsigProf();
// N, MARCA, ASIG, NIVEL, CURSO, NHORAS, SESI, TIPO, NGRUPOS, THORAS (worked out), GRUPOS,
// PROFINDET, then PR1, NGR1, GR1 ... PR10, NGR10, GR10; the teachers from the department's.
std::vector<ColumnaRejilla> ColumnasDepart();

// The lines grids' cell editor: as every grid's, and in the number and sessions columns only
// the keys they take (the double quote typing the half-hour sign).
class DelegadoLineas : public DelegadoRejilla {
  Q_OBJECT
 public:
  using DelegadoRejilla::DelegadoRejilla;
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
