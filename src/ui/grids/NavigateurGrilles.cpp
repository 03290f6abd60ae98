/*
 * Builds the grid navigator shared by selection and consultation: a number field with up/down
 * arrows, the form label, and two rows of ten fixed-size labels for numbers and chances. The owner
 * writes the shown number, the grid count, the rows and the drawn-number colours through the
 * Fixer, Ecrire and Marquer methods. A user edit in the field or an arrow click first asks the
 * optional PeutChangerDeGrille callback. If allowed, it emits numeroDemande with the requested
 * text and leaves the owner to call FixerNumero back. numero_ is the only state kept; the field
 * and the arrows fall back to it after a refusal.
 */
#include "ui/grids/NavigateurGrilles.h"

#include "platform/Controles.h"
#include "platform/bouton/HautBas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{
// Background colours are stored on each label as its "fond" property and read back by Colorer when
// a value is marked as drawn.
const QColor VertSorti(0x55, 0xFF, 0x55);
const QColor OrangeSorti(0xFF, 0x95, 0x20);
const QColor Marine(0, 0, 0x80);

// Each row label is 26×22 pixels, sunken and bold, wide enough for a two-digit value.
QLabel *Etiquette(QWidget *parent, const QString &nom)
{
    auto *etiquette = new QLabel(parent);
    etiquette->setObjectName(nom);
    etiquette->setAlignment(Qt::AlignCenter);
    etiquette->setFixedSize(26, 22);
    etiquette->setFrameShape(QFrame::Panel);
    etiquette->setFrameShadow(QFrame::Sunken);
    QFont police = etiquette->font();
    police.setBold(true);
    etiquette->setFont(police);
    return etiquette;
}

// When opaque, the background comes from the label's "fond" property. Otherwise an invalid colour
// is set and autofill is turned off, so the parent shows through.
void Colorer(QLabel *etiquette, const QColor &couleur, bool opaque)
{
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::Window, opaque ? (etiquette->property("fond").value<QColor>()) : QColor());
    etiquette->setPalette(palette);
    etiquette->setAutoFillBackground(opaque);
}

// Labels past the end of valeurs are blanked, and every label loses its drawn colour. With 6
// numbers, for example, labels 7 to 10 are emptied.
void Ecrire(const std::vector<QLabel *> &etiquettes, const std::vector<int> &valeurs)
{
    for (std::size_t k = 0; k < etiquettes.size(); ++k) {
        etiquettes[k]->setText(k < valeurs.size() ? QString::number(valeurs[k]) : QString());
        Colorer(etiquettes[k], Qt::black, false);
    }
}
} // namespace

NavigateurGrilles::NavigateurGrilles(QWidget *parent) : QWidget(parent)
{
    setObjectName("NavigateurGrilles");
    auto *labelGrilles = new QLabel(QStringLiteral("Grille n°"), this);
    labelGrilles->setObjectName("LabelGrilles");
    Edit1 = CreerSaisieChiffres(this, "Edit1", QStringLiteral("1"), 4, 56);
    UpDown1 = new HautBas(this);
    UpDown1->setObjectName("UpDown1");
    // Arrows start at 1..1 until FixerNombreGrilles widens them.
    UpDown1->FixerBornes(1, 1);
    UpDown1->FixerPosition(1);
    LabelNumeros = new QLabel(QStringLiteral("Comb :"), this);
    LabelNumeros->setObjectName("LabelNumeros");
    LabelNumComb = new QLabel(this);
    LabelNumComb->setObjectName("LabelNumComb");
    LabelNumComb->setMinimumWidth(60);

    auto *panel3 = new QWidget(this);
    panel3->setObjectName("Panel3");
    auto *numeros = new QHBoxLayout(panel3);
    numeros->setContentsMargins(0, 0, 0, 0);
    numeros->setSpacing(2);
    for (int k = 1; k <= 10; ++k) {
        QLabel *etiquette = Etiquette(panel3, QStringLiteral("LabelComb%1").arg(k));
        etiquette->setProperty("fond", VertSorti);
        etiquettesNumeros_.push_back(etiquette);
        numeros->addWidget(etiquette);
    }
    // EcrireRangees shows it again only when more than nine numbers are written.
    etiquettesNumeros_.back()->hide(); // la dixième, pour une combinaison de dix numéros
    numeros->addStretch();

    auto *panel5 = new QWidget(this);
    panel5->setObjectName("Panel5");
    auto *chances = new QHBoxLayout(panel5);
    chances->setContentsMargins(0, 0, 0, 0);
    chances->setSpacing(2);
    auto *image1 = new QLabel(panel5);
    image1->setObjectName("Image1");
    image1->setPixmap(
        QPixmap(":/images/chance.png").scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    chances->addWidget(image1);
    for (int k = 1; k <= 10; ++k) {
        QLabel *etiquette = Etiquette(panel5, QStringLiteral("LabelChance%1").arg(k));
        etiquette->setProperty("fond", OrangeSorti);
        etiquettesChances_.push_back(etiquette);
        chances->addWidget(etiquette);
    }
    chances->addStretch();

    auto *ligne = new QHBoxLayout;
    ligne->addWidget(labelGrilles);
    ligne->addWidget(Edit1);
    ligne->addWidget(UpDown1);
    GarderPlaceCache({UpDown1}); // cachées à la fin d'un reçu : la forme qui les suit ne bouge pas
    ligne->addSpacing(12);
    ligne->addWidget(LabelNumeros);
    ligne->addWidget(LabelNumComb);
    ligne->addStretch();
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(3);
    disposition->addLayout(ligne);
    disposition->addWidget(panel3);
    disposition->addWidget(panel5);

    connect(Edit1, &QLineEdit::textEdited, this, &NavigateurGrilles::Edit1Edite);
    connect(UpDown1, &HautBas::Clic, this, &NavigateurGrilles::UpDown1Clic);
}

void NavigateurGrilles::Edit1Edite(const QString &texte)
{
    // Le champ montre d'abord de nouveau la grille courante : un refus laisse son message devant
    // le numéro de la grille qui reste, et un changement accepté montre le sien.
    FixerNumero(numero_);
    // An unset callback lets every change through.
    if (PeutChangerDeGrille && !PeutChangerDeGrille(false))
        return;
    // The raw text is emitted, and the owner parses it; the field already shows numero_ again.
    emit numeroDemande(texte);
}

void NavigateurGrilles::UpDown1Clic(int position)
{
    if (PeutChangerDeGrille && !PeutChangerDeGrille(true)) {
        UpDown1->FixerPosition(numero_); // refus silencieux
        return;
    }
    emit numeroDemande(QString::number(position));
}

void NavigateurGrilles::FixerNumero(int numero)
{
    numero_ = numero;
    // QLineEdit::setText does not emit textEdited, so writing here never calls Edit1Edite back.
    // Comparing first avoids rewriting identical text under the cursor.
    if (const QString texte = QString::number(numero); Edit1->text() != texte)
        Edit1->setText(texte);
    UpDown1->FixerPosition(numero);
}

void NavigateurGrilles::FixerNombreGrilles(int nbGrilles)
{
    // A count of 0 or 1 gives bounds 1..1. The position is applied again after the bounds change.
    UpDown1->FixerBornes(1, std::max(1, nbGrilles));
    UpDown1->FixerPosition(numero_);
}

void NavigateurGrilles::PermettreNumero(bool permis)
{
    Edit1->setEnabled(permis);
}

void NavigateurGrilles::MontrerFleches(bool visibles)
{
    UpDown1->setVisible(visibles);
}

void NavigateurGrilles::MontrerForme(bool visible)
{
    LabelNumeros->setVisible(visible);
    LabelNumComb->setVisible(visible);
}

void NavigateurGrilles::EcrireRangees(const std::vector<int> &numeros, const std::vector<int> &chances)
{
    Ecrire(etiquettesNumeros_, numeros);
    Ecrire(etiquettesChances_, chances);
    // The tenth label is shown only for combinations of more than nine numbers.
    etiquettesNumeros_.back()->setVisible(numeros.size() > 9);
}

void NavigateurGrilles::ViderRangees()
{
    EcrireRangees({}, {});
}

void NavigateurGrilles::MarquerSortis(const std::vector<bool> &numeros, const std::vector<bool> &chances)
{
    // Walks only as far as both the flags and the labels go. A true flag paints the label's own
    // background: green for numbers, orange for chances.
    for (std::size_t k = 0; k < numeros.size() && k < etiquettesNumeros_.size(); ++k)
        Colorer(etiquettesNumeros_[k], Qt::black, numeros[k]);
    for (std::size_t k = 0; k < chances.size() && k < etiquettesChances_.size(); ++k)
        Colorer(etiquettesChances_[k], Qt::black, chances[k]);
}

void NavigateurGrilles::FixerForme(const QString &texte, bool marine)
{
    LabelNumComb->setText(texte);
    QPalette palette = LabelNumComb->palette();
    // marine writes the form text in navy, otherwise in black.
    palette.setColor(QPalette::WindowText, marine ? Marine : QColor(Qt::black));
    LabelNumComb->setPalette(palette);
}
