// A small modal dialog of labelled fields, for what the player edits from the menu: the hotkeys
// (each field records the key pressed in it) and the report template (one line of text).
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brine {

class FieldsDialog {
  public:
    enum class Kind { Key, Text };
    struct Field {
        std::wstring label;
        Kind kind = Kind::Text;
        // Key: the packed key of a hotkey control (HKM_SETHOTKEY); Text: the line.
        WORD key = 0;
        std::wstring text;
    };

    // Why the fields as they stand cannot be taken; empty when they can. Shown under the
    // fields, and OK then leaves the dialog open.
    using Check = std::function<std::wstring(const std::vector<Field>& fields)>;

    FieldsDialog(std::wstring title, std::wstring heading, std::vector<Field> fields,
                 Check check = {})
        : title_(std::move(title)),
          heading_(std::move(heading)),
          fields_(std::move(fields)),
          check_(std::move(check)) {}

    // Shows the dialog over `owner` until OK or Cancel; the fields as left on OK, none on Cancel.
    std::optional<std::vector<Field>> Run(HWND owner);

  private:
    std::wstring title_;
    std::wstring heading_;
    std::vector<Field> fields_;
    Check check_;
    std::vector<HWND> controls_;
    HWND problem_ = nullptr;
    HWND window_ = nullptr;
    bool done_ = false;
    bool accepted_ = false;
    UINT dpi_ = 96;

    int Dip(int size) const { return ::MulDiv(size, static_cast<int>(dpi_), 96); }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void Build(HFONT font);
    // The fields as the controls hold them now.
    std::vector<Field> Read() const;
    // OK: the fields are taken unless the check refuses them.
    void Accept();
};

}  // namespace brine
