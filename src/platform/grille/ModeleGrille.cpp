/*
 * Holds the grid's cells as a vector of rows, row 0 being the header, each with texts, optional
 * progression ranges, a hidden flag and a caller data value. These rows are exposed to Qt views as
 * a table model whose rows are the data rows only. Changes emit the narrowest signal they can,
 * except inside a DebutMiseAJour/FinMiseAJour bracket, where they stay silent until the outermost
 * end emits one layout change and a full refresh. Sorting reorders whole rows below the header
 * with a stable sort over the keys, using each column's custom comparison or
 * ComparerAlphaNumerique.
 */
#include "platform/grille/ModeleGrille.h"

#include <QRegularExpression>
#include <algorithm>

namespace
{

std::optional<QString> CleDate(const QString &texte)
{
    // Only whole dd/mm/yyyy texts count. The key reorders them as yyyymmdd, so string order is
    // date order; for example, "05/03/2021" becomes "20210305".
    static const QRegularExpression date(QStringLiteral(R"(^\s*(\d{2})/(\d{2})/(\d{4})\s*$)"));
    const auto correspondance = date.match(texte);
    if (!correspondance.hasMatch())
        return std::nullopt;
    return correspondance.captured(3) + correspondance.captured(2) + correspondance.captured(1);
}

// Nombre en tête du texte, et ce qui le suit.
std::optional<std::pair<double, QString>> NombreEnTete(QString texte)
{
    static const QRegularExpression nombre(QStringLiteral(R"(^\s*([-+]?\d+(?:[.,]\d+)?))"));
    // Non-breaking spaces are dropped first, so a number grouped with them reads as one number.
    texte.remove(QChar(0x00A0)).remove(QChar(0x202F));
    const auto correspondance = nombre.match(texte);
    if (!correspondance.hasMatch())
        return std::nullopt;
    bool ok = false;
    // A decimal comma is accepted; for example, "3,5 kg" gives 3.5 with the rest " kg".
    const double valeur = correspondance.captured(1).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return std::make_pair(valeur, texte.mid(correspondance.capturedEnd()));
}

int Signe(int valeur)
{
    return (valeur > 0) - (valeur < 0);
}

int ComparerTextes(const QString &premier, const QString &second)
{
    const int sansCasse = premier.trimmed().compare(second.trimmed(), Qt::CaseInsensitive);
    // Compares the trimmed texts without case first; only when they are equal does the exact
    // comparison break the tie, so "abc" and "ABC" still get a fixed order.
    return sansCasse != 0 ? Signe(sansCasse) : Signe(premier.compare(second));
}

} // namespace

int ComparerAlphaNumerique(const QString &premier, const QString &second)
{
    const auto date1 = CleDate(premier);
    const auto date2 = CleDate(second);
    // Dates are compared only when both texts are dates; a date against a non-date falls through
    // to the number test.
    if (date1 && date2)
        return Signe(date1->compare(*date2));

    const auto nombre1 = NombreEnTete(premier);
    const auto nombre2 = NombreEnTete(second);
    if (nombre1 && nombre2) {
        if (nombre1->first != nombre2->first)
            return nombre1->first < nombre2->first ? -1 : 1;
        // Equal numbers are ordered by what follows them; for example, "10 kg" comes before "10
        // t".
        return ComparerTextes(nombre1->second, nombre2->second);
    }
    if (nombre1 || nombre2)
        return nombre1 ? -1 : 1;
    return ComparerTextes(premier, second);
}

ModeleGrille::ModeleGrille(QObject *parent) : QAbstractTableModel(parent) {}

void ModeleGrille::FixerTaille(int colonnes, int rangees)
{
    colonnes = std::max(colonnes, 0);
    // A new column count resets the model, and every row is truncated or padded with empty cells.
    if (colonnes != nbColonnes_) {
        beginResetModel();
        nbColonnes_ = colonnes;
        for (auto &rangee : rangees_)
            rangee.cellules.resize(colonnes);
        endResetModel();
    }
    FixerNbRangees(rangees);
}

void ModeleGrille::FixerNbRangees(int rangees)
{
    // At least one row is kept for the header.
    rangees = std::max(rangees, 1);
    const int actuelles = NbRangees();
    if (rangees < actuelles) {
        // Model rows are grid rows minus one; for example, going from 5 to 3 rows removes model
        // rows 2 to 3.
        beginRemoveRows({}, rangees - 1, actuelles - 2);
        rangees_.resize(rangees);
        endRemoveRows();
    } else if (rangees > actuelles) {
        beginInsertRows({}, actuelles - 1, rangees - 2);
        rangees_.resize(rangees, Rangee{std::vector<Cellule>(nbColonnes_)});
        endInsertRows();
    }
}

bool ModeleGrille::Valide(int colonne, int rangee) const
{
    return colonne >= 0 && colonne < nbColonnes_ && rangee >= 0 && rangee < NbRangees();
}

QString ModeleGrille::Texte(int colonne, int rangee) const
{
    if (!Valide(colonne, rangee))
        return {};
    // The numbered column shows the row's position rather than its stored text, so it still reads
    // 1, 2... after a sort.
    if (colonne == colonneNumerotee_ && rangee > 0)
        return QString::number(rangee);
    return rangees_[rangee].cellules[colonne].texte;
}

void ModeleGrille::FixerTexte(int colonne, int rangee, const QString &texte)
{
    // Unchanged text emits nothing.
    if (!Valide(colonne, rangee) || rangees_[rangee].cellules[colonne].texte == texte)
        return;
    rangees_[rangee].cellules[colonne].texte = texte;
    SignalerCellule(colonne, rangee);
}

std::optional<Progression> ModeleGrille::ProgressionCellule(int colonne, int rangee) const
{
    return Valide(colonne, rangee) ? rangees_[rangee].cellules[colonne].progression : std::nullopt;
}

void ModeleGrille::FixerProgression(int colonne, int rangee, std::optional<Progression> progression)
{
    if (!Valide(colonne, rangee))
        return;
    rangees_[rangee].cellules[colonne].progression = progression;
    SignalerCellule(colonne, rangee);
}

bool ModeleGrille::RangeeMasquee(int rangee) const
{
    return rangee >= 0 && rangee < NbRangees() && rangees_[rangee].masquee;
}

void ModeleGrille::MasquerRangee(int rangee, bool masquee)
{
    // The header row cannot be hidden. During an update the layout signal is left to FinMiseAJour.
    if (rangee <= 0 || rangee >= NbRangees() || rangees_[rangee].masquee == masquee)
        return;
    rangees_[rangee].masquee = masquee;
    if (miseAJour_ == 0) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
}

int ModeleGrille::Donnee(int rangee) const
{
    return rangee >= 0 && rangee < NbRangees() ? rangees_[rangee].donnee : -1;
}

void ModeleGrille::FixerDonnee(int rangee, int donnee)
{
    if (rangee >= 0 && rangee < NbRangees())
        rangees_[rangee].donnee = donnee;
}

void ModeleGrille::SignalerCellule(int colonne, int rangee)
{
    if (miseAJour_ > 0)
        return;
    // Header cells map to header data; other cells map to model row rangee - 1.
    if (rangee == 0)
        emit headerDataChanged(Qt::Horizontal, colonne, colonne);
    else
        emit dataChanged(index(rangee - 1, colonne), index(rangee - 1, colonne));
}

void ModeleGrille::FinMiseAJour()
{
    // Unbalanced calls are ignored; only the call that brings the counter back to zero refreshes.
    if (miseAJour_ == 0 || --miseAJour_ > 0)
        return;
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    if (nbColonnes_ > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, nbColonnes_ - 1);
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, nbColonnes_ - 1));
    }
}

void ModeleGrille::FixerColonneNumerotee(int colonne)
{
    colonneNumerotee_ = colonne;
    if (rowCount() > 0 && colonne >= 0 && colonne < nbColonnes_)
        emit dataChanged(index(0, colonne), index(rowCount() - 1, colonne));
}

void ModeleGrille::FixerComparaison(int colonne, Comparaison comparaison)
{
    if (comparaison)
        comparaisons_[colonne] = std::move(comparaison);
    else
        comparaisons_.erase(colonne);
}

int ModeleGrille::Comparer(int colonne, const QString &premier, const QString &second) const
{
    const auto personnalisee = comparaisons_.find(colonne);
    return personnalisee != comparaisons_.end() ? personnalisee->second(premier, second)
                                                : ComparerAlphaNumerique(premier, second);
}

void ModeleGrille::Trier(const std::vector<CleTri> &cles)
{
    // The sort indication is recorded even if no key is usable or there is nothing to sort.
    FixerIndicesTri(cles);
    std::vector<CleTri> utiles;
    std::copy_if(cles.begin(), cles.end(), std::back_inserter(utiles), [this](const CleTri &cle) {
        return cle.colonne >= 0 && cle.colonne < nbColonnes_ && cle.colonne != colonneNumerotee_;
    });
    // Two grid rows or fewer means at most one data row, so there is nothing to reorder.
    if (utiles.empty() || NbRangees() <= 2)
        return;
    emit layoutAboutToBeChanged();
    // Starts after the header row. The stable sort keeps equal rows in their previous order, and
    // each Rangee moves with its data value and hidden flag.
    std::stable_sort(rangees_.begin() + 1, rangees_.end(), [&](const Rangee &a, const Rangee &b) {
        for (const CleTri &cle : utiles) {
            const int ordre =
                Comparer(cle.colonne, a.cellules[cle.colonne].texte, b.cellules[cle.colonne].texte);
            if (ordre != 0)
                return cle.croissant ? ordre < 0 : ordre > 0;
        }
        return false;
    });
    emit layoutChanged();
}

void ModeleGrille::FixerIndicesTri(const std::vector<CleTri> &cles)
{
    if (cles == cles_)
        return;
    cles_ = cles;
    emit indicesTriChanges();
}

int ModeleGrille::rowCount(const QModelIndex &parent) const
{
    // Row 0 is the header, so views see one row fewer than NbRangees.
    return parent.isValid() ? 0 : NbRangees() - 1;
}

int ModeleGrille::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : nbColonnes_;
}

QVariant ModeleGrille::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return Texte(index.column(), index.row() + 1);
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Vertical headers number the data rows from 1.
    return orientation == Qt::Horizontal ? QVariant(Texte(section, 0)) : QVariant(section + 1);
}
