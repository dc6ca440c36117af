# Writes the example school again and compares it with the one in examples/.
execute_process(COMMAND ${ESCRIBIR} ${SALIDA} RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "EscribirEjemplo failed: ${resultado}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SALIDA} ${ESPERADO} RESULT_VARIABLE distinto)
if(NOT distinto EQUAL 0)
  message(FATAL_ERROR "${SALIDA} differs from ${ESPERADO}: run EscribirEjemplo examples/Ejemplo.DAT and commit it")
endif()
