// ini_file.cpp - the in-memory INI file.
#include <framework/ini/ini_file.h>

#include <framework/base/paths.h>
#include <framework/base/text.h>

#include <algorithm>

namespace vyn {

namespace {

// Position of the first line whose entry name is `name`, or npos.
std::size_t findEntry(const std::vector<std::string>& lines, std::string_view name) {
    // Scans in order and looks only at lines holding "=", comparing the text before the first "="
    // with `name` ignoring case; the first match wins, so later duplicates are never read,
    // replaced or deleted.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto eq = lines[i].find('=');
        if (eq != std::string::npos && SameText(std::string_view(lines[i]).substr(0, eq), name)) return i;
    }
    return std::string::npos;
}

}  // namespace

// For example "Band=Ku" gives "Band", "=x" and "x" both give an empty name.
std::string iniEntryName(std::string_view line) {
    auto eq = line.find('=');
    return eq == std::string_view::npos ? std::string() : std::string(line.substr(0, eq));
}

bool TCustomIniFile::SectionExists(std::string_view section) const {
    TStringList names;
    // Goes through the virtual ReadSections, so it works for any subclass.
    ReadSections(names);
    return names.IndexOf(section) >= 0;
}

TYARVINIFile::TYARVINIFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {
    // An empty name or a file that does not exist leaves the contents empty.
    if (!FileName().empty() && FileExists(FileName())) SetText(readFileBytes(FileName()));
}

void TYARVINIFile::SetText(std::string_view text) {
    sections_.clear();
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (end == std::string_view::npos) pos = text.size();
        else pos = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;

        if (line.empty() || line.front() == ';') continue;
        // No whitespace is trimmed: " [x]" is a line of the current section, and "[]" opens a
        // section with an empty name.
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            sections_.push_back(Section{std::string(line.substr(1, line.size() - 2)), {}});
            // Reassigned after every push_back, so a reallocation never leaves `current` pointing
            // at a freed section.
            current = &sections_.back();
        } else if (current) {
            current->lines.emplace_back(line);
        }
        // Lines before the first section belong to nothing and are dropped.
    }
}

std::string TYARVINIFile::Text() const {
    std::string out;
    for (const auto& s : sections_) {
        out += "[" + s.name + "]\r\n";
        for (const auto& line : s.lines) out += line + "\r\n";
        // Every section ends with an empty line, which SetText drops, so Text and SetText
        // round-trip the sections and lines.
        out += "\r\n";
    }
    return out;
}

void TYARVINIFile::UpdateFile() { writeFileAtomically(FileName(), Text()); }

const TYARVINIFile::Section* TYARVINIFile::findSection(std::string_view name) const {
    for (const auto& s : sections_)
        if (SameText(s.name, name)) return &s;
    return nullptr;
}

TYARVINIFile::Section* TYARVINIFile::findSection(std::string_view name) {
    // The const_cast is sound because this overload is only reachable on a non-const object.
    return const_cast<Section*>(static_cast<const TYARVINIFile*>(this)->findSection(name));
}

std::string TYARVINIFile::ReadString(std::string_view section, std::string_view name, const std::string& def) const {
    const Section* s = findSection(section);
    if (!s) return def;
    std::size_t i = findEntry(s->lines, name);
    if (i == std::string::npos) return def;
    // The value is everything after the first "=", untrimmed; "a=b=c" reads as "b=c".
    return s->lines[i].substr(s->lines[i].find('=') + 1);
}

void TYARVINIFile::WriteString(std::string_view section, std::string_view name, const std::string& value) {
    Section* s = findSection(section);
    if (!s) {
        // A missing section is appended after all others.
        sections_.push_back(Section{std::string(section), {}});
        s = &sections_.back();
    }
    std::string line = std::string(name) + "=" + value;
    std::size_t i = findEntry(s->lines, name);
    if (i == std::string::npos) s->lines.push_back(std::move(line));
    else s->lines[i] = std::move(line);
}

void TYARVINIFile::ReadSection(std::string_view section, TStrings& names) const {
    const Section* s = findSection(section);
    if (!s) return;
    for (const auto& line : s->lines)
        if (line.find('=') != std::string::npos) names.Add(iniEntryName(line));
}

void TYARVINIFile::ReadSections(TStrings& names) const {
    for (const auto& s : sections_) names.Add(s.name);
}

void TYARVINIFile::ReadSectionValues(std::string_view section, TStrings& lines) const {
    const Section* s = findSection(section);
    if (!s) return;
    for (const auto& line : s->lines) lines.Add(line);
}

void TYARVINIFile::EraseSection(std::string_view section) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return SameText(s.name, section); });
    // Only the first section of that name goes; duplicates remain.
    if (it != sections_.end()) sections_.erase(it);
}

void TYARVINIFile::DeleteKey(std::string_view section, std::string_view name) {
    Section* s = findSection(section);
    if (!s) return;
    std::size_t i = findEntry(s->lines, name);
    // Only the first matching line is removed.
    if (i != std::string::npos) s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace vyn
