// platform.h - side effects the program leaves to its front end: message boxes,
// the busy cursor, letting pending events run, the clipboard and the per-user
// settings store. The GUI, the command line and the tests each supply one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vyn {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64, mbAll = 128 };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8 };
enum class TBusyCursor { crDefault, crHourGlass };

/// The per-user store that stands in for the registry: string values under
/// "\"-separated keys (for example "Software\Kerrow\Common Files", value "Path").
class IRegistryStore {
public:
    virtual ~IRegistryStore() = default;
    virtual std::optional<std::string> readString(const std::string& key, const std::string& name) = 0;
    virtual void writeString(const std::string& key, const std::string& name, const std::string& value) = 0;
    /// Creates the key when missing; answers whether it exists afterwards.
    virtual bool openKey(const std::string& key, bool canCreate) = 0;
};

/// What the font dialog shows and answers.
struct TFontSpec {
    std::string name;
    int size = 8;
    int color = 0;
    int charset = 1;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;
    /// Shows a message box; `buttons` is a set of TMsgDlgBtn bits; answers the TModalResult.
    virtual int messageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                           int buttons) = 0;
    /// The plain message of ShowMessage.
    void showMessage(const std::string& text) { messageBox(text, "", TMsgDlgType::mtCustom, mbOK); }
    virtual void setCursor(TBusyCursor cursor) = 0;
    virtual void processMessages() = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual IRegistryStore& registry() = 0;
    /// A file dialog; empty result when cancelled.
    virtual std::string chooseFile(bool save, const std::string& title, const std::string& filter,
                                   const std::string& initialFile) = 0;
    /// The colour dialog preset to `color`; `customColors` holds "ColorA=FFFFFF"
    /// lines that the dialog may change. False when cancelled.
    virtual bool chooseColor(int& color, std::vector<std::string>& customColors, int helpContext) { return false; }
    /// The font dialog preset to `font`. False when cancelled.
    virtual bool chooseFont(TFontSpec& font, int helpContext) { return false; }
    /// The screen's font names in the system's order, and the installed input methods.
    virtual std::vector<std::string> fontNames() { return {}; }
    virtual std::vector<std::string> imeNames() { return {}; }
};

/// The services in use; a recording instance until a front end installs its own.
IPlatformServices& Platform();
/// Installs `services` (not owned) and answers the previous one.
IPlatformServices* setPlatform(IPlatformServices* services);

/// Keeps everything in memory and records what was shown; for tests.
class TRecordingPlatform : public IPlatformServices, public IRegistryStore {
public:
    struct Message {
        std::string text, caption;
        TMsgDlgType type;
        int buttons;
    };
    std::vector<Message> messages;
    std::vector<TBusyCursor> cursors;
    int processMessagesCalls = 0;
    std::string clipboard;
    /// answer given by the next message boxes (mrOk unless set)
    int nextAnswer = mrOk;
    /// answers given by chooseFile, taken from the front; empty when exhausted
    std::vector<std::string> fileAnswers;
    /// the file each file dialog started on
    std::vector<std::string> fileDialogStarts;
    std::map<std::string, std::map<std::string, std::string>> values;  // key -> name -> value
    /// colour and font dialogs: the answer to give (cancelled when empty), and what they were shown
    std::optional<int> colorAnswer;
    std::vector<std::string> customColorsShown, customColorsAnswer;
    std::optional<TFontSpec> fontAnswer, fontShown;
    std::vector<int> helpContexts;
    std::vector<std::string> screenFonts, inputMethods;

    int messageBox(const std::string& text, const std::string& caption, TMsgDlgType type, int buttons) override;
    void setCursor(TBusyCursor cursor) override { cursors.push_back(cursor); }
    void processMessages() override { ++processMessagesCalls; }
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    IRegistryStore& registry() override { return *this; }
    std::string chooseFile(bool save, const std::string& title, const std::string& filter,
                           const std::string& initialFile) override;
    bool chooseColor(int& color, std::vector<std::string>& customColors, int helpContext) override {
        helpContexts.push_back(helpContext);
        customColorsShown = customColors;
        if (!customColorsAnswer.empty()) customColors = customColorsAnswer;
        if (!colorAnswer) return false;
        color = *colorAnswer;
        return true;
    }
    bool chooseFont(TFontSpec& font, int helpContext) override {
        helpContexts.push_back(helpContext);
        fontShown = font;
        if (!fontAnswer) return false;
        font = *fontAnswer;
        return true;
    }
    std::vector<std::string> fontNames() override { return screenFonts; }
    std::vector<std::string> imeNames() override { return inputMethods; }

    std::optional<std::string> readString(const std::string& key, const std::string& name) override;
    void writeString(const std::string& key, const std::string& name, const std::string& value) override;
    bool openKey(const std::string& key, bool canCreate) override;
};

/// The per-user settings file under $XDG_CONFIG_HOME (or ~/.config)/vyn/registry.ini.
class TFileRegistryStore : public IRegistryStore {
public:
    explicit TFileRegistryStore(std::string fileName = defaultFileName());
    static std::string defaultFileName();
    std::optional<std::string> readString(const std::string& key, const std::string& name) override;
    void writeString(const std::string& key, const std::string& name, const std::string& value) override;
    bool openKey(const std::string& key, bool canCreate) override;

private:
    void load();
    void save();
    std::string fileName_;
    bool loaded_ = false;
    std::map<std::string, std::map<std::string, std::string>> values_;
};

/// For the command line: messages to stderr, no cursor, a private clipboard,
/// the settings file as registry, no file dialogs.
class TConsolePlatform : public IPlatformServices {
public:
    int messageBox(const std::string& text, const std::string& caption, TMsgDlgType type, int buttons) override;
    void setCursor(TBusyCursor) override {}
    void processMessages() override {}
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    IRegistryStore& registry() override { return registry_; }
    std::string chooseFile(bool, const std::string&, const std::string&, const std::string&) override { return {}; }

private:
    std::string clipboard_;
    TFileRegistryStore registry_;
};

} // namespace vyn
