#pragma once
// Le navigateur des grilles de l'onglet « Résultats », commun à la sélection et à la
// consultation : « Grille n° » (Edit1 et ses flèches UpDown1), « Comb : » et la forme
// (LabelNumComb), la rangée des numéros (Panel3, LabelComb1 à LabelComb9, et LabelComb10 pour
// une combinaison de dix numéros copiée d'une liste) et celle des chances (Panel5,
// LabelChance1 à LabelChance10, derrière l'image de la chance Image1).

#include <QWidget>
#include <functional>
#include <vector>

class HautBas;
class QLabel;
class QLineEdit;

class NavigateurGrilles : public QWidget
{
    Q_OBJECT
public:
    explicit NavigateurGrilles(QWidget *parent = nullptr);

    // Le numéro de la grille montrée, que tient son propriétaire (la grille courante de la
    // sélection, ou celle que la consultation parcourt) : Edit1 et ses flèches le montrent, et
    // personne ne le relit sur eux. L'écrire n'appelle pas le changement.
    void FixerNumero(int numero);
    // Le maximum des flèches suit le nombre de grilles quand il dépasse 1.
    void FixerNombreGrilles(int nbGrilles);
    void PermettreNumero(bool permis);
    void MontrerFleches(bool visibles);
    // « Comb : » et la forme de la grille (LabelNumeros, LabelNumComb).
    void MontrerForme(bool visible);

    // Les rangées : une étiquette par numéro et par chance, texte noir, fond transparent.
    void EcrireRangees(const std::vector<int> &numeros, const std::vector<int> &chances);
    void ViderRangees();
    // Consultation : les numéros sortis sur fond vert, les chances sorties sur fond orange.
    void MarquerSortis(const std::vector<bool> &numeros, const std::vector<bool> &chances);
    void FixerForme(const QString &texte, bool marine);

    // Avant de quitter la grille courante (Edit1 changé par la frappe, un collage, un dépôt..., ou
    // les flèches : parFleches) : faux refuse le changement, et Edit1 montre toujours le numéro.
    std::function<bool(bool parFleches)> PeutChangerDeGrille;

signals:
    // Edit1 changé par l'utilisateur (son texte) ou par les flèches (leur position), la grille
    // courante quittée : le propriétaire du numéro en fait la grille montrée.
    void numeroDemande(const QString &texte);

private:
    void Edit1Edite(const QString &texte);
    void UpDown1Clic(int position);

    int numero_ = 1;
    QLineEdit *Edit1 = nullptr;
    HautBas *UpDown1 = nullptr;
    QLabel *LabelNumeros = nullptr;
    QLabel *LabelNumComb = nullptr;
    std::vector<QLabel *> etiquettesNumeros_;
    std::vector<QLabel *> etiquettesChances_;
};
