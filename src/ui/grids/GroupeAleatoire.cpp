/*
 * Builds the panel for generating random grids: one radio button per playable form, a digit field
 * with up/down arrows for the count, and a generate button. The handlers store the chosen form and
 * count in forme_ and nombre_, and readers use Forme() and Nombre() rather than the widgets.
 * FixerPlace sets the arrows' upper bound from the remaining space and resets the count to that
 * bound. Edit24Change sends every typed or arrow-given count through BornerNombreAleatoire before
 * storing and showing it.
 */
#include "ui/grids/GroupeAleatoire.h"

#include "platform/Controles.h"
#include "platform/bouton/HautBas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

GroupeAleatoire::GroupeAleatoire(QWidget *parent) : QWidget(parent)
{
    setObjectName("GroupeAleatoire");
    auto *groupe = new QGroupBox(QStringLiteral("Numéros et chances pour tirage aléatoire"), this);
    groupe->setObjectName("GroupBox2");
    auto *grille = new QGridLayout(groupe);
    grille->setSpacing(1);
    const auto &formes = FormesNC();
    for (std::size_t i = 0; i < formes.size(); ++i) {
        // « 06 + 02C » : le bouton Forme06_02C.
        const QString libelle = TexteFormeNC(formes[i]);
        const QByteArray nom =
            QStringLiteral("Forme%1_%2C").arg(libelle.left(2), libelle.mid(5, 2)).toLatin1();
        auto *bouton = CreerControle<QRadioButton>(groupe, nom.constData(), libelle);
        // Only the newly checked button writes forme_; the false toggle of the button being
        // unchecked is ignored.
        connect(bouton, &QRadioButton::toggled, this, [this, forme = formes[i]](bool cochee) {
            if (cochee)
                forme_ = forme;
        });
        formes_.push_back(bouton);
        // Forms fill columns of eight: index 10 goes to row 2, column 1.
        grille->addWidget(bouton, int(i) % 8, int(i) / 8);
    }
    // Checking the first button fires toggled, so forme_ becomes formes.front(), matching the
    // member's default; FormesNC() must not be empty.
    formes_.front()->setChecked(true);

    Edit24 = CreerSaisieChiffres(this, "Edit24", QString(), 5, 60,
                                 QStringLiteral("Sélection du nombre de grilles à générer aléatoirement"));
    UpDown22 = new HautBas(this);
    UpDown22->setObjectName("UpDown22");
    ButtonAleatoire =
        CreerControle<QPushButton>(this, "ButtonAleatoire", QStringLiteral("Grille(s) &Aléatoire(s)"),
                                   QStringLiteral("Générer des grilles aléatoires"));
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(CreerControle<QLabel>(this, "Label61", QStringLiteral("Générer")));
    ligne->addWidget(Edit24);
    ligne->addWidget(UpDown22);
    ligne->addWidget(CreerControle<QLabel>(this, "Label62", QStringLiteral("Grille(s)")));
    ligne->addWidget(ButtonAleatoire);
    ligne->addStretch();
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(groupe);
    disposition->addLayout(ligne);
    // Starts with the space for one grid, so the arrows and the count have valid bounds before any
    // handler runs.
    FixerPlace(1);

    connect(Edit24, &QLineEdit::textEdited, this, &GroupeAleatoire::Edit24Change);
    // Arrow clicks are routed through the same clamping as typed text.
    connect(UpDown22, &HautBas::Clic, this,
            [this](int position) { Edit24Change(QString::number(position)); });
    connect(ButtonAleatoire, &QPushButton::clicked, this, &GroupeAleatoire::aleatoireDemande);
}

void GroupeAleatoire::FixerPlace(int nbGrilles)
{
    nbGrilles_ = nbGrilles;
    // std::max keeps both the arrows' maximum and the count at 1 or more, even when PlaceAleatoire
    // returns zero or less.
    const int place = std::max(1, PlaceAleatoire(nbGrilles));
    UpDown22->FixerBornes(1, place);
    FixerNombre(place);
}

void GroupeAleatoire::Edit24Change(const QString &texte)
{
    FixerNombre(BornerNombreAleatoire(texte, nbGrilles_));
}

void GroupeAleatoire::FixerNombre(int nombre)
{
    nombre_ = nombre;
    // The field is rewritten only when the clamped value differs, so an accepted entry such as "7"
    // is left as typed.
    if (const QString texte = QString::number(nombre); Edit24->text() != texte)
        Edit24->setText(texte);
    UpDown22->FixerPosition(nombre);
}
