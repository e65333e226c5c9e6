#include "win/PlayerDialogs.h"

#include "command/KeyChord.h"
#include "io/Windows1252.h"
#include "win/FieldsDialog.h"
#include "win/VirtualKey.h"

namespace brine {

namespace {

std::wstring Wide(std::string_view bytes) {
    const std::u16string text = Windows1252ToUtf16(bytes);
    return std::wstring(text.begin(), text.end());
}

}  // namespace

std::optional<std::u16string> AskTemplate(HWND owner, const std::u16string& prompt,
                                          const std::u16string& current) {
    FieldsDialog::Field field;
    field.label.assign(prompt.begin(), prompt.end());
    field.text.assign(current.begin(), current.end());
    const std::optional<std::vector<FieldsDialog::Field>> edited =
        FieldsDialog(L"Brinecount report template", L"", {field}).Run(owner);
    if (!edited) {
        return std::nullopt;
    }
    const std::wstring& text = edited->front().text;
    return std::u16string(text.begin(), text.end());
}

std::optional<HotkeyTexts> AskHotkeys(HWND owner, const HotkeyTexts& current) {
    std::vector<FieldsDialog::Field> fields;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        FieldsDialog::Field field;
        field.kind = FieldsDialog::Kind::Key;
        field.label = Wide(info.name) + L": " + Wide(info.description);
        const std::optional<KeyChord> chord =
            KeyChord::Parse(current[static_cast<std::size_t>(info.action)]);
        const std::optional<VirtualKey> key = chord ? VirtualKey::Of(*chord) : std::nullopt;
        field.key = key ? key->ForControl() : 0;
        fields.push_back(field);
    }
    const std::optional<std::vector<FieldsDialog::Field>> chosen =
        FieldsDialog(L"Brinecount hotkeys",
                     L"Click a field and press the key, with any of Ctrl, Alt and Shift. Keys a "
                     L"game rarely uses are the safest: the keypad, F9 to F12, or Ctrl+Alt with "
                     L"a digit.",
                     fields)
            .Run(owner);
    if (!chosen) {
        return std::nullopt;
    }
    HotkeyTexts keys = current;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if ((*chosen)[i].key == fields[i].key) {
            continue;
        }
        const std::optional<KeyChord> chord =
            (*chosen)[i].key == 0 ? std::nullopt
                                  : VirtualKey::FromControl((*chosen)[i].key).Chord();
        keys[i] = chord ? chord->Text() : "";
    }
    return keys;
}

}  // namespace brine
