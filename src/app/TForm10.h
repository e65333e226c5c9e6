// The Brinecount window on Linux: one pane that shows the core's picture of the face, and the
// two native vessel lists above it. What the player does is reported to the shell, which runs
// it; the form decides no rule and holds no state the core reads.
#pragma once

#include <QComboBox>
#include <QWidget>
#include <array>

#include "app/FacePane.h"
#include "app/FormHost.h"
#include "app/QtAccessibility.h"
#include "app/X11Desktop.h"
#include "battle/Tally.h"
#include "face/Face.h"
#include "face/FaceCanvas.h"
#include "face/FaceScreen.h"
#include "shell/PlayerShell.h"
#include "shell/TallyParts.h"

namespace brine {

class TForm10 : public QWidget, public FaceScreen {
  public:
    // Over the system's pieces: the core is made of them.
    explicit TForm10(const PlatformSeams& seams);
    ~TForm10() override;

    // The start-up sequence; an error ends it and is shown, and the poll then stays off.
    void FormShow();

    // Shows the whole face enlarged ×1, ×2 or ×3, pixel for pixel.
    void SetZoom(int zoom);

    // FaceScreen
    void Invalidate(PixelRect area) override;
    void PaintNow() override;
    void ListChanged(ListId list, ListEdit edit) override;
    void OfferText(const std::string& text) override;

    FacePane* Pane() const { return pane_; }
    QComboBox* List(ListId id) const { return lists_[static_cast<std::size_t>(id)]; }
    FaceCanvas& Canvas() { return canvas_; }
    FormHost& Host() { return host_; }
    PlayerShell& Shell() { return shell_; }
    const Tally& Core() const { return core_; }
    const Face& Shown() const { return face_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    TallyParts parts_;
    Face& face_;
    Tally& core_;
    FaceCanvas& canvas_;
    FormHost host_;
    X11Desktop desktop_;
    QtAccessibility accessibility_;
    PlayerShell& shell_;
    FacePane* pane_ = nullptr;
    std::array<QComboBox*, 2> lists_{};
    bool shownNotPainted_ = false;

    void CreateControls();
    QComboBox* AddList(const ControlSpec& spec);
};

}  // namespace brine
