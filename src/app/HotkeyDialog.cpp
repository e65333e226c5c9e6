/*
 * Builds one row per player action, with a label, a key field and a Clear button, and turns what
 * the fields hold back into settings text. The constructor fills the fields from the stored keys
 * and then records how they read in `shown_`. Keys() hands that record, the stored texts and the
 * present fields to the model, which settles the result. OK runs accept(), which closes the dialog
 * only when the refusal callback raises no objection to those keys.
 */
#include "app/HotkeyDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

#include "app/ShownText.h"
#include "shell/HotkeyDialogModel.h"

namespace brine {

namespace {

std::size_t IndexOf(PlayerAction action) {
    return static_cast<std::size_t>(action);
}

}  // namespace

HotkeyDialog::HotkeyDialog(const HotkeyTexts& keys, WindowDialogs::HotkeyRefusal refusal,
                           QWidget* parent)
    : QDialog(parent), current_(keys), refusal_(std::move(refusal)) {
    setWindowTitle(MessageText(HotkeyDialogModel::kTitle));
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(MessageText(HotkeyDialogModel::kHeading), this);
    heading->setWordWrap(true);
    grid->addWidget(heading, 0, 0, 1, 3);
    int row = 1;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        grid->addWidget(new QLabel(MessageText(HotkeyDialogModel::Label(info.action)), this), row,
                        0);
        auto* edit = new QKeySequenceEdit(
            QKeySequence::fromString(QString::fromStdString(keys[IndexOf(info.action)]),
                                     QKeySequence::PortableText),
            this);
        edit->setObjectName(MessageText(info.name));
        // One key (with its modifiers) per action: the first of a sequence is kept.
        QObject::connect(edit, &QKeySequenceEdit::keySequenceChanged, edit,
                         [edit](const QKeySequence& key) {
                             // Setting the field emits this signal again, now with one key, so the
                             // count test ends the recursion. Ctrl+A, Ctrl+B becomes Ctrl+A.
                             if (key.count() > 1) {
                                 edit->setKeySequence(QKeySequence(key[0]));
                             }
                         });
        grid->addWidget(edit, row, 1);
        auto* clear = new QPushButton(QStringLiteral("Clear"), this);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press a Clear instead of OK.
        clear->setAutoDefault(false);
        QObject::connect(clear, &QPushButton::clicked, edit, &QKeySequenceEdit::clear);
        grid->addWidget(clear, row, 2);
        edits_[IndexOf(info.action)] = edit;
        ++row;
    }
    problem_ = new QLabel(this);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    grid->addWidget(problem_, row++, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &HotkeyDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &HotkeyDialog::reject);
    grid->addWidget(buttons, row, 0, 1, 3);
    // Must come after the loop, since Edited() reads through every pointer in `edits_`. Qt may
    // spell a key differently from the settings, so a stored "ctrl+a" reads "Ctrl+A" here, and an
    // untouched field is recognised by this text.
    shown_ = Edited();
}

HotkeyTexts HotkeyDialog::Keys() const {
    return HotkeyDialogModel::Chosen(current_, shown_, Edited());
}

HotkeyTexts HotkeyDialog::Edited() const {
    HotkeyTexts keys;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        keys[i] = edits_[i]->keySequence().toString(QKeySequence::PortableText).toStdString();
    }
    return keys;
}

void HotkeyDialog::accept() {
    // A refusal leaves the dialog open with its reason in red, and the player can correct the keys
    // and press OK again.
    if (const std::optional<std::string> refusal = refusal_(Keys())) {
        problem_->setText(MessageText(*refusal));
        return;
    }
    QDialog::accept();
}

}  // namespace brine
