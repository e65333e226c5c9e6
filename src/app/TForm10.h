// The Brinecount window on Linux: every control of the form's table at its place, and the few
// operations the core uses on them. What the player does is reported to the shell, which runs
// it; the form decides no rule.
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
#include "io/FileStore.h"
#include "face/FormControls.h"
#include "io/PlayerPlaces.h"
#include "shell/KeyBackend.h"
#include "shell/PlayerShell.h"
#include "shell/SettingsStore.h"

namespace brine {

// The system's pieces the window works over.
struct FormSeams {
    FileStore& store;
    SettingsStore& settings;
    PlayerPlaces& places;
    KeyBackend& keys;
    CueSpeaker& speaker;
};

class TForm10 : public QWidget, public FormControls {
  public:
    explicit TForm10(const FormSeams& seams);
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
    void ComboBox1Change();
    void ComboBox2Change();
    void Label4DblClick();

    // Shows the whole face enlarged ×1, ×2 or ×3, pixel for pixel.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }

    // FormControls
    void SetCaption(LabelId label, const std::string& text) override;
    std::string Caption(LabelId label) const override;
    void SetPictureVisible(PictureId picture, bool visible) override;
    void AssignPicture(PictureId target, PictureId source) override;
    void LoadPicture(PictureId target, const std::string& path) override;
    void CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) override;
    void SetShape(ShapeId shape, int height, int top) override;
    void ClearList(ListId list) override;
    void AppendToList(ListId list, const std::string& entry) override;
    int ListCount(ListId list) const override;
    int FindInList(ListId list, const std::string& text) const override;
    int ListPosition(ListId list) const override;
    void SetListPosition(ListId list, int position) override;
    std::string ListText(ListId list) const override;
    void Present() override;
    void OfferText(const std::string& text) override;

    PictureBox* Picture(PictureId id) const { return pictures_[static_cast<std::size_t>(id)]; }
    CaptionLabel* Label(LabelId id) const { return labels_[static_cast<std::size_t>(id)]; }
    OverflowBar* Shape(ShapeId id) const { return shapes_[static_cast<std::size_t>(id)]; }
    QComboBox* List(ListId id) const { return lists_[static_cast<std::size_t>(id)]; }
    FormHost& Host() { return host_; }
    PlayerShell& Shell() { return shell_; }
    const Tally& Core() const { return core_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    FileStore& store_;
    Tally core_;
    FormHost host_;
    X11Desktop desktop_;
    QtAccessibility accessibility_;
    PlayerShell shell_;
    QWidget* panel1_ = nullptr;
    std::array<PictureBox*, 23> pictures_{};
    std::array<CaptionLabel*, 4> labels_{};
    std::array<OverflowBar*, 2> shapes_{};
    std::array<QComboBox*, 2> lists_{};
    std::array<GaugeSpot*, 2> gauges_{};
    int zoom_ = 1;

    void CreateControls();
    // Every control that shows, named for assistive technology; the gauges get their places.
    void NameControls();
    PictureBox* AddPicture(PictureId id, const QRect& geometry, const QString& art,
                           const QString& hint);
    QComboBox* AddList(ListId id, const QRect& geometry, const QString& hint, const QColor& colour,
                       void (TForm10::*change)());
};

}  // namespace brine
