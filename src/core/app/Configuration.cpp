/*
 * Resolves the program folder, reads its settings into a ConfigurationProgramme, and prepares a
 * relaunch in that folder. LireConfiguration checks the folder and the file, decodes the INI, and
 * hands it to ConfigurationDesReglages, which reads the currency, the euro rate and the gains
 * table. Each failure comes back as a Resultat error, which LireConfiguration wraps with the file
 * and folder names.
 */
#include "core/app/Configuration.h"

#include "core/app/FichiersTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString RepertoireCourant()
{
    return QDir::currentPath();
}

Resultat<ConfigurationProgramme> ConfigurationDesReglages(FichierIni reglages)
{
    using R = Resultat<ConfigurationProgramme>;
    ConfigurationProgramme config;
    config.IniReglages = std::move(reglages);
    // Monnaie is optional, because Valeur gives empty text when it is missing; TauxEuro must be
    // present.
    config.MonnaieTexte = config.IniReglages.Valeur(SectionGenerale, CleMonnaie);
    const Resultat<QString> texteTaux = config.IniReglages.ValeurExigee(SectionGenerale, CleTauxEuro);
    if (!texteTaux)
        return R::Erreur(texteTaux.erreur());
    // The rate must lie between TauxEuroMin and TauxEuroMax; the error puts the section and key in
    // front of the reason given by LireReelBorne.
    const auto taux = LireReelBorne(texteTaux.valeur(), TauxEuroMin, TauxEuroMax);
    if (!taux)
        return R::Erreur(
            QStringLiteral("section [%1], clé %2 : %3").arg(SectionGenerale, CleTauxEuro, taux.erreur()));
    config.EuroCalc1.FixerTaux(taux.valeur());

    auto gains = ConstruireTableGains(config.IniReglages);
    if (!gains)
        return R::Erreur(gains.erreur());
    config.Gains = std::move(gains).valeur();
    return config;
}

QString DossierDuProgramme(const QString &dossierDemande, const QString &dossierCourant)
{
    if (dossierDemande.isEmpty())
        return dossierCourant;
    // A relative request is resolved against the current folder and then cleaned: "../jeu" from
    // "/opt/a/prog" gives "/opt/a/jeu". An absolute path stays as given, only cleaned.
    return QDir::cleanPath(QDir(dossierCourant).absoluteFilePath(dossierDemande));
}

void PreparerRelance(QProcess &relance, const QString &programme, const QString &dossierProgramme)
{
    relance.setProgram(programme);
    relance.setWorkingDirectory(dossierProgramme);
    // The rest of the current environment is kept; only VariableDossier is set or overwritten.
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(VariableDossier), dossierProgramme);
    relance.setProcessEnvironment(environnement);
}

Resultat<ConfigurationProgramme> LireConfiguration(const QString &repertoire)
{
    using R = Resultat<ConfigurationProgramme>;
    const QDir dossier(repertoire);
    const QString nomDossier = QDir::toNativeSeparators(repertoire);
    const QFileInfo infoDossier(repertoire);
    // Existence is checked before isDir, so a missing folder and a plain file get different
    // messages.
    if (!infoDossier.exists())
        return R::Erreur(QStringLiteral("Le dossier du programme « %1 » n'existe pas.").arg(nomDossier));
    if (!infoDossier.isDir())
        return R::Erreur(
            QStringLiteral("Le dossier du programme « %1 » n'est pas un dossier : c'est un fichier.")
                .arg(nomDossier));
    const QString cheminReglages = dossier.filePath(FichierReglages);
    if (!QFileInfo::exists(cheminReglages))
        return R::Erreur(
            QStringLiteral("Le fichier de réglages « %1 » est introuvable dans le dossier « %2 ».")
                .arg(FichierReglages, nomDossier));
    const auto octets = LireOctets(cheminReglages);
    if (!octets)
        return R::Erreur(octets.erreur());
    const auto invalide = [&nomDossier](const QString &raison) {
        return R::Erreur(
            QStringLiteral("Le fichier de réglages « %1 » du dossier « %2 » n'est pas valide : %3")
                .arg(FichierReglages, nomDossier, raison));
    };
    auto ini = FichierIni::DepuisOctets(octets.valeur());
    if (!ini)
        return invalide(ini.erreur() + u'.');
    // A file holding only blanks decodes without error but is refused here, before a
    // missing-section error could be reported.
    if (ini->Texte().trimmed().isEmpty())
        return invalide(QStringLiteral("il est vide."));
    auto config = ConfigurationDesReglages(std::move(ini).valeur());
    if (!config)
        return invalide(config.erreur());
    ConfigurationProgramme lue = std::move(config).valeur();
    // Set after ConfigurationDesReglages, which does not fill in the folder.
    lue.RepertoireProgramme = repertoire;
    // Only the marker file's existence counts; its content is not read.
    lue.BaseRecente = QFileInfo::exists(dossier.filePath(MarqueurBaseRecente));
    return lue;
}
