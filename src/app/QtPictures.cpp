#include "app/QtPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstring>

namespace brine {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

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

// The bytes' own image, or a null one when they hold none or its size is refused. A PNG is read
// by Qt's own handler: asked to guess, Qt first loads every image plugin (and libjpeg with one)
// to ask each whether it can read the bytes.
QImage Read(QIODevice& device) {
    QImageReader reader(&device);
    if (device.peek(static_cast<qint64>(kPngSignature.size())) ==
        QByteArrayView(kPngSignature.data(), static_cast<qsizetype>(kPngSignature.size()))) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    const QSize size = reader.size();  // from the header, before anything is decoded
    if (!PictureSizeTaken(size.width(), size.height())) {
        return {};
    }
    QImage image;
    if (!reader.read(&image) || !PictureSizeTaken(image.width(), image.height())) {
        return {};
    }
    return image;
}

}  // namespace

QImage BuiltInImage(std::string_view name) {
    QFile file(QStringLiteral(":/art/") +
               QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
               QStringLiteral(".png"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return Read(file);
}

std::optional<PixelPicture> QtPictures::BuiltIn(std::string_view name) const {
    return PictureOf(BuiltInImage(name));
}

std::optional<PixelPicture> QtPictures::Decode(std::string_view bytes) const {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return PictureOf(Read(buffer));
}

QImage ImageOf(const PixelPicture& picture) {
    if (picture.Empty()) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                  picture.height, picture.width * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace brine
