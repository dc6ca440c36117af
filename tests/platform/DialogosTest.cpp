/*
 * Tests the scripted dialogs: queued answers are consumed in order by MensajeDlg and InputQuery,
 * an unanswered question returns BotonCancelar, and every request is recorded.
 */
#include "platform/Dialogos.h"

#include <gtest/gtest.h>

TEST(Dialogos, QueuedAnswersComeFirstAndEveryQuestionIsRecorded) {
  // Clearing first keeps other tests' queued answers and requests out of the counts.
  LimpiarDialogos();
  EncolarBoton(BotonSi);
  RespuestaDialogo texto;
  texto.boton = BotonOk;
  texto.valor = "nuevo";
  EncolarRespuesta(texto);

  EXPECT_EQ(MensajeDlg("¿Guardar?", "Atención", IconoDialogo::Pregunta, BotonSi | BotonNo), BotonSi);
  std::string valor = "viejo";
  EXPECT_TRUE(InputQuery("Nombre", "Escriba", valor));
  EXPECT_EQ(valor, "nuevo");
  // Nothing queued and nothing installed: dismissed, never blocking.
  EXPECT_EQ(MensajeDlg("otra", "Atención", IconoDialogo::Atencion), BotonCancelar);
  ASSERT_EQ(PeticionesHechas().size(), 3u);
  EXPECT_EQ(PeticionesHechas()[1].valor, "viejo");
  LimpiarDialogos();
}
