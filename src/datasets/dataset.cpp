// dataset.cpp - navigation, bookmarks, states and notices of every dataset.
#include <datasets/dataset.h>

#include <algorithm>

#include <framework/base/format.h>
#include <framework/base/text.h>

namespace vyn {

namespace ti {
// Each type description is built once, on first call.
const TTypeInfo* TDataSetNotifyEvent() {
    static const TTypeInfo* info = makeMethodType("TDataSetNotifyEvent", 1, "DataSet: TDataSet");
    return info;
}
const TTypeInfo* TDataChangeEvent() {
    static const TTypeInfo* info = makeMethodType("TDataChangeEvent", 2, "Sender: TObject; Field: TField");
    return info;
}
}  // namespace ti

VYN_IMPLEMENT_CLASS(TDataSet, TComponent) {}

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() = default;

void TDataSet::Loaded() {
    TComponent::Loaded();
    InitFieldDefs();
}

// Cleared defs make the next Open try to build them again. The original exception is replaced by
// EDatabaseError.
void TDataSet::InitFieldDefs() {
    try {
        fieldDefs_ = buildFieldDefs();
    } catch (const std::exception&) {
        fieldDefs_.clear();
        throw EDatabaseError("Initialize");
    }
}

// Opening an open dataset raises nothing. fieldSet_, when present, takes the place of the built
// defs. If binding fails, the fields are dropped and active_ stays false.
void TDataSet::Open() {
    if (active_) return;
    BeforeOpen(this);
    if (fieldDefs_.empty()) InitFieldDefs();
    const std::vector<TFieldDef>& source = fieldSet_.empty() ? fieldDefs_ : fieldSet_;
    try {
        if (canBindFields())
            for (const TFieldDef& def : source) {
                auto field = std::make_unique<TField>(this, def, static_cast<int>(fields_.size()));
                bindField(*field);
                fields_.push_back(std::move(field));
            }
    } catch (...) {
        fields_.clear();
        throw;
    }
    active_ = true;
    afterOpen();
    // The record count is read after afterOpen, so the cursor reflects the loaded records. An
    // empty dataset opens with current -1 and both bof and eof set.
    current_ = RecordCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = RecordCount() == 0;
    setState(TDataSetState::dsBrowse);
    notify([this](IDataSetListener& l) { l.activeChanged(*this); });
    AfterOpen(this);
}

void TDataSet::Close() {
    if (!active_) return;
    BeforeClose(this);
    active_ = false;
    current_ = -1;
    bof_ = eof_ = true;
    setState(TDataSetState::dsInactive);
    // Listeners hear activeChanged while the fields still exist; the fields are freed only
    // afterwards.
    notify([this](IDataSetListener& l) { l.activeChanged(*this); });
    fields_.clear();
    AfterClose(this);
}

// Names match case-insensitively, and the first match wins.
TField* TDataSet::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (SameText(f->FieldName(), name)) return f.get();
    return nullptr;
}

TField* TDataSet::FieldByName(std::string_view name) const {
    TField* f = FindField(name);
    if (!f) throw EDatabaseError(Format("Field '%0s' not found", {name}));
    return f;
}

void TDataSet::checkActive() const {
    if (!active_) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::First() {
    checkActive();
    const int old = current_;
    current_ = RecordCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = RecordCount() == 0;
    // The scroll distance is new minus old: going from record 4 to record 0 reports -4. No notice
    // is sent when the position is unchanged.
    if (current_ != old) notify([&](IDataSetListener& l) { l.dataSetScrolled(*this, current_ - old); });
}

void TDataSet::Last() {
    checkActive();
    const int old = current_;
    current_ = RecordCount() - 1;
    eof_ = true;
    bof_ = RecordCount() == 0;
    if (current_ != old) notify([&](IDataSetListener& l) { l.dataSetScrolled(*this, current_ - old); });
}

void TDataSet::Next() { MoveBy(1); }

void TDataSet::Prior() { MoveBy(-1); }

// The result is the distance actually moved, and eof or bof is set when the move stopped short.
// Example: with 5 records at record 3, MoveBy(3) moves 1 and sets eof. A distance of 0 leaves both
// flags alone.
int TDataSet::MoveBy(int distance) {
    checkActive();
    const int count = RecordCount();
    const int old = current_;
    int moved = 0;
    if (distance > 0) {
        bof_ = false;
        while (moved < distance && current_ < count - 1) ++current_, ++moved;
        eof_ = moved < distance;
    } else if (distance < 0) {
        eof_ = false;
        while (moved > distance && current_ > 0) --current_, --moved;
        bof_ = moved > distance;
    }
    if (current_ != old) notify([&](IDataSetListener& l) { l.dataSetScrolled(*this, current_ - old); });
    return moved;
}

// RecNo is 1-based and bookmarks are 0-based record indexes, so SetRecNo(1) goes to record 0.
void TDataSet::SetRecNo(int recNo) {
    checkActive();
    GotoBookmark(recNo - 1);
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    checkActive();
    if (!BookmarkValid(bookmark)) throw EDatabaseError(Format("Bookmark %d not found!", {bookmark}));
    const int old = current_;
    current_ = bookmark;
    // Both flags are cleared even when the bookmark is the first or the last record.
    bof_ = eof_ = false;
    if (current_ != old) notify([&](IDataSetListener& l) { l.dataSetScrolled(*this, current_ - old); });
}

// Setting the current state again sends no notice.
void TDataSet::setState(TDataSetState state) {
    if (state == state_) return;
    state_ = state;
    notify([this](IDataSetListener& l) { l.stateChanged(*this); });
}

void TDataSet::Edit() {
    checkActive();
    if (state_ == TDataSetState::dsEdit) return;
    BeforeEdit(this);
    setState(TDataSetState::dsEdit);
    AfterEdit(this);
}

// The list datasets write every value through at once, so Post and Cancel
// only end the edit state.
void TDataSet::Post() {
    checkActive();
    if (state_ != TDataSetState::dsEdit) return;
    BeforePost(this);
    setState(TDataSetState::dsBrowse);
    AfterPost(this);
}

void TDataSet::Cancel() {
    checkActive();
    if (state_ != TDataSetState::dsEdit) return;
    BeforeCancel(this);
    setState(TDataSetState::dsBrowse);
    AfterCancel(this);
}

// Without a current record nothing happens. Example: with 3 records at record 2, a delete leaves 2
// records, with current 1 and eof set.
void TDataSet::Delete() {
    checkActive();
    if (current_ < 0 || current_ >= RecordCount()) return;
    BeforeDelete(this);
    deleteRecord();
    clampCurrent();
    setState(TDataSetState::dsBrowse);
    AfterDelete(this);
    DataSetChanged();
}

void TDataSet::clampCurrent() {
    const int count = RecordCount();
    if (current_ >= count) current_ = count - 1;
    if (current_ < 0 && count > 0) current_ = 0;
    // Example: with count 0, current becomes -1 and both flags are set; with 4 records at record
    // 3, eof is set.
    bof_ = current_ <= 0;
    eof_ = count == 0 || current_ >= count - 1;
}

// A read with no current record answers an empty value instead of throwing, unlike SetFieldValue.
TFieldValue TDataSet::GetFieldValue(const TField& field) {
    if (!active_ || current_ < 0 || current_ >= RecordCount()) return {};
    return readValue(field);
}

void TDataSet::SetFieldValue(TField& field, const TFieldValue& value) {
    checkActive();
    if (current_ < 0 || current_ >= RecordCount())
        throw EDatabaseError("Cannot perform this operation on an empty dataset");
    writeValue(field, value);
}

// This moves the cursor without any notice. Restore puts it back even if read throws. An invalid
// index returns false without calling read.
bool TDataSet::ReadRecordAt(int index, const std::function<void()>& read) {
    if (!active_ || index < 0 || index >= RecordCount()) return false;
    struct Restore {
        int& current;
        int saved;
        ~Restore() { current = saved; }
    } restore{current_, current_};
    current_ = index;
    read();
    return true;
}

void TDataSet::notifyFieldChanged(TField& field) {
    // Each listener hears fieldChanged and then recordChanged before the next listener is told.
    notify([&](IDataSetListener& l) {
        l.fieldChanged(*this, field);
        l.recordChanged(*this, &field);
    });
}

void TDataSet::DataSetChanged() {
    if (active_) clampCurrent();
    notify([this](IDataSetListener& l) { l.dataSetChanged(*this); });
}

void TDataSet::addListener(IDataSetListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void TDataSet::removeListener(IDataSetListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void TDataSet::notify(const std::function<void(IDataSetListener&)>& call) {
    // A listener may unsubscribe while being told.
    const auto snapshot = listeners_;
    // A listener removed by an earlier call in the same pass is skipped.
    for (IDataSetListener* l : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

}  // namespace vyn
