// qt_platform.h - the platform services of the desktop program on Qt: message
// boxes, the busy cursor, pending events, the clipboard, the per-user settings
// file and the file dialogs.
//
//   TQtPlatform platform(mainWindow);
//   setPlatform(&platform);
#pragma once

#include <string>

#include <framework/base/platform.h>

#include <QPointer>
#include <QStringList>

class QWidget;

namespace vyn {

/// The Qt buttons of a set of TMsgDlgBtn bits, in the order the dialog shows them.
int qtMessageButtons(int buttons);
/// The TModalResult of the Qt button that closed a message box (mrCancel for none).
int modalResultOf(int qtButton);
/// A filter of "Description|*.a;*.b|..." pairs as the Qt file dialogs take it
/// ("Description (*.a *.b);;..."); empty stays empty.
QString qtFileFilter(const std::string& filter);

/// Where file dialogs start for a name without a folder: the user's documents
/// folder, or the home folder when there is none.
QString documentsFolder();

class TQtPlatform : public IPlatformServices {
public:
    /// Dialogs are shown over `parent` (may be null); the registry is the
    /// per-user settings file `registryFile`.
    explicit TQtPlatform(QWidget* parent = nullptr, std::string registryFile = TFileRegistryStore::defaultFileName());
    /// Gives the busy cursor back when it is still shown.
    ~TQtPlatform() override;
    TQtPlatform(const TQtPlatform&) = delete;
    TQtPlatform& operator=(const TQtPlatform&) = delete;

    int messageBox(const std::string& text, const std::string& caption, TMsgDlgType type, int buttons) override;
    /// The hourglass overrides the application's cursor once however often it is
    /// asked for; crDefault gives it back.
    void setCursor(TBusyCursor cursor) override;
    void processMessages() override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    IRegistryStore& registry() override { return registry_; }
    std::string chooseFile(bool save, const std::string& title, const std::string& filter,
                           const std::string& initialFile) override;

    bool busy() const { return busy_; }

private:
    /// The given parent, else the window the user works in.
    QWidget* dialogParent() const;
    QPointer<QWidget> parent_;
    TFileRegistryStore registry_;
    bool busy_ = false;
};

}  // namespace vyn
