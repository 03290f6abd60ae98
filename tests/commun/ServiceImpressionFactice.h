/*
 * Runs a local IPP-over-HTTP server on a Unix socket in its own thread, and points the CUPS
 * library at that socket for as long as the object lives. The constructor binds and listens on the
 * socket, opens a wake-up pipe, starts Servir and then redirects CUPS. Servir polls the pipe, the
 * listening socket and each client, and buffers bytes per connection until TraiterDemande can
 * split off a whole HTTP request. GET requests get the PPD from Ppd; POST bodies go to Repondre,
 * which builds the IPP reply. Received documents and request summaries are shared with the test
 * thread under mutex_; refus_ is atomic.
 */
#pragma once
// Un service d'impression factice pour les tests : il parle IPP sur HTTP, comme CUPS, sur une
// prise locale d'un dossier temporaire, et n'offre qu'une imprimante, « Bureau », décrite par
// un PPD (formats A4, A5 et Letter, A4 par défaut). La bibliothèque de CUPS du programme y est
// envoyée le temps de sa vie (puis remise sur la prise absente des tests) : ainsi une
// imprimante du service d'impression, son dialogue et la remise d'un travail s'essaient sans
// aucun vrai service. Le document reçu (le PDF que Qt remet) se relit ; la file peut refuser
// les travaux à leur création, comme une file arrêtée par cupsreject.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ServiceImpressionFactice
{
public:
    // Used as the printer name and inside the printer URI that the IPP replies report.
    static constexpr const char *Imprimante = "Bureau";

    ServiceImpressionFactice()
    {
        chemin_ = dossier_.filePath(QStringLiteral("cups.sock")).toUtf8();
        prise_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, chemin_.constData(), sizeof adresse.sun_path - 1);
        // If bind, listen or pipe fails, no thread is started, so EnService is false and CUPS is
        // never pointed at the socket.
        if (bind(prise_, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) != 0 ||
            listen(prise_, 8) != 0)
            return;
        if (pipe(reveil_) != 0)
            return;
        // The socket is already listening here, so any connection CUPS opens after the redirect
        // below is queued until Servir accepts it.
        fil_ = std::thread([this] { Servir(); });
        DirigerCups(chemin_.constData());
    }
    ~ServiceImpressionFactice()
    {
        // CUPS is pointed back at the CUPS_SERVER value from the environment before the thread
        // stops, so no later call reaches the closed socket.
        DirigerCups(qgetenv("CUPS_SERVER").constData());
        if (fil_.joinable()) {
            // A single byte in the pipe wakes poll in Servir; its first entry then reports an
            // event and the loop ends.
            [[maybe_unused]] const auto ecrit = write(reveil_[1], "x", 1);
            fil_.join();
        }
        for (const int fd : {prise_, reveil_[0], reveil_[1]})
            if (fd >= 0)
                close(fd);
    }
    ServiceImpressionFactice(const ServiceImpressionFactice &) = delete;
    ServiceImpressionFactice &operator=(const ServiceImpressionFactice &) = delete;

    // True only when bind, listen and pipe all succeeded and the thread was started.
    bool EnService() const { return fil_.joinable(); }
    // La file refuse les travaux à leur création (statut « server-error-not-accepting-jobs »).
    void RefuserTravaux(bool refus) { refus_ = refus; }
    // Les documents reçus, dans l'ordre.
    std::vector<QByteArray> Documents() const
    {
        std::lock_guard verrou(mutex_);
        return documents_;
    }
    // Les demandes reçues, dans l'ordre : « GET /printers/Bureau.ppd » (une description),
    // « POST / 4002 » (le code de l'opération IPP en hexadécimal : ici la liste des imprimantes).
    QStringList Demandes() const
    {
        std::lock_guard verrou(mutex_);
        return demandes_;
    }

private:
    // Statuts et étiquettes IPP.
    static constexpr int StatutOk = 0x0000, StatutRefusTravaux = 0x0506;
    static constexpr char FinAttributs = 0x03, GroupeOperation = 0x01, GroupeTravail = 0x02,
                          GroupeImprimante = 0x04;
    static constexpr char Entier = 0x21, Booleen = 0x22, Enumeration = 0x23, Texte = 0x41, Nom = 0x42,
                          MotCle = 0x44, Uri = 0x45, Jeu = 0x47, Langue = 0x48, TypeMime = 0x49;
    static constexpr int CreerTravail = 0x0005, EnvoyerDocument = 0x0006;
    // The printer-type value ORs these two flags: 0x20000 | 0x4 = 0x20004.
    static constexpr int ImprimanteParDefaut = 0x20000, ImprimanteNoirEtBlanc = 0x4;

    // Une connexion : ce qui est reçu et pas encore traité.
    struct Connexion {
        // May hold a partial request, or several pipelined ones; handled requests are removed from
        // the front.
        QByteArray recu;
        // Set by TraiterDemande, which is called again on each read while the body is incomplete;
        // this flag keeps the interim reply from being sent more than once.
        bool continuer = false; // « 100 Continue » déjà envoyé pour la demande en cours
    };

    // cupsSetServer, par la bibliothèque de CUPS que le module d'impression de Qt emploie :
    // chargée ici si Qt ne l'a pas encore fait, et gardée (son réglage partirait avec elle).
    static void DirigerCups(const char *serveur)
    {
        // RTLD_NODELETE keeps the library mapped after dlclose, so the server set through
        // cupsSetServer stays in effect.
        if (void *cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NODELETE)) {
            if (const auto fixer = reinterpret_cast<void (*)(const char *)>(dlsym(cups, "cupsSetServer")))
                fixer(serveur);
            dlclose(cups);
        }
    }

    // Encodes one IPP attribute as tag, 2-byte big-endian name length, name, 2-byte value length,
    // value; for example, Nom with "printer-name" and "Bureau" gives 1 + 2 + 12 + 2 + 6 = 23
    // bytes.
    static void Ajouter(QByteArray &ipp, char etiquette, const QByteArray &nom, const QByteArray &valeur)
    {
        ipp += etiquette;
        ipp += char(nom.size() >> 8);
        ipp += char(nom.size() & 0xFF);
        ipp += nom;
        ipp += char(valeur.size() >> 8);
        ipp += char(valeur.size() & 0xFF);
        ipp += valeur;
    }
    // Big-endian 4-byte integer: 0x20004 becomes the bytes 00 02 00 04.
    static QByteArray Entier32(int valeur)
    {
        QByteArray octets(4, '\0');
        for (int i = 0; i < 4; ++i)
            octets[i] = char((valeur >> (24 - 8 * i)) & 0xFF);
        return octets;
    }

    static QByteArray Ppd()
    {
        QByteArray ppd =
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
            "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"BUREAU.PPD\"\n"
            "*Manufacturer: \"Essai\"\n*Product: \"(Bureau)\"\n*ModelName: \"Bureau\"\n"
            "*ShortNickName: \"Bureau\"\n*NickName: \"Bureau\"\n*PSVersion: \"(3010.000) 0\"\n"
            "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
            "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
            "*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n";
        const struct {
            const char *nom, *dimension, *zone;
        } formats[] = {{"A4", "595 842", "18 36 577 806"},
                       {"A5", "420 595", "18 36 402 559"},
                       {"Letter", "612 792", "18 36 594 756"}};
        // The PageSize and PageRegion options list the same three formats, each with A4 as its
        // default.
        for (const char *option : {"PageSize", "PageRegion"}) {
            ppd += QByteArray("*OpenUI *") + option + ": PickOne\n*OrderDependency: 10 AnySetup *" + option +
                   "\n*Default" + option + ": A4\n";
            for (const auto &f : formats)
                ppd += QByteArray("*") + option + " " + f.nom + "/" + f.nom + ": \"<</PageSize[" +
                       f.dimension + "]>>setpagedevice\"\n";
            ppd += QByteArray("*CloseUI: *") + option + "\n";
        }
        ppd += "*DefaultImageableArea: A4\n";
        for (const auto &f : formats)
            ppd += QByteArray("*ImageableArea ") + f.nom + "/" + f.nom + ": \"" + f.zone + "\"\n";
        ppd += "*DefaultPaperDimension: A4\n";
        for (const auto &f : formats)
            ppd += QByteArray("*PaperDimension ") + f.nom + "/" + f.nom + ": \"" + f.dimension + "\"\n";
        return ppd;
    }

    QByteArray AttributsImprimante() const
    {
        QByteArray ipp;
        ipp += GroupeImprimante;
        Ajouter(ipp, Uri, "printer-uri-supported", QByteArray("ipp://localhost/printers/") + Imprimante);
        Ajouter(ipp, Nom, "printer-name", Imprimante);
        Ajouter(ipp, Enumeration, "printer-state", Entier32(3));
        Ajouter(ipp, MotCle, "printer-state-reasons", "none");
        Ajouter(ipp, Enumeration, "printer-type", Entier32(ImprimanteParDefaut | ImprimanteNoirEtBlanc));
        // Read on every printer query, so a refusal set by RefuserTravaux also appears in the
        // printer's attributes.
        Ajouter(ipp, Booleen, "printer-is-accepting-jobs", QByteArray(1, refus_ ? '\0' : '\1'));
        Ajouter(ipp, Texte, "printer-info", Imprimante);
        Ajouter(ipp, Texte, "printer-location", "");
        Ajouter(ipp, Texte, "printer-make-and-model", "Bureau");
        Ajouter(ipp, Uri, "device-uri", "file:///dev/null");
        Ajouter(ipp, TypeMime, "document-format-supported", "application/pdf");
        return ipp;
    }

    // La réponse IPP à une demande (sans l'en-tête HTTP).
    QByteArray Repondre(const QByteArray &demande)
    {
        if (demande.size() < 8)
            return {};
        // Bytes 0–1 hold the version, 2–3 the operation code and 4–7 the request id; attributes
        // start at byte 8.
        const int operation = (uchar(demande[2]) << 8) | uchar(demande[3]);
        const QByteArray idDemande = demande.mid(4, 4);
        // Les attributs jusqu'à la fin, puis le document.
        qsizetype i = 8;
        while (i < demande.size() && demande[i] != FinAttributs) {
            // Bytes below 0x10 are group delimiters with no name or value, so only the tag byte is
            // skipped.
            if (uchar(demande[i]) < 0x10) {
                ++i;
                continue;
            }
            // A truncated attribute makes the reply empty, and an empty reply still goes out with
            // a 200 header.
            if (i + 3 > demande.size())
                return {};
            const int nom = (uchar(demande[i + 1]) << 8) | uchar(demande[i + 2]);
            i += 3 + nom;
            if (i + 2 > demande.size())
                return {};
            const int valeur = (uchar(demande[i]) << 8) | uchar(demande[i + 1]);
            i += 2 + valeur;
        }
        // The document begins after the end-of-attributes tag; when that tag is missing, i has
        // reached the end and the document is empty.
        const QByteArray document = demande.mid(i + 1);

        int statut = StatutOk;
        QByteArray groupes;
        // Only job creation is refused; a Send-Document request is still stored and acknowledged.
        if (operation == CreerTravail && refus_) {
            statut = StatutRefusTravaux;
        } else if (operation == CreerTravail || operation == EnvoyerDocument) {
            if (operation == EnvoyerDocument) {
                std::lock_guard verrou(mutex_);
                documents_.push_back(document);
            }
            groupes += GroupeTravail;
            // Every job gets id 1 and the same URI, whatever the number of jobs.
            Ajouter(groupes, Entier, "job-id", Entier32(1));
            Ajouter(groupes, Uri, "job-uri", "ipp://localhost/jobs/1");
            Ajouter(groupes, Enumeration, "job-state", Entier32(3));
        } else {
            // Liste des imprimantes, imprimante par défaut, attributs de l'imprimante.
            groupes = AttributsImprimante();
        }
        QByteArray reponse;
        // The reply carries version 2.0, then the status, then the request id copied from the
        // request.
        reponse += char(2);
        reponse += char(0);
        reponse += char(statut >> 8);
        reponse += char(statut & 0xFF);
        reponse += idDemande;
        reponse += GroupeOperation;
        Ajouter(reponse, Jeu, "attributes-charset", "utf-8");
        Ajouter(reponse, Langue, "attributes-natural-language", "en");
        if (statut != StatutOk)
            Ajouter(reponse, Texte, "status-message", "The printer is not accepting jobs.");
        reponse += groupes;
        reponse += FinAttributs;
        return reponse;
    }

    // Traite une demande HTTP entière au début de ce qui est reçu ; faux quand elle n'est pas
    // encore entière (ou que la connexion doit se fermer).
    bool TraiterDemande(int fd, Connexion &connexion)
    {
        QByteArray &recu = connexion.recu;
        const qsizetype finEntete = recu.indexOf("\r\n\r\n");
        // Nothing is consumed until the blank line that ends the headers has arrived.
        if (finEntete < 0)
            return false;
        const QList<QByteArray> lignes = recu.left(finEntete).split('\n');
        const QList<QByteArray> premiere = lignes.value(0).trimmed().split(' ');
        qsizetype longueur = 0;
        bool morceaux = false, attendre = false;
        for (const QByteArray &ligne : lignes.mid(1)) {
            const qsizetype deux = ligne.indexOf(':');
            const QByteArray cle = ligne.left(deux).trimmed().toLower(),
                             valeur = ligne.mid(deux + 1).trimmed();
            if (cle == "content-length")
                longueur = valeur.toLongLong();
            else if (cle == "transfer-encoding")
                morceaux = valeur.toLower().contains("chunked");
            else if (cle == "expect")
                attendre = valeur.startsWith("100");
        }
        // The interim reply goes out as soon as the headers are complete, before the body arrives.
        if (attendre && !connexion.continuer) {
            connexion.continuer = true;
            Envoyer(fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        qsizetype position = finEntete + 4;
        QByteArray corps;
        if (morceaux) {
            while (true) {
                const qsizetype finLigne = recu.indexOf("\r\n", position);
                if (finLigne < 0)
                    return false;
                // Chunk sizes are hexadecimal; for "5\r\nhello\r\n0\r\n\r\n", the 5-byte chunk
                // needs the size line, 5 bytes and a CRLF, and the zero chunk ends the loop after
                // its own trailing CRLF.
                const qsizetype taille =
                    recu.mid(position, finLigne - position).trimmed().toLongLong(nullptr, 16);
                if (recu.size() < finLigne + 2 + taille + 2)
                    return false;
                corps += recu.mid(finLigne + 2, taille);
                position = finLigne + 2 + taille + 2;
                if (taille == 0)
                    break;
            }
        } else {
            // Without Content-Length, longueur stays 0 and the body is empty.
            if (recu.size() < position + longueur)
                return false;
            corps = recu.mid(position, longueur);
            position += longueur;
        }
        // Removing the handled request lets the loop in Servir go straight on to a pipelined next
        // one.
        recu.remove(0, position);
        connexion.continuer = false;
        QString demande = QString::fromLatin1(premiere.value(0) + ' ' + premiere.value(1));
        // The IPP operation code from bytes 2–3 of the body is printed in hexadecimal: 00 05 gives
        // "POST / 5".
        if (premiere.value(0) != "GET" && corps.size() >= 4)
            demande += u' ' + QString::number((uchar(corps[2]) << 8) | uchar(corps[3]), 16);
        {
            std::lock_guard verrou(mutex_);
            demandes_.push_back(demande);
        }

        QByteArray type = "application/ipp", reponse;
        if (premiere.value(0) == "GET") {
            type = "application/vnd.cups-ppd";
            reponse = Ppd();
        } else {
            reponse = Repondre(corps);
        }
        Envoyer(fd, "HTTP/1.1 200 OK\r\nContent-Type: " + type +
                        "\r\nContent-Length: " + QByteArray::number(reponse.size()) + "\r\n\r\n" + reponse);
        return true;
    }

    static void Envoyer(int fd, const QByteArray &octets)
    {
        qsizetype envoye = 0;
        while (envoye < octets.size()) {
            const ssize_t n =
                send(fd, octets.constData() + envoye, std::size_t(octets.size() - envoye), MSG_NOSIGNAL);
            // On error the rest of the reply is dropped without notice; the connection is closed
            // when its next recv fails.
            if (n <= 0)
                return;
            envoye += n;
        }
    }

    void Servir()
    {
        std::map<int, Connexion> connexions;
        while (true) {
            // Rebuilt on every turn so that newly accepted clients are polled: index 0 is the
            // pipe, index 1 the listening socket, and clients start at index 2.
            std::vector<pollfd> attente{{reveil_[0], POLLIN, 0}, {prise_, POLLIN, 0}};
            for (const auto &[fd, connexion] : connexions)
                attente.push_back({fd, POLLIN, 0});
            // A failed poll, for example one interrupted by a signal, is retried.
            if (poll(attente.data(), attente.size(), -1) < 0)
                continue;
            if (attente[0].revents)
                break;
            if (attente[1].revents & POLLIN)
                if (const int client = accept4(prise_, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                    connexions[client];
            for (std::size_t k = 2; k < attente.size(); ++k) {
                if (!attente[k].revents)
                    continue;
                const int fd = attente[k].fd;
                char tampon[65536];
                const ssize_t n = recv(fd, tampon, sizeof tampon, 0);
                // Zero means the client closed the connection; it is closed and forgotten, and
                // only the attente vector is being iterated, so erasing from the map is fine.
                if (n <= 0) {
                    close(fd);
                    connexions.erase(fd);
                    continue;
                }
                Connexion &connexion = connexions[fd];
                connexion.recu.append(tampon, n);
                while (TraiterDemande(fd, connexion)) {
                }
            }
        }
        // Clients still connected at shutdown are closed here, since the map is local to this
        // thread.
        for (const auto &[fd, connexion] : connexions)
            close(fd);
    }

    // Holds the socket file and is destroyed last, after fil_ has been joined and the descriptors
    // closed.
    QTemporaryDir dossier_;
    QByteArray chemin_;
    int prise_ = -1;
    int reveil_[2] = {-1, -1};
    // Written by the test thread and read by the service thread, hence atomic.
    std::atomic<bool> refus_ = false;
    // Guards documents_ and demandes_; mutable so that the const accessors can lock it.
    mutable std::mutex mutex_;
    std::vector<QByteArray> documents_;
    QStringList demandes_;
    std::thread fil_;
};
