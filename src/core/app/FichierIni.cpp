/*
 * Keeps an INI file as sections of raw lines, so comments and layout survive a rewrite, and looks
 * up sections and keys by name without regard to case. Section 0 has no name and holds the lines
 * before the first header; Trouver skips it, so keys placed there are never found. FixerValeur
 * replaces the first matching line or appends one, adding the section at the end if needed. Texte
 * writes everything back in the same order.
 */
#include "core/app/FichierIni.h"

#include "core/app/FichiersTexte.h"

#include <utility>

namespace
{
bool EstCommentaire(const QString &ligne)
{
    const QString t = ligne.trimmed();
    // Blank lines, and lines starting with ";" or "#" after trimming, never count as keys.
    return t.isEmpty() || t.startsWith(';') || t.startsWith('#');
}

QString CleDe(const QString &ligne)
{
    const int egal = ligne.indexOf('=');
    // Splits on the first "=", so a value may itself contain "=".
    return egal < 0 ? QString() : ligne.left(egal).trimmed();
}
} // namespace

FichierIni FichierIni::DepuisTexte(const QString &texte)
{
    FichierIni ini;
    ini.sections_.push_back({});
    for (const QString &ligne : DecouperLignes(texte)) {
        const QString t = ligne.trimmed();
        // A header is recognised after trimming, and its name is trimmed too: "[ General ]" gives
        // "General". Every other line, a malformed header included, stays as a raw line of the
        // current section.
        if (t.startsWith('[') && t.endsWith(']'))
            ini.sections_.push_back({t.mid(1, t.size() - 2).trimmed(), {}});
        else
            ini.sections_.back().lignes << ligne;
    }
    return ini;
}

Resultat<FichierIni> FichierIni::DepuisOctets(const QByteArray &octets)
{
    const Resultat<QString> texte = DecoderTexte(octets);
    if (!texte)
        return Resultat<FichierIni>::Erreur(texte.erreur());
    return DepuisTexte(texte.valeur());
}

const FichierIni::Section *FichierIni::Trouver(const QString &nom) const
{
    // Starts at 1 to skip the unnamed leading section; when a section name appears twice, the
    // first one wins.
    for (size_t i = 1; i < sections_.size(); ++i)
        if (sections_[i].nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &sections_[i];
    return nullptr;
}

FichierIni::Section *FichierIni::Trouver(const QString &nom)
{
    return const_cast<Section *>(std::as_const(*this).Trouver(nom));
}

int FichierIni::IndiceCle(const Section &section, const QString &cle)
{
    // When a key appears twice, the first occurrence outside comments wins, both for reading and
    // for FixerValeur.
    for (int i = 0; i < section.lignes.size(); ++i)
        if (!EstCommentaire(section.lignes[i]) &&
            CleDe(section.lignes[i]).compare(cle, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString FichierIni::Valeur(const QString &section, const QString &cle) const
{
    const Resultat<QString> valeur = ValeurExigee(section, cle);
    return valeur ? valeur.valeur() : QString();
}

Resultat<QString> FichierIni::ValeurExigee(const QString &section, const QString &cle) const
{
    const Section *s = Trouver(section);
    if (!s)
        return Resultat<QString>::Erreur(QStringLiteral("la section [%1] manque.").arg(section));
    const int i = IndiceCle(*s, cle);
    if (i < 0)
        return Resultat<QString>::Erreur(
            QStringLiteral("section [%1] : la clé %2 manque.").arg(section, cle));
    const QString &ligne = s->lignes[i];
    // The value is everything after the first "=", trimmed.
    return ligne.mid(ligne.indexOf('=') + 1).trimmed();
}

bool FichierIni::ContientCle(const QString &section, const QString &cle) const
{
    const Section *s = Trouver(section);
    return s && IndiceCle(*s, cle) >= 0;
}

void FichierIni::FixerValeur(const QString &section, const QString &cle, const QString &valeur)
{
    // A default-built FichierIni has no sections, so the unnamed one is added first; otherwise the
    // first named section would take index 0 and Trouver would skip it.
    if (sections_.empty())
        sections_.push_back({});
    Section *s = Trouver(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    const int i = IndiceCle(*s, cle);
    // The whole old line is replaced, so its original spacing around "=" is lost.
    const QString ligne = cle + '=' + valeur;
    if (i >= 0)
        s->lignes[i] = ligne;
    else
        s->lignes << ligne;
}

QString FichierIni::Texte() const
{
    QString texte;
    for (size_t i = 0; i < sections_.size(); ++i) {
        // The unnamed section gets no header, and every line ends with "\n" whatever the original
        // line endings were.
        if (i > 0)
            texte += '[' + sections_[i].nom + "]\n";
        for (const QString &ligne : sections_[i].lignes)
            texte += ligne + '\n';
    }
    return texte;
}

QString FichierIni::Ecrire(const QString &chemin) const
{
    return EcrireTexte(chemin, Texte());
}
