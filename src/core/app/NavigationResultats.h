#pragma once
// Navigation de l'onglet « Résultats » : quel tirage montrer selon la date choisie,
// le numéro saisi et le choix « 1er » / « 2nd ». Les gestionnaires de l'onglet
// appellent ce modèle puis affichent son état.

#include "core/app/ModeResultats.h"
#include "core/app/Resultat.h"
#include "core/app/Tirages.h"

#include <QDate>
#include <QString>

// Une date peut-elle avoir un second tirage ?
bool PeutAvoirSecondTirage(int cle, bool baseRecente);

class NavigationResultats
{
public:
    NavigationResultats(const BaseTirages &base, bool baseRecente);

    // Choix d'une date dans le calendrier.
    void ChoisirDate(const QDate &date);
    // Texte du numéro changé par l'utilisateur ; un texte qui n'est pas un nombre
    // est refusé (rien ne change).
    Resultat<bool> ChangerNumero(const QString &texte);
    // Entrée dans la zone du numéro : après une date sans tirage, montre le
    // dernier tirage d'avant cette date (ou le premier).
    void EntrerNumero();
    // Choix « 1er » (0) ou « 2nd » (1).
    void ChoisirTirageDuJour(int choix);
    // Réaffiche le tirage du numéro courant (après un changement de la base, ou « Communs »).
    void Reafficher();
    // Mode de mise à jour : « 1er » / « 2nd » sur un jour qui n'a que l'autre tirage
    // prépare la saisie de celui qui manque au lieu de refuser. Le modèle lit à chaque
    // choix le mode de « Résultats » et le premier tirage à chance tenus par son propriétaire.
    void SuivreModeMiseAJour(const ModeResultats *mode, const int *premierTirageChance);

    QDate Date() const { return date_; }
    int TirageDuJour() const { return tirageDuJour_; } // 0 « 1er », 1 « 2nd »
    QString TexteNumero() const { return texte_; }
    int TirageAffiche() const { return tirageAffiche_; } // -1 : aucun tirage
    bool RapportsQuatreRangs() const { return quatreRangs_; }
    bool BouleChanceVisible() const;
    bool DateSansTirage() const { return dateSansTirage_; }
    int IndexTirageAffiche() const { return indexTirageAffiche_; }

private:
    int Cle() const { return DateVersEntier(date_); }
    void EcrireNumero(const QString &texte);
    void AfficherNumero();
    void Montrer(int n);
    void DateVide();
    void PreparerSaisie(int n, bool quatreRangs);

    const BaseTirages &base_;
    bool baseRecente_;
    QDate date_;
    int tirageDuJour_ = 0;
    QString texte_;
    int tirageAffiche_ = -1;
    bool quatreRangs_ = false;
    bool dateSansTirage_ = false;
    int indexTirageAffiche_ = -1;
    const ModeResultats *mode_ = nullptr;
    const int *premierTirageChance_ = nullptr;
};
