// A real window (offscreen) working in a fresh folder made from the sample folder.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeKeyBackend.h"
#include "FolderPlaces.h"
#include "RecordingSpeaker.h"
#include "app/QtPictures.h"
#include "app/QtTextPainter.h"
#include "app/TForm10.h"
#include "io/NativeCrypto.h"
#include "io/PosixFileStore.h"

namespace brine::test {

class FormFixture : public testing::Test {
  protected:
    std::filesystem::path dir;
    std::filesystem::path previousDir;
    PosixFileStore store;
    FolderPlaces places;
    FakeKeyBackend keys;
    RecordingSpeaker speaker;
    NativeCrypto crypto;
    QtPictures pictures;
    QtTextPainter letters;
    std::unique_ptr<TForm10> form;
    std::vector<QString> boxes;  // texts of the error boxes shown

    void SetUp() override;
    void TearDown() override;

    // Makes the window in the folder (FormCreate takes the current directory) and runs the
    // start-up sequence.
    void Open();
    std::string ReadFile(const std::string& name) const;
    // Writes a file as another program did a while ago.
    void WriteFile(const std::string& name, const std::string& bytes) const;
    // The line after `marker` in KeelData.txt.
    std::string DataValue(const std::string& marker) const;
    void SetDataValue(const std::string& marker, const std::string& value) const;

    // Where the player points at a control: the middle of its place, at the window's zoom.
    QPoint PointAt(PictureId id) const;
    QPoint PointAt(LabelId id) const;
    void Click(PictureId id, Qt::MouseButton button = Qt::LeftButton);
    bool Shown(PictureId id) const { return form->Shown().PictureOf(id).shown; }
    const BattleState& State() const { return form->Core().State(); }
    QString Caption(LabelId id) const;
    // A vessel chosen in a list as the player chooses it.
    void Choose(ListId list, int position);
    // The core's picture, as an image of the same pixels.
    QImage CorePicture() const;
};

}  // namespace brine::test
