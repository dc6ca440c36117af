#pragma once
// What the main window reaches of data exchange beyond the import and the export (their own
// units): the cloud dialog, the export to the attendance product Asistel, and the
// data-entry and merge wizards.
#include "exchange/ui/AsistenteEntrarDatos.h"
#include "exchange/ui/AsistenteFundirHorarios.h"
#include "exchange/ui/Nube.h"
#include "exchange/ui/exportarAsistel.h"
