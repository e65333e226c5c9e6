#include "shell/HotkeyDialogModel.h"

#include <cctype>

namespace brine {

std::string HotkeyDialogModel::Label(PlayerAction action) {
    const PlayerActionInfo& info = InfoOf(action);
    std::string name(info.name);
    for (char& c : name) {
        c = c == '-' ? ' ' : c;
    }
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + ": " + std::string(info.description);
}

std::optional<std::string> HotkeyDialogModel::Refusal(const HotkeyTexts& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (!keys[i].empty() && keys[i] == keys[j]) {
                return keys[i] + " is bound to both " + std::string(AllPlayerActions()[i].name) +
                       " and " + std::string(AllPlayerActions()[j].name) + ".";
            }
        }
    }
    return std::nullopt;
}

HotkeyTexts HotkeyDialogModel::Chosen(const HotkeyTexts& current, const HotkeyTexts& shown,
                                      const HotkeyTexts& edited) {
    HotkeyTexts keys = current;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (edited[i] != shown[i]) {
            keys[i] = edited[i];
        }
    }
    return keys;
}

}  // namespace brine
