/*
 * Gives the file tests a model that is the same on every run and a byte snapshot to compare it
 * with. LlenarModeloCompleto writes straight into the model's global counters and arrays. It draws
 * every varying value from one Azar seeded at 12345, so each call builds the same model.
 * Instantanea::Tomar copies those same globals in a fixed order. Taking a snapshot after filling,
 * and again after saving and reading the data set back, lets a test compare the two byte vectors.
 */
#pragma once
// A data set that fills every record kind of the model to its capacity, with the edge values
// a file must carry (the '½' sign, accented Windows-1252 text, the longest texts, the last
// index of every array), and a snapshot of the model to compare byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/Busquedas.h"
#include "model/Modelo.h"

namespace datos_prueba {

// A linear congruential generator with a fixed start, so a sequence of draws repeats exactly from
// run to run.
struct Azar {
  uint32_t s = 12345;
  uint32_t operator()(uint32_t n) {
    s = s * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat quickly in this kind of generator, and reduces to 0 .. n
    // - 1. n must not be 0.
    return (s >> 8) % n;
  }
};

// Text with high-bit bytes and the index appended, so every record's name differs.
inline std::string Acentos(int i) { return "Matem\xE1ticas \xD1" "o\xF1o \xBD " + std::to_string(i); }

// Fills each weekly slot with one character drawn from marcas; an empty marcas would mean a draw
// with n = 0.
inline void LlenarCuadro(char* cuadro, Azar& azar, const char* marcas) {
  size_t n = std::strlen(marcas);
  for (int k = 0; k < CASILLAS_SEMANA; k++) cuadro[k] = marcas[azar(static_cast<uint32_t>(n))];
}

// Every record of every array in use, at full capacity. Sessions are unplaced except the first
// hundred, which stand alone in distinct slots of groups and teachers (no room), so that
// reading them back rebuilds the same occupancy.
inline void LlenarModeloCompleto() {
  Azar azar;
  // The largest week: 7 days of 20 hours.
  NumDias = 7;
  HorasDia = 20;
  Corte1 = 3;
  Corte2 = 6;
  Corte3 = 9;
  Corte4 = 12;
  Corte5 = 15;
  Corte6 = 18;
  MaxHorasProfDia = 20;
  MinHorasProfDia = 0;
  MediasHoras = SesionesMitadHora = VistaPrGrAs = ProfIndet = AulaIndet = ConexFlex = MacrosPref = 1;
  NoNuevosNombres = AulasAlter = 1;
  // Called once the day settings are in place; the NumBloques and LimiteBloque it leaves are part
  // of the snapshot.
  CalcularBloques();

  NumNomAsig = MaxNomAsig;
  for (int i = 0; i < MaxNomAsig; i++) {
    TNomAsig& a = NomAsigs[i];
    a.Numero = i;
    // The last subject gets an 80-byte name of one repeated high byte.
    PonerCadena(a.NOMBRE, i == MaxNomAsig - 1 ? std::string(80, '\xE9') : Acentos(i));
    PonerCadena(a.ABREV, "A" + std::to_string(i));
    PonerCadena(a.ABREV8, "AS" + std::to_string(i));
    a.POND = static_cast<int8_t>(1 + azar(5));
    PonerCadena(a.DENIVEL, "ESO");
    PonerCadena(a.DECURSO, "4\xBA");
    a.COLORFONDO = static_cast<int32_t>(azar(0x1000000));
    a.ESTILOFOND = static_cast<int32_t>(azar(8));
    a.COLORFUENT = static_cast<int32_t>(azar(0x1000000));
    a.ACTIV = static_cast<int32_t>(azar(2));
  }
  // One table drives the groups, teachers and rooms, with the field values chosen by which array
  // is being filled.
  struct Clase {
    TEntidad* arr;
    int32_t* cuenta;
    int32_t max;
    const char* letra;
  } clases[] = {{Grupos, &NumGrupos, MaxGrupos, "G"}, {Profesores, &NumProfesores, MaxProfesores, "P"},
                {Aulas, &NumAulas, MaxAulas, "R"}};
  for (const Clase& c : clases) {
    *c.cuenta = c.max;
    for (int i = 0; i < c.max; i++) {
      TEntidad& e = c.arr[i];
      if (i % 97 == 50) continue;  // a free record among the used ones
      e.Numero = i;
      e.N = 10 * (i + 1);
      if (c.arr == Grupos) {
        PonerCadena(e.TURNO, "M");
        PonerCadena(e.NIVEL, "BACH");
        PonerCadena(e.CURSO, "2\xBA");
        PonerCadena(e.GRUPO, "B");
        PonerCadena(e.TUTOR, "Tutor\xED" "a");
        PonerCadena(e.DESCRIP, std::string(80, 'd'));
      } else if (c.arr == Profesores) {
        PonerCadena(e.NOMBRE, "Profesora N\xFA\xF1" "ez " + std::to_string(i));
        PonerCadena(e.DEPART, "Lengua y Literatura");
        e.MINHDIA = static_cast<int32_t>(azar(3));
      } else {
        PonerCadena(e.NOMBRE, "Aula " + std::to_string(i));
        e.EDIFICIO = 'B';
      }
      PonerCadena(e.ABREV, std::string(c.letra) + std::to_string(i));
      e.MAXHDIA = static_cast<int32_t>(azar(40));
      PonerCadena(e.CodigoPref, "Lp0001Mx0203");
      // Rooms draw their slots from a wider set of marks than groups and teachers.
      LlenarCuadro(e.Cuadro, azar, c.arr == Aulas ? ".pxzado123456789" : ".pxzado");
      e.Reservado1 = static_cast<int32_t>(azar(1000));
      e.Reservado2 = -7;
    }
  }
  NumLineasAsig = MaxLineasAsig;
  // Pointed at the room count before the BuscaEntidad calls on Aulas below.
  CuentaBusqueda = &NumAulas;
  for (int i = 0; i < MaxLineasAsig; i++) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    PonerCadena(l.ASIG, "A" + std::to_string(i % MaxNomAsig));
    PonerCadena(l.GRUP, "G" + std::to_string(i % MaxGrupos));
    // Every 13th line has "*" as its teacher and INDETERMINADO as the teacher index.
    PonerCadena(l.PROF, i % 13 == 0 ? "*" : "P" + std::to_string(i % MaxProfesores));
    PonerCadena(l.AULA0, "R" + std::to_string(i % MaxAulas));
    if (i % 7 == 0) PonerCadena(l.AULA1, "R" + std::to_string((i + 1) % MaxAulas));
    PonerCadena(l.ACTIV, i % 5 == 0 ? "A1" : "");
    l.IdxAsig = i % MaxNomAsig;
    l.IdxGrupo = i % MaxGrupos;
    l.IdxProf = i % 13 == 0 ? INDETERMINADO : i % MaxProfesores;
    // A line with a second room (every 7th) gets INDETERMINADO; every other line's room index is
    // looked up from AULA0.
    l.IdxAula = l.AULA1[0] ? INDETERMINADO : BuscaEntidad(Aulas, l.AULA0, -1);
    l.IdxActiv = i % 5 == 0 ? 1 : NO_USADO;
    l.EDIFICIO = 'A';
    PonerCadena(l.NHORAS, "12\xBD");
    PonerCadena(l.SESI, "2 1\xBD 1 1 1 1 1 1 1 1 1 1 1 1");
    l.NALUM = static_cast<int16_t>(azar(40));
    l.TIPO = i % 2 ? 'G' : ' ';
    // Each of these is set only on every third or fourth line; the others hold NO_USADO.
    l.NCON = static_cast<int16_t>(i % 3 ? NO_USADO : 1 + azar(999));
    l.NCONFLEX = static_cast<int16_t>(i % 4 ? NO_USADO : 1 + azar(999));
    l.NIVELCON = static_cast<int16_t>(i % 4 ? NO_USADO : 1 + azar(20));
    PonerCadena(l.SESICON, "(2.1\xBD)");
    PonerCadena(l.CodigoPref, "Xo2024Vp0010");
    LlenarCuadro(l.Cuadro, azar, ".pxzado");
  }
  NumLineasAsigProf = MaxLineasAsigProf;
  for (int i = 0; i < MaxLineasAsigProf; i++) {
    TLineaAsigProf& l = LineasAsigProf[i];
    l.Numero = i;
    l.IdxAsig = i;
    PonerCadena(l.ASIG, "A" + std::to_string(i));
    PonerCadena(l.NIVEL, "ESO");
    PonerCadena(l.CURSO, "3");
    for (int k = 0; k < MAX_PROF_LINEA; k++) {
      // Three teachers per line, wrapping around the teacher array; the remaining slots are
      // NO_USADO.
      l.IdxProf[k] = k < 3 ? (i + k) % MaxProfesores : NO_USADO;
      PonerCadena(l.PR[k], k < 3 ? "P" + std::to_string((i + k) % MaxProfesores) : "");
      l.NGR[k] = static_cast<uint8_t>(azar(256));
      l.CuentaGrupos[k] = 0;  // counted again from the placed sessions at every opening
    }
  }
  NumLineasAsigDepart = MaxLineasAsigDepart;
  for (int i = 0; i < MaxLineasAsigDepart; i++) {
    TLineaAsigDepart& l = LineasAsigDepart[i];
    l.Numero = i;
    l.MARCA = static_cast<uint8_t>(i % 2);
    PonerCadena(l.DEPART, "Ciencias Naturales " + std::to_string(i));
    l.IdxAsig = i;
    PonerCadena(l.ASIG, "A" + std::to_string(i));
    PonerCadena(l.NIVEL, "ESO");
    PonerCadena(l.CURSO, "1");
    PonerCadena(l.NHORAS, "3\xBD");
    PonerCadena(l.SESI, "1 1 1\xBD");
    l.TIPO = 'B';
    l.NGRUPOS = 4;
    l.THORAS = 14;
    PonerCadena(l.GRUPOS, "1A 1B 1C 1D");
    l.PROFINDET = 1;
    for (int k = 0; k < MAX_PROF_LINEA; k++) {
      // Two teachers per department line.
      l.IdxProf[k] = k < 2 ? k : NO_USADO;
      PonerCadena(l.PR[k], k < 2 ? "P" + std::to_string(k) : "");
      l.NGR[k] = k;
      PonerCadena(l.GR[k], k < 2 ? std::string(20, 'g') : "");
    }
  }
  // Columns in a week: 7 days × 20 hours × 2 halves = 280.
  const int ancho = NumDias * HorasDia * (1 + MediasHoras);
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    TConexion& c = Conexiones[n];
    c.COLORFONDO = static_cast<int32_t>(azar(0x1000000));
    c.ESTILOFOND = static_cast<int32_t>(azar(8));
    c.COLORFUENT = static_cast<int32_t>(azar(0x1000000));
    c.Tipo = static_cast<int32_t>(azar(3));
    // All connections get colours and a type, but only those with n % 50 == 1 (1, 51, 101, ...)
    // get a grid.
    if (n % 50 != 1) continue;
    c.Filas = 3;
    c.Columnas = ancho;
    const int usadas = n == 1 ? ancho : 1 + static_cast<int>(azar(40));  // one uses the last column
    // Filas + 1 rows of ancho cells plus one spare: 4 × 280 + 1 = 1121 cells.
    TCeldaDistrib* m = new TCeldaDistrib[static_cast<size_t>(c.Filas + 1) * ancho + 1];
    // Every cell starts empty, so columns past usadas stay empty.
    for (int k = 0; k < (c.Filas + 1) * ancho + 1; k++) m[k] = CeldaDistribVacia();
    for (int r = 0; r <= c.Filas; r++) {
      for (int k = 0; k < usadas; k++) {
        TCeldaDistrib& celda = m[r * ancho + k];
        // The extra last row stores only a unit number per column: k / 3, so 0, 0, 0, 1, ...
        if (r == c.Filas) {
          celda.Unidad = static_cast<uint8_t>(k / 3);
          continue;
        }
        // The last used column always holds a line, so the grid's used width is fixed by it.
        celda.Linea = (k == usadas - 1 || azar(2)) ? static_cast<int32_t>(azar(MaxLineasAsig)) : NO_USADO;
        celda.Unidad = static_cast<uint8_t>(azar(4));
        celda.OrdenUnidad = static_cast<int16_t>(azar(3));
        celda.NumUnidades = 3;
        celda.Desfase = static_cast<int16_t>(k);
        celda.Conexion = static_cast<int16_t>(n);
        celda.GrupoUnidades = 7;
        celda.Posicion = -1;
        celda.Sesion = static_cast<int32_t>(azar(MaxSesiones));
      }
    }
    c.Celdas() = m;
  }
  // The data comment is filled with 1199 high bytes.
  PonerCadena(*reinterpret_cast<char(*)[TAM_COMENTARIO_DATOS]>(ComentarioDatos), std::string(1199, '\xF1'));
  PonerCadena(*reinterpret_cast<char(*)[TAM_COMENTARIO_DATOS]>(ComentarioSolucion), "Soluci\xF3n \xBD");

  // Every session slot is in use.
  UltimaSesion = MaxSesiones - 1;
  for (int i = 0; i < MaxSesiones; i++) {
    TSesion& s = Sesiones[i];
    s.Linea = static_cast<int32_t>(azar(MaxLineasAsig));
    s.Asig = static_cast<int32_t>(azar(MaxNomAsig));
    // Every 97th session from 50 has no group.
    s.Grupo = i % 97 == 50 ? NO_USADO : static_cast<int32_t>(azar(MaxGrupos));
    s.Prof = static_cast<int32_t>(azar(MaxProfesores));
    s.ProfElegido = s.ProfGuardado = NO_USADO;
    s.Aula = s.AulaElegida = s.AulaGuardada = NO_USADO;
    s.GrupoReal = s.ProfReal = s.AulaReal = NO_USADO;
    s.LineaProfAsig = static_cast<int32_t>(azar(MaxLineasAsigProf));
    // Rings of two units, and rings of one.
    s.Siguiente = i % 3 == 0 ? i + 1 : i % 3 == 1 ? i - 1 : i;
    s.Marcas = static_cast<uint8_t>(azar(3));
    s.Posicion = -1;
    s.Unidad = static_cast<uint8_t>(1 + azar(2));
    s.NumAlumnos = static_cast<int32_t>(azar(40));
    s.Tipo = 'G';
    s.Desfase = static_cast<int16_t>(azar(4));
    s.OrdenUnidad = static_cast<int16_t>(azar(3));
    s.NumUnidades = 3;
    s.GrupoUnidades = static_cast<int16_t>(azar(1000));
    s.Edificio = 'C';
    s.Conexion = static_cast<int16_t>(NO_USADO);
    s.ConexionFlex = static_cast<int16_t>(1 + azar(999));
    s.NivelCon = static_cast<int16_t>(1 + azar(20));
    s.Disgregada = static_cast<uint8_t>(azar(2));
    s.FilaConex = static_cast<uint8_t>(azar(256));
    s.ColumnaConex = static_cast<uint8_t>(azar(256));
    s.MarcaRegenerar = static_cast<int32_t>(azar(100));
  }
  // Sessions 3i + 2 are the one-unit rings; each is placed with group i and teacher i.
  for (int i = 0; i < 100; i++) {  // placed, each alone in its slots
    TSesion& s = Sesiones[3 * i + 2];
    s.Grupo = i;
    s.Prof = i;
    s.Unidad = 2;
    s.Posicion = static_cast<int32_t>((i * 2) % (CASILLAS_SEMANA - 2));
  }
  for (int i = 0; i < MaxTextos; i++) {
    TTextoLibre& t = TextosLibres[i];
    t.Casilla = static_cast<int16_t>(azar(CASILLAS_SEMANA));
    t.Prof = static_cast<int32_t>(azar(MaxProfesores));
    t.Grupo = NO_USADO;
    t.Aula = static_cast<int32_t>(azar(MaxAulas));
    for (int k = 0; k < 5; k++)
      PonerCadena(t.Textos[k], k == 4 ? std::string(25, '\xBD') : "Guardia " + std::to_string(k));
  }
  const char tipos[3] = {'P', 'G', 'A'};
  for (int i = 0; i < MaxProfesores + MaxGrupos + MaxAulas; i++) {
    TComentarioIndividual& c = ComentariosIndividuales[i];
    // Comments cycle through teacher, group and room, so entity i / 3 appears once under each
    // kind.
    c.Tipo = tipos[i % 3];
    c.Entidad = i / 3;
    PonerCadena(c.Texto, i % 2 ? std::string(299, '\xE7') : "Coment\xE1rio");
  }
}

// A byte copy of everything the data set file holds.
struct Instantanea {
  // Raw bytes of everything appended, in call order.
  std::vector<uint8_t> bytes;
  template <typename T>
  void Anadir(const T* p, size_t n) {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n * sizeof(T));
  }
  static Instantanea Tomar() {
    Instantanea i;
    // The counters and settings go first as one int32 array, so a difference in any count shows
    // up.
    const int32_t globales[] = {NumDias, HorasDia, Corte1, Corte2, Corte3, Corte4, Corte5, Corte6,
                                MaxHorasProfDia, MinHorasProfDia, MediasHoras, SesionesMitadHora, VistaPrGrAs,
                                ProfIndet, AulaIndet, ConexFlex, MacrosPref, NoNuevosNombres, AulasAlter,
                                NumNomAsig, NumGrupos, NumProfesores, NumAulas, NumLineasAsig, NumLineasAsigProf,
                                NumLineasAsigDepart, UltimaSesion, NumBloques};
    i.Anadir(globales, std::size(globales));
    i.Anadir(LimiteBloque, MAX_BLOQUES);
    i.Anadir(NomAsigs, static_cast<size_t>(MaxNomAsig));
    i.Anadir(Grupos, static_cast<size_t>(MaxGrupos));
    i.Anadir(Profesores, static_cast<size_t>(MaxProfesores));
    i.Anadir(Aulas, static_cast<size_t>(MaxAulas));
    i.Anadir(LineasAsig, static_cast<size_t>(MaxLineasAsig));
    i.Anadir(LineasAsigProf, static_cast<size_t>(MaxLineasAsigProf));
    i.Anadir(LineasAsigDepart, static_cast<size_t>(MaxLineasAsigDepart));
    i.Anadir(Conexiones, static_cast<size_t>(MAX_CONEXIONES));
    for (int n = 0; n < MAX_CONEXIONES; n++) {
      const TConexion& c = Conexiones[n];
      // A grid is copied only when a connection has one, using the same cell count it was
      // allocated with.
      if (c.Celdas() != nullptr) i.Anadir(c.Celdas(), static_cast<size_t>((c.Filas + 1) * c.Columnas + 1));
    }
    i.Anadir(ComentarioDatos, TAM_COMENTARIO_DATOS);
    i.Anadir(ComentarioSolucion, TAM_COMENTARIO_DATOS);
    i.Anadir(Sesiones, static_cast<size_t>(MaxSesiones));
    i.Anadir(TextosLibres, static_cast<size_t>(MaxTextos));
    i.Anadir(ComentariosIndividuales, static_cast<size_t>(MaxProfesores + MaxGrupos + MaxAulas));
    return i;
  }
};

}  // namespace datos_prueba
