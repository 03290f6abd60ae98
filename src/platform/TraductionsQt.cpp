#include "platform/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

// Textes des dialogues de fichiers absents du catalogue « qtbase_fr » livré avec Qt 6.4.
class TraductionsComplementaires : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char *source, *francais;
        } textes[] = {
            {"Folder", "Dossier"}, {"Drive", "Lecteur"}, {"File", "Fichier"}, {"Unknown", "Inconnu"}};
        for (const auto &texte : textes)
            if (qstrcmp(source, texte.source) == 0)
                return QString::fromUtf8(texte.francais);
        return {};
    }
};

} // namespace

bool InstallerTraductionsQt(QCoreApplication &application)
{
    auto *qt = new QTranslator(&application);
    const bool trouve = qt->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (trouve)
        QCoreApplication::installTranslator(qt);
    QCoreApplication::installTranslator(new TraductionsComplementaires(&application));
    return trouve;
}
