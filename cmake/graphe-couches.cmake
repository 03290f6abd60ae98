# Le graphe des couches de src/, écrit ici seulement. src/CMakeLists.txt en tire une
# bibliothèque par dossier du cœur et de l'interface, liée aux seules bibliothèques des
# dossiers qu'elle utilise ; cmake/verifier-couches.cmake (test ctest « couches ») refuse tout
# #include qui sort de ce graphe ; le guide du mainteneur le dessine.
#
# BRISAMUND_COUCHES : les dossiers vérifiés, chacun écrit après ceux qu'il utilise (un
# dossier ne peut nommer qu'un dossier écrit avant lui : le graphe est sans cycle). Un
# fichier appartient au plus long de ces dossiers qui contient son chemin
# (platform/alerte/... est dans platform).
# BRISAMUND_UTILISE_<dossier> : les dossiers qu'il utilise directement. Ses fichiers peuvent
# inclure ceux de son dossier, de ces dossiers et de ce qu'ils utilisent à leur tour ; rien
# d'autre de src/ (ni un dossier au-dessus de lui, ni un dossier absent de la liste).
# BRISAMUND_ENTREE : l'entrée du programme, seul fichier de src/ hors de ces dossiers ; elle
# peut tout inclure.
set(BRISAMUND_ENTREE main.cpp)

set(BRISAMUND_COUCHES
  core/nombres   # la forme d'un nombre, sans rien du loto : le cœur et la plate-forme la lisent
  core/app       # les types de base (tirages, formats, fichiers, réglages)
  core/stats
  core/grids
  core/lists
  core/search
  core/systems
  core/analyses
  core/session   # l'état que les sous-systèmes partagent (les analyses n'en ont pas)
  platform/traitements
  platform       # la plate-forme ne sait rien du loto : ni ui, ni core hors de core/nombres
  ui/commun      # sous les onglets : leur base, les services du cadre, les widgets partagés
  ui/search
  ui/stats
  ui/grids
  ui/systems
  ui/lists
  ui/analyses
  ui/app
  ui/fenetre)    # le cadre, en haut : il inclut les onglets, aucun onglet ne l'inclut

set(BRISAMUND_UTILISE_core/nombres)
set(BRISAMUND_UTILISE_core/app core/nombres)
set(BRISAMUND_UTILISE_core/stats core/app)
set(BRISAMUND_UTILISE_core/grids core/app)
set(BRISAMUND_UTILISE_core/lists core/stats core/grids)
set(BRISAMUND_UTILISE_core/search core/lists)
set(BRISAMUND_UTILISE_core/systems core/lists)
set(BRISAMUND_UTILISE_core/analyses core/app)
set(BRISAMUND_UTILISE_core/session core/search core/systems)
set(BRISAMUND_UTILISE_platform/traitements)
set(BRISAMUND_UTILISE_platform platform/traitements core/nombres)
set(BRISAMUND_UTILISE_ui/commun core/session platform)
set(BRISAMUND_UTILISE_ui/search core/search platform)
set(BRISAMUND_UTILISE_ui/stats ui/commun)
set(BRISAMUND_UTILISE_ui/grids ui/commun)
set(BRISAMUND_UTILISE_ui/systems ui/commun)
set(BRISAMUND_UTILISE_ui/lists ui/stats ui/search)
set(BRISAMUND_UTILISE_ui/analyses ui/stats core/analyses)
set(BRISAMUND_UTILISE_ui/app ui/grids)
set(BRISAMUND_UTILISE_ui/fenetre ui/app ui/lists ui/analyses ui/systems)
