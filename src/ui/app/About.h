#pragma once
// Dialogue « A propos de Brisamund », créé au démarrage et montré en modal : nom et
// version, générique défilant, emblème, lien vers l'aide du programme et adresse de contact
// (lue dans les réglages, cachée quand elle est vide).

#include "platform/TFormC.h"

#include <QPixmap>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

inline const QString CleCourriel = QStringLiteral("Courriel");

// Générique : une image en haut puis des lignes de texte qui montent d'un pixel à
// chaque pas (75 ms), et recommencent quand tout est passé.
class PanneauGenerique : public QWidget
{
    Q_OBJECT
public:
    explicit PanneauGenerique(QWidget *parent = nullptr);

    void FixerContenu(const QPixmap &image, const QStringList &lignes);
    void Demarrer();
    void Arreter();
    bool Defile() const;
    int Decalage() const { return decalage_; }
    // Un pas du défilement (appelé par la minuterie).
    void Avancer();

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    int HauteurContenu() const;

    QPixmap image_;
    QStringList lignes_;
    QTimer *minuterie_;
    int decalage_ = 0;
};

class TAboutBox : public TFormC
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // L'adresse de contact (lien « E-mail »).
    void FixerCourriel(const QString &courriel);
    // Le lien « Web » : l'aide du programme, comme F1 et « Aide » (message quand elle ne s'ouvre pas).
    std::function<void()> OuvrirAide;
    // Ouverture d'un lien par le bureau (remplacée dans les tests).
    std::function<bool(const QUrl &)> OuvrirLien;

    void BitBtnOKClick();
    void WebLabelClick();
    void MailLabelClick();

    PanneauGenerique *SecretPanel1 = nullptr;
    QLabel *WebLabel = nullptr;
    QLabel *MailLabel = nullptr;

protected:
    void showEvent(QShowEvent *evenement) override;
    // Toute fermeture (OK, Échap, bouton de fermeture) arrête le générique.
    void hideEvent(QHideEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QLabel *Lien(const char *nom, const QString &bulle);

    QString courriel_;
    QLabel *Label2 = nullptr;
};
