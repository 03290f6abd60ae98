#pragma once
// Lecture et écriture des fichiers du programme.
// Lecture : UTF-8, ou Windows-1252 quand les octets ne sont pas de l'UTF-8 (voir
// DecoderTexte) ; "\r\n" et "\n" acceptés. Écriture : toujours par QSaveFile (l'ancien fichier est
// gardé en cas d'échec), l'échec est rapporté par un message en français qui en dit la
// cause (disque plein, droits...).

#include "core/app/Resultat.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>

// Le texte d'un fichier : de l'UTF-8 (sans sa marque d'ordre), sinon du Windows-1252. Refusé,
// avec sa vraie cause, quand il n'est ni l'un ni l'autre : de l'UTF-16 (marque d'ordre ou octets
// nuls), ou de l'UTF-8 abîmé, c'est-à-dire coupé au milieu d'un caractère ou dont les
// caractères non ASCII sont au moins pour moitié de l'UTF-8 valide (le lire en Windows-1252
// changerait chacun d'eux et décalerait les colonnes).
Resultat<QString> DecoderTexte(const QByteArray &octets);
QString DecoderWindows1252(const QByteArray &octets);
// Découpe en lignes ("\r\n" ou "\n", les retours chariot de fin de ligne ôtés, même
// redoublés) ; une dernière ligne vide finale est omise.
QStringList DecouperLignes(const QString &texte);
// Les lignes en UTF-8, chacune finie par CR LF (une liste de lignes enregistrée telle quelle).
QByteArray OctetsLignes(const QStringList &lignes);

// La cause d'un échec sur un fichier, en français : d'après le code d'erreur du système
// (errno) laissé par l'opération refusée, sinon (code 0 ou inconnu) d'après l'erreur de Qt.
QString CauseEchecFichier(int codeSysteme, QFileDevice::FileError erreur);

// Ouvre le fichier (son nom donné) en lecture ; rend le message de l'échec, qui en dit la
// cause, ou rien.
QString OuvrirEnLecture(QFile &fichier);
// Lit tout le fichier (taille bornée pour ne pas charger un fichier démesuré).
Resultat<QByteArray> LireOctets(const QString &chemin, qint64 tailleMax = 64 * 1024 * 1024);

// Message d'un fichier refusé par son lecteur : « Le fichier « nom » n'est pas valide :
// raison. » (le nom sans son dossier).
QString MessageFichierInvalide(const QString &chemin, const QString &raison);

// Lit tout le fichier puis le donne au lecteur (octets -> Resultat<T>, rien n'est remplacé
// en cas d'erreur) ; une erreur du lecteur est rendue par MessageFichierInvalide.
template <typename Lecteur>
auto ChargerFichier(const QString &chemin, Lecteur lecteur, qint64 tailleMax = 64 * 1024 * 1024)
    -> decltype(lecteur(QByteArray()))
{
    using R = decltype(lecteur(QByteArray()));
    const auto octets = LireOctets(chemin, tailleMax);
    if (!octets)
        return R::Erreur(octets.erreur());
    auto resultat = lecteur(octets.valeur());
    if (!resultat)
        return R::Erreur(MessageFichierInvalide(chemin, resultat.erreur()));
    return resultat;
}

// Le fichier lu par DecoderTexte.
Resultat<QString> LireTexte(const QString &chemin);

// L'issue d'une écriture : l'étape manquée (aucune quand elle a réussi) et sa cause en
// français (CauseEchecFichier).
struct IssueEcriture {
    enum class Etape { Aucune, Ouverture, Ecriture }; // Ecriture : vidage et remplacement compris
    Etape Manquee = Etape::Aucune;
    QString Cause;
};
// Écrit le fichier entier par QSaveFile : l'ancien fichier n'est remplacé qu'une fois le
// nouveau complet sur le disque.
IssueEcriture EcrireFichier(const QString &chemin, const QByteArray &octets);
// EcrireFichier ; rend le message d'erreur, vide en cas de succès.
QString EcrireOctets(const QString &chemin, const QByteArray &octets);
QString EcrireTexte(const QString &chemin, const QString &texte);

// Un arrêt brutal entre la création du fichier temporaire de QSaveFile et son renommage laisse
// ce fichier sous le nom du fichier écrit suivi d'un point et de six lettres ou chiffres
// (« COMBCALC.INI.XnNeJQ »). Retire du dossier ces restes-là pour les noms qu'un des motifs
// (expressions rationnelles, sur le nom entier) décrit : les fichiers que le programme écrit
// sous un nom à lui ; rien d'autre, ni un autre fichier, ni un dossier, ni un lien. Rend les
// noms retirés ; un reste qui ne peut pas l'être demeure, sans gêne (rien ne le lit).
QStringList RetirerRestesEcritures(const QDir &dossier, const QStringList &nomsDuProgramme);
