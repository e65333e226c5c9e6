/*
 * Lays out the pairing code, its prompt and a read-only address, and adds a list of addresses when
 * there is more than one. Picking from the list accepts the dialog at once, and Chosen() then
 * compares the pick with the address given as in use. Close rejects the dialog.
 */
#include "app/PairingDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/QtPictures.h"
#include "shell/BoxTitles.h"

namespace brine {

PairingDialog::PairingDialog(const PixelPicture& code, const std::string& prompt,
                             const std::string& address, const std::vector<std::string>& addresses,
                             const std::string& chosen, QWidget* parent)
    : QDialog(parent), listening_(chosen) {
    setWindowTitle(QString::fromUtf8(kRemoteTitle.data(), static_cast<int>(kRemoteTitle.size())));
    auto* layout = new QVBoxLayout(this);
    if (!code.Empty()) {
        auto* picture = new QLabel(this);
        picture->setObjectName("pairingCode");
        // An image from ImageOf holds good only while its picture is unchanged, so the pixmap is
        // made from a copy.
        picture->setPixmap(QPixmap::fromImage(ImageOf(code).copy()));
        picture->setAlignment(Qt::AlignCenter);
        layout->addWidget(picture);
    }
    auto* text = new QLabel(QString::fromStdString(prompt), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* field = new QLineEdit(QString::fromStdString(address), this);
    field->setObjectName("pairingAddress");
    field->setReadOnly(true);
    layout->addWidget(field);
    // With one address or none, `choice_` stays null, and Chosen() takes that as no change.
    if (addresses.size() > 1) {
        choice_ = new QComboBox(this);
        choice_->setAccessibleName("Listen on");
        for (const std::string& each : addresses) {
            choice_->addItem(QString::fromStdString(each));
        }
        choice_->setCurrentText(QString::fromStdString(chosen));
        layout->addWidget(choice_);
        // `activated` fires only for the player's own picks, even of the entry already current.
        // Picking that one closes the dialog too, but Chosen() returns none.
        connect(choice_, &QComboBox::activated, this, &QDialog::accept);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::optional<std::string> PairingDialog::Chosen() const {
    if (choice_ == nullptr || choice_->currentText().toStdString() == listening_) {
        return std::nullopt;
    }
    return choice_->currentText().toStdString();
}

}  // namespace brine
