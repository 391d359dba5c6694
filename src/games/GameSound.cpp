/*
 * Plays numbered WAVE sounds from the Qt resources through one player made on first use and
 * parented to the application object, and records each call while a GameSoundRecorder exists.
 * playGameSound records first, then plays; the player stops every sounding effect before starting
 * the next.
 */
#include "games/GameSound.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <map>

#include "games/GameSounds.h"

namespace quirlbax::ui {

namespace {

// Points at the live recorder; a second recorder replaces the first, and destroying either one
// clears the pointer.
GameSoundRecorder* g_recorder = nullptr;

// Holds one effect per sound, made on first use and kept, so that a sound
// that comes again is not decoded again. It lives as long as the application.
class SoundPlayer final : public QObject {
public:
    explicit SoundPlayer(QObject* parent) : QObject(parent) {}

    void Play(int number)
    {
        StopAll();
        if (number == sound::kStop)
            return;
        QSoundEffect* effect = Effect(number);
        if (effect)
            effect->play();
    }

private:
    void StopAll()
    {
        for (auto& [number, effect] : m_effects)
            if (effect->isPlaying())
                effect->stop();
    }

    QSoundEffect* Effect(int number)
    {
        auto found = m_effects.find(number);
        if (found != m_effects.end())
            return found->second;
        const QString path = QStringLiteral(":/sounds/%1.wav").arg(number);
        // A number without a resource file yields no effect and is not cached, so it is looked up
        // again next time.
        if (!QFile::exists(path))
            return nullptr;
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
        m_effects.emplace(number, effect);
        return effect;
    }

    std::map<int, QSoundEffect*> m_effects;
};

SoundPlayer* Player()
{
    // QPointer turns null once the application deletes the player, and no player is made without
    // an application object, so sounds are then only recorded.
    static QPointer<SoundPlayer> player;
    if (!player && QCoreApplication::instance())
        player = new SoundPlayer(QCoreApplication::instance());
    return player;
}

}  // namespace

void playGameSound(int number)
{
    if (g_recorder)
        g_recorder->m_played.push_back(number);
    if (SoundPlayer* player = Player())
        player->Play(number);
}

GameSoundRecorder::GameSoundRecorder() { g_recorder = this; }
GameSoundRecorder::~GameSoundRecorder() { g_recorder = nullptr; }

}  // namespace quirlbax::ui
