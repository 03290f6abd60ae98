/*
 * Builds the print dialog for the analyses report: a scrolling preview on top, and below it a bar
 * with the page to preview, the page count, the "Imprimer de … à …" range and the two dialog
 * buttons. Preparer must be called before each showing. showEvent then resets every editor to page
 * 1 within the pagination's page count and draws page 1. The range editors report through a
 * CouplagePlage, whose plageChangee signal is the only writer of the values that PremierePage and
 * DernierePage return.
 */
#include "ui/analyses/ImprimerBox.h"

#include "platform/Controles.h"
#include "platform/MiseAEchelle.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/impression/PaginationDocument.h"
#include "ui/stats/EditionsPlage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
// The dialog background; the preview area is switched to white below so the page image stands out
// from it.
constexpr QRgb VertClair = qRgb(0xD7, 0xEA, 0xD7);
// Les éditions des pages prennent quatre chiffres au plus.
constexpr int PagesAuPlus = 9999;

QString TextePages(int nbPages)
{
    return QStringLiteral("sur %1 pages").arg(nbPages);
}
} // namespace

TImprimerBox::TImprimerBox(QWidget *parent) : TFormC(parent, Ouverture::CoinHautGauche)
{
    setObjectName("ImprimerBox");
    setWindowTitle(QStringLiteral("Imprimer les Analyses"));
    resize(750, 550);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(VertClair));
    setPalette(fond);
    setAutoFillBackground(true);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setBackgroundRole(QPalette::Base);
    QPalette blanc = ScrollBox1->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    ScrollBox1->setPalette(blanc);
    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    ScrollBox1->setWidget(Image1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    // The bar keeps a fixed 33-pixel height, while the preview area, added with stretch 1 below,
    // takes all the extra height.
    Panel1->setFixedHeight(33);
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName("Panel2");
    btnCancel = CreerControle<QPushButton>(Panel2, "btnCancel", QStringLiteral("&Annuler"),
                                           QStringLiteral("Annuler l'impression"));
    Label2 = CreerControle<QLabel>(Panel1, "Label2", QStringLiteral("Choix d'une page : "));
    RxSpinEditStats3 = CreerEditionPlage(Panel1, "RxSpinEditStats3", QString());
    Label1 = CreerControle<QLabel>(Panel1, "Label1", QString());
    // Sa place est celle du plus long texte qu'il montrera : le nombre de pages, posé à chaque
    // affichage, n'élargit pas le dialogue, qui paraît à sa taille et la garde.
    ReserverLargeur(Label1, TextePages(PagesAuPlus));
    Button1 = CreerControle<QPushButton>(Panel1, "Button1", QStringLiteral("&Aperçu"),
                                         QStringLiteral("Aperçu de la page choisie"));
    btnOk = CreerControle<QPushButton>(Panel2, "btnOk", QStringLiteral("&Imprimer"),
                                       QStringLiteral("Impression des pages sélectionnées"));
    Label3 = CreerControle<QLabel>(Panel1, "Label3", QStringLiteral("Imprimer de"));
    RxSpinEdit1 = CreerEditionPlage(Panel1, "RxSpinEdit1", QString());
    Label4 = CreerControle<QLabel>(Panel1, "Label4", QStringLiteral("à"));
    RxSpinEdit2 = CreerEditionPlage(Panel1, "RxSpinEdit2", QString());
    // The three editors share one fixed width, sized for the four-digit page numbers that
    // PagesAuPlus allows.
    for (EditeurNumerique *edition : {RxSpinEditStats3, RxSpinEdit1, RxSpinEdit2})
        edition->setFixedWidth(56);

    // Panel2 groups the two dialog buttons, so the stretch added before it pushes them to the
    // right end of the bar.
    auto *boutons = new QHBoxLayout(Panel2);
    boutons->setContentsMargins(0, 0, 0, 0);
    boutons->addWidget(btnOk);
    boutons->addWidget(btnCancel);
    auto *barre = new QHBoxLayout(Panel1);
    barre->setContentsMargins(6, 2, 6, 2);
    for (QWidget *controle : std::initializer_list<QWidget *>{Label2, RxSpinEditStats3, Label1, Button1})
        barre->addWidget(controle);
    barre->addSpacing(16);
    for (QWidget *controle : std::initializer_list<QWidget *>{Label3, RxSpinEdit1, Label4, RxSpinEdit2})
        barre->addWidget(controle);
    barre->addStretch(1);
    barre->addWidget(Panel2);
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(ScrollBox1, 1);
    colonne->addWidget(Panel1);

    // Only this signal updates premierLu_ and dernierLu_. The stored pair keeps its last reported
    // values and starts at 1 and 1.
    auto *couplage = new CouplagePlage(RxSpinEdit1, RxSpinEdit2, this);
    connect(couplage, &CouplagePlage::plageChangee, this, [this](int premier, int dernier) {
        premierLu_ = premier;
        dernierLu_ = dernier;
    });
    connect(Button1, &QPushButton::clicked, this, &TImprimerBox::Button1Click);
    // &Imprimer accepts, so exec() returns QDialog::Accepted. It is also made the default button,
    // so Enter prints.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    btnOk->setDefault(true);
}

void TImprimerBox::Preparer(const PaginationDocument &pagination)
{
    // Only the address is kept. The pagination stays owned by the caller and must outlive every
    // showing that reads it.
    pagination_ = &pagination;
}

int TImprimerBox::PremierePage() const
{
    return premierLu_;
}
int TImprimerBox::DernierePage() const
{
    return dernierLu_;
}

void TImprimerBox::showEvent(QShowEvent *evenement)
{
    // À chaque affichage : nombre de pages, page 1 à voir, pages 1 à 1 à imprimer, et l'aperçu
    // de la page 1 de la mise en pages du moment (celui d'une impression précédente montrerait
    // un autre rapport, une autre orientation ou un autre papier).
    const int nbPages = pagination_ ? pagination_->NbPages() : 0;
    Label1->setText(TextePages(nbPages));
    for (EditeurNumerique *edition : {RxSpinEditStats3, RxSpinEdit1, RxSpinEdit2})
        edition->FixerMaximum(std::max(nbPages, 1));
    RxSpinEditStats3->FixerValeur(1);
    RxSpinEdit1->FixerValeur(1);
    RxSpinEdit2->FixerValeur(1);
    // Page 1 is drawn before the base showEvent runs, so the dialog appears with the new image
    // already in place.
    MontrerApercu(1);
    TFormC::showEvent(evenement);
}

void TImprimerBox::Button1Click()
{
    MontrerApercu(RxSpinEditStats3->Borner(RxSpinEditStats3->Valeur()));
}

void TImprimerBox::MontrerApercu(int page)
{
    // With no pagination the label gets an empty pixmap. adjustSize fits the label to the image,
    // so the scroll area gets scrollbars when a page is larger than the view.
    Image1->setPixmap(pagination_ ? QPixmap::fromImage(pagination_->Apercu(page)) : QPixmap());
    Image1->adjustSize();
}
