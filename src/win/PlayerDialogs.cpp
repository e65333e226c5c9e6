#include "win/PlayerDialogs.h"

#include "action/KeyChord.h"
#include "shell/BoxTitles.h"
#include "shell/HotkeyDialogModel.h"
#include "text/WideText.h"
#include "win/FieldsDialog.h"
#include "win/VirtualKey.h"

namespace brine {

namespace {

// The keys the fields hold, as the settings write them.
HotkeyTexts TextsOf(const std::vector<FieldsDialog::Field>& fields) {
    HotkeyTexts keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::optional<KeyChord> chord =
            fields[i].key == 0 ? std::nullopt : VirtualKey::FromControl(fields[i].key).Chord();
        keys[i] = chord ? chord->Text() : "";
    }
    return keys;
}

}  // namespace

void ShowTextToCopy(HWND owner, const std::wstring& title, const std::wstring& prompt,
                    const std::wstring& text) {
    FieldsDialog::Field field;
    field.label = prompt;
    field.text = text;
    FieldsDialog(title, L"", {field}).Run(owner);
}

std::optional<std::u16string> AskTemplate(HWND owner, const std::u16string& prompt,
                                          const std::u16string& current) {
    FieldsDialog::Field field;
    // wchar_t has 16 bits on Windows, so copying unit by unit keeps surrogate pairs whole.
    field.label.assign(prompt.begin(), prompt.end());
    field.text.assign(current.begin(), current.end());
    const std::optional<std::vector<FieldsDialog::Field>> edited =
        FieldsDialog(WideMessage(kTemplateTitle), L"", {field}).Run(owner);
    if (!edited) {
        return std::nullopt;
    }
    const std::wstring& text = edited->front().text;
    return std::u16string(text.begin(), text.end());
}

std::optional<HotkeyTexts> AskHotkeys(HWND owner, const HotkeyTexts& current,
                                      const WindowDialogs::HotkeyRefusal& keysRefusal) {
    std::vector<FieldsDialog::Field> fields;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        FieldsDialog::Field field;
        field.kind = FieldsDialog::Kind::Key;
        field.label = WideMessage(HotkeyDialogModel::Label(info.action));
        const std::optional<KeyChord> chord =
            KeyChord::Parse(current[static_cast<std::size_t>(info.action)]);
        const std::optional<VirtualKey> key = chord ? VirtualKey::Of(*chord) : std::nullopt;
        field.key = key ? key->ForControl() : 0;
        fields.push_back(field);
    }
    const HotkeyTexts shown = TextsOf(fields);
    const auto refusal = [&](const std::vector<FieldsDialog::Field>& chosen) {
        const std::optional<std::string> why =
            keysRefusal(HotkeyDialogModel::Chosen(current, shown, TextsOf(chosen)));
        return why ? WideMessage(*why) : std::wstring();
    };
    const std::optional<std::vector<FieldsDialog::Field>> chosen =
        FieldsDialog(WideMessage(HotkeyDialogModel::kTitle),
                     WideMessage(HotkeyDialogModel::kHeading), fields, refusal)
            .Run(owner);
    if (!chosen) {
        return std::nullopt;
    }
    return HotkeyDialogModel::Chosen(current, shown, TextsOf(*chosen));
}

std::optional<PhoneChoice> AskPhones(HWND owner, const std::vector<PhoneRow>& rows) {
    std::vector<FieldsDialog::Field> fields;
    for (const PhoneRow& row : rows) {
        FieldsDialog::Field field;
        field.label = WideMessage("Last seen " + row.seen + ":");
        field.text = WideMessage(row.name);
        fields.push_back(field);
    }
    const std::wstring heading =
        rows.empty() ? L"No phone is paired. Phone remote\u2026 pairs one."
                     : L"Change a name to rename its phone; empty it to forget the phone.";
    const std::optional<std::vector<FieldsDialog::Field>> edited =
        FieldsDialog(WideMessage(kPhonesTitle), heading, fields).Run(owner);
    if (!edited) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < rows.size() && i < edited->size(); ++i) {
        const std::string name = Utf8((*edited)[i].text);
        if (name.empty()) {
            return PhoneChoice{PhoneChoice::Kind::Forget, rows[i].id, {}};
        }
        if (name != rows[i].name) {
            return PhoneChoice{PhoneChoice::Kind::Rename, rows[i].id, name};
        }
    }
    return std::nullopt;
}

}  // namespace brine
