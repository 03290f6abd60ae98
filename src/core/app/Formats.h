#pragma once
// Formats français des nombres et des dates, quelle que soit la langue du système :
// virgule décimale, espace insécable (U+00A0) entre les milliers.

#include "core/app/Resultat.h"
#include <QDate>
#include <QString>

inline const QChar SeparateurMilliers(0x00A0);

// "#,##0.00" : 1234.5 -> "1 234,50", exact pour tout double fini.
QString FormatMontant(double valeur);
// "#,##" : entier groupé par milliers ; 0 donne le texte vide. Exact pour tout double fini.
QString FormatEntierGroupe(double valeur);
// "00", "0000" : entier complété de zéros à gauche sur la largeur donnée.
QString FormatZeros(int valeur, int largeur);
// Format général du runtime (jusqu'à 15 chiffres significatifs, virgule) : 2.2 -> "2,2", 18 -> "18".
QString TexteReel(double valeur);
// Format des flux de fichiers : point décimal, entier sans décimales (2.2 -> "2.2", 3 -> "3").
QString TexteFlux(double valeur);

// Dates : longue "mercredi 25 janvier 2023", courte "25/01/2023".
QString DateLongue(const QDate &date);
QString DateCourte(const QDate &date);
QString NomJour(const QDate &date); // "lundi"...
QString NomJourSemaine(int jour);   // 1 -> "lundi" ... 7 -> "dimanche"
QString NomMois(int mois);          // 1 -> "janvier"

// Conversions d'un texte saisi ou lu dans un fichier, par la règle des nombres des champs
// (core/nombres : chiffres, « - », virgule décimale ; ni « + », ni exposant, ni point), ses
// blancs de bord mis à part ; l'erreur nomme la valeur.
Resultat<int> LireEntier(const QString &texte);
Resultat<double> LireReel(const QString &texte);
// Nombre décimal saisi compris entre minimum et maximum (inclus) ; l'erreur nomme la
// valeur et les bornes.
Resultat<double> LireReelBorne(const QString &texte, double minimum, double maximum);
// Nombre entier saisi compris entre minimum et maximum (inclus) ; l'erreur nomme la valeur,
// et les bornes quand c'est un entier hors d'elles.
Resultat<int> LireEntierBorne(const QString &texte, int minimum, int maximum);
// Texte de l'erreur de conversion d'une valeur qui n'est pas un nombre.
QString TexteErreurConversion(const QString &valeur, bool entier);
// Ce qu'un message cite d'un texte saisi ou lu dans un fichier : le texte sans ses blancs de bord, coupé
// au-delà de LongueurCitation caractères et fini alors par « … » ; un collage d'un mégaoctet ne fait pas un
// message plus large que l'écran.
inline constexpr int LongueurCitation = 24;
QString Citation(const QString &saisie);

// Convertisseur euro : le montant est pris en dix-millièmes d'euro (arrondi au
// plus proche, moitié au pair), gardé au centime, et converti en francs au taux
// des réglages, arrondi au centime. Les comptes se font en double : rien ne déborde
// pour les montants jusqu'à 1e300.
class ConvertisseurEuro
{
public:
    explicit ConvertisseurEuro(double taux = 6.55957) : taux_(taux) {}
    void FixerTaux(double taux) { taux_ = taux; }
    double Taux() const { return taux_; }
    void FixerEuros(double montant);
    double Euros() const { return centimes_ / 100.0; }
    double Francs() const;

private:
    double taux_;
    double centimes_ = 0.0; // nombre entier de centimes
};
