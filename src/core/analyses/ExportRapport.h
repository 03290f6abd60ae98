#pragma once
// Exports d'un document de rapport : page HTML (avec ses images en fichiers BMP à côté)
// et texte brut à largeur fixe. Dans les styles des boîtes, les traits s'écrivent "*" et
// les flèches haut et bas "+" et "-".

#include "core/analyses/DocumentRapport.h"
#include "core/analyses/StylesRapport.h"

#include <QByteArray>
#include <functional>
#include <map>

struct OptionsHtml {
    QString titre;
    int margeGauche = 0;
    QString fichierFond; // image de fond de la page ; vide : aucune
};

// Cible d'un lien par son numéro ; vide : le lien s'écrit sans cible.
using CibleLienHtml = std::function<QString(int lien)>;

// La page HTML ; fichierImage donne le nom du fichier d'une image de la liste.
QString HtmlRapport(const DocumentRapport &document, const FeuilleStyles &feuille, const OptionsHtml &options,
                    const CibleLienHtml &cible, const std::function<QString(int image)> &fichierImage);

// Une ligne par ligne du document ; un saut s'écrit comme une ligne de tirets.
QString TexteRapport(const DocumentRapport &document, const FeuilleStyles &feuille, int largeur);

// Les images de l'export, déjà encodées en BMP.
struct ImagesHtml {
    QByteArray fond;                 // vide : pas de fond
    std::map<int, QByteArray> liste; // par numéro d'image de la liste
};

// Écrit la page et ses images (prefixe, un numéro à partir de 1, ".bmp") dans le dossier de
// la page ; chaque image distincte une seule fois ; un fichier existant est remplacé, sauf en
// lecture seule : le numéro suivant est pris. Rend le message d'erreur, vide en cas de succès.
QString EnregistrerHtmlRapport(const QString &chemin, const DocumentRapport &document,
                               const FeuilleStyles &feuille, OptionsHtml options, const CibleLienHtml &cible,
                               const ImagesHtml &images, const QString &prefixe);
