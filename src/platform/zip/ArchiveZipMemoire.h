#pragma once
// Archive zip construite en mémoire (libzip) : on y ajoute des membres, puis on
// obtient les octets de l'archive (documents bureautiques, archives à un membre).

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class ArchiveZipMemoire
{
public:
    void Ajouter(const QString &nom, const QByteArray &contenu) { membres_.emplace_back(nom, contenu); }
    // Octets de l'archive ; en cas d'échec, octets vides et erreur renseignée (le texte
    // de libzip, que l'appelant situe). La progression de la compression va de 0 à 10000.
    QByteArray Octets(QString &erreur, const std::function<void(int pourDixMille)> &progression = {}) const;

private:
    std::vector<std::pair<QString, QByteArray>> membres_;
};
