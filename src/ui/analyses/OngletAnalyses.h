#pragma once
// Onglet « Analyses N » : le rapport d'analyses d'une plage de tirages dans sa vue à liens,
// refait en entier à chaque changement de la plage ; ses deux styles et son image de fond,
// son menu (mot cliqué, copie, tout sélectionner), son export (« Analyses.html » et
// « Analyses.txt » dans le dossier du programme) et son impression.

#include "core/analyses/RapportAnalyses.h"
#include "platform/impression/PaginationDocument.h"
#include "ui/commun/Onglet.h"

// Les fichiers de l'export, dans le dossier du programme ; ses images s'appellent
// PrefixeImages suivi d'un numéro et de ".bmp".
inline const QString FichierExportHtml = QStringLiteral("Analyses.html");
inline const QString FichierExportTexte = QStringLiteral("Analyses.txt");
inline const QString PrefixeImages = QStringLiteral("kenoimg");

class EditeurNumerique;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TImprimerBox;
class VueRapport;

class OngletAnalyses : public Onglet
{
    Q_OBJECT
public:
    OngletAnalyses(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Plage de départ : les 30 derniers tirages (toute la base quand elle en a moins).
    void Initialiser() override;
    void BaseChangee() override;
    // Le dialogue d'impression, créé par la fenêtre avec les autres dialogues.
    void FixerDialogueImpression(TImprimerBox *dialogue) { ImprimerBox = dialogue; }

    // Le rapport des tirages premier à dernier (numéros de tirage, à partir de 1).
    void ConstruireRapportAnalyses(int premier, int dernier);
    const RapportAnalyses &Rapport() const { return rapport_; }
    int StyleCourant() const { return style_; }

    // Liens du rapport, par leur numéro : clic, survol (-1 : la souris le quitte), cible HTML.
    void RichView1Jump(int lien);
    void RichView1RVMouseMove(int lien);
    QString RichView1URLNeeded(int lien) const;
    void RadioButtonStyle1MouseDown() { ChoisirStyle(1); }
    void RadioButtonStyle2MouseDown() { ChoisirStyle(2); }
    void CheckBox5Click();
    void RichView1RVRightClick(const QString &mot, const QPoint &positionEcran);
    void mitCopyClick();
    void mitSelectAllClick();
    void ExportAnalyses();
    void ImprimerAnalyses();
    // Avancement de la mise en pages et de l'impression, dans la barre d'état.
    void RVPrint1Formatting(EtapeProgression etape, int page);
    void RVPrint1SendingToPrinter(EtapeProgression etape, int page);

signals:
    // Après « &Copier » : « C&oller » du menu des champs est permis quand le mot copié est
    // un entier autre que -1.
    void collerPermis(bool permis);

private:
    void ConstruireControles();
    void FixerPlageDepart();
    void ChoisirStyle(int style);
    void MontrerRapport();

    EditeurNumerique *RxSpinEditStats3 = nullptr;
    EditeurNumerique *RxSpinEditStats32 = nullptr;
    QLabel *RxLabel3 = nullptr;
    QRadioButton *RadioButtonStyle1 = nullptr;
    QRadioButton *RadioButtonStyle2 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QPushButton *BoutonExporter = nullptr;
    QPushButton *BoutonImprimer = nullptr;
    VueRapport *RichView1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *motclique = nullptr;
    QAction *mitCopy = nullptr;
    QAction *mitSelectAll = nullptr;
    TImprimerBox *ImprimerBox = nullptr;

    RapportAnalyses rapport_;
    int style_ = 2;
    QString motClique_; // mot du dernier clic droit
};
