// The whole face composed into one picture at the window's zoom: the pictures in the order of
// the form's table, the overflow bars, the captions (their letters through the system's
// TextPainter) and the lock mark. Told of each part of the face that changed, it composes only
// those parts again and tells the window which rectangles to copy to the screen. Only the two
// lists are not in it: they are the windows' native lists.
#pragma once

#include <vector>

#include "face/Face.h"
#include "face/FaceScreen.h"
#include "face/FaceView.h"
#include "face/PixelPicture.h"
#include "face/TextPainter.h"

namespace brine {

class FaceCanvas : public FaceView {
  public:
    FaceCanvas(const Face& face, TextPainter& text);

    // The window that shows the picture from now on; nullptr for none.
    void ShowOn(FaceScreen* screen);
    // The whole picture at this zoom from now on (1 to the largest the settings allow).
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }

    // The picture now, every change composed: 32-bit premultiplied pixels, top row first, the
    // face's size times the zoom.
    const PixelPicture& Picture();
    // The face at ×1, every change composed.
    const PixelPicture& Base();

    // FaceView
    void Changed(const FaceChange& change) override;
    void Present() override;
    void OfferText(const std::string& text) override;

  private:
    const Face& face_;
    TextPainter& text_;
    FaceScreen* screen_ = nullptr;
    int zoom_ = 1;
    PixelPicture base_;               // at ×1
    PixelPicture zoomed_;             // at the zoom
    std::vector<PixelRect> pending_;  // at ×1: changed, not composed yet

    void Invalidate(PixelRect area);
    void ComposePending();
    void Compose(PixelRect area);
    void Enlarge(PixelRect area);
};

// The same rectangle `zoom` times larger.
PixelRect Zoomed(PixelRect area, int zoom);

}  // namespace brine
