#include "NomsDuGuide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace
{

bool CaractereDeMot(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Les mots d'un texte : chaque suite de lettres, chiffres et « _ » qui ne commence pas par un chiffre.
void AjouterMots(const QByteArray &texte, std::set<std::string> &mots)
{
    for (qsizetype i = 0; i < texte.size();) {
        if (!CaractereDeMot(texte[i])) {
            ++i;
            continue;
        }
        qsizetype fin = i;
        while (fin < texte.size() && CaractereDeMot(texte[fin]))
            ++fin;
        if (texte[i] < '0' || texte[i] > '9')
            mots.emplace(texte.constData() + i, std::size_t(fin - i));
        i = fin;
    }
}

QByteArray Contenu(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

void Parcourir(const QDir &racine, const QString &dossier, ArbreDesNoms &arbre)
{
    const QFileInfoList entrees =
        QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entree : entrees) {
        const QString relatif = racine.relativeFilePath(entree.filePath());
        if (entree.isDir()) {
            if (relatif == QLatin1String("build") ||
                (entree.fileName().startsWith(QLatin1Char('.')) && entree.fileName() != QLatin1String(".ci")))
                continue;
            arbre.chemins.push_back(relatif);
            Parcourir(racine, entree.filePath(), arbre);
            continue;
        }
        arbre.chemins.push_back(relatif);
        if (entree.suffix() == QLatin1String("md"))
            continue;
        if (const QByteArray contenu = Contenu(entree.filePath()); !contenu.contains('\0'))
            AjouterMots(contenu, arbre.mots);
    }
}

// Un bout de code du guide et la ligne où il commence.
struct Bout {
    QString texte;
    int ligne = 0;
};

// Une ligne d'un bloc de code sans son commentaire « // » (hors d'une chaîne).
QString SansCommentaire(const QString &ligne)
{
    bool chaine = false;
    for (qsizetype i = 0; i + 1 < ligne.size(); ++i) {
        if (ligne[i] == QLatin1Char('"'))
            chaine = !chaine;
        else if (!chaine && ligne[i] == QLatin1Char('/') && ligne[i + 1] == QLatin1Char('/'))
            return ligne.left(i);
    }
    return ligne;
}

// Les passages entre accents graves (qui peuvent passer à la ligne) et les lignes des blocs de code
// (« ```cpp ») ; un bloc sans langage est un dessin, qui ne cite rien.
std::vector<Bout> BoutsDeCode(const QString &guide)
{
    std::vector<Bout> bouts;
    const QStringList lignes = guide.split(QLatin1Char('\n'));
    bool bloc = false, code = false, passage = false;
    Bout ouvert;
    for (int i = 0; i < int(lignes.size()); ++i) {
        const QString &ligne = lignes[i];
        if (const QString nue = ligne.trimmed(); nue.startsWith(QLatin1String("```"))) {
            bloc = !bloc;
            code = bloc && nue.size() > 3;
            continue;
        }
        if (bloc) {
            if (code)
                bouts.push_back({SansCommentaire(ligne), i + 1});
            continue;
        }
        for (const QChar c : ligne) {
            if (c != QLatin1Char('`')) {
                if (passage)
                    ouvert.texte += c;
                continue;
            }
            if (passage)
                bouts.push_back(ouvert);
            else
                ouvert = {QString(), i + 1};
            passage = !passage;
        }
        if (passage)
            ouvert.texte += QLatin1Char(' ');
    }
    return bouts;
}

// Un texte de l'interface (une espace entre guillemets droits) n'est pas un nom : il devient une
// espace ; un nom entre guillemets (un nom d'objet) perd ses guillemets.
QString SansTextes(const QString &bout)
{
    static const QRegularExpression chaine(QStringLiteral("\"([^\"]*)\""));
    QString texte;
    qsizetype debut = 0;
    for (auto trouves = chaine.globalMatch(bout); trouves.hasNext();) {
        const auto trouve = trouves.next();
        const QString dedans = trouve.captured(1);
        texte += bout.mid(debut, trouve.capturedStart() - debut) + QLatin1Char(' ') +
                 (dedans.contains(QLatin1Char(' ')) ? QString() : dedans) + QLatin1Char(' ');
        debut = trouve.capturedEnd();
    }
    return texte + bout.mid(debut);
}

// Un mot en capitales est un argument à choisir (CIBLE, COMMANDE) ou un nom du système, sauf les noms
// du programme qui commencent par BRISAMUND_.
bool AChoisir(const QString &mot)
{
    static const QRegularExpression capitales(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    return capitales.match(mot).hasMatch() && !mot.startsWith(QLatin1String("BRISAMUND_"));
}

// Le motif d'un nom où « * », « ... » et, dans un chemin, « <mot> » tiennent la place d'une suite.
QString Motif(const QString &nom, const QRegularExpression &joker, const QString &suite)
{
    QString motif;
    qsizetype debut = 0;
    for (auto trouves = joker.globalMatch(nom); trouves.hasNext();) {
        const auto trouve = trouves.next();
        motif += QRegularExpression::escape(nom.mid(debut, trouve.capturedStart() - debut)) + suite;
        debut = trouve.capturedEnd();
    }
    return motif + QRegularExpression::escape(nom.mid(debut));
}

// Chaque passage du motif dans le texte est lu ; celui que lire a pris (vrai) devient des espaces,
// et les motifs suivants ne le lisent plus.
template <class Lecture> void Lire(QString &texte, const QRegularExpression &motif, Lecture lire)
{
    for (auto trouves = motif.globalMatch(texte); trouves.hasNext();)
        if (const auto trouve = trouves.next(); lire(trouve))
            texte.replace(trouve.capturedStart(), trouve.capturedLength(),
                          QString(trouve.capturedLength(), ' '));
}

class Verification
{
public:
    explicit Verification(const ArbreDesNoms &arbre) : arbre_(arbre) {}

    void Verifier(const Bout &bout, std::vector<NomAbsent> &absents)
    {
        const auto absent = [&](const QString &nom) {
            const NomAbsent nouveau{bout.ligne, nom};
            if (std::none_of(absents.begin(), absents.end(), [&](const NomAbsent &deja) {
                    return deja.ligne == nouveau.ligne && deja.nom == nouveau.nom;
                }))
                absents.push_back(nouveau);
        };
        QString texte = SansTextes(bout.texte);
        static const QRegularExpression suite(QStringLiteral("[\\w./*<>$~-]+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression extension(QStringLiteral(
            "\\w\\.(?:h|hpp|cpp|cc|cmake|sh|py|md|json|txt|csv|ini|dat|lst|qrc|png|wav|html|conf|supp)$"));
        Lire(texte, suite, [&](const QRegularExpressionMatch &trouve) {
            const QString chemin = trouve.captured();
            if (!extension.match(chemin).hasMatch() && !CheminDeDossier(chemin))
                return false;
            if (!CheminExiste(chemin))
                absent(chemin);
            return true;
        });
        static const QRegularExpression qualifie(
            QStringLiteral("(?<![\\w-])([A-Za-z_]\\w*)((?:::~?[A-Za-z_]\\w*)+)"),
            QRegularExpression::UseUnicodePropertiesOption);
        Lire(texte, qualifie, [&](const QRegularExpressionMatch &trouve) {
            if (!arbre_.entetes.count(trouve.captured(1)))
                return false;
            for (const QString &membre : trouve.captured(2).split(QStringLiteral("::"), Qt::SkipEmptyParts))
                if (!AChoisir(membre) &&
                    !MembreExiste(trouve.captured(1), QString(membre).remove(QLatin1Char('~'))))
                    absent(trouve.captured());
            return true;
        });
        static const QRegularExpression mot(
            QStringLiteral("(?<![\\w-])(\\.\\.\\.|\\*)?([\\p{L}_]\\w*)(\\.\\.\\.|\\*)?"),
            QRegularExpression::UseUnicodePropertiesOption);
        Lire(texte, mot, [&](const QRegularExpressionMatch &trouve) {
            if (!AChoisir(trouve.captured(2)) && !MotExiste(trouve.captured()))
                absent(trouve.captured());
            return true;
        });
    }

private:
    // Un chemin sous build/, absolu ou sous $HOME n'est pas de l'arbre.
    static bool HorsDeLArbre(const QString &chemin)
    {
        static const QRegularExpression hors(QStringLiteral("^(?:[/$~]|build/)"));
        return hors.match(chemin).hasMatch();
    }

    // Un mot qui contient « / » et une lettre, et commence par « ./ », par un dossier de l'arbre ou
    // de src/, ou hors de l'arbre : un filtre de Google Benchmark ('PasFilPrincipal/3/') n'est pas
    // un chemin.
    bool CheminDeDossier(const QString &chemin) const
    {
        static const QRegularExpression lettre(QStringLiteral("[A-Za-z]"));
        if (!chemin.contains(QLatin1Char('/')) || !chemin.contains(lettre))
            return false;
        if (chemin.startsWith(QLatin1String("./")) || HorsDeLArbre(chemin))
            return true;
        const QString premier = chemin.section(QLatin1Char('/'), 0, 0);
        return std::any_of(arbre_.chemins.begin(), arbre_.chemins.end(), [&](const QString &present) {
            return present == premier || present == QStringLiteral("src/") + premier;
        });
    }

    bool CheminExiste(QString chemin) const
    {
        if (HorsDeLArbre(chemin))
            return true;
        if (chemin.startsWith(QLatin1String("./")))
            chemin.remove(0, 2);
        while (chemin.endsWith(QLatin1Char('/')))
            chemin.chop(1);
        static const QRegularExpression joker(QStringLiteral("<[^>/]*>|\\*"));
        const QString motif = Motif(chemin, joker, QStringLiteral("[^/]*"));
        // Un nom seul, où qu'il soit ; un chemin, depuis la racine ou depuis src/, une classe citée
        // sans l'extension de son en-tête ou de sa source.
        QString attendu = QStringLiteral("(?:^|/)%1$").arg(motif);
        if (chemin.contains(QLatin1Char('/'))) {
            const bool extension = chemin.section(QLatin1Char('/'), -1).contains(QLatin1Char('.'));
            attendu = QStringLiteral("^(?:src/)?%1%2$")
                          .arg(motif, extension ? QString() : QStringLiteral("(?:\\.h|\\.cpp)?"));
        }
        const QRegularExpression motifAttendu(attendu);
        return std::any_of(arbre_.chemins.begin(), arbre_.chemins.end(),
                           [&](const QString &present) { return motifAttendu.match(present).hasMatch(); });
    }

    bool MotExiste(const QString &nom)
    {
        if (!nom.contains(QLatin1Char('*')) && !nom.contains(QLatin1String("...")))
            return arbre_.mots.count(nom.toStdString()) > 0;
        static const QRegularExpression joker(QStringLiteral("\\.\\.\\.|\\*"));
        const QRegularExpression attendu(
            QStringLiteral("^%1$").arg(Motif(nom, joker, QStringLiteral("\\w*"))));
        return std::any_of(arbre_.mots.begin(), arbre_.mots.end(), [&](const std::string &present) {
            return attendu.match(QString::fromStdString(present)).hasMatch();
        });
    }

    // Le membre est un mot de l'en-tête de la classe ou de la source du même nom.
    bool MembreExiste(const QString &classe, const QString &membre)
    {
        auto mots = motsDesClasses_.find(classe);
        if (mots == motsDesClasses_.end()) {
            const QString entete = arbre_.racine + QLatin1Char('/') + arbre_.entetes.at(classe);
            std::set<std::string> lus;
            AjouterMots(Contenu(entete), lus);
            AjouterMots(Contenu(entete.chopped(2) + QStringLiteral(".cpp")), lus);
            mots = motsDesClasses_.emplace(classe, std::move(lus)).first;
        }
        return mots->second.count(membre.toStdString()) > 0;
    }

    const ArbreDesNoms &arbre_;
    std::map<QString, std::set<std::string>> motsDesClasses_;
};

} // namespace

ArbreDesNoms LireArbreDesNoms(const QString &racine, std::map<QString, QString> entetes)
{
    ArbreDesNoms arbre{racine, {}, {}, std::move(entetes)};
    Parcourir(QDir(racine), racine, arbre);
    return arbre;
}

std::vector<NomAbsent> NomsAbsents(const QString &guide, const ArbreDesNoms &arbre)
{
    std::vector<NomAbsent> absents;
    Verification verification(arbre);
    for (const Bout &bout : BoutsDeCode(guide))
        verification.Verifier(bout, absents);
    return absents;
}
