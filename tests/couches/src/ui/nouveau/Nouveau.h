// Jeu d'essai de la vérification des couches : un dossier de l'interface absent du graphe.
#pragma once
