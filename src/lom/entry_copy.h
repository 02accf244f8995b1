// entry_copy.h - TEntryCopyController: the process's one builder of the
// clipboard text of quote lists (chosen properties, captions, a delimiter).
//
//   TEntryCopyController copier(nullptr);
//   copier.Selected().Add("PartNo");  copier.Captions().Add("PartNo=Part Number");
//   quote.CopyToClipboard();   // "Part Number,\r\nVSA-1200"
#pragma once

#include <memory>
#include <string>

#include <framework/persist/persist_component.h>
#include <framework/properties/string_list.h>

namespace vyn {

class TQuoteList;
class TLOMClipBoardEntry;
class TPersistent;

class TEntryCopyController : public TYARVPersistComponent {
    VYN_CLASS(TEntryCopyController)
public:
    /// The first controller created becomes the process's controller.
    explicit TEntryCopyController(TComponent* owner);
    /// Writes the settings file when FileName is set; stops being the controller.
    ~TEntryCopyController() override;
    /// The process's controller; null when none exists.
    static TEntryCopyController* Controller();

    /// Reads the settings file when it exists (not in design mode).
    void Loaded() override;

    /// The header line (each selected caption followed by the delimiter, "%0s"
    /// replaced by the first entry's currency prefix), CR LF, then one line per
    /// entry joined by CR LF; "" for an empty list.
    std::string CopyText(const TQuoteList& list);
    /// One entry's selected property texts joined by the delimiter; "" for an
    /// entry whose class is not registered for copying.
    std::string EntryLine(const TPersistent& entry);
    std::string HeaderLine(const TPersistent& entry);

    TStringList& Selected() const { return *FSelected; }
    TStringList& Available() const { return *FAvailable; }
    TStringList& Captions() const { return *FCaptions; }
    const std::string& Path() const { return FPath; }
    void SetPath(const std::string& v) { FPath = v; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& v) { FFileName = v; }
    char Delimeter() const { return FDelimeter; }
    void SetDelimeter(char c) { FDelimeter = c; }
    /// The settings file: application folder, Path, FileName.
    std::string SettingsFile() const;

private:
    /// Whether `name` is published by both the clipboard entry and `entry`'s class.
    bool copyable(const std::string& name, const TPersistent& entry) const;

    std::unique_ptr<TStringList> FSelected;
    std::unique_ptr<TStringList> FAvailable;
    std::unique_ptr<TStringList> FCaptions;
    std::string FPath;
    std::string FFileName;
    char FDelimeter = ',';
    bool FReadingSettings = false;
    std::unique_ptr<TLOMClipBoardEntry> FEntry;
};

/// Adds a class whose entries produce clipboard text (exact class).
void RegisterCopyClass(const TClass* cls);
bool IsCopyClass(const TClass* cls);

}  // namespace vyn
