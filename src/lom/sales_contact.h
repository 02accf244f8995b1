// sales_contact.h - the seller's side of a quotation: the selling company, the
// salesperson, the component that keeps both in "SalesContact.INI", and the
// window-free half of the dialog that edits them.
//
//   auto* info = new TSalesContactInformation(container);   // Path, FileName, IniFileName set
//   info->Loaded();                      // reads the INI file, or the older single-object file
//   info->Edit();                        // the registered dialog; OK marks the values modified
//   delete info;                         // writes the INI file when modified
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <framework/persist/persist_component.h>
#include <framework/persist/persistent.h>

namespace vyn {

/// A company's address; all eight texts are stored.
class TCompanyContact : public TYarvPersistent {
    VYN_CLASS(TCompanyContact)
public:
    /// Copies the eight texts of any company contact (a sales contact included).
    void Assign(const TPersistent* source) override;
    void Clear() override;

    /// Appends the address block to `text`, each piece on its own line (CR LF
    /// before a piece when `text` is not empty); empty pieces are skipped. The
    /// "City, State Country" and "ZipCode  Phone" pieces are never empty.
    void AddressText(std::string& text) const;

    std::string CompanyName, Address1, Address2, City, State, Country, ZipCode, Phone;
};

/// The salesperson: a company contact plus name, fax, e-mail and title.
class TSalesContact : public TCompanyContact {
    VYN_CLASS(TSalesContact)
public:
    /// The company part from any company contact; the person's four texts only
    /// from another sales contact.
    void Assign(const TPersistent* source) override;
    void Clear() override;

    std::string Contact, Fax, Email, Title;
};

/// Keeps the sales entity and the sales contact. At the end of streaming in it
/// reads them from `IniFileName` (or the sales contact from the older file
/// `FileName` when there is no INI file) in the folder `Path` below the
/// application folder; when it is destroyed after a confirmed edit it writes
/// them back to the INI file. Neither happens while the component is designed.
class TSalesContactInformation : public TYARVPersistComponent {
    VYN_CLASS(TSalesContactInformation)
public:
    explicit TSalesContactInformation(TComponent* owner);
    /// Writes the settings when they were modified (failures are ignored).
    ~TSalesContactInformation() override;

    void Loaded() override;

    TCompanyContact* SalesEntity() const { return FSalesEntity.get(); }
    TSalesContact* SalesContact() const { return FSalesContact.get(); }
    /// Copy the given object's fields; null changes nothing.
    void SetSalesEntity(const TCompanyContact* value);
    void SetSalesContact(const TSalesContact* value);

    const std::string& Path() const { return FPath; }
    void SetPath(const std::string& value) { FPath = value; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& value) { FFileName = value; }
    const std::string& IniFileName() const { return FIniFileName; }
    void SetIniFileName(const std::string& value) { FIniFileName = value; }

    /// Set when the user confirms the dialog; the values are then written at the end.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    /// The INI file the values are written to ("" when IniFileName is empty).
    std::string IniFilePath() const;
    /// Reads the values as at the end of streaming in: the INI file when one
    /// exists, otherwise the older single-object file, otherwise nothing. A file
    /// that cannot be read leaves the values as they were.
    void ReadSettings();
    /// When modified and both FileName and Path are set, writes both objects to
    /// the INI file (one atomic write) and clears the modified flag. Raises
    /// EFCreateError naming the file and the reason when it cannot be written;
    /// the flag then stays set and the file as it was.
    void SaveSettings();
    /// SaveSettings answering false instead of raising (the end of the
    /// component's life, where nobody can be told).
    bool WriteSettings();

    /// Shows the registered window "TfrmSalesContactInformation" on copies of
    /// the two objects; OK copies them back and sets the modified flag. Does
    /// nothing when no such window is registered. Answers whether it was confirmed.
    bool Edit();

private:
    /// The folders the files are looked for in, the one written to first.
    std::vector<std::string> folders() const;

    std::unique_ptr<TCompanyContact> FSalesEntity;
    std::unique_ptr<TSalesContact> FSalesContact;
    std::string FPath, FFileName, FIniFileName;
    bool FModified = false;
};

// ---- the dialog's window-free half ----

/// One property-edit control of the dialog.
struct TSalesContactField {
    int TabOrder;
    const char* Caption;
    /// Property path in the dialog's own component.
    const char* Prop;
    /// Left edge (one of the two columns) and 1-based row from the top.
    int Left;
    int Row;
};

struct TSalesContactPage {
    const char* Caption;
    std::vector<TSalesContactField> Fields;  // in tab order
};

/// The dialog's fixed layout; the widget draws it.
struct TSalesContactDialogLayout {
    static constexpr const char* Caption = "Sales Contact Information";
    // Wide enough for a field to show a company name such as "Kerrow Antenna Systems" beside its caption.
    static constexpr int Width = 600, Height = 311;
    static constexpr int PanelBorder = 5;
    static constexpr int LeftColumn = 20, RightColumn = 300, RowStep = 26;
    static constexpr int FieldWidth = 270, FieldHeight = 21;
    static constexpr const char* OkCaption = "OK";
    static constexpr const char* CancelCaption = "Cancel";
};

/// The two pages: "Sales &Contact Information" and "Sales &Entity Information".
const std::vector<TSalesContactPage>& salesContactPages();

/// What the dialog window holds besides its widgets: its own sales contact
/// information "SalesContactInformation1", without file names, so that it
/// reads and writes nothing. The dialog's controls are bound to it.
class TSalesContactForm : public TComponent {
    VYN_CLASS(TSalesContactForm)
public:
    explicit TSalesContactForm(TComponent* owner);
    ~TSalesContactForm() override;

    TSalesContactInformation* Information() const { return FInformation; }

private:
    TSalesContactInformation* FInformation;
};

/// The window a front end registers: shows `form` modally and answers the
/// modal result (mrOk when confirmed).
using TSalesContactWindow = std::function<int(TSalesContactForm& form)>;
/// Registering a name again replaces the window; an empty function removes it.
void RegisterSalesContactWindow(const std::string& className, TSalesContactWindow window);
/// The window registered under that name (ASCII case ignored); empty when none.
TSalesContactWindow FindSalesContactWindow(const std::string& className);

/// Registers the sales contact's stream classes. Part of startLom (lom_startup.h).
void registerSalesContactClasses();

}  // namespace vyn
