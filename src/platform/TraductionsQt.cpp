/*
 * French translations are installed for Qt. The qtbase catalogue is loaded from Qt's translations
 * directory, and a small in-code translator always supplies texts that the catalogue lacks. Qt
 * searches the most recently installed translator first, so the supplementary table is consulted
 * before qtbase. When the table returns an empty string, the lookup falls through to the catalogue
 * or to the source text.
 */
#include "platform/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

// Textes des dialogues de fichiers et d'impression absents du catalogue « qtbase_fr » livré
// avec Qt 6.4 (les pages « Options » et « Propriétés » de l'impression sont plus récentes que
// lui).
class TraductionsComplementaires : public QTranslator
{
public:
    using QTranslator::QTranslator;
    // This translator loads no file, so isEmpty is overridden to report that it still holds
    // translations.
    bool isEmpty() const override { return false; }
    // The lookup matches only the context and source pair; disambiguation and plural count are
    // ignored.
    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        static const struct {
            const char *contexte, *source, *francais;
        } textes[] = {
            {"QAbstractFileIconProvider", "Folder", "Dossier"},
            {"QAbstractFileIconProvider", "Drive", "Lecteur"},
            {"QAbstractFileIconProvider", "File", "Fichier"},
            {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
            {"QPrintSettingsOutput", "Pages", "Pages"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by "
             "a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Indiquez des pages ou des plages séparées par des virgules ; une plage s'écrit avec deux "
             "nombres séparés par un tiret. Par exemple : 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
            {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
            {"QPrintSettingsOutput", "Off", "Non"},
            {"QPrintSettingsOutput", "Long side binding", "Reliure sur le bord long"},
            {"QPrintSettingsOutput", "Short side binding", "Reliure sur le bord court"},
            {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
            {"QPrintPropertiesWidget", "Advanced", "Avancé"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             "Certaines options sont en conflit : corrigez-les."},
        };
        // The scan of the table is linear. A pair that is not listed returns an empty string,
        // which Qt treats as untranslated.
        for (const auto &texte : textes)
            if (qstrcmp(contexte, texte.contexte) == 0 && qstrcmp(source, texte.source) == 0)
                return QString::fromUtf8(texte.francais);
        return {};
    }
};

} // namespace

bool InstallerTraductionsQt(QCoreApplication &application)
{
    // The translator's parent is the application, so it lives as long as the application, even
    // when it is not installed.
    auto *qt = new QTranslator(&application);
    // The file name is built from prefix, separator and locale, such as qtbase_fr_FR.qm or
    // qtbase_fr.qm, in Qt's translations path.
    const bool trouve = qt->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (trouve)
        QCoreApplication::installTranslator(qt);
    // The table is installed whether or not the catalogue loaded; the return value reports only
    // the catalogue.
    QCoreApplication::installTranslator(new TraductionsComplementaires(&application));
    return trouve;
}
