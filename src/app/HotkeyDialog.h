// The small dialog in which the player binds a key to each action by pressing it.
#pragma once

#include <QDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <array>

#include "shell/PlayerSettings.h"
#include "shell/WindowDialogs.h"

namespace brine {

class HotkeyDialog : public QDialog {
  public:
    // The keys as the settings file holds them.
    HotkeyDialog(const HotkeyTexts& keys, WindowDialogs::HotkeyRefusal refusal, QWidget* parent);

    // The keys chosen: a field left as it was keeps its text from the settings.
    HotkeyTexts Keys() const;

    void accept() override;

  private:
    std::array<QKeySequenceEdit*, kActionCount> edits_{};
    HotkeyTexts current_;
    HotkeyTexts shown_;  // what the fields held when the dialog opened
    WindowDialogs::HotkeyRefusal refusal_;

    HotkeyTexts Edited() const;
    QLabel* problem_ = nullptr;
};

}  // namespace brine
