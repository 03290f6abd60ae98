#pragma once
// La forme d'un nombre, seule règle de ce qui en est un dans le programme : celle des champs de
// chiffres (la saisie de la plate-forme) comme celle des fichiers lus (les réglages). Un nombre
// s'écrit à la française : un « - » en tête quand le signe est permis, des chiffres de 0 à 9,
// puis, quand des décimales sont permises, une virgule suivie d'au plus ce nombre de chiffres.
// Rien d'autre : ni blanc, ni « + », ni exposant (« 1e3 »), ni point, ni chiffre d'une autre
// écriture (« ٣ »). Ce dossier ne sait rien du loto : la plate-forme le reprend pour ses champs.

#include <QStringView>
#include <QtGlobal>

#include <limits>
#include <optional>

struct FormeNombre {
    // Complet : un nombre. Commence : pas encore un nombre, mais le début d'un (« », « - »,
    // « 12, ») ; Refuse : ni l'un ni l'autre.
    enum class Etat { Refuse, Commence, Complet };
    Etat etat = Etat::Refuse;
    bool negatif = false;
    QStringView entiere;   // les chiffres avant la virgule
    QStringView decimales; // ceux d'après
};

// Des décimales sans autre limite que le texte (un fichier de réglages).
inline constexpr int DecimalesLibres = std::numeric_limits<int>::max();

FormeNombre LireFormeNombre(QStringView texte, int decimalesMax, bool signe);

// Un nombre complet compté en unités de sa décimale de rang `decimales` (12,5 vaut 125 à une
// décimale) ; rien quand il n'est pas complet, quand il a plus de décimales, ou plus de 18
// chiffres : il ne tiendrait pas sur 64 bits.
std::optional<qint64> UnitesNombre(const FormeNombre &forme, int decimales);
