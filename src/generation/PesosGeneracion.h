#pragma once
// The weights of the advanced generation and their named sets in the weights table
// "confgen.DBF" (one row per set: DESCRIP and the five weights, paired with the globals by
// field name), and the presets of the generation wizard.
#include <cstdint>
#include <string>

class Tabla;

struct TPesos {
  int32_t Huecos = 0, Prohib = 0, Prefer = 0, Alter = 0, Ponder = 0;
  bool operator==(const TPesos&) const = default;
};

// The range of every weight, as the dialog edits it and the settings keep it.
inline constexpr int32_t PESO_MINIMO = 0;
inline constexpr int32_t PESO_MAXIMO = 100;

// The five weights in force (the globals kept with the program settings).
TPesos PesosActuales();
void PonerPesos(const TPesos& p);

// Points `t` at "confgen.DBF" in `carpeta` and opens it, creating the file with its
// layout when the installation lacks it. The first row becomes current. A table that cannot
// be read, or has a weight that is no number or is outside PESO_MINIMO..PESO_MAXIMO, is
// said, set aside as "confgen.DBF.danada" and made again with the default weights.
void AbrirTablaConfGen(Tabla& t, const std::string& carpeta);
// The weights of the current row; 0 for an empty field, all 0 on an empty table.
TPesos LeerPesosFila(Tabla& t);
// Makes current the first row whose five weights equal `p`; false (and the first row
// current) when none does.
bool IrAFilaPesos(Tabla& t, const TPesos& p);
// The first row equal to `p` becomes current; when none, a row with `descripcion` and the
// weights is appended and posted. Choosing the same set twice appends it once.
void ElegirFilaPesos(Tabla& t, const TPesos& p, const std::string& descripcion);

// The wizard's four presets, in the order of its options.
enum TPresetGen : int { PRESET_PRUEBA, PRESET_MEDIA1, PRESET_MEDIA2, PRESET_ALTA };
struct TPresetAsistente {
  bool CondicionesNo;  // ponderation, alternation, contiguity, preferences, prohibitions set to No
  int32_t Minutos, Pausa, Potencia;
  bool Avanzada;
  TPesos Pesos;
  const char* Descripcion;  // Windows-1252
};
const TPresetAsistente& PresetAsistente(int preset);
