#include "battle/StartUp.h"

#include "io/WorkDir.h"

namespace brine {

namespace {

// The place in the vessel lists (both hold the same entries) of the entry equal to `name`,
// letter case ignored; else the first entry, or none in an empty list.
int PositionOf(const FormControls& form, const std::string& name) {
    const int found = form.FindInList(ListId::ComboBox1, name);
    return found >= 0 ? found : (form.ListCount(ListId::ComboBox1) > 0 ? 0 : -1);
}

}  // namespace

void RunStartUpSequence(const StartUpParts& p) {
    p.buffer.Clear();
    p.files.Load(p.buffer, PathIn(p.state.WorkDir, std::string(kConfigFileName)));
    p.table.ReadVesselTable(p.buffer);
    p.state.Options.fill(false);
    p.dataFile.LoadOrCreateDataFile();
    p.form.SetShape(ShapeId::Shape1, 0, 32);
    p.form.SetShape(ShapeId::Shape2, 0, 32);
    p.state.Reset();
    p.form.AssignPicture(PictureId::Image4, PictureId::Image16);
    p.table.FillVesselLists(p.form);
    p.form.SetListPosition(ListId::ComboBox1, PositionOf(p.form, p.state.Home.VesselName));
    p.selection.ChooseOwnVessel();
    p.form.SetListPosition(ListId::ComboBox2, PositionOf(p.form, p.state.Enemy.VesselName));
    p.selection.ChooseEnemyVessel();
}

}  // namespace brine
