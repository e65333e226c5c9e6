// The dialogs the menu opens on Windows: the report template, the hotkeys, a text to copy and
// the paired phones.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/PlayerSettings.h"
#include "shell/WindowDialogs.h"

namespace brine {

// One line of text under `prompt`; none when cancelled.
std::optional<std::u16string> AskTemplate(HWND owner, const std::u16string& prompt,
                                          const std::u16string& current);

// A text in a field under `prompt`, for the player to copy.
void ShowTextToCopy(HWND owner, const std::wstring& title, const std::wstring& prompt,
                    const std::wstring& text);

// A field per action that records the key pressed in it; none when cancelled. A key left as it
// was keeps its text, with what the field cannot show (the Windows key).
std::optional<HotkeyTexts> AskHotkeys(HWND owner, const HotkeyTexts& current,
                                      const WindowDialogs::HotkeyRefusal& refusal);

// A field per paired phone holding its name, labelled with when it was last seen: a name changed
// renames its phone, a name emptied forgets it (the first such field, top down); none when
// cancelled or left as it was.
std::optional<PhoneChoice> AskPhones(HWND owner, const std::vector<PhoneRow>& rows);

}  // namespace brine
