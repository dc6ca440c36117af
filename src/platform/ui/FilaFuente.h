#pragma once
// The font row of the two layout designers (the page header's and the cell's): the font
// dialog button, the face and size lists and the button that takes the framed element away.
#include "platform/Dialogos.h"

class QComboBox;
class QFontComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

// BFuente ("&Fuente"), FontCombo, FontSizeCombo (8 to 72 points, also typed) and BBorrar
// ("&Borrar elemento"), in a new row of `padre` that the caller may extend.
QHBoxLayout* FilaFuente(QWidget* padre, QPushButton*& fuente, QFontComboBox*& nombres, QComboBox*& tamanos,
                        QPushButton*& borrar);

// The lists show font f; their handlers are not called.
void MostrarFuenteEnListas(QFontComboBox* nombres, QComboBox* tamanos, const DatosFuente& f);
