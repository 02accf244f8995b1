// lom_explorer_test.cpp - the explorer panel and window offscreen on the sample
// data container: the part list and its caption, the search through the edit,
// adding parts to groups, the grouped grid with its sums and footer, deleting
// with confirmation, the tab guard, the menus and the stored settings.
#include <explorer/lom_explorer.h>
#include <explorer/lom_explorer_form.h>
#include <explorer/quote_grid.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include <container/container_components.h>
#include <controls/kerrow_image_list.h>
#include <controls/menu_bar.h>
#include <controls/qt_text.h>
#include <controls/vyn_tree_view.h>
#include <controls/x_page_control.h>
#include <datasets/quote_dataset.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/ini/ini_file.h>
#include <framework/persist/app_paths.h>
#include <lom/lom_entry.h>
#include <lom/lom_node.h>
#include <lom/lom_node_data.h>
#include <lom/quote_list.h>
#include <planner/planner_file.h>

#include "container/sample_app.h"
#include "framework/base/write_faults.h"

namespace vyn {
namespace {

// Each test gets a new explorer window on an empty quote in the shared sample container. Message
// and file answers start empty, and any question is answered with OK unless the test sets another
// answer.
class LOMExplorerFormTest : public testing::SampleContainerSuite {
protected:
    void SetUp() override {
        app_->platform().messages.clear();
        app_->platform().fileAnswers.clear();
        app_->platform().nextAnswer = mrOk;
        // The container is shared by all tests, so lines left by an earlier test are cleared
        // before the window is built on it.
        container_->QuoteDataset()->EmptyDataset();
        form_ = std::make_unique<TfrmLOMExplorer>(*container_, nullptr);
        form_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window is destroyed before its settings file is removed. This way, settings written
        // by one test do not reach the window of the next.
        form_.reset();
        std::remove(TExplorerWindowRules::settingsFileName().c_str());
    }

    static TLOMQuoteList& lines() { return container_->QuoteDataset()->QuoteList(); }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : app_->platform().messages) texts.push_back(m.text);
        return texts;
    }
    QTreeWidget* list() const { return form_->Explorer()->List(); }
    /// Types into the search edit as a user does, one key at a time.
    void type(const QString& text) { QTest::keyClicks(form_->SearchEdit(), text); }
    // Selects all the text and deletes it with one Backspace. The search edit then sees an edit
    // made by keys rather than a programmatic text change.
    void clearSearch() {
        form_->SearchEdit()->selectAll();
        QTest::keyClick(form_->SearchEdit(), Qt::Key_Backspace);
    }
    /// Finds a part, selects it alone and adds it to `group`.
    void add(const QString& partNo, const std::string& group) {
        clearSearch();
        type(partNo);
        ASSERT_EQ(form_->Explorer()->SelectedParts().size(), 1u) << partNo.toStdString();
        form_->AddToGroup(group);
    }
    // Separators carry no text and are skipped, so only the menu's commands are compared.
    static std::vector<QString> texts(const QMenu* menu) {
        std::vector<QString> out;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) out.push_back(a->text());
        return out;
    }

    std::unique_ptr<TfrmLOMExplorer> form_;
};

TEST_F(LOMExplorerFormTest, TheWindowAndItsParts) {
    EXPECT_EQ(form_->windowTitle(), "LOM Explorer and Print Preview");
    EXPECT_EQ(form_->size(), QSize(721, 526));
    EXPECT_EQ(form_->Pages()->tabText(0), "Explorer View");
    EXPECT_EQ(form_->Pages()->tabText(1), "Print Preview");
    EXPECT_EQ(form_->Pages()->currentIndex(), 0);
    const std::pair<const char*, const char*> buttons[] = {{"AddToQuote", "Add to LOM"},
                                                           {"DeleteSelected", "Delete Selected"},
                                                           {"ClearQuotation", "Clear LOM"}};
    for (const auto& [name, caption] : buttons) ASSERT_NE(form_->ToolButton(name), nullptr) << name;
    for (const auto& [name, caption] : buttons) EXPECT_EQ(form_->ToolButton(name)->text(), caption);
    EXPECT_EQ(form_->ToolButton("AddToQuote")->toolTip(), "Add Selected Parts To Quotation");
    // The menu bar shows File and Setup; Edit is hidden.
    std::vector<QString> visible;
    for (TMenuButton* b : form_->MenuBar()->Buttons())
        if (b->isVisible()) visible.push_back(b->text());
    EXPECT_EQ(visible, (std::vector<QString>{"&File", "&Setup"}));
    EXPECT_EQ(texts(form_->GridMenu()),
              (std::vector<QString>{"Deleted Selected", "Clear List of Materials", "Expand Nodes", "ContractNodes"}));
    // The part list's price column names the database's currency after two spaces.
    EXPECT_EQ(form_->Explorer()->ListColumns(), (QStringList{"Part #", "Description", "Price  US$"}));
    // The grid's columns, the group column being the grouping itself.
    QStringList headers;
    for (int i = 0; i < TQuoteGridModel::kColumnCount; ++i)
        headers << form_->GridModel()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Quantity", "Part #", "Description", "NET", "Extended"}));
}

// ABK-18 is given a 12.5 % discount so that one row shows a discount image. Its old discount is
// put back at the end, because the part database is shared by later tests.
TEST_F(LOMExplorerFormTest, ACategoryListsItsPartsWithKindAndDiscountImages) {
    TLOMNodeData& db = *container_->LOMNodeData();
    TLOMEntry* discounted = db.Parts().Items(db.Parts().IndexOfPartNo("ABK-18"));
    const double before = discounted->Discount();
    discounted->SetDiscount(0.125);
    // Typing "ABK-1" makes a category current. Its list shows that category's parts in the
    // category's own order, row by row.
    type("ABK-1");
    TLOMBaseNode* category = form_->Explorer()->Rules().CurrentNode();
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(list()->topLevelItemCount(), category->Parts().Count());
    for (int i = 0; i < list()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list()->topLevelItem(i);
        TLOMEntry* part = category->Parts().Items(i);
        EXPECT_EQ(row->text(0), toQString(part->GetPartNo()));
        EXPECT_EQ(row->text(2), toQString(part->PriceText()));
        EXPECT_FALSE(row->icon(0).isNull());
        // 12.5 % shows the 12 % image; undiscounted parts show none.
        EXPECT_EQ(row->icon(2).isNull(), part != discounted) << part->GetPartNo();
    }
    discounted->SetDiscount(before);
}

// The expected part is the first one in the database whose first two characters equal "ab",
// ignoring case. Typing "ab" must select that part alone and make its category current.
TEST_F(LOMExplorerFormTest, SearchingAbSelectsTheFirstABPartAndShowsItsCategory) {
    TLOMPartList& parts = container_->LOMNodeData()->Parts();
    int first = -1;
    for (int i = 0; i < parts.Count() && first < 0; ++i)
        if (SameText(parts.Items(i)->GetPartNo().substr(0, 2), "ab")) first = i;
    ASSERT_GE(first, 0);
    type("ab");
    const QTreeWidgetItem* node = form_->Explorer()->Tree()->currentItem();
    ASSERT_NE(node, nullptr);
    TLOMBaseNode* category = TVynTreeView::NodeOf(node);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(form_->Explorer()->Rules().CurrentNode(), category);
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->selectedItems().first()->text(0), toQString(parts.Items(first)->GetPartNo()));
    EXPECT_EQ(form_->Explorer()->SelectedParts(), std::vector<TLOMEntry*>{parts.Items(first)});
    // Its category is shown: every parent open, the node current.
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent()) EXPECT_TRUE(up->isExpanded());

    // Clearing the search folds the tree and empties the list.
    clearSearch();
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_FALSE(form_->Explorer()->Tree()->topLevelItem(0)->isExpanded());
    EXPECT_EQ(form_->Explorer()->Rules().CurrentNode(), nullptr);
    EXPECT_TRUE(form_->Explorer()->SelectedParts().empty());
}

// collapseItem on the root is undone, so the root stays open.
TEST_F(LOMExplorerFormTest, TheRootCannotBeFoldedByTheUser) {
    QTreeWidgetItem* root = form_->Explorer()->Tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->isExpanded());
    form_->Explorer()->Tree()->collapseItem(root);
    EXPECT_TRUE(root->isExpanded());
}

// Parts added to a group are grouped by that group's name. Groups follow the order they were first
// used, here "Antenna Components" then "Options". A line added to "Options" is flagged as an
// option.
TEST_F(LOMExplorerFormTest, AddedPartsAreGroupedWithTheirSumsAndTheTotal) {
    add("ABK-12", "Antenna Components");
    add("ABK-18", "Antenna Components");
    add("ABK-24", "Options");
    TQuoteGridModel& model = *form_->GridModel();
    ASSERT_EQ(model.groupCount(), 2);
    EXPECT_EQ(model.groupName(0), "Antenna Components");
    EXPECT_EQ(model.groupName(1), "Options");
    EXPECT_TRUE(form_->Grid()->isExpanded(model.index(0, 0)));
    EXPECT_TRUE(form_->Grid()->isExpanded(model.index(1, 0)));
    EXPECT_TRUE(lines().Items(lines().IndexOfPartNo("ABK-24"))->Option());
    // The last line added is the current one.
    EXPECT_EQ(model.recordOf(form_->Grid()->currentIndex()), lines().IndexOfPartNo("ABK-24"));

    // The quantity is the only editable cell; a new quantity changes the sums.
    const QModelIndex first = model.index(0, TQuoteGridModel::colQuantity, model.index(0, 0));
    EXPECT_TRUE(model.flags(first) & Qt::ItemIsEditable);
    for (int c = 1; c < TQuoteGridModel::kColumnCount; ++c)
        EXPECT_FALSE(model.flags(model.index(0, c, model.index(0, 0))) & Qt::ItemIsEditable) << c;
    const double before = model.groupSum(0);
    const double price = lines().Items(model.recordOf(first))->GetPrice();
    ASSERT_TRUE(model.setData(first, "3"));
    EXPECT_EQ(lines().Items(model.recordOf(first))->Quantity(), 3);
    EXPECT_DOUBLE_EQ(model.groupSum(0), before + 2 * price);
    // The group's own row shows its sum, formatted as a grid price, in the description column. The
    // footer shows the total of all groups, formatted as a grid sum.
    EXPECT_EQ(model.data(model.index(0, TQuoteGridModel::colDesc)).toString(),
              toQString(TExplorerWindowRules::gridPriceText(model.groupSum(0))));
    EXPECT_EQ(form_->Footer()->totalText(), toQString(TExplorerWindowRules::gridSumText(model.total())));
    EXPECT_DOUBLE_EQ(model.total(), model.groupSum(0) + model.groupSum(1));
}

// F2 opens the cell editor, named QuantityEditor. Its validator drops the "x" from "7x", leaving
// 7.
TEST_F(LOMExplorerFormTest, QuantitiesAreEditedInTheCell) {
    add("ABK-12", "Site");
    TQuoteGridModel& model = *form_->GridModel();
    const QModelIndex cell = model.index(0, TQuoteGridModel::colQuantity, model.index(0, 0));
    form_->Grid()->setFocus();
    form_->Grid()->setCurrentIndex(cell);
    QTest::keyClick(form_->Grid(), Qt::Key_F2);
    auto* editor = form_->Grid()->findChild<QLineEdit*>("QuantityEditor");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "7x");  // only digits are taken
    EXPECT_EQ(editor->text(), "7");
    QTest::keyClick(editor, Qt::Key_Return);
    // Return only queues the commit. Processing events lets the view write 7 into the line and
    // close the editor.
    QApplication::processEvents();  // the view commits and closes the editor from its queue
    EXPECT_EQ(form_->GridModel()->lastError(), "");
    EXPECT_EQ(lines().Items(0)->Quantity(), 7);
}

// Rows 0 and 2 of the one group are ABK-12 and ABK-24. Answering No keeps all three lines and asks
// exactly one question. The same rows are selected again, and answering Yes leaves only ABK-18.
TEST_F(LOMExplorerFormTest, DeletingSelectedLinesAsksFirst) {
    add("ABK-12", "Site");
    add("ABK-18", "Site");
    add("ABK-24", "Site");
    TQuoteGridModel& model = *form_->GridModel();
    const QModelIndex group = model.index(0, 0);
    QItemSelection rows;
    rows.select(model.index(0, 0, group), model.index(0, TQuoteGridModel::kColumnCount - 1, group));
    rows.select(model.index(2, 0, group), model.index(2, TQuoteGridModel::kColumnCount - 1, group));
    form_->Grid()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);

    // Answers to the confirmation come from the test platform's nextAnswer.
    app_->platform().nextAnswer = mrNo;
    form_->DeleteSelectedClick();
    EXPECT_EQ(lines().Count(), 3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Delete all selected records?"});
    app_->platform().nextAnswer = mrYes;
    form_->Grid()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    form_->DeleteSelectedClick();
    ASSERT_EQ(lines().Count(), 1);
    EXPECT_EQ(lines().Items(0)->GetPartNo(), "ABK-18");
    // Clear LOM empties the quotation.
    form_->ClearQuotationClick();
    EXPECT_EQ(lines().Count(), 0);
    EXPECT_EQ(form_->GridModel()->groupCount(), 0);
}

// The add button's speed menu offers the fixed component groups and a custom group entry. It opens
// at the button's bottom-left corner.
TEST_F(LOMExplorerFormTest, TheAddMenusOfferTheirGroups) {
    form_->AddToQuoteClick();
    EXPECT_EQ(texts(form_->AddToQuoteSpeedMenu()),
              (std::vector<QString>{"Antenna Components", "Feed Components", "Motorization Components",
                                    "Optional Components", "Add to Custom Group..."}));
    // The speed menu drops just below the button.
    QToolButton* button = form_->ToolButton("AddToQuote");
    EXPECT_EQ(form_->AddToQuoteSpeedMenu()->pos(), button->mapToGlobal(QPoint(0, button->height())));
    form_->AddToQuoteSpeedMenu()->close();

    // After a line is added to "Zeta", the add-to-group menu lists "Options" and "Zeta".
    add("ABK-12", "Zeta");
    form_->ExplorerMenu()->popup(QPoint(0, 0));
    EXPECT_EQ(texts(form_->AddToGroupMenu()), (std::vector<QString>{"Options", "Zeta"}));
    form_->ExplorerMenu()->close();

    // A custom group: an empty answer adds nothing, a name adds the selection there.
    std::vector<std::optional<std::string>> answers = {std::string(), std::nullopt, std::string("Site Work")};
    form_->AskGroupName = [&] {
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
    clearSearch();
    type("ABK-18");
    form_->AddToCustomGroup();
    form_->AddToCustomGroup();
    EXPECT_EQ(lines().Count(), 1);
    form_->AddToCustomGroup();
    ASSERT_EQ(lines().Count(), 2);
    EXPECT_EQ(lines().Items(1)->Group(), "Site Work");
    // The custom name was stored in the shared container's string list. It is removed so later
    // tests see the list as it was.
    auto* names = container_->component<TStringContainer>("StringContainer1");
    names->Strings().Delete(names->Strings().IndexOf("Site Work"));
}

// With no lines, clicking the Print Preview tab keeps the explorer page and shows one message.
// Ctrl+Tab is refused the same way.
TEST_F(LOMExplorerFormTest, ThePreviewTabNeedsALine) {
    QTabBar* tabs = form_->Pages()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(form_->Pages()->currentIndex(), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"List of Materials is Empty"});
    // The keyboard is guarded the same way.
    QTest::keyClick(form_->Pages(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form_->Pages()->currentIndex(), 0);

    add("ABK-18", "Options");
    // ABK-18 went into "Options" before ABK-12 went into "Antenna". Switching to the preview sorts
    // the lines so that the "Options" line is last.
    add("ABK-12", "Antenna");
    app_->platform().messages.clear();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(form_->Pages()->currentIndex(), 1);
    EXPECT_TRUE(messages().empty());
    // The lines were sorted in the quotation order: "Options" last.
    EXPECT_EQ(lines().Items(lines().Count() - 1)->Group(), "Options");
    // MenuBarMenuPop updates which commands are enabled for the current page. On the preview,
    // Print is on and Vyn Planner is off. On the explorer page it is the other way round. Save
    // Planner and Export stay off either way.
    form_->MenuBarMenuPop();
    EXPECT_FALSE(form_->Action("Vyn Planner...")->isEnabled());
    EXPECT_TRUE(form_->Action("Print...")->isEnabled());
    EXPECT_FALSE(form_->Action("Save &Planner")->isEnabled());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(form_->Pages()->currentIndex(), 0);
    form_->MenuBarMenuPop();
    EXPECT_TRUE(form_->Action("Vyn Planner...")->isEnabled());
    EXPECT_FALSE(form_->Action("Print...")->isEnabled());
    EXPECT_FALSE(form_->Action("&Export...")->isEnabled());
}

// Save As turns the answer "job.txt" into "job.mzt" and writes a quotation file there. Opening the
// LOM data file is refused with a message naming it. Opening job.mzt while the preview is shown
// returns to the explorer page with the saved line.
TEST_F(LOMExplorerFormTest, SaveAndOpenKeepTheLinesAndTheFileName) {
    add("ABK-12", "Site");
    lines().Items(0)->SetQuantity(5);
    app_->platform().fileAnswers = {app_->root() + "job.txt"};
    form_->SaveLOMAsClick();
    EXPECT_EQ(form_->FileName(), app_->root() + "job.mzt");
    EXPECT_EQ(DetectFileKind(app_->root() + "job.mzt"), fkQuotation);
    form_->ClearQuotationClick();

    app_->platform().fileAnswers = {app_->root() + "data/M_lom.dat"};
    form_->OpenLOMClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Invalid File Format for " + app_->root() + "data/M_lom.dat"});
    // Opened over the preview, the quotation comes back to "Explorer View".
    add("ABK-18", "Site");
    QTabBar* tabs = form_->Pages()->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_EQ(form_->Pages()->currentIndex(), 1);
    app_->platform().fileAnswers = {app_->root() + "job.mzt"};
    form_->OpenLOMClick();
    EXPECT_EQ(form_->Pages()->currentIndex(), 0);
    ASSERT_EQ(lines().Count(), 1);
    // The quantity of 5 was set directly on the line before saving. It comes back from the file,
    // replacing the ABK-18 line added after the save.
    EXPECT_EQ(lines().Items(0)->Quantity(), 5);
    EXPECT_EQ(form_->GridModel()->groupCount(), 1);
    EXPECT_TRUE(form_->Grid()->isExpanded(form_->GridModel()->index(0, 0)));
}

// Escape never closes the window, while ExitClick does with Rejected. ExitClick writes the part
// column width, the paper size and the position to the settings file. A new window then starts
// with width 91 at position (40, 30).
TEST_F(LOMExplorerFormTest, ClosingKeepsThePlaceTheColumnsAndThePaper) {
    form_->Grid()->setColumnWidth(TQuoteGridModel::colPartNo, 91);
    form_->move(40, 30);
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    EXPECT_TRUE(form_->isVisible()) << "Escape never closes the window";
    form_->ExitClick();
    EXPECT_EQ(form_->result(), QDialog::Rejected);
    TYARVINIFile ini(TExplorerWindowRules::settingsFileName());
    EXPECT_EQ(ini.ReadString("Setup", "PartWidth", ""), "91");
    EXPECT_EQ(ini.ReadString("Setup", "PaperSize", ""), "Letter");
    EXPECT_FALSE(ini.ReadString("Setup", "Left", "").empty());
    // The next window starts with them.
    TfrmLOMExplorer next(*container_, nullptr);
    EXPECT_EQ(next.Grid()->columnWidth(TQuoteGridModel::colPartNo), 91);
    EXPECT_EQ(next.pos(), QPoint(40, 30));
}

// A save named "job" gets the extension and becomes job.mzt. The quantity is then changed to 7, so
// any later successful write would change the file's bytes.
TEST_F(LOMExplorerFormTest, AFailedSaveIsShownNamingTheFileAndWhyAndKeepsTheFileName) {
    add("ABK-12", "Site");
    const std::string job = app_->root() + "job.mzt";
    app_->platform().fileAnswers = {app_->root() + "job"};
    form_->SaveLOMAsClick();
    ASSERT_EQ(form_->FileName(), job);
    const std::string saved = readFileBytes(job);
    lines().Items(0)->SetQuantity(7);

    // Each case runs one save command under a write fault and names the file that save would
    // create.
    const struct {
        const char* command;
        std::function<void()> run;
        std::string file;
    } cases[] = {
        {"Save LOM", [&] { form_->SaveLOMClick(); }, job},
        {"Save LOM As", [&] {
             app_->platform().fileAnswers = {app_->root() + "other"};
             form_->SaveLOMAsClick();
         },
         app_->root() + "other.mzt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        app_->platform().messages.clear();
        {
            // The fault lasts only while this scope is open, so the checks below run with normal
            // writes again.
            testing::ScopedWriteFault diskFull(TWriteStep::Write, ENOSPC);
            c.run();
        }
        // Both commands must show one message naming the file and the reason (no space left). The
        // window's file name stays job.mzt, job.mzt keeps its earlier bytes, and other.mzt is not
        // created.
        EXPECT_EQ(messages(), std::vector<std::string>{testing::cannotCreateText(c.file, ENOSPC)});
        EXPECT_EQ(form_->FileName(), job);
        EXPECT_EQ(readFileBytes(job), saved);
        EXPECT_FALSE(FileExists(app_->root() + "other.mzt"));
    }
}

// Writing the settings fails at the rename step with access denied. The failure is shown as a
// message naming the settings file. The window still closes, and the binary folder ends with
// exactly the files it had before.
TEST_F(LOMExplorerFormTest, SettingsThatCannotBeWrittenAreShownAndTheWindowStillCloses) {
    const std::string settings = TExplorerWindowRules::settingsFileName();
    const auto before = testing::folderFiles(binFolder());
    {
        testing::ScopedWriteFault refused(TWriteStep::Rename, EACCES);
        form_->ExitClick();
    }
    EXPECT_EQ(messages(), std::vector<std::string>{testing::cannotCreateText(settings, EACCES)});
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(testing::folderFiles(binFolder()), before);
}

// Shift+F10 opens the context menu of the part list, and also of the grid once it has a line.
TEST_F(LOMExplorerFormTest, TheKeyboardReachesEveryPopup) {
    type("ABK-45");
    QTest::keyClick(list(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(form_->ExplorerMenu()->isVisible());
    form_->ExplorerMenu()->close();
    add("ABK-12", "Site");
    QTest::keyClick(form_->Grid(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(form_->GridMenu()->isVisible());
    form_->GridMenu()->close();
}

// Indexes 0 to 3 hold the fixed images, and 4 to 102 hold one image per percent. Each percent
// image from index 5 on must differ from the one before it.
TEST(LOMExplorerImages, FourFixedImagesThenOnePerPercent) {
    TKerrowImageList images;
    addExplorerImages(images, Qt::white);
    ASSERT_EQ(images.Count(), 4 + 99);
    // Each percent image differs from its neighbours.
    for (int i = 5; i < images.Count(); ++i)
        EXPECT_NE(images.Image(i).toImage(), images.Image(i - 1).toImage()) << i;
}

// The horizontal layout stacks the tree above the list. When the window shrinks to 200 high, a
// tree height of 250 is cut to at most 100, half the height. Switching to the vertical layout
// resets the tree to kTreeWidth.
TEST(LOMExplorerLayout, TheTreeTakesAtMostHalfTheHeightWhenAbove) {
    TLOMExplorer explorer;
    explorer.resize(400, 300);
    explorer.SetLayout(lHorizontal);
    explorer.show();
    QApplication::processEvents();
    EXPECT_EQ(explorer.Splitter()->orientation(), Qt::Vertical);
    explorer.SetSplitterLeft(250);
    explorer.resize(400, 200);
    QApplication::processEvents();
    EXPECT_LE(explorer.SplitterLeft(), 100);
    explorer.SetLayout(lVertical);
    EXPECT_EQ(explorer.Splitter()->orientation(), Qt::Horizontal);
    EXPECT_EQ(explorer.SplitterLeft(), TCustomLOMExplorer::kTreeWidth);
}

}  // namespace
}  // namespace vyn
