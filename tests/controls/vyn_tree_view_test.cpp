// vyn_tree_view_test.cpp - the product category tree: built from the database
// root, re-rooted on the antenna size's category, filtered by the options entry.
#include <controls/vyn_tree_view.h>

#include <gtest/gtest.h>

#include <catalog/options_data.h>
#include <lom/lom_node_data.h>

#include "planner/planner_test_support.h"

namespace vyn {
namespace {

using vyn::testing::PlannerWorld;

// Two header lines, then [size] sections holding {category} groups, with ~name~ lines opening
// sub-categories inside the preceding category, as the expected outlines confirm; each part row
// fills the pipe-separated fields.
const char* const kDatabase =
    "PartNo|Desc|ProdCat|BegFreq|EndingFreq|Avail_Code|GraphicFile|SmartPartNo|USPrice\n"
    "Part number|Description|Product category|Begin GHz|End GHz|Availability|Picture|Smart part number|US list price\n"
    "[as18MeterTamsel]\n"
    "{Antennas}\n"
    "A18|1.8 m antenna|Parts||||||100.00\n"
    "{Feed Systems}\n"
    "~Ku-Band~\n"
    "F18KU|Ku feed|Parts||||||10.00\n"
    "~C-Band~\n"
    "F18C|C feed|Parts||||||10.00\n"
    "{Mounts}\n"
    "M18|Mount|Parts||||||10.00\n"
    "[as24MeterTamsel]\n"
    "{Antennas}\n"
    "A24|2.4 m antenna|Parts||||||100.00\n"
    "{Mounts}\n"
    "M24|Mount|Parts||||||10.00\n";

// After a comment line, each [size] section lists the categories that size's tree may show; the
// lower-case "antennas" checks that names match ignoring case.
const char* const kOptions =
    "; categories per size\n"
    "[as18MeterTamsel]\n"
    "antennas\n"
    "Feed Systems\n"
    "Ku-Band\n"
    "[as24MeterTamsel]\n"
    "Mounts\n";

/// The tree as indented captions, one line per item.
void outline(const QTreeWidgetItem* item, int depth, QStringList& lines) {
    // Each depth level indents by two spaces, so a grandchild line starts with four.
    lines << QString(depth * 2, ' ') + item->text(0);
    for (int i = 0; i < item->childCount(); ++i) outline(item->child(i), depth + 1, lines);
}
// Walks every top-level item from depth 0, so the whole tree becomes one flat list of lines.
QStringList outline(const QTreeWidget& tree) {
    QStringList lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) outline(tree.topLevelItem(i), 0, lines);
    return lines;
}

class VynTreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The options table is looked up in the world by name; ASSERT_NE ends SetUp early if it is
        // missing, so no test runs with a null options table.
        options = world.table<TOptionsData>("OptionsData1");
        ASSERT_NE(options, nullptr);
        // The options are parsed before they are handed to the tree, so the first build already
        // sees them.
        options->parseOptions(kOptions);
        tree.SetOptionsData(options);
        tree.SetLOMNodeData(world.lom);
        // Counts the antenna-change events, which the tests compare against the number of size
        // changes.
        tree.OnAntennaChange().set([this](TObject*) { ++antennaChanges; });
        // The lambda captures the original OnBuilt handler by value as show and calls it after
        // counting, so each build is counted and still shown the usual way; assigning a bare
        // counter would drop that handler.
        tree.Rules().OnBuilt = [this, show = tree.Rules().OnBuilt] {
            ++builds;
            show();
        };
    }

    // Members are constructed in declaration order and destroyed in reverse, so the world exists
    // before the tree refers to its data and outlives the tree.
    PlannerWorld world{"DataContainer", kDatabase};
    TOptionsData* options = nullptr;
    TVynTreeView tree;
    int antennaChanges = 0;
    int builds = 0;
};

TEST_F(VynTreeViewTest, BuildsEveryCategoryFromTheDatabaseRoot) {
    // Builds one top item, "Vyn List of Materials", with every size below it, and each size's
    // categories and sub-categories in database order.
    tree.RebuildFromDatabaseRoot();
    EXPECT_EQ(outline(tree), (QStringList{"Vyn List of Materials", "  as18MeterTamsel", "    Antennas",
                                          "    Feed Systems", "      Ku-Band", "      C-Band", "    Mounts",
                                          "  as24MeterTamsel", "    Antennas", "    Mounts"}));
    // Only the top item starts expanded; the sizes under it stay collapsed.
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree.topLevelItem(0)->child(0)->isExpanded());
    // Each category's parts know the item that shows them; the top item carries none.
    QTreeWidgetItem* antennas = tree.topLevelItem(0)->child(0)->child(0);
    // NodeOf maps a tree item back to its category node; the top item has no node and gives
    // nullptr.
    TLOMBaseNode* node = TVynTreeView::NodeOf(antennas);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Name(), "Antennas");
    // The link runs both ways: the category's first part records the tree item that shows it.
    EXPECT_EQ(node->Parts().Items(0)->TreeItem(), antennas);
    EXPECT_EQ(TVynTreeView::NodeOf(tree.topLevelItem(0)), nullptr);
}

TEST_F(VynTreeViewTest, TheTreeFiltersCategoriesByTheOptionsEntry) {
    // Once the planner is attached, a size change re-roots the tree on that size's category and
    // filters it by the options entry.
    tree.SetVynPlannerController(world.planner);
    world.planner->SetAntennaSize(as18MeterTamsel);
    // C-Band is not listed and Mounts neither; names match ignoring case.
    EXPECT_EQ(outline(tree), (QStringList{"as18MeterTamsel", "  Antennas", "  Feed Systems", "    Ku-Band"}));
    // One antenna-change event per size change.
    EXPECT_EQ(antennaChanges, 1);

    world.planner->SetAntennaSize(as24MeterTamsel);
    // as24MeterTamsel's entry lists only Mounts, so its Antennas category is hidden.
    EXPECT_EQ(outline(tree), (QStringList{"as24MeterTamsel", "  Mounts"}));
    EXPECT_EQ(antennaChanges, 2);
}

TEST_F(VynTreeViewTest, ASizeWithoutACategoryOrOptionsEntry) {
    tree.SetVynPlannerController(world.planner);
    world.planner->SetAntennaSize(as24MeterTamsel);
    const QStringList shown = outline(tree);

    // No category named after the size: the tree stays, the event still fires.
    world.planner->SetAntennaSize(as30MeterTamsel);
    // kDatabase has no as30MeterTamsel section, so the outline is unchanged, yet antennaChanges
    // still rises to 2.
    EXPECT_EQ(outline(tree), shown);
    EXPECT_EQ(antennaChanges, 2);

    // A category but no options entry: the filter stays as it was (only Mounts).
    // The entry of the next size in name order is not taken for it.
    options->parseOptions("[as18MeterTamsel]\nAntennas\n[as37Meter]\nAntennas\n");
    // Coming back from as30MeterTamsel counts as a change, so the tree rebuilds and the event
    // fires a third time.
    world.planner->SetAntennaSize(as24MeterTamsel);
    EXPECT_EQ(outline(tree), (QStringList{"as24MeterTamsel", "  Mounts"}));
    EXPECT_EQ(antennaChanges, 3);
}

TEST_F(VynTreeViewTest, TheSameSizeAgainDoesNothing) {
    tree.SetVynPlannerController(world.planner);
    // PropertyChanged and PropertyInit with an unchanged size neither rebuild nor fire the event.
    world.planner->PropertyChanged(0);  // still the first size, as12MeterTamsel: nothing
    world.planner->PropertyInit();
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(antennaChanges, 0);
    world.planner->SetAntennaSize(as18MeterTamsel);
    world.planner->PropertyChanged(0);
    world.planner->PropertyInit();
    // Only the SetAntennaSize call built and fired; repeating the notifications with the same size
    // added nothing.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(antennaChanges, 1);
}

TEST_F(VynTreeViewTest, WithoutOptionsTheWholeCategoryIsShown) {
    // With no options table nothing is filtered, so C-Band and Mounts reappear under
    // as18MeterTamsel.
    tree.SetOptionsData(nullptr);
    tree.SetVynPlannerController(world.planner);
    world.planner->SetAntennaSize(as18MeterTamsel);
    EXPECT_EQ(outline(tree), (QStringList{"as18MeterTamsel", "  Antennas", "  Feed Systems", "    Ku-Band",
                                          "    C-Band", "  Mounts"}));
}

TEST_F(VynTreeViewTest, ADatabaseThatGoesTakesTheTreeWithIt) {
    tree.RebuildFromDatabaseRoot();
    // Deleting the LOM data clears the tree and resets the tree's pointer to it.
    delete world.lom;
    world.lom = nullptr;
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.LOMNodeData(), nullptr);
    // With no LOM data, a rebuild leaves the tree empty.
    tree.RebuildFromDatabaseRoot();  // nothing to build from
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

// A tree that is destroyed clears the TreeItem pointer of each part it showed, so nodes that
// outlive the tree hold no pointers to deleted items.
TEST_F(VynTreeViewTest, ATreeThatGoesUnlinksItsCategories) {
    TLOMBaseNode* antennas = nullptr;
    {
        TVynTreeView other;
        other.SetLOMNodeData(world.lom);
        other.RebuildFromDatabaseRoot();
        antennas = TVynTreeView::NodeOf(other.topLevelItem(0)->child(0)->child(0));
        ASSERT_NE(antennas->Parts().Items(0)->TreeItem(), nullptr);
    }
    EXPECT_EQ(antennas->Parts().Items(0)->TreeItem(), nullptr);
}

}  // namespace
}  // namespace vyn
