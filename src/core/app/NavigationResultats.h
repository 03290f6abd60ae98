#pragma once
// Navigation de l'onglet « Résultats » : quel tirage montrer selon la date choisie,
// le numéro saisi et le choix « 1er » / « 2nd ». Les gestionnaires de l'onglet
// appellent ce modèle puis affichent son état.

#include "core/app/Resultat.h"
#include "core/app/Tirages.h"

#include <QDate>
#include <QString>

// Une date peut-elle avoir un second tirage ?
bool PeutAvoirSecondTirage(int cle, bool baseRecente);

// Ce que la navigation lit à chaque appel, tel que le tient son propriétaire : la base, et si
// « Résultats » est en mise à jour avec le premier tirage qui peut porter une chance.
struct SourceNavigation {
    const BaseTirages &Base;
    bool MiseAJour = false;
    int PremierTirageChance = 0;
};

class NavigationResultats
{
public:
    explicit NavigationResultats(bool baseRecente);

    // Choix d'une date dans le calendrier.
    void ChoisirDate(const SourceNavigation &source, const QDate &date);
    // Texte du numéro changé par l'utilisateur ; un texte qui n'est pas un nombre
    // est refusé (rien ne change).
    Resultat<bool> ChangerNumero(const SourceNavigation &source, const QString &texte);
    // Entrée dans la zone du numéro : après une date sans tirage, montre le
    // dernier tirage d'avant cette date (ou le premier).
    void EntrerNumero(const SourceNavigation &source);
    // Choix « 1er » (0) ou « 2nd » (1). En mise à jour, sur un jour qui n'a que l'autre tirage,
    // il prépare la saisie de celui qui manque au lieu de refuser.
    void ChoisirTirageDuJour(const SourceNavigation &source, int choix);
    // Réaffiche le tirage du numéro courant (après un changement de la base, ou « Communs »).
    void Reafficher(const SourceNavigation &source);
    // L'enregistrement que la mise à jour vient d'insérer à l'indice n, en attente de sa saisie :
    // montré sous son numéro, la date et le genre choisis gardés.
    void MontrerInsertion(int n);

    QDate Date() const { return date_; }
    int TirageDuJour() const { return tirageDuJour_; } // 0 « 1er », 1 « 2nd »
    QString TexteNumero() const { return texte_; }
    // Le numéro (1 à NbTirages) du tirage que désigne la zone du numéro, 0 quand elle est vide
    // (une date sans tirage, ou la zone vidée par l'utilisateur).
    int NumeroMontre() const { return texte_.trimmed().isEmpty() ? 0 : tirageAffiche_ + 1; }
    int TirageAffiche() const { return tirageAffiche_; } // -1 : aucun tirage
    bool RapportsQuatreRangs() const { return quatreRangs_; }
    bool BouleChanceVisible() const;
    bool DateSansTirage() const { return dateSansTirage_; }
    int IndexTirageAffiche() const { return indexTirageAffiche_; }

private:
    int Cle() const { return DateVersEntier(date_); }
    void EcrireNumero(const BaseTirages &base, const QString &texte);
    void AfficherNumero(const BaseTirages &base);
    void Montrer(const BaseTirages &base, int n);
    void DateVide();
    void PreparerSaisie(int n, bool quatreRangs);

    bool baseRecente_;
    QDate date_;
    int tirageDuJour_ = 0;
    QString texte_;
    int tirageAffiche_ = -1;
    bool quatreRangs_ = false;
    bool dateSansTirage_ = false;
    int indexTirageAffiche_ = -1;
};
