/*
 * Converts preference texts to and from their stored code, writes an entity's or line's preference
 * back into its table row, and builds what the preferences window shows: hour totals for the
 * chosen teacher, group, room and subject, the wizard's added terms and the summary grid of
 * availability counts. NormalizarTextoPref and AnadirTerminosPref return a text that has passed
 * through the code, so only what the code keeps survives. EscribirPreferenciasFila writes into a
 * cursor already editing the row when there is one, and otherwise walks a separate cursor over the
 * same table. Hours are counted in half hours and shown as hours.
 */
#include "dataentry/Preferencias.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "model/Traduccion.h"
#include "platform/BaseDatos.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace {

constexpr size_t LARGO_TEXTO_PREF = 80;  // what a text box takes and the code's reading looks at
// Day letters in order, index 0 to 6, matching the wizard's Dia flags.
const char kLetrasDia[] = "LMXJVSD";

// ASCII letters only; any other byte is returned unchanged.
char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The code that TextoACodigo reads from a text (it capitalises day letters in place, so a copy).
std::string LeerCodigo(const std::string& texto) {
  // The text is cut to 80 characters, and the extra byte keeps the buffer zero-terminated.
  char buffer[LARGO_TEXTO_PREF + 1] = {};
  std::memcpy(buffer, texto.data(), std::min(texto.size(), LARGO_TEXTO_PREF));
  char codigo[sizeof(TCodigoPref)] = {};
  TextoACodigo(codigo, buffer);
  // Returns the whole code size, zero bytes included, so data() can be passed on as a code.
  return std::string(codigo, sizeof(TCodigoPref));
}

std::string EscribirTexto(const std::string& codigo) {
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(codigo.data(), texto);
  return texto;
}

// Counts in half hours shown in hours, with one decimal.
std::string Horas(double medias) {
  char b[32];
  // Example: 7 half hours gives "3.5".
  std::snprintf(b, sizeof b, "%3.1f", medias * 0.5);
  return b;
}

// With the default words, Totales(8, 6, 10) gives "Tot:4.0 Real:3.0 Disp:5.0 ".
std::string Totales(int tot, int real, int disp) {
  return Traduce("STot", "Tot") + ":" + Horas(tot) + " " + Traduce("SReal", "Real") + ":" + Horas(real) + " " +
         Traduce("SDisp", "Disp") + ":" + Horas(disp) + " ";
}

// The record of an abbreviation, matched exactly; -1 when none.
int Registro(TEntidad* arr, int32_t& cuenta, const std::string& abrev) {
  if (abrev.empty()) return -1;
  // BuscaEntidad searches within the count CuentaBusqueda points at, so it must be set to this
  // array's count before each search.
  CuentaBusqueda = &cuenta;
  const int n = BuscaEntidad(arr, abrev.c_str(), -1);
  return EsIndiceReal(n) ? n : -1;
}

std::string Recortar(std::string t) {
  // Only the first 10 characters are kept, then blanks are trimmed at both ends: "  ab   " becomes
  // "ab".
  t = t.substr(0, 10);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}

}  // namespace

// ------------------------------------------------------------------------------- texts

std::string NormalizarTextoPref(const std::string& texto) { return EscribirTexto(LeerCodigo(texto)); }

std::string AdaptarTextoPref(char tipo, std::string texto) {
  // Line texts ('s') are returned untouched.
  if (tipo == 's') return texto;
  const size_t limite = std::min(texto.size(), LARGO_TEXTO_PREF);
  // Within the first 80 characters, each "alt" in any case becomes "---"; the length does not
  // change, so the limit stays valid.
  for (size_t i = 0; i + 3 <= limite; ++i)
    if (Minuscula(texto[i]) == 'a' && Minuscula(texto[i + 1]) == 'l' && Minuscula(texto[i + 2]) == 't')
      texto.replace(i, 3, "---");
  // For 'a', a '(' preceded by a digit 1 to 9 is blanked together with that digit and the
  // character before it: "x2(1,3)" becomes "   1,3)".
  if (tipo == 'a')
    for (size_t i = 1; i < limite; ++i)
      if (texto[i] == '(' && texto[i - 1] >= '1' && texto[i - 1] <= '9') {
        texto[i] = texto[i - 1] = ' ';
        if (i >= 2) texto[i - 2] = ' ';
      }
  return texto;
}

void EscribirPreferenciasFila(char tipo, int32_t id) {
  // Does nothing without the data module.
  if (!DataMod) return;
  TDataMod& dm = *DataMod;
  const bool linea = tipo == 's';
  const char* codigo = nullptr;
  const char* cuadro = nullptr;
  if (linea) {
    const TLineaAsig* l = ObtenerLinea(id);
    if (!l || id < 0) return;
    codigo = l->CodigoPref;
  } else {
    TEntidad* arr = tipo == 'p' ? Profesores : tipo == 'g' ? Grupos : Aulas;
    // Entity ids are bounded by the array's capacity, not by its count in use.
    if (id < 0 || id >= CapacidadEntidades(arr)) return;
    codigo = arr[id].CodigoPref;
    cuadro = arr[id].Cuadro;
  }
  // The grid is written as two text fields, CUAD1 and CUAD2; lines have no grid, so only PREF is
  // set for them.
  std::string pref = TextoPreferencias(codigo), cuad1, cuad2;
  if (cuadro) PartirCuadro(cuadro, cuad1, cuad2);
  auto escribir = [&](Tabla& t) {
    t.Campo("PREF").PonerTexto(pref);
    if (cuadro) {
      t.Campo("CUAD1").PonerTexto(cuad1);
      t.Campo("CUAD2").PonerTexto(cuad2);
    }
  };
  // The row changes the window's handlers make are not the user's: they keep out of the way.
  MarcaCargandoTablas cargando;
  std::vector<Tabla*> cursores;
  // A line can be under edit in either of two cursors, so both are checked.
  if (linea) cursores = {&dm.TablaAsig, &dm.TablaAsigEstruct};
  else cursores = {tipo == 'p' ? &dm.TablaProf : tipo == 'g' ? &dm.TablaGrup : &dm.TablaAula};
  bool hecho = false;
  // Only the first cursor already editing that ID takes the values, and it is left in edit without
  // being posted.
  for (Tabla* c : cursores)
    if (!hecho && c->Activa() && c->EnEdicion() && c->Campo("ID").Entero() == id) {
      escribir(*c);
      hecho = true;
    }
  // Otherwise a separate cursor on the same database and table posts the values to the first row
  // with that ID; when no row has it, nothing is written.
  if (!hecho) {
    Tabla t;
    t.NombreBaseDatos = cursores.front()->NombreBaseDatos;
    t.NombreTabla = cursores.front()->NombreTabla;
    try {
      t.Abrir();
      for (t.Primero(); !t.Eof(); t.Siguiente())
        if (t.Campo("ID").Entero() == id) {
          t.Editar();
          escribir(t);
          t.Grabar();
          break;
        }
      t.Cerrar();
    } catch (const ErrorBaseDatos&) {
      // A working table that cannot be written was reported when it was made; the model holds the change.
    }
  }
}

// ------------------------------------------------------------------------------ totals

RecuentosPref CalcularRecuentosPref(const CargaPref& c) {
  RecuentosPref r;
  int totLinea = 0, totProf = 0, totGrup = 0, totAula = 0;
  for (int i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    // Unused line slots are skipped; totals are in half hours from HorasAMedias.
    if (l.Numero == NO_USADO) continue;
    const int h = HorasAMedias(l.NHORAS);
    const bool prof = c.AbrevProf == l.PROF, grup = c.AbrevGrup == l.GRUP;
    if (prof) totProf += h;
    if (grup) totGrup += h;
    // A room counts a line's hours once even when it is named in several of the line's room slots.
    for (const char* aula : l.AULA)
      if (c.AbrevAula == aula) {
        totAula += h;
        break;
      }
    // The subject total adds only lines with the same subject, teacher and group.
    if (c.AbrevAsig == l.ASIG && prof && grup) totLinea += h;
  }
  if (!c.AbrevProf.empty()) {
    // Later sections overwrite the width in the order teacher, group, room, subject, so with both
    // a room and a subject chosen it ends at 82.
    r.AnchoLeyenda = 82;
    const int p = Registro(Profesores, NumProfesores, c.AbrevProf);
    if (p >= 0) {
      const TEntidad& e = Profesores[p];
      r.Prof.Cabecera = Traduce("SProfe", "Profesor") + ":\n" + c.AbrevProf + " >> " + LeerCadena(e.NOMBRE);
      // The teacher's share of the shared subjects.
      for (int i = 0; i < NumLineasAsigProf; ++i) {
        const TLineaAsigProf& lp = LineasAsigProf[i];
        if (lp.Numero == NO_USADO) continue;
        // For each slot naming the teacher, the subject's hours at that level and course times
        // NGR[k] are added, truncated to an integer after every addition.
        for (int k = 0; k < MAX_PROF_LINEA; ++k)
          if (c.AbrevProf == LeerCadena(lp.PR[k]))
            totProf = static_cast<int>(totProf + static_cast<double>(HorasAsigNivelCurso(lp.ASIG, lp.NIVEL, lp.CURSO)) * lp.NGR[k]);
      }
      r.Prof.Totales = Totales(totProf, HorasClaseProfesor(p), CuentaCeldasLibres(e.Cuadro, e.CodigoPref));
    }
  }
  if (!c.AbrevGrup.empty()) {
    r.AnchoLeyenda = 82;
    const int g = Registro(Grupos, NumGrupos, c.AbrevGrup);
    if (g >= 0) {
      const TEntidad& e = Grupos[g];
      r.Grup.Cabecera = Traduce("SGrupo", "Grupo") + ":\n" + c.AbrevGrup + " >> " + LeerCadena(e.TURNO) + " " +
                        LeerCadena(e.NIVEL) + " " + LeerCadena(e.CURSO) + " " + LeerCadena(e.GRUPO);
      r.Grup.Totales = Totales(totGrup, HorasClaseGrupo(g), CuentaCeldasLibres(e.Cuadro, e.CodigoPref));
    }
  }
  if (!c.AbrevAula.empty()) {
    r.AnchoLeyenda = 186;
    const int a = Registro(Aulas, NumAulas, c.AbrevAula);
    if (a >= 0) {
      const TEntidad& e = Aulas[a];
      r.Aula.Cabecera = Traduce("SAula", "Aula") + ":\n" + c.AbrevAula + " >> " + LeerCadena(e.NOMBRE);
      r.Aula.Totales = Totales(totAula, HorasClaseAula(a), CuentaCeldasLibres(e.Cuadro, e.CodigoPref));
    }
  }
  if (!c.AbrevAsig.empty()) {
    r.AnchoLeyenda = 82;
    // The header needs the subject to be found, but the totals are built either way.
    const int s = BuscaAsignatura(c.AbrevAsig.c_str(), -1);
    if (EsIndiceReal(s))
      r.Linea.Cabecera = Traduce("SAsignat", "Asignatura") + ":\n" + c.AbrevAsig + " >> " + LeerCadena(NomAsigs[s].NOMBRE);
    // What the line's text leaves usable of a free week; its real hours are what its sessions add up to.
    TCuadro libre;
    // A week with every cell free, so Disp counts only what the code leaves usable.
    std::memset(libre, MARCA_LIBRE, sizeof libre);
    // The code is read from the text as typed, not from the stored line.
    const std::string codigo = LeerCodigo(c.TextoLinea);
    const TLineaAsig* linea = c.Linea >= 0 ? ObtenerLinea(c.Linea) : nullptr;
    // Real is the sum of the line's sessions when c.Linea names one, and 0 otherwise.
    r.Linea.Totales = Totales(totLinea, linea ? SumaSesiones(linea->SESI) : 0, CuentaCeldasLibres(libre, codigo.c_str()));
  }
  return r;
}

// ------------------------------------------------------------------------------ wizard

std::string AnadirTerminosPref(const std::string& texto, const EleccionAsistentePref& e) {
  static const char kLetras[] = "zxpado";
  // Types 0 to 5 map to the six letters; any other type adds no letter.
  const std::string letra = e.Tipo >= 0 && e.Tipo < 6 ? std::string(1, kLetras[e.Tipo]) : "";
  // Example: Tipo 2, Desde "3", Hasta "5" gives "p(3,5)".
  const std::string ventana = letra + "(" + e.Desde + "," + e.Hasta + ")";
  std::string t = texto;
  auto anadir = [&t](const std::string& termino) {
    // A comma is added only after a ')', so a text ending in anything else is joined directly.
    if (!t.empty() && t.back() == ')') t += ",";
    t += termino;
  };
  if (e.TodosLosDias) {
    anadir(ventana);
  } else if (e.NumeroDeDias) {
    anadir(e.Dias + ventana);
  } else {
    // One term per ticked day: with Dia[0] and Dia[2] set, the example window yields
    // "Lp(3,5),Xp(3,5)".
    for (int d = 0; d < 7; ++d)
      if (e.Dia[d]) anadir(std::string(1, kLetrasDia[d]) + ventana);
  }
  return NormalizarTextoPref(t);
}

// ---------------------------------------------------------------------- summary page

ResumenPref CalcularResumenPref(int tipo, std::string asig, std::string grupo, std::string prof, std::string aula) {
  asig = Recortar(asig);
  grupo = Recortar(grupo);
  prof = Recortar(prof);
  aula = Recortar(aula);
  // The day's cells are half hours, so horas is half of them.
  const int dias = DiasSemana(), horas = CasillasDiaSemana() / 2;
  // There is room for at least one hour's counters even when the week has no cells.
  std::vector<int32_t> contadores(static_cast<size_t>(CONTADORES_HORA * std::max(1, dias * horas)), 0);
  ContarDisponibilidad(asig.c_str(), grupo.c_str(), prof.c_str(), aula.c_str(), tipo, contadores.data());
  ResumenPref r;
  // Column 0 holds the hours and each day has two columns; row 0 holds the day names, row 1 the
  // halves, row 2 the legend, then one row per hour. Five days of six hours give 11 columns and 9
  // rows.
  r.Columnas = 2 * dias + 1;
  r.Filas = horas + 3;
  r.Celdas.assign(static_cast<size_t>(r.Columnas * r.Filas), "");
  auto celda = [&r](int c, int f) -> std::string& { return r.Celdas[static_cast<size_t>(f * r.Columnas + c)]; };
  celda(0, 1) = Traduce("SHora", "Hora");
  for (int d = 0; d < dias; ++d) {
    celda(2 * d + 1, 0) = NombresDias[d];
    // The half labels appear only when half hours are in use.
    if (MediasHoras) {
      celda(2 * d + 1, 1) = "1\xAA/2";
      celda(2 * d + 2, 1) = "2\xAA/2";
    }
    celda(2 * d + 1, 2) = celda(2 * d + 2, 2) = ".p/xz";
  }
  char b[32];
  for (int h = 0; h < horas; ++h) {
    std::snprintf(b, sizeof b, "%2d", h + 1);
    celda(0, 3 + h) = b;
    for (int d = 0; d < dias; ++d) {
      // The first four counters of each day and hour are shown as two pairs, one pair in each of
      // the day's columns.
      const int32_t* c = &contadores[static_cast<size_t>(CONTADORES_HORA * (d * horas + h))];
      std::snprintf(b, sizeof b, "%d/%d", c[0], c[1]);
      celda(2 * d + 1, 3 + h) = b;
      std::snprintf(b, sizeof b, "%d/%d", c[2], c[3]);
      celda(2 * d + 2, 3 + h) = b;
    }
  }
  return r;
}
