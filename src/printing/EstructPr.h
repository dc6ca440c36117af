#pragma once
// The structure list: one page per teacher, group or room, in the order the data-entry
// window shows them, with its abbreviation and name followed by every assignment line
// whose teacher, group or first room it is, each with the subject's full name.
#include "printing/ListaInforme.h"

class Tabla;

enum class EntidadEstructura { Profesores, Grupos, Aulas };

// `entidades`: the open teachers', groups' or rooms' table in the order to list; `asig` and
// `nomasg`: open tables of the assignment lines and the subject names.
Documento MaquetarEstructura(EntidadEstructura tipo, Tabla& entidades, Tabla& asig, Tabla& nomasg,
                             const ImpresionLista& impresion, const Medidor& medidor);
