#pragma once
// Checks of the teacher lines (a subject of one level and course whose groups are shared
// among up to ten teachers) and of their agreement with the lines that leave the teacher
// open. Only while open teachers are in use. Findings go under
// "EN ASIGNATURAS DE PROFESORES".
#include <functional>

// Checks every teacher line; with the last one, the columns and group sums of all.
void ComprobarAsigProf();
// Checks one teacher line; for the last index it then checks columns and sums of all.
void ComprobarLineaAsigProf(int i);

// Called at the end of ComprobarAsigProf: the data-entry window shows its teacher-lines
// page when it is hidden.
using AvisoPaginaAsigProf = std::function<void()>;
void InstalarAvisoPaginaAsigProf(AvisoPaginaAsigProf aviso);

// Adds a teacher line for every subject, level and course that a line with an open teacher
// ('*') of a resolved group asks for and that has none, in the first free records (nothing
// more once none is free). Changes the model only; NumLineasAsigProf is recounted.
void CompletarAsigProf();
