#pragma once
// The print commands of the solution window's timetable tabs: the print selection, then the
// timetables laid out and shown in the preview, from which the user prints or exports them.
class QWidget;

// Tabs Prof., Grupo and Aula: the timetable of each teacher, group or room.
void ImprimirHorario(QWidget* owner);
// Tabs Profes., Grupos and Aulas: all teachers, groups or rooms in one grid.
void ImprimirHorarios(QWidget* owner);
