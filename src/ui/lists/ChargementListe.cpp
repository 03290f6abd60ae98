#include "ui/lists/ChargementListe.h"

#include "core/app/FichiersTexte.h"
#include "core/lists/FichierListe.h"
#include "ui/commun/LectureArchive.h"

namespace
{

// Quelques millions de fiches de six numéros en mode 2 tiennent sous 1 Gio de texte.
constexpr qint64 TailleMaxMembre = qint64(1) << 30;

} // namespace

Resultat<ListeCombinaisons> ChargerFichierListe(const QString &chemin, const TableGains &gains, int nbTirages,
                                                const SuiviTraitement &suivi)
{
    MembreArchive archive(chemin, TailleMaxMembre);
    LecteurMembreZip *lecteur = archive.Lecteur();
    if (!lecteur || !lecteur->Ouvert())
        return Resultat<ListeCombinaisons>::Erreur(archive.Erreur());
    AnalyseurValeurs texte([lecteur]() -> Resultat<QByteArrayView> {
        if (const std::optional<QByteArrayView> bloc = lecteur->Bloc())
            return *bloc;
        return Resultat<QByteArrayView>::Erreur(lecteur->Erreur());
    });
    auto liste = LireListe(texte, lecteur->TailleSure(), gains, nbTirages, suivi);
    if (!liste)
        // Une archive endommagée se dit comme telle ; sinon c'est le texte qui ne va pas.
        return Resultat<ListeCombinaisons>::Erreur(
            lecteur->Erreur().isEmpty() ? MessageFichierInvalide(chemin, liste.erreur()) : lecteur->Erreur());
    return liste;
}
