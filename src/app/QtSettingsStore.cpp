#include "app/QtSettingsStore.h"

#include <QPoint>

#include "shell/WindowPlace.h"

namespace brine {

namespace {

QString KeyOf(std::string_view group, std::string_view key) {
    return QString::fromStdString(std::string(group) + "/" + std::string(key));
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brinecount"),
                QStringLiteral("brinecount")) {}

// QSettings reads a place ("@Point(x y)") as a point and everything else as text.
std::optional<std::string> QtSettingsStore::Read(std::string_view group,
                                                 std::string_view key) const {
    settings_.sync();  // another window, or the player, may have written it meanwhile
    const QVariant value = settings_.value(KeyOf(group, key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    if (value.typeId() == QMetaType::QPoint) {
        const QPoint point = value.toPoint();
        return PlaceText({point.x(), point.y()});
    }
    return value.toString().toStdString();
}

// A place is written as a point, which QSettings writes as "@Point(x y)"; a text starting with
// "@" it would write escaped.
void QtSettingsStore::Write(std::string_view group, std::string_view key, const std::string& text) {
    if (const std::optional<ScreenPoint> place = PlaceOfText(text)) {
        settings_.setValue(KeyOf(group, key), QPoint(place->x, place->y));
    } else {
        settings_.setValue(KeyOf(group, key), QString::fromStdString(text));
    }
    settings_.sync();
}

void QtSettingsStore::Remove(std::string_view group, std::string_view key) {
    settings_.remove(KeyOf(group, key));
    settings_.sync();
}

}  // namespace brine
