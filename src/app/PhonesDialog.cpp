/*
 * Lists the paired phones and records at most one request, to forget or rename the selected one.
 * Both handlers store the request in `choice_` before accepting, so the caller can read it from
 * Choice() once the dialog closes. Nothing is changed here in the phones themselves.
 */
#include "app/PhonesDialog.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/BoxTitles.h"

namespace brine {

PhonesDialog::PhonesDialog(const std::vector<PhoneRow>& rows, QWidget* parent)
    : QDialog(parent), rows_(rows) {
    setWindowTitle(QString::fromUtf8(kPhonesTitle.data(), static_cast<int>(kPhonesTitle.size())));
    auto* layout = new QVBoxLayout(this);
    if (rows_.empty()) {
        layout->addWidget(new QLabel("No phone is paired. Phone remote\u2026 pairs one.", this));
    }
    list_ = new QListWidget(this);
    list_->setAccessibleName("Paired phones");
    // Items are added in the order of `rows_`, so a list row is also an index into it; sorting the
    // list would make the buttons act on the wrong phone.
    for (const PhoneRow& row : rows_) {
        list_->addItem(QString::fromStdString(row.name + " \u2014 last seen " + row.seen));
    }
    if (!rows_.empty()) {
        list_->setCurrentRow(0);
    }
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with the action role does not close the dialog by itself; the handlers do so
    // through accept().
    QPushButton* forget = buttons->addButton("&Forget", QDialogButtonBox::ActionRole);
    QPushButton* rename = buttons->addButton("&Rename\u2026", QDialogButtonBox::ActionRole);
    forget->setEnabled(!rows_.empty());
    rename->setEnabled(!rows_.empty());
    connect(forget, &QPushButton::clicked, this, &PhonesDialog::Forget);
    connect(rename, &QPushButton::clicked, this, &PhonesDialog::Rename);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void PhonesDialog::Forget() {
    const int row = list_->currentRow();
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    choice_ = PhoneChoice{PhoneChoice::Kind::Forget, rows_[static_cast<std::size_t>(row)].id, {}};
    accept();
}

void PhonesDialog::Rename() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    const PhoneRow& phone = rows_[static_cast<std::size_t>(row)];
    bool accepted = false;
    const QString name =
        QInputDialog::getText(this, windowTitle(), "The phone's name:", QLineEdit::Normal,
                              QString::fromStdString(phone.name), &accepted);
    // Cancelling the name prompt returns to the list with no request stored. An accepted name is
    // passed on as typed, even when empty.
    if (!accepted) {
        return;
    }
    choice_ = PhoneChoice{PhoneChoice::Kind::Rename, phone.id, name.toStdString()};
    accept();
}

}  // namespace brine
