#pragma once
// Verrou d'instance unique : un fichier verrou caché dans le dossier personnel du compte,
// tel que le donne la base des comptes (le même quel que soit l'environnement), nommé aussi
// par le numéro du compte. Un verrou laissé par un programme terminé est repris ; un verrou
// tenu, même ancien, ne l'est jamais.

#include <QLockFile>
#include <QString>

class VerrouInstance
{
public:
    explicit VerrouInstance(const QString &nom);
    // Faux quand une autre instance tient le verrou.
    bool Acquerir();
    void Liberer();
    QString Chemin() const { return chemin_; }

private:
    QString chemin_;
    QLockFile verrou_;
};
