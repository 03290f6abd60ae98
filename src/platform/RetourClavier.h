#pragma once
// Le clavier rendu après chaque dialogue. Quand un dialogue modal se ferme (par une touche, un clic,
// sa case de fermeture), la fenêtre d'où il s'est ouvert redevient active, et le clavier va au
// contrôle qui l'avait, ou à celui que le programme lui a donné depuis. Le gestionnaire de fenêtres
// ne le fait pas toujours : twm laisse le clavier à la racine de l'écran, et sans gestionnaire
// personne ne le rend. Le programme le demande donc lui-même au serveur X, puis le redemande tant
// qu'il n'est pas revenu : un gestionnaire qui répond tard (une machine chargée) ne le perd pas.
//
// Rien n'est rendu quand le clavier n'était plus au programme à la fermeture (l'utilisateur est passé
// à une autre application), ni quand un autre dialogue s'est ouvert entre-temps : il le prend, et le
// rendra à sa fermeture.

// Pose la règle pour tout dialogue modal de l'application, une fois (un filtre de ses événements).
void RendreLeClavierApresChaqueDialogue();
