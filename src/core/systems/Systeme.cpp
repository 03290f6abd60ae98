#include "core/systems/Systeme.h"

#include "core/app/Formats.h"

#include <QList>
#include <algorithm>

namespace
{

QByteArray NumerosSuivisDUnBlanc(const auto &numeros, int nombre)
{
    QByteArray ligne;
    for (int i = 0; i < nombre; ++i)
        ligne += QByteArray::number(numeros[i]) + ' ';
    return ligne + '\n';
}

Resultat<TSysteme> Refus(const QString &raison)
{
    return Resultat<TSysteme>::Erreur(QStringLiteral("Le fichier système est invalide : %1.").arg(raison));
}

bool NumerosValides(const std::vector<int> &numeros)
{
    std::array<bool, 50> vus{};
    for (const int n : numeros) {
        if (n < 1 || n > 49 || vus[n])
            return false;
        vus[n] = true;
    }
    return true;
}

} // namespace

QByteArray TexteSysteme(const TSysteme &s)
{
    QByteArray texte = QByteArray::number(s.NbGrilles) + ' ' + QByteArray::number(s.NbNumeros) + ' ' +
                       QByteArray::number(s.TailleSelection) + ' ' + QByteArray::number(s.NbBase) + ' ' +
                       QByteArray::number(s.GarantieX) + ' ' + QByteArray::number(s.ConditionY) + '\n';
    texte += NumerosSuivisDUnBlanc(s.Selection, s.TailleSelection - s.NbBase);
    texte += NumerosSuivisDUnBlanc(s.Base, s.NbBase);
    for (const GrilleSysteme &grille : s.Grilles)
        texte += NumerosSuivisDUnBlanc(grille, s.NbNumeros);
    return texte;
}

Resultat<TSysteme> LireTexteSysteme(const QByteArray &texte)
{
    std::vector<int> valeurs;
    for (const QByteArray &mot : texte.simplified().split(' ')) {
        if (mot.isEmpty())
            continue;
        bool ok = false;
        const int valeur = mot.toInt(&ok);
        if (!ok)
            return Refus(
                QStringLiteral("« %1 » n'est pas un nombre entier").arg(Citation(QString::fromLatin1(mot))));
        valeurs.push_back(valeur);
    }
    if (valeurs.size() < 6)
        return Refus(QStringLiteral("l'en-tête est incomplet"));
    TSysteme s;
    s.NbGrilles = valeurs[0];
    s.NbNumeros = valeurs[1];
    s.TailleSelection = valeurs[2];
    s.NbBase = valeurs[3];
    s.GarantieX = valeurs[4];
    s.ConditionY = valeurs[5];
    if (s.NbGrilles < 1 || s.NbGrilles > 9999)
        return Refus(QStringLiteral("le nombre de grilles doit aller de 1 à 9999"));
    if (s.NbNumeros != 5)
        return Refus(QStringLiteral("chaque grille doit avoir 5 numéros"));
    if (s.NbBase < 0 || s.NbBase > 3 || s.TailleSelection < s.NbBase || s.TailleSelection > 49)
        return Refus(QStringLiteral("la sélection doit avoir de B à 49 numéros, dont au plus 3 de base"));
    // Les neuf garanties des catalogues : 2/2 à 4/5.
    if (s.GarantieX < 2 || s.GarantieX > 4 || s.ConditionY < s.GarantieX || s.ConditionY > 5)
        return Refus(QStringLiteral("la garantie %1/%2 n'est pas l'une des garanties 2/2 à 4/5")
                         .arg(s.GarantieX)
                         .arg(s.ConditionY));
    const int nbSelection = s.TailleSelection - s.NbBase;
    const std::size_t attendu = 6 + std::size_t(s.TailleSelection) + std::size_t(s.NbGrilles) * 5;
    if (valeurs.size() != attendu)
        return Refus(QStringLiteral("%1 nombres au lieu de %2").arg(valeurs.size()).arg(attendu));
    const std::vector<int> selection(valeurs.begin() + 6, valeurs.begin() + 6 + s.TailleSelection);
    if (!NumerosValides(selection))
        return Refus(QStringLiteral("les numéros de la sélection doivent être distincts, de 1 à 49"));
    s.Selection.fill(0);
    std::copy_n(selection.begin(), nbSelection, s.Selection.begin());
    std::copy_n(selection.begin() + nbSelection, s.NbBase, s.Base.begin());
    std::array<bool, 50> dansSelection{};
    for (const int n : selection)
        dansSelection[n] = true;
    s.Grilles.resize(std::size_t(s.NbGrilles));
    auto valeur = valeurs.begin() + 6 + s.TailleSelection;
    for (GrilleSysteme &grille : s.Grilles) {
        std::copy_n(valeur, 5, grille.begin());
        valeur += 5;
        if (!NumerosValides({grille.begin(), grille.end()}))
            return Refus(QStringLiteral("les numéros d'une grille doivent être distincts, de 1 à 49"));
        if (!std::all_of(grille.begin(), grille.end(), [&](int n) { return dansSelection[n]; }))
            return Refus(QStringLiteral("une grille contient un numéro hors de la sélection"));
        for (int b = 0; b < s.NbBase; ++b)
            if (std::find(grille.begin(), grille.end(), s.Base[b]) == grille.end())
                return Refus(
                    QStringLiteral("une grille ne contient pas le numéro de base %1").arg(s.Base[b]));
    }
    return s;
}
