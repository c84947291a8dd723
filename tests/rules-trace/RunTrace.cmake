# Runs rules-trace and checks its exit code, its output against an expected
# trace, and its error message.
# -DTOOL -DSEATS -DGAMES -DRFILE -DEXPECTED_RC [-DEXPECTED_OUTPUT] [-DERROR_MATCH]
execute_process(
  COMMAND ${TOOL} --seats ${SEATS} --games ${GAMES} --rfile ${RFILE}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL EXPECTED_RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECTED_RC}; stderr: ${err}")
endif()
if(DEFINED EXPECTED_OUTPUT)
  file(READ ${EXPECTED_OUTPUT} want)
  if(NOT out STREQUAL want)
    get_filename_component(name ${EXPECTED_OUTPUT} NAME)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/actual-${name} "${out}")
    message(FATAL_ERROR "the trace differs from ${EXPECTED_OUTPUT}; see actual-${name} in the test's build folder")
  endif()
endif()
if(DEFINED ERROR_MATCH AND NOT err MATCHES "${ERROR_MATCH}")
  message(FATAL_ERROR "stderr does not match '${ERROR_MATCH}': ${err}")
endif()
