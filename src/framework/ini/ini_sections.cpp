// ini_sections.cpp - numbered sections and the section view of an INI file.
#include <framework/ini/ini_sections.h>

#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>

#include <algorithm>
#include <cstdint>

namespace vyn {

VYN_IMPLEMENT_CLASS(TINISection, TStringList) {}

TINISection::TINISection(std::string prefix, int number, std::string description)
    : number_(number), prefix_(std::move(prefix)), description_(std::move(description)) {}

// Prefix and number form the section's name: prefix "Cfg" and 3 give "Cfg3".
std::string TINISection::Name() const { return Format("%0s%0d", {prefix_, number_}); }

// With a description the header reads "[Cfg3 - TFoo]", and without one "[Cfg3]"; Extract parses
// this form back.
std::string TINISection::Header() const {
    std::string h = Name();
    if (!description_.empty()) h += Format(" - %0s", {description_});
    return "[" + h + "]";
}

std::string TINISection::ReadString(std::string_view name, const std::string& def) const {
    int i = IndexOfName(name);
    return i < 0 ? def : ValueFromIndex(i);
}

void TINISection::WriteString(std::string_view name, const std::string& value) {
    // An existing key's line is replaced in place, keeping its position; a new key is appended.
    std::string line = std::string(name) + "=" + value;
    int i = IndexOfName(name);
    if (i < 0) Add(line);
    else Put(i, line);
}

int TINISection::ReadInteger(std::string_view name, int def) const {
    std::string text = ReadString(name, "");
    // A C-style hex prefix is rewritten as '$' before conversion, so "0x1F" is converted as "$1F".
    // Text that does not convert gives def.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
    return StrToIntDef(text, def);
}

void TINISection::WriteInteger(std::string_view name, int value) { WriteString(name, IntToStr(value)); }

// Any nonzero integer counts as true. The default passes through ReadInteger as 1 or 0, so a
// missing or unreadable entry returns def.
bool TINISection::ReadBool(std::string_view name, bool def) const { return ReadInteger(name, def ? 1 : 0) != 0; }

void TINISection::WriteBool(std::string_view name, bool value) { WriteString(name, value ? "1" : "0"); }

long double TINISection::ReadFloat(std::string_view name, long double def) const {
    long double v = 0;
    // This and the date and time readers all return def when the entry is missing or does not
    // parse.
    return TryStrToFloat(ReadString(name, ""), v) ? v : def;
}

void TINISection::WriteFloat(std::string_view name, long double value) { WriteString(name, FloatToStr(value)); }

TDateTime TINISection::ReadDate(std::string_view name, TDateTime def) const {
    TDateTime v = 0;
    return TryStrToDate(ReadString(name, ""), v) ? v : def;
}

void TINISection::WriteDate(std::string_view name, TDateTime value) { WriteString(name, DateToStr(value)); }

TDateTime TINISection::ReadDateTime(std::string_view name, TDateTime def) const {
    TDateTime v = 0;
    return TryStrToDateTime(ReadString(name, ""), v) ? v : def;
}

void TINISection::WriteDateTime(std::string_view name, TDateTime value) {
    WriteString(name, DateTimeToStr(value));
}

TDateTime TINISection::ReadTime(std::string_view name, TDateTime def) const {
    TDateTime v = 0;
    return TryStrToTime(ReadString(name, ""), v) ? v : def;
}

void TINISection::WriteTime(std::string_view name, TDateTime value) { WriteString(name, TimeToStr(value)); }

void TINISection::DeleteKey(std::string_view name) {
    int i = IndexOfName(name);
    if (i >= 0) Delete(i);
}

// ---- TINISections ----

TINISection* TINISections::Add(std::unique_ptr<TINISection> section) {
    items_.push_back(std::move(section));
    // The list owns its sections; the raw pointer returned stays valid while the section remains
    // in the list.
    return items_.back().get();
}

void TINISections::SortByNumber() {
    // The sort is stable, so sections that share a number keep their insertion order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
}

// ---- TYARVSectionINIFile ----

TYARVSectionINIFile::TYARVSectionINIFile(std::string prefix, TYARVINIFile* file)
    : TCustomIniFile(file ? file->FileName() : std::string()), prefix_(std::move(prefix)), file_(file) {}

void TYARVSectionINIFile::Extract() {
    auto& all = file_->Sections();
    for (auto it = all.begin(); it != all.end();) {
        // Takes every file section whose name begins with the prefix, compared case-sensitively,
        // and removes it from the file even when its number does not parse. For example, with
        // prefix "Cfg", "Cfg3 - TFoo" becomes number 3 with description "TFoo".
        if (it->name.compare(0, prefix_.size(), prefix_) != 0) {
            ++it;
            continue;
        }
        std::string name = it->name;
        std::string description;
        auto space = name.find(' ');
        if (space != std::string::npos) {
            std::string rest = name.substr(space);
            // Only text after the first space that begins with " - " becomes the description;
            // anything else after a space is dropped.
            if (rest.compare(0, 3, " - ") == 0) description = rest.substr(3);
            name.resize(space);
        }
        std::int64_t number = 0;
        std::string digits = StringReplace(name, prefix_, "", true);
        // Numbers outside the int range are dropped rather than truncated.
        if (TryStrToInt64(digits, number) && number >= INT32_MIN && number <= INT32_MAX) {
            auto section = std::make_unique<TINISection>(prefix_, static_cast<int>(number), description);
            for (const auto& line : it->lines) section->Add(line);
            sections_.Add(std::move(section));
        }
        it = all.erase(it);
    }
}

void TYARVSectionINIFile::ClearPrefix() {
    auto& all = file_->Sections();
    // Removes every section whose name merely starts with the prefix characters, so a following
    // Flush does not leave old copies beside the new ones.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const TYARVINIFile::Section& s) { return s.name.compare(0, prefix_.size(), prefix_) == 0; }),
              all.end());
}

TINISection* TYARVSectionINIFile::AddSection(int number) {
    // Numbers are not checked for duplicates; callers either choose them or use NextSection.
    return sections_.Add(std::make_unique<TINISection>(prefix_, number));
}

TINISection* TYARVSectionINIFile::NextSection(const std::string& description) {
    // Takes the current counter and then advances it, so successive calls number sections
    // consecutively.
    TINISection* s = AddSection(counter_++);
    s->SetDescription(description);
    return s;
}

TINISection* TYARVSectionINIFile::FindByNumber(int number) const {
    // Linear search in which the first section with the number wins.
    for (int i = 0; i < sections_.Count(); ++i)
        if (sections_.Items(i)->Number() == number) return sections_.Items(i);
    return nullptr;
}

TINISection* TYARVSectionINIFile::FindByName(std::string_view name) const {
    for (int i = 0; i < sections_.Count(); ++i) {
        TINISection* s = sections_.Items(i);
        std::string header = s->Header();
        // A name matches either the bare name or the header without its brackets, ignoring case,
        // so both "cfg3" and "Cfg3 - TFoo" find the same section.
        if (SameText(s->Name(), name) || SameText(std::string_view(header).substr(1, header.size() - 2), name))
            return s;
    }
    return nullptr;
}

void TYARVSectionINIFile::Flush() {
    // Sorting puts section 0 first, which LoadFromINIFile reads as the header. The sections are
    // appended after whatever the file already holds.
    sections_.SortByNumber();
    auto& all = file_->Sections();
    for (int i = 0; i < sections_.Count(); ++i) {
        const TINISection* s = sections_.Items(i);
        std::string header = s->Header();
        TYARVINIFile::Section out{header.substr(1, header.size() - 2), {}};
        for (int k = 0; k < s->Count(); ++k) out.lines.push_back(s->Strings(k));
        all.push_back(std::move(out));
    }
}

std::string TYARVSectionINIFile::ReadString(std::string_view section, std::string_view name,
                                            const std::string& def) const {
    TINISection* s = FindByName(section);
    return s ? s->ReadString(name, def) : def;
}

void TYARVSectionINIFile::WriteString(std::string_view, std::string_view, const std::string&) {
    // Entries are written through TINISection objects; this generic section-and-key write of the
    // base interface raises instead.
    throw Exception("dont do it");
}

void TYARVSectionINIFile::ReadSection(std::string_view section, TStrings& names) const {
    if (TINISection* s = FindByName(section))
        for (int i = 0; i < s->Count(); ++i)
            if (s->Strings(i).find('=') != std::string::npos) names.Add(s->Names(i));
}

void TYARVSectionINIFile::ReadSections(TStrings& names) const {
    for (int i = 0; i < sections_.Count(); ++i) names.Add(sections_.Items(i)->Name());
}

void TYARVSectionINIFile::ReadSectionValues(std::string_view section, TStrings& lines) const {
    if (TINISection* s = FindByName(section)) lines.AddStrings(*s);
}

void TYARVSectionINIFile::EraseSection(std::string_view section) {
    for (int i = 0; i < sections_.Count(); ++i)
        if (sections_.Items(i) == FindByName(section)) {
            sections_.Remove(i);
            return;
        }
}

void TYARVSectionINIFile::DeleteKey(std::string_view section, std::string_view name) {
    if (TINISection* s = FindByName(section)) s->DeleteKey(name);
}

} // namespace vyn
