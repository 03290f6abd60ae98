#pragma once
// Dialogue de tâche : une icône, une instruction (grande ligne principale), un
// contenu, et des boutons. Les boutons personnalisés répondent 100, 101, 102...
// dans l'ordre de leur ajout ; le bouton commun "OK" répond 1 ; fermé sans bouton
// (Échap ou case de fermeture, seulement quand l'annulation est permise), il répond 2.
// Un même dialogue sert à tous les messages : Reset l'efface avant chaque usage.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

class QHBoxLayout;
class QLabel;
class QPushButton;

// Icônes par numéro, dans l'ordre du composant.
enum class IconeTache { Aucune = 0, Avertissement = 1, Question = 2, Erreur = 3, Information = 4 };

class DialogueTache : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ReponseOk = 1;
    static constexpr int ReponseAnnulation = 2;
    static constexpr int PremiereReponse = 100;
    static constexpr int IntervalleMinuterieMs = 200;

    explicit DialogueTache(QWidget *parent = nullptr);

    // Efface boutons, icône, textes et options ; bouton par défaut : le premier.
    // Le rappel de la minuterie (signal minuterie) reste branché.
    void Reset();
    void DefinirIcone(IconeTache icone);
    void DefinirTitre(const QString &titre);
    void DefinirInstruction(const QString &instruction);
    void DefinirContenu(const QString &contenu);
    // Option : fermer sans bouton (Échap, case de fermeture) répond 2.
    void PermettreAnnulation();
    // Option : le signal minuterie est émis périodiquement tant que le dialogue est affiché.
    void ActiverMinuterie();
    void AjouterBoutonOk();
    void AjouterBouton(const QString &texte);
    // Réponse du bouton par défaut (Entrée) ; 0 : le premier bouton.
    void DefinirBoutonParDefaut(int reponse);

    IconeTache Icone() const { return icone_; }
    QString Titre() const { return windowTitle(); }
    QString Instruction() const;
    QString Contenu() const;
    bool AnnulationPermise() const { return annulationPermise_; }
    bool MinuterieActive() const { return minuterieActive_; }
    QStringList TextesBoutons() const;
    // Réponse que donne Entrée ; sans bouton, le bouton commun "OK" est ajouté à l'affichage.
    int ReponseParDefaut() const;
    bool ReponsePossible(int reponse) const;

    // Montre le dialogue (modal) et rend la réponse. Passe par la couture des
    // dialogues : `origine` nomme l'appelant dans le journal des tests.
    int Executer(const QString &origine);

    // Refuse la fermeture sans bouton quand l'annulation n'est pas permise.
    void reject() override;

signals:
    void minuterie(DialogueTache *dialogue);

protected:
    void showEvent(QShowEvent *evenement) override;
    void hideEvent(QHideEvent *evenement) override;

private:
    struct Bouton {
        QPushButton *bouton;
        int reponse;
    };
    void AjouterBoutonReponse(const QString &texte, int reponse);
    void MettreAJourCaseFermeture();

    QLabel *labelIcone_;
    QLabel *labelInstruction_;
    QLabel *labelContenu_;
    QHBoxLayout *rangeeBoutons_;
    QList<Bouton> boutons_;
    QTimer minuterie_;
    IconeTache icone_ = IconeTache::Aucune;
    int boutonParDefaut_ = 0;
    int prochaineReponse_ = PremiereReponse;
    bool annulationPermise_ = false;
    bool minuterieActive_ = false;
};
