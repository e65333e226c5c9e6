// The window's fonts: a sans face metric-compatible with the form's Arial, at pixel heights.
#pragma once

#include <QFont>

namespace brine {

inline QFont FormFont(int pixelHeight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace brine
