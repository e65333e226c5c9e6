// The Brinecount window on Linux: every control of the form's table at its place, each drawing
// what the core's face holds for it, the lists mirroring the face's. What the player does is
// reported to the shell, which runs it; the form decides no rule and holds no state the core
// reads.
#pragma once

#include <QComboBox>
#include <QWidget>
#include <array>
#include <memory>

#include "app/CaptionLabel.h"
#include "app/FormHost.h"
#include "app/GaugeSpot.h"
#include "app/OverflowBar.h"
#include "app/PictureBox.h"
#include "app/QtAccessibility.h"
#include "app/X11Desktop.h"
#include "battle/Tally.h"
#include "face/Face.h"
#include "face/FaceView.h"
#include "shell/KeyBackend.h"
#include "shell/PlayerShell.h"
#include "shell/TallyParts.h"

namespace brine {

class TForm10 : public QWidget, public FaceView {
  public:
    // Over the system's pieces: the core is made of them.
    explicit TForm10(const PlatformSeams& seams);
    ~TForm10() override;

    // Window creation: the working folder is the current directory.
    void FormCreate();
    // The start-up sequence; an error ends it and is shown, and the poll then stays off.
    void FormShow();
    void FormClose();

    // The press convention of the eleven picture buttons: the left button presses and
    // releases, others do nothing.
    void ImageMouseDown(PictureId id, Qt::MouseButton button);
    void ImageMouseUp(PictureId id, Qt::MouseButton button);
    // A vessel chosen in a list's drop-down.
    void ComboBox1Change(int position);
    void ComboBox2Change(int position);
    void Label4DblClick();

    // Shows the whole face enlarged ×1, ×2 or ×3, pixel for pixel.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }

    // FaceView
    void Changed(const FaceChange& change) override;
    void Present() override;
    void OfferText(const std::string& text) override;

    PictureBox* Picture(PictureId id) const { return pictures_[static_cast<std::size_t>(id)]; }
    CaptionLabel* Label(LabelId id) const { return labels_[static_cast<std::size_t>(id)]; }
    OverflowBar* Shape(ShapeId id) const { return shapes_[static_cast<std::size_t>(id)]; }
    QComboBox* List(ListId id) const { return lists_[static_cast<std::size_t>(id)]; }
    FormHost& Host() { return host_; }
    PlayerShell& Shell() { return shell_; }
    const Tally& Core() const { return core_; }
    const Face& Shown() const { return face_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    TallyParts parts_;
    Face& face_;
    Tally& core_;
    FormHost host_;
    X11Desktop desktop_;
    QtAccessibility accessibility_;
    PlayerShell& shell_;
    QWidget* panel1_ = nullptr;
    std::array<PictureBox*, 23> pictures_{};
    std::array<CaptionLabel*, 4> labels_{};
    std::array<OverflowBar*, 2> shapes_{};
    std::array<QComboBox*, 2> lists_{};
    std::array<GaugeSpot*, 2> gauges_{};
    Face::Picture lockPicture_;  // the lock mark, drawn above every control while locked
    PictureBox* lockMark_ = nullptr;
    int zoom_ = 1;
    bool shownNotPainted_ = false;

    void CreateControls();
    // Every control that shows, named for assistive technology; the gauges get their places.
    void NameControls();
    PictureBox* AddPicture(PictureId id, const QRect& geometry, const QString& hint);
    QComboBox* AddList(ListId id, const QRect& geometry, const QString& hint, const QColor& colour);
    void MirrorList(ListId id, ListEdit edit);
};

}  // namespace brine
