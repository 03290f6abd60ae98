#pragma once
// Impression de lignes de texte sur une imprimante (ou un PDF), avec quelques balises :
// <CENTER>, <RIGHT> et leurs fermetures, <BR> (saut de ligne), <B>, <I>, <U>, <STRIKE> et
// leurs fermetures ; une balise inconnue s'imprime telle quelle. Retour à la ligne aux
// blancs, sauts de page automatiques, numéro de page facultatif, marges en millimètres ou
// en pouces, interligne.
//
// Utilisation : remplir Lines, puis BeginJob(), PrintLines(), EndJob(). Le moteur ne
// dessine rien lui-même : il mesure et écrit par une SurfaceImpression (l'imprimante Qt,
// ou une surface d'essai à chasse fixe). Les échecs de l'imprimante lèvent ErreurImpression,
// dont le message dit en français ce qui a échoué et pourquoi.

#include "platform/impression/TravailImpression.h"

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;
class TQuickPrint;

enum class TMeasureUnit { Inches, Millimeters };
enum class TLineSpacing { HalfSpace, SingleSpace, SingleAndAHalf, DoubleSpace };
enum class AlignementLigne { Gauche, Centre, Droite };

// Style de la police posé par les balises <B>, <I>, <U>, <STRIKE>.
struct StylePolice {
    bool gras = false, italique = false, souligne = false, barre = false;
    bool operator==(const StylePolice &) const = default;
};

// Ce que le moteur demande au périphérique ; toutes les mesures sont en points du périphérique.
class MesureurTexte
{
public:
    virtual ~MesureurTexte() = default;
    // Largeur et hauteur du texte ; la hauteur d'un texte vide est celle d'une ligne.
    virtual QSize Mesurer(const QString &texte, const StylePolice &style) const = 0;
};

class SurfaceImpression : public MesureurTexte
{
public:
    virtual int ResolutionX() const = 0; // points par pouce ; 0 quand inconnue
    virtual int ResolutionY() const = 0;
    virtual QSize TaillePapier() const = 0;
    virtual QPoint DecalageImprimable() const = 0; // coin de la zone imprimable sur le papier
    virtual bool EnCours() const = 0;              // un document est commencé
    virtual bool Commencer(const QString &titre) = 0;
    virtual bool NouvellePage() = 0;
    virtual bool Terminer() = 0;
    // x, y : coin haut gauche du texte, depuis le coin de la zone imprimable.
    virtual void Dessiner(int x, int y, const QString &texte, const StylePolice &style) = 0;
    // Après l'échec d'une étape : le message qui dit quoi et pourquoi (l'imprimante et la
    // cause), l'étape où le travail a vraiment échoué quand la surface la connaît.
    virtual QString MessageEchec(EtapeTravail etape) const { return MessageEchecTravail(etape, {}); }
};

// Surface d'une imprimante Qt (réelle, ou sortie PDF) : la police est celle de Font. Elle
// prend toute la zone imprimable de l'imprimante (marges de sa mise en page au minimum).
class SurfaceImprimante : public SurfaceImpression
{
public:
    explicit SurfaceImprimante(QPrinter &imprimante);
    ~SurfaceImprimante() override;

    QFont Police;

    QSize Mesurer(const QString &texte, const StylePolice &style) const override;
    int ResolutionX() const override;
    int ResolutionY() const override;
    QSize TaillePapier() const override;
    QPoint DecalageImprimable() const override;
    bool EnCours() const override;
    bool Commencer(const QString &titre) override;
    bool NouvellePage() override;
    bool Terminer() override;
    void Dessiner(int x, int y, const QString &texte, const StylePolice &style) override;
    QString MessageEchec(EtapeTravail etape) const override;

private:
    QFont PoliceStylee(const StylePolice &style) const;
    QPrinter &imprimante_;
    std::unique_ptr<TravailImpression> travail_;
};

// Réduit la police de la surface (sans jamais l'agrandir) pour que la plus large des lignes
// de l'impression tienne dans la largeur imprimable de la page : un tableau en colonnes
// garde une ligne par rangée. À appeler avant BeginJob, les lignes remplies.
void AjusterPoliceALaLargeur(TQuickPrint &impression, SurfaceImprimante &surface);

struct ErreurImpression : std::runtime_error {
    explicit ErreurImpression(const QString &message) : std::runtime_error(message.toStdString()) {}
};

struct LigneInterne {
    QString texte;
    AlignementLigne alignement = AlignementLigne::Gauche;
    bool operator==(const LigneInterne &) const = default;
};

// Découpe d'une ligne source en lignes internes par les balises d'alignement et <BR>.
void ParseLine(const QString &ligne, std::vector<LigneInterne> &lignes);
std::vector<LigneInterne> ParseLines(const QStringList &lignes);
// Vrai quand le texte n'a rien hors de ses balises et au moins une balise de style.
bool IsStyleTagsOnly(const QString &texte);

class TQuickPrint
{
public:
    explicit TQuickPrint(SurfaceImpression &surface) : surface_(surface) {}

    // Propriétés ; leurs changements sont ignorés pendant une impression.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool valeur);
    TMeasureUnit MeasureUnit() const { return unite_; }
    void SetMeasureUnit(TMeasureUnit unite); // convertit les quatre marges
    void SetLineSpacing(TLineSpacing interligne);
    double MarginTop() const { return margeHaut_; }
    double MarginLeft() const { return margeGauche_; }
    void SetMargins(double haut, double bas, double gauche, double droite);
    void SetPrintTitle(const QString &titre);
    void SetPrintPageNo(bool valeur);

    QStringList Lines;
    std::function<void()> OnBeginDoc, OnEndDoc, OnNewLine, OnNewPage;

    void BeginJob();
    void EndJob();
    void NewPage();
    void PrintLines();
    void PrintAt(const QString &texte, double x, double y);

    int PageNumber() const { return page_; }
    int LineNumber() const { return ligne_; }

    double PrintableWidth() const;
    double PrintableHeight() const;
    double PaperWidth() const;
    double PaperHeight() const;
    double PrinterOffsetX() const;
    double PrinterOffsetY() const;
    int UnitsToDeviceX(double valeur) const;
    int UnitsToDeviceY(double valeur) const;
    double DeviceToUnitsX(int points) const;
    double DeviceToUnitsY(int points) const;

    QSize MeasureText(const QString &texte);
    void DrawText(int x, int y, const QString &texte);

private:
    void PrintLine(const LigneInterne &ligne);
    void VerifierPage(int hauteur);
    void DessinerAligne(const QString &morceau, AlignementLigne alignement);
    int ResolutionX() const;
    int ResolutionY() const;
    bool Imprime() const { return surface_.EnCours(); }

    SurfaceImpression &surface_;
    bool wordWrap_ = true;
    TMeasureUnit unite_ = TMeasureUnit::Millimeters;
    TLineSpacing interligne_ = TLineSpacing::SingleSpace;
    double margeHaut_ = 0, margeBas_ = 0, margeGauche_ = 0, margeDroite_ = 0;
    QString titre_;
    bool numeroterPages_ = false;

    int page_ = 0;
    int ligne_ = 0;
    int x_ = 0, y_ = 0;
    StylePolice style_;
    std::vector<LigneInterne> lignesInternes_;
};
