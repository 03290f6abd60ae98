#include "core/app/Configuration.h"

#include <QDir>
#include <QFileInfo>

QString RepertoireCourant()
{
    return QDir::currentPath();
}

Resultat<ConfigurationProgramme> ConfigurationDesReglages(FichierIni reglages)
{
    using R = Resultat<ConfigurationProgramme>;
    ConfigurationProgramme config;
    config.IniReglages = std::move(reglages);
    config.MonnaieTexte = config.IniReglages.Valeur(SectionGenerale, CleMonnaie);
    const auto taux =
        LireReelBorne(config.IniReglages.Valeur(SectionGenerale, CleTauxEuro), TauxEuroMin, TauxEuroMax);
    if (!taux)
        return R::Erreur(QStringLiteral("Réglages, section [%1], clé %2 : %3")
                             .arg(SectionGenerale, CleTauxEuro, taux.erreur()));
    config.EuroCalc1.FixerTaux(taux.valeur());

    auto gains = ConstruireTableGains(config.IniReglages);
    if (!gains)
        return R::Erreur(gains.erreur());
    config.Gains = std::move(gains).valeur();
    return config;
}

Resultat<ConfigurationProgramme> LireConfiguration(const QString &repertoire)
{
    using R = Resultat<ConfigurationProgramme>;
    const QDir dossier(repertoire);
    const QString cheminReglages = dossier.filePath(FichierReglages);
    if (!QFileInfo::exists(cheminReglages))
        return R::Erreur(
            QStringLiteral("Le fichier de réglages « %1 » est introuvable dans le dossier « %2 ».")
                .arg(FichierReglages, QDir::toNativeSeparators(repertoire)));
    auto ini = FichierIni::Lire(cheminReglages);
    if (!ini)
        return R::Erreur(ini.erreur());
    auto config = ConfigurationDesReglages(std::move(ini).valeur());
    if (!config)
        return config;
    ConfigurationProgramme lue = std::move(config).valeur();
    lue.RepertoireProgramme = repertoire;
    lue.BaseRecente = QFileInfo::exists(dossier.filePath(MarqueurBaseRecente));
    return lue;
}
