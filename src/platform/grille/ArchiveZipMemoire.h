#pragma once
// Petite archive zip construite en mémoire (libzip) : on y ajoute des membres,
// puis on obtient les octets de l'archive. Sert aux documents bureautiques.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

class ArchiveZipMemoire
{
public:
    void Ajouter(const QString &nom, const QByteArray &contenu) { membres_.emplace_back(nom, contenu); }
    // Octets de l'archive ; en cas d'échec, octets vides et erreur renseignée.
    QByteArray Octets(QString &erreur) const;

private:
    std::vector<std::pair<QString, QByteArray>> membres_;
};
