#include "app/QtPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>

namespace brine {

namespace {

std::optional<PixelPicture> PictureOf(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PixelPicture picture{pixels.width(), pixels.height(), {}};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                          static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * picture.width,
                    pixels.constScanLine(y), static_cast<std::size_t>(picture.width) * 4);
    }
    return picture;
}

}  // namespace

std::optional<PixelPicture> QtPictures::BuiltIn(std::string_view name) const {
    return PictureOf(QImage(QStringLiteral(":/art/") +
                            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
                            QStringLiteral(".png")));
}

std::optional<PixelPicture> QtPictures::Decode(std::string_view bytes) const {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();  // from the header, before anything is decoded
    if (!PictureSizeTaken(size.width(), size.height())) {
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || !PictureSizeTaken(image.width(), image.height())) {
        return std::nullopt;
    }
    return PictureOf(image);
}

QImage ImageOf(const PixelPicture& picture) {
    if (picture.Empty()) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                  picture.height, picture.width * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace brine
