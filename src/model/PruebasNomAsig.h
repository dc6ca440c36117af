#pragma once
// Checks of the subject names: every subject needs an abbreviation of its own and a weight
// from 1 to 5. Findings go to the errors table under "EN NOMBRES DE ASIGNATURAS".

// Checks every subject record, citing each by its row in the subject table.
void ComprobarNomAsg();
// Checks one subject record (trims its abbreviation and name first).
void ComprobarAsignatura(int i);
