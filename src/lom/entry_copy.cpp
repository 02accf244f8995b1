// entry_copy.cpp - the clipboard text of quote lists and the copy controller's settings.
#include <lom/entry_copy.h>

#include <algorithm>
#include <vector>

#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/persist/app_paths.h>
#include <lom/quote_list.h>

namespace vyn {

namespace {

// Set by the first controller constructed and cleared only by that controller's destructor. Later
// controllers never take its place.
TEntryCopyController* gController = nullptr;

std::vector<const TClass*>& copyClasses() {
    static std::vector<const TClass*> classes;
    return classes;
}

void assignList(TStringList& list, TStrings* value) {
    // A null list clears the target instead of assigning.
    if (value) list.Assign(value);
    else list.Clear();
}

}  // namespace

void RegisterCopyClass(const TClass* cls) {
    // A class already registered is not added twice.
    if (!IsCopyClass(cls)) copyClasses().push_back(cls);
}

// Compares the exact class pointer, so a subclass counts only when it is registered itself.
bool IsCopyClass(const TClass* cls) {
    const auto& classes = copyClasses();
    return std::find(classes.begin(), classes.end(), cls) != classes.end();
}

// The lists "Selected" and "Available" are kept in the settings file as the
// text properties "SF" and "AF".
VYN_IMPLEMENT_CLASS(TEntryCopyController, TYARVPersistComponent) {
    using C = TEntryCopyController;
    // Selected and Available are not stored as lists; SF and AF save and load them as text.
    // Captions is stored directly.
    b.custom<TStrings*>(
         "Selected", [](const C& c) -> TStrings* { return &c.Selected(); },
         [](C& c, TStrings* const& v) { assignList(c.Selected(), v); })
        .stored(false);
    b.custom<TStrings*>(
         "Available", [](const C& c) -> TStrings* { return &c.Available(); },
         [](C& c, TStrings* const& v) { assignList(c.Available(), v); })
        .stored(false);
    b.custom<TStrings*>(
        "Captions", [](const C& c) -> TStrings* { return &c.Captions(); },
        [](C& c, TStrings* const& v) { assignList(c.Captions(), v); });
    b.prop("Path", &C::Path, &C::SetPath);
    b.prop("FileName", &C::FileName, &C::SetFileName);
    b.prop("Delimeter", &C::Delimeter, &C::SetDelimeter).def(',');
    b.custom<std::string>(
        "SF", [](const C& c) { return c.Selected().Text(); },
        [](C& c, const std::string& v) { c.Selected().SetText(v); });
    b.custom<std::string>(
        "AF", [](const C& c) { return c.Available().Text(); },
        [](C& c, const std::string& v) { c.Available().SetText(v); });
}

TEntryCopyController::TEntryCopyController(TComponent* owner)
    : TYARVPersistComponent(owner),
      FSelected(std::make_unique<TStringList>()),
      FAvailable(std::make_unique<TStringList>()),
      FCaptions(std::make_unique<TStringList>()),
      FEntry(std::make_unique<TLOMClipBoardEntry>()) {
    if (!gController) gController = this;
}

TEntryCopyController::~TEntryCopyController() {
    if (gController == this) gController = nullptr;
    // Nothing is written in design mode or without a file name. The folder is created before
    // saving, and write errors are swallowed.
    if (hasState(csDesigning) || FFileName.empty()) return;
    try {
        const std::string file = SettingsFile();
        ForceDirectories(ExtractFilePath(file));
        SaveToFile(file);
    } catch (const std::exception&) {
        // Settings that cannot be written are not worth failing the close for.
    }
}

TEntryCopyController* TEntryCopyController::Controller() { return gController; }

// Path is normalized and placed between the application folder and FileName.
std::string TEntryCopyController::SettingsFile() const { return appFolder() + normalizePath(FPath) + FFileName; }

void TEntryCopyController::Loaded() {
    TYARVPersistComponent::Loaded();
    // Reading the settings file ends in Loaded as well.
    if (hasState(csDesigning) || FReadingSettings || FFileName.empty()) return;
    const std::string file = SettingsFile();
    if (!FileExists(file)) return;
    FReadingSettings = true;
    try {
        LoadFromFile(file);
    } catch (...) {
        FReadingSettings = false;
        throw;
    }
    FReadingSettings = false;
}

// A property name counts only if both the clipboard entry class and the given entry's class can
// find it.
bool TEntryCopyController::copyable(const std::string& name, const TPersistent& entry) const {
    return FEntry->ClassType()->findProperty(name) && entry.ClassType()->findProperty(name);
}

// The entry is copied into FEntry with no quote list, and the currency prefix comes from that
// copy. Every caption is followed by the delimiter, the last one too. Selected names without a
// caption are skipped.
std::string TEntryCopyController::HeaderLine(const TPersistent& entry) {
    if (!IsCopyClass(entry.ClassType())) return {};
    FEntry->SetQuoteList(nullptr);
    FEntry->Assign(&entry);
    const std::string prefix = CurrencyPrefix(FEntry->GetCurrencyType());
    std::string line;
    for (int i = 0; i < FSelected->Count(); ++i) {
        const std::string& name = FSelected->Strings(i);
        if (!copyable(name, entry) || FCaptions->IndexOfName(name) < 0) continue;
        line += StringReplace(FCaptions->Values(name), "%0s", prefix, false) + FDelimeter;
    }
    return line;
}

// The delimiter goes only between values. A selected property needs no caption here, unlike in
// HeaderLine.
std::string TEntryCopyController::EntryLine(const TPersistent& entry) {
    if (!IsCopyClass(entry.ClassType())) return {};
    FEntry->SetQuoteList(nullptr);
    FEntry->Assign(&entry);
    std::string line;
    bool first = true;
    for (int i = 0; i < FSelected->Count(); ++i) {
        const std::string& name = FSelected->Strings(i);
        if (!copyable(name, entry)) continue;
        if (!first) line += FDelimeter;
        first = false;
        line += FEntry->PropertyText(name);
    }
    return line;
}

// The header comes from the first item only. A null first item gives an empty header, and a null
// later item an empty line. Two entries give "H\r\nL1\r\nL2".
std::string TEntryCopyController::CopyText(const TQuoteList& list) {
    if (list.Count() == 0) return {};
    std::string text = list.Items(0) ? HeaderLine(*list.Items(0)) : std::string();
    text += "\r\n";
    for (int i = 0; i < list.Count(); ++i) {
        if (i > 0) text += "\r\n";
        if (const TLOMQuoteEntry* entry = list.Items(i)) text += EntryLine(*entry);
    }
    // Clears the quote list that FEntry may have taken from the last Assign.
    FEntry->SetQuoteList(nullptr);
    return text;
}

}  // namespace vyn
