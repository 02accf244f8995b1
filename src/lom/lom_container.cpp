// lom_container.cpp - the node container and the parser of the database file.
//
// The file is read once into memory and cut into lines and fields as views.
// Columns are bound through the property editors, as for every data file; for
// the editor classes the database normally meets (strings, floats, integers,
// part numbers, document lists) the parser applies the editor's own rule
// directly instead of through the generic editor calls, which keeps a million
// lines within a few seconds. Any other editor goes the generic way.
#include <lom/lom_container.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <vector>

#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/part_props.h>
#include <framework/properties/ordinal_editors.h>
#include <framework/properties/text_editors.h>
#include <lom/lom_editors.h>
#include <lom/lom_hash.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TLOMContainer, TYARVObjectList) {}
VYN_IMPLEMENT_CLASS(TLOMNoLoadContainer, TLOMContainer) {}

void allEntryFields(TStrings& into) {
    into.Clear();
    for (PPropInfo prop : GetPropList(TLOMEntry::StaticClass(), tkAny)) into.Add(prop->Name);
}

TLOMContainer::TLOMContainer() : TLOMContainer(false) {
    const std::string folder = appFolder() + "data/";
    for (const char* name : {"m_lom.dat", "M_lom.dat"}) {
        if (FileExists(folder + name)) {
            ParseFile(folder + name);
            BuildFullNames();
            break;
        }
    }
}

TLOMContainer::TLOMContainer(bool) : TYARVObjectList(false), FRoot(std::make_unique<TLOMBaseNode>()),
                                     FParts(std::make_unique<TLOMPartList>()) {
    registerLomClasses();
    allEntryFields(FFields);
}

TLOMContainer::~TLOMContainer() {
    Clear();         // the flat list only refers to nodes
    FRoot.reset();   // the tree; node part lists refer to entries
    FParts.reset();  // the entries
}

int TLOMContainer::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Nodes(i)->Name(), name)) return i;
    return -1;
}

int TLOMContainer::IndexOfPath(std::string_view path) const {
    const std::uint32_t hash = ElfHashUpper(path);
    for (int i = 0; i < Count(); ++i) {
        const TLOMBaseNode* node = Nodes(i);
        if (node->FullNameUpperHash() == hash && SameText(node->FullName(), path)) return i;
    }
    return -1;
}

void TLOMContainer::ResetDiscounts() {
    for (int i = 0; i < Count(); ++i) Nodes(i)->ResetDiscount();
    for (int i = 0; i < FParts->Count(); ++i) FParts->Items(i)->ResetDiscount();
}

void TLOMContainer::BuildFullNames() {
    for (int i = 0; i < Count(); ++i) Nodes(i)->BuildFullName();
}

void TLOMContainer::ParseFile(const std::string& FileName, const std::string& reportedName) {
    // One read into a buffer of the file's size; unreadable counts as empty.
    std::string bytes;
    std::ifstream in;
    if (!DirectoryExists(FileName)) in.open(normalizePath(FileName), std::ios::binary | std::ios::ate);
    if (in.is_open()) {
        const std::streamoff size = in.tellg();
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            in.seekg(0);
            if (!in.read(bytes.data(), size)) bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
        }
    }
    ParseText(bytes, reportedName.empty() ? FileName : reportedName);
}

namespace {

// Lines end at CR, LF or CR LF; a zero byte ends the text.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    if (const std::size_t zero = bytes.find('\0'); zero != std::string_view::npos) bytes = bytes.substr(0, zero);
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / 64 + 1);
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* q = p;
        while (q < end && *q != '\r' && *q != '\n') ++q;
        lines.emplace_back(p, static_cast<std::size_t>(q - p));
        if (q < end && *q == '\r') ++q;
        if (q < end && *q == '\n') ++q;
        p = q;
    }
    return lines;
}

// The field rule of data files: control characters (1..31) around fields are
// skipped and also end a field; a trailing separator adds no empty field.
void splitFields(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    auto skipped = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 1 && u <= 31;
    };
    std::size_t p = 0;
    const std::size_t end = line.size();
    while (p < end && skipped(line[p])) ++p;
    while (p < end) {
        const std::size_t start = p;
        while (p < end && static_cast<unsigned char>(line[p]) > 31 && line[p] != '|') ++p;
        out.push_back(line.substr(start, p - start));
        while (p < end && skipped(line[p])) ++p;
        if (p < end && line[p] == '|') {
            ++p;
            while (p < end && skipped(line[p])) ++p;
        }
    }
}

// Empty after trimming blanks and control characters.
bool blankLine(std::string_view line) {
    for (char ch : line)
        if (static_cast<unsigned char>(ch) > 32) return false;
    return true;
}

int headerLevel(char c) {
    switch (c) {
    case '[': return 1;
    case '{': return 2;
    case '~': return 3;
    case '#': return 4;
    case '`': return 5;
    case '^': return 6;
    default: return 0;
    }
}

char closingChar(char c) {
    if (c == '[') return ']';
    if (c == '{') return '}';
    return c;
}

std::string nodeName(std::string_view line) {
    const std::size_t close = line.find(closingChar(line[0]), 1);
    if (close != std::string_view::npos) return std::string(line.substr(1, close - 1));
    std::string name(line);
    name[0] = ' ';
    return name;
}

enum class ColumnKind : std::uint8_t { Generic, Ignore, String, PartNo, Graphic, Float, Integer, DocList };

using StringSetter = void (*)(TLOMEntry&, std::string_view);

struct Column {
    TRTTIPropertyEditor* editor = nullptr;  // null: the column is not read
    PPropInfo prop = nullptr;
    ColumnKind kind = ColumnKind::Generic;
    StringSetter setString = nullptr;
    TBaseLOMEntry::TDocList docList = TBaseLOMEntry::dlInstall_Inst;
};

StringSetter stringSetterFor(std::string_view name) {
    struct Entry {
        const char* name;
        StringSetter set;
    };
    static const Entry table[] = {
        {"BegFreq", [](TLOMEntry& e, std::string_view v) { e.SetBegFreq(v); }},
        {"EndingFreq", [](TLOMEntry& e, std::string_view v) { e.SetEndingFreq(v); }},
        {"DefaultPartNo", [](TLOMEntry& e, std::string_view v) { e.SetDefaultPartNo(v); }},
        {"DiscGrps", [](TLOMEntry& e, std::string_view v) { e.SetDiscGrpsText(v); }},
        {"DiscCats", [](TLOMEntry& e, std::string_view v) { e.SetDiscCats(v); }},
        {"ProdCat", [](TLOMEntry& e, std::string_view v) { e.SetProdCat(v); }},
        {"Avail_Code", [](TLOMEntry& e, std::string_view v) { e.SetAvail_Code(v); }},
        {"XRef", [](TLOMEntry& e, std::string_view v) { e.SetXRef(v); }},
        {"SecondXRef", [](TLOMEntry& e, std::string_view v) { e.SetSecondXRef(v); }},
        {"Specmaster", [](TLOMEntry& e, std::string_view v) { e.SetSpecmaster(v); }},
        {"SmartPartNo", [](TLOMEntry& e, std::string_view v) { e.SetSmartPartNo(v); }},
    };
    for (const Entry& e : table)
        if (name == e.name) return e.set;
    return nullptr;
}

// Decides how a bound column is applied: directly when its editor is one whose
// rule the parser knows for that property, else through the editor.
Column bindColumn(TRTTIPropertyEditor* editor) {
    Column col;
    col.editor = editor;
    if (!editor) return col;
    col.prop = editor->GetPropInfo();
    const TClass* cls = editor->ClassType();
    const std::string& name = col.prop->Name;
    if (col.prop->Owner != TLOMEntry::StaticClass()) return col;
    if (cls == TStringProperty::StaticClass()) {
        if (name == "Description" || name == "ListPrice") col.kind = ColumnKind::Ignore;
        else if (name == "GraphicFile") col.kind = ColumnKind::Graphic;
        else if (name == "Desc") col.kind = ColumnKind::String;  // no setter: SetDesc
        else if ((col.setString = stringSetterFor(name))) col.kind = ColumnKind::String;
    } else if (cls == TPartNoPropertyEditor::StaticClass() && name == "PartNo") {
        col.kind = ColumnKind::PartNo;
    } else if (cls == TFloatProperty::StaticClass()) {
        col.kind = ColumnKind::Float;
    } else if (cls == TIntegerProperty::StaticClass()) {
        col.kind = ColumnKind::Integer;
    } else if (cls == TBaseLOMEntryPropertyEditor::StaticClass()) {
        static const char* const docs[] = {"Install_Inst", "App_Briefs", "Instr_Bulletins", "Ref_Info"};
        for (int i = 0; i < 4; ++i)
            if (name == docs[i]) {
                col.kind = ColumnKind::DocList;
                col.docList = static_cast<TBaseLOMEntry::TDocList>(i);
            }
    }
    return col;
}

class LineApplier {
public:
    explicit LineApplier(TLOMEntry& record) : record_(record) {}

    // Applies one value; false when the column's conversion rejects it.
    bool apply(const Column& col, std::string_view value) {
        switch (col.kind) {
        case ColumnKind::Ignore: return true;
        case ColumnKind::String:
            if (col.setString) col.setString(record_, value);
            else {
                scratch_.assign(value);
                record_.SetDesc(scratch_);
            }
            return true;
        case ColumnKind::PartNo:
            record_.SetPartNo(value);
            record_.SetDefaultPartNo(value);
            return true;
        case ColumnKind::Graphic:
            if (!value.empty()) {
                scratch_.assign(value);
                record_.SetGraphicFile(scratch_);
            }
            return true;
        case ColumnKind::Float: {
            long double v = 0;
            if (!value.empty() && !TryStrToFloat(value, v)) return false;
            col.prop->Set(&record_, TValue(v));
            return true;
        }
        case ColumnKind::Integer: {
            std::int64_t v = 0;
            if (!TryStrToInt64(value, v)) return false;
            const TTypeInfo* type = col.prop->PropType;
            if (v < type->MinValue || v > type->MaxValue) return false;
            col.prop->Set(&record_, TValue(v));
            return true;
        }
        case ColumnKind::DocList: setDocumentList(record_.DocList(col.docList), value); return true;
        case ColumnKind::Generic:
            try {
                col.editor->SetValue(std::string(value));
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }
        return false;
    }

private:
    TLOMEntry& record_;
    std::string scratch_;
};

}  // namespace

void TLOMContainer::ParseText(std::string_view bytes, const std::string& reportedName) {
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty()) throw ENoLOMData("");
    const int lineCount = static_cast<int>(lines.size());

    TNoExceptPartProps header(TLOMEntry::StaticClass(), true, FFields);
    try {
        header.readHeader(std::string(lines[0]));
    } catch (const EInvalidFieldName& e) {
        OnLoadError(Format("%0s in File \"%0s\" does not exist", {e.Message(), reportedName}));
        return;
    }
    auto* record = as<TLOMEntry>(header.Prototype());
    if (!record) throw EYarvException("The parse record is not a TLOMEntry");

    std::vector<Column> columns;
    columns.reserve(static_cast<std::size_t>(header.Count()));
    for (int k = 0; k < header.Count(); ++k) columns.push_back(bindColumn(header.EditorAt(k)));

    FParts->OnListStart(reportedName);

    LineApplier applier(*record);
    std::vector<std::string_view> values;
    std::array<TLOMBaseNode*, 7> lastOfLevel{};
    TLOMBaseNode* current = nullptr;

    for (int i = 2; i < lineCount; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const char c = line.empty() ? ' ' : line[0];
        if (const int level = headerLevel(c); level > 0) {
            auto node = std::make_unique<TLOMBaseNode>();
            node->SetName(nodeName(line));
            // A level whose parent level was never declared hangs under the
            // nearest declared level above it, or at the top.
            TLOMBaseNode* parent = nullptr;
            for (int up = level - 1; up >= 1 && !parent; --up) parent = lastOfLevel[static_cast<std::size_t>(up)];
            node->SetParent(parent);
            TLOMBaseNode* raw = node.get();
            (parent ? parent->Children() : FRoot->Children()).Add(node.release());
            Add(raw);
            lastOfLevel[static_cast<std::size_t>(level)] = raw;
            current = raw;
        } else if (c != ' ' && c != ';' && !blankLine(line)) {
            record->clearAllFields();
            splitFields(line, values);
            const std::size_t n = std::min(values.size(), columns.size());
            bool ok = true;
            for (std::size_t k = 0; k < n && ok; ++k) {
                const Column& col = columns[k];
                if (!col.editor) continue;
                if (!applier.apply(col, values[k])) {
                    ok = false;
                    const std::string message = Format("Invalid Field Value \"%0s\" = \"%0s\"",
                                                       {col.editor->GetName(), std::string(values[k])});
                    OnLoadError(Format("%0s in File %0s at line %0d", {message, reportedName, i}));
                }
            }
            if (ok && current && !record->Desc().empty()) {
                TLOMEntry* entry = FParts->AddEntry();
                entry->Assign(record);
                current->Parts().Add(entry);
            }
        }
        if (i % 256 == 255) FParts->OnStatus(i, lineCount);
    }
    FParts->OnStatus(lineCount, lineCount);
    FParts->RebuildIndexes();
}

}  // namespace vyn
