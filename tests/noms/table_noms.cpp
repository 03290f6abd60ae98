// Générateur de docs/NOMS.md : les classes que nomme le guide du mainteneur, avec leur fichier,
// puis chaque objet nommé de la fenêtre principale et de ses dialogues, construits comme au
// démarrage dans un dossier de programme temporaire : son nom, ce qu'il montre (texte, titre,
// articles, ou sa bulle quand il ne montre rien), son type, la classe qui le crée et son fichier.
//
// La classe qui crée un objet se lit dans src/ui : c'est une classe dont une méthode lui donne
// son nom (tel quel, ou par un modèle comme "Button%1"), celle qui le contient dans la fenêtre
// quand plusieurs le font (« Label1 » de plusieurs dialogues) ; un nom donné hors de toute
// méthode (un tableau de noms) est de la classe qui porte le nom du fichier.
//
// Avant d'écrire la table, il vérifie que chaque nom de code que cite le guide est dans l'arbre
// (NomsDuGuide.h) : sinon il nomme chaque nom absent, avec sa ligne, et échoue. Un autre guide se
// donne par « --guide CHEMIN » (le jeu d'essai de tests/noms/refus.cmake).
//
// tools/generer_table_noms.sh écrit docs/NOMS.md ; le test ctest « table_noms » vérifie qu'il
// se régénère à l'identique.
#include "NomsDuGuide.h"
#include "platform/CoutureDialogues.h"
#include "platform/DialogueTache.h"
#include "ui/fenetre/KenoMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <set>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace
{
const QString Racine = QStringLiteral(BRISAMUND_SOURCES);
constexpr int LongueurTexteMax = 70;

// Un nom donné dans une source de src/ui, par une méthode de cette classe (vide hors de toute
// méthode : la classe qui porte le nom du fichier).
struct NomDonne {
    QString classe;
    QString fichier; // relatif à la racine du dépôt
    QString Classe() const { return classe.isEmpty() ? QFileInfo(fichier).completeBaseName() : classe; }
};

struct SourcesLues {
    std::map<QString, QString> entetes;                           // classe -> son en-tête
    std::set<QString> interface;                                  // les classes de src/ui
    std::map<QString, std::vector<NomDonne>> noms;                // chaque nom donné tel quel
    std::vector<std::pair<QRegularExpression, NomDonne>> modeles; // "Button%1" -> ^Button\d+$
};

QStringList Fichiers(const QString &dossier, const QStringList &filtres)
{
    QStringList fichiers;
    QDirIterator parcours(Racine + QLatin1Char('/') + dossier, filtres, QDir::Files,
                          QDirIterator::Subdirectories);
    while (parcours.hasNext())
        fichiers << parcours.next();
    fichiers.sort();
    return fichiers;
}

QStringList Lignes(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(fichier.readAll()).split(QLatin1Char('\n'));
}

QString Relatif(const QString &chemin)
{
    return QDir(Racine).relativeFilePath(chemin);
}

// L'ordre des noms : sans la casse, et les nombres selon leur valeur (Button2 avant Button10).
bool AvantDansLOrdre(const QString &a, const QString &b)
{
    static const QRegularExpression morceau(QStringLiteral("\\d+|\\D+"));
    auto i = morceau.globalMatch(a), j = morceau.globalMatch(b);
    while (i.hasNext() && j.hasNext()) {
        const QString x = i.next().captured(), y = j.next().captured();
        if (x[0].isDigit() && y[0].isDigit() && x.toLongLong() != y.toLongLong())
            return x.toLongLong() < y.toLongLong();
        if (const int ordre = QString::compare(x, y, Qt::CaseInsensitive); ordre != 0)
            return ordre < 0;
    }
    return j.hasNext() || (!i.hasNext() && a < b);
}

// Les noms qu'une instruction donne à des objets : la chaîne passée à setObjectName, la première
// chaîne d'une création (Creer...(parent, "Nom", ...), new Classe("Nom", ...)), celles des
// branches d'un choix (a ? "Nom1" : "Nom2"), et celle qui nomme le membre qui reçoit l'objet
// (Edit30 = compte("Edit30", ...)). Un modèle garde ses marques ("Button%1").
QStringList NomsDonnes(const QString &instruction)
{
    static const QRegularExpression nomme(
        QStringLiteral("setObjectName\\(\\s*(?:QStringLiteral\\()?\"([A-Za-z][\\w%]*)\""));
    static const QRegularExpression creation(
        QStringLiteral("\\b(?:Creer\\w*(?:<[^>]*>)?|new\\s+\\w+)\\s*\\("));
    static const QRegularExpression chaine(QStringLiteral("\"([A-Za-z][\\w%]*)\""));
    static const QRegularExpression branche(QStringLiteral("[?:]\\s*\"([A-Za-z][\\w%]*)\""));
    QStringList noms;
    for (auto trouves = nomme.globalMatch(instruction); trouves.hasNext();)
        noms << trouves.next().captured(1);
    if (const auto cree = creation.match(instruction); cree.hasMatch()) {
        if (const auto premiere = chaine.match(instruction, cree.capturedEnd()); premiere.hasMatch())
            noms << premiere.captured(1);
        for (auto trouves = branche.globalMatch(instruction, cree.capturedEnd()); trouves.hasNext();)
            noms << trouves.next().captured(1);
    }
    for (auto trouves = chaine.globalMatch(instruction); trouves.hasNext();) {
        const QString nom = trouves.next().captured(1);
        if (instruction.contains(QRegularExpression(QStringLiteral("\\b%1\\s*=[^=]").arg(nom))))
            noms << nom;
    }
    noms.removeDuplicates();
    return noms;
}

SourcesLues LireSources()
{
    SourcesLues lues;
    static const QRegularExpression declaration(QStringLiteral("^(?:class|struct) ([A-Z]\\w*)\\b[^;]*$"));
    for (const QString &dossier :
         {QStringLiteral("src"), QStringLiteral("tests/commun"), QStringLiteral("bench")})
        for (const QString &entete : Fichiers(dossier, {QStringLiteral("*.h")}))
            for (const QString &ligne : Lignes(entete))
                if (const auto trouve = declaration.match(ligne); trouve.hasMatch()) {
                    lues.entetes.emplace(trouve.captured(1), Relatif(entete));
                    if (Relatif(entete).startsWith(QLatin1String("src/ui/")))
                        lues.interface.insert(trouve.captured(1));
                }

    // Une définition commence en première colonne ; celle d'une méthode : « Type Classe::Methode( ».
    static const QRegularExpression definition(QStringLiteral("^[^\\s#/}{]"));
    static const QRegularExpression methode(
        QStringLiteral("^(?:[\\w:<>,*& ]*[\\s*&])?([A-Z]\\w*)::~?\\w+\\("));
    static const QRegularExpression marque(QStringLiteral("%\\d"));
    for (const QString &source :
         Fichiers(QStringLiteral("src/ui"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
        QString classe, instruction;
        const auto retenir = [&] {
            for (const QString &nom : NomsDonnes(instruction)) {
                const NomDonne donne{classe, Relatif(source)};
                if (!nom.contains(marque)) {
                    lues.noms[nom].push_back(donne);
                    continue;
                }
                QStringList morceaux = nom.split(marque);
                for (QString &morceau : morceaux)
                    morceau = QRegularExpression::escape(morceau);
                lues.modeles.emplace_back(
                    QRegularExpression(QStringLiteral("^%1$").arg(morceaux.join(QStringLiteral("\\d+")))),
                    donne);
            }
            instruction.clear();
        };
        for (const QString &ligne : Lignes(source)) {
            if (definition.match(ligne).hasMatch()) {
                retenir();
                const auto trouve = methode.match(ligne);
                classe = trouve.hasMatch() ? trouve.captured(1) : QString();
            }
            instruction += ligne + QLatin1Char(' ');
            const QString fin = ligne.trimmed();
            if (fin.endsWith(QLatin1Char(';')) || fin.endsWith(QLatin1Char('{')) ||
                fin.endsWith(QLatin1Char('}')))
                retenir();
        }
        retenir();
    }
    return lues;
}

// Le nom de la classe d'un objet, la sienne même quand elle n'a pas de Q_OBJECT.
QString ClasseDe(const QObject *objet)
{
    int etat = 0;
    char *nom = abi::__cxa_demangle(typeid(*objet).name(), nullptr, nullptr, &etat);
    const QString classe = QString::fromLatin1(etat == 0 ? nom : typeid(*objet).name());
    std::free(nom);
    return classe;
}

// La classe qui crée un objet, et son fichier. Parmi les classes qui donnent son nom : celle de
// l'objet ou du plus proche objet qui le contient (un widget crée ses contrôles en lui-même) ;
// sinon la seule qui n'est pas un widget et dont une instance est tenue par un objet qui le
// contient, pas plus loin que la classe de src/ui la plus proche qui le contient (elle crée ses
// contrôles dans les widgets de celui qui la tient : MiseAJourResultats, PanneauBornes). Faute de
// mieux (un nom qu'un composant de la plate-forme donne à ses parties, un nom composé autrement) :
// la classe de src/ui la plus proche qui le contient.
std::pair<QString, QString> Createur(const SourcesLues &sources,
                                     const std::multimap<QString, const QObject *> &instances,
                                     const QObject *objet)
{
    std::set<QString> candidates;
    if (const auto tels = sources.noms.find(objet->objectName()); tels != sources.noms.end())
        for (const NomDonne &donne : tels->second)
            candidates.insert(donne.Classe());
    for (const auto &[modele, donne] : sources.modeles)
        if (modele.match(objet->objectName()).hasMatch())
            candidates.insert(donne.Classe());
    std::vector<const QObject *> contenants;
    for (const QObject *contenant = objet; contenant; contenant = contenant->parent())
        contenants.push_back(contenant);
    const auto plusProche = [&](const std::set<QString> &classes) {
        for (const QObject *contenant : contenants)
            if (classes.count(ClasseDe(contenant)))
                return ClasseDe(contenant);
        return QString();
    };

    QString classe = plusProche(candidates);
    if (classe.isEmpty()) {
        auto limite = std::find_if(contenants.begin() + 1, contenants.end(), [&](const QObject *contenant) {
            return sources.interface.count(ClasseDe(contenant)) > 0;
        });
        if (limite != contenants.end())
            ++limite;
        std::set<QString> tenues;
        for (const QString &candidate : candidates)
            for (auto [instance, fin] = instances.equal_range(candidate); instance != fin; ++instance)
                if (!instance->second->isWidgetType() &&
                    std::find(contenants.begin(), limite, instance->second->parent()) != limite)
                    tenues.insert(candidate);
        if (tenues.size() == 1)
            classe = *tenues.begin();
    }
    if (classe.isEmpty())
        classe = plusProche(sources.interface);
    const auto entete = sources.entetes.find(classe);
    return {classe, entete != sources.entetes.end() ? entete->second : QString()};
}

QString Simplifie(QString texte)
{
    if (Qt::mightBeRichText(texte))
        texte = QTextDocumentFragment::fromHtml(texte).toPlainText();
    texte = texte.simplified();
    if (texte.size() > LongueurTexteMax)
        texte = texte.left(LongueurTexteMax - 1).trimmed() + QChar(0x2026);
    return texte.replace(QLatin1Char('|'), QStringLiteral("\\|"));
}

QString Articles(const QStringList &articles, const QString &separateur)
{
    QStringList montres;
    for (const QString &article : articles)
        if (!article.isEmpty())
            montres << article;
    return montres.join(separateur);
}

// Ce que l'objet montre : son texte, son titre ou ses articles ; sa bulle, entre crochets, quand
// il ne montre rien d'autre. Ni la date du jour ni le dernier message : rien de fixe.
QString TexteMontre(const QObject *objet)
{
    QString texte;
    if (const auto *bouton = qobject_cast<const QAbstractButton *>(objet)) {
        texte = bouton->text();
    } else if (const auto *etiquette = qobject_cast<const QLabel *>(objet)) {
        texte = etiquette->text();
    } else if (const auto *groupe = qobject_cast<const QGroupBox *>(objet)) {
        texte = groupe->title();
    } else if (const auto *action = qobject_cast<const QAction *>(objet)) {
        texte = action->text();
    } else if (qobject_cast<const DialogueTache *>(objet) || qobject_cast<const QDateTimeEdit *>(objet)) {
        texte.clear();
    } else if (const auto *dialogue = qobject_cast<const QDialog *>(objet)) {
        texte = dialogue->windowTitle();
    } else if (const auto *champ = qobject_cast<const QLineEdit *>(objet)) {
        texte = champ->text();
    } else if (const auto *choix = qobject_cast<const QComboBox *>(objet)) {
        QStringList articles;
        for (int i = 0; i < choix->count(); ++i)
            articles << choix->itemText(i);
        texte = Articles(articles, QStringLiteral(" / "));
    } else if (const auto *menu = qobject_cast<const QMenu *>(objet)) {
        QStringList articles;
        for (const QAction *action : menu->actions())
            articles << action->text();
        texte = menu->title().isEmpty() ? Articles(articles, QStringLiteral(" · ")) : menu->title();
    } else if (const auto *cahier = qobject_cast<const QTabWidget *>(objet)) {
        QStringList pages;
        for (int i = 0; i < cahier->count(); ++i)
            pages << cahier->tabText(i);
        texte = Articles(pages, QStringLiteral(" / "));
    }
    if (!texte.trimmed().isEmpty())
        return Simplifie(texte);
    const auto *widget = qobject_cast<const QWidget *>(objet);
    return widget && !widget->toolTip().isEmpty()
               ? QLatin1Char('[') + Simplifie(widget->toolTip()) + QLatin1Char(']')
               : QString();
}

// Les objets à nommer : widgets, actions et minuteries, hors des parties internes de Qt et des
// parties d'un message (elles ne montrent que le dernier), une fois chacun quand une partie
// reprend le nom de son parent.
bool ANommer(const QObject *objet)
{
    const QString nom = objet->objectName();
    if (nom.isEmpty() || nom.startsWith(QLatin1String("qt_")) || nom.startsWith(QLatin1Char('_')) ||
        !(objet->isWidgetType() || qobject_cast<const QAction *>(objet) ||
          qobject_cast<const QTimer *>(objet)) ||
        (objet->parent() && objet->parent()->objectName() == nom))
        return false;
    for (const QObject *parent = objet->parent(); parent; parent = parent->parent())
        if (qobject_cast<const DialogueTache *>(parent))
            return false;
    return true;
}

struct Ligne {
    QString nom, texte, type, classe, fichier;
    bool operator<(const Ligne &autre) const
    {
        if (nom != autre.nom)
            return AvantDansLOrdre(nom, autre.nom);
        return std::tie(classe, texte) < std::tie(autre.classe, autre.texte);
    }
    bool operator==(const Ligne &) const = default;
};

QString Code(const QString &texte)
{
    return texte.isEmpty() ? QString() : QLatin1Char('`') + texte + QLatin1Char('`');
}

// Les classes que nomme le guide du mainteneur (entre accents graves), chacune une fois.
QStringList ClassesDuGuide(const SourcesLues &sources, const QString &guide)
{
    static const QRegularExpression nom(QStringLiteral("`([A-Z]\\w*)"));
    QStringList classes;
    for (const QString &ligne : Lignes(guide))
        for (auto trouves = nom.globalMatch(ligne); trouves.hasNext();)
            if (const QString classe = trouves.next().captured(1); sources.entetes.count(classe))
                classes << classe;
    classes.removeDuplicates();
    std::sort(classes.begin(), classes.end(), AvantDansLOrdre);
    return classes;
}

// Les noms de code du guide absents de l'arbre, nommés sur la sortie d'erreur : vrai quand il n'y
// en a aucun. L'arbre connaît aussi les noms d'objets de la fenêtre, et les cibles et les tests de
// la construction (écrits à sa configuration, tests/CMakeLists.txt).
bool NomsDuGuidePresents(const SourcesLues &sources, const std::vector<Ligne> &lignes, const QString &guide)
{
    ArbreDesNoms arbre = LireArbreDesNoms(Racine, sources.entetes);
    for (const Ligne &ligne : lignes)
        arbre.mots.insert(ligne.nom.toStdString());
    for (const QString &nom : Lignes(QStringLiteral(BRISAMUND_NOMS_CONSTRUCTION)))
        arbre.mots.insert(nom.trimmed().toStdString());
    QFile fichier(guide);
    if (!fichier.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Le guide %s n'a pas pu être lu.\n", qPrintable(guide));
        return false;
    }
    const std::vector<NomAbsent> absents = NomsAbsents(QString::fromUtf8(fichier.readAll()), arbre);
    if (absents.empty())
        return true;
    std::fprintf(stderr,
                 "Le guide %s cite des noms de code absents de l'arbre (la règle : « Les noms que cite ce "
                 "guide », dans docs/GUIDE-MAINTENANCE.md) :\n",
                 qPrintable(guide));
    for (const NomAbsent &absent : absents)
        std::fprintf(stderr, "  ligne %d : %s\n", absent.ligne, qPrintable(absent.nom));
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype option = arguments.indexOf(QStringLiteral("--guide"));
    const QString guide = option > 0 && option + 1 < arguments.size()
                              ? QFileInfo(arguments[option + 1]).absoluteFilePath()
                              : Racine + QStringLiteral("/docs/GUIDE-MAINTENANCE.md");
    QTemporaryDir dossier;
    if (!dossier.isValid() ||
        !QFile::copy(Racine + QStringLiteral("/data/Reglages.ini"), dossier.filePath("Reglages.ini")) ||
        !QDir(dossier.path()).mkdir(QStringLiteral("Filtres"))) {
        std::fputs("Le dossier de programme temporaire n'a pas pu être préparé.\n", stderr);
        return 1;
    }
    QDir::setCurrent(dossier.path());
    CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
    const SourcesLues sources = LireSources();

    TKenoMainForm fenetre;
    if (!fenetre.FormCreate()) {
        std::fputs("La fenêtre n'a pas pu être créée.\n", stderr);
        return 1;
    }
    fenetre.CreerDialogues();
    QList<const QObject *> objets{&fenetre};
    for (const QObject *objet : fenetre.findChildren<QObject *>())
        objets << objet;
    for (const QWidget *haute : QApplication::topLevelWidgets())
        if (haute != &fenetre && !fenetre.isAncestorOf(haute)) {
            objets << haute;
            for (const QObject *objet : haute->findChildren<QObject *>())
                objets << objet;
        }
    std::multimap<QString, const QObject *> instances;
    for (const QObject *objet : objets)
        instances.emplace(ClasseDe(objet), objet);
    std::vector<Ligne> lignes;
    for (const QObject *objet : objets)
        if (ANommer(objet)) {
            const auto [classe, fichier] = Createur(sources, instances, objet);
            lignes.push_back({objet->objectName(), TexteMontre(objet), ClasseDe(objet), classe, fichier});
        }
    std::sort(lignes.begin(), lignes.end());
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    if (!NomsDuGuidePresents(sources, lignes, guide))
        return 1;

    QTextStream sortie(stdout);
    sortie.setEncoding(QStringConverter::Utf8);
    sortie << "# Les noms du programme\n\n"
              "<!-- Écrit par tools/generer_table_noms.sh ; ne pas modifier à la main. -->\n\n"
              "## Les classes du guide\n\n"
              "Chaque classe que nomme le guide du mainteneur, et le fichier qui la déclare.\n\n"
              "| Classe | Fichier |\n| --- | --- |\n";
    for (const QString &classe : ClassesDuGuide(sources, guide))
        sortie << "| " << Code(classe) << " | " << Code(sources.entetes.at(classe)) << " |\n";
    sortie << "\n## Les noms d'objets\n\n"
              "Chaque objet nommé de la fenêtre principale et de ses dialogues, tel qu'il est à sa "
              "création :\nson nom d'objet (celui du programme d'origine, ou le nôtre), ce qu'il "
              "montre (texte, titre,\narticles ; sa bulle entre crochets quand il ne montre rien "
              "d'autre), son type, la classe qui\nle crée (celle qui tient ses gestionnaires) et son "
              "fichier. Par ordre alphabétique des noms.\n\n"
              "| Nom | Montre | Type | Classe | Fichier |\n| --- | --- | --- | --- | --- |\n";
    for (const Ligne &ligne : lignes)
        sortie << "| " << Code(ligne.nom) << " | " << ligne.texte << " | " << ligne.type << " | "
               << Code(ligne.classe) << " | " << Code(ligne.fichier) << " |\n";
    return 0;
}
