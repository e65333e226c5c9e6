// The small padlock a locked tally shows in its top-right corner, over the background where
// no control lies, so it cannot be taken for a button. An unlocked tally shows none.
#pragma once

#include "face/FormControls.h"
#include "face/PixelPicture.h"

namespace brine {

// Where the mark stands on the face.
inline constexpr PixelRect kLockMarkArea{205, 3, 212, 12};

// The mark's pixels, premultiplied; transparent around the padlock.
const PixelPicture& LockMarkPicture();

}  // namespace brine
