#include "app/LazyCueSpeaker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include "app/CueModule.h"
#include "io/Warn.h"

namespace brine {

// Beside the program when built, under the library folder when installed.
void LazyCueSpeaker::Load() {
    if (tried_) {
        return;
    }
    tried_ = true;
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& folder : {here, here + QStringLiteral("/" BRINECOUNT_CUES_DIR)}) {
        const QString path = folder + QStringLiteral("/brinecount-cues.so");
        if (!QFileInfo::exists(path)) {
            continue;
        }
        module_.setFileName(path);
        const auto make = reinterpret_cast<MakeCueSpeaker>(module_.resolve(kCueModuleEntry));
        if (make == nullptr) {
            Warn("sound cues are not played: " + module_.errorString().toStdString());
            return;
        }
        CueSounds sounds;
        for (int k = 0; k < kCueCount; ++k) {
            sounds.sources[static_cast<std::size_t>(k)] =
                "qrc:/sounds/" + std::string(CueFile(static_cast<Cue>(k)));
        }
        sounds.warn = [](const std::string& line) { Warn(line); };
        speaker_.reset(make(&sounds));
        return;
    }
    Warn("sound cues are not played: their module brinecount-cues.so is not installed");
}

// After the window's first frame, so the start is not held up by it; the sound stream is
// opened then too, so the first cue finds it open.
void LazyCueSpeaker::Prepare() {
    QTimer::singleShot(0, QCoreApplication::instance(), [this] {
        Load();
        if (speaker_) {
            speaker_->Prepare();
        }
    });
}

void LazyCueSpeaker::Play(Cue cue) {
    Load();
    if (speaker_) {
        speaker_->Play(cue);
    }
}

}  // namespace brine
