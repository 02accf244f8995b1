// dataset.h - the dataset abstraction: a table of fields over records, with a
// current record, navigation, bookmarks, edit states and change listeners.
//
//   ds.Open();
//   for (ds.First(); !ds.Eof(); ds.Next()) show(ds.FieldByName("PartNo")->AsString());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <datasets/field.h>
#include <framework/properties/object.h>

namespace vyn {

class TDataSet;

enum class TDataSetState : std::uint8_t { dsInactive, dsBrowse, dsEdit };

/// What data-aware views implement to follow a dataset.
class IDataSetListener {
public:
    virtual ~IDataSetListener() = default;
    /// Opened or closed (fields are created on open and dropped on close).
    virtual void activeChanged(TDataSet&) {}
    virtual void stateChanged(TDataSet&) {}
    /// The records changed as a whole (added, deleted, reloaded).
    virtual void dataSetChanged(TDataSet&) {}
    /// The current record moved by `distance` records.
    virtual void dataSetScrolled(TDataSet&, int /*distance*/) {}
    /// The current record changed; `field` is the changed field or null.
    virtual void recordChanged(TDataSet&, TField* /*field*/) {}
    /// One field's value was written.
    virtual void fieldChanged(TDataSet&, TField&) {}
};

using TBookmark = int;
/// (DataSet)
using TDataSetNotifyEvent = TEvent<TDataSet*>;
/// (Sender, Field)
using TDataChangeEvent = TEvent<TObject*, TField*>;

namespace ti {
const TTypeInfo* TDataSetNotifyEvent();
const TTypeInfo* TDataChangeEvent();
}  // namespace ti

/// Base of every dataset. A descendant supplies the record count, the field
/// definitions, the binding of a field and the reading and writing of the
/// current record's values; navigation, bookmarks, states and notices are here.
class TDataSet : public TComponent {
    VYN_CLASS(TDataSet)
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    // -- open / close --
    /// Builds the fields (the declared field set, else one per field definition),
    /// binds them and moves to the first record.
    void Open();
    void Close();
    bool Active() const { return active_; }
    void SetActive(bool on) { on ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    // -- fields --
    /// The field definitions the dataset offers (rebuilt by InitFieldDefs).
    const std::vector<TFieldDef>& FieldDefs() const { return fieldDefs_; }
    /// Rebuilds FieldDefs from the descendant's description.
    void InitFieldDefs();
    /// A declared field set (as a window or the data container declares it);
    /// empty: every field definition becomes a field. Takes effect on the next Open.
    void SetFieldSet(std::vector<TFieldDef> fields) { fieldSet_ = std::move(fields); }
    const std::vector<TFieldDef>& FieldSet() const { return fieldSet_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField* Fields(int index) const { return fields_.at(static_cast<std::size_t>(index)).get(); }
    /// Null when absent (ignoring case).
    TField* FindField(std::string_view name) const;
    /// Raises EDatabaseError "Field '%s' not found".
    TField* FieldByName(std::string_view name) const;

    // -- navigation --
    void First();
    void Next();
    void Prior();
    void Last();
    /// Moves by up to `distance` records; answers the distance moved.
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return RecordCount() == 0; }
    virtual int RecordCount() const = 0;
    /// Current index + 1, or -1 before the first record.
    int RecNo() const { return current_ < 0 ? -1 : current_ + 1; }
    void SetRecNo(int recNo);
    int CurrentIndex() const { return current_; }

    // -- bookmarks: the record index --
    TBookmark GetBookmark() const { return current_; }
    bool BookmarkValid(TBookmark bookmark) const { return bookmark >= 0 && bookmark < RecordCount(); }
    /// Raises EDatabaseError "Bookmark %d not found!" outside the records.
    void GotoBookmark(TBookmark bookmark);

    // -- edit states and deletion --
    void Edit();
    void Post();
    void Cancel();
    /// Deletes the current record (nothing on an empty dataset).
    void Delete();

    // -- values (used by TField) --
    TFieldValue GetFieldValue(const TField& field);
    void SetFieldValue(TField& field, const TFieldValue& value);
    /// Runs `read` with the record at `index` as the current one and moves back,
    /// telling no listener: for views that show many records at once. `read`
    /// only reads; an index outside the records runs nothing and answers false.
    bool ReadRecordAt(int index, const std::function<void()>& read);

    // -- listeners --
    void addListener(IDataSetListener* listener);
    void removeListener(IDataSetListener* listener);
    /// Tells the listeners that the records changed as a whole.
    void DataSetChanged();

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete;

    void Loaded() override;

protected:
    /// The field definitions of the descendant.
    virtual std::vector<TFieldDef> buildFieldDefs() = 0;
    /// Binds a field to the record (sets its Binding); raises for an unknown name.
    virtual void bindField(TField& field) = 0;
    virtual TFieldValue readValue(const TField& field) = 0;
    virtual void writeValue(TField& field, const TFieldValue& value) = 0;
    virtual void deleteRecord() = 0;
    virtual void afterOpen() {}
    /// False when the dataset has nothing to bind fields to (it then opens without fields).
    virtual bool canBindFields() const { return true; }

    /// Fired by descendants once a field's write is complete.
    void notifyFieldChanged(TField& field);
    /// Keeps the current index inside the records after the record count changed.
    void clampCurrent();

private:
    void notify(const std::function<void(IDataSetListener&)>& call);
    void setState(TDataSetState state);
    void checkActive() const;

    bool active_ = false;
    TDataSetState state_ = TDataSetState::dsInactive;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    std::vector<TFieldDef> fieldDefs_;
    std::vector<TFieldDef> fieldSet_;
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<IDataSetListener*> listeners_;
};

}  // namespace vyn
