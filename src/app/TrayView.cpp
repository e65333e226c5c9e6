#include "app/TrayView.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtAlgorithms>

#include "app/MenuView.h"
#include "app/ShownText.h"
#include "shell/BoxTitles.h"

namespace brine {

TrayView::TrayView(Handlers handlers) : handlers_(std::move(handlers)) {}

TrayView::~TrayView() = default;

bool TrayView::Available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayView::Show(bool shown) {
    if (!icon_) {
        if (!shown) {
            return;
        }
        menu_ = std::make_unique<QMenu>();
        // Filled again each time it opens, so its marks are the shell's of that moment.
        connect(menu_.get(), &QMenu::aboutToShow, this, [this] { Refill(); });
        icon_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
        icon_->setToolTip(MessageText(kBoxTitle));
        icon_->setContextMenu(menu_.get());
        connect(
            icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    handlers_.clicked();
                }
            });
    }
    if (shown) {
        Refill();
    }
    icon_->setVisible(shown);
}

void TrayView::Refill() {
    // The submenus are the menu's children, which clearing its entries leaves behind.
    qDeleteAll(menu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu_->clear();
    // The choice runs once the menu has closed: a dialog it opens, or a refill of this menu,
    // never runs inside the menu's own handling of the click.
    MenuView::Fill(*menu_, handlers_.menu(), [this](MenuChoice choice) {
        QMetaObject::invokeMethod(
            this, [this, choice] { handlers_.chosen(choice); }, Qt::QueuedConnection);
    });
}

}  // namespace brine
