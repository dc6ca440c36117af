#include "shell/Recientes.h"

std::array<std::string, PLAZAS_HISTORIA> HistoriaArchivos;
