// The mouse on the face, as every window reports it: a left press, its release and a press the
// system took away, at points of the face. This one place finds the button under the pointer,
// holds it while it is pressed (its release goes to it wherever the pointer is by then), and
// gives the press up when an error box opens, so no button stays pressed and no release is
// lost to a box. A double click's second press is a press; on the enemy's scale figure it is
// the re-read.
#pragma once

#include <optional>
#include <string>

#include "action/PlayerAction.h"
#include "face/Face.h"
#include "shell/ActionButtons.h"

namespace brine {

class FacePointer {
  public:
    // `reread` runs the enemy figure's double click.
    FacePointer(const Face& face, ActionButtons& buttons, std::function<void()> reread)
        : face_(face), buttons_(buttons), reread_(std::move(reread)) {}

    // A left press at the point; `twice` for the second of a double click.
    void Down(int x, int y, bool twice);
    // The left button let go, wherever the pointer is.
    void Up();
    // The press is given up: its button shows again and runs nothing.
    void Cancel();
    // Whether a button is held down now.
    bool Holding() const { return held_.has_value(); }

    // The button under the point; none where there is no button.
    std::optional<PlayerAction> ButtonAt(int x, int y) const;
    // The menu opens at a right click anywhere but on a button, which records nothing.
    bool OpensMenuAt(int x, int y) const { return !ButtonAt(x, y); }
    // The hint shown where the pointer rests; "" for none. Windows-1252 text.
    std::string HintAt(int x, int y) const;

  private:
    const Face& face_;
    ActionButtons& buttons_;
    std::function<void()> reread_;
    std::optional<PlayerAction> held_;
};

}  // namespace brine
