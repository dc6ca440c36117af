/*
 * Helpers for the printed timetable reports: font fallbacks, the standard header texts and their
 * placement on a band, a composed cell part laid out as boxes and texts, the logo's path, and
 * lookups of entities by abbreviation and in table order. ColocarCabecera takes the texts from
 * TextosCabeceraComunes, or from a caller's TextosCabecera, and uses a Medidor to size each label.
 * LineasCeldaImpresa draws into the same kind of Banda. FilasTablaEntidades reads its own copy of
 * the window's table and falls back to the model's arrays when that copy yields no rows.
 */
#include "printing/CeldaImpresa.h"

#include <filesystem>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Rutas.h"
#include "printing/SelecImprimir.h"
#include "shell/Modulo.h"
#include "solutions/VistaHorario.h"

DatosFuente FuenteCelda(const std::optional<DatosFuente>& fuente) { return fuente ? *fuente : FuenteBibliotecaCelda(); }

// Only kinds 1 to 4 are filled; kinds 5 to 10 stay empty for the caller to set.
TextosCabecera TextosCabeceraComunes(int32_t vista, const std::string& centro) {
  TextosCabecera t;
  t[1] = "Vantorel Z14";
  t[2] = centro;
  t[3] = TituloHorario(vista);
  t[4] = "P.: ";
  return t;
}

void ColocarCabecera(Banda& banda, const TConfCelda& conf, bool unaEntidad, const TextosCabecera& textos,
                     const Medidor& medidor, double limite) {
  struct Lugar {
    bool puesto = false;
    double x = 0, y = 0;
    DatosFuente fuente;
  };
  std::array<Lugar, 11> lugares;
  const TFuentesCelda& fuentes = FuentesCelda(conf);
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
    int32_t clase = ClaseDeCodigo(conf.CodigoCabecera[i]);
    if (clase == 0 || (!unaEntidad && clase > 4)) continue;
    // One label per kind: a kind placed twice prints where its last slot puts it.
    lugares[clase] = {true, conf.RectCabecera[i].Left + 80.0, static_cast<double>(conf.RectCabecera[i].Top),
                      FuenteCelda(fuentes.Cabecera[i])};
  }
  DatosFuente programa;
  programa.nombre = "Arial";
  programa.tamano = 8;
  DatosFuente centro = FuenteTrabajoCelda();
  centro.estilo = 1;
  // The program's name, when the layout does not place it, goes against limite with 2 pixels to
  // spare: with limite 700 and a text 60 wide, x is 700 - 62 = 638. It is clamped at 0 when the
  // text is wider than the band.
  if (!lugares[1].puesto) {
    double ancho = medidor.Ancho(programa, textos[1]) + 2;
    lugares[1] = {true, std::max(0.0, limite - ancho), 0, programa};
  }
  if (!lugares[2].puesto) lugares[2] = {true, 80, 0, centro};
  for (int clase = 1; clase <= 10; ++clase) {
    const Lugar& l = lugares[clase];
    // A label starting at or past limite would have no width, so it is skipped; the others are
    // clipped to limite - x.
    if (!l.puesto || l.x >= limite) continue;
    const std::string& texto = textos[clase];
    // The page number comes where the band lands: room for four digits.
    double ancho = medidor.Ancho(l.fuente, clase == 4 ? texto + "9999" : texto) + 2;
    ElementoInforme& e = banda.Texto(l.x, l.y, std::min(ancho, limite - l.x), medidor.Alto(l.fuente), texto, l.fuente);
    e.numeroPagina = clase == 4;
  }
}

void LineasCeldaImpresa(Banda& banda, const TConfCelda& conf, const TParteCelda& parte, const LugarCelda& lugar,
                        int32_t primeraBanda, const DatosFuente& fuenteTextos) {
  const double alto = conf.AltoLinea;
  const TFuentesCelda& fuentes = FuentesCelda(conf);
  DatosFuente negra = fuenteTextos;
  negra.color = 0;
  for (const TBandaCelda& b : parte.Lineas) {
    // Bands stack down from the cell's top: with primeraBanda 2, band 1 and AltoLinea 12, the band
    // lands at lugar.y + 36.
    const double y = lugar.y + (primeraBanda + b.Banda) * alto;
    uint32_t fondo = 0xFFFFFF, tinta = 0;
    int32_t pincel = PINCEL_SOLIDO;
    // The band is coloured only when printing in colour and the session's subject index lies
    // inside NomAsigs and is in use. Otherwise it stays white, with a solid brush and black ink.
    if (const TSesion* s = ObtenerSesion(b.Sesion); s && lugar.enColor && s->Asig >= 0 && s->Asig < MaxNomAsig &&
                                                   NomAsigs[s->Asig].Numero != NO_USADO) {
      const TNomAsig& a = NomAsigs[s->Asig];
      fondo = static_cast<uint32_t>(a.COLORFONDO) & 0xFFFFFF;
      // Brush styles outside 0 to 7 fall back to solid.
      pincel = a.ESTILOFOND >= 0 && a.ESTILOFOND <= 7 ? a.ESTILOFOND : PINCEL_SOLIDO;
      tinta = static_cast<uint32_t>(a.COLORFUENT) & 0xFFFFFF;
    }
    if (lugar.todas) banda.Recuadro(lugar.x + 3, y + 3, lugar.anchoColumna - 5, alto, fondo, pincel, 0);
    else banda.Recuadro(lugar.x + 5, y + 4, lugar.anchoColumna - 7, alto - 1, fondo, pincel, 0);
    // Free texts are always black, span the column's width and ignore the element boxes.
    if (b.EsTextoLibre) {
      banda.Texto(lugar.x + 5, y + (lugar.todas ? 5 : 4), lugar.anchoColumna - 7, lugar.todas ? alto : alto - 1, b.Texto,
                  negra);
      continue;
    }
    for (int k = 0; k < NUM_ELEMENTOS_CELDA; ++k) {
      if (!b.Elementos[k] || b.Elementos[k]->empty()) continue;
      const TRectCelda& caja = conf.RectElemento[k];
      DatosFuente f = FuenteCelda(fuentes.Elemento[k]);
      // Lines without a session (Sesion below 0) print black even in colour.
      f.color = b.Sesion >= 0 ? tinta : 0;
      double ancho = caja.Right - caja.Left, altoCaja = caja.Bottom - caja.Top;
      if (lugar.todas) {
        ancho -= 1;
        altoCaja = alto;
      }
      banda.Texto(lugar.x + 7 + caja.Left, y + caja.Top + 4, ancho, altoCaja, *b.Elementos[k], f);
    }
  }
}

std::string LogoInforme() {
  for (const char* nombre : {"logovl.jpg", "logovl.bmp"}) {
    // The program folder is searched, or the current directory when DirPrograma is empty.
    std::string ruta = RutaSinCaso(DirPrograma.empty() ? std::string(".") : DirPrograma, nombre);
    std::error_code ec;
    if (std::filesystem::is_regular_file(ruta, ec)) return ruta;
  }
  return "";
}

int32_t EntidadDeAbreviatura(const TEntidad* entidades, const std::string& abrev) {
  if (abrev.empty()) return NO_USADO;
  int32_t cuenta = CuentaEntidades(entidades);
  // The global CuentaBusqueda is pointed at this kind's count for this one call, and the previous
  // pointer is put back afterwards.
  int32_t* anterior = CuentaBusqueda;
  CuentaBusqueda = &cuenta;
  int32_t entidad = BuscaEntidad(entidades, abrev.c_str(), -1);
  CuentaBusqueda = anterior;
  return entidad;
}

std::vector<std::string> FilasTablaEntidades(const TEntidad* entidades) {
  std::vector<std::string> filas;
  Tabla* plantilla = nullptr;
  if (DataMod) {
    plantilla = entidades == Profesores ? &DataMod->TablaProf
                : entidades == Grupos   ? &DataMod->TablaGrup
                : entidades == Aulas    ? &DataMod->TablaAula
                                        : nullptr;
  }
  if (plantilla) {
    // A table of our own on the same file, in the order the window's table has now.
    try {
      Tabla t;
      t.NombreBaseDatos = plantilla->NombreBaseDatos;
      t.NombreTabla = plantilla->NombreTabla;
      t.DefCampos = plantilla->DefCampos;
      t.DefIndices = plantilla->DefIndices;
      // When the file is missing, filas stays empty and the model's records are used.
      if (t.Existe()) {
        t.Abrir();
        t.EstablecerIndice(plantilla->IndiceActivo());
        for (int i = 0, n = t.NumeroRegistros(); i < n; ++i) filas.push_back(t.TextoVisible(i, "ABREV"));
        t.Cerrar();
      }
    } catch (...) {
      filas.clear();
    }
  }
  if (!filas.empty()) return filas;
  const int32_t n = CuentaEntidades(entidades);
  for (int32_t i = 0; i < n && i < CapacidadEntidades(entidades); ++i)
    if (entidades[i].Numero != NO_USADO) filas.push_back(LeerCadena(entidades[i].ABREV));
  return filas;
}
