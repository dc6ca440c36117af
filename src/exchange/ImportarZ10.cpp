/*
 * Imports five tables from the Import folder under the program directory into new working tables:
 * assignment lines, subject names, groups, teachers and rooms, in the order of kBloques. A missing
 * file is skipped. Each present file has its fields demanded and its rows capped, then one record
 * per row is added, filled and saved. Instalar runs only after every present table was read.
 */
#include "exchange/ImportarZ10.h"

#include "exchange/TablasImportacion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Rutas.h"
#include "shell/TablasTrabajo.h"

namespace {

void ImportarLineas(TablaOrigen& o, Tabla& t) {
  o.Exigir({"ASIG", "PROF", "GRUP", "AULA", "NHORAS", "SESI", "TIPO", "NCON", "SESICON", "EDIFICIO", "PREF"});
  o.LimitarFilas(MaxLineasAsig);
  // NCONFLEX is the only optional line field; all the others are demanded above.
  const bool flexible = o.Tiene("NCONFLEX");
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    // N from 1 and ID from 0 follow the row order.
    t.Campo("N").PonerEntero(i + 1);
    t.Campo("ID").PonerEntero(i);
    CopiarCampos(o, t, {"ASIG", "PROF", "GRUP"});
    CopiarTexto(o, "AULA", t, "AULA0");
    t.Campo("NALUM").PonerTexto("0");
    PonerHorasSesiones(o, t, "NHORAS", "SESI");
    CopiarTexto(o, "TIPO", t, "TIPO");
    t.Campo("NCON").PonerTexto(o.Conexion("NCON"));
    // The connected sessions text is cut to 14 characters rather than refused.
    t.Campo("SESICON").PonerTexto(o.TextoRecortado("SESICON", 14));
    if (flexible) t.Campo("NCONFLEX").PonerTexto(o.Conexion("NCONFLEX"));
    CopiarCampos(o, t, {"EDIFICIO", "PREF"});
    CopiarCuadros(o, t);
    t.Grabar();
  }
}

void ImportarNombresAsig(TablaOrigen& o, Tabla& t) {
  o.Exigir({"NOMBRE", "ABREV", "ABREV8"});
  o.LimitarFilas(MaxNomAsig);
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NuevoNombreAsig(t, i);
    CopiarDescripcion(o, "NOMBRE", t, "NOMBRE");
    CopiarClave(o, "ABREV", t, "ABREV");
    CopiarTexto(o, "ABREV8", t, "ABREV8");
    t.Grabar();
  }
}

void ImportarGrupos(TablaOrigen& o, Tabla& t) {
  // Unlike the converter's groups, these bring their own MAXALUM, PREF, CUAD1 and CUAD2, so all of
  // them are demanded rather than filled in.
  o.Exigir({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "MAXALUM", "PREF", "CUAD1", "CUAD2"});
  o.LimitarFilas(MaxGrupos);
  const bool descripcion = o.Tiene("DESCRIP");
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NumerarEntidad(t, i);
    CopiarClave(o, "ABREV", t, "ABREV");
    CopiarCampos(o, t, {"TURNO", "NIVEL", "CURSO", "GRUPO", "PREF"});
    t.Campo("MAXALUM").PonerEntero(o.Cantidad("MAXALUM"));
    CopiarCuadros(o, t);
    if (descripcion) CopiarDescripcion(o, "DESCRIP", t, "DESCRIP");
    t.Grabar();
  }
}

void ImportarProfesores(TablaOrigen& o, Tabla& t) {
  o.Exigir({"ABREV", "NOMBRE", "DEPART", "MAXHDIA", "MINHDIA", "PREF", "CUAD1", "CUAD2"});
  o.LimitarFilas(MaxProfesores);
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NumerarEntidad(t, i);
    CopiarClave(o, "ABREV", t, "ABREV");
    CopiarTexto(o, "PREF", t, "PREF");
    CopiarDescripcion(o, "NOMBRE", t, "NOMBRE");
    CopiarDescripcion(o, "DEPART", t, "DEPART");
    const int64_t maximo = o.Cantidad("MAXHDIA"), minimo = o.Cantidad("MINHDIA");
    // A zero daily maximum or minimum is taken as unset and replaced by 5 and 2.
    t.Campo("MAXHDIA").PonerEntero(maximo ? maximo : 5);
    t.Campo("MINHDIA").PonerEntero(minimo ? minimo : 2);
    CopiarCuadros(o, t);
    t.Grabar();
  }
}

void ImportarAulas(TablaOrigen& o, Tabla& t) {
  o.Exigir({"ABREV", "NOMBRE", "EDIFICIO", "MAXALUM", "PREF", "CUAD1", "CUAD2"});
  o.LimitarFilas(MaxAulas);
  for (int i = 0; !o.Eof(); o.Siguiente(), ++i) {
    t.Anadir();
    NumerarEntidad(t, i);
    CopiarClave(o, "ABREV", t, "ABREV");
    CopiarCampos(o, t, {"EDIFICIO", "PREF"});
    CopiarDescripcion(o, "NOMBRE", t, "NOMBRE");
    t.Campo("MAXALUM").PonerEntero(o.Cantidad("MAXALUM"));
    CopiarCuadros(o, t);
    t.Grabar();
  }
}

struct Bloque {
  const char* archivo;
  EstructuraTabla (*estructura)();
  void (*importar)(TablaOrigen&, Tabla&);
};
// Each block fills its own new table, so this order only decides which file's rejection is met
// first; later files are then not read.
constexpr Bloque kBloques[] = {{"ASIG", EstructuraAsig, ImportarLineas},
                               {"NOMASG", EstructuraNomAsg, ImportarNombresAsig},
                               {"GRUP", EstructuraGrup, ImportarGrupos},
                               {"prof", EstructuraProf, ImportarProfesores},
                               {"aula", EstructuraAula, ImportarAulas}};

}  // namespace

std::vector<TextoCortado> ImportarDatosGestionZ10() {
  const std::string carpeta = RutaSinCaso(DirPrograma, "Import");
  TablasNuevas nuevas;
  for (const Bloque& b : kBloques) {
    if (!TablaOrigen::Existe(carpeta, b.archivo)) continue;
    TablaOrigen origen(carpeta, b.archivo);
    b.importar(origen, nuevas.Tabla(b.estructura()));
    nuevas.Anotar(origen);
  }
  nuevas.Instalar();
  return nuevas.Cortados();
}
