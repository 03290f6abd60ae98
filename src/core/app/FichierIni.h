#pragma once
// Fichier de réglages au format INI : sections "[Nom]", lignes "clé=valeur",
// commentaires ";" gardés tels quels à la réécriture. Les valeurs sont du texte
// brut (aucune conversion : "6,55957" reste "6,55957"). Noms sans casse.

#include "core/app/Resultat.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class FichierIni
{
public:
    static FichierIni DepuisTexte(const QString &texte);
    // Les octets d'un fichier, décodés par DecoderTexte (qui dit pourquoi il les refuse).
    static Resultat<FichierIni> DepuisOctets(const QByteArray &octets);

    // Valeur d'une clé ; texte vide quand la section ou la clé manque.
    QString Valeur(const QString &section, const QString &cle) const;
    // Valeur d'une clé qui doit être là ; sinon, ce qui manque : « la section [S] manque. »
    // ou « section [S] : la clé C manque. ».
    Resultat<QString> ValeurExigee(const QString &section, const QString &cle) const;
    bool ContientCle(const QString &section, const QString &cle) const;
    void FixerValeur(const QString &section, const QString &cle, const QString &valeur);

    QString Texte() const;
    QString Ecrire(const QString &chemin) const; // message d'erreur, vide si réussi

private:
    struct Section {
        QString nom;
        QStringList lignes; // lignes brutes, commentaires compris
    };
    const Section *Trouver(const QString &nom) const;
    Section *Trouver(const QString &nom);
    static int IndiceCle(const Section &section, const QString &cle);
    std::vector<Section> sections_; // la première, sans nom, tient ce qui précède toute section
};
