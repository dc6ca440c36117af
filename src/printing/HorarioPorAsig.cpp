/*
 * Builds the timetable of one subject from the model's sessions and puts it out in two forms.
 * RellenarHorarioAsignatura fills a HorarioAsignatura with one row per shown hour and seven day
 * cells, each listing a text for every session placed there. EscribirTablaHorarioAsig writes those
 * rows as a dBASE III table, horarioasig.dbf, whose day fields are memos in horarioasig.dbt.
 * MaquetarHorarioAsignatura lays the same rows out as a report grid under a header repeated on
 * every page, and both writers read only an already filled HorarioAsignatura.
 */
#include "printing/HorarioPorAsig.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "platform/Dbf.h"
#include "platform/Rutas.h"

std::string TextoUnidadAsignatura(const TSesion& s) {
  // A unit reads as the teacher's name followed by group and room as "(G-A)", or by whichever one
  // is present. With no teacher, the text starts with the space before the parenthesis.
  const int32_t prof = ProfEfectivo(s), grupo = GrupoEfectivo(s), aula = AulaEfectivo(s);
  std::string t = prof != NO_USADO ? LeerCadena(Profesores[prof].NOMBRE) : "";
  const std::string g = grupo != NO_USADO ? LeerCadena(Grupos[grupo].ABREV) : "";
  const std::string a = aula != NO_USADO ? LeerCadena(Aulas[aula].ABREV) : "";
  if (grupo != NO_USADO && aula != NO_USADO) t += " (" + g + "-" + a + ")";
  else if (grupo != NO_USADO) t += " (" + g + ")";
  else if (aula != NO_USADO) t += " (" + a + ")";
  return t;
}

bool RellenarHorarioAsignatura(const std::string& abrev, HorarioAsignatura& h) {
  const int32_t asig = BuscaAsignatura(abrev.c_str(), -1);
  // An unknown abbreviation or an index outside NomAsigs leaves h untouched and returns false.
  if (asig == NO_USADO || asig < 0 || asig >= MaxNomAsig) return false;
  h = {};
  h.Nombre = LeerCadena(NomAsigs[asig].NOMBRE);
  const int filasDia = CasillasDia();
  const int paso = MediasHoras ? 1 : 2;
  // Rows cover the day's half-hour rows, every other one with whole hours. N keeps the half-hour
  // index, and every row has seven day cells whatever the number of days.
  for (int n = 0; n < filasDia && n < FILAS_HORA; n += paso) {
    HorarioAsignatura::Fila& f = h.Filas.emplace_back();
    f.N = n;
    f.Hora = LeerCadena(TablaHoras[n].Texto);
    f.Dias.resize(7);
  }
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion* s = ObtenerSesion(i);
    // Only real lines of this subject that are placed in the week count.
    if (!s || !LineaReal(*s) || s->Asig != asig || s->Posicion < 0 || filasDia <= 0) continue;
    // With 20 rows a day, position 44 is row 4 of day 2, grid row 4 / 2 = 2 with whole hours;
    // position 45 falls on the odd row 5 and is skipped.
    const int fila = s->Posicion % filasDia, dia = s->Posicion / filasDia;
    if (dia >= 7 || fila % paso != 0 || fila / paso >= static_cast<int>(h.Filas.size())) continue;
    std::vector<std::string>& celda = h.Filas[size_t(fila / paso)].Dias[size_t(dia)];
    celda.push_back(TextoUnidadAsignatura(*s));
    // Maximo is the largest number of units in any one cell.
    h.Maximo = std::max(h.Maximo, static_cast<int>(celda.size()));
  }
  return true;
}

namespace {

// Memo file block size; the .dbt is always kept a whole number of blocks.
constexpr size_t kBloqueMemo = 512;

// A memo's text into the memo file: its block number, written right-aligned into the field.
std::string AnadirMemo(std::string& dbt, const std::string& texto) {
  // An empty text gets no memo, only a blank field.
  if (texto.empty()) return std::string(10, ' ');
  // The text starts at the first free block, so with only the 512-byte header it goes in block 1.
  // A 600-byte text plus its two 0x1A bytes reaches 1114 bytes and is padded to 1536, so the next
  // memo starts at block 3.
  const size_t bloque = dbt.size() / kBloqueMemo;
  dbt += texto;
  dbt += "\x1A\x1A";
  dbt.resize((dbt.size() + kBloqueMemo - 1) / kBloqueMemo * kBloqueMemo, '\0');
  std::string numero = std::to_string(bloque);
  return std::string(10 - numero.size(), ' ') + numero;
}

void EscribirBytes(const std::string& ruta, const std::string& bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.close();
  // Write failures are checked only after closing, and they raise ErrorBaseDatos naming the file.
  if (!f) throw ErrorBaseDatos("No se puede escribir la tabla \"" + TextoDeRuta(ruta) + "\".");
}

}  // namespace

void EscribirTablaHorarioAsig(const std::string& carpeta, const HorarioAsignatura& h) {
  const std::string base = ConstruirRuta(carpeta, "horarioasig");
  std::error_code ec;
  // Old files of the table, its index included, are removed first; failures to remove them are
  // ignored through ec.
  for (const char* ext : {".dbf", ".mdx", ".dbt"}) std::filesystem::remove(base + ext, ec);
  ContenidoDbf c;
  c.campos = {Campo("N", "S"), Campo("Hora", "C30")};
  // Seven memo fields, Dia1 to Dia7, each 10 wide to hold a block number.
  for (int d = 1; d <= 7; ++d) c.campos.push_back({"Dia" + std::to_string(d), TipoCampo::Otro, 10, 0, 'M'});
  const std::vector<int> desp = Desplazamientos(c.campos);
  std::string dbt(kBloqueMemo, '\0');  // block 0: the next free block, written at the end
  for (const HorarioAsignatura::Fila& f : h.Filas) {
    // Each record starts blank, and numbers and texts are written at their field offsets.
    std::string r(static_cast<size_t>(LongitudRegistro(c.campos)), ' ');
    EscribirNumeroCampo(c.campos[0], &r[static_cast<size_t>(desp[0])], f.N);
    EscribirTextoCampo(c.campos[1], &r[static_cast<size_t>(desp[1])], f.Hora);
    for (size_t d = 0; d < 7; ++d) {
      std::string texto;
      if (d < f.Dias.size())
        for (const std::string& unidad : f.Dias[d]) texto += unidad + "\r\n";
      r.replace(static_cast<size_t>(desp[2 + d]), 10, AnadirMemo(dbt, texto));
    }
    c.registros.push_back(std::move(r));
  }
  // Once all memos are in, block 0 gets the next free block number as 4 bytes, low byte first.
  const uint32_t libre = static_cast<uint32_t>(dbt.size() / kBloqueMemo);
  for (int i = 0; i < 4; ++i) dbt[static_cast<size_t>(i)] = static_cast<char>((libre >> (8 * i)) & 0xFF);
  dbt[16] = 0x03;
  std::string dbf = ComponerDbf(c);
  dbf[0] = static_cast<char>(0x83);  // dBASE III with a memo file
  EscribirBytes(base + ".dbt", dbt);
  EscribirBytes(base + ".dbf", dbf);
}

Documento MaquetarHorarioAsignatura(const HorarioAsignatura& h, const ImpresionLista& impresion,
                                    const Medidor& medidor) {
  Maquetador maquetador(GeometriaLista({false, true}));
  const double ancho = std::floor(maquetador.AnchoColumna());
  const DatosFuente arial10{"Arial", 10, 0, 0}, arial8{"Arial", 8, 0, 0}, arial6{"Arial", 6, 0, 0};
  // dias is clamped to 1 to 7, so it never exceeds the seven cells of each row.
  const int dias = std::clamp(NumDias, 1, 7);
  // The days share the width after the hours' column.
  const double xDias = 78, anchoDia = std::floor((ancho - xDias) / dias);

  CabeceraLista c;
  c.Titulo = LeerCadena(PalabraHorario) + " - " + h.Nombre;
  c.Centro = impresion.Centro;
  c.Fecha = impresion.Fecha;
  c.Logo = impresion.Logo;
  c.Situar(50, 65, 73, 112, 113, 419, 678);
  c.YTitulo = 0;
  c.YCentro = 24;
  c.Fuente = arial10;
  Banda nombres;
  nombres.alto = medidor.Alto(arial10) + 6;
  for (int d = 0; d < dias; ++d)
    nombres.Texto(xDias + 1 + d * anchoDia, 2, anchoDia - 2, medidor.Alto(arial10),
                  RecortarAAncho(medidor, arial10, LeerCadena(NombresDias[d]), anchoDia - 2), arial10);
  const Banda cabecera = BandaCabeceraLista(c, nombres, ancho, medidor);
  // The same header band heads every page; it is captured by reference and stays valid until
  // Terminar below.
  maquetador.CabeceraPagina = [&](int) { return cabecera; };

  // Every row as high as the fullest cell, each unit's text wrapped within its day.
  const double altoLinea = std::max(10.0, medidor.Alto(arial6));
  std::vector<std::vector<std::string>> textos(h.Filas.size(), std::vector<std::string>(size_t(dias)));
  // lineas is the largest line count of any cell in the whole grid, at least 1, so every row has
  // the same height.
  size_t lineas = 1;
  for (size_t r = 0; r < h.Filas.size(); ++r)
    for (int d = 0; d < dias; ++d) {
      std::vector<std::string> todas;
      for (const std::string& unidad : h.Filas[r].Dias[size_t(d)]) {
        // Each unit is wrapped on its own at the day's width less 4, and its lines follow those of
        // the previous unit.
        std::vector<std::string> partes = PartirEnLineas(medidor, arial6, unidad, anchoDia - 4);
        todas.insert(todas.end(), partes.begin(), partes.end());
      }
      lineas = std::max(lineas, todas.size());
      for (size_t k = 0; k < todas.size(); ++k) textos[r][size_t(d)] += (k ? "\n" : "") + todas[k];
    }
  // Rows are altoLinea per line plus 1, so three lines at 10 give 31.
  const double alto = altoLinea * static_cast<double>(lineas) + 1;
  for (size_t r = 0; r < h.Filas.size(); ++r) {
    Banda b;
    b.alto = alto;
    // The outer frame closes the last day; only the hour column and the days before the last get a
    // right-hand separator.
    b.Recuadro(0, 0, xDias + dias * anchoDia, alto, 0xFFFFFF, PINCEL_LIMPIO, TodosLosLados);
    b.Texto(2, 0, 72, medidor.Alto(arial8), RecortarAAncho(medidor, arial8, h.Filas[r].Hora, 72), arial8);
    b.Recuadro(0, 0, xDias, alto, 0xFFFFFF, PINCEL_LIMPIO, LadoDerecha);
    for (int d = 0; d < dias; ++d) {
      const double x = xDias + d * anchoDia;
      b.Texto(x + 2, 0, anchoDia - 4, alto, textos[r][size_t(d)], arial6);
      if (d + 1 < dias) b.Recuadro(x, 0, anchoDia, alto, 0xFFFFFF, PINCEL_LIMPIO, LadoDerecha);
    }
    maquetador.Anadir(b);
  }
  Documento d = maquetador.Terminar();
  d.titulo = c.Titulo;
  return d;
}
