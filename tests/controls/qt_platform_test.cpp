// qt_platform_test.cpp - the Qt platform services offscreen: message boxes answered
// by clicking their buttons, the busy cursor, the clipboard's Windows-1252 text, the
// per-user settings file, the file dialog filters.
#include <controls/qt_platform.h>

#include <gtest/gtest.h>

#include <framework/base/temp_folder.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTimer>

namespace vyn {
namespace {

/// Clicks `button` of the next message box once it is shown; remembers what it showed.
struct BoxClicker {
    // button is the standard button to click. The other fields record what the box showed and are
    // only filled in once a box is found.
    QMessageBox::StandardButton button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QTimer timer;

    // Polls every 10 ms because messageBox blocks in its own modal loop. The timer still fires
    // inside that loop and acts on the active modal widget.
    explicit BoxClicker(QMessageBox::StandardButton b) : button(b) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No modal box yet, so the timer keeps polling.
            if (!box) return;
            // Stopped first so the box is handled only once.
            timer.stop();
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            // If the box lacks the requested button it is rejected, so the modal loop still ends
            // and the answer check reports the mismatch.
            if (QAbstractButton* b = box->button(button)) b->click();
            else box->reject();
        });
        timer.start();
    }
};

TEST(QtPlatformTest, MessageBoxShowsTheButtonsAndTypeAndAnswersTheClickedOne) {
    struct Case {
        TMsgDlgType type;
        int buttons;
        QMessageBox::StandardButton click;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon icon;
        int answer;
    };
    // Each case maps the platform's message type and button flags to the Qt buttons and icon
    // expected, clicks one of them, and checks the answer code.
    const Case cases[] = {
        {TMsgDlgType::mtConfirmation, mbYes | mbNo, QMessageBox::No, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Question, mrNo},
        {TMsgDlgType::mtWarning, mbOK | mbCancel, QMessageBox::Cancel, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Warning, mrCancel},
        {TMsgDlgType::mtError, mbAbort | mbRetry | mbIgnore, QMessageBox::Retry,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Critical, mrRetry},
        {TMsgDlgType::mtInformation, mbYes | mbNo | mbAll, QMessageBox::YesToAll,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll, QMessageBox::Information, mrAll},
        // No buttons asked for still gives the box an OK button.
        {TMsgDlgType::mtCustom, 0, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoIcon, mrOk},
    };
    TQtPlatform platform;
    for (const Case& c : cases) {
        // Created before messageBox, so its timer is already running when the modal box opens.
        BoxClicker clicker(c.click);
        // The text is passed as Windows-1252 bytes and must appear in the box as the Unicode
        // string checked below.
        EXPECT_EQ(platform.messageBox("Caf\xE9 closed", "Kerrow", c.type, c.buttons), c.answer);
        EXPECT_EQ(clicker.buttons, c.shown);
        EXPECT_EQ(clicker.icon, c.icon);
        EXPECT_EQ(clicker.text, QStringLiteral(u"Café closed"));
        EXPECT_EQ(clicker.title, QStringLiteral("Kerrow"));
    }
}

TEST(QtPlatformTest, MessageBoxWithoutCaptionIsHeadedByItsKind) {
    TQtPlatform platform;
    BoxClicker clicker(QMessageBox::Ok);
    // An empty caption makes the box title the name of the message type, "Warning" here.
    platform.messageBox("Disk full", "", TMsgDlgType::mtWarning, mbOK);
    EXPECT_EQ(clicker.title, QStringLiteral("Warning"));
}

TEST(QtPlatformTest, HourglassOverridesTheCursorOnceAndDefaultGivesItBack) {
    // No override may exist at the start, so the later null checks mean the platform removed its
    // own override.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        TQtPlatform platform;
        platform.setCursor(TBusyCursor::crHourGlass);
        // Two hourglass calls still stack only one override, so a single crDefault removes it.
        platform.setCursor(TBusyCursor::crHourGlass);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        platform.setCursor(TBusyCursor::crDefault);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // A cursor someone else set is not taken away.
        QApplication::setOverrideCursor(Qt::IBeamCursor);
        platform.setCursor(TBusyCursor::crDefault);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
        QApplication::restoreOverrideCursor();
        // Left busy on purpose: destroying the platform at the end of the block must restore the
        // cursor.
        platform.setCursor(TBusyCursor::crHourGlass);
    }
    // Going away while busy gives the cursor back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtPlatformTest, ProcessMessagesRunsPendingEvents) {
    TQtPlatform platform;
    bool ran = false;
    // The zero-delay timer is only queued, so it runs only if processMessages drains the pending
    // events.
    QTimer::singleShot(0, [&] { ran = true; });
    platform.processMessages();
    EXPECT_TRUE(ran);
}

TEST(QtPlatformTest, ClipboardCarriesWindows1252TextBothWays) {
    TQtPlatform platform;
    // The clipboard must hold the Unicode form of these Windows-1252 bytes, and reading it back
    // converts to bytes again.
    platform.setClipboardText("Caf\xE9 \x80" "5 \x93quoted\x94");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(u"Café €5 “quoted”"));
    QGuiApplication::clipboard()->setText(QStringLiteral(u"Ünit ½ \u4E2D"));
    // A character without a Windows-1252 byte becomes "?".
    EXPECT_EQ(platform.clipboardText(), "\xDCnit \xBD ?");
}

TEST(QtPlatformTest, RegistryIsThePerUserSettingsFile) {
    // The temporary folder gives a private settings file, so the test never touches the real
    // per-user file.
    testing::TempFolder dir;
    const std::string file = dir / "registry.ini";
    {
        TQtPlatform platform(nullptr, file);
        // On a fresh file, openKey with false finds no key and fails. With true it succeeds, and
        // the value is then written.
        EXPECT_FALSE(platform.registry().openKey("Software\\Kerrow\\Common Files", false));
        EXPECT_TRUE(platform.registry().openKey("Software\\Kerrow\\Common Files", true));
        platform.registry().writeString("Software\\Kerrow\\Common Files", "Path", "/opt/kerrow");
    }
    // A second platform on the same file, created after the first is destroyed, reads the value
    // back. A name that was never written answers std::nullopt.
    TQtPlatform again(nullptr, file);
    EXPECT_EQ(again.registry().readString("Software\\Kerrow\\Common Files", "Path"), "/opt/kerrow");
    EXPECT_EQ(again.registry().readString("Software\\Kerrow\\Common Files", "Missing"), std::nullopt);
}

TEST(QtPlatformTest, FileFiltersBecomeQtFilters) {
    struct Case {
        const char* filter;
        const char* qt;
    };
    // Each entry is a description and patterns pair. Patterns repeated inside the parenthesised
    // description are dropped from it, and the patterns follow in Qt's parenthesised form. Entries
    // are joined by ";;", and an empty input or a description without patterns gives an empty
    // filter.
    const Case cases[] = {
        // Each pattern shows once, after the description.
        {"(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*", "Vyn Planner File (*.uvk);;All Files (*.*)"},
        {"(Supported Files *.mzt, *.uvk)|*.mzt;*.uvk|(Kerrow Quotation File *.mzt)|*.mzt",
         "Supported Files (*.mzt *.uvk);;Kerrow Quotation File (*.mzt)"},
        {"Quotations|*.mzt;*.txt", "Quotations (*.mzt *.txt)"},
        // Words that are not the entry's patterns stay.
        {"(Old files *.bak)|*.uvk", "Old files *.bak (*.uvk)"},
        {"*.uvk|*.uvk", "*.uvk (*.uvk)"},
        {"", ""},
        {"Dangling", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(qtFileFilter(c.filter), QString::fromUtf8(c.qt)) << c.filter;
}

TEST(QtPlatformTest, ChooseFileAnswersTheAcceptedNameOrNothingWhenCancelled) {
    testing::TempFolder dir;
    TQtPlatform platform;
    const QString documents = documentsFolder();
    struct Case {
        bool accept;
        std::string start, expected;
        QString folder, name;  // where the dialog starts and the name it offers
    };
    const Case cases[] = {
        {true, dir / "start.uvk", dir / "job.uvk", QString::fromStdString(dir.path()), "start.uvk"},
        {false, dir / "start.uvk", "", QString::fromStdString(dir.path()), "start.uvk"},
        // A name without a folder, or none, starts in the documents folder.
        {false, "station.uvk", "", documents, "station.uvk"},
        {false, "", "", documents, ""},
    };
    for (const Case& c : cases) {
        QStringList filters;
        QString folder, name;
        QTimer timer;
        timer.setInterval(10);
        // Uses the same polling as BoxClicker, here for the modal QFileDialog that chooseFile
        // opens. It records the filters, the start folder and the offered name before accepting or
        // rejecting.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            timer.stop();
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            // Reads the offered name from the dialog's child line edit named fileNameEdit, when
            // there is one.
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) name = edit->text();
            if (!c.accept) return dialog->reject();
            // Accepting selects job.uvk in the temporary folder, which chooseFile must return. A
            // rejection must give an empty string.
            dialog->selectFile(QString::fromStdString(dir / "job.uvk"));
            static_cast<QDialog*>(dialog)->accept();
        });
        timer.start();
        EXPECT_EQ(platform.chooseFile(true, "Save As", "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*",
                                      c.start),
                  c.expected);
        EXPECT_EQ(filters, QStringList({"Vyn Planner File (*.uvk)", "All Files (*.*)"}));
        // Canonical paths make the comparison hold even when a folder is reached by a different
        // spelling of its path.
        EXPECT_EQ(QDir(folder).canonicalPath(), QDir(c.folder).canonicalPath()) << c.start;
        EXPECT_EQ(name, c.name) << c.start;
    }
}

}  // namespace
}  // namespace vyn
