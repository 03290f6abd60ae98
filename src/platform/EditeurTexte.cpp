/*
 * Opens a file in the desktop's default plain-text application. The application is asked of
 * xdg-mime, and the Exec line of its desktop file's main group is split into arguments, with its
 * field codes replaced by the file. The program is then started detached; any failure along this
 * path hands the file's URL to the desktop instead.
 */
#include "platform/EditeurTexte.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace
{

// Découpe la ligne en arguments selon les règles des fichiers .desktop : guillemets doubles,
// barre oblique inverse devant " ` $ \ à l'intérieur.
std::optional<QStringList> Decouper(const QString &exec)
{
    QStringList arguments;
    QString courant;
    bool dansGuillemets = false, argumentCommence = false;
    // Outside quotes, whitespace ends an argument and a backslash is kept as is. Inside quotes, a
    // backslash takes the next character literally. For example, "a b" c gives the two arguments a
    // b and c, and "" gives one empty argument, since the quote starts it.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (dansGuillemets) {
            if (c == '"') {
                dansGuillemets = false;
            } else if (c == '\\' && i + 1 < exec.size()) {
                courant += exec[++i];
            } else {
                courant += c;
            }
        } else if (c == '"') {
            dansGuillemets = true;
            argumentCommence = true;
        } else if (c.isSpace()) {
            if (argumentCommence)
                arguments << courant;
            courant.clear();
            argumentCommence = false;
        } else {
            courant += c;
            argumentCommence = true;
        }
    }
    // An unclosed quote makes the whole line malformed.
    if (dansGuillemets)
        return std::nullopt;
    if (argumentCommence)
        arguments << courant;
    return arguments;
}

// L'application par défaut des textes simples, et sa ligne « Exec » (sans terminal).
std::optional<QString> ExecEditeurParDefaut()
{
    QProcess requete;
    requete.start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    // The query waits at most 3 seconds; a failed or slow query means no editor.
    if (!requete.waitForFinished(3000) || requete.exitCode() != 0)
        return std::nullopt;
    const QString identifiant =
        QString::fromUtf8(requete.readAllStandardOutput()).trimmed().section(';', 0, 0);
    if (identifiant.isEmpty())
        return std::nullopt;
    QFile desktop(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, identifiant));
    if (!desktop.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    bool entree = false;
    QString exec;
    bool terminal = false;
    while (!desktop.atEnd()) {
        const QString ligne = QString::fromUtf8(desktop.readLine()).trimmed();
        // Keys are read only inside the [Desktop Entry] group, and a later Exec replaces an
        // earlier one.
        if (ligne.startsWith('['))
            entree = ligne == QLatin1String("[Desktop Entry]");
        else if (entree && ligne.startsWith(QLatin1String("Exec=")))
            exec = ligne.mid(5);
        else if (entree && ligne.startsWith(QLatin1String("Terminal=")))
            terminal = ligne.mid(9).trimmed() == QLatin1String("true");
    }
    // An application that needs a terminal is refused.
    if (exec.isEmpty() || terminal)
        return std::nullopt;
    return exec;
}

} // namespace

std::optional<QStringList> ArgumentsExec(const QString &exec, const QString &fichier)
{
    const auto decoupe = Decouper(exec);
    if (!decoupe || decoupe->isEmpty())
        return std::nullopt;
    QStringList arguments;
    bool fichierPlace = false;
    for (const QString &argument : *decoupe) {
        // Un code seul : %f %F %u %U deviennent le fichier, les autres disparaissent.
        if (argument.size() == 2 && argument[0] == '%') {
            const QChar code = argument[1];
            if (code == 'f' || code == 'F' || code == 'u' || code == 'U') {
                if (!fichierPlace)
                    arguments << (code.toLower() == 'u'
                                      ? QUrl::fromLocalFile(fichier).toString(QUrl::FullyEncoded)
                                      : fichier);
                fichierPlace = true;
            } else if (code == '%') {
                arguments << QStringLiteral("%");
            }
            continue;
        }
        QString sansCodes = argument;
        // %% is parked as a control character so the removal of codes cannot eat it, then
        // restored. So 50%%d gives 50%d, and --x=%f gives --x=.
        sansCodes.replace(QLatin1String("%%"), QStringLiteral("\x01"));
        sansCodes.remove(QRegularExpression(QStringLiteral("%[a-zA-Z]")));
        sansCodes.replace(QChar(1), QChar('%'));
        arguments << sansCodes;
    }
    // Without a standalone file code, the file is appended as the last argument.
    if (!fichierPlace)
        arguments << fichier;
    return arguments;
}

bool OuvrirDansEditeurTexte(const QString &chemin)
{
    if (const auto exec = ExecEditeurParDefaut()) {
        if (auto arguments = ArgumentsExec(*exec, chemin)) {
            // The first argument is the program, and it runs in the file's folder.
            const QString programme = arguments->takeFirst();
            if (QProcess::startDetached(programme, *arguments, QFileInfo(chemin).absolutePath()))
                return true;
        }
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}
