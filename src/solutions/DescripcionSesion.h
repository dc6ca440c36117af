#pragma once
// What the user points at, in words: the one-line description of a session unit or a free
// text that the status line and the session panel show, kept part by part in TextosSesion.
// The same record works the other way round: the session editor, the session panel and the
// session search write typed abbreviations into it, ValidarNombres checks them and
// LocalizarSesion finds the session they describe.
//
// The effective group, teacher and room of a session are the model's GrupoEfectivo,
// ProfEfectivo and AulaEfectivo (reassigned by hand, else planned, else chosen by the
// generator for an open teacher or room).
#include <cstdint>
#include <functional>
#include <string>

#include "model/Registros.h"

struct TTextosSesion {
  char Asig[11];
  char Prof[11];
  char Grupo[11];
  char Aula[11];
  char Duracion[11];   // length in hours as a sessions text writes it: "2", "1\xBD"
  char Tipo[11];       // the type as a one-character text; empty for any
  char Ubicacion[40];  // "Sin colocar", or day and hour
  char ProfIndet[11];  // "*" when the planned teacher is open
  char AulaIndet[11];  // the line's AULA0 when the planned room is open
  int32_t Posicion;    // slot of what is described; -1 unplaced or nothing
};
extern TTextosSesion TextosSesion;

// What the last description or search left for a following "Poner": a session unit, or
// (SesionAlmacenada -1) a copy of a free text (slot -1 none).
extern int32_t SesionAlmacenada;
extern TTextoLibre TextoAlmacenado;

// The two texts of the last description: the status line's and the session panel's.
extern std::string TextoEstadoSesion;
extern std::string TextoPanelSesion;
// Shows them: the windows install it (panel 2 of the status line, the panel's label).
void InstalarMostradorDescripcion(std::function<void(const std::string& estado, const std::string& panel)> f);

// Describes session unit s (-1 or a unit without a real line: nothing) and shows it.
void DescribirSesion(int32_t s);
// Describes free-text record t and shows it; an unplaced text gives empty texts.
void DescribirTexto(int32_t t);

// Checks the typed names of TextosSesion (subject, group, teacher, room): 0 when usable, 1
// after a message. An empty name gives NO_USADO (any); a pattern that matches several gives
// INDETERMINADO.
int32_t ValidarNombres(int32_t& asig, int32_t& grupo, int32_t& prof, int32_t& aula);
// The session unit that the typed names, length and type describe, searched round from
// `inicio` (from 0: an unplaced one first); -1 after saying none exists.
int32_t LocalizarSesion(int32_t inicio);
// True when TextosSesion names a subject, group, teacher or room.
bool HayNombresSesion();
// After a search: the unit following the one the typed names describe, looked for from
// `actual` (from 0 when none is current); `actual` (or 0) followed when none is found.
int32_t SesionTrasLaDescrita(int32_t actual);
// The next first unit after a of the same subject, group and teacher; -1 none.
int32_t UbicacionSesion(int32_t a);

// Day and hour of a slot as the descriptions write them ("D\xEDa: 2, Hora: 3.5").
std::string TextoUbicacion(int32_t posicion);
