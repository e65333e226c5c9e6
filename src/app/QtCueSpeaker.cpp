#include "app/QtCueSpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

#include "io/Warn.h"

namespace brine {

void QtCueSpeaker::Make() {
    made_ = true;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        GoSilent("there is no sound device");
        return;
    }
    for (int k = 0; k < kCueCount; ++k) {
        auto effect = std::make_unique<QSoundEffect>();
        QSoundEffect* raw = effect.get();
        QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw] {
            if (raw->status() == QSoundEffect::Error) {
                GoSilent("the sound device cannot play them");
            }
        });
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/") +
                               QString::fromLatin1(CueFile(static_cast<Cue>(k)))));
        effects_[static_cast<std::size_t>(k)] = std::move(effect);
    }
}

void QtCueSpeaker::GoSilent(const char* why) {
    if (!silent_) {
        silent_ = true;
        Warn(std::string("sound cues are not played: ") + why);
    }
}

void QtCueSpeaker::Play(Cue cue) {
    if (!made_) {
        Make();
    }
    if (silent_) {
        return;
    }
    effects_[static_cast<std::size_t>(cue)]->play();
}

}  // namespace brine
