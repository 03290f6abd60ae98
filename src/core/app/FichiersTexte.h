#pragma once
// Lecture et écriture des fichiers du programme.
// Lecture : UTF-8, ou Windows-1252 quand les octets ne sont pas de l'UTF-8 valide ;
// "\r\n" et "\n" acceptés. Écriture : toujours par QSaveFile (l'ancien fichier est
// gardé en cas d'échec), l'échec est rapporté par un message en français.

#include "core/app/Resultat.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

QString DecoderTexte(const QByteArray &octets);
QString DecoderWindows1252(const QByteArray &octets);
// Découpe en lignes ("\r\n" ou "\n") ; une dernière ligne vide finale est omise.
QStringList DecouperLignes(const QString &texte);

// Lit tout le fichier (taille bornée pour ne pas charger un fichier démesuré).
Resultat<QByteArray> LireOctets(const QString &chemin, qint64 tailleMax = 64 * 1024 * 1024);
Resultat<QString> LireTexte(const QString &chemin);

// Écrit le fichier entier par QSaveFile ; rend le message d'erreur, vide en cas de succès.
QString EcrireOctets(const QString &chemin, const QByteArray &octets);
QString EcrireTexte(const QString &chemin, const QString &texte);
