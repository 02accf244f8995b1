// kerrow_list_view_test.cpp - the description bullets of the selected antenna and
// the price column in the product database's currency.
#include <controls/kerrow_list_view.h>

#include <gtest/gtest.h>

#include <catalog/description_tables.h>
#include <controls/group_box.h>
#include <controls/kerrow_image_list.h>

#include <controls/vyn_tree_view.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "planner/planner_test_support.h"

namespace vyn {
namespace {

using vyn::testing::PlannerWorld;

class KerrowListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* descData = world.table<TDescData>("DescData1");
        auto* descParts = world.table<TDescParts>("DescParts1");
        ASSERT_TRUE(descData && descParts);
        auto* entry = new TDescListData;
        // The entry lists part ids 2, 1 and 9 in that order; the bullets follow it, and id 9 is
        // skipped because no part carries that id.
        entry->FPartID = "ant37-mt";  // looked up ignoring case
        entry->SetDescIDPart("2,1,9");  // 9 has no text
        descData->List()->Add(entry);
        auto* empty = new TDescListData;
        // An entry that names no part ids, so selecting ABK-37 gives an empty list.
        empty->FPartID = "ABK-37";
        descData->List()->Add(empty);
        for (auto [id, text] : {std::pair{1, "Motorized az/el positioner"}, std::pair{2, "3.7 m reflector"}}) {
            auto* part = new TDescPart;
            part->FDescIDPart = id;
            part->FDescDesc = text;
            descParts->List()->Add(part);
        }
    }
    static QStringList rows(const QTreeWidget& view) {
        QStringList texts;
        for (int i = 0; i < view.topLevelItemCount(); ++i) texts << view.topLevelItem(i)->text(0);
        return texts;
    }
    // Looks the entry up by part number in the world's part list; a part number that is not there
    // is not handled here.
    TLOMEntry* entry(const char* partNo) const {
        return world.lom->Parts().Items(world.lom->Parts().IndexOfPartNo(partNo));
    }

    PlannerWorld world;
};

TEST_F(KerrowListViewTest, ListsTheBulletsOfTheSelectedAntennaInTheEntrysOrder) {
    TKerrowListView view;
    view.SetColumns({"Antenna Description Bullets"});
    view.SetVynPlannerController(world.planner);

    // Upper-case ANT37-MT matches the lower-case entry, and the rows come in the entry's order, 2
    // then 1.
    world.planner->SetPartNumber(kAntennaSelection, "ANT37-MT");
    EXPECT_EQ(rows(view), (QStringList{"3.7 m reflector", "Motorized az/el positioner"}));
    EXPECT_EQ(view.Rules().ShownPartNumber(), "ANT37-MT");

    // A second notice with the same antenna leaves the rows as they are.
    QTreeWidgetItem* first = view.topLevelItem(0);
    // Neither a change notice nor an init notice with the same antenna refills the list: the first
    // item is still the same object.
    world.planner->PropertyChanged(0);
    world.planner->PropertyInit();
    EXPECT_EQ(view.topLevelItem(0), first);

    // No description entry, or an empty one, empties the list.
    for (const char* partNo : {"ANT37-SF", "ABK-37"}) {
        // Selecting ANT37-MT first makes each part a change from a filled list; ANT37-SF has no
        // entry and ABK-37 has an empty one.
        world.planner->SetPartNumber(kAntennaSelection, "ANT37-MT");
        world.planner->SetPartNumber(kAntennaSelection, partNo);
        EXPECT_EQ(rows(view), QStringList{}) << partNo;
    }
}

TEST_F(KerrowListViewTest, WhileLoadingThePartIsRememberedButNothingFilled) {
    TKerrowListView view;
    view.BeginLoading();
    view.SetVynPlannerController(world.planner);
    // While loading, the part number is recorded, and Loaded does not fill the list. The next
    // notice then sees no change of part, so the list stays empty.
    world.planner->SetPartNumber(kAntennaSelection, "ANT37-MT");
    EXPECT_EQ(view.topLevelItemCount(), 0);
    view.Loaded();
    world.planner->PropertyChanged(0);  // the same part: still nothing
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_EQ(view.Rules().ShownPartNumber(), "ANT37-MT");
}

TEST_F(KerrowListViewTest, ThePriceColumnNamesTheDatabasesCurrency) {
    struct Case {
        const char* name;
        QStringList columns;
        bool update, database;
        QString third;
    };
    // The currency goes into the third column's caption only when the update flag is set, a
    // database is set, and a third column exists.
    const Case cases[] = {
        {"named", {"Part #", "Description", "Price "}, true, true, "Price  US$"},
        {"not asked to", {"Part #", "Description", "Price "}, false, true, "Price "},
        {"no database", {"Part #", "Description", "Price "}, true, false, "Price "},
        {"two columns", {"Part #", "Price "}, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKerrowListView view;
        view.BeginLoading();
        view.SetColumns(c.columns);
        view.SetUpdatePriceColumn(c.update);
        if (c.database) view.SetLOMNodeData(world.lom);
        view.Loaded();
        // QStringList::value returns an empty string when there is no third column, so the
        // two-column case expects "".
        EXPECT_EQ(view.Columns().value(2), c.third);
        EXPECT_EQ(view.headerItem()->text(2), c.third);
    }
}

TEST_F(KerrowListViewTest, RefreshingPricesRenamesTheColumnAndShowsPricesAndDiscountImages) {
    TKerrowImageList images(nullptr, 16, 16);
    // Forty distinct images, so that index 28 exists and an icon can be told from no icon.
    for (int i = 0; i < 40; ++i) {
        QPixmap p(16, 16);
        p.fill(QColor(i, 0, 0));
        images.Add(p);
    }
    TKerrowListView view;
    view.BeginLoading();
    view.SetColumns({"Part #", "Description", "Price "});
    view.SetUpdatePriceColumn(true);
    view.SetLOMNodeData(world.lom);
    view.SetSmallImages(&images);
    view.Loaded();
    TLOMEntry* discounted = entry("ANT37-MT");
    TLOMEntry* plain = entry("ABK-37");
    // Only the discounted entry gets a discount image; sub-item image 1 belongs to column 2, the
    // price column.
    discounted->SetDiscount(0.25);
    view.AddItem("ANT37-MT", {"antenna"}, discounted);
    view.AddItem("ABK-37", {"bolts"}, plain);
    view.AddItem("note", {"no entry"});

    world.lom->SetCurrencyType(ctCanada);
    // Refreshing renames the price column for the new currency and takes each row's price from its
    // entry's PriceText; a row without an entry gets an empty price.
    view.RefreshPrices();
    EXPECT_EQ(view.headerItem()->text(2), "Price  CAN$");
    EXPECT_EQ(view.topLevelItem(0)->text(2).toStdString(), discounted->PriceText());
    EXPECT_EQ(view.topLevelItem(1)->text(2).toStdString(), plain->PriceText());
    EXPECT_EQ(view.topLevelItem(2)->text(2), "");
    // A discount of 0.25 selects image 28; an entry without a discount gets -1 and no icon.
    EXPECT_EQ(view.Rules().Items()[0].SubItemImages[1], 28);
    EXPECT_EQ(view.Rules().Items()[1].SubItemImages[1], -1);
    EXPECT_FALSE(view.topLevelItem(0)->icon(2).isNull());
    EXPECT_TRUE(view.topLevelItem(1)->icon(2).isNull());
    world.lom->SetCurrencyType(ctUSDollar);
}

TEST_F(KerrowListViewTest, RowsOfADatabaseThatGoesAreDropped) {
    TKerrowListView view;
    view.SetColumns({"Part #", "Description", "Price "});
    view.SetLOMNodeData(world.lom);
    view.SetVynPlannerController(world.planner);
    view.AddItem("ANT37-MT", {"antenna"}, entry("ANT37-MT"));
    view.AddItem("note", {"no entry"});
    // Deleting the database clears the view's pointer to it and drops every row tied to one of its
    // entries; the row without an entry stays.
    delete world.lom;
    world.lom = nullptr;
    EXPECT_EQ(view.LOMNodeData(), nullptr);
    EXPECT_EQ(rows(view), QStringList{"note"});
    // Releasing the owner destroys the planner, and the view forgets it too.
    world.owner.reset();
    EXPECT_EQ(view.VynPlannerController(), nullptr);
}

TEST_F(KerrowListViewTest, AGroupBoxPassesANoticeGivenToItOnToItsChildren) {
    TKerrowGroupBox box;
    new QLabel("takes no notices", &box);
    auto* outer = new TKerrowListView(&box);
    auto* inner = new TKerrowGroupBox(&box);
    auto* nested = new TKerrowListView(inner);
    for (TKerrowListView* view : {outer, nested}) {
        view->SetVynPlannerController(world.planner);
        // Each view is taken off the planner's notices, so only a notice passed on by the box can
        // fill it.
        Unsubscribe(world.planner, &view->Rules());  // only the box passes notices on
    }
    world.planner->SetPartNumber(kAntennaSelection, "ANT37-MT");
    EXPECT_EQ(outer->topLevelItemCount(), 0);

    TVynPlannerController2 other(nullptr);
    box.PropertyChanged(&other, 0);  // another component's notice: nothing
    EXPECT_EQ(outer->topLevelItemCount(), 0);
    // A notice from the planner the children use reaches the outer view and, through the inner
    // box, the nested one; the label does not take notices and is passed over.
    box.PropertyChanged(world.planner, 0);
    EXPECT_EQ(rows(*outer), (QStringList{"3.7 m reflector", "Motorized az/el positioner"}));
    EXPECT_EQ(rows(*nested), rows(*outer));
}

}  // namespace
}  // namespace vyn

namespace vyn {
namespace {

/// The flat border of the list view and the tree view: a button-face line, then
/// a sunken line (fsBevel) or one in the window colour while hot, else BorderColor.
TEST(FlatBorderTest, ListAndTreeDrawTheirFlatBorder) {
    QWidget window;
    window.resize(400, 200);
    auto* list = new TKerrowListView(&window);
    list->setGeometry(10, 10, 150, 100);
    auto* tree = new TVynTreeView(&window);
    tree->setGeometry(200, 10, 150, 100);
    auto* focus = new QLineEdit(&window);
    focus->setGeometry(10, 150, 100, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Focus sits on the line edit so that neither view paints a focused border.
    focus->setFocus();
    QApplication::processEvents();

    for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(list), static_cast<QAbstractScrollArea*>(tree)}) {
        SCOPED_TRACE(view == list ? "list" : "tree");
        // The same settings go to each view through its own type.
        auto set = [&](TFlatStyle flat, QColor color) {
            if (view == list) {
                list->SetFlat(flat);
                list->SetBorderColor(color);
            } else {
                tree->SetFlat(flat);
                tree->SetBorderColor(color);
            }
        };
        auto pixel = [&](int x, int y) { return view->grab().toImage().pixel(x, y); };
        const QPalette& pal = view->palette();
        set(fsFlat, Qt::red);
        EXPECT_EQ(pixel(0, 0), pal.color(QPalette::Button).rgb());
        EXPECT_EQ(pixel(1, 50), QColor(Qt::red).rgb());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(view, &enter);
        EXPECT_EQ(pixel(1, 50), pal.color(QPalette::Base).rgb());  // hot
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view, &leave);
        EXPECT_EQ(pixel(1, 50), QColor(Qt::red).rgb());
        set(fsBevel, Qt::red);
        EXPECT_EQ(pixel(1, 50), pal.color(QPalette::Dark).rgb());
        set(fsCTL3D, Qt::red);
        EXPECT_NE(pixel(1, 50), QColor(Qt::red).rgb());
    }
}

TEST(KerrowListViewRowsTest, RowsKeepTheirEntries) {
    TKerrowListView view;
    view.SetColumns({"Part #", "Description"});
    view.AddItem("A", {"first"});
    view.AddItem("B", {"second"});
    EXPECT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.topLevelItem(1)->text(1), "second");
    // A row added without an entry reports a null entry.
    EXPECT_EQ(TKerrowListView::EntryOf(view.topLevelItem(0)), nullptr);
    view.ClearItems();
    EXPECT_EQ(view.topLevelItemCount(), 0);
}

}  // namespace
}  // namespace vyn
