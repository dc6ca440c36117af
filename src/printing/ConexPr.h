#pragma once
// The list of connections: for each connection of the connections table its number and
// kind (normal or flexible), followed by the assignment lines that belong to it: those
// whose NCON is its number, or for a flexible one those whose NCONFLEX is.
#include "printing/ListaInforme.h"

class Tabla;

// `conex` and `asig` are open tables of conex.dbf and asig.dbf; the connections come in the
// file's order, the lines of each in theirs.
Documento MaquetarListaConexiones(Tabla& conex, Tabla& asig, const ImpresionLista& impresion, const Medidor& medidor);
