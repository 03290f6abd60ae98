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

    // Le numéro de grille d'Edit1 (1 au moins) ; l'écrire n'appelle pas le changement.
    int Numero() const;
    QString TexteNumero() const;
    void FixerNumero(int numero);
    // Le maximum des flèches suit le nombre de grilles quand il dépasse 1.
    void FixerNombreGrilles(int nbGrilles);
    void PermettreNumero(bool permis);
    void MontrerFleches(bool visibles);

    // Les rangées : une étiquette par numéro et par chance, texte noir, fond transparent.
    void EcrireRangees(const std::vector<int> &numeros, const std::vector<int> &chances);
    void ViderRangees();
    // Consultation : les numéros sortis sur fond vert, les chances sorties sur fond orange.
    void MarquerSortis(const std::vector<bool> &numeros, const std::vector<bool> &chances);
    void FixerForme(const QString &texte, bool marine);

    // Avant de quitter la grille courante (chiffre tapé, ou flèches : parFleches) : faux
    // refuse le changement.
    std::function<bool(bool parFleches)> PeutChangerDeGrille;

signals:
    // Edit1 a changé par la frappe ou par les flèches.
    void numeroChange();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QLineEdit *Edit1 = nullptr;
    HautBas *UpDown1 = nullptr;
    QLabel *LabelNumComb = nullptr;
    std::vector<QLabel *> etiquettesNumeros_;
    std::vector<QLabel *> etiquettesChances_;
};
