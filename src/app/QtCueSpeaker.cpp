#include "app/QtCueSpeaker.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>

namespace brine {

namespace {

constexpr int kRate = 22050;
// What the stream holds ahead: a cue's first sample is heard within it.
constexpr int kBufferMs = 40;
// How often the rest of a cue is handed on while one plays: well within the buffer.
constexpr int kFeedMs = 10;

}  // namespace

QtCueSpeaker::~QtCueSpeaker() {
    feed_.stop();
    if (sink_) {
        sink_->stop();
    }
}

void QtCueSpeaker::Prepare() {
    if (!made_) {
        Make();
    }
}

void QtCueSpeaker::Make() {
    made_ = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        GoSilent("there is no sound device");
        return;
    }
    CueMixer::Sounds sounds;
    for (int k = 0; k < kCueCount; ++k) {
        const std::string& source = sounds_.sources[static_cast<std::size_t>(k)];
        // "qrc:/sounds/NAME" names the resource ":/sounds/NAME".
        QFile file(QString::fromStdString(source.substr(source.find(':'))));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::optional<std::vector<std::int16_t>> samples =
            WaveSamples(std::span<const char>(bytes.constData(), bytes.size()), kRate);
        if (!samples) {
            GoSilent("the sound " + source + " is not 16-bit mono PCM at 22050 Hz");
            return;
        }
        sounds[static_cast<std::size_t>(k)] = std::move(*samples);
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        GoSilent("the sound device does not take 16-bit mono sound at 22050 Hz");
        return;
    }
    mixer_.emplace(std::move(sounds));
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    stream_ = sink_->start();
    if (stream_ == nullptr || sink_->error() != QAudio::NoError) {
        GoSilent("the sound device cannot play them");
        return;
    }
    feed_.setInterval(kFeedMs);
    QObject::connect(&feed_, &QTimer::timeout, [this] { Feed(); });
    // A quiet stream is held, not closed: it costs nothing between cues and resumes at once.
    rest_.setSingleShot(true);
    rest_.setInterval(kBufferMs * 3);
    QObject::connect(&rest_, &QTimer::timeout, [this] {
        if (!mixer_->Playing()) {
            sink_->suspend();
        }
    });
    sink_->suspend();
}

void QtCueSpeaker::GoSilent(const std::string& why) {
    if (!silent_) {
        silent_ = true;
        feed_.stop();
        sounds_.warn("sound cues are not played: " + why);
    }
}

void QtCueSpeaker::Play(Cue cue) {
    if (!made_) {
        Make();
    }
    if (silent_ || !mixer_) {
        return;
    }
    mixer_->Add(cue);
    rest_.stop();
    if (sink_->state() == QAudio::SuspendedState) {
        sink_->resume();
    }
    Feed();
}

void QtCueSpeaker::Feed() {
    if (sink_->error() == QAudio::FatalError || sink_->state() == QAudio::StoppedState) {
        GoSilent("the sound device stopped playing them");
        return;
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sink_->bytesFree()) / 2);
    samples.resize(mixer_->Take(samples));
    if (!samples.empty()) {
        stream_->write(reinterpret_cast<const char*>(samples.data()),
                       static_cast<qint64>(samples.size() * 2));
    }
    if (mixer_->Playing()) {
        if (!feed_.isActive()) {
            feed_.start();
        }
    } else {
        feed_.stop();   // nothing runs while no cue plays
        rest_.start();  // once what the stream holds has played out
    }
}

}  // namespace brine
