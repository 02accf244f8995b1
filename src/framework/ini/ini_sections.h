// ini_sections.h - numbered sections ("[Prefix3 - Description]") of an INI file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <framework/base/datetime.h>
#include <framework/ini/ini_file.h>
#include <framework/properties/string_list.h>

namespace vyn {

/// One numbered section: its "name=value" lines plus number, prefix and description.
class TINISection : public TStringList {
    VYN_CLASS(TINISection)
public:
    TINISection() = default;
    TINISection(std::string prefix, int number, std::string description = {});

    int Number() const { return number_; }
    void SetNumber(int n) { number_ = n; }
    const std::string& Prefix() const { return prefix_; }
    void SetPrefix(std::string p) { prefix_ = std::move(p); }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string d) { description_ = std::move(d); }

    /// prefix + number ("SalesContact1").
    std::string Name() const;
    /// "[" + Name() + "]" or "[" + Name() + " - " + description + "]".
    std::string Header() const;

    bool ValueExists(std::string_view name) const { return IndexOfName(name) >= 0; }
    std::string ReadString(std::string_view name, const std::string& def) const;
    /// Replaces the first entry of that name or appends one; empty values are kept.
    void WriteString(std::string_view name, const std::string& value);
    /// Decimal, or hexadecimal after "0x"; unreadable text gives `def`.
    int ReadInteger(std::string_view name, int def) const;
    void WriteInteger(std::string_view name, int value);
    bool ReadBool(std::string_view name, bool def) const;
    void WriteBool(std::string_view name, bool value);
    long double ReadFloat(std::string_view name, long double def) const;
    void WriteFloat(std::string_view name, long double value);
    TDateTime ReadDate(std::string_view name, TDateTime def) const;
    void WriteDate(std::string_view name, TDateTime value);
    TDateTime ReadDateTime(std::string_view name, TDateTime def) const;
    void WriteDateTime(std::string_view name, TDateTime value);
    TDateTime ReadTime(std::string_view name, TDateTime def) const;
    void WriteTime(std::string_view name, TDateTime value);
    void DeleteKey(std::string_view name);

private:
    int number_ = 0;
    std::string prefix_;
    std::string description_;
};

/// The numbered sections of one section file; owns them.
class TINISections {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TINISection* Items(int index) const { return items_.at(static_cast<std::size_t>(index)).get(); }
    TINISection* Add(std::unique_ptr<TINISection> section);
    void Remove(int index) { items_.erase(items_.begin() + index); }
    void Clear() { items_.clear(); }
    /// Stable sort by number.
    void SortByNumber();

private:
    std::vector<std::unique_ptr<TINISection>> items_;
};

/// The view of one prefix's numbered sections of a TYARVINIFile (not owned).
/// Also carries the running section counter used while objects are written.
class TYARVSectionINIFile : public TCustomIniFile {
public:
    TYARVSectionINIFile(std::string prefix, TYARVINIFile* file);

    const std::string& Prefix() const { return prefix_; }
    TYARVINIFile* File() const { return file_; }
    TINISections& Sections() { return sections_; }
    const TINISections& Sections() const { return sections_; }

    /// Moves every section whose name starts with the prefix (exact case) out of
    /// the file into numbered sections. A section whose number is not an integer
    /// is removed as well: stored files depend on this numbering, so the rule stays.
    void Extract();
    /// Removes every section whose name starts with the prefix from the file.
    void ClearPrefix();
    /// A new numbered section (appended; its description is empty).
    TINISection* AddSection(int number);
    TINISection* FindByNumber(int number) const;
    /// By "prefix+number" or the full header text without brackets, ignoring case.
    TINISection* FindByName(std::string_view name) const;
    /// Puts the numbered sections, sorted by number, after the file's remaining sections.
    void Flush();

    /// The number the next created section gets.
    int Counter() const { return counter_; }
    void SetCounter(int c) { counter_ = c; }
    /// A new section numbered by the counter, which then increases.
    TINISection* NextSection(const std::string& description);

    std::string ReadString(std::string_view section, std::string_view name,
                           const std::string& def) const override;
    /// Raises Exception "dont do it": values are written through the sections.
    void WriteString(std::string_view section, std::string_view name, const std::string& value) override;
    void ReadSection(std::string_view section, TStrings& names) const override;
    void ReadSections(TStrings& names) const override;
    void ReadSectionValues(std::string_view section, TStrings& lines) const override;
    void EraseSection(std::string_view section) override;
    void DeleteKey(std::string_view section, std::string_view name) override;
    /// Nothing: the underlying file is written by its own UpdateFile.
    void UpdateFile() override {}

private:
    std::string prefix_;
    TYARVINIFile* file_;
    TINISections sections_;
    int counter_ = 0;
};

} // namespace vyn
