#include "core/nombres/FormeNombre.h"

namespace
{
// Les chiffres qu'un nombre compté sur 64 bits tient au plus, décimales comprises.
constexpr qsizetype ChiffresMax = 18;

bool QueDesChiffres(QStringView texte)
{
    for (const QChar c : texte)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

FormeNombre LireFormeNombre(QStringView texte, int decimalesMax, bool signe)
{
    FormeNombre forme;
    forme.negatif = texte.startsWith(u'-');
    if (forme.negatif && !signe)
        return forme;
    const QStringView corps = texte.mid(forme.negatif ? 1 : 0);
    const qsizetype virgule = decimalesMax > 0 ? corps.indexOf(u',') : -1;
    forme.entiere = virgule < 0 ? corps : corps.left(virgule);
    forme.decimales = virgule < 0 ? QStringView() : corps.mid(virgule + 1);
    if (!QueDesChiffres(forme.entiere) || !QueDesChiffres(forme.decimales) ||
        forme.decimales.size() > decimalesMax)
        return forme;
    // Un nombre commencé : rien, le signe seul, ou une virgule sans ses décimales.
    const bool commence =
        forme.entiere.size() + forme.decimales.size() == 0 || (virgule >= 0 && forme.decimales.isEmpty());
    forme.etat = commence ? FormeNombre::Etat::Commence : FormeNombre::Etat::Complet;
    return forme;
}

std::optional<qint64> UnitesNombre(const FormeNombre &forme, int decimales)
{
    // Les chiffres comptés : ceux d'avant la virgule, puis `decimales` après elle.
    if (forme.etat != FormeNombre::Etat::Complet || forme.decimales.size() > decimales ||
        forme.entiere.size() + decimales > ChiffresMax)
        return std::nullopt;
    qint64 unites = 0;
    for (const QStringView chiffres : {forme.entiere, forme.decimales})
        for (const QChar c : chiffres)
            unites = unites * 10 + (c.unicode() - u'0');
    for (qsizetype d = forme.decimales.size(); d < decimales; ++d)
        unites *= 10;
    return forme.negatif ? -unites : unites;
}
