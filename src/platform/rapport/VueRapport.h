#pragma once
// Vue d'un rapport en texte riche : un QTextBrowser qui montre un document déjà mis en forme,
// dont les liens et les points de contrôle sont numérotés dans l'ordre du document.
// - Un clic sur un lien émet lienActive(numéro) ; la vue ne suit aucun lien d'elle-même.
// - L'entrée de la souris sur un lien émet lienSurvole(numéro), sa sortie lienSurvole(-1) ;
//   le lien survolé prend la couleur de survol.
// - Un clic droit émet clicDroit avec le mot sous la souris (vide hors du texte).
// - Le fond est la couleur de la page, ou une image en mosaïque qui reste fixe au défilement.
// - Le document arrive à ses tailles de conception (polices en points, images, marge) ; la vue le
//   montre au ratio de la fenêtre (ChangerEchelle), sans toucher à ses textes ni à ses liens.

#include "platform/MiseAEchelle.h"

#include <QPixmap>
#include <QTextBrowser>

#include <memory>
#include <utility>
#include <vector>

struct DocumentAffiche {
    std::unique_ptr<QTextDocument> texte;
    std::vector<int> positionsPoints;             // position (en caractères) de chaque point de contrôle
    std::vector<std::pair<int, int>> plagesLiens; // début et fin (exclue) de chaque lien
};

// Les séparateurs des mots du clic droit.
inline constexpr char16_t SeparateursMots[] = u" .;,:(){}\"";
// Le mot de la ligne qui contient la position ; vide sur un séparateur.
QString MotAutour(const QString &ligne, int position);

class VueRapport : public QTextBrowser, public ControleAEchelle
{
    Q_OBJECT
public:
    explicit VueRapport(QWidget *parent = nullptr);

    // Remplace le contenu, montré au ratio de la vue ; la vue revient en haut du document.
    void Afficher(DocumentAffiche document);
    void ChangerEchelle(double ratio) override;
    int NbLiens() const { return int(plagesLiens_.size()); }

    // Position verticale dans le document (0 quand le point ou le lien n'existe pas), et
    // défilement qui met une position en haut de la vue.
    int PositionPointControle(int point) const;
    int PositionLien(int lien) const;
    void DefilerVers(int y);

    void FixerCouleurs(const QColor &page, const QColor &survol);
    void FixerImageFond(const QPixmap &image);
    void MontrerImageFond(bool montrer);
    bool ImageFondMontree() const { return fondMontre_ && !imageFond_.isNull(); }

    bool ASelection() const { return textCursor().hasSelection(); }
    QString TexteSelectionne() const;
    // Le mot sous un point de la fenêtre de la vue ; vide hors du texte.
    QString MotSous(const QPoint &position) const;

signals:
    void lienActive(int lien);
    void lienSurvole(int lien);
    void clicDroit(const QString &mot, const QPoint &positionEcran);

protected:
    void contextMenuEvent(QContextMenuEvent *evenement) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Ce que le ratio change dans le document : chaque morceau de texte (sa taille de police en
    // points) et chaque image (sa taille), à sa valeur de conception.
    struct MorceauAEchelle {
        int debut, fin;
        QSizeF image;     // la taille de conception d'une image ; vide pour un texte
        qreal points = 0; // la taille de police de conception d'un texte
    };
    void ReleverConception();
    void AppliquerEchelle();
    int PositionVerticale(int position) const;
    void Survoler(int lien);
    void ColorerLien(int lien, const QBrush &couleur);
    void AppliquerFond();

    QTextDocument *document_ = nullptr; // enfant de la vue
    std::vector<int> positionsPoints_;
    std::vector<std::pair<int, int>> plagesLiens_;
    std::vector<MorceauAEchelle> morceaux_;
    QFont policeConception_;
    qreal margeConception_ = 0;
    double ratio_ = 1;
    QColor couleurPage_ = Qt::white;
    QColor couleurSurvol_ = Qt::black;
    QPixmap imageFond_;
    bool fondMontre_ = true;
    int lienSurvole_ = -1;
    QBrush couleurLienSurvole_;
};
