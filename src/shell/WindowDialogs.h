// What a window tells the player and asks of them: the error box, the notes and the dialogs.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "face/PixelPicture.h"
#include "shell/PlayerSettings.h"

namespace brine {

// A passing note's size, in the desktop's pixels.
struct NoteSize {
    int width = 0;
    int height = 0;
    bool operator==(const NoteSize&) const = default;
};

// A paired phone as the Paired phones dialog lists it.
struct PhoneRow {
    std::string id;
    std::string name;  // UTF-8
    std::string seen;  // when it was last seen, in words
};

// What the player did in the Paired phones dialog.
struct PhoneChoice {
    enum class Kind { Forget, Rename };
    Kind kind = Kind::Forget;
    std::string id;
    std::string name;  // for a rename, UTF-8
};

class WindowDialogs {
  public:
    virtual ~WindowDialogs() = default;

    // The error box (error icon, caption "Brinecount"): returns once the player closed it.
    // Ticks, keys and requests may arrive meanwhile.
    virtual void ShowErrorBox(const std::string& text) = 0;
    // A note that leaves the tally going: shown without waiting for it to be read.
    virtual void ShowNote(const std::string& text) = 0;
    // A note that takes no click and goes away by itself after `shown`, beside the tally, of
    // the size the core gave it (PassingNotes): its text in the form's font at
    // kNoteFontPixelHeight, wrapped at kNoteTextWidth, within its margins.
    virtual void ShowPassingNote(const std::string& text, NoteSize size,
                                 std::chrono::milliseconds shown) = 0;

    // The template dialog: `prompt` above a field holding `current`; none when cancelled.
    virtual std::optional<std::u16string> AskTemplate(const std::u16string& prompt,
                                                      const std::u16string& current) = 0;
    // The hotkey dialog: a field per action holding its key; none when cancelled. It closes
    // only when `refusal` gives none for the keys chosen, and shows what it gives.
    using HotkeyRefusal = std::function<std::optional<std::string>(const HotkeyTexts& keys)>;
    virtual std::optional<HotkeyTexts> AskHotkeys(const HotkeyTexts& current,
                                                  const HotkeyRefusal& refusal) = 0;
    // A dialog titled `title` that shows `prompt` above a field holding `text`, for the player
    // to copy; returns once it is closed.
    virtual void ShowCopyText(std::string_view title, const std::string& prompt,
                              const std::string& text) = 0;
    virtual void ShowAbout(const std::string& text) = 0;
    // The phone remote's pairing dialog: the pairing address's QR code (empty when none could be
    // drawn) at its own size, `prompt`, and the address to copy; with more than one address in
    // `addresses`, a choice among them, `chosen` chosen. Returns once it is closed: another of
    // the addresses when the player chose one.
    virtual std::optional<std::string> ShowPairing(const PixelPicture& code,
                                                   const std::string& prompt,
                                                   const std::string& address,
                                                   const std::vector<std::string>& addresses,
                                                   const std::string& chosen) = 0;
    // The Paired phones dialog: a row for each; none when closed with nothing done.
    virtual std::optional<PhoneChoice> AskPhones(const std::vector<PhoneRow>& rows) = 0;
};

}  // namespace brine
