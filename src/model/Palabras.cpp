/*
 * Holds the words, day names and hour rows printed on timetables: their first-run values, their
 * refresh from the language file and their writing back. kClaves ties each language key to its
 * buffer, so translating and saving walk the same table. TraducirPalabras takes the table's first
 * four entries and TraducirNombresDias the seven after them.
 */
#include "model/Palabras.h"

#include <cstdio>

#include "model/Busquedas.h"
#include "model/Traduccion.h"

char PalabraHorario[LARGO_PALABRA];
char PalabraProfesor[LARGO_PALABRA];
char PalabraGrupo[LARGO_PALABRA];
char PalabraAula[LARGO_PALABRA];
char NombresDias[7][LARGO_PALABRA];
THora TablaHoras[FILAS_HORA];
char TextosDiaHora[7][FILAS_HORA][LARGO_PALABRA];

namespace {

// The length byte is measured on what PonerCadena stored, so it always matches the stored text.
void PonerConLargo(uint8_t& largo, char (&campo)[10], const std::string& texto) {
  PonerCadena(campo, texto);
  largo = static_cast<uint8_t>(std::string(campo).size());
}

const ClavePalabra kClaves[] = {
    {"SHorario", "Horario", &PalabraHorario},  {"SProfe", "Profesor", &PalabraProfesor},
    {"SGrupo", "Grupo", &PalabraGrupo},        {"SAula", "Aula", &PalabraAula},
    {"SLunes", "Lunes", &NombresDias[0]},      {"SMartes", "Martes", &NombresDias[1]},
    {"SMiercoles", "Miercoles", &NombresDias[2]}, {"SJueves", "Jueves", &NombresDias[3]},
    {"SViernes", "Viernes", &NombresDias[4]},  {"SSabado", "Sabado", &NombresDias[5]},
    {"SDomingo", "Domingo", &NombresDias[6]}};
constexpr int kNumClaves = sizeof kClaves / sizeof kClaves[0];

void Traducir(const ClavePalabra& c) { PonerCadena(*c.destino, Traduce(c.clave, c.porDefecto)); }

}  // namespace

void PonerInicioHora(THora& hora, const std::string& texto) { PonerConLargo(hora.LargoInicio, hora.Inicio, texto); }

void PonerDuracionHora(THora& hora, const std::string& texto) {
  PonerConLargo(hora.LargoDuracion, hora.Duracion, texto);
}

void PalabrasPorDefecto() {
  PonerCadena(PalabraHorario, "HORARIO");
  PonerCadena(PalabraProfesor, "PROFESOR");
  PonerCadena(PalabraGrupo, "GRUPO");
  PonerCadena(PalabraAula, "AULA");
  const char* dias[7] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO"};
  for (int d = 0; d < 7; ++d) PonerCadena(NombresDias[d], dias[d]);
  char texto[32];
  for (int r = 0; r < FILAS_HORA; ++r) {
    // Row r is hour r / 2 + 1, and odd rows are its second half: row 5 is labelled 3½, starts at
    // 03:30 and lasts 30.
    const int h = r / 2 + 1;
    const bool media = r % 2 != 0;
    THora& hora = TablaHoras[r];
    std::snprintf(texto, sizeof texto, media ? "%d\xBD" : "%d", h);
    PonerCadena(hora.Etiqueta, texto);
    PonerCadena(hora.Texto, texto);
    std::snprintf(texto, sizeof texto, media ? "%02d:30" : "%02d:00", h);
    PonerInicioHora(hora, texto);
    PonerDuracionHora(hora, media ? "30" : "60");
    for (int d = 0; d < 7; ++d) {
      // Day captions join the day number and the row label: Tuesday, row 5 gives 2-3½.
      std::snprintf(texto, sizeof texto, media ? "%d-%d\xBD" : "%d-%d", d + 1, h);
      PonerCadena(TextosDiaHora[d][r], texto);
    }
  }
}

const ClavePalabra* ClavesPalabras(int& cuantas) {
  cuantas = kNumClaves;
  return kClaves;
}

void TraducirNombresDias() {
  for (int i = 4; i < kNumClaves; ++i) Traducir(kClaves[i]);
}

void TraducirPalabras() {
  for (int i = 0; i < 4; ++i) Traducir(kClaves[i]);
}

void GuardarPalabrasEnIdioma() {
  // Without an open language file nothing is written.
  if (!ArchivoIdioma) return;
  for (const ClavePalabra& c : kClaves) ArchivoIdioma->WriteString("Otros", c.clave, *c.destino);
}
