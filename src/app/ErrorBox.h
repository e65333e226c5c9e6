// The error message box: error icon, caption "Brinecount", the error's text ending in a full stop.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace brine {

class ErrorBox {
  public:
    using Presenter = std::function<void(const QString& text)>;

    explicit ErrorBox(QWidget* parent);

    // Tests put a recorder here instead of the modal box.
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // Shows the box and returns when it is dismissed.
    void Show(const std::string& errorText);

    // True while a box is open: timer ticks still arrive then.
    bool IsOpen() const { return openBoxes_ > 0; }

    static QString BoxText(const std::string& errorText);

  private:
    Presenter presenter_;
    int openBoxes_ = 0;
};

}  // namespace brine
