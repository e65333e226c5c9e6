#include "app/ErrorBox.h"

#include <QMessageBox>

namespace brine {

ErrorBox::ErrorBox(QWidget* parent)
    : presenter_([parent](const QString& text) {
          QMessageBox::critical(parent, QStringLiteral("Brinecount"), text);
      }) {}

QString ErrorBox::BoxText(const std::string& errorText) {
    QString text = QString::fromLocal8Bit(errorText.c_str());
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text;
}

void ErrorBox::Show(const std::string& errorText) {
    ++openBoxes_;
    presenter_(BoxText(errorText));
    --openBoxes_;
}

}  // namespace brine
