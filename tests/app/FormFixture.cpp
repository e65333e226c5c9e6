/*
 * Gives each form test its own copy of the sample folder, runs the real form in it, and offers
 * helpers to edit its files, click its face and read what it shows. SetUp builds the folder, but
 * the form exists only after Open, so a test can change files in between. Helpers that use the
 * form need Open first.
 */
#include "FormFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/ShownText.h"
#include "face/FormLayout.h"
#include "io/LineBuffer.h"

namespace brine::test {

namespace fs = std::filesystem;

void FormFixture::SetUp() {
    previousDir = fs::current_path();
    // A row of a case table is named "Case/Row": one folder, not a folder inside another.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    // The process id keeps test programs running at the same time out of each other's folders.
    dir =
        fs::temp_directory_path() / ("brinecount-form-" + std::to_string(::getpid()) + "-" + name);
    // A run that broke off may have left a folder of this name; copying over it would mix old
    // files in.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(BRINECOUNT_SAMPLE_DIR, dir, fs::copy_options::recursive);
    fs::create_directories(dir / ".state");
    fs::create_directories(dir / ".data");
    places.state = (dir / ".state").string();
    places.data = (dir / ".data").string();
    fs::create_directories(dir / ".config");
    places.config = (dir / ".config").string();
}

void FormFixture::TearDown() {
    form.reset();
    // The form is gone by now, and the folder is left before it is deleted, as some systems refuse
    // to remove a current folder.
    fs::current_path(previousDir);
    fs::remove_all(dir);
}

void FormFixture::Open() {
    // Entered before the form is built, so relative file names lead to the test's copy from the
    // start.
    fs::current_path(dir);
    form = std::make_unique<TForm10>(
        PlatformSeams{store, places, pictures, letters, keys, speaker, "\n", crypto});
    // Set before FormShow, so messages raised while the form opens are collected too.
    form->Host().SetBoxPresenter([this](const QString& text) { boxes.push_back(text); });
    form->FormShow();
    form->show();
}

std::string FormFixture::ReadFile(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Dated an hour back, as a file written before this moment would be: the tool takes it over
// at once instead of waiting for it to hold still.
void FormFixture::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

std::string FormFixture::DataValue(const std::string& marker) const {
    LineBuffer buffer;
    buffer.LoadText(ReadFile("KeelData.txt"));
    return buffer.Line(buffer.Find(marker) + 1);
}

void FormFixture::SetDataValue(const std::string& marker, const std::string& value) const {
    LineBuffer buffer;
    buffer.LoadText(ReadFile("KeelData.txt"));
    buffer.Replace(buffer.Find(marker) + 1, value);
    WriteFile("KeelData.txt", buffer.Text());
}

namespace {

QPoint Middle(const ControlSpec& c, int zoom) {
    // Halved in face pixels, then enlarged: left 10, width 21 and zoom 2 give (10 + 10) * 2 = 40.
    return QPoint((c.left + c.width / 2) * zoom, (c.top + c.height / 2) * zoom);
}

}  // namespace

QPoint FormFixture::PointAt(PictureId id) const {
    return Middle(*form->Shown().PictureOf(id).spec, form->Canvas().Zoom());
}

QPoint FormFixture::PointAt(LabelId id) const {
    for (const ControlSpec& c : FormLayout()) {
        if (c.kind == ControlKind::Label && c.id == static_cast<int>(id)) {
            return Middle(c, form->Canvas().Zoom());
        }
    }
    return {};
}

void FormFixture::Click(PictureId id, Qt::MouseButton button) {
    QTest::mouseClick(form->Pane(), button, {}, PointAt(id));
}

QString FormFixture::Caption(LabelId id) const {
    return ShownText(form->Shown().CaptionOf(id));
}

void FormFixture::Choose(ListId list, int position) {
    form->List(list)->setCurrentIndex(position);
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so it
    // is sent by hand.
    emit form->List(list)->activated(position);
}

QImage FormFixture::CorePicture() const {
    const PixelPicture& picture = form->Canvas().Picture();
    // This QImage only borrows the canvas's pixels, four bytes each; the conversion to another
    // format makes a copy that stays valid when the canvas is redrawn.
    return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                  picture.height, picture.width * 4, QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace brine::test
