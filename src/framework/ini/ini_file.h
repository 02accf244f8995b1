// ini_file.h - INI files kept whole in memory: sections in file order, lines as read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <framework/properties/string_list.h>

namespace vyn {

/// The operations every INI file offers, whatever keeps its contents.
class TCustomIniFile {
public:
    explicit TCustomIniFile(std::string fileName) : fileName_(std::move(fileName)) {}
    virtual ~TCustomIniFile() = default;
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;

    const std::string& FileName() const { return fileName_; }

    virtual std::string ReadString(std::string_view section, std::string_view name,
                                   const std::string& def) const = 0;
    virtual void WriteString(std::string_view section, std::string_view name, const std::string& value) = 0;
    /// Entry names of a section (appended to `names`).
    virtual void ReadSection(std::string_view section, TStrings& names) const = 0;
    /// Section names in file order (appended to `names`).
    virtual void ReadSections(TStrings& names) const = 0;
    /// The lines of a section as stored (appended to `lines`).
    virtual void ReadSectionValues(std::string_view section, TStrings& lines) const = 0;
    virtual void EraseSection(std::string_view section) = 0;
    virtual void DeleteKey(std::string_view section, std::string_view name) = 0;
    virtual void UpdateFile() = 0;

    bool SectionExists(std::string_view section) const;

private:
    std::string fileName_;
};

/// An INI file loaded when created and written only by UpdateFile. Duplicate
/// section names stay separate sections; look-ups (ignoring ASCII case) find
/// the first. Lines before the first section, empty lines and ";" comments are
/// not kept.
class TYARVINIFile : public TCustomIniFile {
public:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
    };

    /// Loads `fileName`; a missing file gives an empty file.
    explicit TYARVINIFile(std::string fileName);

    std::string ReadString(std::string_view section, std::string_view name,
                           const std::string& def) const override;
    void WriteString(std::string_view section, std::string_view name, const std::string& value) override;
    void ReadSection(std::string_view section, TStrings& names) const override;
    void ReadSections(TStrings& names) const override;
    void ReadSectionValues(std::string_view section, TStrings& lines) const override;
    void EraseSection(std::string_view section) override;
    void DeleteKey(std::string_view section, std::string_view name) override;
    /// Writes every section ("[name]", its lines, an empty line) atomically.
    void UpdateFile() override;

    /// Replaces the contents with parsed text (what loading does with the file's bytes).
    void SetText(std::string_view text);
    /// The bytes UpdateFile writes.
    std::string Text() const;

    /// Direct access for the numbered-section view.
    std::vector<Section>& Sections() { return sections_; }
    const std::vector<Section>& Sections() const { return sections_; }

private:
    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);

    std::vector<Section> sections_;
};

/// Entry name of an INI line: the text before its first "="; empty when it has none.
std::string iniEntryName(std::string_view line);

} // namespace vyn
