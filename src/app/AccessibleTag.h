// What a widget of the window is to assistive technology: its entry of the core's control table,
// the panel that holds the controls, and the shell that a press through it goes to.
#pragma once

#include <QObject>
#include <QWidget>

#include "shell/AccessibleControls.h"
#include "shell/PlayerShell.h"

namespace brine {

// The control that shows `control`: it takes its name and hint.
void TagControl(QWidget* widget, const AccessibleControl& control);
// The panel that holds the controls: a pane named as the window.
void TagPane(QWidget* panel);
bool IsPane(const QObject* widget);
// The control's entry, for a widget that was tagged; none otherwise.
const AccessibleControl* ControlOf(const QObject* widget);

// The shell of the tally window `window`, whose controls assistive technology may press.
void TagShell(QWidget* window, PlayerShell& shell);
// The window's shell is gone: its controls are no longer pressed through.
void UntagShell(QWidget* window);
// None for a window that is no tally window, or one whose shell is gone.
PlayerShell* ShellOf(const QWidget* window);

}  // namespace brine
