// The tally's icon in the desktop's tray (a StatusNotifierItem where the desktop has a watcher,
// else an XEmbed icon), with the shell's tray menu. Made at its first show, so a tally that never
// shows one loads nothing for it.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "shell/MenuModel.h"

class QMenu;
class QSystemTrayIcon;

namespace brine {

class TrayView : public QObject {
  public:
    struct Handlers {
        std::function<std::vector<MenuEntry>()> menu;
        std::function<void(MenuChoice)> chosen;
        std::function<void()> clicked;
    };

    explicit TrayView(Handlers handlers);
    ~TrayView() override;

    static bool Available();
    // Shows or hides the icon; a shown icon's menu is filled anew.
    void Show(bool shown);
    // The icon's menu, once it was shown; none before.
    QMenu* Menu() const { return menu_.get(); }

  private:
    Handlers handlers_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;

    void Refill();
};

}  // namespace brine
