#pragma once
// Morceaux de texte communs aux rapports de gains « Lotoveri.dat » et « Bilan.dat ».

#include "core/app/Formats.h"
#include "core/grids/Grilles.h"

#include <QString>

inline const QString NomFichierVerifGains = QStringLiteral("Lotoveri.dat");
inline const QString NomFichierBilanGains = QStringLiteral("Bilan.dat");

// Monnaie des réglages : texte affiché et taux de l'euro en francs.
struct ReglagesMonnaie {
    QString MonnaieTexte;
    double TauxEuro = 6.55957;
};

// Test du premier caractère : le texte de la monnaie commence par « € ».
bool CommenceParEuro(const QString &monnaie);
// Test du texte entier : la monnaie est exactement « € ».
bool EstEuro(const QString &monnaie);
// Queue des montants : " Euros" quand euro, sinon un blanc et le texte de la monnaie.
QString QueueMonnaie(const QString &monnaie, bool euro);
// Idem, test du premier caractère.
QString QueueMonnaie(const QString &monnaie);

// Montant écrit par un groupe monétaire : celui que garde le convertisseur (dix-millièmes
// arrondis au pair, puis centimes) ou celui calculé, tel quel.
enum class MontantEcrit { Converti, Calcule };

// Rédaction d'un rapport : le texte, la monnaie et le convertisseur, qui garde le
// dernier montant reçu.
class RedactionGains
{
public:
    explicit RedactionGains(const ReglagesMonnaie &reglages);

    // Réserve la place d'un long rapport d'un coup (évite les recopies en cours de route).
    void Reserver(qsizetype caracteres) { texte_.reserve(caracteres); }
    RedactionGains &operator<<(const QString &morceau);
    RedactionGains &operator<<(int entier);
    const QString &Texte() const { return texte_; }
    const QString &Monnaie() const { return monnaie_; }
    QString Queue() const { return QueueMonnaie(monnaie_); }

    // Donne le montant au convertisseur (dix-millièmes arrondis au pair).
    void Convertir(double montant) { convertisseur_.FixerEuros(montant); }
    double Euros() const { return convertisseur_.Euros(); }
    double Francs() const { return convertisseur_.Francs(); }
    // Groupe monétaire : le montant est donné au convertisseur, puis s'écrivent le montant (par
    // format, "#,##0.00" sans lui), la queue, l'ouverture (" (" ou "  ("), les francs
    // ("#,##0.00") et " F)".
    QString Groupe(double montant, MontantEcrit ecrit, const QString &queue, const QString &ouverture,
                   QString (*format)(double) = FormatMontant);
    // Groupe des contrôles de « Lotoveri.dat » : montant converti, queue du premier caractère, " (".
    QString Groupe(double montant);

private:
    QString texte_;
    QString monnaie_;
    ConvertisseurEuro convertisseur_;
};

// Libellés des rangs (21 caractères) : premier tirage 1 à 9, second tirage 1 à 4.
QString LibelleRang(int rang);
QString LibelleRang2nd(int rang);

// Ligne d'une grille : « Combinaison g (nN + mC) N: … C: … (Mise: …) » ; euro dit si
// la mise s'écrit en euros (le test de monnaie dépend du rapport).
QString LigneGrilleVerif(int g, const TGrille &grille, const QString &monnaie, bool euro);
// Une ligne par grille, test du premier caractère.
QString TexteGrillesVerif(const ListeGrilles &grilles, const QString &monnaie);
// Une ligne par entrée JOKER+ : chiffres et mise.
QString TexteJokersVerif(const std::vector<TJoker> &jokers);
