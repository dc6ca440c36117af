#include "dataentry/ui/RejillasLineas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "dataentry/TablasLineas.h"
#include "dataentry/ui/Datos.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Registros.h"
#include "model/Traduccion.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"

namespace {

// A look-up column: the rows of `lista` by their abbreviation.
ColumnaRejilla Busqueda(ColumnaRejilla c, Tabla& lista, std::vector<std::string> mostrados) {
  c.TablaBusqueda = &lista;
  c.CampoBusqueda = "ABREV";
  c.CamposMostrados = std::move(mostrados);
  return c;
}

ColumnaRejilla Numero() {
  ColumnaRejilla n{"N", "", 4};
  n.SoloLectura = true;
  return n;
}

// A level or course chosen from the level/course list: the chosen row's other half fills
// its column.
ColumnaRejilla NivelCurso(const char* campo, const char* otro) {
  ColumnaRejilla c{campo};
  c.TablaBusqueda = &DataMod->TablaNivCur;
  c.CampoBusqueda = campo;
  c.CamposMostrados = {"NIVEL", "CURSO"};
  const std::string pareja = otro;
  c.AlCerrar = [pareja](Tabla& nivcur, Tabla& edicion, bool modificado) {
    if (modificado) edicion.Campo(pareja).PonerTexto(nivcur.Campo(pareja).Texto());
  };
  return c;
}

const std::vector<std::string> kAsignatura = {"ABREV", "ABREV8", "NOMBRE"}, kEntidad = {"ABREV", "NOMBRE"};

// The level and course of a group, from the groups' look-up list (its position kept).
void NivelCursoDeGrupo(const std::string& grupo, std::string& nivel, std::string& curso) {
  Tabla& grupos = DataMod->TablaGrupList;
  if (!grupos.Activa()) return;
  const uint32_t marca = grupos.Marcador();
  if (grupos.BuscarClave({grupo})) {
    nivel = grupos.Campo("NIVEL").Texto();
    curso = grupos.Campo("CURSO").Texto();
  }
  grupos.IrAMarcador(marca);
}

// The optional subject catalogue of the converters, when its file is there and it holds
// rows (unfiltered); null otherwise.
Tabla* Catalogo() {
  std::error_code ec;
  if (!std::filesystem::exists(RutaSinCaso(CarpetaVTempConfigurada(), "MatIB.dbf"), ec)) return nullptr;
  Tabla* t = MarcoDatos ? MarcoDatos->TablaMatIB.get() : nullptr;
  if (!t || !t->Activa()) return nullptr;
  t->Filtrar(false);
  return t->Vacia() ? nullptr : t;
}

Filtro DeNivelYCurso(const std::string& nivel, const std::string& curso) {
  return Filtro::Igual("NIVEL", nivel) && Filtro::Igual("CURSO", curso);
}

// The subject look-up of the lines. With the catalogue, it lists the catalogue's subjects of
// the level and course of the line's group (with a group of no level or course, the subject
// names marked as activities); without it, every subject name. With a group on the edited
// row (the lines; the teacher lines and the connections page name none), "Todo" lists every
// row of the list in use again and "Niv<-->NivCur" narrows it, pressed in turn, to the
// subjects of the group's level with its course or with none, and to those of exactly its
// level and course (by DENIVEL and DECURSO, or the catalogue's own NIVEL and CURSO).
Filtro wwDBLookupComboDlgNomAsgEnter(Tabla& edicion, Tabla*& lista, std::vector<ColumnaRejilla::BotonBusqueda>& botones) {
  Tabla& nombres = DataMod->TablaNomAsgList;
  nombres.Filtrar(false);
  // The connections page (the lines view's Tag 4) gives no group: its lines are of many.
  const bool conexion = &edicion == &DataMod->TablaAsigEstruct && edicion.Tag == 4;
  const std::string grupo =
      edicion.ExisteCampo("GRUP") && !conexion ? SinBlancos(edicion.Campo("GRUP").Texto()) : "";
  if (grupo.empty()) return {};
  Filtro filtro;
  if (Tabla* catalogo = Catalogo()) {
    std::string nivel, curso;
    NivelCursoDeGrupo(grupo, nivel, curso);
    if (!nivel.empty() && !curso.empty()) {
      lista = catalogo;
      filtro = DeNivelYCurso(nivel, curso);
    } else {
      filtro = Filtro::Igual("ACTIV", "1");
    }
  }
  const bool propios = lista->ExisteCampo("DENIVEL") && lista->ExisteCampo("DECURSO");
  const std::string campoNivel = propios ? "DENIVEL" : "NIVEL", campoCurso = propios ? "DECURSO" : "CURSO";
  auto vuelta = std::make_shared<int>(0);
  botones.push_back({Traduce("STodo", "Todo"), [vuelta] {
                       *vuelta = 0;
                       return Filtro();
                     }});
  botones.push_back({Traduce("SNivCur", "Niv<-->NivCur"), [vuelta, grupo, campoNivel, campoCurso] {
                       std::string nivel, curso;
                       NivelCursoDeGrupo(grupo, nivel, curso);
                       const Filtro deNivel = Filtro::Igual(campoNivel, nivel);
                       const Filtro filtro = *vuelta == 0 ? deNivel && (Filtro::Igual(campoCurso, "") ||
                                                                        Filtro::Igual(campoCurso, curso))
                                                          : deNivel && Filtro::Igual(campoCurso, curso);
                       *vuelta = 1 - *vuelta;
                       return filtro;
                     }});
  return filtro;
}

// The subject look-up of the department lines: with the catalogue, its subjects of the
// line's level and course (with either empty, the subject names marked as activities);
// without it, every subject name.
Filtro wwDBLookupComboDlgNomAsg2Enter(Tabla& edicion, Tabla*& lista, std::vector<ColumnaRejilla::BotonBusqueda>&) {
  DataMod->TablaNomAsgList.Filtrar(false);
  Tabla* catalogo = Catalogo();
  if (!catalogo) return {};
  const std::string nivel = SinBlancos(edicion.Campo("NIVEL").Texto()), curso = SinBlancos(edicion.Campo("CURSO").Texto());
  if (nivel.empty() || curso.empty()) return Filtro::Igual("ACTIV", "1");
  lista = catalogo;
  return DeNivelYCurso(nivel, curso);
}

// The activity look-up lists only the subject names marked as activities.
Filtro AbrirActividades(Tabla&, Tabla*&, std::vector<ColumnaRejilla::BotonBusqueda>&) { return Filtro::Igual("ACTIV", "1"); }

// A look-up column of subject names, listing what `abrir` chooses.
ColumnaRejilla Nombres(const char* campo, decltype(ColumnaRejilla::AlAbrir) abrir) {
  ColumnaRejilla c = Busqueda({campo}, DataMod->TablaNomAsgList, kAsignatura);
  c.AlAbrir = std::move(abrir);
  return c;
}

}  // namespace

std::vector<ColumnaRejilla> ColumnasLineas() {
  TDataMod& dm = *DataMod;
  std::vector<ColumnaRejilla> c = {Numero(), Nombres("ASIG", wwDBLookupComboDlgNomAsgEnter),
                                   Busqueda({"GRUP"}, dm.TablaGrupList, {"ABREV"}),
                                   Busqueda({"PROF"}, dm.TablaProfList, kEntidad)};
  for (int k = 0; k < 5; ++k) {
    ColumnaRejilla sala = Busqueda({"AULA" + std::to_string(k)}, dm.TablaAulaList, kEntidad);
    sala.Visible = k == 0 || AulasAlter;
    c.push_back(sala);
  }
  std::vector<ColumnaRejilla> resto = {
      {"EDIFICIO", "", 3}, Nombres("ACTIV", AbrirActividades),
      {"NALUM", "", 4},    {"NHORAS", "", 4},
      {"SESI", "", 12},    {"TIPO", "", 3},
      {"NCON", "", 4},     {"SESICON", "", 10},
      {"NCONFLEX", "", 4}, {"NIVELCON", "", 4},
  };
  for (ColumnaRejilla& col : resto)
    if (col.Campo == "NCONFLEX" || col.Campo == "NIVELCON") col.Visible = ConexFlex != 0;
  c.insert(c.end(), resto.begin(), resto.end());
  return c;
}

std::vector<ColumnaRejilla> ColumnasAsigProf() {
  TDataMod& dm = *DataMod;
  std::vector<ColumnaRejilla> c = {Numero(), Nombres("ASIG", wwDBLookupComboDlgNomAsgEnter),
                                   NivelCurso("NIVEL", "CURSO"), NivelCurso("CURSO", "NIVEL")};
  for (int k = 1; k <= MAX_PROF_LINEA; ++k) {
    c.push_back(Busqueda({"PR" + std::to_string(k)}, dm.TablaProfList, kEntidad));
    c.push_back({"NGR" + std::to_string(k), "", 3});
  }
  return c;
}

std::vector<ColumnaRejilla> ColumnasDepart() {
  TDataMod& dm = *DataMod;
  ColumnaRejilla horas{"THORAS", "", 6}, tipo{"TIPO", "", 3};
  horas.SoloLectura = true;
  tipo.Valores = {" ", "G", "B"};
  std::vector<ColumnaRejilla> c = {Numero(),
                                   {"MARCA"},
                                   Nombres("ASIG", wwDBLookupComboDlgNomAsg2Enter),
                                   NivelCurso("NIVEL", "CURSO"),
                                   NivelCurso("CURSO", "NIVEL"),
                                   {"NHORAS", "", 4},
                                   {"SESI", "", 10},
                                   tipo,
                                   {"NGRUPOS", "", 5},
                                   horas,
                                   {"GRUPOS", "", 16},
                                   {"PROFINDET"}};
  for (int k = 1; k <= MAX_PROF_LINEA; ++k) {
    const std::string n = std::to_string(k);
    c.push_back(Busqueda({"PR" + n}, dm.TablaProfList, kEntidad));
    c.push_back({"NGR" + n, "", 3});
    c.push_back({"GR" + n, "", 8});
  }
  return c;
}

// ------------------------------------------------------------------------------ key filter

QWidget* DelegadoLineas::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                                      const QModelIndex& indice) const {
  QWidget* editor = DelegadoRejilla::createEditor(padre, opcion, indice);
  auto* modelo = qobject_cast<const ModeloTabla*>(indice.model());
  if (auto* linea = qobject_cast<QLineEdit*>(editor); linea && modelo) {
    linea->setProperty("campoLinea", QString::fromStdString(modelo->Columnas()[size_t(indice.column())].Campo));
    linea->installEventFilter(const_cast<DelegadoLineas*>(this));
  }
  return editor;
}

bool DelegadoLineas::eventFilter(QObject* objeto, QEvent* evento) {
  auto* linea = qobject_cast<QLineEdit*>(objeto);
  if (linea && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const std::string texto = ACp1252(tecla->text());
    if (texto.size() == 1 && static_cast<unsigned char>(texto[0]) >= ' ') {
      const char entra = TeclaLinea(linea->property("campoLinea").toString().toStdString(), texto[0]);
      if (entra == 0) return true;
      if (entra != texto[0]) {
        linea->insert(DesdeCp1252(std::string(1, entra)));
        return true;
      }
    }
  }
  return DelegadoRejilla::eventFilter(objeto, evento);
}
