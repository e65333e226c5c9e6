/*
 * Carries an action from its press to its release: Act changes the button's look by the edge and
 * by whether the gate is open, and only an accepted release reaches Run, inside the gate. ActOnce
 * sends both edges through Act, so it follows the same rules. A refusal comes back out of the
 * gate's run in a captured variable, then goes both to the callback and to the caller.
 */
#include "shell/ActionButtons.h"

namespace brine {

ActionResult ActionButtons::Act(PlayerAction action, ActionEdge edge) {
    const PlayerActionInfo& info = InfoOf(action);
    if (edge == ActionEdge::Press) {
        if (!gate_.TakesActions()) {
            return ActionResult::TurnedAway();
        }
        if (info.button) {
            form_.SetPictureVisible(*info.button, false);
            form_.Present();
        }
        return {};
    }
    // No handler runs on this path, so the button is shown again here even where shownBeforeAction
    // is false.
    if (edge == ActionEdge::Cancel || !gate_.TakesActions()) {
        if (info.button) {
            form_.SetPictureVisible(*info.button, true);
        }
        return ActionResult::TurnedAway();
    }
    if (info.button && info.shownBeforeAction) {
        form_.SetPictureVisible(*info.button, true);
    }
    std::optional<std::string> refusal;
    // The gate catches a handler's exception, so refusal then stays empty and the result is Done:
    // a failure is told by the error box, not by the outcome.
    gate_.Run([this, action, &refusal] { refusal = Run(action); });
    if (!refusal) {
        return {};
    }
    if (refused_) {
        refused_(*refusal);
    }
    return {ActionResult::Outcome::Refused, *refusal};
}

ActionResult ActionButtons::ActOnce(PlayerAction action) {
    // Only TurnedAway converts to false, and without an accepted press no release is tried.
    if (!Act(action, ActionEdge::Press)) {
        return ActionResult::TurnedAway();
    }
    return Act(action, ActionEdge::Release);
}

// Every action's release, by the table's name for it: the one place an action is tied to what
// it runs.
std::optional<std::string> ActionButtons::Run(PlayerAction action) {
    using A = PlayerAction;
    switch (action) {
        case A::OwnHit:
            tally_.Image7MouseUp();
            break;
        case A::EnemyHit:
            tally_.Image8MouseUp();
            break;
        case A::OwnRock:
            tally_.Image9MouseUp();
            break;
        case A::EnemyRock:
            tally_.Image10MouseUp();
            break;
        case A::Ram:
            tally_.Image11MouseUp();
            break;
        case A::UndoOwn:
            tally_.Image19MouseUp();
            break;
        case A::UndoEnemy:
            tally_.Image23MouseUp();
            break;
        case A::Reset:
            tally_.Image12MouseUp();
            break;
        case A::Score:
            tally_.Image6MouseUp();
            break;
        case A::SwordFight:
            tally_.Image4MouseUp();
            break;
        case A::Rumble:
            tally_.Image5MouseUp();
            break;
        case A::Reread:
            tally_.Label4DblClick();
            break;
        case A::Lock:
        case A::Unlock:
        case A::Show:
            // Only these three can give a refusal; the tally's handlers end at the empty return
            // below.
            return shellAction_(action);
    }
    return std::nullopt;
}

}  // namespace brine
