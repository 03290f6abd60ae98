/*
 * Implements the tagged-text print engine and its Qt printer surface. ParseLine splits each source
 * line in Lines into internal lines that carry an alignment. PrintLine wraps each one to the
 * printable width, VerifierPage breaks pages, and DrawText writes the pieces that Decouper cuts
 * out around style tags. Positions are device points, converted from margins in millimetres or
 * inches through the surface resolution; x_, y_, page_, ligne_ and style_ are the cursor and state
 * these calls share. BeginJob must come before printing and EndJob closes the job; both, and
 * NewPage, throw ErreurImpression when the surface fails.
 */
#include "platform/impression/QuickPrint.h"

#include "platform/Polices.h"
#include "platform/impression/TravailImpression.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace
{

// Used to convert between the two units: one inch is 25.4 millimetres.
constexpr double MillimetresParPouce = 25.4;
// Dots per inch used by ResolutionX and ResolutionY when the surface reports 0, meaning unknown.
constexpr int ResolutionParDefaut = 300;

// Un morceau d'une ligne : du texte, une balise inconnue (imprimée telle quelle), ou une
// balise de style qui pose ou retire un attribut.
struct Morceau {
    // Texte and BaliseInconnue keep their characters in texte; an unknown tag keeps its brackets
    // so it prints verbatim. Only Style uses attribut and actif.
    enum Genre { Texte, BaliseInconnue, Style } genre;
    QString texte;
    // Points at the StylePolice flag to change; actif is true for an opening tag and false for a
    // closing one.
    bool StylePolice::*attribut = nullptr;
    bool actif = false;
};

// Maps a tag name, already upper-cased by the caller, to the flag it controls. Any other name
// gives nullptr, which Decouper then treats as an unknown tag.
bool StylePolice::*AttributDeBalise(const QString &nom)
{
    if (nom == u"B")
        return &StylePolice::gras;
    if (nom == u"I")
        return &StylePolice::italique;
    if (nom == u"U")
        return &StylePolice::souligne;
    if (nom == u"STRIKE")
        return &StylePolice::barre;
    return nullptr;
}

// Un ">" avant le "<" suivant est du texte ; un "<" sans ">" après lui aussi, jusqu'au bout.
std::vector<Morceau> Decouper(const QString &s)
{
    std::vector<Morceau> morceaux;
    qsizetype position = 0;
    while (position < s.size()) {
        const qsizetype ouvrant = s.indexOf(u'<', position);
        // The closing bracket is searched only after the opening one, so an earlier stray '>'
        // stays in the text: "a>b<I>c" yields Texte "a>b", Style italique on, Texte "c", while
        // "x<y" becomes a single Texte.
        const qsizetype fermant = ouvrant < 0 ? -1 : s.indexOf(u'>', ouvrant + 1);
        if (fermant < 0) {
            morceaux.push_back({Morceau::Texte, s.mid(position)});
            break;
        }
        if (ouvrant > position)
            morceaux.push_back({Morceau::Texte, s.mid(position, ouvrant - position)});
        // Case is ignored, so <b> and </B> both match; the leading slash marks a closing tag and
        // is removed before the lookup.
        const QString nom = s.mid(ouvrant + 1, fermant - ouvrant - 1).toUpper();
        const bool fermeture = nom.startsWith(u'/');
        if (auto attribut = AttributDeBalise(fermeture ? nom.mid(1) : nom))
            morceaux.push_back({Morceau::Style, {}, attribut, !fermeture});
        else
            morceaux.push_back({Morceau::BaliseInconnue, s.mid(ouvrant, fermant - ouvrant + 1)});
        position = fermant + 1;
    }
    return morceaux;
}

QString SansBlancsEnTete(const QString &texte)
{
    qsizetype i = 0;
    // Skips every character up to and including the space code, so tabs and control characters are
    // dropped too; ParseLine uses it to trim what follows a layout tag.
    while (i < texte.size() && texte[i] <= u' ')
        ++i;
    return texte.mid(i);
}

// Multiplier applied to the measured line height when DrawText advances y_; SingleSpace falls
// through to the 1.0 default.
double FacteurInterligne(TLineSpacing interligne)
{
    switch (interligne) {
    case TLineSpacing::HalfSpace:
        return 0.5;
    case TLineSpacing::SingleAndAHalf:
        return 1.5;
    case TLineSpacing::DoubleSpace:
        return 2.0;
    case TLineSpacing::SingleSpace:
        break;
    }
    return 1.0;
}

} // namespace

// --- Découpe des lignes.

void ParseLine(const QString &ligne, std::vector<LigneInterne> &lignes)
{
    // Each pass looks for the next tag starting at debut. A layout tag emits the text before it,
    // and the scan restarts on the trimmed remainder; other tags are stepped over. Example:
    // "a<CENTER>b</CENTER>c" gives "a" left, "b" centred, then "c" left.
    QString s = ligne;
    AlignementLigne alignement = AlignementLigne::Gauche;
    AlignementLigne ouverture = AlignementLigne::Gauche; // alignement de la dernière balise ouvrante
    qsizetype debut = 0;
    while (true) {
        // An empty remainder still yields a line, so an empty source line prints as a blank line.
        if (s.isEmpty()) {
            lignes.push_back({s, alignement});
            return;
        }
        const qsizetype ouvrant = s.indexOf(u'<', debut);
        const qsizetype fermant = s.indexOf(u'>', debut);
        if (ouvrant < 0 || fermant < 0) {
            lignes.push_back({s, alignement});
            return;
        }
        // A '>' before the next '<' is plain text, and the search resumes after it.
        if (fermant < ouvrant) {
            debut = fermant + 1;
            continue;
        }
        const QString nom = s.mid(ouvrant + 1, fermant - ouvrant - 1).toUpper();
        const QString avant = s.left(ouvrant);
        const QString apres = SansBlancsEnTete(s.mid(fermant + 1));
        if (nom == u"CENTER" || nom == u"RIGHT") {
            // Text before an opening alignment tag keeps the previous alignment; nothing is
            // emitted when the tag starts the string.
            if (ouvrant > 0)
                lignes.push_back({avant, alignement});
            alignement = ouverture = nom == u"CENTER" ? AlignementLigne::Centre : AlignementLigne::Droite;
        } else if (nom == u"BR") {
            // <BR> emits the text before it even when that text is empty, so "<BR>" alone gives
            // two empty lines: the one before the tag and the empty remainder.
            lignes.push_back({avant, alignement});
        } else if (nom == u"/CENTER" || nom == u"/RIGHT") {
            // A closing tag uses the alignment of the last opening tag, whatever its own name, and
            // then returns to left. If nothing follows it, no trailing empty line is added.
            lignes.push_back({avant, ouverture});
            alignement = AlignementLigne::Gauche;
            if (apres.isEmpty())
                return;
        } else {
            // Unknown tags, style tags included, stay in the text; the search continues just after
            // their '<'.
            debut = ouvrant + 1;
            continue;
        }
        s = apres;
        debut = 0;
    }
}

// Alignment does not carry from one source line to the next, since each ParseLine call starts at
// left.
std::vector<LigneInterne> ParseLines(const QStringList &lignes)
{
    std::vector<LigneInterne> internes;
    for (const QString &ligne : lignes)
        ParseLine(ligne, internes);
    return internes;
}

// Example: "<B>" is true and "<B>x" is false. An unknown tag alone gives false, but "<B><FOO>" is
// true.
bool IsStyleTagsOnly(const QString &texte)
{
    bool style = false;
    for (const Morceau &morceau : Decouper(texte)) {
        if (morceau.genre == Morceau::Texte)
            return false;
        style = style || morceau.genre == Morceau::Style;
    }
    return style;
}

// --- Propriétés.

void TQuickPrint::SetWordWrap(bool valeur)
{
    if (!Imprime())
        wordWrap_ = valeur;
}

void TQuickPrint::SetMeasureUnit(TMeasureUnit unite)
{
    // The early return for an unchanged unit matters: otherwise the margins would be scaled again,
    // for example 10 mm becoming 254.
    if (Imprime() || unite == unite_)
        return;
    // Switching to millimetres multiplies by 25.4, so 1 in becomes 25.4 mm; switching to inches
    // divides.
    for (double *marge : {&margeHaut_, &margeBas_, &margeGauche_, &margeDroite_})
        *marge =
            unite == TMeasureUnit::Millimeters ? *marge * MillimetresParPouce : *marge / MillimetresParPouce;
    unite_ = unite;
}

void TQuickPrint::SetLineSpacing(TLineSpacing interligne)
{
    if (!Imprime())
        interligne_ = interligne;
}

void TQuickPrint::SetMargins(double haut, double bas, double gauche, double droite)
{
    if (Imprime())
        return;
    margeHaut_ = haut;
    margeBas_ = bas;
    margeGauche_ = gauche;
    margeDroite_ = droite;
}

void TQuickPrint::SetPrintTitle(const QString &titre)
{
    if (!Imprime())
        titre_ = titre;
}

void TQuickPrint::SetPrintPageNo(bool valeur)
{
    if (!Imprime())
        numeroterPages_ = valeur;
}

// --- Conversions.

int TQuickPrint::ResolutionX() const
{
    return surface_.ResolutionX() > 0 ? surface_.ResolutionX() : ResolutionParDefaut;
}

int TQuickPrint::ResolutionY() const
{
    return surface_.ResolutionY() > 0 ? surface_.ResolutionY() : ResolutionParDefaut;
}

static int VersPoints(double valeur, int resolution, TMeasureUnit unite)
{
    // Scales by the resolution and truncates, then, for millimetres, divides by 25.4 and truncates
    // again. Example at 300 dpi: 10 mm gives 3000, then 118 points; 0.5 in gives 150.
    const auto points = static_cast<int>(std::trunc(resolution * valeur));
    return unite == TMeasureUnit::Millimeters ? static_cast<int>(std::trunc(points / MillimetresParPouce))
                                              : points;
}

int TQuickPrint::UnitsToDeviceX(double valeur) const
{
    return VersPoints(valeur, ResolutionX(), unite_);
}
int TQuickPrint::UnitsToDeviceY(double valeur) const
{
    return VersPoints(valeur, ResolutionY(), unite_);
}

static double VersUnites(int points, int resolution, TMeasureUnit unite)
{
    // The inverse of VersPoints, without truncation: 118 points at 300 dpi read back as about 9.99
    // mm.
    return unite == TMeasureUnit::Millimeters ? points * MillimetresParPouce / resolution
                                              : double(points) / resolution;
}

double TQuickPrint::DeviceToUnitsX(int points) const
{
    return VersUnites(points, ResolutionX(), unite_);
}
double TQuickPrint::DeviceToUnitsY(int points) const
{
    return VersUnites(points, ResolutionY(), unite_);
}

double TQuickPrint::PaperWidth() const
{
    return DeviceToUnitsX(surface_.TaillePapier().width());
}
double TQuickPrint::PaperHeight() const
{
    return DeviceToUnitsY(surface_.TaillePapier().height());
}
double TQuickPrint::PrinterOffsetX() const
{
    return DeviceToUnitsX(surface_.DecalageImprimable().x());
}
double TQuickPrint::PrinterOffsetY() const
{
    return DeviceToUnitsY(surface_.DecalageImprimable().y());
}

double TQuickPrint::PrintableWidth() const
{
    // Paper width less the unprintable left offset and both margins; the margins count from the
    // paper edge.
    return PaperWidth() - PrinterOffsetX() - margeGauche_ - margeDroite_;
}
double TQuickPrint::PrintableHeight() const
{
    return PaperHeight() - PrinterOffsetY() - margeHaut_ - margeBas_;
}

// --- Travail.

void TQuickPrint::BeginJob()
{
    // The surface refuses to start while a document is already in progress. The message comes from
    // the surface, which knows where the job really failed.
    if (!surface_.Commencer(titre_))
        throw ErreurImpression(surface_.MessageEchec(EtapeTravail::Debut));
    if (OnBeginDoc)
        OnBeginDoc();
    // page_ is zeroed so that NewPage does not ask the surface for a page break: the first page
    // comes with Commencer.
    page_ = 0;
    ligne_ = 0;
    NewPage();
}

void TQuickPrint::EndJob()
{
    if (!surface_.Terminer())
        throw ErreurImpression(surface_.MessageEchec(EtapeTravail::Fin));
    if (OnEndDoc)
        OnEndDoc();
}

void TQuickPrint::NewPage()
{
    if (page_ != 0 && !surface_.NouvellePage())
        throw ErreurImpression(surface_.MessageEchec(EtapeTravail::NouvellePage));
    ++page_;
    // The number is centred on half the paper width, with its top two text heights above the paper
    // bottom; both values are shifted by the printable offset.
    if (numeroterPages_) {
        const QString numero = QString::number(page_);
        const QSize taille = surface_.Mesurer(numero, style_);
        surface_.Dessiner(UnitsToDeviceX(0.5 * PaperWidth() - PrinterOffsetX()) - taille.width() / 2,
                          UnitsToDeviceY(PaperHeight() - PrinterOffsetY()) - 2 * taille.height(), numero,
                          style_);
    }
    x_ = 0;
    // The cursor returns to the top margin, measured from the corner of the printable area that
    // Dessiner uses as its origin.
    y_ = UnitsToDeviceY(margeHaut_ - PrinterOffsetY());
    ligne_ = 0;
    if (OnNewPage)
        OnNewPage();
}

void TQuickPrint::PrintLines()
{
    if (Lines.isEmpty())
        return;
    lignesInternes_ = ParseLines(Lines);
    for (const LigneInterne &ligne : lignesInternes_)
        PrintLine(ligne);
}

void TQuickPrint::PrintAt(const QString &texte, double x, double y)
{
    // x and y count from the left and top margins: y gets the top margin here, and x gets the left
    // margin in DrawText.
    lignesInternes_.clear();
    ParseLine(texte, lignesInternes_);
    x_ = UnitsToDeviceX(x);
    y_ = UnitsToDeviceY(y) + UnitsToDeviceY(margeHaut_ - PrinterOffsetY());
    for (const LigneInterne &ligne : lignesInternes_)
        PrintLine(ligne);
}

QSize TQuickPrint::MeasureText(const QString &texte)
{
    // Style tags inside the text apply only while measuring, and style_ is restored afterwards.
    // Empty text yields 0 by 0.
    const StylePolice garde = style_;
    int largeur = 0, hauteur = 0;
    for (const Morceau &morceau : Decouper(texte)) {
        if (morceau.genre == Morceau::Style) {
            style_.*morceau.attribut = morceau.actif;
            continue;
        }
        // Unknown tags are measured as the literal text they will print.
        const QSize taille = surface_.Mesurer(morceau.texte, style_);
        largeur += taille.width();
        hauteur = std::max(hauteur, taille.height());
    }
    style_ = garde;
    return {largeur, hauteur};
}

void TQuickPrint::DrawText(int x, int y, const QString &texte)
{
    // The height is taken once, from the whole text including its tag characters, with the style
    // in force before its tags.
    const int hauteur = surface_.Mesurer(texte, style_).height();
    const int gauche = UnitsToDeviceX(margeGauche_ - PrinterOffsetX()) + x;
    int largeurFaite = 0;
    for (const Morceau &morceau : Decouper(texte)) {
        if (morceau.genre == Morceau::Style) {
            // Unlike in MeasureText, style changes stay in style_ after the call, so a <B> left
            // open keeps the following lines bold.
            style_.*morceau.attribut = morceau.actif;
            continue;
        }
        surface_.Dessiner(gauche + largeurFaite, y, morceau.texte, style_);
        largeurFaite += surface_.Mesurer(morceau.texte, style_).width();
    }
    if (IsStyleTagsOnly(texte))
        return; // les changements de style passent aux lignes suivantes sans prendre de place
    // Example: a 50-point line moves y_ by 75 with SingleAndAHalf and by 25 with HalfSpace,
    // truncated to whole points.
    y_ = static_cast<int>(std::trunc(y_ + hauteur * FacteurInterligne(interligne_)));
    x_ = 0;
    ++ligne_;
    if (OnNewLine)
        OnNewLine();
}

void TQuickPrint::VerifierPage(int hauteur)
{
    // Breaks before a line whose bottom would reach the bottom margin. PrintableHeight plus the
    // top margin equals paper height less the offset and the bottom margin, which is the
    // coordinate system y_ uses.
    if (UnitsToDeviceY(PrintableHeight() + margeHaut_) <= y_ + hauteur)
        NewPage();
}

void TQuickPrint::DessinerAligne(const QString &morceau, AlignementLigne alignement)
{
    // Left alignment uses the cursor x_. Centre and right ignore it and compute x from the
    // printable width, to which DrawText later adds the left margin.
    const int largeur = MeasureText(morceau).width();
    int x = x_;
    if (alignement == AlignementLigne::Centre)
        x = (UnitsToDeviceX(PrintableWidth() + 0.5 * PrinterOffsetX()) - largeur) / 2;
    else if (alignement == AlignementLigne::Droite)
        x = UnitsToDeviceX(PrintableWidth() + PrinterOffsetX()) - largeur;
    DrawText(x, y_, morceau);
}

void TQuickPrint::PrintLine(const LigneInterne &ligne)
{
    const QString &t = ligne.texte;
    const QSize taille = MeasureText(t);
    const int place = UnitsToDeviceX(PrintableWidth());
    // Without wrapping, or when the text fits from x_, it is drawn as one piece, even if it is
    // wider than the page.
    if (!wordWrap_ || place >= x_ + taille.width()) {
        VerifierPage(taille.height());
        DessinerAligne(t, ligne.alignement);
        return;
    }
    // Le morceau grandit d'un caractère à la fois ; dès qu'il déborde, il est coupé au dernier
    // blanc (qui ne s'imprime pas), sinon avant le caractère qui ne tient pas. Chaque morceau
    // avance d'au moins un caractère, même si ce caractère seul est plus large que la page.
    qsizetype debut = 0, dernierBlanc = -1;
    for (qsizetype k = 0; k < t.size(); ++k) {
        if (t[k] == u' ')
            dernierBlanc = k;
        if (place >= x_ + MeasureText(t.mid(debut, k - debut + 1)).width())
            continue;
        qsizetype fin = k, suivant = k;
        // A blank sitting exactly at debut is not used as a cut. Example: in "abc def", when 'f'
        // overflows, dernierBlanc is 3, so "abc" prints and the next piece starts at 'd'.
        if (dernierBlanc > debut) {
            fin = dernierBlanc;
            suivant = dernierBlanc + 1;
        } else if (k == debut) {
            fin = suivant = k + 1;
        }
        // Every piece is checked against the height of the whole line, not its own height.
        VerifierPage(taille.height());
        DessinerAligne(t.mid(debut, fin - debut), ligne.alignement);
        debut = suivant;
        dernierBlanc = -1;
        // Setting k to suivant - 1 lets the loop's ++k resume at the first character of the next
        // piece.
        k = suivant - 1;
    }
    // The last part, which fitted, is printed here.
    if (debut < t.size()) {
        VerifierPage(taille.height());
        DessinerAligne(t.mid(debut), ligne.alignement);
    }
}

void AjusterPoliceALaLargeur(TQuickPrint &impression, SurfaceImprimante &surface)
{
    // The smallest size the shrinking may reach; lines still too wide at this size stay too wide.
    constexpr double TailleMinimale = 5.0; // points
    constexpr double Pas = 0.25;
    const std::vector<LigneInterne> lignes = ParseLines(impression.Lines);
    const int place = impression.UnitsToDeviceX(impression.PrintableWidth());
    const auto plusLarge = [&] {
        int largeur = 0;
        for (const LigneInterne &ligne : lignes)
            largeur = std::max(largeur, impression.MeasureText(ligne.texte).width());
        return largeur;
    };
    // Returns at once when everything fits or nothing has any width, which also keeps the division
    // below away from zero.
    int largeur = plusLarge();
    if (largeur <= place || largeur == 0)
        return;
    // La chasse fixe suit la taille : un premier essai à la proportion, puis par petits pas.
    double taille = std::max(TailleMinimale, surface.Police.pointSizeF() * place / largeur);
    surface.Police.setPointSizeF(taille);
    while ((largeur = plusLarge()) > place && taille > TailleMinimale) {
        taille = std::max(TailleMinimale, taille - Pas);
        surface.Police.setPointSizeF(taille);
    }
}

// --- Surface d'une imprimante Qt.

SurfaceImprimante::SurfaceImprimante(QPrinter &imprimante)
    : Police(Polices::Mono, 10), imprimante_(imprimante),
      travail_(std::make_unique<TravailImpression>(imprimante))
{
    // Toute la zone que l'imprimante peut imprimer : les marges du texte sont celles du
    // composant, comptées du bord du papier (une autre impression a pu en fixer d'autres).
    const QPageLayout mise = imprimante_.pageLayout();
    imprimante_.setPageMargins(mise.minimumMargins(), mise.units());
}

SurfaceImprimante::~SurfaceImprimante() = default;

// Applies the four style flags to a copy of Police, so the public font itself is not changed here.
QFont SurfaceImprimante::PoliceStylee(const StylePolice &style) const
{
    QFont police = Police;
    police.setBold(style.gras);
    police.setItalic(style.italique);
    police.setUnderline(style.souligne);
    police.setStrikeOut(style.barre);
    return police;
}

QSize SurfaceImprimante::Mesurer(const QString &texte, const StylePolice &style) const
{
    // The metrics are bound to the printer, so widths and heights are in printer device points.
    const QFontMetrics mesures(PoliceStylee(style), &imprimante_);
    return {mesures.horizontalAdvance(texte), mesures.height()};
}

int SurfaceImprimante::ResolutionX() const
{
    return imprimante_.resolution();
}
int SurfaceImprimante::ResolutionY() const
{
    return imprimante_.resolution();
}

QSize SurfaceImprimante::TaillePapier() const
{
    // Full sheet size in printer pixels at the printer's resolution.
    return imprimante_.pageLayout().fullRectPixels(imprimante_.resolution()).size();
}

QPoint SurfaceImprimante::DecalageImprimable() const
{
    // Top-left corner of the paint rectangle, that is, where the printable area starts relative to
    // the paper corner.
    return imprimante_.pageLayout().paintRectPixels(imprimante_.resolution()).topLeft();
}

bool SurfaceImprimante::EnCours() const
{
    return travail_->EnCours();
}

bool SurfaceImprimante::Commencer(const QString &titre)
{
    // A second Commencer while a job runs fails and leaves that job alone.
    if (EnCours())
        return false;
    imprimante_.setDocName(titre);
    return travail_->Commencer();
}

bool SurfaceImprimante::NouvellePage()
{
    return travail_->NouvellePage();
}

bool SurfaceImprimante::Terminer()
{
    return travail_->Terminer();
}

void SurfaceImprimante::Dessiner(int x, int y, const QString &texte, const StylePolice &style)
{
    // Nothing is drawn outside a job, and empty text is skipped.
    if (!EnCours() || texte.isEmpty())
        return;
    const QFont police = PoliceStylee(style);
    QPainter &peintre = travail_->Peintre();
    peintre.setFont(police);
    // drawText takes a baseline, so the ascent is added to make y the top of the text, as the
    // interface expects.
    peintre.drawText(x, y + QFontMetrics(police, &imprimante_).ascent(), texte);
}

QString SurfaceImprimante::MessageEchec(EtapeTravail) const
{
    // Le travail sait où il a échoué : une fin peut être un travail que le service n'a pas accepté.
    return travail_->Message();
}
