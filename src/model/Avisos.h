#pragma once
// The warnings section of the data-set checks, for a new full run: data that is consistent
// but cannot be timetabled well (entities and lines with too few usable cells or days,
// sessions longer than any free stretch, two lines of one connection in one room with
// different teachers, hours with too few subjects for a group, class hours above the
// permitted hours). It also fills the load ratios of groups, teachers and rooms. Every
// warning that names a row raises HayErrores, so the generation does not start.

// 1 when the section ran to its end (the checks then decide by HayErrores); 0 when the
// key resolution failed or memory ran out: the data-set checks end with 0.
int ComprobarAvisos();
