# Vérifie que les #include des dossiers de cmake/graphe-couches.cmake restent dans le graphe.
#   cmake -DSOURCES=<dossier src> [-DGRAPHE=<fichier du graphe>] -P cmake/verifier-couches.cmake
# (depuis la racine du dépôt : cmake -DSOURCES=src -P cmake/verifier-couches.cmake ; un chemin
# relatif part du dossier courant). Tout est lu : chaque dossier de src/ est un dossier du graphe,
# est dans l'un d'eux ou en contient (core, ui) ; chaque fichier (sauf les CMakeLists.txt), quelle
# que soit son extension, est dans un dossier du graphe ou est l'entrée. Chaque dossier ou fichier
# hors du graphe et chaque inclusion interdite est écrit « chemin : ... » et la vérification
# échoue ; elle échoue aussi quand elle ne lit aucune source du graphe (un dossier absent, vide,
# ou qui n'est pas un dossier src).
# Les inclusions sans premier dossier core/, platform/ ou ui/ (Qt, bibliothèque standard)
# ne sont pas jugées ; une inclusion relative ("../x/Y.h") est jugée au chemin qu'elle vise ; une
# inclusion dont le chemin n'est pas écrit entre <> ou "" (une macro : #include H) est refusée.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCES)
  message(FATAL_ERROR "Donnez le dossier des sources : -DSOURCES=<racine>/src")
endif()
# Les recherches de fichiers ci-dessous ne trouvent rien sous un chemin relatif.
file(REAL_PATH "${SOURCES}" SOURCES)
if(NOT IS_DIRECTORY "${SOURCES}")
  message(FATAL_ERROR "${SOURCES} n'est pas un dossier : aucune source lue, rien n'est vérifié.")
endif()
if(NOT GRAPHE)
  set(GRAPHE ${CMAKE_CURRENT_LIST_DIR}/graphe-couches.cmake)
endif()
include(${GRAPHE})

# Le graphe lui-même : chaque dossier n'utilise que des dossiers écrits avant lui.
set(erreurs)
set(vus)
foreach(couche ${BRISAMUND_COUCHES})
  set(permis_${couche})
  foreach(utilise ${BRISAMUND_UTILISE_${couche}})
    if(NOT utilise IN_LIST vus)
      list(APPEND erreurs "${GRAPHE} : ${couche} utilise ${utilise}, qui n'est pas écrit avant lui")
    endif()
    # Ce qu'il utilise, et tout ce que ce dossier peut inclure à son tour.
    list(APPEND permis_${couche} ${utilise} ${permis_${utilise}})
  endforeach()
  list(APPEND permis_${couche} ${couche})
  list(REMOVE_DUPLICATES permis_${couche})
  list(APPEND vus ${couche})
endforeach()

# Le dossier du graphe d'un chemin relatif à src/ : le plus long qui le contient ; rien
# pour un chemin hors du graphe.
function(couche_de chemin resultat)
  set(trouvee "")
  foreach(couche ${BRISAMUND_COUCHES})
    string(LENGTH "${couche}" longueur)
    string(LENGTH "${trouvee}" longueur_trouvee)
    if(chemin MATCHES "^${couche}/" AND longueur GREATER longueur_trouvee)
      set(trouvee ${couche})
    endif()
  endforeach()
  set(${resultat} "${trouvee}" PARENT_SCOPE)
endfunction()

# Vrai quand le chemin est l'un des dossiers de la liste nommée, ou est sous l'un d'eux.
function(sous_un_de chemin liste resultat)
  set(trouve FALSE)
  foreach(dossier ${${liste}})
    cmake_path(IS_PREFIX dossier "${chemin}" dessous)
    if(dessous)
      set(trouve TRUE)
    endif()
  endforeach()
  set(${resultat} ${trouve} PARENT_SCOPE)
endfunction()

# Chaque dossier de src/ a sa place : un dossier du graphe ou un dossier sous l'un d'eux
# (platform/alerte), ou un dossier qui en contient (core, ui). Un dossier absent est nommé une
# fois, sans ce qu'il contient.
file(GLOB_RECURSE tout LIST_DIRECTORIES true RELATIVE ${SOURCES} ${SOURCES}/*)
list(SORT tout)
set(absents)
foreach(dossier ${tout})
  if(NOT IS_DIRECTORY ${SOURCES}/${dossier})
    continue()
  endif()
  sous_un_de(${dossier} BRISAMUND_COUCHES place)
  sous_un_de(${dossier} absents deja_nomme)
  foreach(couche ${BRISAMUND_COUCHES})
    cmake_path(IS_PREFIX dossier "${couche}" contient)
    if(contient)
      set(place TRUE)
    endif()
  endforeach()
  if(NOT place AND NOT deja_nomme)
    list(APPEND absents ${dossier})
    list(APPEND erreurs "src/${dossier} : dossier absent du graphe")
  endif()
endforeach()

set(regle_inclusion "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
file(GLOB_RECURSE fichiers RELATIVE ${SOURCES} ${SOURCES}/*)
list(SORT fichiers)
set(nombre_lus 0)
foreach(fichier ${fichiers})
  get_filename_component(nom ${fichier} NAME)
  if(nom STREQUAL "CMakeLists.txt" OR fichier STREQUAL BRISAMUND_ENTREE)
    continue()
  endif()
  couche_de(${fichier} couche)
  if(NOT couche)
    sous_un_de(${fichier} absents deja_nomme)
    if(NOT deja_nomme)
      list(APPEND erreurs
           "src/${fichier} : fichier hors du graphe (ni dans un de ses dossiers, ni l'entrée ${BRISAMUND_ENTREE})")
    endif()
    continue()
  endif()
  math(EXPR nombre_lus "${nombre_lus} + 1")
  get_filename_component(dossier_fichier ${fichier} DIRECTORY)
  file(STRINGS ${SOURCES}/${fichier} lignes ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include")
  foreach(ligne ${lignes})
    if(NOT ligne MATCHES "${regle_inclusion}")
      # Un chemin qui ne s'écrit pas entre <> ou "" (#include H, H défini par une macro) ne se
      # juge pas : l'inclusion est refusée.
      string(STRIP "${ligne}" ligne)
      list(APPEND erreurs
           "src/${fichier} : inclusion écrite par une macro, que le graphe ne peut pas juger (${ligne})")
      continue()
    endif()
    set(inclus ${CMAKE_MATCH_1})
    if(NOT inclus MATCHES "^(core|platform|ui)/")
      if(NOT ligne MATCHES "\"")
        continue() # <QString>, <vector>...
      endif()
      # Inclusion relative au fichier : jugée au chemin visé depuis src/.
      cmake_path(SET vise NORMALIZE "${dossier_fichier}/${inclus}")
      set(inclus ${vise})
    endif()
    couche_de(${inclus} visee)
    if(NOT visee OR NOT visee IN_LIST permis_${couche})
      list(JOIN permis_${couche} " " permis)
      list(APPEND erreurs
           "src/${fichier} : ${couche} ne peut pas inclure ${inclus} (permis : ${permis})")
    endif()
  endforeach()
endforeach()

if(nombre_lus EQUAL 0)
  message(FATAL_ERROR "Aucune source d'un dossier du graphe lue dans ${SOURCES} : rien n'est vérifié.")
endif()
if(erreurs)
  foreach(erreur ${erreurs})
    message("${erreur}")
  endforeach()
  list(LENGTH erreurs nombre)
  message(FATAL_ERROR "${nombre} erreur(s) : le graphe des couches est écrit dans ${GRAPHE}.")
endif()
message(STATUS "Graphe des couches respecté (${nombre_lus} sources lues dans ${SOURCES}).")
