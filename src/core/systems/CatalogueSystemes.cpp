/*
 * Reads system catalogues. The bytes are decoded to text and split into lines, and each line is
 * parsed at fixed columns into an EntreeCatalogue. The raw lines are kept beside their entries for
 * display. The guarantee-type table gives each catalogue file its caption and prefix, and the
 * remaining functions build the texts shown for a type's count and for a chosen entry.
 */
#include "core/systems/CatalogueSystemes.h"

#include "core/app/FichiersTexte.h"

#include <algorithm>

const std::array<TypeGarantie, 9> &TypesGarantie()
{
    // The position in this table is the type index that TexteNombreSystemes expects, from 0 to 8.
    static const std::array<TypeGarantie, 9> types = {{
        {"GARANTIE 2/2", "sys22.dat", "Garantie de 2/2 : "},
        {"GARANTIE 2/3", "sys23.dat", "Garantie de 2/3 : "},
        {"GARANTIE 2/4", "sys24.dat", "Garantie de 2/4 : "},
        {"GARANTIE 2/5", "sys25.dat", "Garantie de 2/5 : "},
        {"GARANTIE 3/3", "sys33.dat", "Garantie de 3/3 : "},
        {"GARANTIE 3/4", "sys34.dat", "Garantie de 3/4 : "},
        {"GARANTIE 3/5", "sys35.dat", "Garantie de 3/5 : "},
        {"GARANTIE 4/4", "sys44.dat", "Garantie de 4/4 : "},
        {"GARANTIE 4/5", "sys45.dat", "Garantie de 4/5 : "},
    }};
    return types;
}

namespace
{
QString TexteColonnes(int debut, int largeur)
{
    // Singular for one column (colonne 25), otherwise a range: start 12 with width 2 gives
    // colonnes 12 à 13.
    return largeur == 1 ? QStringLiteral("colonne %1").arg(debut)
                        : QStringLiteral("colonnes %1 à %2").arg(debut).arg(debut + largeur - 1);
}
} // namespace

Resultat<CatalogueSystemes> CatalogueDesOctets(const QByteArray &octets)
{
    using R = Resultat<CatalogueSystemes>;
    const Resultat<QString> texte = DecoderTexte(octets);
    if (!texte)
        return R::Erreur(texte.erreur());
    CatalogueSystemes catalogue;
    catalogue.Lignes = DecouperLignes(texte.valeur());
    if (catalogue.Lignes.isEmpty())
        return R::Erreur(QStringLiteral("il ne décrit aucun système"));
    catalogue.Entrees.reserve(std::size_t(catalogue.Lignes.size()));
    // The first faulty line rejects the whole catalogue. Its number is reported 1-based, so the
    // third line is named ligne 3.
    for (qsizetype i = 0; i < catalogue.Lignes.size(); ++i) {
        const Resultat<EntreeCatalogue> entree = LireLigneCatalogue(catalogue.Lignes[i]);
        if (!entree)
            return R::Erreur(QStringLiteral("ligne %1 (« %2 ») : %3")
                                 .arg(i + 1)
                                 .arg(catalogue.Lignes[i], entree.erreur()));
        catalogue.Entrees.push_back(entree.valeur());
    }
    return catalogue;
}

Resultat<CatalogueSystemes> LireCatalogue(const QString &chemin)
{
    return ChargerFichier(chemin, CatalogueDesOctets);
}

Resultat<EntreeCatalogue> LireLigneCatalogue(const QString &ligne)
{
    // A line needs all 49 characters, so every column read below is full width and never empty.
    if (ligne.size() < LongueurLigneCatalogue)
        return Resultat<EntreeCatalogue>::Erreur(
            QStringLiteral("elle est trop courte, il faut %1 caractères").arg(LongueurLigneCatalogue));
    // Colonnes (à partir de 1) : S en 12-13, X en 25, Y en 27, B en 35, G en 46-49.
    struct Colonne {
        int debut, largeur;
        // Pointer to the entry field this column fills, so one loop handles all five columns.
        qint32 EntreeCatalogue::*champ;
    };
    static const Colonne colonnes[] = {{12, 2, &EntreeCatalogue::TailleSelectionSysteme},
                                       {25, 1, &EntreeCatalogue::GarantieX},
                                       {27, 1, &EntreeCatalogue::ConditionY},
                                       {35, 1, &EntreeCatalogue::NbBaseSysteme},
                                       {46, 4, &EntreeCatalogue::NbGrillesSysteme}};
    EntreeCatalogue entree;
    for (const Colonne &colonne : colonnes) {
        // Columns are 1-based, hence debut - 1: "0003" in columns 46 to 49 gives 3 grids.
        const QString texte = ligne.mid(colonne.debut - 1, colonne.largeur);
        // Des chiffres seulement : ni signe, ni blanc.
        const bool chiffres =
            std::all_of(texte.begin(), texte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const int valeur = texte.toInt(&ok);
        if (!chiffres || !ok)
            return Resultat<EntreeCatalogue>::Erreur(
                QStringLiteral("« %1 » (%2) n'est pas un nombre entier")
                    .arg(texte, TexteColonnes(colonne.debut, colonne.largeur)));
        // NbNumerosSysteme is not among the columns and keeps its default of 5.
        entree.*colonne.champ = valeur;
    }
    return entree;
}

QString TexteNombreSystemes(int type, qsizetype nombre)
{
    // type indexes TypesGarantie directly, so it must lie between 0 and 8.
    return QString::fromUtf8(TypesGarantie()[std::size_t(type)].Prefixe) + QString::number(nombre) +
           QStringLiteral(" systèmes disponibles");
}

QString TitreEntree(const EntreeCatalogue &entree)
{
    return QStringLiteral("Système de %1 combinaisons à %2 numéros (Base %3) :")
        .arg(entree.NbGrillesSysteme)
        .arg(entree.NbNumerosSysteme)
        .arg(entree.NbBaseSysteme);
}

QString TexteGarantieEntree(const EntreeCatalogue &entree)
{
    return QStringLiteral("Vous êtes assuré d'obtenir %1 numéros sur %2\nsi %3 numéros sortent parmi votre "
                          "sélection de %4")
        .arg(entree.GarantieX)
        .arg(entree.NbNumerosSysteme)
        .arg(entree.ConditionY)
        .arg(entree.TailleSelectionSysteme);
}
