/*
 * Reads a list file into a ListeCombinaisons. The file has a header (the count, the numbers per
 * combination, the storage mode, the first and last draw) followed by the words of each record.
 * Every value is checked, and so is the end of the text. LireTexteListe wraps a byte array in an
 * AnalyseurValeurs and passes its size as the bound for the reservation.
 */
#include "core/lists/FichierListe.h"

#include <limits>

Resultat<ListeCombinaisons> LireListe(AnalyseurValeurs &a, qint64 tailleMaxTexte, const TableGains &gains,
                                      int nbTirages, const SuiviTraitement &suivi)
{
    using R = Resultat<ListeCombinaisons>;
    const auto nombre =
        a.Compte(QStringLiteral("le nombre de combinaisons"), std::numeric_limits<int>::max());
    const auto k = a.Entier(QStringLiteral("le nombre de numéros par combinaison"), MinNumerosCombinaison,
                            MaxNumerosCombinaison);
    const auto mode = a.Entier(QStringLiteral("le mode de stockage"), PremierRangStocke, TousRangsStockes);
    const auto premier = a.Entier(QStringLiteral("le premier tirage de l'intervalle"), 1, nbTirages);
    const auto dernier =
        a.Entier(QStringLiteral("le dernier tirage de l'intervalle"), premier.value_or(1), nbTirages);
    if (!dernier)
        return R::Erreur(a.Erreur());
    const auto disposition = CalculerDisposition(*k, *mode, gains);
    if (!disposition)
        return R::Erreur(disposition.erreur());

    const DispositionFiche &d = disposition.valeur();
    ListeCombinaisons liste(d, *premier, *dernier);
    // Chaque valeur tient au moins deux octets (un chiffre et un blanc) : une réserve bornée
    // par la taille du texte, quel que soit le nombre annoncé.
    liste.Reserver(std::min<qsizetype>(*nombre, qsizetype(tailleMaxTexte / (2 * d.NbMots) + 1)));
    std::vector<std::uint16_t> fiche(std::size_t(d.NbMots));
    for (int i = 1; i <= *nombre; ++i) {
        // The stop request and the progress are checked once every PasArretLecture records,
        // starting before the first record is read.
        if ((i - 1) % PasArretLecture == 0) {
            if (suivi.ArretDemande())
                return R::Erreur(TexteLectureArretee);
            suivi.Progression(i - 1, *nombre);
        }
        for (int mot = 0; mot < d.NbMots; ++mot) {
            const auto jeton = a.Jeton();
            if (a.EnErreur())
                return R::Erreur(a.Erreur());
            if (!jeton)
                return R::Erreur(
                    QStringLiteral("le fichier annonce %1 combinaisons de %2 valeurs et s'arrête dans la "
                                   "combinaison %3")
                        .arg(*nombre)
                        .arg(d.NbMots)
                        .arg(i));
            // Each word is range-checked as a signed 16-bit value and then stored as its unsigned
            // bit pattern, so -1 becomes 0xFFFF, the not-computed mark.
            const auto valeur = AnalyseurValeurs::EntierDans(*jeton, std::numeric_limits<std::int16_t>::min(),
                                                             std::numeric_limits<std::int16_t>::max());
            if (!valeur)
                return R::Erreur(
                    QStringLiteral("combinaison %1, valeur %2 : « %3 » n'est pas un entier de -32768 à "
                                   "32767")
                        .arg(i)
                        .arg(mot + 1)
                        .arg(QString::fromLatin1(*jeton)));
            fiche[std::size_t(mot)] = std::uint16_t(*valeur);
        }
        try {
            // An invalid_argument from Ajouter is reported as a record whose numbers are not
            // increasing from 1 to 49, and the message names that record.
            liste.Ajouter(fiche);
        } catch (const std::invalid_argument &) {
            return R::Erreur(
                QStringLiteral("combinaison %1 : les numéros doivent aller de 1 à 49 en croissant").arg(i));
        }
    }
    // One more token after the last record means the file holds more values than its header
    // announces. An analyser error on this read is reported before that.
    const bool reste = a.Jeton().has_value();
    if (a.EnErreur())
        return R::Erreur(a.Erreur());
    if (reste)
        return R::Erreur(
            QStringLiteral("le fichier contient plus de valeurs que ses %1 combinaisons n'en demandent")
                .arg(*nombre));
    return liste;
}

Resultat<ListeCombinaisons> LireTexteListe(const QByteArray &texte, const TableGains &gains, int nbTirages)
{
    AnalyseurValeurs analyseur(texte);
    // The byte size of the text is the bound LireListe uses to cap its reservation.
    return LireListe(analyseur, texte.size(), gains, nbTirages);
}
