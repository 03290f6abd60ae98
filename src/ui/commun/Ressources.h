#pragma once
// Les images, curseurs et sons du programme sont compilés dans la bibliothèque statique de
// ui/commun : l'éditeur de liens n'en garde l'enregistrement que si l'on appelle cette fonction.
// Qui lit une ressource l'appelle d'abord (un second appel ne change rien).
void InitialiserRessources();
