/*
 * Points the tally at the battle file of its working folder, or detaches it and deletes that file,
 * according to the settings.
 */
#include "shell/BattleKeeping.h"

#include "io/InstanceKey.h"
#include "io/Warn.h"
#include "io/WorkDir.h"

namespace brine {

void ApplyBattleKeeping(Tally& tally, const PlayerSettings& settings, PlayerPlaces& places,
                        FileStore& store) {
    std::string error;
    const std::optional<std::string> folder = places.StateFolder(error);
    if (!folder) {
        Warn("the battle is not kept over a restart: " + error);
        return;
    }
    // Worked out before the setting is looked at, because the removal needs the same path as the
    // keeping.
    const std::string path = PathIn(*folder, InstanceKey(tally.State().WorkDir) + ".battle");
    if (!settings.KeepsBattle()) {
        tally.KeepBattleIn("", nullptr);
        try {
            store.Remove(path);
        } catch (const FileStoreError& failed) {
            // A failed removal only warns; the tally has already been told to stop keeping.
            Warn("the kept battle " + path + " cannot be removed (" + failed.what() + ")");
        }
        return;
    }
    tally.KeepBattleIn(path, [](const std::string& note) { Warn(note); });
}

}  // namespace brine
