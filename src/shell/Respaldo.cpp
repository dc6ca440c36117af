#include "shell/Respaldo.h"

std::string NombreRespaldo = "RESPALDO";
double MinutosRespaldo = 10.0;
