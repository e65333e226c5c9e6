// The words the shell says to the player in its notes and dialogs, in one table, so that every
// window says them alike and they are read and changed in one place.
#pragma once

#include <string>
#include <string_view>

namespace brine {

inline constexpr std::string_view kNoTrayText =
    "This desktop has no tray for Brinecount's icon. A locked tally is unlocked by its unlock "
    "key or by brinecount --send unlock.";
inline constexpr std::string_view kFeedOnPrompt =
    "The live feed is on at this address. Add it to OBS as a browser source; "
    "?zoom=2&parts=gauges chooses its size and parts.";
inline constexpr std::string_view kFeedSecretPrompt =
    "The feed's new secret, shown only now; it replaces the one before. Send it with each "
    "action: Authorization: Bearer SECRET.";
inline constexpr std::string_view kPairingPrompt =
    "Scan this code with the phone's camera; the phone must be on the same network as this "
    "computer. The address pairs one phone, within 5 minutes. Anyone on this network can read "
    "the tally's figures, but cannot act, replay or pair.";
inline constexpr std::string_view kPairingPromptInBrowser =
    "Your browser shows the code to scan with the phone's camera, or type this address in the "
    "phone's browser; the phone must be on the same network as this computer. The address pairs "
    "one phone, within 5 minutes. Anyone on this network can read the tally's figures, but "
    "cannot act, replay or pair.";
inline constexpr std::string_view kNoPairingText =
    "No pairing address: the system's randomness failed. Try again.";
// Each module of the pairing code, in the window's pixels: large enough for a phone's camera
// across a desk.
inline constexpr int kPairingCodeScale = 6;
inline constexpr std::string_view kNoHistoryText =
    "There is no battle history: its folder cannot be made.";
inline constexpr std::string_view kTemplatePromptStart = "Placeholders: ";

inline std::string NoFeedSecretText(const std::string& why) {
    return "No new feed secret: " + why + ". The secret before still holds.";
}
inline std::string HistoryPageUnwrittenText(const std::string& why) {
    return "The history page cannot be written (" + why + ").";
}
inline std::string HistoryUnshownText(const std::string& why) {
    return "The battle history cannot be shown (" + why + ").";
}
inline std::string NoHistoryRecordText(const std::string& why) {
    return "battles are not added to the history: " + why;
}

}  // namespace brine
