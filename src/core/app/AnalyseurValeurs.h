#pragma once
// Lecture des valeurs d'un fichier texte séparées par des blancs (espaces, tabulations,
// fins de ligne "\r\n" ou "\n", en nombre quelconque). La première erreur est gardée, en
// français, et arrête la lecture : le lecteur rend alors l'erreur et rien d'autre.
//
// Le texte est donné entier, ou lu bloc par bloc (un membre d'archive décompressé à mesure) :
// la mémoire suit alors un bloc, et un jeton vaut jusqu'au jeton suivant. Un bloc qui ne peut
// pas être lu est une erreur comme une autre.

#include "core/app/Resultat.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

class AnalyseurValeurs
{
public:
    // Le bloc suivant du texte, valable jusqu'à l'appel suivant ; vide à la fin du texte.
    using LireBloc = std::function<Resultat<QByteArrayView>()>;

    explicit AnalyseurValeurs(QByteArrayView octets) : octets_(octets) {}
    explicit AnalyseurValeurs(LireBloc lire) : lire_(std::move(lire)) {}

    const QString &Erreur() const { return erreur_; }
    bool EnErreur() const { return !erreur_.isEmpty(); }

    // Le prochain jeton, rien à la fin du texte (sans erreur).
    std::optional<QByteArrayView> Jeton();
    // Le prochain jeton ; à la fin du texte, l'erreur « le fichier s'arrête avant <quoi> ».
    std::optional<QByteArrayView> Suivante(const QString &quoi);
    // Entier décimal (signe permis, sans décimales) compris entre minimum et maximum.
    std::optional<int> Entier(const QString &quoi, int minimum, int maximum);
    std::optional<int> Compte(const QString &quoi, int maximum) { return Entier(quoi, 0, maximum); }
    // Vrai quand il ne reste que des blancs ; sinon l'erreur du contenu en trop.
    bool Termine();
    // Garde le message s'il est le premier ; rend std::nullopt pour l'appelant.
    std::nullopt_t Echec(const QString &message);

    // Valeur d'un jeton entier entre minimum et maximum, sans message.
    static std::optional<int> EntierDans(QByteArrayView jeton, int minimum, int maximum);

private:
    // Le bloc suivant à la place du bloc lu ; faux à la fin du texte ou sur une erreur.
    bool Recharger();

    QByteArrayView octets_;
    qsizetype position_ = 0;
    LireBloc lire_;
    QByteArray jeton_; // un jeton à cheval sur deux blocs
    QString erreur_;
};
