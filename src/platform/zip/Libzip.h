#pragma once
// Pièces communes aux archives zip sur libzip : le texte d'une erreur, et une archive
// ouverte sur un tampon en mémoire (pour lire des octets ou pour écrire une archive neuve).

#include <QByteArray>
#include <QString>
#include <memory>
#include <zip.h>

struct AbandonnerArchiveZip {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ArchiveLibzip = std::unique_ptr<zip_t, AbandonnerArchiveZip>;

struct LibererSourceZip {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
using SourceLibzip = std::unique_ptr<zip_source_t, LibererSourceZip>;

// Un nom de membre sans dossier, sans lecteur ni ".." : rien ne peut en sortir de l'archive.
bool NomMembreSur(const QString &nom);

// Texte français d'une erreur de libzip (son code, sans le texte anglais de la bibliothèque).
QString TexteErreurZip(zip_error_t *erreur);

// Ouvre une archive (drapeaux de zip_open_from_source) sur un tampon en mémoire qui part
// de `octets` ; ces octets doivent survivre à l'archive. Le tampon, rendu dans `tampon`,
// survit à la fermeture de l'archive : il tient alors les octets écrits. En cas d'échec,
// rien n'est rendu et l'erreur est renseignée.
ArchiveLibzip OuvrirSurTampon(const QByteArray &octets, int drapeaux, SourceLibzip &tampon, QString &erreur);
