/*
 * Builds the report's two style sheets from one shared table of fonts and attributes. Each sheet
 * supplies only its colours and its style 3, through a Teintes value. FeuilleStyle1 and
 * FeuilleStyle2 each build their sheet once, on the first call, into a function-local static and
 * return a reference to it. FeuilleStyleNumero picks between them.
 */
#include "core/analyses/StylesRapport.h"

namespace
{

const QString Mono = QStringLiteral("Liberation Mono");    // Courier New
const QString Sans = QStringLiteral("Liberation Sans");    // Arial
const QString Serif = QStringLiteral("Liberation Serif");  // Times New Roman
const QString Boites = QStringLiteral("DejaVu Sans Mono"); // police des traits de boîtes
const QString Titre = QStringLiteral("DejaVu Serif");

constexpr std::uint32_t Noir = 0x000000, Blanc = 0xFFFFFF, Rouge = 0xFF0000, Marine = 0x000080,
                        Marron = 0x800000, Vert = 0x008000, Bleu = 0x0000FF, Fuchsia = 0xFF00FF,
                        Jaune = 0xFFFF00, Citron = 0x00FF00, Cyan = 0x00FFFF;

// Les couleurs propres à chaque feuille ; polices et attributs sont communs, sauf le style 3.
struct Teintes {
    std::uint32_t texte, titresSections, lienSommaire, lienBoite;
    StyleTexte style3;
    std::uint32_t page, survol;
};

// The order of the entries sets each style's index, so moving one changes which style every index
// designates. The fourth entry comes whole from Teintes.
FeuilleStyles Feuille(const Teintes &t)
{
    FeuilleStyles f;
    f.styles = {{
        {Mono, 12, t.texte},
        {Titre, 20, Rouge, true},
        {Sans, 12, t.titresSections, true, true},
        t.style3,
        {Serif, 12, t.lienSommaire, false, true, true},
        {Boites, 12, t.lienBoite, false, false, true, false, true},
        {Mono, 12, Fuchsia},
        {Mono, 12, t.texte, true},
        {Mono, 12, t.texte, false, false, true},
        {Boites, 12, t.texte, false, false, false, false, true},
        {Sans, 10, t.texte},
        {Mono, 10, t.texte},
    }};
    f.couleurPage = t.page;
    f.couleurSurvol = t.survol;
    return f;
}

} // namespace

const FeuilleStyles &FeuilleStyle1()
{
    static const FeuilleStyles feuille =
        Feuille({Blanc, Jaune, Citron, Cyan, {Serif, 12, Rouge, false, true}, Noir, Blanc});
    return feuille;
}

const FeuilleStyles &FeuilleStyle2()
{
    static const FeuilleStyles feuille =
        Feuille({Noir, Marine, Vert, Bleu, {Sans, 10, Marron, false, true}, Blanc, Noir});
    return feuille;
}

const FeuilleStyles &FeuilleStyleNumero(int numero)
{
    // Any number other than 1, including 0 or a negative number, gets the second sheet.
    return numero == 1 ? FeuilleStyle1() : FeuilleStyle2();
}
