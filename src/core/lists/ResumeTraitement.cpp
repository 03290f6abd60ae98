/*
 * Builds the texts of the « Détails » summary of the list in memory. Small helpers turn the
 * storage mode and the deep-sort settings into lines, and ResumeTraitement joins them with the
 * count, sort type, criterion and order.
 */
#include "core/lists/ResumeTraitement.h"

namespace
{

const char *const NomsCriteres[] = {"NbFois", "Ecart", "EcartMax", "Suite", "SuiteMax"};

QString TexteStockage(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("Premier rang stocké\n");
    case 1:
        return QStringLiteral("Rangs de gain stockés\n");
    case 2:
        return QStringLiteral("Tous les rangs stockés\n");
    // A mode other than 0, 1 or 2 adds nothing, not even the line break.
    default:
        return {};
    }
}

QString TexteProfondeur(const EtatTriMemoire &tri)
{
    QString texte = QStringLiteral("Profondeur ");
    if (tri.ModeStockageTriMemoire == 1)
        texte += QStringLiteral("sur les rangs de gain uniquement\n");
    else if (tri.ModeStockageTriMemoire == 2)
        texte += QStringLiteral("sur tous les rangs\n");
    // The start rank is printed as a signed 16-bit value, so a stored 65535 shows as -1. With a
    // mode other than 1 or 2, the « Profondeur » word runs straight into this line.
    return texte + QStringLiteral("         Rang de début de tri :  ") +
           QString::number(std::int16_t(tri.RangDebutTriMemoire)) + QStringLiteral("\n");
}

} // namespace

QString TexteListeMemoire(qsizetype nbFiches, int K)
{
    return QStringLiteral("%1 à %2 numéros").arg(nbFiches).arg(K);
}

QString TexteNombreCombinaisons(qsizetype nbFiches)
{
    return QStringLiteral("Nombre de combinaisons :  ") + QString::number(nbFiches);
}

QString ResumeTraitement(const ParametresResume &p)
{
    if (p.NbFiches == 0)
        return QStringLiteral("La Liste en mémoire est vide...");
    QString texte = QStringLiteral("\n\nNombre de combinaisons :  ") + TexteListeMemoire(p.NbFiches, p.K) +
                    QStringLiteral("\n                             Mémoire :  ") +
                    TexteStockage(p.Tri.ModeStockageTriMemoire) +
                    QStringLiteral("                        Type de Tri :  ");
    switch (p.Tri.TypeTriMemoire) {
    case AucunTri:
        // With no sort the text stops after « Sans », without criterion or order.
        return texte + QStringLiteral("Sans");
    case 0:
        texte += QStringLiteral("Simple sur le premier rang\n");
        break;
    case 1:
        texte += TexteProfondeur(p.Tri);
        break;
    case 2:
        texte += QStringLiteral("Gain\n");
        break;
    default:
        break;
    }
    if (p.Tri.TypeTriMemoire != 2) {
        texte += QStringLiteral("                      Critère de Tri :  ");
        // A criterion outside 0 to 4 leaves the label with no name and no line break before «
        // Ordre ».
        if (p.CritereTri >= 0 && p.CritereTri <= 4)
            texte += QString::fromLatin1(NomsCriteres[p.CritereTri]) + QStringLiteral("\n");
    }
    return texte + QStringLiteral("                                   Ordre :  ") +
           (p.OrdreCroissantTri ? QStringLiteral("Croissant") : QStringLiteral("Décroissant"));
}
