// Jeu d'essai de la vérification des couches : un dossier du cœur absent du graphe.
#pragma once
