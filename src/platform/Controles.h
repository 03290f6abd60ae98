#pragma once
// Création d'un contrôle nommé (objectName) avec son texte et sa bulle : boutons, cases à
// cocher, boutons radio, étiquettes, boutons lumineux ; des étiquettes de titre, des jauges
// de progression, des saisies de chiffres, des éditeurs de nombre et des listes de lignes.

#include "platform/Jauge.h"
#include "platform/SaisieChiffres.h"
#include "platform/grille/EditeurNumerique.h"

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <type_traits>

class QLabel;
class QListWidget;

// Un contrôle qui se crée avec son texte le reçoit dès sa création (un bouton d'arrêt en réserve la
// place) ; les autres le reçoivent ensuite.
template <class Controle>
Controle *CreerControle(QWidget *parent, const QString &nom, const QString &texte, const QString &bulle = {})
{
    Controle *controle = nullptr;
    if constexpr (std::is_constructible_v<Controle, const QString &, QWidget *>) {
        controle = new Controle(texte, parent);
    } else {
        controle = new Controle(parent);
        controle->setText(texte);
    }
    controle->setObjectName(nom);
    controle->setToolTip(bulle);
    return controle;
}

// Une jauge de progression nommée, de 0 à 100, à zéro.
inline Jauge *CreerJauge(QWidget *parent, const QString &nom)
{
    auto *jauge = new Jauge(parent);
    jauge->setObjectName(nom);
    jauge->setRange(0, 100);
    jauge->setValue(0);
    return jauge;
}

// Un contrôle qu'un mode cache garde sa place dans sa mise en page : les contrôles qui restent
// montrés autour de lui ne bougent pas (un second clic au même endroit tombe sur le même), et la
// page a la taille du mode qui le montre. Des contrôles qui se relaient d'un mode à l'autre
// partagent une case de leur grille : chacun y garde sa place.
void GarderPlaceCache(std::initializer_list<QWidget *> controles);

// Le style des titres : gras, bleu marine (sur la police déjà posée).
void StylerTitre(QWidget *controle);
// Une étiquette nommée en titre (StylerTitre).
QLabel *CreerTitre(QWidget *parent, const QString &nom, const QString &texte);

// Une saisie de chiffres nommée (SaisieChiffres) d'au plus longueurMax caractères, large de
// largeur pixels, qui refuse Suppr et Retour arrière (FiltreTouches::Chiffres) et dont un clic
// choisit tout le texte.
SaisieChiffres *CreerSaisieChiffres(QWidget *parent, const QString &nom, const QString &texte,
                                    int longueurMax, int largeur, const QString &bulle = {});
// Un éditeur de nombre nommé (EditeurNumerique) d'au plus longueurMax caractères, de minimum à
// maximum, qui refuse Suppr et Retour arrière et dont un clic choisit tout le texte.
EditeurNumerique *CreerEditeurNumerique(QWidget *parent, const QString &nom, int longueurMax, int minimum,
                                        int maximum, const QString &bulle = {});

// Une liste de lignes nommée, à sélection étendue, en Liberation Mono de 12 pixels : texte
// bleu, lignes de hauteurLigne pixels, la ligne choisie de la liste qui a la main sur fond
// cyan dans un cadre noir (DelegueLignes).
QListWidget *CreerListeLignes(QWidget *parent, const QString &nom, int hauteurLigne);
// La largeur minimale d'une liste de lignes : sa plus longue ligne entière à côté de la barre de
// défilement verticale (à refaire quand ses lignes changent).
void ElargirALaPlusLongueLigne(QListWidget *liste);
