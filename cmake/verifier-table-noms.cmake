# Vérifie que les noms du programme se régénèrent à l'identique des sources et de la fenêtre :
#   cmake -DGENERATEUR=<table_noms> -DRACINE=<dépôt> -DSORTIE=<fichier temporaire> -P cmake/verifier-table-noms.cmake
# La sortie du générateur (tests/noms/table_noms.cpp) doit être docs/NOMS.md octet pour octet.
cmake_minimum_required(VERSION 3.25)
foreach(variable GENERATEUR RACINE SORTIE)
  if(NOT ${variable})
    message(FATAL_ERROR "Donnez -D${variable}=...")
  endif()
endforeach()
set(table ${RACINE}/docs/NOMS.md)
execute_process(COMMAND ${GENERATEUR} OUTPUT_FILE ${SORTIE} ERROR_VARIABLE erreur RESULT_VARIABLE issue)
if(NOT issue EQUAL 0)
  message(FATAL_ERROR "Le générateur des noms du programme a échoué (${issue}) : ${erreur}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SORTIE} ${table} RESULT_VARIABLE difference)
if(NOT difference EQUAL 0)
  execute_process(COMMAND diff -u ${table} ${SORTIE} OUTPUT_VARIABLE ecarts)
  message(FATAL_ERROR
    "${table} ne se régénère pas à l'identique (sortie du générateur : ${SORTIE}) :\n${ecarts}\n"
    "Régénérer : tools/generer_table_noms.sh, puis valider docs/NOMS.md avec le changement.")
endif()
message(STATUS "Les noms du programme se régénèrent à l'identique.")
