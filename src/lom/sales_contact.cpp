// sales_contact.cpp - company and sales contacts, the sales contact
// information component with its settings file, and the dialog's model.
#include <lom/sales_contact.h>

#include <map>

#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/ini/ini_file.h>
#include <framework/ini/ini_objects.h>
#include <framework/persist/app_paths.h>
#include <framework/properties/assign_published.h>

namespace vyn {

namespace {

// The INI section names. SaveSettings writes and ReadSettings reads the sales contact under
// kContactSection and the sales entity under kEntitySection, so changing either string stops
// existing files from being found.
const char* const kContactSection = "SalesContact";
const char* const kEntitySection = "SalesEntity";
// The key under which Edit looks up the dialog window. The registry upper-cases it, so its case
// does not matter.
const char* const kWindowClass = "TfrmSalesContactInformation";

// An empty piece adds nothing, and CR LF goes only between pieces. For example, "" then "Acme"
// gives "Acme", an empty Address2 leaves it as it is, and "Main St" then gives "Acme\r\nMain St".
void appendPiece(std::string& text, const std::string& piece) {
    if (piece.empty()) return;
    if (!text.empty()) text += "\r\n";
    text += piece;
}

}  // namespace

// ---- TCompanyContact ----

VYN_IMPLEMENT_CLASS(TCompanyContact, TYarvPersistent) {
    using C = TCompanyContact;
    b.field("CompanyName", &C::CompanyName);
    b.field("Address1", &C::Address1);
    b.field("Address2", &C::Address2);
    b.field("City", &C::City);
    b.field("State", &C::State);
    b.field("Country", &C::Country);
    b.field("ZipCode", &C::ZipCode);
    b.field("Phone", &C::Phone);
}

// When AssignPublished reports that it could not copy from source, the base class's Assign handles
// the source instead.
void TCompanyContact::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

void TCompanyContact::Clear() {
    ResetPublished(*this);
}

// Only City is trimmed. The two combined pieces always hold their separators, so they are never
// skipped. For example, City " Oslo ", State "" and Country "NO" give "Oslo,  NO", and all three
// empty still give the line ",  ".
void TCompanyContact::AddressText(std::string& text) const {
    appendPiece(text, CompanyName);
    appendPiece(text, Address1);
    appendPiece(text, Address2);
    appendPiece(text, Trim(City) + ", " + State + " " + Country);
    appendPiece(text, ZipCode + "  " + Phone);
}

// ---- TSalesContact ----

VYN_IMPLEMENT_CLASS(TSalesContact, TCompanyContact) {
    using C = TSalesContact;
    b.field("Contact", &C::Contact);
    b.field("Fax", &C::Fax);
    b.field("Email", &C::Email);
    b.field("Title", &C::Title);
}

// The base call copies the company part, with its fallback for other sources. The result of the
// second AssignPublished is ignored, so a source that is not a sales contact leaves Contact, Fax,
// Email and Title unchanged.
void TSalesContact::Assign(const TPersistent* source) {
    TCompanyContact::Assign(source);
    AssignPublished(*this, source);
}

// The base part is reset first, then this class's own four texts.
void TSalesContact::Clear() {
    TCompanyContact::Clear();
    ResetPublished(*this);
}

// ---- TSalesContactInformation ----

VYN_IMPLEMENT_CLASS(TSalesContactInformation, TYARVPersistComponent) {
    using S = TSalesContactInformation;
    // Both setters copy into the objects the component already owns and never adopt the given
    // pointer, so ownership stays with the component.
    b.custom<TCompanyContact*>(
        "SalesEntity", [](const S& s) { return s.SalesEntity(); },
        [](S& s, TCompanyContact* const& v) { s.SetSalesEntity(v); });
    b.custom<TSalesContact*>(
        "SalesContact", [](const S& s) { return s.SalesContact(); },
        [](S& s, TSalesContact* const& v) { s.SetSalesContact(v); });
    b.prop("Path", &S::Path, &S::SetPath);
    b.prop("FileName", &S::FileName, &S::SetFileName);
    b.prop("IniFileName", &S::IniFileName, &S::SetIniFileName);
}

// Both objects exist from construction on, so SalesEntity() and SalesContact() never return null
// while the component lives.
TSalesContactInformation::TSalesContactInformation(TComponent* owner)
    : TYARVPersistComponent(owner),
      FSalesEntity(std::make_unique<TCompanyContact>()),
      FSalesContact(std::make_unique<TSalesContact>()) {}

// A designed component writes nothing. WriteSettings turns std::exception into false, and the
// empty catch takes any other exception.
TSalesContactInformation::~TSalesContactInformation() {
    if (hasState(csDesigning)) return;
    // A destructor must not throw; WriteSettings already swallows file errors.
    try {
        WriteSettings();
    } catch (...) {
    }
}

// Null is ignored, and the caller keeps its own object; only the field values are copied.
void TSalesContactInformation::SetSalesEntity(const TCompanyContact* value) {
    if (value) FSalesEntity->Assign(value);
}

void TSalesContactInformation::SetSalesContact(const TSalesContact* value) {
    if (value) FSalesContact->Assign(value);
}

// The base Loaded runs first. Settings are read only after the streamed Path, FileName and
// IniFileName are in place.
void TSalesContactInformation::Loaded() {
    TYARVPersistComponent::Loaded();
    if (!hasState(csDesigning)) ReadSettings();
}

// The folder is appFolder() plus the normalized Path. When that folder, with a trailing delimiter,
// equals the application's "bin/" ignoring case, and binFolder() names another folder, the list is
// {binFolder(), appBin}. Otherwise it holds only that one folder. The first entry is where
// IniFilePath points.
std::vector<std::string> TSalesContactInformation::folders() const {
    const std::string below = appFolder() + normalizePath(FPath);
    const std::string appBin = appFolder() + "bin/";
    // The bin folder moves to the per-user folder when the application folder
    // is read-only; the one beside the program is still read as a fallback.
    if (SameText(IncludeTrailingPathDelimiter(below), appBin) && !SameText(binFolder(), appBin))
        return {binFolder(), appBin};
    return {below};
}

std::string TSalesContactInformation::IniFilePath() const {
    // An empty IniFileName gives an empty path, not a bare folder.
    if (FIniFileName.empty()) return {};
    return folders().front() + FIniFileName;
}

// Folders are tried in order, and the first one holding the INI file wins. The older FileName file
// is consulted only when IniFileName is empty or no folder holds the INI file.
void TSalesContactInformation::ReadSettings() {
    const std::vector<std::string> places = folders();
    if (!FIniFileName.empty()) {
        for (const std::string& folder : places) {
            const std::string ini = folder + FIniFileName;
            if (!FileExists(ini)) continue;
            // Each object is read into a copy first, so that a damaged section
            // keeps the values the component started with.
            try {
                // The current values are copied into a temporary, the section is loaded onto it,
                // and only then is it assigned back. A std::exception thrown during the load
                // therefore leaves FSalesContact untouched.
                TSalesContact contact;
                contact.Assign(FSalesContact.get());
                contact.LoadFromINIFile(ini, kContactSection);
                FSalesContact->Assign(&contact);
            } catch (const std::exception&) {
            }
            // The entity is read in its own try, so a failing contact section does not stop the
            // entity from being read.
            try {
                TCompanyContact entity;
                entity.Assign(FSalesEntity.get());
                entity.LoadFromINIFile(ini, kEntitySection);
                FSalesEntity->Assign(&entity);
            } catch (const std::exception&) {
            }
            // The method returns after the first INI file found, even if both sections failed to
            // load, so the older file is not used as a fallback then.
            return;
        }
    }
    // The older file holds only the sales contact, and the sales entity keeps its current values.
    if (FFileName.empty()) return;
    for (const std::string& folder : places) {
        const std::string old = folder + FFileName;
        if (!FileExists(old)) continue;
        try {
            TSalesContact contact;
            contact.Assign(FSalesContact.get());
            contact.LoadFromFile(old, {});
            FSalesContact->Assign(&contact);
        } catch (const std::exception&) {
        }
        // Only the first folder holding the older file is read.
        return;
    }
}

void TSalesContactInformation::SaveSettings() {
    // All three names must be set, FileName included, even though only the INI file is written.
    // Unmodified values are never written.
    if (!FModified || FFileName.empty() || FPath.empty() || FIniFileName.empty()) return;
    const std::string ini = IniFilePath();
    // The folder chain is created before the file is opened, so a first save into a new folder can
    // succeed.
    ForceDirectories(ExtractFilePath(ini));
    // Both sections reach the disk in one write: the file never holds a new
    // contact beside an old entity.
    TYARVINIFile file(ini);
    // Both sections go into the one open file object, and UpdateFile writes it. FModified is
    // cleared only after UpdateFile returns, so an exception leaves it set.
    SaveToOpenINIFile(*FSalesContact, file, kContactSection);
    SaveToOpenINIFile(*FSalesEntity, file, kEntitySection);
    file.UpdateFile();
    FModified = false;
}

// Only std::exception becomes false. Other exceptions still propagate.
bool TSalesContactInformation::WriteSettings() {
    try {
        SaveSettings();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Without a registered window the method returns false and changes nothing. The form is held by
// unique_ptr, so it is destroyed on each return path.
bool TSalesContactInformation::Edit() {
    TSalesContactWindow window = FindSalesContactWindow(kWindowClass);
    if (!window) return false;
    // The window is released on every path, an exception included.
    auto form = std::make_unique<TSalesContactForm>(nullptr);
    // The inner component is found by the name TSalesContactForm's constructor gives it. It has no
    // file names, so its own destructor writes nothing.
    auto* own = as<TSalesContactInformation>(form->FindComponent("SalesContactInformation1"));
    if (!own) return false;
    // The dialog edits copies, so a cancelled dialog leaves this component's values unchanged.
    own->SetSalesContact(FSalesContact.get());
    own->SetSalesEntity(FSalesEntity.get());
    // Any modal result other than mrOk counts as a cancel.
    if (window(*form) != mrOk) return false;
    SetSalesContact(own->SalesContact());
    SetSalesEntity(own->SalesEntity());
    // Setting the flag is what makes SaveSettings, and so the destructor, write the edited values.
    FModified = true;
    return true;
}

// ---- the dialog's model ----

const std::vector<TSalesContactPage>& salesContactPages() {
    using L = TSalesContactDialogLayout;
    // The table is built once, on the first call; a function-local static's initialization is
    // thread-safe. Tab orders start at 0 per page, and rows start at 1 per column.
    static const std::vector<TSalesContactPage> pages = {
        {"Sales &Contact Information",
         {
             {0, "Company Name:", "SalesContact.CompanyName", L::LeftColumn, 1},
             {1, "Salesman:", "SalesContact.Contact", L::LeftColumn, 2},
             {2, "Address1:", "SalesContact.Address1", L::LeftColumn, 3},
             {3, "Address2:", "SalesContact.Address2", L::LeftColumn, 4},
             {4, "City:", "SalesContact.City", L::LeftColumn, 5},
             {5, "State:", "SalesContact.State", L::LeftColumn, 6},
             {6, "Zip Code:", "SalesContact.ZipCode", L::LeftColumn, 7},
             {7, "Title:", "SalesContact.Title", L::RightColumn, 1},
             {8, "Phone:", "SalesContact.Phone", L::RightColumn, 2},
             {9, "Fax:", "SalesContact.Fax", L::RightColumn, 3},
             {10, "Email:", "SalesContact.Email", L::RightColumn, 4},
         }},
        {"Sales &Entity Information",
         {
             {0, "Company Name:", "SalesEntity.CompanyName", L::LeftColumn, 1},
             {1, "Address1:", "SalesEntity.Address1", L::LeftColumn, 2},
             {2, "Address2:", "SalesEntity.Address2", L::LeftColumn, 3},
             {3, "City:", "SalesEntity.City", L::LeftColumn, 4},
             {4, "State:", "SalesEntity.State", L::LeftColumn, 5},
             {5, "Country:", "SalesEntity.Country", L::LeftColumn, 6},
             {6, "Zip Code:", "SalesEntity.ZipCode", L::RightColumn, 1},
             {7, "Phone:", "SalesEntity.Phone", L::RightColumn, 2},
         }},
    };
    // The returned reference stays valid for the rest of the program.
    return pages;
}

VYN_IMPLEMENT_CLASS(TSalesContactForm, TComponent) {}

// The form owns its information component. The name set here must match the one Edit passes to
// FindComponent.
TSalesContactForm::TSalesContactForm(TComponent* owner)
    : TComponent(owner), FInformation(new TSalesContactInformation(this)) {
    FInformation->SetName("SalesContactInformation1");
}

// FInformation is not deleted here directly; DestroyComponents releases the components the form
// owns, that one included.
TSalesContactForm::~TSalesContactForm() { DestroyComponents(); }

namespace {

// The mutex guards every access to the map. Keys are upper-cased on both insert and lookup, so
// case is ignored.
struct WindowRegistry {
    std::mutex lock;
    std::map<std::string, TSalesContactWindow> windows;  // by upper-cased class name
};

// The registry is created on first use, so registering or finding a window works whenever it is
// first called.
WindowRegistry& windowRegistry() {
    static WindowRegistry registry;
    return registry;
}

}  // namespace

void RegisterSalesContactWindow(const std::string& className, TSalesContactWindow window) {
    WindowRegistry& r = windowRegistry();
    std::lock_guard guard(r.lock);
    // A non-empty window replaces any earlier one under that name. An empty one erases the entry.
    if (window)
        r.windows[UpperCase(className)] = std::move(window);
    else
        r.windows.erase(UpperCase(className));
}

TSalesContactWindow FindSalesContactWindow(const std::string& className) {
    WindowRegistry& r = windowRegistry();
    std::lock_guard guard(r.lock);
    auto it = r.windows.find(UpperCase(className));
    // A copy of the function is returned, so the caller runs it after the lock is released.
    return it == r.windows.end() ? TSalesContactWindow{} : it->second;
}

// Only the three persistent classes are registered here; TSalesContactForm is not in the list.
void registerSalesContactClasses() {
    RegisterClasses(
        {TSalesContact::StaticClass(), TCompanyContact::StaticClass(), TSalesContactInformation::StaticClass()});
}

}  // namespace vyn
