/*
 * Reads and writes the player's choices through a single QSettings object. Each setter syncs at
 * once, so a choice is not left waiting in memory if the process is killed later. The getters give
 * a default for a missing entry, and opacity and zoom also fall back to it when the stored number
 * is out of range, as a file edited by hand may have it.
 */
#include "app/PlayerSettings.h"

#include "app/FacePlace.h"

namespace brine {

namespace {

// The action's name is part of the stored key, so renaming an action would lose its binding.
QString HotkeyKey(const PlayerActionInfo& info) {
    return QStringLiteral("hotkeys/") + QString::fromLatin1(info.name.data(), info.name.size());
}

}  // namespace

PlayerSettings::PlayerSettings()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brinecount"),
                QStringLiteral("brinecount")) {}

HotkeyBindings PlayerSettings::Hotkeys() const {
    // Also takes in changes made to the file by others since the last read; settings_ is mutable
    // because sync is not const.
    settings_.sync();
    HotkeyBindings bindings;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        // A missing entry reads as empty text, which gives the empty sequence of an unbound
        // action.
        bindings[IndexOf(info.action)] = QKeySequence::fromString(
            settings_.value(HotkeyKey(info)).toString(), QKeySequence::PortableText);
    }
    return bindings;
}

void PlayerSettings::SetHotkeys(const HotkeyBindings& bindings) {
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        const QKeySequence& key = bindings[IndexOf(info.action)];
        if (key.isEmpty()) {
            // Removing the entry is enough, as Hotkeys reads a missing one as unbound.
            settings_.remove(HotkeyKey(info));
        } else {
            settings_.setValue(HotkeyKey(info), key.toString(QKeySequence::PortableText));
        }
    }
    settings_.sync();
}

std::optional<QPoint> PlayerSettings::Position() const {
    const QVariant position = settings_.value(QStringLiteral("window/position"));
    if (!position.isValid() || !position.canConvert<QPoint>()) {
        return std::nullopt;
    }
    return position.toPoint();
}

void PlayerSettings::SetPosition(const QPoint& position) {
    settings_.setValue(QStringLiteral("window/position"), position);
    settings_.sync();
}

bool PlayerSettings::StayOnTop() const {
    return settings_.value(QStringLiteral("window/stayOnTop"), true).toBool();
}

void PlayerSettings::SetStayOnTop(bool onTop) {
    settings_.setValue(QStringLiteral("window/stayOnTop"), onTop);
    settings_.sync();
}

int PlayerSettings::Opacity() const {
    const int percent = settings_.value(QStringLiteral("window/opacity"), 100).toInt();
    // Both 40 and 120 give 100, and so does text that is no number, which toInt turns into 0.
    return percent >= 50 && percent <= 100 ? percent : 100;
}

void PlayerSettings::SetOpacity(int percent) {
    // Stored unchecked; Opacity tests the range when it reads.
    settings_.setValue(QStringLiteral("window/opacity"), percent);
    settings_.sync();
}

int PlayerSettings::Zoom() const {
    const int zoom = settings_.value(QStringLiteral("window/zoom"), 1).toInt();
    // A zoom of 0 or one above kLargestZoom gives 1.
    return zoom >= 1 && zoom <= FacePlace::kLargestZoom ? zoom : 1;
}

void PlayerSettings::SetZoom(int zoom) {
    settings_.setValue(QStringLiteral("window/zoom"), zoom);
    settings_.sync();
}

bool PlayerSettings::KeepsBattle() const {
    return settings_.value(QStringLiteral("battle/keep"), true).toBool();
}

void PlayerSettings::SetKeepsBattle(bool keep) {
    settings_.setValue(QStringLiteral("battle/keep"), keep);
    settings_.sync();
}

}  // namespace brine
