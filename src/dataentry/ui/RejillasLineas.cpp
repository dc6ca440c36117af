#include "dataentry/ui/RejillasLineas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "dataentry/TablasLineas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Registros.h"
#include "model/Traduccion.h"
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

// The subject look-up lists every subject name. With a group on the edited row (the lines;
// the teacher and department lines name none), "Todo" lists them all again and
// "Niv<-->NivCur" narrows the list, pressed in turn, to the subjects of the group's level
// with its course or with none, and to those of exactly its level and course.
Filtro AbrirAsignaturas(Tabla& edicion, std::vector<ColumnaRejilla::BotonBusqueda>& botones) {
  DataMod->TablaNomAsgList.Filtrar(false);
  const std::string grupo = edicion.ExisteCampo("GRUP") ? SinBlancos(edicion.Campo("GRUP").Texto()) : "";
  if (grupo.empty()) return {};
  auto vuelta = std::make_shared<int>(0);
  botones.push_back({Traduce("STodo", "Todo"), [vuelta] {
                       *vuelta = 0;
                       return Filtro();
                     }});
  botones.push_back({Traduce("SNivCur", "Niv<-->NivCur"), [vuelta, grupo] {
                       std::string nivel, curso;
                       NivelCursoDeGrupo(grupo, nivel, curso);
                       const Filtro deNivel = Filtro::Igual("DENIVEL", nivel);
                       const Filtro filtro = *vuelta == 0
                                                 ? deNivel && (Filtro::Igual("DECURSO", "") || Filtro::Igual("DECURSO", curso))
                                                 : deNivel && Filtro::Igual("DECURSO", curso);
                       *vuelta = 1 - *vuelta;
                       return filtro;
                     }});
  return {};
}

// The activity look-up lists only the subject names marked as activities.
Filtro AbrirActividades(Tabla&, std::vector<ColumnaRejilla::BotonBusqueda>&) { return Filtro::Igual("ACTIV", "1"); }

// A look-up column of subject names, listing what `abrir` chooses.
ColumnaRejilla Nombres(const char* campo, decltype(ColumnaRejilla::AlAbrir) abrir) {
  ColumnaRejilla c = Busqueda({campo}, DataMod->TablaNomAsgList, kAsignatura);
  c.AlAbrir = std::move(abrir);
  return c;
}

}  // namespace

std::vector<ColumnaRejilla> ColumnasLineas() {
  TDataMod& dm = *DataMod;
  std::vector<ColumnaRejilla> c = {Numero(), Nombres("ASIG", AbrirAsignaturas),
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
  std::vector<ColumnaRejilla> c = {Numero(), Nombres("ASIG", AbrirAsignaturas),
                                   NivelCurso("NIVEL", "CURSO"), NivelCurso("CURSO", "NIVEL")};
  for (int k = 1; k <= MAX_PROF_LINEA; ++k) {
    c.push_back(Busqueda({"PR" + std::to_string(k)}, dm.TablaProfList, kEntidad));
    c.push_back({"NGR" + std::to_string(k), "", 3});
  }
  return c;
}

std::vector<ColumnaRejilla> ColumnasDepart() {
  TDataMod& dm = *DataMod;
  ColumnaRejilla horas{"THORAS", "", 6};
  horas.SoloLectura = true;
  std::vector<ColumnaRejilla> c = {Numero(),
                                   {"MARCA"},
                                   Nombres("ASIG", AbrirAsignaturas),
                                   NivelCurso("NIVEL", "CURSO"),
                                   NivelCurso("CURSO", "NIVEL"),
                                   {"NHORAS", "", 4},
                                   {"SESI", "", 10},
                                   {"TIPO", "", 3},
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
