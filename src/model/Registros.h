#pragma once
// Records of the timetable model and the constants that give their fields meaning.
//
// Every record but TLineaAux is written byte for byte into the data set file, so its size,
// offsets and padding are a file format (little-endian). The static_asserts below pin them.
// A stored pointer is a 4-byte slot whose value means nothing; the live pointer is held by
// the store beside the array (see Modelo.h: TEntidad::Ocupacion(), TConexion::Lineas()).
// Texts are zero-terminated Windows-1252 bytes.
#include <cstddef>
#include <cstdint>

// ---- Constants ----
constexpr int32_t NO_USADO = 29999;       // free record; absent reference
constexpr int32_t INDETERMINADO = 29998;  // teacher or room left open for the generator ("*")
constexpr int32_t VACIO = -1;             // free occupancy cell, unplaced session, free text slot
constexpr int MAX_DIAS = 7;
constexpr int MAX_HORAS_DIA = 20;
constexpr int CASILLAS_SEMANA = 280;  // 7 x 20 x 2 half hours
constexpr int CAPAS_AULA = 10;        // occupancy layers of a room
constexpr int MAX_PROF_LINEA = 10;
constexpr int MAX_SESIONES_LINEA = 14;
constexpr uint8_t SES_FIJA = 1;
constexpr uint8_t SES_MARCADA = 2;
constexpr uint8_t SES_EN_BUSQUEDA = 4;  // never stored: the writer keeps the two low bits
constexpr int32_t CONEX_NORMAL = 0;
constexpr int32_t CONEX_FLEXIBLE = 1;
constexpr int32_t CONEX_FLEXIBLE_FIJA = 2;
constexpr unsigned char MEDIA = 189;  // half-hour sign in NHORAS, SESI, SESICON

// Grid marks, one byte per half hour. As bytes: '.' < digits < 'a' < 'd' < 'o' < 'p' < 'x' < 'z';
// merging of grids relies on that order.
constexpr char MARCA_LIBRE = '.';
constexpr char MARCA_NO_DESEADA = 'p';
constexpr char MARCA_PROHIBIDA = 'x';
constexpr char MARCA_PROHIBICION_ABSOLUTA = 'z';
constexpr char MARCA_PRINCIPIO = 'a';
constexpr char MARCA_FINAL = 'd';
constexpr char MARCA_OBLIGATORIA = 'o';
constexpr char MARCA_PLAZAS = '1';  // '1' to '9' in room grids: sessions the room takes at once

// An index is real only when it is at most 29997.
constexpr bool EsIndiceReal(int32_t i) { return i >= 0 && i < INDETERMINADO; }

using TCasilla = int32_t;                   // day x HorasDia x 2 + 2 x hour + half
using TCuadro = char[CASILLAS_SEMANA];      // availability grid
using TCodigoPref = char[41];               // 10 items of 4 characters and a terminator

// ---- Records ----

struct TNomAsig {  // subject name
  int32_t Numero;
  char NOMBRE[81];
  char ABREV[11];
  char ABREV8[11];
  int8_t POND;
  char DENIVEL[6];
  char DECURSO[6];
  int32_t COLORFONDO;
  int32_t ESTILOFOND;
  int32_t COLORFUENT;
  int32_t ACTIV;
};

struct TEntidad {  // a group, a teacher or a room
  int32_t Numero;
  int32_t N;
  union {  // first text area, used per kind
    char NOMBRE[81];  // teacher, room
    struct {          // group
      char TURNO[2];
      char NIVEL[6];
      char CURSO[4];
      char GRUPO[2];
      char TUTOR[11];
    };
  };
  char ABREV[11];
  union {
    int32_t MAXHDIA;  // teacher
    int32_t MAXALUM;  // group, room
  };
  int32_t MINHDIA;
  union {  // second text area
    char DEPART[81];   // teacher
    char DESCRIP[81];  // group
    char EDIFICIO;     // room: one character
  };
  TCodigoPref CodigoPref;
  TCuadro Cuadro;
  uint8_t Relleno1[2];
  uint32_t RanuraOcupacion;  // stored pointer slot; the live array is Ocupacion()
  int32_t Reservado1;
  int32_t Reservado2;

  // Occupancy of this record: 280 cells (room: CAPAS_AULA layers of 280), or null when the
  // record is not one of the model's arrays (a copy).
  int32_t* Ocupacion() const;
};

struct TLineaAsig {  // assignment line
  int32_t Numero;
  char ASIG[11];
  char GRUP[11];
  char PROF[11];
  union {  // rooms, packed to the left
    char AULA[5][11];
    struct {
      char AULA0[11];
      char AULA1[11];
      char AULA2[11];
      char AULA3[11];
      char AULA4[11];
    };
  };
  char ACTIV[11];
  uint8_t Relleno1;
  int32_t IdxAsig;
  int32_t IdxGrupo;
  int32_t IdxProf;
  int32_t IdxAula;
  int32_t IdxActiv;
  char EDIFICIO;
  char NHORAS[4];
  char SESI[29];
  int16_t NALUM;
  char TIPO;
  uint8_t Relleno2;
  int16_t NCON;
  int16_t NCONFLEX;
  uint8_t Relleno3[2];
  int16_t NIVELCON;
  char SESICON[29];
  TCodigoPref CodigoPref;
  TCuadro Cuadro;
};

struct TSesion {  // one unit of a session
  int32_t Linea;
  int32_t Asig;
  int32_t Grupo;
  int32_t Prof;
  int32_t ProfElegido;
  int32_t ProfGuardado;
  int32_t Aula;
  int32_t AulaElegida;
  int32_t AulaGuardada;
  int32_t GrupoReal;
  int32_t ProfReal;
  int32_t AulaReal;
  int32_t LineaProfAsig;
  int32_t Siguiente;  // next member of the ring
  uint8_t Marcas;
  uint8_t Relleno1[3];
  int32_t Posicion;  // TCasilla, -1 unplaced
  uint8_t Unidad;    // length in slots
  uint8_t Relleno2[3];
  int32_t NumAlumnos;
  char Tipo;
  uint8_t Relleno3;
  int16_t Desfase;
  int16_t OrdenUnidad;
  int16_t NumUnidades;
  int16_t GrupoUnidades;
  char Edificio;
  uint8_t Relleno4;
  int16_t Conexion;
  int16_t ConexionFlex;
  int16_t NivelCon;
  uint8_t Disgregada;
  uint8_t FilaConex;
  uint8_t ColumnaConex;
  uint8_t Relleno5[3];
  int32_t MarcaRegenerar;
};

struct TTextoLibre {  // free text in a timetable cell
  int16_t Casilla;    // -1 free
  uint8_t Relleno1[2];
  int32_t Prof;
  int32_t Grupo;
  int32_t Aula;
  char Textos[5][26];
  uint8_t Relleno2[2];
};

struct TLineaAsigProf {  // Pr/Gr/As line
  int32_t Numero;
  int32_t IdxAsig;
  char ASIG[11];
  char NIVEL[6];
  char CURSO[4];
  uint8_t Relleno1[3];
  int32_t IdxProf[MAX_PROF_LINEA];
  union {
    char PR[MAX_PROF_LINEA][11];
    struct {
      char PR1[11], PR2[11], PR3[11], PR4[11], PR5[11], PR6[11], PR7[11], PR8[11], PR9[11], PR10[11];
    };
  };
  union {
    uint8_t NGR[MAX_PROF_LINEA];
    struct {
      uint8_t NGR1, NGR2, NGR3, NGR4, NGR5, NGR6, NGR7, NGR8, NGR9, NGR10;
    };
  };
  uint8_t CuentaGrupos[MAX_PROF_LINEA];
  uint8_t Relleno2[2];
};

struct TLineaAsigDepart {  // department planning line
  int32_t Numero;
  uint8_t MARCA;
  char DEPART[41];
  uint8_t Relleno1[2];
  int32_t IdxAsig;
  char ASIG[11];
  char NIVEL[6];
  char CURSO[4];
  char NHORAS[4];
  char SESI[29];
  char TIPO;
  uint8_t Relleno2;
  int32_t NGRUPOS;
  int32_t THORAS;
  char GRUPOS[41];
  uint8_t PROFINDET;
  uint8_t Relleno3[2];
  int32_t IdxProf[MAX_PROF_LINEA];
  union {
    char PR[MAX_PROF_LINEA][11];
    struct {
      char PR1[11], PR2[11], PR3[11], PR4[11], PR5[11], PR6[11], PR7[11], PR8[11], PR9[11], PR10[11];
    };
  };
  uint8_t Relleno4[2];
  union {
    int32_t NGR[MAX_PROF_LINEA];
    struct {
      int32_t NGR1, NGR2, NGR3, NGR4, NGR5, NGR6, NGR7, NGR8, NGR9, NGR10;
    };
  };
  union {
    char GR[MAX_PROF_LINEA][21];
    struct {
      char GR1[21], GR2[21], GR3[21], GR4[21], GR5[21], GR6[21], GR7[21], GR8[21], GR9[21], GR10[21];
    };
  };
  uint8_t Relleno5[2];
};

struct TCeldaDistrib;

struct TConexion {  // one entry per connection number 0 to 999
  uint32_t RanuraLineas;  // stored pointer slot; the live list is Lineas()
  int32_t COLORFONDO;
  int32_t ESTILOFOND;
  int32_t COLORFUENT;
  int32_t Tipo;
  uint32_t RanuraCeldas;  // stored pointer slot; the live matrix is Celdas()
  int32_t Filas;
  int32_t Columnas;

  // Live member list and distribution matrix of an entry of Conexiones or ConexionesPrevias
  // (allocated with new[]; null when none). Only entries of those two tables have them.
  int32_t*& Lineas() const;
  TCeldaDistrib*& Celdas() const;
};

struct TCeldaDistrib {  // one cell of a connection's distribution matrix
  int32_t Linea;
  uint8_t Unidad;
  uint8_t Relleno1;
  int16_t OrdenUnidad;
  int16_t NumUnidades;
  int16_t Desfase;
  int16_t Conexion;
  int16_t GrupoUnidades;
  int32_t Posicion;
  int32_t Sesion;
};

struct TComentarioIndividual {  // comment on one teacher, group or room
  char Tipo;                    // 'P', 'G', 'A'
  uint8_t Relleno1[3];
  int32_t Entidad;  // 29999 free
  char Texto[300];
};

struct TLineaAux {  // per-line working data of a preparation; never stored
  int32_t FilaTabla;
  int32_t LineaProfAsig;
  int32_t NumSesiones;
  int32_t NumSesionesConex;
  int32_t SesionesAsigGrupo;
  int32_t GruposConex;
  char CodigosSesi[15];
  char CodigosConex[29];  // every element a SESICON text can hold: parentheses and dots count too
};

constexpr int MAX_MOVIMIENTOS = 200;
constexpr int MAX_ALTERNATIVAS = 200;
constexpr int32_t SESION_TEXTO_LIBRE = 20000;  // a move's session that stands for a free text

struct TMovimiento {  // one move of an alternative or of the working change list
  int32_t Sesion;            // the ring moved; -1 unused
  int32_t PosicionNueva;     // -1: taken out
  int32_t PosicionAnterior;  // -1: was not placed
};

struct TAlternativa {  // one complete set of moves of the advanced generation; never stored
  TMovimiento Movimientos[MAX_MOVIMIENTOS];
  int32_t NumMovimientos;
  float Huecos;
  float CeldasP;
  float CeldasX;
  float FaltasCodigo;
  float ProfesSinMinimo;
  float FallosPonderacion;
  float DeficitAlternancia;
  float Puntuacion;
};

// A TCeldaDistrib in its initial state.
inline TCeldaDistrib CeldaDistribVacia() {
  TCeldaDistrib c{};
  c.Linea = NO_USADO;
  c.Unidad = 255;
  c.OrdenUnidad = -1;
  c.NumUnidades = -1;
  c.Desfase = 0;
  c.Conexion = static_cast<int16_t>(NO_USADO);
  c.GrupoUnidades = static_cast<int16_t>(NO_USADO);
  c.Posicion = -1;
  c.Sesion = -1;
  return c;
}

// ---- Stored layouts ----
#define VANTOREL_OFS(T, f, o) static_assert(offsetof(T, f) == (o), #T "." #f)

static_assert(sizeof(TNomAsig) == 136);
VANTOREL_OFS(TNomAsig, NOMBRE, 4);
VANTOREL_OFS(TNomAsig, ABREV, 85);
VANTOREL_OFS(TNomAsig, ABREV8, 96);
VANTOREL_OFS(TNomAsig, POND, 107);
VANTOREL_OFS(TNomAsig, DENIVEL, 108);
VANTOREL_OFS(TNomAsig, DECURSO, 114);
VANTOREL_OFS(TNomAsig, COLORFONDO, 120);
VANTOREL_OFS(TNomAsig, ESTILOFOND, 124);
VANTOREL_OFS(TNomAsig, COLORFUENT, 128);
VANTOREL_OFS(TNomAsig, ACTIV, 132);

static_assert(sizeof(TEntidad) == 524);
VANTOREL_OFS(TEntidad, N, 4);
VANTOREL_OFS(TEntidad, NOMBRE, 8);
VANTOREL_OFS(TEntidad, TURNO, 8);
VANTOREL_OFS(TEntidad, NIVEL, 10);
VANTOREL_OFS(TEntidad, CURSO, 16);
VANTOREL_OFS(TEntidad, GRUPO, 20);
VANTOREL_OFS(TEntidad, TUTOR, 22);
VANTOREL_OFS(TEntidad, ABREV, 89);
VANTOREL_OFS(TEntidad, MAXHDIA, 100);
VANTOREL_OFS(TEntidad, MAXALUM, 100);
VANTOREL_OFS(TEntidad, MINHDIA, 104);
VANTOREL_OFS(TEntidad, DEPART, 108);
VANTOREL_OFS(TEntidad, DESCRIP, 108);
VANTOREL_OFS(TEntidad, EDIFICIO, 108);
VANTOREL_OFS(TEntidad, CodigoPref, 189);
VANTOREL_OFS(TEntidad, Cuadro, 230);
VANTOREL_OFS(TEntidad, Relleno1, 510);
VANTOREL_OFS(TEntidad, RanuraOcupacion, 512);
VANTOREL_OFS(TEntidad, Reservado1, 516);
VANTOREL_OFS(TEntidad, Reservado2, 520);

static_assert(sizeof(TLineaAsig) == 520);
VANTOREL_OFS(TLineaAsig, ASIG, 4);
VANTOREL_OFS(TLineaAsig, GRUP, 15);
VANTOREL_OFS(TLineaAsig, PROF, 26);
VANTOREL_OFS(TLineaAsig, AULA0, 37);
VANTOREL_OFS(TLineaAsig, AULA1, 48);
VANTOREL_OFS(TLineaAsig, AULA2, 59);
VANTOREL_OFS(TLineaAsig, AULA3, 70);
VANTOREL_OFS(TLineaAsig, AULA4, 81);
VANTOREL_OFS(TLineaAsig, ACTIV, 92);
VANTOREL_OFS(TLineaAsig, Relleno1, 103);
VANTOREL_OFS(TLineaAsig, IdxAsig, 104);
VANTOREL_OFS(TLineaAsig, IdxGrupo, 108);
VANTOREL_OFS(TLineaAsig, IdxProf, 112);
VANTOREL_OFS(TLineaAsig, IdxAula, 116);
VANTOREL_OFS(TLineaAsig, IdxActiv, 120);
VANTOREL_OFS(TLineaAsig, EDIFICIO, 124);
VANTOREL_OFS(TLineaAsig, NHORAS, 125);
VANTOREL_OFS(TLineaAsig, SESI, 129);
VANTOREL_OFS(TLineaAsig, NALUM, 158);
VANTOREL_OFS(TLineaAsig, TIPO, 160);
VANTOREL_OFS(TLineaAsig, Relleno2, 161);
VANTOREL_OFS(TLineaAsig, NCON, 162);
VANTOREL_OFS(TLineaAsig, NCONFLEX, 164);
VANTOREL_OFS(TLineaAsig, Relleno3, 166);
VANTOREL_OFS(TLineaAsig, NIVELCON, 168);
VANTOREL_OFS(TLineaAsig, SESICON, 170);
VANTOREL_OFS(TLineaAsig, CodigoPref, 199);
VANTOREL_OFS(TLineaAsig, Cuadro, 240);

static_assert(sizeof(TSesion) == 100);
VANTOREL_OFS(TSesion, Asig, 4);
VANTOREL_OFS(TSesion, Grupo, 8);
VANTOREL_OFS(TSesion, Prof, 12);
VANTOREL_OFS(TSesion, ProfElegido, 16);
VANTOREL_OFS(TSesion, ProfGuardado, 20);
VANTOREL_OFS(TSesion, Aula, 24);
VANTOREL_OFS(TSesion, AulaElegida, 28);
VANTOREL_OFS(TSesion, AulaGuardada, 32);
VANTOREL_OFS(TSesion, GrupoReal, 36);
VANTOREL_OFS(TSesion, ProfReal, 40);
VANTOREL_OFS(TSesion, AulaReal, 44);
VANTOREL_OFS(TSesion, LineaProfAsig, 48);
VANTOREL_OFS(TSesion, Siguiente, 52);
VANTOREL_OFS(TSesion, Marcas, 56);
VANTOREL_OFS(TSesion, Relleno1, 57);
VANTOREL_OFS(TSesion, Posicion, 60);
VANTOREL_OFS(TSesion, Unidad, 64);
VANTOREL_OFS(TSesion, NumAlumnos, 68);
VANTOREL_OFS(TSesion, Tipo, 72);
VANTOREL_OFS(TSesion, Desfase, 74);
VANTOREL_OFS(TSesion, OrdenUnidad, 76);
VANTOREL_OFS(TSesion, NumUnidades, 78);
VANTOREL_OFS(TSesion, GrupoUnidades, 80);
VANTOREL_OFS(TSesion, Edificio, 82);
VANTOREL_OFS(TSesion, Conexion, 84);
VANTOREL_OFS(TSesion, ConexionFlex, 86);
VANTOREL_OFS(TSesion, NivelCon, 88);
VANTOREL_OFS(TSesion, Disgregada, 90);
VANTOREL_OFS(TSesion, FilaConex, 91);
VANTOREL_OFS(TSesion, ColumnaConex, 92);
VANTOREL_OFS(TSesion, Relleno5, 93);
VANTOREL_OFS(TSesion, MarcaRegenerar, 96);

static_assert(sizeof(TTextoLibre) == 148);
VANTOREL_OFS(TTextoLibre, Prof, 4);
VANTOREL_OFS(TTextoLibre, Grupo, 8);
VANTOREL_OFS(TTextoLibre, Aula, 12);
VANTOREL_OFS(TTextoLibre, Textos, 16);
VANTOREL_OFS(TTextoLibre, Relleno2, 146);

static_assert(sizeof(TLineaAsigProf) == 204);
VANTOREL_OFS(TLineaAsigProf, IdxAsig, 4);
VANTOREL_OFS(TLineaAsigProf, ASIG, 8);
VANTOREL_OFS(TLineaAsigProf, NIVEL, 19);
VANTOREL_OFS(TLineaAsigProf, CURSO, 25);
VANTOREL_OFS(TLineaAsigProf, IdxProf, 32);
VANTOREL_OFS(TLineaAsigProf, PR1, 72);
VANTOREL_OFS(TLineaAsigProf, PR10, 171);
VANTOREL_OFS(TLineaAsigProf, NGR1, 182);
VANTOREL_OFS(TLineaAsigProf, NGR10, 191);
VANTOREL_OFS(TLineaAsigProf, CuentaGrupos, 192);
VANTOREL_OFS(TLineaAsigProf, Relleno2, 202);

static_assert(sizeof(TLineaAsigDepart) == 564);
VANTOREL_OFS(TLineaAsigDepart, MARCA, 4);
VANTOREL_OFS(TLineaAsigDepart, DEPART, 5);
VANTOREL_OFS(TLineaAsigDepart, IdxAsig, 48);
VANTOREL_OFS(TLineaAsigDepart, ASIG, 52);
VANTOREL_OFS(TLineaAsigDepart, NIVEL, 63);
VANTOREL_OFS(TLineaAsigDepart, CURSO, 69);
VANTOREL_OFS(TLineaAsigDepart, NHORAS, 73);
VANTOREL_OFS(TLineaAsigDepart, SESI, 77);
VANTOREL_OFS(TLineaAsigDepart, TIPO, 106);
VANTOREL_OFS(TLineaAsigDepart, NGRUPOS, 108);
VANTOREL_OFS(TLineaAsigDepart, THORAS, 112);
VANTOREL_OFS(TLineaAsigDepart, GRUPOS, 116);
VANTOREL_OFS(TLineaAsigDepart, PROFINDET, 157);
VANTOREL_OFS(TLineaAsigDepart, IdxProf, 160);
VANTOREL_OFS(TLineaAsigDepart, PR1, 200);
VANTOREL_OFS(TLineaAsigDepart, PR10, 299);
VANTOREL_OFS(TLineaAsigDepart, Relleno4, 310);
VANTOREL_OFS(TLineaAsigDepart, NGR1, 312);
VANTOREL_OFS(TLineaAsigDepart, GR1, 352);
VANTOREL_OFS(TLineaAsigDepart, GR10, 541);
VANTOREL_OFS(TLineaAsigDepart, Relleno5, 562);

static_assert(sizeof(TConexion) == 32);
VANTOREL_OFS(TConexion, COLORFONDO, 4);
VANTOREL_OFS(TConexion, ESTILOFOND, 8);
VANTOREL_OFS(TConexion, COLORFUENT, 12);
VANTOREL_OFS(TConexion, Tipo, 16);
VANTOREL_OFS(TConexion, RanuraCeldas, 20);
VANTOREL_OFS(TConexion, Filas, 24);
VANTOREL_OFS(TConexion, Columnas, 28);

static_assert(sizeof(TCeldaDistrib) == 24);
VANTOREL_OFS(TCeldaDistrib, Unidad, 4);
VANTOREL_OFS(TCeldaDistrib, OrdenUnidad, 6);
VANTOREL_OFS(TCeldaDistrib, NumUnidades, 8);
VANTOREL_OFS(TCeldaDistrib, Desfase, 10);
VANTOREL_OFS(TCeldaDistrib, Conexion, 12);
VANTOREL_OFS(TCeldaDistrib, GrupoUnidades, 14);
VANTOREL_OFS(TCeldaDistrib, Posicion, 16);
VANTOREL_OFS(TCeldaDistrib, Sesion, 20);

static_assert(sizeof(TComentarioIndividual) == 308);
VANTOREL_OFS(TComentarioIndividual, Entidad, 4);
VANTOREL_OFS(TComentarioIndividual, Texto, 8);

#undef VANTOREL_OFS
