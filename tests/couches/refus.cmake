# Le test ctest « couches_refus » : la vérification des couches (cmake/verifier-couches.cmake)
# échoue là où elle le doit. Sur le jeu d'essai tests/couches/src, donné par son chemin entier
# puis par un chemin relatif (des inclusions y remontent par « .. »), elle nomme chaque lien
# interdit, quelle que soit l'extension du fichier (.h, .hpp, .cc), chaque inclusion écrite par une
# macro, chaque dossier de src/ absent du graphe (dans le cœur, l'interface ou à côté d'eux) et
# chaque fichier à la racine de src/ qui n'est pas l'entrée ; sur un dossier vide et sur un
# dossier absent, elle dit qu'elle n'a rien lu.
#   cmake -DVERIFICATION=<verifier-couches.cmake> -DTRAVAIL=<dossier de travail> -P tests/couches/refus.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable VERIFICATION TRAVAIL)
  if(NOT ${variable})
    message(FATAL_ERROR "Donnez -D${variable}=...")
  endif()
endforeach()

set(refus_du_jeu
  "core/nouveau : dossier absent"
  "outils : dossier absent"
  "ui/nouveau : dossier absent"
  "src/Racine.h : fichier hors du graphe"
  "core/lists/Interdit.h : core/lists ne peut pas inclure core/session/Session.h"
  "core/lists/Interdit.h : core/lists ne peut pas inclure core/search/ModeSeries.h"
  "core/lists/Interdit.hpp : core/lists ne peut pas inclure ui/systems/OngletSystemes.h"
  "core/lists/ParMacro.h : inclusion écrite par une macro"
  "platform/Interdit.h : platform ne peut pas inclure core/app/Tirages.h"
  "ui/search/Interdit.cc : ui/search ne peut pas inclure ui/lists/OngletCombinaisons.h"
  "ui/stats/Interdit.h : ui/stats ne peut pas inclure ui/lists/OngletCombinaisons.h"
  "ui/stats/Interdit.h : ui/stats ne peut pas inclure ui/fenetre/KenoMain.h"
  "12 erreur")
list(JOIN refus_du_jeu ".*" refus_du_jeu)
# Les inclusions permises du jeu ne sont jamais nommées, et rien ne se dit respecté.
set(jamais "Grilles|ControleurTraitements|vector|commun/Onglet|respecté")

set(echecs)
# La vérification lancée depuis dossier_courant sur sources doit échouer en disant attendu.
function(essayer cas dossier_courant sources attendu)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${sources} -P ${VERIFICATION}
                  WORKING_DIRECTORY ${dossier_courant}
                  RESULT_VARIABLE issue OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  string(REPLACE "\n" " " sortie "${sortie}")
  string(REGEX REPLACE " +" " " sortie "${sortie}")
  if(issue EQUAL 0)
    list(APPEND echecs "${cas} : la vérification a réussi (${sortie})")
  elseif(NOT sortie MATCHES "${attendu}")
    list(APPEND echecs "${cas} : « ${attendu} » attendu, lu : ${sortie}")
  elseif(sortie MATCHES "${jamais}")
    list(APPEND echecs "${cas} : « ${CMAKE_MATCH_0} » nommé à tort : ${sortie}")
  endif()
  set(echecs "${echecs}" PARENT_SCOPE)
endfunction()

set(jeu ${CMAKE_CURRENT_LIST_DIR})
set(vide ${TRAVAIL}/couches-vide)
file(REMOVE_RECURSE ${vide})
file(MAKE_DIRECTORY ${vide})
essayer("jeu d'essai, chemin entier" ${TRAVAIL} ${jeu}/src "${refus_du_jeu}")
essayer("jeu d'essai, chemin relatif" ${jeu} src "${refus_du_jeu}")
essayer("dossier vide" ${TRAVAIL} ${vide} "Aucune source d'un dossier du graphe lue")
essayer("dossier absent" ${TRAVAIL} ${vide}/n_existe_pas "n'est pas un dossier : aucune source lue")

if(echecs)
  foreach(echec ${echecs})
    message("${echec}")
  endforeach()
  message(FATAL_ERROR "La vérification des couches ne refuse pas tout ce qu'elle doit refuser.")
endif()
message(STATUS "La vérification des couches refuse le jeu d'essai, un dossier vide et un dossier absent.")
