#pragma once
// La molette ne va qu'au contrôle qui a le clavier. Sans lui, un contrôle qui peut le prendre (un champ
// de nombre, une liste déroulante, une date, une glissière, une barre d'onglets...) ne la prend pas : elle
// passe à son parent, et la page qui le contient défile. Une page qu'on fait défiler ne change donc pas
// chaque champ qui passe sous la souris. La molette ne donne pas non plus le clavier (Qt le donne sinon à
// une liste déroulante ou à une date). Les vues qui défilent elles-mêmes (la page, une grille, une liste,
// un texte) la prennent toujours.

// La règle, un filtre des événements de l'application, posé une fois.
void ReserverLaMoletteAuClavier();
