#pragma once
// Lecture de sons WAV (PCM 16 bits) compilés dans les ressources ("qrc:/...") ou
// en fichiers. La lecture est asynchrone : Jouer rend la main tout de suite.

#include <QHash>
#include <QList>
#include <QUrl>

class QSoundEffect;

class LecteurSons
{
public:
    virtual ~LecteurSons() = default;
    virtual void Jouer(const QUrl &son) = 0;
};

// Lecteur réel : chaque son est chargé une fois et gardé. Sans sortie audio, il
// reste muet.
class LecteurSonsQt : public LecteurSons
{
public:
    LecteurSonsQt();
    ~LecteurSonsQt() override;
    LecteurSonsQt(const LecteurSonsQt &) = delete;
    LecteurSonsQt &operator=(const LecteurSonsQt &) = delete;
    void Jouer(const QUrl &son) override;

private:
    QHash<QUrl, QSoundEffect *> effets_;
    bool muet_;
};

// Lecteur muet des tests : il note seulement les sons demandés.
class LecteurSonsMuet : public LecteurSons
{
public:
    void Jouer(const QUrl &son) override { joues_.append(son); }
    const QList<QUrl> &Joues() const { return joues_; }

private:
    QList<QUrl> joues_;
};
