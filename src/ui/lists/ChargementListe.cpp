#include "ui/lists/ChargementListe.h"

#include "core/app/FichiersTexte.h"
#include "core/lists/FichierListe.h"
#include "ui/app/LectureArchive.h"

namespace
{

// Quelques millions de fiches de six numéros en mode 2 tiennent sous 1 Gio de texte.
constexpr qint64 TailleMaxMembre = qint64(1) << 30;

} // namespace

Resultat<ListeCombinaisons> ChargerFichierListe(const QString &chemin, const TableGains &gains, int nbTirages)
{
    const Resultat<MembreZip> membre = LireMembreArchive(chemin, TailleMaxMembre);
    if (!membre)
        return Resultat<ListeCombinaisons>::Erreur(membre.erreur());
    auto liste = LireTexteListe(membre->Donnees, gains, nbTirages);
    if (!liste)
        return Resultat<ListeCombinaisons>::Erreur(MessageFichierInvalide(chemin, liste.erreur()));
    return liste;
}
