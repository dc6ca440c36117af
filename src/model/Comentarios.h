#pragma once
// Small services of the model: the comment of one teacher, group or room (through the buffer
// ComentarioActual), the Pr/Gr/As line that supplies an open teacher, and clearing every
// occupancy array.
#include "model/Registros.h"

// 1 and the comment of record i of arr (Profesores, Grupos or Aulas) in ComentarioActual when
// it has one; 0 and an empty buffer otherwise. Free records met are normalised and duplicates
// of the comment found are removed.
int LeerComentario(const TEntidad* arr, int i);
// Stores ComentarioActual as the comment of record i of arr. An empty buffer stores nothing.
void GuardarComentario(const TEntidad* arr, int i);

// Links a placed open-teacher session to the Pr/Gr/As line that supplies its teacher and counts
// the group for that teacher (once per line and teacher).
void VincularAsigProf(int s);

// Every occupancy cell of the used week of every group, teacher and room in use becomes -1.
void LimpiarOcupacion();
