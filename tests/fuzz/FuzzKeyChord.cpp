// Any text of a settings file's hotkey is read without a crash, and a chord it reads is
// written so that it reads back as the same chord.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "action/KeyChord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<brine::KeyChord> chord = brine::KeyChord::Parse(text)) {
        if (brine::KeyChord::Parse(chord->Text()) != chord) {
            std::abort();
        }
    }
    return 0;
}
