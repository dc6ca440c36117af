// Hand editing in the timetables of a solution window: fixing and marking, cut, copy and
// paste, permuting, swapping, and the drop of a session dragged between cells. The work is
// done by the solution services (solutions/Fijar, CortarPegar, ArrastreSesion, Permutar,
// Intercambiar); here each command finds its cell, asks what it must ask and refreshes.
#include <QMouseEvent>
#include <algorithm>
#include <string>

#include "generation/ui/VerCamb.h"
#include "generation/ui/generar.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "shell/ui/Main.h"
#include "solutions/ArrastreSesion.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/CortarPegar.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/Fijar.h"
#include "solutions/Intercambiar.h"
#include "solutions/Permutar.h"
#include "solutions/SeleccionCelda.h"
#include "solutions/ui/Intercambiar.h"
#include "solutions/ui/Permutar.h"
#include "solutions/ui/SelecAula.h"
#include "solutions/ui/soluc.h"

namespace {

using OperacionCelda = void (*)(const TEntidad*, int32_t, int32_t, int32_t);

// Runs an operation on the window's current cell (nothing without one) and refreshes.
void EnCeldaActual(TMarcoSoluc& v, OperacionCelda operacion) {
  int32_t dia, fila, entidad;
  if (!v.CeldaActual(dia, fila, entidad)) return;
  operacion(v.Entidades, entidad, dia, fila);
  v.MostrarEstadisticas();
}

// The description of what Copiar or Cortar remembered.
void DescribirCopiada() {
  if (SesionCopiada >= 0) DescribirSesion(SesionCopiada);
  else if (TextoCopiado >= 0) DescribirTexto(TextoCopiado);
  else DescribirSesion(-1);
}

// What a hand move that displaced sessions asked for: the generator places them.
void TrasMovimiento(int32_t resultado) {
  if (resultado != EXPLICACION_GENERAR) return;
  ListarUnidadesDesplazadas();
  LanzarGeneracion("PonerDesplazadas");
}

}  // namespace

void InstalarEdicionAMano() {
  InstalarSeleccionAula();
  InstalarMostradorExplicacion([](const TExplicacion& e) -> int32_t {
    TFormVerCambios ventana(MarcoSoluc ? static_cast<QWidget*>(MarcoSoluc) : static_cast<QWidget*>(MainForm));
    ventana.Explicacion = e;
    return MostrarAlternativas(ventana, 1);
  });
}

void TMarcoSoluc::MFijarClick() { EnCeldaActual(*this, FijarSesion); }
void TMarcoSoluc::MFijartodoClick() { EnCeldaActual(*this, FijarTodo); }
void TMarcoSoluc::MFijarhorarioClick() { EnCeldaActual(*this, FijarHorario); }
void TMarcoSoluc::MMarcarClick() { EnCeldaActual(*this, MarcarSesion); }
void TMarcoSoluc::MMarcartodoClick() { EnCeldaActual(*this, MarcarTodo); }

void TMarcoSoluc::MCopiarClick() {
  int32_t dia, fila, entidad;
  if (!CeldaActual(dia, fila, entidad)) return;
  CopiarCelda(Entidades, entidad, dia, fila);
  DescribirCopiada();
  MostrarEstadisticas();
}

void TMarcoSoluc::MQuitarClick() {
  int32_t dia, fila, entidad;
  if (!CeldaActual(dia, fila, entidad)) return;
  CortarCelda(Entidades, entidad, dia, fila);
  DescribirCopiada();  // the session reads as unplaced now
  MostrarEstadisticas();
}

void TMarcoSoluc::MPonerClick() {
  int32_t dia, fila, entidad;
  if (!CeldaActual(dia, fila, entidad)) return;
  const int32_t r = PegarEnCelda(Entidades, entidad, dia, fila);
  if (r == 2) return;
  TrasMovimiento(r);
  MostrarEstadisticas();
}

void TMarcoSoluc::MPermutarClick() {
  int32_t dia, fila, entidad;
  if (!CeldaActual(dia, fila, entidad)) return;
  int32_t s = SesionDeCelda(Entidades, entidad, dia, fila);
  // An empty cell marks the session the panel describes.
  if (s < 0 && (TextosSesion.Asig[0] || TextosSesion.Grupo[0] || TextosSesion.Prof[0] || TextosSesion.Aula[0]))
    s = LocalizarSesion(0);
  if (s < 0) return;
  int r;
  {
    TFormPermutar dialogo(this);
    TraducirForm(&dialogo);
    r = EjecutarModal(dialogo);
  }
  switch (r) {
    case 2: return;
    case 7:
      VaciarListaPermutar();
      MostrarEstadisticas();
      return;
    case 6:
      MarcarParaPermutar(s, dia * CasillasDia() + fila);
      if (Rejilla) Rejilla->viewport()->update();  // the numbers of the list
      return;
    default: break;
  }
  SolucionModificada = 1;
  if (EntradasPermutar() < 2) return;
  TrasMovimiento(Permutar());
  RecolocarTextos();
  MostrarEstadisticas();
}

void TMarcoSoluc::MIntercambiarClick() {
  int32_t dia, fila, entidad;
  if (!CeldaActual(dia, fila, entidad)) return;
  int r;
  {
    TFormIntercambiar dialogo(this, Entidades, entidad);
    TraducirForm(&dialogo);
    FormIntercambiar = &dialogo;
    r = EjecutarModal(dialogo);
    FormIntercambiar = nullptr;
    dialogo.LeerDatos();
  }
  int32_t hecho = -1;
  if (r == 1) {
    hecho = IntercambiarHoras();
  } else if (r == 6) {
    const TDatosIntercambio& d = DatosIntercambio;
    const bool incompletos = !d.Asig1[0] || !d.Grupo1[0] || !d.Prof1[0] || !d.Asig2[0] || !d.Grupo2[0] || !d.Prof2[0];
    if (incompletos || std::string(d.Prof1) == d.Prof2) {
      MensajeDlg(incompletos ? Traduce("SDatosImcompl", "Datos incompletos") : Traduce("SMismoProf", "El profesor es el mismo."),
                 TituloAtencion, IconoDialogo::Error);
      return;
    }
    hecho = IntercambiarProfesores();
  } else {
    return;
  }
  TrasMovimiento(hecho);
  RecolocarTextos();
  MostrarEstadisticas();
}

void TMarcoSoluc::DrawGridMouseUp(QMouseEvent* e) {
  if (Rejilla) Rejilla->viewport()->unsetCursor();
  const bool arrastrando = Arrastre == 1;
  Arrastre = 0;
  if (!arrastrando || !Rejilla) return;
  int c, f;
  if (!Rejilla->CeldaEn(e->pos(), c, f) || !Rejilla->CeldaEntera(c, f)) return;
  const QRect r = Rejilla->RectCelda(c, f);
  // The target becomes the selected cell (a heading counts as the first row or column).
  if (!SeleccionarCelda(Vista, c, f, e->pos().y() >= r.top() + r.height() / 2)) return;
  Rejilla->PonerCeldaActual(std::max(c, Rejilla->ColumnasFijas()), std::max(f, Rejilla->FilasFijas()));
  int32_t dia, fila, entidad;
  if (!CeldaActual(dia, fila, entidad)) return;
  const int32_t hecho = SoltarArrastre(Entidades, entidad, dia, fila);
  if (hecho < 0) return;
  TrasMovimiento(hecho);
  MostrarEstadisticas();
}
