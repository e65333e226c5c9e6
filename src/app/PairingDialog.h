// The phone remote's pairing dialog: the code the core drew, its prompt, the address to copy,
// and, with more than one, the private addresses to choose among.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "face/PixelPicture.h"

namespace brine {

class PairingDialog : public QDialog {
  public:
    PairingDialog(const PixelPicture& code, const std::string& prompt, const std::string& address,
                  const std::vector<std::string>& addresses, const std::string& chosen,
                  QWidget* parent);
    // Another address, when the player chose one.
    std::optional<std::string> Chosen() const;

  private:
    QComboBox* choice_ = nullptr;
    std::string listening_;
};

}  // namespace brine
