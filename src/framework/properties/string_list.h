// string_list.h - TStrings/TStringList: lines of 8-bit text, each with an
// optional attached object, name=value access and an optional sorted mode.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <framework/properties/object.h>

namespace vyn {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
    VYN_CLASS(TStrings)
public:
    struct Item {
        std::string text;
        TObject* object = nullptr;
    };

    int Count() const { return static_cast<int>(items_.size()); }
    /// Line access raises EStringListError "List index out of bounds (%d)".
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void Put(int index, const std::string& text);
    TObject* Objects(int index) const;
    void PutObject(int index, TObject* object);

    virtual int Add(const std::string& text);
    int AddObject(const std::string& text, TObject* object);
    virtual void Insert(int index, const std::string& text);
    void InsertObject(int index, const std::string& text, TObject* object);
    virtual void Delete(int index);
    virtual void Clear();
    void Exchange(int a, int b);
    void Move(int from, int to);
    void AddStrings(const TStrings& other);

    /// Position of a line (ignoring ASCII case unless CaseSensitive); -1 when absent.
    virtual int IndexOf(std::string_view text) const;
    int IndexOfObject(const TObject* object) const;
    /// Position of the first "name=..." line (name compared as IndexOf compares).
    int IndexOfName(std::string_view name) const;
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    /// Value of "name=value"; empty when there is no such line.
    std::string Values(std::string_view name) const;
    /// Sets the value of a name; an empty value deletes the line.
    void SetValues(std::string_view name, const std::string& value);

    /// Lines joined with CR LF after each; setting splits at CR, LF or CR LF.
    std::string Text() const;
    void SetText(std::string_view text);
    std::string CommaText() const;

    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool on);
    int compareStrings(std::string_view a, std::string_view b) const;

    void Assign(const TPersistent* source) override;
    bool Equals(const TStrings& other) const;

    const std::vector<Item>& items() const { return items_; }

protected:
    virtual void Changed() {}
    std::vector<Item> items_;
    bool caseSensitive_ = false;
    void checkIndex(int index, bool allowEnd = false) const;
};

class TStringList : public TStrings {
    VYN_CLASS(TStringList)
public:
    TStringList() = default;
    ~TStringList() override;

    int Add(const std::string& text) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(std::string_view text) const override;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates d) { duplicates_ = d; }
    /// When set, the list deletes the attached objects it drops.
    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool on) { ownsObjects_ = on; }

    /// Binary search in a sorted list: true when found; `index` is the position
    /// of the match or where the text would go.
    bool Find(std::string_view text, int& index) const;
    void Sort();
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);

private:
    bool sorted_ = false;
    bool ownsObjects_ = false;
    TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace vyn
