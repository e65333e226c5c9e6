/*
 * Builds the path of one working folder's battle file and makes sure the folder around it exists;
 * the battle file itself is neither created nor looked for.
 */
#include "app/KeptBattlePath.h"

#include <QDir>
#include <QFileDevice>
#include <cstdlib>

#include "command/InstanceKey.h"

namespace brine {

std::optional<std::string> KeptBattlePath::For(const std::string& workDir, std::string& error) {
    // A relative XDG_STATE_HOME is invalid and ignored, as the XDG base directory rules say.
    const char* state = std::getenv("XDG_STATE_HOME");
    const QString base = state != nullptr && state[0] == '/'
                             ? QString::fromLocal8Bit(state)
                             : QDir::homePath() + QStringLiteral("/.local/state");
    const QString folder = base + QStringLiteral("/brinecount");
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        error = "cannot create " + folder.toStdString();
        return std::nullopt;
    }
    // Done for an existing folder too, so one made earlier with wider permissions is narrowed to
    // its owner.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return (folder + QStringLiteral("/")).toStdString() + InstanceKey(workDir) + ".battle";
}

}  // namespace brine
