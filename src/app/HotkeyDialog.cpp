#include "app/HotkeyDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

namespace brine {

namespace {

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t IndexOf(PlayerAction action) {
    return static_cast<std::size_t>(action);
}

}  // namespace

HotkeyDialog::HotkeyDialog(const HotkeyTexts& keys, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Brinecount hotkeys"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Click a field and press the key for the action. "
                                              "The keys work while the game has the keyboard."),
                               this),
                    0, 0, 1, 3);
    int row = 1;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        QString label = Text(info.description);
        label[0] = label[0].toUpper();
        grid->addWidget(new QLabel(label, this), row, 0);
        auto* edit = new QKeySequenceEdit(
            QKeySequence::fromString(QString::fromStdString(keys[IndexOf(info.action)]),
                                     QKeySequence::PortableText),
            this);
        edit->setObjectName(Text(info.name));
        // One key (with its modifiers) per action: the first of a sequence is kept.
        QObject::connect(edit, &QKeySequenceEdit::keySequenceChanged, edit,
                         [edit](const QKeySequence& key) {
                             if (key.count() > 1) {
                                 edit->setKeySequence(QKeySequence(key[0]));
                             }
                         });
        grid->addWidget(edit, row, 1);
        auto* clear = new QPushButton(QStringLiteral("Clear"), this);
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
}

HotkeyTexts HotkeyDialog::Keys() const {
    HotkeyTexts keys;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        keys[i] = edits_[i]->keySequence().toString(QKeySequence::PortableText).toStdString();
    }
    return keys;
}

// A key bound to two actions would run only one of them: the dialog stays open until each
// key is used once.
void HotkeyDialog::accept() {
    const HotkeyTexts keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (!keys[i].empty() && keys[i] == keys[j]) {
                problem_->setText(QStringLiteral("%1 is bound to both %2 and %3.")
                                      .arg(QString::fromStdString(keys[i]),
                                           Text(AllPlayerActions()[i].name),
                                           Text(AllPlayerActions()[j].name)));
                return;
            }
        }
    }
    QDialog::accept();
}

}  // namespace brine
