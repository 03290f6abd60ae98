#include "core/session/Session.h"

#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include "core/stats/RecalculTables.h"

#include <QDir>

Session::Session() : tables_(std::make_shared<const TablesTirages>()) {}

bool Session::EntrerSelectionGrilles(ListeTravail liste)
{
    if (!Mode.EntrerSelection(liste))
        return false;
    Panneau.RemettreComptes();
    return true;
}

bool Session::TerminerSelectionGrilles()
{
    if (!Mode.TerminerSelection())
        return false;
    Panneau.RemettreComptes();
    return true;
}

void Session::RemplacerTables(std::shared_ptr<const TablesTirages> tables)
{
    tables_ = std::move(tables);
    Listes.ListeMemoire.FixerIntervalle(tables_->TirageInf, tables_->TirageSup);
}

void Session::ChangerIntervalle(int tirageInf, int tirageSup)
{
    auto tables = std::make_shared<TablesTirages>(*tables_);
    ::ChangerIntervalle(Base, *tables, tirageInf, tirageSup);
    RemplacerTables(std::move(tables));
}

void Session::ConstruireTables()
{
    auto tables = std::make_shared<TablesTirages>();
    RecalculerTablesTirages(Base, *tables, Config.BaseRecente, PremierTirageChance);
    RemplacerTables(std::move(tables));
}

ChangementBase Session::ReconstruireApresBase()
{
    ChangementBase changement;
    changement.IntervalleRemis = TirageInf() != 1 || TirageSup() != Base.NbTirages;
    if (changement.IntervalleRemis) {
        // Bornes des recherches : remises sur une base filtrée ; sinon celles de toute la
        // base, relues du fichier sans rien garder de celles de la base filtrée.
        RemettreBornes(Bornes, Base.NbTirages);
        if (!FiltreActif)
            LireFichierBornes();
    }
    ConstruireTables();
    return changement;
}

QString Session::OublierResultatsRecherches()
{
    BaseModifiee = true;
    RemettreBornes(Bornes, Base.NbTirages);
    return EcrireBornesARecalculer();
}

QString Session::EcrireBornesARecalculer() const
{
    return EcrireOctets(QDir(Config.RepertoireProgramme).filePath(FichierCombcalc),
                        TexteBornes(BornesARecalculer()));
}

void Session::LireFichierBornes()
{
    if (const auto contenu =
            LireOctets(QDir(Config.RepertoireProgramme).filePath(FichierCombcalc), 64 * 1024))
        LireBornes(contenu.valeur(), Base.NbTirages, Bornes);
}
