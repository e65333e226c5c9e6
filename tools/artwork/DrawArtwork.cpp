// Draws every picture of the window, the icon and the sample portraits, and writes them as PNG
// (and one sample portrait as BMP). To redraw a picture, change it here and run:
//   cmake --build build --target draw-artwork && build/tools/artwork/draw-artwork assets/art
//   sample/images
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

// File-scope colours shared by the functions below. Changing one recolours several pictures at
// once: kOrange, for instance, is in both boards, the mode buttons and the background.
const QColor kOrange(0xE0, 0x8A, 0x1E);
const QColor kYellow(0xF5, 0xD5, 0x3A);
const QColor kWood(0x5A, 0x3A, 0x1E);
const QColor kWoodLight(0x8A, 0x5E, 0x32);
const QColor kBrass(0xC8, 0xA0, 0x48);
const QColor kSea(0x0B, 0x1E, 0x33);

// The fill is needed because a new QImage holds uninitialised pixels. Callers that paint one
// column and one row less than the size rely on the black default for the right and bottom margin.
QImage Blank(int w, int h, QColor fill = Qt::black) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// The size is in pixels, not points, so the captions do not change with the screen's resolution.
// If the family is not installed Qt substitutes another, and the lettering then differs.
QFont Font(int pixels, bool bold = true) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A small plaque button: bevelled face, a caption or a glyph. `pressed` draws the sunk look.
void Plaque(QPainter& p, QRect r, QColor face, const QString& text, QColor ink, bool pressed) {
    // Pen, font and render hints changed here are put back at the end, so Background can keep
    // drawing with its own state after a call.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The bevel colours derive from this already darkened base. A raised plaque has light top and
    // left edges and dark bottom and right ones; a pressed plaque swaps them, which makes it look
    // sunk.
    const QColor base = pressed ? face.darker(160) : face;
    p.fillRect(r, base);
    p.setPen(pressed ? base.darker(170) : base.lighter(150));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // These two lines come second and so own the bottom-left and top-right corners, which both
    // pairs of lines touch.
    p.setPen(pressed ? base.lighter(140) : base.darker(190));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!text.isEmpty()) {
        p.setRenderHint(QPainter::TextAntialiasing, true);
        // The height is that of the reduced rectangle DrawButton passes: "Ram", 14 high in the
        // table, arrives as 13 and gets 9 pixels, while "Reset", 13 high, arrives as 12 and gets
        // 8.
        p.setFont(Font(r.height() >= 13 ? 9 : 8));
        p.setPen(pressed ? ink.darker(140) : ink);
        p.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, text);
    }
    p.restore();
}

void CannonBall(QPainter& p, QPointF centre, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The highlight sits a third of the radius up and to the left. Beyond the gradient's end the
    // last colour continues, so the far lower right rim stays at the darkest tone.
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, QColor(0x9A, 0x9A, 0xA0));
    shine.setColorAt(1, QColor(0x10, 0x10, 0x14));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// The outline has a flat base, two shoulders and a peak at half the width, all as fractions of
// `r`, so the shape scales with the rectangle.
void Rock(QPainter& p, QRectF r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.35);
    path.lineTo(r.left() + r.width() * 0.5, r.top());
    path.lineTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.3);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(QColor(0x8C, 0x84, 0x78));
    p.drawPath(path);
    p.restore();
}

struct Button {
    const char* name;
    // Also gives the size of the button's own picture, including one column and one row at the
    // right and bottom that DrawButton leaves unpainted.
    QRect rect;  // place in the background
    QColor face;
    const char* caption;
    int glyph;  // 0 text, 1 ball, 2 rock
};

// Both Background and main walk this table, so a button's sunk look and its separate raised
// picture keep the same size and face. The numbers missing between image12 and image23 are written
// by main from other functions.
const Button kButtons[] = {
    {"image6", QRect(90, 32, 33, 11), kBrass, "Score", 0},
    {"image7", QRect(69, 35, 17, 14), QColor(0x1C, 0x6E, 0x78), "", 1},
    {"image8", QRect(127, 35, 17, 14), QColor(0x8A, 0x22, 0x22), "", 1},
    {"image9", QRect(69, 50, 17, 14), QColor(0x1C, 0x6E, 0x78), "", 2},
    {"image10", QRect(127, 50, 17, 14), QColor(0x8A, 0x22, 0x22), "", 2},
    {"image11", QRect(88, 45, 37, 14), kWoodLight, "Ram", 0},
    {"image12", QRect(92, 74, 29, 13), QColor(0x60, 0x60, 0x68), "Reset", 0},
    {"image19", QRect(88, 61, 16, 11), QColor(0x1C, 0x6E, 0x78), "-1", 0},
    {"image23", QRect(109, 61, 16, 11), QColor(0x8A, 0x22, 0x22), "-1", 0},
};

void DrawButton(QPainter& p, const Button& b, QPoint at, bool pressed) {
    // A 17 × 14 entry is painted as 16 × 13, leaving the last column and row as they were.
    const QRect r(at, b.rect.size() - QSize(1, 1));
    Plaque(p, r, b.face, b.caption, Qt::white, pressed);
    const int shift = pressed ? 1 : 0;
    // QRectF gives the true middle: for 16 × 13 at the origin that is (8, 6.5), where
    // QRect::center would round to (7, 6). The glyph moves by the same pixel as a pressed caption
    // does in Plaque.
    const QPointF centre = QRectF(r).center() + QPointF(shift, shift);
    if (b.glyph == 1) {
        CannonBall(p, centre, 4.2);
    } else if (b.glyph == 2) {
        Rock(p, QRectF(centre.x() - 6, centre.y() - 4, 12, 8));
    }
}

QImage ButtonPicture(const Button& b) {
    QImage image = Blank(b.rect.width(), b.rect.height());
    QPainter p(&image);
    DrawButton(p, b, QPoint(0, 0), false);
    return image;
}

// The plaque is 15 × 12 in a 16 × 13 picture. Background draws its sunk mode plaques at that same
// size with literal numbers, so the two must be changed together.
QImage ModeButton(const QString& letters, bool highlighted) {
    QImage image = Blank(16, 13);
    QPainter p(&image);
    Plaque(p, QRect(0, 0, 15, 12), highlighted ? kYellow : kOrange, letters, Qt::black, false);
    return image;
}

QImage Background() {
    QImage image = Blank(213, 89);
    QPainter p(&image);
    QLinearGradient sea(0, 0, 0, 89);
    sea.setColorAt(0, kSea);
    sea.setColorAt(1, Qt::black);
    p.fillRect(image.rect(), sea);
    // Wooden rails between the columns and around the readouts.
    p.fillRect(QRect(67, 14, 79, 19), kWood);
    p.setPen(kWoodLight);
    // An outline one pixel wide covers one more column and row than its rectangle, so 78 × 18 here
    // exactly edges the 79 × 19 fill above.
    p.drawRect(QRect(67, 14, 78, 18));
    p.fillRect(QRect(106, 15, 2, 17), kWoodLight);
    // Gauge wells, frames for the boards that the redraws paint.
    p.setPen(kBrass);
    // The outline takes 27 × 62 pixels and leaves 25 × 60 inside, the size of the area
    // SwordFightBoard paints within its black margin.
    p.drawRect(QRect(40, 2, 26, 61));
    // This frame's left edge is column 145, also the right edge of the wooden rail, so it must be
    // drawn after the rail to stay unbroken.
    p.drawRect(QRect(145, 2, 26, 61));
    // Portrait frames.
    p.drawRect(QRect(3, 17, 34, 36));
    // Each portrait frame leaves 33 × 35 pixels inside, which is the size Portrait draws.
    p.drawRect(QRect(175, 17, 34, 36));
    // Pressed looks of every picture button at its place.
    for (const Button& b : kButtons) {
        // Buttons come after the rails because image6 starts on row 32, the rail's bottom edge,
        // and has to cover it.
        DrawButton(p, b, b.rect.topLeft(), true);
    }
    // The face is darkened twice, by 1.5 here and by 1.6 in Plaque, so its brightness drops to
    // about 1/2.4 of kOrange.
    Plaque(p, QRect(68, 1, 15, 12), kOrange.darker(150), "SF", Qt::black, true);
    Plaque(p, QRect(129, 1, 15, 12), kOrange.darker(150), "Rb", Qt::black, true);
    return image;
}

// The striped green field behind the blocks and rows, rows `from` to `to` (exclusive).
void GreenStripes(QPainter& p, int from, int to) {
    // Halving y makes bands two rows high, counted from the picture's top and not from `from`.
    // Starting at 30, rows 30 and 31 are dark and 32 and 33 light; starting at 1, the first light
    // band is a single row.
    for (int y = from; y < to; ++y) {
        p.fillRect(QRect(1, y, 23, 1),
                   (y / 2) % 2 ? QColor(0x1E, 0x6A, 0x2A) : QColor(0x2A, 0x82, 0x36));
    }
}

// Sword-fight board: orange frame, black strip, orange line, the dark blue Sink field (the 20
// rows the overflow bar fills) and the striped green field behind the 6 × 6 blocks.
QImage SwordFightBoard() {
    QImage image = Blank(26, 61);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 25, 60), kOrange);
    p.fillRect(QRect(1, 1, 23, 58), Qt::black);
    p.fillRect(QRect(1, 9, 23, 1), kOrange);
    p.fillRect(QRect(1, 10, 23, 20), QColor(0x0A, 0x16, 0x5A));
    // The end is exclusive: the stripes stop at row 58 and leave row 59 as the bottom of the
    // orange frame.
    GreenStripes(p, 30, 59);
    p.setFont(Font(7));
    p.setPen(QColor(0x6C, 0x86, 0xD8));
    p.drawText(QRect(1, 12, 23, 14), Qt::AlignCenter, "Sink");
    p.setPen(QColor(0xB8, 0xE8, 0xA8));
    p.drawText(QRect(1, 33, 23, 10), Qt::AlignCenter, "SF");
    p.drawText(QRect(1, 44, 23, 10), Qt::AlignCenter, "Dmg");
    return image;
}

// Rumble board: orange frame around the striped green field of the six rows, black below.
QImage RumbleBoard() {
    QImage image = Blank(26, 61);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 25, 32), kOrange);
    // Rows 1 to 30 make six rows of 5 pixels, the height of RumbleRowPicture, and row 31 stays
    // orange.
    GreenStripes(p, 1, 31);
    p.setFont(Font(7));
    p.setPen(QColor(0xB8, 0xE8, 0xA8));
    p.drawText(QRect(1, 5, 23, 10), Qt::AlignCenter, "RB");
    p.drawText(QRect(1, 16, 23, 10), Qt::AlignCenter, "Dmg");
    return image;
}

// One block: a grey tile, light top and left edges, dark bottom and right edges.
QImage Block() {
    QImage image = Blank(4, 5, QColor(0x98, 0x98, 0x98));
    for (int x = 0; x < 4; ++x) {
        image.setPixelColor(x, 0, QColor(0xE0, 0xE0, 0xE0));
        image.setPixelColor(x, 4, QColor(0x40, 0x40, 0x40));
    }
    for (int y = 0; y < 5; ++y) {
        image.setPixelColor(0, y, QColor(0xE0, 0xE0, 0xE0));
        image.setPixelColor(3, y, QColor(0x40, 0x40, 0x40));
    }
    // The column loop has just turned this corner light, over the dark bottom edge. Setting it
    // back makes the bottom edge dark along its full width, and the top-right corner is dark
    // already.
    image.setPixelColor(0, 4, QColor(0x40, 0x40, 0x40));
    return image;
}

QImage RumbleRowPicture(bool lowest) {
    QImage image = Blank(24, 5, QColor(0xC0, 0x5A, 0x1A));
    for (int x = 0; x < 24; ++x) {
        image.setPixelColor(x, 0, QColor(0xF0, 0x9A, 0x4A));
        image.setPixelColor(x, 4, QColor(0x50, 0x20, 0x08));
    }
    if (lowest) {
        // Three marks, two pixels wide, on the middle row are the sole difference between the two
        // row pictures.
        for (int x : {5, 11, 17}) {
            image.setPixelColor(x, 2, QColor(0xFF, 0xF0, 0xC0));
            image.setPixelColor(x + 1, 2, QColor(0xFF, 0xF0, 0xC0));
        }
    }
    return image;
}

QImage Wheel(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(size / 2.0, size / 2.0);
    // All measures are fractions of `size`, so one drawing serves 16, 32 and 256 pixels. The order
    // matters: the rim crosses over the spokes, and the hub covers the point where they meet.
    const qreal outer = size * 0.34;
    QPen spoke(kWoodLight, size / 10.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(spoke);
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        p.drawLine(c, c + QPointF(qCos(a), qSin(a)) * (size * 0.47));
    }
    p.setPen(QPen(kWood, size / 9.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, outer, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrass);
    p.drawEllipse(c, size * 0.11, size * 0.11);
    return image;
}

QImage Portrait(QColor hull, QColor sail, int masts) {
    QImage image = Blank(33, 35, kSea);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Water fills rows 26 to 34 before the hull is drawn from 24 to 30, so the hull appears to sit
    // in it.
    p.fillRect(QRect(0, 26, 33, 9), QColor(0x14, 0x3C, 0x64));
    QPainterPath body;
    body.moveTo(3, 24);
    body.lineTo(30, 24);
    body.lineTo(26, 30);
    body.lineTo(7, 30);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(hull);
    p.drawPath(body);
    for (int m = 0; m < masts; ++m) {
        // The division is between integers: one mast stands at 16, two at 16 and 24, three at 8,
        // 16 and 24. A fourth would land at 32, beyond the hull, which ends at 30.
        const int x = 16 + (m - (masts - 1) / 2) * 8;
        p.fillRect(QRect(x, 5, 1, 19), QColor(0x30, 0x20, 0x10));
        p.setBrush(sail);
        p.drawRect(QRect(x - 5, 7, 10, 6));
        p.drawRect(QRect(x - 4, 14, 8, 6));
    }
    return image;
}

bool Save(const QImage& image, const QString& path) {
    // Qt picks the format from the path's suffix, which is how cutter.bmp becomes a BMP. Missing
    // folders are not created; the save fails instead.
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The sample folder's portraits: one BMP among them shows that both formats load.
struct PortraitLook {
    QColor hull;
    QColor sail;
    int masts;
    // Carries its suffix, unlike Button::name, to which main adds ".png".
    const char* file;
};

const PortraitLook kPortraits[] = {
    {QColor(0x8A, 0x5E, 0x32), Qt::white, 1, "sloop.png"},
    {QColor(0x6A, 0x4A, 0x2A), QColor(0xF0, 0xE8, 0xD0), 1, "cutter.bmp"},
    {QColor(0x7A, 0x3A, 0x1A), QColor(0xE8, 0xE0, 0xC0), 2, "brig.png"},
    {QColor(0x30, 0x30, 0x38), QColor(0xD8, 0xD0, 0xB8), 2, "warbrig.png"},
    {QColor(0x8A, 0x6A, 0x2A), QColor(0xF0, 0xF0, 0xE0), 3, "galleon.png"},
    {QColor(0x22, 0x22, 0x44), Qt::white, 3, "frigate.png"},
    {QColor(0x40, 0x10, 0x10), QColor(0x20, 0x20, 0x20), 2, "kraken.png"},
};

}  // namespace

int main(int argc, char** argv) {
    // Must exist before any text is drawn, since Qt's fonts need the application object. It also
    // removes the options it recognises from argc, so the check below counts what remains.
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw-artwork ART_DIR PORTRAIT_DIR\n");
        return 2;
    }
    const QDir art(argv[1]);
    const QDir portraits(argv[2]);
    bool ok = Save(Background(), art.filePath("image1.png"));
    for (const Button& b : kButtons) {
        // Save stands left of && so that it still runs after an earlier failure: the remaining
        // pictures are written, and one failure is enough to make the exit code 1.
        ok = Save(ButtonPicture(b), art.filePath(QString(b.name) + ".png")) && ok;
    }
    ok = Save(ModeButton("SF", false), art.filePath("image15.png")) && ok;
    ok = Save(ModeButton("SF", true), art.filePath("image16.png")) && ok;
    ok = Save(ModeButton("Rb", false), art.filePath("image17.png")) && ok;
    ok = Save(ModeButton("Rb", true), art.filePath("image18.png")) && ok;
    ok = Save(SwordFightBoard(), art.filePath("image13.png")) && ok;
    ok = Save(RumbleBoard(), art.filePath("image22.png")) && ok;
    ok = Save(Block(), art.filePath("image14.png")) && ok;
    ok = Save(RumbleRowPicture(true), art.filePath("image20.png")) && ok;
    ok = Save(RumbleRowPicture(false), art.filePath("image21.png")) && ok;
    ok = Save(Wheel(32), art.filePath("wheel32.png")) && ok;
    ok = Save(Wheel(16), art.filePath("wheel16.png")) && ok;
    ok = Save(Wheel(256), art.filePath("brinecount.png")) && ok;
    for (const PortraitLook& p : kPortraits) {
        ok = Save(Portrait(p.hull, p.sail, p.masts), portraits.filePath(p.file)) && ok;
    }
    return ok ? 0 : 1;
}
