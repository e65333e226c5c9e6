// The Paired phones dialog: each phone's name and when it was last seen, with Forget and
// Rename for the one selected.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <optional>
#include <vector>

#include "shell/WindowDialogs.h"

namespace brine {

class PhonesDialog : public QDialog {
  public:
    PhonesDialog(const std::vector<PhoneRow>& rows, QWidget* parent);
    std::optional<PhoneChoice> Choice() const { return choice_; }

  private:
    std::vector<PhoneRow> rows_;
    QListWidget* list_ = nullptr;
    std::optional<PhoneChoice> choice_;

    void Forget();
    void Rename();
};

}  // namespace brine
