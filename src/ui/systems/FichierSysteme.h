#pragma once
// Fichiers système "*.syr" : une archive zip d'un membre qui tient le texte clair du
// système chiffré par Blowfish (mode ECB, bourrage du mode fichier). Tout se fait en
// mémoire : aucun fichier de travail, rien d'extrait sur disque.

#include "core/app/FichierIni.h"
#include "core/app/Resultat.h"
#include "core/systems/Systeme.h"
#include "platform/zip/ArchiveZip.h"
#include <QByteArray>
#include <QString>

// Réglage de la clé : section [General], clé CleSystemes (texte de 1 à 56 octets UTF-8).
inline constexpr const char *SectionCleSystemes = "General";
inline constexpr const char *NomCleSystemes = "CleSystemes";
Resultat<QByteArray> CleSystemesDesReglages(const FichierIni &reglages);

// Lit et valide tout le fichier (son membre nommé d'après lui, les autres ignorés, ou son seul
// membre) ; le système n'est rendu que s'il est entièrement bon. Le suivi voit la lecture de son
// texte clair (LireTexteSysteme).
Resultat<TSysteme> OuvrirFichierSysteme(const QString &chemin, const QByteArray &cle,
                                        const SuiviTraitement &suivi = SansSuivi);
// Écrit une archive neuve (membre "<nom du fichier>.tmp") qui ne remplace l'ancienne
// qu'une fois complète (EcrireOctets) : le suivi voit d'abord l'écriture du texte clair
// (TexteSysteme), les événements ensuite celle de l'archive, et FinLot suit l'écriture réussie.
// Rend le message d'erreur, vide si réussi.
QString EnregistrerFichierSysteme(const QString &chemin, const TSysteme &systeme, const QByteArray &cle,
                                  const EvenementsZip &evenements = {},
                                  const SuiviTraitement &suivi = SansSuivi);
