// The Brinecount window: every control at its place, the press convention of the picture
// buttons, the error box, and the operations the logic may use on the controls.
#pragma once

#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/CaptionLabel.h"
#include "app/ErrorBox.h"
#include "app/OverflowBar.h"
#include "app/PictureBox.h"
#include "battle/ErrorShowing.h"
#include "battle/Tally.h"
#include "command/PlayerAction.h"
#include "command/PollFollowUp.h"
#include "io/FormControls.h"
#include "io/PosixFileStore.h"

namespace brine {

class TForm10 : public QWidget, public FormControls {
  public:
    // `store` is the file system the tool works on; the real one when none is given.
    explicit TForm10(FileStore* store = nullptr);
    ~TForm10() override;

    // Window creation: the working folder is the current directory.
    void FormCreate();
    // The start-up sequence; an error ends it and is shown, and the timer then stays off.
    void FormShow();
    void FormClose();

    // Press convention of the eleven picture buttons.
    void Image4MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image4, button); }
    void Image5MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image5, button); }
    void Image6MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image6, button); }
    void Image7MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image7, button); }
    void Image8MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image8, button); }
    void Image9MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image9, button); }
    void Image10MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image10, button); }
    void Image11MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image11, button); }
    void Image12MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image12, button); }
    void Image19MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image19, button); }
    void Image23MouseDown(Qt::MouseButton button) { ButtonDown(PictureId::Image23, button); }
    void Image4MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image4, button); }
    void Image5MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image5, button); }
    void Image6MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image6, button); }
    void Image7MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image7, button); }
    void Image8MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image8, button); }
    void Image9MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image9, button); }
    void Image10MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image10, button); }
    void Image11MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image11, button); }
    void Image12MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image12, button); }
    void Image19MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image19, button); }
    void Image23MouseUp(Qt::MouseButton button) { ButtonUp(PictureId::Image23, button); }

    void ComboBox1Change();
    void ComboBox2Change();
    void Label4DblClick();
    void Timer1Timer();

    // The actions without the mouse run the handlers of the click: the press of the action's
    // button, then its release; the re-read runs the double click's routine on release.
    void PressAction(PlayerAction action);
    void ReleaseAction(PlayerAction action);
    // Press, a short hold that shows the pressed look, release. `reply` is called once the
    // action has run: with kOkReply, or with an error reply before the error box opens.
    void TapAction(PlayerAction action, std::function<void(std::string)> reply);
    // While an error box is open, the window takes no clicks, and no action either.
    bool TakesActions() const { return !errorBox_.IsOpen(); }

    // Shows the whole face enlarged ×1, ×2 or ×3, pixel for pixel.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }

    // Runs a handler; an error ends it and is shown in the error box.
    void Run(const std::function<void()>& handler);

    // Fills the menu of a right click outside the buttons; no menu while none is set.
    void SetMenuFiller(std::function<void(QMenu&)> filler) { fillMenu_ = std::move(filler); }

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

    PictureBox* Picture(PictureId id) const { return pictures_[Index(id)]; }
    CaptionLabel* Label(LabelId id) const { return labels_[static_cast<std::size_t>(id)]; }
    OverflowBar* Shape(ShapeId id) const { return shapes_[static_cast<std::size_t>(id)]; }
    QComboBox* List(ListId id) const { return lists_[static_cast<std::size_t>(id)]; }
    QTimer& Timer1() { return timer1_; }
    ErrorBox& Errors() { return errorBox_; }
    const Tally& Core() const { return core_; }
    Tally& MutableCore() { return core_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    static std::size_t Index(PictureId id) { return static_cast<std::size_t>(id); }

    std::unique_ptr<FileStore> ownStore_;
    FileStore& store_;
    Tally core_;
    ErrorBox errorBox_;
    QWidget* panel1_ = nullptr;
    std::array<PictureBox*, 23> pictures_{};
    std::array<CaptionLabel*, 4> labels_{};
    std::array<OverflowBar*, 2> shapes_{};
    std::array<QComboBox*, 2> lists_{};
    QTimer timer1_;
    // A poll at the moment content still being written may be taken, sooner than the tick.
    QTimer earlyPoll_;
    PollFollowUp followUp_;
    int zoom_ = 1;
    ErrorShowing errorShowing_;
    std::function<void(QMenu&)> fillMenu_;
    // Told a failing handler's error before its box opens; set while an action runs for a
    // client that waits for the outcome.
    std::function<void(const std::string&)> failureWitness_;

    void CreateControls();
    PictureBox* AddPicture(PictureId id, const QRect& geometry, const QString& art);
    void AddButton(PictureId id, const QRect& geometry, const QString& art, const QString& hint);
    QComboBox* AddList(ListId id, const QRect& geometry, const QString& hint, const QColor& colour,
                       void (TForm10::*change)());

    // After every poll: arms the early poll, answers the re-reads that wait for the file.
    void FollowUpPoll();

    void ButtonDown(PictureId id, Qt::MouseButton button);
    // Shows the button again, then runs its action; other mouse buttons do nothing.
    void ButtonUp(PictureId id, Qt::MouseButton button);
};

}  // namespace brine
