// The phone and tablet scenes carry every object that the match screen looks up, under the names
// and paths it looks them up by, in every edition.

#include "layout_fixture.h"

namespace layout_test {
namespace {

// Each path must exist in all three editions on both phone and tablet, six worlds in total, so an
// object found on only one of the two belongs in the tablet or phone branch of the test instead.
// The last entries, such as "1_bonus", hold no slash and are therefore looked up by World::find
// alone.
const char* const kPaths[] = {
    "Main Camera",
    "Canvas/Games List/Tab/Text",
    "Canvas/Effects/Vantor Effect",
    "Canvas/Effects/Straight Effect",
    "Canvas/Effects/Particle Star",
    "Canvas/Effects/Video Finger",
    "Canvas/Popups Layer",
    "Canvas/Topmost Layer/FPS",
    "Loading Layer",
    "GameField/Background",
    "GameField/Moves Progress/Fill Area/Fill",
    "GameField/Top Panels Bkg/Menu Bkg",
    "GameField/Top Panels Bkg/Players Bkg",
    "GameField/GameField Container/Menu Section/Bkg",
    "GameField/GameField Container/Menu Section/Purple Thing",
    "GameField/GameField Container/Menu Section/New Game Button/Icon",
    "GameField/GameField Container/Menu Section/New Game Button/Text",
    "GameField/GameField Container/Menu Section/Br Icon",
    "GameField/GameField Container/Menu Section/Br Amount",
    "GameField/GameField Container/Menu Section/Ch Icon",
    "GameField/GameField Container/Menu Section/Ch Amount",
    "GameField/GameField Container/Fixed Container/Players Section/Bkg",
    "GameField/GameField Container/Fixed Container/Players Section/Player Info/Player Name",
    "GameField/GameField Container/Fixed Container/Players Section/Rival Info/Rival Name",
    "GameField/GameField Container/Fixed Container/Players Section/Rival Info/Rival Level",
    "GameField/GameField Container/Fixed Container/Players Section/Player Score",
    "GameField/GameField Container/Fixed Container/Players Section/Rival Score",
    "GameField/GameField Container/Fixed Container/Players Section/Timer/Bkg",
    "GameField/GameField Container/Fixed Container/Players Section/Timer/Circle",
    "GameField/GameField Container/Fixed Container/Players Section/Timer/Text",
    "GameField/GameField Container/Fixed Container/Players Section/Forfeit Button",
    "GameField/GameField Container/Fixed Container/Table Section/Grid/Upper Subtotal/Title",
    "GameField/GameField Container/Fixed Container/Table Section/Grid/Bonus/Tip",
    "GameField/GameField Container/Fixed Container/Table Section/Grid/Lower Total/Title",
    "GameField/GameField Container/Fixed Container/Table Section/Grid/5_of_kind/Star/Normal",
    "GameField/GameField Container/Fixed Container/Table Section/Grid/large_straight/Star/Active",
    "GameField/GameField Container/Fixed Container/Dice Section/Dice Place/Die 1/Background",
    "GameField/GameField Container/Fixed Container/Dice Section/Dice Place/Die 5/Checkmark",
    "GameField/GameField Container/Fixed Container/Dice Section/Play Button/Text",
    "GameField/GameField Container/Fixed Container/Dice Section/Roll Button/Count",
    "GameField/GameField Container/Fixed Container/Dice Section/Roll Button/Roll Title",
    "GameField/GameField Container/Fixed Container/Dice Section/Buy BR Button",
    "GameField/GameField Container/Fixed Container/Dice Section/Video For BR Button/Text",
    "GameField/GameField Container/Fixed Container/Dice Section/Reset Turn Button",
    "GameField/GameField Container/Fixed Container/Dice Section/Fifth Roll Button/Frame",
    "GameField/GameField Container/Fixed Container/Dice Section/Dice Place/Your Move Tip",
    "GameField/GameField Container/Fixed Container/Info Section/Title/Left Star",
    "GameField/GameField Container/Fixed Container/Info Section/Invitation Name",
    "1_upper_subtotal",
    "2_upper_subtotal",
    "1_bonus",
    "2_bonus",
    "1_lower_total",
    "2_lower_total",
};

// Paths relative to one table row. The test joins each to the grid path and a cell name, so every
// row has to carry all ten, bonus rows or not.
const char* const kRowParts[] = {
    "Title",
    "Player Points/Score",
    "Player Points/Background",
    "Player Bonus/Text",
    "Rival Score",
    "Rival Bonus/Text",
    "Player Last Move",
    "Rival Last Move",
    "Bkg",
    "Line",
};

// The object at a path, shown or hidden below its first name.
engine::Node* reach(engine::World& world, const std::string& path) {
    // Without a slash this is npos, and substr(0, npos) is then the whole path: the loop below is
    // skipped and the find result is returned as it is.
    std::size_t slash = path.find('/');
    engine::Node* node = world.find(path.substr(0, slash));
    // A missing step leaves the node null and stops the walk, so a break anywhere along the path
    // gives the same null as a missing last object.
    while (node != nullptr && slash != std::string::npos) {
        std::size_t next = path.find('/', slash + 1);
        // The piece between two slashes. For "GameField/Top Panels Bkg/Menu Bkg" the slashes are
        // at 9 and 24, so the first round takes 24 - 9 - 1 = 14 characters from index 10, "Top
        // Panels Bkg". On the last piece there is no next slash, and npos takes the rest of the
        // string.
        node = node->childNamed(path.substr(
            slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
        // On the last piece this becomes npos, which ends the loop with the node just reached.
        slash = next;
    }
    return node;
}

TEST(ScenePaths, EveryLookedUpObjectIsThereOnPhonesAndTablets) {
    for (core::ReskinVersion edition :
         {core::ReskinVersion::Blue, core::ReskinVersion::Green, core::ReskinVersion::Quillmoor}) {
        for (bool tablet : {false, true}) {
            // The checks below print only a path. This adds the device and the edition's enum
            // value, without which a failure could not be tied to one of the six runs.
            SCOPED_TRACE(std::string(tablet ? "tablet " : "phone ") +
                         std::to_string(static_cast<int>(edition)));
            // Built anew for each combination, since the options choose the scene and edition; the
            // world reference below is good only as long as this run lives.
            LayoutRun run(options(tablet, edition));
            engine::World& world = run.app().world();
            // EXPECT rather than ASSERT, so that one run reports every missing path and not just
            // the first.
            for (const char* path : kPaths) EXPECT_NE(reach(world, path), nullptr) << path;
            // The trailing slash matters: cell names and row parts are appended to it directly.
            const std::string grid =
                "GameField/GameField Container/Fixed Container/Table Section/Grid/";
            // The rows come from the field's own cell names, so a row added there is checked here
            // with no change to the test. An empty list would check nothing.
            for (const std::string& id : run.field().cellNames)
                for (const char* part : kRowParts)
                    EXPECT_NE(reach(world, grid + id + "/" + part), nullptr) << id << "/" << part;
            for (int k = 1; k <= 6; ++k) {
                // For k = 3 the path ends in "upper_3s/Die_3s". Only the six upper rows are asked
                // for such a die.
                const std::string n = std::to_string(k);
                EXPECT_NE(reach(world, grid + "upper_" + n + "s/Die_" + n + "s"), nullptr) << k;
            }
            // The twins stand beside their Blue objects.
            EXPECT_NE(reach(world, "Players Section/QM Forfeit Button"), nullptr);
            // Checked in each edition, not just in Quillmoor.
            EXPECT_NE(reach(world, "GameField/QM Background"), nullptr);
            if (!tablet) {
                // This path starts partway down the tree, at a button that kPaths reaches through
                // GameField and the Menu Section, so the first name need not be a root object.
                EXPECT_NE(reach(world, "New Game Button/QM Icon"), nullptr);
                EXPECT_NE(reach(world, "Dice Section/QM Bkg"), nullptr);
            } else {
                // These four are asked of the tablet scene alone; nothing here requires them to be
                // absent on phones.
                EXPECT_NE(reach(world, "Menu Section/Star Icon/Level"), nullptr);
                EXPECT_NE(reach(world, "Menu Section/Promo1/Timer"), nullptr);
                EXPECT_NE(reach(world, "Player Info/Player Exp/Player Level"), nullptr);
                EXPECT_NE(reach(world, "Fixed Container/Table Border"), nullptr);
            }
            // The moves progress reaches 26.
            EXPECT_NE(world.find("GameField/Moves Progress"), nullptr);
        }
    }
}

}  // namespace
}  // namespace layout_test
