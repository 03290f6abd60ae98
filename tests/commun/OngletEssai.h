#pragma once
// Un onglet seul, sans la fenêtre : une session chargée comme au démarrage (réglages du
// modèle data/, base compilée, tables) et des services factices qui notent ce qu'on leur
// demande ; les messages passent par la couture des dialogues en mode script.

#include "commun/AttenteEvenements.h"
#include "commun/Clavier.h"
#include "commun/ImpressionQt.h"
#include "commun/TraitementRetenu.h"
#include "core/session/Session.h"
#include "platform/CoutureDialogues.h"
#include "platform/DialogueTache.h"
#include "platform/GardeOccupation.h"
#include "platform/Messagerie.h"
#include "platform/traitements/ControleurTraitements.h"
#include "ui/commun/ImprimanteSession.h"
#include "ui/commun/Onglet.h"
#include "ui/commun/ServicesFenetre.h"
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <type_traits>

class ServicesEssai : public ServicesFenetre
{
public:
    Messagerie &Messages() override { return messagerie_; }
    bool TraitementPossible() override { return garde.TraitementPossible(); }
    bool Occupe() const override { return garde.Occupe(); }
    void FixerTraitementLibre(const QObject *travail, bool libre) override
    {
        garde.FixerTraitementLibre(travail, libre);
    }
    ControleurTraitements &Traitements() override { return controleur; }
    void AfficherStatut(const QString &texte) override
    {
        statut = texte;
        statuts << texte;
    }
    PreparationImprimante &ImprimantePreparee() override { return imprimantePreparee; }
    void AfficherAide(const QString &texte) override { aide = texte; }
    void AfficherProgression(int position, int maximum) override
    {
        demandes << QStringLiteral("Progression %1/%2").arg(position).arg(maximum);
    }
    void ZipBuilderProgress(EvenementZip, qint64) override { demandes << QStringLiteral("Zip"); }
    void MontrerBulle(bool aGauche, const QPoint &, const QString &texte, const QColor &) override
    {
        demandes << QStringLiteral("Bulle %1").arg(aGauche ? "gauche" : "droite");
        bulle = texte;
    }
    void MasquerBulles() override { demandes << QStringLiteral("MasquerBulles"); }
    void MontrerPage(PageFenetre page) override { demandes << QStringLiteral("Page %1").arg(int(page)); }
    void MontrerTirage(int numero, int bouton) override
    {
        demandes << QStringLiteral("Tirage %1 bouton %2").arg(numero).arg(bouton);
    }
    int TirageMontre() const override { return tirageMontre; }
    void OuvrirAide() override { demandes << QStringLiteral("Aide"); }
    bool OuvrirRapport(const QString &chemin) override
    {
        rapportsOuverts << chemin;
        return editeurPresent;
    }
    void JouerSon(const QUrl &son) override { sons << son.toString(); }
    PlageNumeros PlageOngletNumeros() const override { return plageNumeros; }

    int tirageMontre = 0;
    ControleurTraitements controleur;
    QStringList demandes;
    QString statut, aide, bulle;
    QStringList statuts; // chaque texte d'état écrit, dans l'ordre
    QStringList rapportsOuverts, sons;
    bool editeurPresent = true;
    PlageNumeros plageNumeros{1, 100, QStringLiteral("Statistiques sur 100 tirages")};
    PreparationImprimante imprimantePreparee;

private:
    DialogueTache dialogue_;
    Messagerie messagerie_{dialogue_};

public:
    // La garde de la fenêtre, sur le contrôleur de ces services (TraitementRetenu l'occupe).
    GardeOccupation garde{controleur, messagerie_};
};

class OngletEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        QFile::copy(QStringLiteral(BRISAMUND_SOURCES) + "/data/Reglages.ini",
                    dossier_.filePath("Reglages.ini"));
        auto config = LireConfiguration(dossier_.path());
        ASSERT_TRUE(config.ok()) << config.erreur().toStdString();
        session_.ChargerReglages(std::move(config).valeur());
        session_.ChargerBase(BaseCompilee());
        CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
    }

    // L'onglet créé, initialisé et mis à l'échelle comme à la création de la fenêtre, et montré ; il suit les
    // changements de la base qu'annonce la session, comme la fenêtre l'y branche.
    template <class T, class... Arguments> T *Creer(Arguments... arguments)
    {
        auto *onglet = new T(session_, services_, arguments...);
        onglet_.reset(onglet);
        if constexpr (std::is_base_of_v<Onglet, T>)
            QObject::connect(&session_, &Session::baseChangee, onglet, &Onglet::BaseChangee);
        onglet->Initialiser();
        if constexpr (std::is_base_of_v<Onglet, T>)
            onglet->MettreAEchelle(session_.Config().Echelle.FacteurZoom);
        onglet->show();
        CoutureDialogues::Instance().EffacerJournaux();
        return onglet;
    }

    template <typename T> T *Controle(const char *nom) { return onglet_->findChild<T *>(nom); }
    // La boucle des événements tourne jusqu'à la fin de tous les traitements de fond.
    bool TraitementsFinis()
    {
        return AttendreQue([this] { return services_.controleur.NbEnCours() == 0; });
    }
    QString Chemin(const QString &nom) const { return dossier_.filePath(nom); }
    const QList<MessageAffiche> &Messages() { return CoutureDialogues::Instance().MessagesAffiches(); }
    CoutureDialogues &Couture() { return CoutureDialogues::Instance(); }

    QTemporaryDir dossier_;
    Session session_;
    ServicesEssai services_;
    std::unique_ptr<QWidget> onglet_;
};
