#pragma once
// Dialogue « Filtre de Base de données des tirages », créé au démarrage et montré en
// modal : genre de tirage, mois, jours du mois et jours de la semaine ; ouverture et
// enregistrement des filtres ("*.flt", dossier « Filtres »). Les coches restent d'une
// ouverture à l'autre.

#include "core/app/FiltreBase.h"
#include "platform/TFormC.h"

class Messagerie;
class QListWidget;
class QPushButton;
class QStyle;

class TMontantJackpotBox : public TFormC
{
    Q_OBJECT
public:
    explicit TMontantJackpotBox(QWidget *parent = nullptr);

    FiltreBase Filtre() const;
    void FixerFiltre(const FiltreBase &filtre);
    // Le dialogue, ses contrôles et leurs polices au facteur pourcentage / 100 (le pourcentage
    // entier de l'écran) de leur taille de conception (517 × 441 pour un écran de 800 × 600),
    // chaque taille par AEchelle, comme dans la fenêtre principale.
    void MettreAEchelle(int pourcentage);

    // Dossier de départ des dialogues de fichiers (le dossier « Filtres » du programme).
    QString DossierFiltres;
    // Les messages de la fenêtre : un fichier illisible, un enregistrement manqué.
    Messagerie *Messages = nullptr;

    void ButtonDecocherClick();
    void Button1Click();
    void Button2Click();
    void ButtonOuvrirSltClick();
    void ButtonSauverSltClick();

    QListWidget *RxCheckListBox1 = nullptr; // genres (un seul coché)
    QListWidget *RxCheckListBox4 = nullptr; // mois
    QListWidget *RxCheckListBox2 = nullptr; // jours du mois
    QListWidget *RxCheckListBox3 = nullptr; // jours de la semaine

private:
    QListWidget *ConstruireListe(const char *nom, const QStringList &elements);
    QPushButton *ConstruireBouton(const char *nom, const QString &texte, const QString &bulle);
    void CocherGenreSeul(int genre);

    QStyle *styleListes_ = nullptr; // le style des quatre listes, au ratio du dialogue
};
