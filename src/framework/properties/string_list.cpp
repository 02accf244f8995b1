// string_list.cpp - TStrings and TStringList.
#include <framework/properties/string_list.h>

#include <framework/base/format.h>
#include <framework/base/text.h>

#include <algorithm>
#include <numeric>

namespace vyn {

VYN_IMPLEMENT_CLASS(TStrings, TPersistent) {}
VYN_IMPLEMENT_CLASS(TStringList, TStrings) {}

// Valid indexes are 0..Count()-1, and allowEnd also admits Count() itself, which is the slot an
// insertion may target. With three lines, index 3 passes only when allowEnd is true, and -1 never
// passes.
void TStrings::checkIndex(int index, bool allowEnd) const {
    if (index < 0 || index > Count() || (!allowEnd && index == Count()))
        throw EStringListError(Format("List index out of bounds (%d)", {index}));
}

const std::string& TStrings::Strings(int index) const {
    checkIndex(index);
    return items_[static_cast<std::size_t>(index)].text;
}

void TStrings::Put(int index, const std::string& text) {
    checkIndex(index);
    // Only the text is replaced, so the attached object stays with the line.
    items_[static_cast<std::size_t>(index)].text = text;
    Changed();
}

TObject* TStrings::Objects(int index) const {
    checkIndex(index);
    return items_[static_cast<std::size_t>(index)].object;
}

void TStrings::PutObject(int index, TObject* object) {
    checkIndex(index);
    items_[static_cast<std::size_t>(index)].object = object;
    Changed();
}

int TStrings::Add(const std::string& text) {
    int index = Count();
    // The append goes through the virtual Insert, so a subclass's Insert rules also apply to
    // appends.
    Insert(index, text);
    return index;
}

int TStrings::AddObject(const std::string& text, TObject* object) {
    // The call goes through the virtual Add, so in a sorted TStringList the object is set at the
    // sorted position that Add returns, not at the end.
    int index = Add(text);
    items_[static_cast<std::size_t>(index)].object = object;
    return index;
}

void TStrings::Insert(int index, const std::string& text) {
    checkIndex(index, true);
    items_.insert(items_.begin() + index, Item{text, nullptr});
    Changed();
}

void TStrings::InsertObject(int index, const std::string& text, TObject* object) {
    // Insert checks the index first, so a bad index throws before any object is stored.
    Insert(index, text);
    items_[static_cast<std::size_t>(index)].object = object;
}

void TStrings::Delete(int index) {
    checkIndex(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    items_.clear();
    Changed();
}

void TStrings::Exchange(int a, int b) {
    checkIndex(a);
    checkIndex(b);
    // Whole items are swapped, so each object moves with its text.
    std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
    Changed();
}

void TStrings::Move(int from, int to) {
    // An equal pair returns before any check, so Move(5, 5) on a two-line list does not throw.
    if (from == to) return;
    checkIndex(from);
    // The item is copied because Delete erases it. The target is then checked against the
    // shortened list with allowEnd: moving 0 to 2 in ["a","b","c"] deletes to ["b","c"] and
    // inserts to give ["b","c","a"].
    Item item = items_[static_cast<std::size_t>(from)];
    Delete(from);
    InsertObject(to, item.text, item.object);
}

void TStrings::AddStrings(const TStrings& other) {
    // Each line goes through this list's AddObject, so its own sorting and duplicate rules apply.
    // The object pointer is stored as it is.
    for (auto& it : other.items_) AddObject(it.text, it.object);
}

int TStrings::compareStrings(std::string_view a, std::string_view b) const {
    // CaseSensitive chooses CompareStr; otherwise CompareText is used.
    return caseSensitive_ ? CompareStr(a, b) : CompareText(a, b);
}

// Changing the setting neither re-sorts the list nor calls Changed.
void TStrings::SetCaseSensitive(bool on) { caseSensitive_ = on; }

int TStrings::IndexOf(std::string_view text) const {
    // This is a linear scan that returns the first match.
    for (int i = 0; i < Count(); ++i)
        if (compareStrings(items_[static_cast<std::size_t>(i)].text, text) == 0) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].object == object) return i;
    return -1;
}

int TStrings::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = items_[static_cast<std::size_t>(i)].text;
        auto eq = s.find('=');
        // Only the text before the first '=' is the name, so "a=b=c" has the name "a", and a line
        // without '=' never matches.
        if (eq != std::string::npos && compareStrings(std::string_view(s).substr(0, eq), name) == 0) return i;
    }
    return -1;
}

std::string TStrings::Names(int index) const {
    const std::string& s = Strings(index);
    auto eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const {
    const std::string& s = Strings(index);
    auto eq = s.find('=');
    // Everything after the first '=' is the value, so "a=b=c" gives "b=c". A line without '='
    // gives empty text, just as Names does.
    return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

std::string TStrings::Values(std::string_view name) const {
    int i = IndexOfName(name);
    // An absent name and a present name with an empty value both give empty text.
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValues(std::string_view name, const std::string& value) {
    int i = IndexOfName(name);
    // An empty value deletes the first matching line. If the name is absent, nothing happens.
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    // The line is rebuilt from the caller's name. Without case sensitivity, SetValues("KEY", "1")
    // on "key=0" stores "KEY=1".
    std::string line = std::string(name) + "=" + value;
    if (i < 0) Add(line);
    else Put(i, line);
}

std::string TStrings::Text() const {
    std::string out;
    for (auto& it : items_) {
        out += it.text;
        // CR LF follows every line, including the last, so ["a","b"] gives "a\r\nb\r\n", and
        // SetText reads this back as the same two lines.
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(std::string_view text) {
    Clear();
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && text[j] != '\r' && text[j] != '\n') ++j;
        Add(std::string(text.substr(i, j - i)));
        // A break is CR, LF or CR LF. An LF followed by CR counts as two breaks, so "a\n\rb" gives
        // "a", "" and "b".
        if (j < text.size() && text[j] == '\r') ++j;
        if (j < text.size() && text[j] == '\n') ++j;
        // A trailing break adds no empty last line.
        i = j;
    }
}

std::string TStrings::CommaText() const {
    std::string out;
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (k) out += ',';
        const std::string& s = items_[k].text;
        // A line is quoted when it is empty or holds a comma, a double quote or any byte at or
        // below 32 (space and control characters).
        bool quote = s.empty() || s.find_first_of(" ,\"") != std::string::npos;
        if (!quote) {
            for (char c : s)
                if (static_cast<unsigned char>(c) <= 32) quote = true;
        }
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            // Embedded quotes are doubled: ["a b", "c"] gives "a b",c in quotes as "\"a b\",c",
            // and say "hi" becomes "say ""hi""".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

void TStrings::Assign(const TPersistent* source) {
    if (auto* other = as<TStrings>(source)) {
        // Assigning to itself would Clear the source before copying, so it returns early.
        if (other == this) return;
        Clear();
        AddStrings(*other);
        return;
    }
    // Sources that are not TStrings go to the base Assign.
    TPersistent::Assign(source);
}

bool TStrings::Equals(const TStrings& other) const {
    // Only the texts are compared, byte for byte. Objects and the CaseSensitive setting are
    // ignored.
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].text != other.items_[static_cast<std::size_t>(i)].text) return false;
    return true;
}

// ---- TStringList ----

TStringList::~TStringList() {
    // When the list owns its objects, it destroys them here. TStrings itself never deletes them.
    if (ownsObjects_)
        for (auto& it : items_) delete it.object;
}

int TStringList::Add(const std::string& text) {
    // An unsorted list appends as TStrings does.
    if (!sorted_) return TStrings::Add(text);
    int index = 0;
    // Find gives either the match or the insertion point.
    if (Find(text, index)) {
        switch (duplicates_) {
        case TDuplicates::dupIgnore: return index;
        case TDuplicates::dupError: throw EStringListError("String list does not allow duplicates");
        // dupAccept inserts at Find's index, which is ahead of the equal lines already there. In
        // ["a","b","b","c"], adding "b" lands at 1.
        case TDuplicates::dupAccept: break;
        }
    }
    // The line is inserted directly because Insert throws on a sorted list.
    items_.insert(items_.begin() + index, Item{text, nullptr});
    Changed();
    return index;
}

void TStringList::Insert(int index, const std::string& text) {
    // An explicit position could break the sorted order.
    if (sorted_) throw EStringListError("Operation not allowed on sorted string list");
    TStrings::Insert(index, text);
}

void TStringList::Delete(int index) {
    checkIndex(index);
    // The object pointer is read before the base erases the item, and it is deleted only after the
    // line is gone.
    TObject* obj = items_[static_cast<std::size_t>(index)].object;
    TStrings::Delete(index);
    if (ownsObjects_) delete obj;
}

void TStringList::Clear() {
    std::vector<Item> old;
    // The swap empties the list before any object is destroyed.
    old.swap(items_);
    if (ownsObjects_)
        for (auto& it : old) delete it.object;
    Changed();
}

int TStringList::IndexOf(std::string_view text) const {
    // An unsorted list is searched linearly, a sorted one by binary search.
    if (!sorted_) return TStrings::IndexOf(text);
    int index = 0;
    return Find(text, index) ? index : -1;
}

bool TStringList::Find(std::string_view text, int& index) const {
    // The search requires the list to be sorted by this same compareStrings.
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = compareStrings(items_[static_cast<std::size_t>(mid)].text, text);
        if (c < 0) lo = mid + 1;
        else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Without dupAccept, the first match ends the search because lo = mid now exceeds
                // hi = mid - 1. With dupAccept, the search keeps narrowing to the left and lands
                // on the first of the equal lines.
                if (duplicates_ != TDuplicates::dupAccept) lo = mid;
            }
        }
    }
    // When nothing matches, lo is the insertion point: searching "bb" in ["a","b","c"] gives 2.
    index = lo;
    return found;
}

void TStringList::SetSorted(bool on) {
    if (on == sorted_) return;
    // The list is sorted before the flag is set. Turning the flag off keeps the current order.
    if (on) Sort();
    sorted_ = on;
}

void TStringList::Sort() {
    // The sort is stable, so lines that compare equal keep their relative order.
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const Item& a, const Item& b) { return compareStrings(a.text, b.text) < 0; });
    Changed();
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
    // Sort an index permutation so that the comparison sees the list as it stands.
    std::vector<int> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    // A negative result puts a before b. Equal results keep the original order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    // The items are copied in the permuted order into a new vector, which then replaces items_.
    for (int i : order) sorted.push_back(items_[static_cast<std::size_t>(i)]);
    items_.swap(sorted);
    Changed();
}

}  // namespace vyn
