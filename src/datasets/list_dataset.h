// list_dataset.h - TBaseListDataset: a dataset over a list of persistent
// objects, one field per published property of the item class, and TClipStrings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <datasets/dataset.h>
#include <framework/persist/persist_strings.h>
#include <framework/persist/persistent.h>
#include <framework/properties/property_editor.h>
#include <framework/streams/stream.h>

namespace vyn {

class TBaseListDataset;

/// (ARecord, Field, Old, New): fired after a write with the property's text
/// before and after it.
using TFieldChangingEvent = TEvent<TPersistent*, TField*, const std::string&, const std::string&>;

namespace ti {
const TTypeInfo* TFieldChangingEvent();
}  // namespace ti

/// A string list with Path and FileName that also carries a list of field
/// names, read from its file when the dataset is loaded and written back when
/// it is destroyed.
class TClipStrings : public TPersistStrings {
    VYN_CLASS(TClipStrings)
public:
    explicit TClipStrings(TBaseListDataset* dataSet = nullptr);
    ~TClipStrings() override;

    TStringList& Fields() { return FFields; }
    const TStringList& Fields() const { return FFields; }
    void SetFields(TStringList* value);
    TBaseListDataset* DataSet() const { return FDataSet; }
    /// The application folder + Path + FileName.
    std::string filePath() const;
    /// Reads Fields from the file when it exists (the dataset calls it when loaded).
    void LoadFields();

    /// Copies the lines, Path, FileName and Fields.
    void Assign(const TPersistent* source) override;

private:
    TBaseListDataset* FDataSet;
    TStringList FFields;
};

/// Each published property of the prototype's class is a field (in declaration
/// order, named after the property); each item of the list is a record. Every
/// read and write goes through the prototype and its property editors.
class TBaseListDataset : public TDataSet {
    VYN_CLASS(TBaseListDataset)
public:
    explicit TBaseListDataset(TComponent* owner);
    ~TBaseListDataset() override;

    /// The records; null for none.
    virtual TYarvPersistList* ItemList() const { return nullptr; }
    /// The object every read and write goes through; null for none.
    virtual TPersistent* Prototype() const { return nullptr; }

    int RecordCount() const override;
    /// Called when loaded: also reads the clip fields' file.
    void Loaded() override;
    /// The prototype's property a field is bound to; null for an unbound field.
    PPropInfo FieldProperty(const TField& field) const;
    /// A memory stream holding the current record's text of `field` (a memo's
    /// string list as text). What is written into it is not stored back.
    std::unique_ptr<TMemoryStream> CreateBlobStream(const TField& field);

    TClipStrings& ClipFields() const { return *FClipFields; }
    void SetClipFields(TClipStrings* value) { FClipFields->Assign(value); }
    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char value) { FDelimiter = value; }
    int StringWidth() const { return FStringWidth; }
    void SetStringWidth(int value) { FStringWidth = value; }
    bool AutoCalcFields() const { return FAutoCalcFields; }
    void SetAutoCalcFields(bool on) { FAutoCalcFields = on; }

    TFieldChangingEvent OnFieldChanging;
    TDataChangeEvent OnFieldChanged;
    TDataSetNotifyEvent OnCalcFields;

protected:
    std::vector<TFieldDef> buildFieldDefs() override;
    void bindField(TField& field) override;
    TFieldValue readValue(const TField& field) override;
    void writeValue(TField& field, const TFieldValue& value) override;
    /// Removes the current item (freed when the list owns it).
    void deleteRecord() override;

    /// The object holding the current record's values (the prototype, loaded
    /// from the current item).
    virtual TPersistent* loadCurrent();
    /// Stores the prototype back into the current item.
    virtual void storeCurrent(TPersistent* record);
    /// Drops the editors (the prototype changed); the next field build re-creates them.
    void resetEditors();

private:
    struct Binding {
        PPropInfo Prop = nullptr;
        std::unique_ptr<TRTTIPropertyEditor> Editor;
    };
    void ensureEditors();
    static std::string propertyText(const Binding& b);

    std::unique_ptr<TClipStrings> FClipFields;
    char FDelimiter = 0;
    int FStringWidth = 128;
    bool FAutoCalcFields = true;
    TObject* FEditorsFor = nullptr;
    std::vector<Binding> FBindings;
};

}  // namespace vyn
