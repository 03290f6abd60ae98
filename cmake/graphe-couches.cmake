# Le graphe des couches de src/, écrit ici seulement. src/CMakeLists.txt en tire une
# bibliothèque par dossier du cœur, liée aux seules bibliothèques des dossiers qu'elle
# utilise ; cmake/verifier-couches.cmake (test ctest « couches ») refuse tout #include qui
# sort de ce graphe ; le guide du mainteneur le dessine.
#
# BRISAMUND_COUCHES : les dossiers vérifiés, chacun écrit après ceux qu'il utilise (un
# dossier ne peut nommer qu'un dossier écrit avant lui : le graphe est sans cycle). Un
# fichier appartient au plus long de ces dossiers qui contient son chemin
# (platform/alerte/... est dans platform).
# BRISAMUND_UTILISE_<dossier> : les dossiers qu'il utilise directement. Ses fichiers peuvent
# inclure ceux de son dossier, de ces dossiers et de ce qu'ils utilisent à leur tour ; rien
# d'autre de src/ (ni ui/, ni un dossier du cœur absent de la liste).
set(BRISAMUND_COUCHES
  core/app       # les types de base (tirages, formats, fichiers, réglages) : ne dépend de rien
  core/stats
  core/grids
  core/lists
  core/search
  core/systems
  core/analyses
  core/session   # la session rassemble l'état de tous les sous-systèmes
  platform/traitements
  platform)      # la plate-forme ne sait rien du loto : ni core, ni ui

set(BRISAMUND_UTILISE_core/app)
set(BRISAMUND_UTILISE_core/stats core/app)
set(BRISAMUND_UTILISE_core/grids core/app)
set(BRISAMUND_UTILISE_core/lists core/stats core/grids)
set(BRISAMUND_UTILISE_core/search core/lists)
set(BRISAMUND_UTILISE_core/systems core/lists)
set(BRISAMUND_UTILISE_core/analyses core/app)
set(BRISAMUND_UTILISE_core/session core/search core/systems)
set(BRISAMUND_UTILISE_platform/traitements)
set(BRISAMUND_UTILISE_platform platform/traitements)
