#include "app/QtCueSpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace brine {

namespace {

constexpr std::chrono::seconds kCueDone{2};

}  // namespace

void QtCueSpeaker::Make() {
    made_ = true;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        GoSilent("there is no sound device");
        return;
    }
    for (int k = 0; k < kCueCount; ++k) {
        ready_[static_cast<std::size_t>(k)] = Load(static_cast<Cue>(k));
    }
}

std::unique_ptr<QSoundEffect> QtCueSpeaker::Load(Cue cue) {
    auto effect = std::make_unique<QSoundEffect>();
    QSoundEffect* raw = effect.get();
    QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw] {
        if (raw->status() == QSoundEffect::Error) {
            GoSilent("the sound device cannot play them");
        }
    });
    effect->setSource(QUrl(QString::fromStdString(sounds_.sources[static_cast<std::size_t>(cue)])));
    return effect;
}

void QtCueSpeaker::GoSilent(const char* why) {
    if (!silent_) {
        silent_ = true;
        sounds_.warn(std::string("sound cues are not played: ") + why);
    }
}

void QtCueSpeaker::Play(Cue cue) {
    if (!made_) {
        Make();
    }
    if (silent_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(played_, [now](const Played& p) { return now - p.at > kCueDone; });
    std::unique_ptr<QSoundEffect>& ready = ready_[static_cast<std::size_t>(cue)];
    ready->play();
    played_.push_back({std::move(ready), now});
    ready = Load(cue);
}

}  // namespace brine
