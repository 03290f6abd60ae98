#pragma once
// Ce que la création de la fenêtre principale lit et fixe pour toute la session :
// le dossier du programme, les réglages, la table des gains.

#include "core/app/Echelle.h"
#include "core/app/FichierIni.h"
#include "core/app/Formats.h"
#include "core/app/TableGains.h"
#include <QString>

class QProcess;

// Noms des fichiers et dossiers du dossier du programme.
inline const QString FichierReglages = QStringLiteral("Reglages.ini");
inline const QString MarqueurBaseRecente = QStringLiteral("BaseRecente.txt");
inline const QString SectionGenerale = QStringLiteral("General");
inline const QString CleMonnaie = QStringLiteral("Monnaie");
inline const QString CleTauxEuro = QStringLiteral("TauxEuro");
inline const QString DossierGrilles = QStringLiteral("Grilles&Reçus");
inline const QString DossierFiltres = QStringLiteral("Filtres");
inline const QString DossierSelections = QStringLiteral("Sélections");
inline const QString DossierListes = QStringLiteral("Listes");
inline const QString DossierSystemes = QStringLiteral("Systèmes");
inline const QString FichierAide = QStringLiteral("Brisamund.html");

constexpr int CapaciteListeDefaut = 32736;

struct ConfigurationProgramme {
    QString RepertoireProgramme;
    bool BaseRecente = false;
    FichierIni IniReglages;
    QString MonnaieTexte;
    ConvertisseurEuro EuroCalc1;
    TableGains Gains;
    EchelleEcran Echelle;
    int CapaciteListe = CapaciteListeDefaut;
};

// Le dossier courant, chemin complet sans séparateur final (sauf à la racine).
QString RepertoireCourant();

// Bornes du taux de l'euro en francs (6,55957).
constexpr double TauxEuroMin = 0.001;
constexpr double TauxEuroMax = 1000.0;

// La variable d'environnement qui demande le dossier du programme.
constexpr const char *VariableDossier = "BRISAMUND_DOSSIER";
// Le dossier du programme : celui que demande la variable d'environnement BRISAMUND_DOSSIER
// (relatif au dossier courant) quand elle est donnée, sinon le dossier courant.
QString DossierDuProgramme(const QString &dossierDemande, const QString &dossierCourant);
// Prépare la relance du programme dans son dossier, résolu au démarrage : la nouvelle instance
// y démarre et le reçoit tel quel dans BRISAMUND_DOSSIER (un chemin relatif demandé au
// démarrage se lirait sinon depuis ce dossier-là).
void PreparerRelance(QProcess &relance, const QString &programme, const QString &dossierProgramme);

// Ce que les réglages fixent : monnaie, taux de l'euro et table des gains. Une valeur
// illisible ou hors bornes est un échec qui nomme la section, la clé et la valeur.
Resultat<ConfigurationProgramme> ConfigurationDesReglages(FichierIni reglages);
// Lit les réglages du dossier (le fichier doit y être) par ConfigurationDesReglages,
// puis le marqueur de base récente. Un échec nomme le fichier et le dossier.
Resultat<ConfigurationProgramme> LireConfiguration(const QString &repertoire);
