/*
 * Reads the converter tables from the VTEMP folder into fresh working tables held by a
 * TablasNuevas. The four lists come first, through the kListas rows of file, structure and row
 * importer, then the ASIGT lines, then the day and hour names of DIASHORAST into a copy of the
 * model's names. Each importer first demands its required fields and caps the row count, then
 * adds, fills and saves one record per source row. The copied names are written back to
 * NombresDias and TablaHoras only after nuevas.Instalar() returns, so a table rejected anywhere
 * before leaves them as they were.
 */
#include "exchange/ImportarGestion.h"

#include <cstring>

#include "exchange/TablasImportacion.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "platform/Rutas.h"
#include "shell/TablasTrabajo.h"

namespace {

void ImportarNombresAsig(TablaOrigen& o, Tabla& t) {
  o.Exigir({"NOMBRE", "COD", "CODLARGO"});
  o.LimitarFilas(MaxNomAsig);
  // Optional columns are probed once before the loop; ACTIV gets 1 only when the table has ESTAREA
  // and the row's value is true, else 0.
  const bool nivel = o.Tiene("DENIVEL"), curso = o.Tiene("DECURSO"), tarea = o.Tiene("ESTAREA");
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NuevoNombreAsig(t, i);
    CopiarDescripcion(o, "NOMBRE", t, "NOMBRE");
    CopiarClave(o, "COD", t, "ABREV");
    CopiarTexto(o, "CODLARGO", t, "ABREV8");
    t.Campo("ACTIV").PonerEntero(tarea && o.Logico("ESTAREA") ? 1 : 0);
    if (nivel) CopiarTexto(o, "DENIVEL", t, "DENIVEL");
    if (curso) CopiarTexto(o, "DECURSO", t, "DECURSO");
    t.Grabar();
  }
}

void ImportarGrupos(TablaOrigen& o, Tabla& t) {
  o.Exigir({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"});
  o.LimitarFilas(MaxGrupos);
  const bool alumnos = o.Tiene("MAXALUM"), descripcion = o.Tiene("DESCRIP"), tutor = o.Tiene("TUTOR");
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NumerarEntidad(t, i);
    CopiarClave(o, "ABREV", t, "ABREV");
    CopiarCampos(o, t, {"TURNO", "NIVEL", "CURSO", "GRUPO"});
    if (alumnos) t.Campo("MAXALUM").PonerEntero(o.Cantidad("MAXALUM"));
    CuadrosLibres(t);
    if (descripcion) CopiarDescripcion(o, "DESCRIP", t, "DESCRIP");
    if (tutor) CopiarTexto(o, "TUTOR", t, "TUTOR");
    t.Grabar();
  }
}

void ImportarProfesores(TablaOrigen& o, Tabla& t) {
  o.Exigir({"ABREV", "NOMBRE", "DEPART"});
  o.LimitarFilas(MaxProfesores);
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NumerarEntidad(t, i);
    CopiarClave(o, "ABREV", t, "ABREV");
    CopiarDescripcion(o, "NOMBRE", t, "NOMBRE");
    CopiarDescripcion(o, "DEPART", t, "DEPART");
    // The converter's teacher table carries no daily limits, so every imported teacher starts with
    // at most 5 and at least 2 hours a day.
    t.Campo("MAXHDIA").PonerEntero(5);
    t.Campo("MINHDIA").PonerEntero(2);
    CuadrosLibres(t);
    t.Grabar();
  }
}

void ImportarAulas(TablaOrigen& o, Tabla& t) {
  o.Exigir({"ABREV", "NOMBRE", "EDIFICIO"});
  o.LimitarFilas(MaxAulas);
  const bool alumnos = o.Tiene("MAXALUM");
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NumerarEntidad(t, i);
    CopiarClave(o, "ABREV", t, "ABREV");
    CopiarTexto(o, "EDIFICIO", t, "EDIFICIO");
    CopiarDescripcion(o, "NOMBRE", t, "NOMBRE");
    if (alumnos) t.Campo("MAXALUM").PonerEntero(o.Cantidad("MAXALUM"));
    CuadrosLibres(t);
    t.Grabar();
  }
}

void ImportarLineas(TablaOrigen& o, Tabla& t) {
  o.Exigir({"CASIG", "CPROF", "CGRUP", "CAULA", "HORAS", "SESIONES"});
  o.LimitarFilas(MaxLineasAsig);
  const bool tarea = o.Tiene("CTAREA"), conexion = o.Tiene("NCONEX");
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    // N counts from 1 and ID from 0 in row order: the third row gets N 3 and ID 2.
    t.Campo("N").PonerEntero(i + 1);
    t.Campo("ID").PonerEntero(i);
    CopiarTexto(o, "CASIG", t, "ASIG");
    CopiarTexto(o, "CPROF", t, "PROF");
    CopiarTexto(o, "CGRUP", t, "GRUP");
    CopiarTexto(o, "CAULA", t, "AULA0");
    if (tarea) CopiarTexto(o, "CTAREA", t, "ACTIV");
    else t.Campo("ACTIV").PonerTexto("");
    t.Campo("NALUM").PonerTexto("0");
    // The sessions text that PonerHorasSesiones writes is reused as the connected sessions text,
    // but only for a line with a connection number; an unconnected line keeps SESICON unset.
    std::string sesiones = PonerHorasSesiones(o, t, "HORAS", "SESIONES");
    std::string ncon = conexion ? o.Conexion("NCONEX") : "";
    t.Campo("NCON").PonerTexto(ncon);
    if (!ncon.empty()) t.Campo("SESICON").PonerTexto(sesiones);
    t.Grabar();
  }
}

// The day names and half-hour rows the converter names, over a copy of the model's.
struct NombresSemana {
  char dias[7][LARGO_PALABRA];
  THora horas[FILAS_HORA];
};

void ImportarDiasHoras(TablaOrigen& o, NombresSemana& n) {
  o.Exigir({"DIA", "TEXTODIA", "HORA", "HORADESDE", "MINUTOS"});
  const bool textoHora = o.Tiene("TEXTOHOR");
  // Without half hours HORA counts whole periods, each the first half-hour row of its hour.
  const int paso = MediasHoras ? 1 : 2;
  for (; !o.Eof(); o.Siguiente()) {
    // A day outside 1..7 or with empty text leaves that day's name as it was, but the same row's
    // hour columns are still read.
    std::optional<int64_t> dia = LeerEntero(o.Texto("DIA"));
    std::string textoDia = o.TextoRecortado("TEXTODIA", LARGO_PALABRA - 1);
    if (dia && *dia >= 1 && *dia <= 7 && !textoDia.empty()) PonerCadena(n.dias[*dia - 1], textoDia);
    std::optional<int64_t> hora = LeerEntero(o.Texto("HORA"));
    // Rows beyond the day's half-hour rows (2 * HorasDia) or beyond the table are skipped. With
    // paso 2, HORA 3 lands on row 4; with half hours it lands on row 2.
    if (!hora || *hora < 1 || (*hora - 1) * paso >= 2 * HorasDia || (*hora - 1) * paso >= FILAS_HORA) continue;
    THora& fila = n.horas[(*hora - 1) * paso];
    // Blank texts, starts and lengths keep the model's value for that row.
    std::string texto = textoHora ? o.TextoRecortado("TEXTOHOR", sizeof fila.Texto - 1) : "";
    if (!texto.empty()) PonerCadena(fila.Texto, texto);
    if (std::string desde = o.TextoRecortado("HORADESDE", sizeof fila.Inicio - 1); !desde.empty()) PonerInicioHora(fila, desde);
    if (std::string minutos = o.TextoRecortado("MINUTOS", sizeof fila.Duracion - 1); !minutos.empty())
      PonerDuracionHora(fila, minutos);
  }
}

// The list tables in their order, each into its new working table.
struct Lista {
  const char* archivo;
  EstructuraTabla (*estructura)();
  void (*importar)(TablaOrigen&, Tabla&);
};
constexpr Lista kListas[] = {{"AsigNomt", EstructuraNomAsg, ImportarNombresAsig},
                             {"GRUPOST", EstructuraGrup, ImportarGrupos},
                             {"proft", EstructuraProf, ImportarProfesores},
                             {"AULAT", EstructuraAula, ImportarAulas}};

}  // namespace

void ImportarListas(TablasNuevas& nuevas) {
  for (const Lista& l : kListas) {
    // A list whose file is missing is skipped and gets no new table.
    if (!TablaOrigen::Existe(CarpetaVTemp(), l.archivo)) continue;
    TablaOrigen origen(CarpetaVTemp(), l.archivo);
    l.importar(origen, nuevas.Tabla(l.estructura()));
    nuevas.Anotar(origen);
  }
}

std::vector<TextoCortado> ImportarDatosGestion() {
  TablasNuevas nuevas;
  ImportarListas(nuevas);
  if (TablaOrigen::Existe(CarpetaVTemp(), "ASIGT")) {
    TablaOrigen asigt(CarpetaVTemp(), "ASIGT");
    ImportarLineas(asigt, nuevas.Tabla(EstructuraAsig()));
    nuevas.Anotar(asigt);
  }
  NombresSemana semana;
  // Start from the model's names so that days and rows DIASHORAST does not name keep their current
  // text.
  std::memcpy(semana.dias, NombresDias, sizeof semana.dias);
  std::memcpy(semana.horas, TablaHoras, sizeof semana.horas);
  if (TablaOrigen::Existe(CarpetaVTemp(), "DIASHORAST")) {
    TablaOrigen dias(CarpetaVTemp(), "DIASHORAST");
    ImportarDiasHoras(dias, semana);
    nuevas.Anotar(dias);
  }
  nuevas.Instalar();
  // Only after Instalar, so that a rejection earlier in the import leaves the model's week names
  // untouched.
  std::memcpy(NombresDias, semana.dias, sizeof semana.dias);
  std::memcpy(TablaHoras, semana.horas, sizeof semana.horas);
  return nuevas.Cortados();
}
