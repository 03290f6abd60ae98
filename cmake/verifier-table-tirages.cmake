# Vérifie que la base compilée se reconstruit à l'identique depuis ses données :
#   cmake -DPYTHON=<python3> -DRACINE=<dépôt> -DSORTIE=<fichier temporaire> -P cmake/verifier-table-tirages.cmake
# Le générateur (tools/generer_table_tirages.py) lit tools/tirages.csv ; sa sortie doit être
# src/core/app/TableTirages.cpp octet pour octet.
cmake_minimum_required(VERSION 3.25)
foreach(variable PYTHON RACINE SORTIE)
  if(NOT ${variable})
    message(FATAL_ERROR "Donnez -D${variable}=...")
  endif()
endforeach()
set(table ${RACINE}/src/core/app/TableTirages.cpp)
execute_process(
  COMMAND ${PYTHON} ${RACINE}/tools/generer_table_tirages.py ${RACINE}/tools/tirages.csv
  OUTPUT_FILE ${SORTIE}
  ERROR_VARIABLE erreur
  RESULT_VARIABLE issue)
if(NOT issue EQUAL 0)
  message(FATAL_ERROR "Le générateur de la table des tirages a échoué (${issue}) : ${erreur}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SORTIE} ${table} RESULT_VARIABLE difference)
if(NOT difference EQUAL 0)
  message(FATAL_ERROR
    "${table} ne se reconstruit pas à l'identique depuis tools/tirages.csv (sortie du générateur : ${SORTIE}).\n"
    "Reconstruire : tools/generer_table_tirages.py tools/tirages.csv > src/core/app/TableTirages.cpp")
endif()
message(STATUS "La table des tirages se reconstruit à l'identique.")
