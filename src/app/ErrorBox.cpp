/*
 * Shows errors through a replaceable presenter and counts the open calls, since a modal box runs
 * its own event loop in which Show can be called again; IsOpen stays true until the outermost call
 * returns.
 */
#include "app/ErrorBox.h"

#include <QMessageBox>

#include "battle/ErrorShowing.h"

namespace brine {

ErrorBox::ErrorBox(QWidget* parent)
    : presenter_([parent](const QString& text) {
          QMessageBox::critical(parent, QStringLiteral("Brinecount"), text);
      }) {}

QString ErrorBox::BoxText(const std::string& errorText) {
    return QString::fromLocal8Bit(ErrorShowing::BoxText(errorText).c_str());
}

void ErrorBox::Show(const std::string& errorText) {
    ++openBoxes_;
    presenter_(BoxText(errorText));
    --openBoxes_;
}

}  // namespace brine
