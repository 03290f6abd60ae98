#pragma once
// Document d'un rapport en texte riche, indépendant de toute vue : une suite d'éléments
// (textes dans un style numéroté, sauts horizontaux, points de contrôle, puces et points
// chauds tirés d'une liste d'images), écrits dans l'ordre par les opérations ci-dessous.
//
// Numérotations, fixées à l'ajout (donc dans l'ordre du document) :
// - les points de contrôle sont numérotés 0, 1, 2... dans l'ordre où ils sont ajoutés ;
// - les liens aussi, de 0 : chaque point chaud et chaque texte écrit dans un style de lien.
//
// Les textes à plusieurs lignes séparent leurs morceaux par "\n" ; un "\n" tout à la fin
// n'ajoute rien.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

enum class GenreElement : std::uint8_t { Texte, Saut, PointControle, Puce, PointChaud };

struct ElementRapport {
    GenreElement genre = GenreElement::Texte;
    bool nouvelleLigne = false; // l'élément commence une ligne
    bool centre = false;        // ligne centrée (texte seul sur sa ligne)
    int style = 0;              // texte : numéro de style
    int image = -1;             // puce, point chaud : numéro dans la liste d'images
    int numero = -1;            // numéro de lien, ou de point de contrôle ; -1 sinon
    QString texte;              // texte, ou nom du point de contrôle

    bool EstLien() const { return numero >= 0 && genre != GenreElement::PointControle; }
};

class DocumentRapport
{
public:
    // stylesLiens : les styles dont chaque texte est un lien.
    explicit DocumentRapport(std::initializer_list<int> stylesLiens = {});

    void Effacer();
    // Un texte sur la ligne courante (sur une nouvelle ligne quand le document est vide).
    void Ajouter(const QString &texte, int style);
    // Un texte au début d'une nouvelle ligne.
    void AjouterLigne(const QString &texte, int style);
    // Le premier morceau continue la ligne courante, chaque morceau suivant en commence une.
    void AjouterTexte(const QString &texte, int style);
    // Chaque morceau commence une nouvelle ligne.
    void AjouterLignes(const QString &texte, int style);
    void AjouterLigneCentree(const QString &texte, int style);
    void AjouterSaut();
    void AjouterPointControle(const QString &nom);
    void AjouterPuce(int image, bool nouvelleLigne);
    void AjouterPointChaud(int image, bool nouvelleLigne);

    const std::vector<ElementRapport> &Elements() const { return elements_; }
    int NbLiens() const { return nbLiens_; }
    int NbPointsControle() const { return int(nomsPoints_.size()); }
    const QStringList &NomsPointsControle() const { return nomsPoints_; }
    bool EstStyleLien(int style) const { return style >= 0 && style < 32 && (stylesLiens_ >> style) & 1u; }

private:
    void AjouterElement(ElementRapport element);

    std::vector<ElementRapport> elements_;
    QStringList nomsPoints_;
    int nbLiens_ = 0;
    std::uint32_t stylesLiens_ = 0;
};
