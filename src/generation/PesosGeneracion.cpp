#include "generation/PesosGeneracion.h"

#include <filesystem>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "shell/Configuracion.h"
#include "shell/TablasTrabajo.h"

namespace {

const char* const kCampos[5] = {"HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER"};
// The weights of a first start (those of the program settings' defaults).
const TPesos kPesosPorDefecto{50, 20, 10, 50, 5};

int32_t Valor(const TPesos& p, int i) {
  const int32_t v[5] = {p.Huecos, p.Prohib, p.Prefer, p.Alter, p.Ponder};
  return v[i];
}

TPesos DeArreglo(const int32_t (&v)[5]) { return {v[0], v[1], v[2], v[3], v[4]}; }

// A weight kept as text would read as 0 or as any number at all, and one outside 0..100 (the
// range the dialog edits and the settings keep) would reach the run unseen: such a table is
// damaged.
void ExigirPesosValidos(Tabla& t) {
  for (const char* campo : kCampos) {
    if (!t.ExisteCampo(campo)) continue;  // a weight the table lacks reads 0, as an empty field
    const TipoCampo tipo = t.Campo(campo).Def().tipo;
    if (tipo != TipoCampo::Corto && tipo != TipoCampo::Entero && tipo != TipoCampo::Real)
      throw ErrorBaseDatos(FormatearTexto(
          Traduce("SPesoNoNumerico", "El campo %s de la tabla \"%s\" no es num\xE9rico."), {campo, t.RutaArchivo()}));
  }
  for (t.Primero(); !t.Eof(); t.Siguiente())
    for (const char* campo : kCampos) {
      if (!t.ExisteCampo(campo)) continue;
      const double v = t.Campo(campo).Real();
      if (v < PESO_MINIMO || v > PESO_MAXIMO)
        throw ErrorBaseDatos(FormatearTexto(Traduce("SPesoFueraDeRango",
                                                    "El campo %s de la tabla \"%s\" tiene el valor %s, fuera de "
                                                    "%d a %d."),
                                            {campo, t.RutaArchivo(), t.Campo(campo).Texto(), PESO_MINIMO, PESO_MAXIMO}));
    }
}

}  // namespace

TPesos PesosActuales() { return {PesoHuecos, PesoProhib, PesoPrefer, PesoAlter, PesoPonder}; }

void PonerPesos(const TPesos& p) {
  PesoHuecos = p.Huecos;
  PesoProhib = p.Prohib;
  PesoPrefer = p.Prefer;
  PesoAlter = p.Alter;
  PesoPonder = p.Ponder;
}

void AbrirTablaConfGen(Tabla& t, const std::string& carpeta) {
  std::string motivo;
  try {
    AbrirTablaCreandola(t, EstructuraConfGen(), carpeta, "TablaConfGen");
    ExigirPesosValidos(t);
    t.Primero();
    return;
  } catch (const ErrorBaseDatos& e) {
    motivo = e.what();
  }
  // A table that cannot be read is set aside whole (the user may want its rows back) and
  // made again with the default weights, so the run dialog opens all the same.
  if (t.Activa()) t.Cerrar();
  const std::string ruta = t.RutaArchivo();
  const std::string aparte = ruta + ".danada";
  std::error_code ec;
  std::filesystem::rename(ruta, aparte, ec);
  try {
    if (ec) throw ErrorBaseDatos("No se puede apartar la tabla \"" + TextoDeRuta(ruta) + "\": " + ec.message() + ".");
    t.CrearTabla();
    t.Abrir();
    ElegirFilaPesos(t, kPesosPorDefecto, "Pesos por defecto (50,20,10,50,5)");
    t.Primero();
    MensajeDlg(motivo + "\n\n" +
                   FormatearTexto(Traduce("SConfGenApartada",
                                          "Se ha guardado aparte como \"%s\" y se ha creado de nuevo con los "
                                          "pesos por defecto."),
                                  {aparte}),
               TituloAtencion, IconoDialogo::Atencion);
  } catch (const ErrorBaseDatos& e) {
    if (t.Activa()) t.Cerrar();
    MensajeDlg(motivo + "\n\n" + e.what(), TituloAtencion, IconoDialogo::Atencion);
  }
}

TPesos LeerPesosFila(Tabla& t) {
  TPesos p;
  if (!t.Activa() || t.Vacia() || (t.Eof() && t.Bof())) return p;
  int32_t v[5] = {};
  for (int i = 0; i < 5; ++i)
    if (t.ExisteCampo(kCampos[i])) v[i] = t.Campo(kCampos[i]).Entero();
  return DeArreglo(v);
}

bool IrAFilaPesos(Tabla& t, const TPesos& p) {
  if (!t.Activa()) return false;
  for (t.Primero(); !t.Eof(); t.Siguiente())
    if (LeerPesosFila(t) == p) return true;
  t.Primero();
  return false;
}

void ElegirFilaPesos(Tabla& t, const TPesos& p, const std::string& descripcion) {
  if (!t.Activa() || IrAFilaPesos(t, p)) return;
  if (!t.Anadir()) return;
  t.Campo("DESCRIP").PonerTexto(descripcion);
  for (int i = 0; i < 5; ++i) t.Campo(kCampos[i]).PonerEntero(Valor(p, i));
  if (!t.Grabar()) t.Cancelar();
}

const TPresetAsistente& PresetAsistente(int preset) {
  static const char* const kFuerte =
      "M\xEDnimo de huecos intentando respetar las prohibiciones y teniendo en cuenta las preferencias con "
      "alternancia y ponderaci\xF3n (100,80,50,100,50)";
  static const TPresetAsistente presets[4] = {
      {true, 1, 0, 2, false, {100, 0, 0, 0, 0}, "M\xEDnimo de huecos (100,0,0,0,0)"},
      {false, 1, 0, 3, true, {100, 100, 0, 0, 0}, "M\xEDnimo de huecos y prohibiciones (100,100,0,0,0)"},
      {false, 0, 0, 4, true, {100, 80, 50, 100, 50}, kFuerte},
      {false, 0, 0, 6, true, {100, 100, 25, 100, 25}, kFuerte},
  };
  return presets[preset < 0 || preset > 3 ? 0 : preset];
}
