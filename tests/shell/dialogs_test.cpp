// dialogs_test.cpp - the about box's credits panel and the sales contact dialog
// run through the sales contact information's Edit, offscreen.
#include <shell/about_box.h>
#include <shell/sales_contact_dialog.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <container/data_container.h>
#include <controls/property_edit.h>
#include <controls/qt_text.h>
#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <lom/sales_contact.h>

#include "shell/shell_test_support.h"

namespace vyn {
namespace {

// Each case opens a fresh about box and types its keys into the OK button, with or without Alt. It
// checks the credits panel against the expected flag, then closes with OK, which must hide the
// panel again whatever was typed.
TEST(AboutBoxTest, AltTEAMShowsTheCreditsUntilTheBoxCloses) {
    // One keystroke sequence, whether Alt is held for every key, and whether the credits panel
    // should be visible after the last key.
    struct Case {
        std::vector<Qt::Key> keys;
        bool alt;
        bool shown;
    };
    // The four keys with Alt show the panel, and the same keys without Alt do not. A stray key
    // inside the sequence breaks it. A repeated first key still ends in the full sequence, so the
    // panel shows. A sequence missing its first key shows nothing.
    const Case cases[] = {
        {{Qt::Key_T, Qt::Key_E, Qt::Key_A, Qt::Key_M}, true, true},
        {{Qt::Key_T, Qt::Key_E, Qt::Key_A, Qt::Key_M}, false, false},
        {{Qt::Key_T, Qt::Key_E, Qt::Key_X, Qt::Key_A, Qt::Key_M}, true, false},
        {{Qt::Key_T, Qt::Key_T, Qt::Key_E, Qt::Key_A, Qt::Key_M}, true, true},
        {{Qt::Key_E, Qt::Key_A, Qt::Key_M}, true, false},
    };
    for (const Case& c : cases) {
        // A new box per case, so a panel shown in an earlier case cannot carry over.
        TfrmAbout about;
        EXPECT_EQ(about.windowTitle(), "About Vyn Planner");
        EXPECT_EQ(about.size(), QSize(321, 183));
        EXPECT_EQ(about.ProductName()->text(), "Vyn Planner");
        about.show();
        // The box is shown first because isVisible is true only inside a shown window, so this
        // checks that the panel itself starts hidden.
        EXPECT_FALSE(about.CreditsPanel()->isVisible());
        // Typed into the focused OK button, the keys reach the box.
        for (Qt::Key key : c.keys)
            QTest::keyClick(about.OKButton(), key, c.alt ? Qt::AltModifier : Qt::NoModifier);
        // Checked only after the whole sequence, so this tells only whether the panel is up at the
        // end.
        EXPECT_EQ(about.CreditsPanel()->isVisible(), c.shown);
        about.OKButton()->click();
        EXPECT_EQ(about.result(), QDialog::Accepted);
        // isHidden rather than isVisible: once the box has closed, isVisible is false for every
        // child, so only isHidden shows that the panel itself was hidden.
        EXPECT_TRUE(about.CreditsPanel()->isHidden());
    }
}

// Builds a data container and keeps its sales contact information component and that component's
// ini file path, which some tests check after the container is gone.
class SalesContactDialogTest : public testing::AppFolderTest {
protected:
    SalesContactDialogTest() {
        // No parent: the fixture owns the container through the unique_ptr, and the tests reset it
        // to end the program's life and see what gets written.
        container_ = std::make_unique<TDataContainer>(nullptr);
        info_ = container_->SalesContactInformation();
        // Taken up front so the path is still known after container_ is reset.
        iniFile_ = info_->IniFilePath();
    }

    /// Runs Edit; `act` plays the user once the dialog shows its values.
    bool edit(const std::function<void(TfrmSalesContactInformation&)>& act) {
        // Edit is modal and blocks, so the user's actions are played from a timer ticking inside
        // the dialog's event loop; the timer is local because it only has to live while Edit runs.
        QTimer timer;
        timer.setInterval(10);
        bool done = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<TfrmSalesContactInformation*>(QApplication::activeModalWidget());
            // The timer ticks every 10 ms until a dialog of this type is the active modal widget;
            // done keeps act from running twice if another tick arrives before stop takes effect.
            if (!dialog || done) return;
            done = true;
            timer.stop();
            // Offscreen, no window becomes active by itself; activating the dialog lets focus and
            // key clicks reach its fields.
            QApplication::setActiveWindow(dialog);
            act(*dialog);
        });
        timer.start();
        // Returns Edit's result; the tests expect false after Cancel and true after OK.
        return info_->Edit();
    }

    // Finds the edit attached to a property name such as "SalesEntity.City"; an unknown name
    // records a failure naming it and returns null.
    static TYARVPropertyEdit* field(TfrmSalesContactInformation& dialog, const std::string& prop) {
        for (TYARVPropertyEdit* e : dialog.Fields())
            if (e->AttachedProperty().Prop() == prop) return e;
        ADD_FAILURE() << prop;
        return nullptr;
    }
    // Replaces the whole value: select all, then press Delete for an empty value or type, which
    // overwrites the selection.
    static void type(TYARVPropertyEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
    }
    // Splits the address text at each CRLF. The piece after the last separator is always pushed,
    // so text without CRLF gives one line and a trailing CRLF gives an empty last line.
    static std::vector<std::string> lines(const TCompanyContact& company) {
        std::string text;
        company.AddressText(text);
        std::vector<std::string> out;
        std::size_t start = 0;
        // start skips past the two-character separator on each round.
        for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
            out.push_back(text.substr(start, at - start));
        out.push_back(text.substr(start));
        return out;
    }

    std::unique_ptr<TDataContainer> container_;
    TSalesContactInformation* info_ = nullptr;
    std::string iniFile_;
};

// Cancels at once and records what the dialog showed on opening: its size, both tab captions and
// every field's text keyed by property name.
TEST_F(SalesContactDialogTest, TheDialogShowsTheValuesOnTwoPages) {
    info_->SalesContact()->Contact = "Dana Whitfield";
    std::map<std::string, QString> shown;
    std::vector<QString> tabs;
    // False because the dialog is cancelled.
    EXPECT_FALSE(edit([&](TfrmSalesContactInformation& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sales Contact Information");
        EXPECT_EQ(dialog.size(), QSize(600, 311));
        for (int i = 0; i < dialog.PageControl1()->count(); ++i) tabs.push_back(dialog.PageControl1()->tabText(i));
        for (TYARVPropertyEdit* e : dialog.Fields()) {
            shown[e->AttachedProperty().Prop()] = e->text();
            EXPECT_EQ(e->size(), QSize(270, 21));
            // The whole value shows beside the caption (the company name is the longest).
            EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), e->TextRect().width() - 4)
                << e->text().toStdString();
            // Every field writes its property when focus leaves it, which the cancel test relies
            // on.
            EXPECT_TRUE(e->UpdateOnExit());
        }
        dialog.CancelButton()->click();
    }));
    EXPECT_EQ(tabs, (std::vector<QString>{"Sales &Contact Information", "Sales &Entity Information"}));
    // Nineteen distinct property names over both pages; two fields on one name would share a map
    // entry and lower the count.
    EXPECT_EQ(shown.size(), 19u);
    EXPECT_EQ(shown["SalesContact.Contact"], "Dana Whitfield");
    EXPECT_EQ(shown["SalesEntity.CompanyName"], toQString(info_->SalesEntity()->CompanyName));
    EXPECT_EQ(shown["SalesEntity.City"], toQString(info_->SalesEntity()->City));
}

// Types on both pages and then cancels. The text reaches the component the fields are attached to
// but not info_, nothing is marked modified, and no ini file appears.
TEST_F(SalesContactDialogTest, CancelLeavesTheComponentAndTheFilesUnchanged) {
    const std::string contactBefore = info_->SalesContact()->Contact;
    const std::string entityBefore = info_->SalesEntity()->CompanyName;
    std::string typedIntoTheDialog;
    EXPECT_FALSE(edit([&](TfrmSalesContactInformation& dialog) {
        type(field(dialog, "SalesContact.Contact"), "Someone Else");
        // Moving focus to Title is what writes the Contact value typed just before.
        type(field(dialog, "SalesContact.Title"), "Director");  // leaving the first field writes it
        dialog.PageControl1()->setCurrentIndex(1);
        type(field(dialog, "SalesEntity.CompanyName"), "Other Company");
        type(field(dialog, "SalesEntity.City"), "Elsewhere");
        // The attached component is cast to TSalesContactInformation; as<> gives null for any
        // other type, leaving the recorded string empty.
        auto* own = as<TSalesContactInformation>(
            field(dialog, "SalesContact.Contact")->AttachedProperty().Component());
        typedIntoTheDialog = own ? own->SalesContact()->Contact : "";
        dialog.CancelButton()->click();
    }));
    EXPECT_EQ(typedIntoTheDialog, "Someone Else");
    EXPECT_EQ(info_->SalesContact()->Contact, contactBefore);
    EXPECT_EQ(info_->SalesContact()->Title, "");
    EXPECT_EQ(info_->SalesEntity()->CompanyName, entityBefore);
    // Cancel must not mark the component modified.
    EXPECT_FALSE(info_->Modified());
    container_.reset();  // nothing is written at the end
    // With nothing modified, destroying the container leaves no ini file.
    EXPECT_FALSE(FileExists(iniFile_));
}

// OK moves the typed values into info_, marks it modified, and the address text is rebuilt from
// the fields.
TEST_F(SalesContactDialogTest, OKTakesTheValuesAndTheAddressBlockFollowsThem) {
    // Enter on the default button takes the field being typed in too.
    EXPECT_TRUE(edit([&](TfrmSalesContactInformation& dialog) {
        // The entity fields are on the second page.
        dialog.PageControl1()->setCurrentIndex(1);
        type(field(dialog, "SalesEntity.CompanyName"), "Uplink Works");
        type(field(dialog, "SalesEntity.Address1"), "12 Dish Road");
        type(field(dialog, "SalesEntity.Address2"), "");
        type(field(dialog, "SalesEntity.City"), "  Dayton ");
        // Return in City closes the dialog as OK without leaving the field, yet City's value must
        // still be taken.
        QTest::keyClick(field(dialog, "SalesEntity.City"), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Enter in a field is OK";
        // Lets Edit return if Return did not close the dialog; the expectation above has already
        // failed in that case.
        if (dialog.isVisible()) dialog.OKButton()->click();
    }));
    EXPECT_TRUE(info_->Modified());
    const TCompanyContact& entity = *info_->SalesEntity();
    EXPECT_EQ(entity.Address1, "12 Dish Road");
    // The field keeps City's blanks exactly as typed.
    EXPECT_EQ(entity.City, "  Dayton ");
    // Traced from the values: company, then Address1, with the empty Address2 dropped, then "City,
    // State Country" with City trimmed to "Dayton", then zip and phone joined by two blanks.
    EXPECT_EQ(lines(entity), (std::vector<std::string>{"Uplink Works", "12 Dish Road",
                                                        "Dayton, " + entity.State + " " + entity.Country,
                                                        entity.ZipCode + "  " + entity.Phone}));

    // All fields emptied: a comma and two blanks, then two blanks.
    EXPECT_TRUE(edit([&](TfrmSalesContactInformation& dialog) {
        dialog.PageControl1()->setCurrentIndex(1);
        for (const char* prop : {"SalesEntity.CompanyName", "SalesEntity.Address1", "SalesEntity.Address2",
                                 "SalesEntity.City", "SalesEntity.State", "SalesEntity.Country",
                                 "SalesEntity.ZipCode", "SalesEntity.Phone"})
            type(field(dialog, prop), "");
        dialog.OKButton()->click();
    }));
    // With every field empty, the city line keeps its comma and two blanks (",  ") and the zip
    // line its two blanks, while the empty company and address lines are dropped.
    EXPECT_EQ(lines(*info_->SalesEntity()), (std::vector<std::string>{",  ", "  "}));

    // The confirmed values are written when the program ends.
    container_.reset();
    // The OK runs marked the component modified, so destroying the container writes the ini file.
    EXPECT_TRUE(FileExists(iniFile_));
}

}  // namespace
}  // namespace vyn
