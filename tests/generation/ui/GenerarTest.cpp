// Runs driven through the real run dialog, offscreen, on a small school: start, stop and
// resume, skip, the end of the run, the conditions and weights the dialog hands to the
// engine, and the incidents listed when it closes.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "generation/ColegioPrueba.h"
#include "generation/PesosGeneracion.h"
#include "generation/TablaInciden.h"
#include "generation/ui/AsistenteGenerar.h"
#include "generation/ui/generar.h"
#include "generation/ui/inciden.h"
#include "model/Error.h"
#include "generation/Modos.h"
#include "model/Globales.h"
#include "model/Ocupacion.h"
#include "model/Traduccion.h"
#include "shell/ArchivoDatos.h"
#include "solutions/VistaHorario.h"
#include "platform/Sonido.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "support/TestSupport.h"

namespace {

class GenerarDialogo : public ColegioPrueba {
 protected:
  void SetUp() override {
    ColegioPrueba::SetUp();
    dirGuardado_ = DirPrograma;
    DirPrograma = dir_.str();
    for (const char* f : {"nodos1.tvw", "nodos2.tvw"})
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + f, dir_.ruta() / f);
    HayErrores = 0;
    TiempoParada = 10;
    TiempoMaxSesion = 0;
    InstalarReproductor([this](const std::string& ruta) { sonidos.push_back(std::filesystem::path(ruta).filename()); });
    InstalarBombeo([] { QCoreApplication::processEvents(); });
  }
  void TearDown() override {
    InstalarEjecutorModal(nullptr);
    InstalarReproductor(nullptr);
    DirPrograma = dirGuardado_;
    ColegioPrueba::TearDown();
  }
  // Each modal window goes to `paso` in turn (shown, as the user would see it).
  void AlMostrar(std::function<int(QDialog&)> paso) {
    InstalarEjecutorModal([this, paso](QDialog& d) {
      ventanas.push_back(d.objectName().toStdString());
      d.show();
      const int r = paso(d);
      d.hide();
      return r;
    });
  }
  static QString Texto(QDialog& d, const char* nombre) { return d.findChild<QLabel*>(nombre)->text(); }
  static bool Visible(QDialog& d, const char* nombre) { return d.findChild<QPushButton*>(nombre)->isVisible(); }

  CarpetaTemporal dir_;
  std::string dirGuardado_;
  std::vector<std::string> sonidos, ventanas;
};

TEST_F(GenerarDialogo, SinLineasOConErroresNoHayDialogo) {
  AlMostrar([](QDialog&) { return 2; });
  LanzarGeneracion("PonerTodas");
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "No hay asignaturas para colocar.");
  Colegio();
  HayErrores = 1;
  LanzarGeneracion("PonerTodas");
  EXPECT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_TRUE(ventanas.empty());
}

// When the checks refuse the run, the dialog closes with nothing more to say: the findings
// stand in the errors table (the main window then shows the data and the list).
TEST_F(GenerarDialogo, SiLasComprobacionesDetienenLaGeneracionElDialogoSeCierra) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    int32_t hayErrores;
  } casos[] = {
      // A group that may only be taught in Monday's first two hours: a warning with a row.
      {"advertencia", [] {
         for (int c = 4; c < 280; ++c) Grupos[0].Cuadro[c] = 'x';
         EncolarBoton(BotonSi);  // " ¿ HACER COMPROBACIONES ? "
       },
       1},
      // No subject at all: the checks refuse without a finding.
      {"sin asignaturas", [] {
         for (int32_t i = 0; i < NumNomAsig; ++i) NomAsigs[i].Numero = NO_USADO;
         NumNomAsig = 0;
       },
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ColegioPrueba::SetUp();
    HayErrores = 0;
    Colegio();
    c.preparar();
    int resultado = -1;
    QString banda;
    AlMostrar([&](QDialog& d) {
      static_cast<TFormGenerar&>(d).BGenerar->click();
      resultado = PanelGeneracion.ResultadoModal;
      banda = Texto(d, "labTextoGen");
      return d.result();
    });
    LanzarGeneracion("PonerTodas");
    EXPECT_EQ(resultado, 2);
    EXPECT_FALSE(PanelGeneracion.Terminada);
    EXPECT_EQ(HayErrores, c.hayErrores);
    EXPECT_FALSE(banda.contains(QString::fromUtf8("detenido")));
    for (const PeticionDialogo& p : PeticionesHechas()) {
      EXPECT_EQ(p.texto.find("detenido la generaci"), std::string::npos) << p.texto;
      EXPECT_EQ(p.texto.find("No hay sesiones que colocar"), std::string::npos) << p.texto;
    }
  }
}

// The mini-grid shows the groups in the order of the groups' table, and the solution windows
// read the same rows.
TEST_F(GenerarDialogo, LasFilasDelCuadritoSiguenLaTablaDeGrupos) {
  Colegio();
  InstalarLectorIdsTabla([](const std::string& tabla) -> std::optional<std::vector<int32_t>> {
    if (tabla == TABLA_GRUPOS) return std::vector<int32_t>{2, 0, 1};
    return IdsTablaSegunModelo(tabla);
  });
  PublicarFilasEntidades({});
  int alto = 0;
  AlMostrar([&](QDialog& d) {
    alto = d.findChild<QWidget*>("DGCuadritos")->height();
    static_cast<TFormGenerar&>(d).BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  InstalarLectorIdsTabla(nullptr);
  ASSERT_EQ(NumFilasEntidades, 3);
  EXPECT_EQ(std::vector<int32_t>(FilasEntidades, FilasEntidades + 4), (std::vector<int32_t>{2, 0, 1, -1}));
  EXPECT_EQ(alto, 9);  // three rows of three pixels
}

TEST_F(GenerarDialogo, UnaGeneracionCompletaHastaElFin) {
  Colegio();
  AlMostrar([](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    EXPECT_TRUE(Visible(d, "BGenerar"));
    EXPECT_TRUE(Visible(d, "BSalir"));
    EXPECT_FALSE(Visible(d, "BParar"));
    EXPECT_EQ(g.TreeCondiciones->topLevelItemCount(), 9);  // the normal tree
    g.BGenerar->click();
    EXPECT_TRUE(PanelGeneracion.Terminada);
    EXPECT_EQ(Texto(d, "labSinColSes"), "0");
    EXPECT_EQ(Texto(d, "labActSes"), "0");
    EXPECT_TRUE(Texto(d, "labTextoGen").contains("F I N"));
    EXPECT_TRUE(Visible(d, "BSalir"));
    EXPECT_FALSE(Visible(d, "BGenerar"));
    EXPECT_FALSE(Visible(d, "BParar"));
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  EXPECT_EQ(ventanas, std::vector<std::string>{"FormGenerar"});
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(sonidos, (std::vector<std::string>{"eureka.wav", "eureka.wav"}));
  EXPECT_NE(respaldo.find("RESPALDO.DAT"), std::string::npos);
  EXPECT_EQ(FormGenerar, nullptr);
  EXPECT_FALSE(EnganchesGeneracion.LeerCondiciones);  // the dialog's hooks are gone
}

// The advanced generation counts in "Combinaciones encontradas" the alternatives it records
// for the ring in hand: at the end of the run, those of the last ring.
TEST_F(GenerarDialogo, LaGeneracionAvanzadaCuentaLasCombinacionesEncontradas) {
  Colegio();
  GeneracionAvanzada = 1;
  MostrarCambios = 0;
  QString encontradas;
  AlMostrar([&](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    g.BGenerar->click();
    EXPECT_TRUE(PanelGeneracion.Terminada);
    encontradas = Texto(d, "labCombEncontradas");
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  GeneracionAvanzada = 0;
  EXPECT_GT(NumAlternativas, 0);
  EXPECT_EQ(encontradas, QString::number(NumAlternativas));
}

// In English the run's end banner is still its own text, and the alternation options keep
// the tree file's texts; the other groups' options are translated.
TEST_F(GenerarDialogo, ElRotuloFinalYLasOpcionesDeAlternanciaNoSeTraducen) {
  Colegio();
  std::ofstream(dir_.str() + "/Ingles.IDI", std::ios::binary)
      << "[Otros]\nSFinGeneracion= \\n* * *   E N D   * * * \nSNo=No\nSSi=Yes\nSObl=Compulsory\n"
         "SAbsoluta=Absolute\nSGenParAltern=Alternation\nSGenParPonder=Weighting\n";
  Idioma = "Ingles";
  AbrirArchivoIdioma();
  std::vector<QString> ponderacion, alternancia;
  QString fin;
  AlMostrar([&](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    for (int i = 0; i < g.TreeCondiciones->topLevelItemCount(); ++i) {
      QTreeWidgetItem* grupo = g.TreeCondiciones->topLevelItem(i);
      auto* opciones = grupo->text(0) == "Weighting" ? &ponderacion : grupo->text(0) == "Alternation" ? &alternancia : nullptr;
      for (int k = 0; opciones && k < grupo->childCount(); ++k) opciones->push_back(grupo->child(k)->text(0));
    }
    g.BGenerar->click();
    fin = Texto(d, "labTextoGen");
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  CerrarArchivoIdioma();
  Idioma = "Castellano";
  EXPECT_EQ(fin, " \n* * *   F I N   * * * ");
  EXPECT_EQ(ponderacion, (std::vector<QString>{"No", "Yes", "Compulsory"}));
  EXPECT_EQ(alternancia, (std::vector<QString>{"No", "Si", "Obligatoria", "Absoluta"}));
}

// A damaged weights table no longer keeps the run dialog from opening.
TEST_F(GenerarDialogo, UnaTablaDePesosDanadaNoImpideAbrirElDialogo) {
  Colegio();
  std::ofstream(dir_.str() + "/confgen.DBF", std::ios::binary) << "roto";
  QString descripcion;
  AlMostrar([&](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    descripcion = g.wwDBEditConfGen->toPlainText();
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  EXPECT_EQ(ventanas, std::vector<std::string>{"FormGenerar"});
  EXPECT_TRUE(descripcion.contains("50,20,10,50,5")) << descripcion.toStdString();
  ASSERT_FALSE(PeticionesHechas().empty());
  EXPECT_NE(PeticionesHechas()[0].texto.find("confgen.DBF.danada"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir_.ruta() / "confgen.DBF.danada"));
}

TEST_F(GenerarDialogo, PararDuranteLaGeneracionYGenerarReanuda) {
  Colegio();
  AlMostrar([this](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    bool visto = false;
    // Delivered by the first pump of the search: the window answers during the run.
    QTimer::singleShot(0, &g, [&] {
      visto = g.EnMarcha() && g.BParar->isVisible() && !g.BGenerar->isEnabled();
      g.BParar->click();
    });
    g.BGenerar->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(EstadoGeneracion, GEN_PARADA);
    EXPECT_FALSE(PanelGeneracion.Terminada);
    EXPECT_TRUE(Visible(d, "BGenerar"));
    EXPECT_TRUE(Visible(d, "BSalir"));
    EXPECT_GT(NoColocadas(), 0);
    g.Timer1Timer();  // after Parar the run never restarts by itself
    EXPECT_FALSE(PanelGeneracion.Terminada);
    g.BGenerar->click();
    EXPECT_TRUE(PanelGeneracion.Terminada);
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  EXPECT_EQ(NoColocadas(), 0);
}

TEST_F(GenerarDialogo, SaltarSesionSigueConLaSiguienteYGenerarNoReentra) {
  Colegio();
  AlMostrar([](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    int saltos = 0;
    QTimer::singleShot(0, &g, [&] {
      g.BSigSes->click();
      ++saltos;
      // Generar shows after a skip while the walk goes on, but cannot start another run.
      EXPECT_TRUE(g.BGenerar->isVisible());
      EXPECT_FALSE(g.BGenerar->isEnabled());
      g.BGenerarClick();
      g.BSalirClick();
      EXPECT_TRUE(g.isVisible());
    });
    g.BGenerar->click();
    EXPECT_EQ(saltos, 1);
    EXPECT_TRUE(PanelGeneracion.Terminada);  // the walk went on to the end
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
}

TEST_F(GenerarDialogo, UnFalloSeReanudaSoloTrasLaPausaHastaQueSePara) {
  Colegio();
  // A ring with nowhere to go: its teacher comes only when its group is away.
  Asignatura("FIS");
  const int t = Profesor("P6");
  for (int c = 2; c < CASILLAS_SEMANA; ++c) Profesores[t].Cuadro[c] = 'z';
  Grupos[2].Cuadro[0] = Grupos[2].Cuadro[1] = 'z';
  Linea("FIS", "2A", "P6", "A3", "1");
  TiempoParada = 0;
  AlMostrar([this](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    g.BGenerar->click();
    EXPECT_EQ(EstadoGeneracion, GEN_PARADA);
    EXPECT_NE(InstanteFallo, 0);
    EXPECT_TRUE(Visible(d, "BGenerar"));
    const auto fallos = std::count(sonidos.begin(), sonidos.end(), "nopuedo.wav");
    EXPECT_GE(fallos, 1);
    // The next tick of the timer resumes the run at the ring that failed.
    while (RelojTotal.Segundos() <= InstanteFallo * 86400.0) {
    }
    g.Timer1Timer();  // what the one-second timer calls
    EXPECT_GT(std::count(sonidos.begin(), sonidos.end(), "nopuedo.wav"), fallos);
    // After Parar nothing resumes by itself.
    g.BPararClick();
    const auto parados = std::count(sonidos.begin(), sonidos.end(), "nopuedo.wav");
    g.Timer1Timer();  // what the one-second timer calls
    EXPECT_EQ(std::count(sonidos.begin(), sonidos.end(), "nopuedo.wav"), parados);
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
}

TEST_F(GenerarDialogo, CondicionesYTiemposPasanALosAjustes) {
  Colegio();
  NivelPreferenciasIni = 1;
  NivelPreferenciasFin = 0;
  AlMostrar([](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    QTreeWidgetItem* pref = g.TreeCondiciones->topLevelItem(3);
    EXPECT_EQ(pref->child(1)->checkState(0), Qt::Checked);  // Si, from the settings
    pref->child(2)->setCheckState(0, Qt::Checked);          // Obligatoria: Si goes off
    EXPECT_EQ(pref->child(1)->checkState(0), Qt::Unchecked);
    g.EdTiempoMaxSesion->setValue(75);
    g.EdTiempoParada->setValue(-3);
    g.TrackBarPotencia->setValue(4);
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  EXPECT_EQ(NivelPreferenciasIni, 1);
  EXPECT_EQ(NivelPreferenciasFin, 1);
  EXPECT_EQ(TiempoMaxSesion, 59);
  EXPECT_EQ(TiempoParada, 0);
  EXPECT_EQ(Potencia, 4);
  EXPECT_EQ(SesionEditadaGen, -1);
}

// The power's handle stands at its number of the scale under the slider, at every power.
TEST_F(GenerarDialogo, ElAsaDeLaPotenciaEstaEnSuNumero) {
  Colegio();
  AlMostrar([](QDialog& d) -> int {
    auto& g = static_cast<TFormGenerar&>(d);
    QSlider* s = g.TrackBarPotencia;
    auto* escala = d.findChild<QLabel*>("LEscala");
    const QFontMetrics fm(escala->font());
    for (int potencia = 1; potencia <= 6; ++potencia) {
      s->setValue(potencia);
      const int centroAsa = s->mapTo(&d, QPoint(CentroAsa(*s, potencia), 0)).x();
      const QString texto = escala->text();
      const int i = static_cast<int>(texto.indexOf(QString::number(potencia)));
      EXPECT_GE(i, 0);
      const int centroNumero = escala->mapTo(&d, escala->contentsRect().topLeft()).x() +
                               fm.horizontalAdvance(texto.left(i)) + fm.horizontalAdvance(texto.at(i)) / 2;
      EXPECT_NEAR(centroAsa, centroNumero, 3) << "potencia " << potencia;
    }
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
}

TEST_F(GenerarDialogo, ElAsistenteLlevaSuPresetAlDialogo) {
  Colegio();
  AlMostrar([](QDialog& d) {
    if (d.objectName() == "FormAsistenteGenerar") {
      auto& a = static_cast<TFormAsistenteGenerar&>(d);
      // Nothing placed yet: the wizard opens on the presets with "Poner todas" chosen.
      EXPECT_EQ(a.Paso, 2);
      EXPECT_TRUE(a.RBPonerTodas->isChecked());
      EXPECT_TRUE(a.RBPrueba->isEnabled());
      a.RBMedia2->setChecked(true);
      a.BSiguiente->click();
      return a.result();
    }
    auto& g = static_cast<TFormGenerar&>(d);
    EXPECT_TRUE(g.CBGenAvanzada->isChecked());
    EXPECT_EQ(g.TreeCondiciones->topLevelItemCount(), 10);  // the advanced tree
    EXPECT_EQ(g.TrackBarPotencia->value(), 4);
    EXPECT_EQ(PesoAlter, 100);
    EXPECT_EQ(PesoPonder, 50);
    g.BSalir->click();
    return d.result();
  });
  {
    TFormAsistenteGenerar asistente(nullptr);
    EjecutarModal(asistente);
  }
  EXPECT_EQ(ventanas, (std::vector<std::string>{"FormAsistenteGenerar", "FormGenerar"}));
  EXPECT_EQ(GeneracionAvanzada, 1);
  Tabla t;
  AbrirTablaConfGen(t, DirPrograma);
  EXPECT_EQ(t.NumeroRegistros(), 1);  // the preset's row, appended once
}

TEST_F(GenerarDialogo, ElAsistenteOfreceLoQueTieneSentido) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  int quitadas = 0;
  for (int32_t s = 0; s <= UltimaSesion && quitadas < 3; ++s)
    if (Sesiones[s].Posicion >= 0 && Sesiones[s].Siguiente == s && Sesiones[s].Conexion == NO_USADO) {
      DescolocarSesiones(s);
      ++quitadas;
    }
  SesionCopiada = SesionEditada = -1;
  AlMostrar([](QDialog& d) {
    auto& a = static_cast<TFormAsistenteGenerar&>(d);
    EXPECT_EQ(a.Paso, 1);
    EXPECT_EQ(a.RBPonerNoColocadas->text(), "Poner las sesiones no colocadas. (3)");
    EXPECT_TRUE(a.RBPonerNoColocadas->isEnabled());
    EXPECT_FALSE(a.RBPonerEditada->isEnabled());
    EXPECT_FALSE(a.RBMoverMarcadas->isEnabled());  // nothing marked
    EXPECT_TRUE(a.RBMoverNoCondic->isEnabled());
    a.BSiguiente->click();
    EXPECT_FALSE(a.RBPrueba->isEnabled());  // the quick test is for a full run only
    a.BCerrar->click();
    return a.result();
  });
  TFormAsistenteGenerar asistente(nullptr);
  EjecutarModal(asistente);
  EXPECT_EQ(ventanas, std::vector<std::string>{"FormAsistenteGenerar"});
}

TEST_F(GenerarDialogo, LasIncidenciasSeListanAlCerrarYSeVacianEnLaSiguiente) {
  Colegio();
  AnadirFilaInciden(DirPrograma, 7, "de una generacion anterior");
  int filas = -1;
  AlMostrar([&](QDialog& d) {
    if (d.objectName() == "FormIncidencias") {
      filas = d.findChild<QTableWidget*>("wwDBGridIncidencias")->rowCount();
      EXPECT_EQ(d.findChild<QTableWidget*>("wwDBGridIncidencias")->item(0, 0)->text(),
                "No hay suficientes profesores para la conexi\u00f3n 1.");
      d.findChild<QPushButton*>("BCerrar")->click();
      return d.result();
    }
    // The table was emptied before the dialog showed; the run records one incident.
    EXPECT_TRUE(LeerTablaInciden(DirPrograma).empty());
    AnadirIncidencia(13, "No hay suficientes profesores para la conexi\xF3n 1.");
    d.findChild<QPushButton*>("BSalir")->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  EXPECT_EQ(ventanas, (std::vector<std::string>{"FormGenerar", "FormIncidencias"}));
  EXPECT_EQ(filas, 1);
  // The next run starts with none, and a run that records none shows no list.
  ventanas.clear();
  AlMostrar([](QDialog& d) {
    d.findChild<QPushButton*>("BSalir")->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  EXPECT_EQ(ventanas, std::vector<std::string>{"FormGenerar"});
  EXPECT_TRUE(LeerTablaInciden(DirPrograma).empty());
}

// The header of the warnings among the findings and the title of the incidents' column are
// two texts, each with its own key, in Spanish and in English (the language file reads keys
// without regard to case).
TEST_F(GenerarDialogo, LaCabeceraDeAdvertenciasYLaColumnaDeIncidenciasTienenCadaUnaSuTexto) {
  struct Caso {
    const char* idioma;
    const char* cabecera;
    const char* columna;
  };
  for (const Caso& c : {Caso{"Castellano", "ADVERTENCIAS", "Advertencias"}, Caso{"Ingles", "WARNINGS", "Warnings"}}) {
    SCOPED_TRACE(c.idioma);
    std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + c.idioma + ".IDI",
                               dir_.ruta() / (std::string(c.idioma) + ".IDI"));
    Idioma = c.idioma;
    AbrirArchivoIdioma();
    ColegioPrueba::SetUp();
    HayErrores = 0;
    Colegio();
    EncolarBoton(BotonSi);  // " ¿ HACER COMPROBACIONES ? "
    AlMostrar([](QDialog& d) {
      static_cast<TFormGenerar&>(d).BGenerar->click();
      static_cast<TFormGenerar&>(d).BSalir->click();
      return d.result();
    });
    LanzarGeneracion("PonerTodas");
    std::vector<std::string> textos;
    for (const TFilaError& f : FilasErrores()) textos.push_back(f.Texto);
    EXPECT_NE(std::find(textos.begin(), textos.end(), c.cabecera), textos.end());
    TFormIncidencias incidencias(nullptr);
    EXPECT_EQ(incidencias.TituloTexto(), c.columna);
    CerrarArchivoIdioma();
  }
  Idioma = "Castellano";
}

}  // namespace

namespace {

// A picture of the dialog in the middle of a run on a data set of the benchmarks:
//   VANTOREL_CAPTURA_DAT=M.DAT VANTOREL_CAPTURA_PNG=generar.png gui_tests --gtest_filter='*Captura*'
TEST_F(GenerarDialogo, CapturaDuranteUnaGeneracion) {
  const char* dat = std::getenv("VANTOREL_CAPTURA_DAT");
  const char* png = std::getenv("VANTOREL_CAPTURA_PNG");
  if (!dat || !png) GTEST_SKIP() << "VANTOREL_CAPTURA_DAT and VANTOREL_CAPTURA_PNG name the data set and the picture";
  ASSERT_EQ(LeerArchivoDatos(dat), 1);
  bool capturada = false;
  AlMostrar([&](QDialog& d) {
    auto& g = static_cast<TFormGenerar&>(d);
    QTimer::singleShot(600, &g, [&] {
      g.MostrarPanel();
      capturada = g.grab().save(png);
      g.BParar->click();
    });
    g.BGenerar->click();
    g.BSalir->click();
    return d.result();
  });
  LanzarGeneracion("PonerTodas");
  EXPECT_TRUE(capturada);
}

}  // namespace
