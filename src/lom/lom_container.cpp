// lom_container.cpp - the node container and the parser of the database file.
//
// The file is read once into a buffer that the part list keeps, and cut into
// lines and fields as views; the texts of each entry refer to that buffer
// instead of being copied, and each entry is filled in its place in the part
// list's entry blocks. Columns are bound through the property editors, as for
// every data file; for the editor classes the database normally meets
// (strings, floats, integers, part numbers, document lists) the parser applies
// the editor's own rule directly instead of through the generic editor calls.
// Any other editor goes the generic way, through the header's parse record.
#include <lom/lom_container.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// The whole file in memory the database keeps: read in one go, into memory
// that is not filled first.
std::size_t readWhole(int fd, std::unique_ptr<char[]>& into) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return SIZE_MAX;
    const auto size = static_cast<std::size_t>(std::max<off_t>(0, info.st_size));
    into = std::make_unique_for_overwrite<char[]>(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into.get() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SIZE_MAX;
        if (n == 0) break;  // the file became shorter meanwhile
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace

void TLOMContainer::ParseFile(const std::string& FileName, const std::string& reportedName) {
    const std::string& name = reportedName.empty() ? FileName : reportedName;
    const int fd = DirectoryExists(FileName) ? -1 : ::open(normalizePath(FileName).c_str(), O_RDONLY | O_CLOEXEC);
    std::unique_ptr<char[]> bytes;
    const std::size_t got = fd < 0 ? SIZE_MAX : readWhole(fd, bytes);
    if (fd >= 0) ::close(fd);
    if (got == SIZE_MAX) throw ENoLOMData(Format("The product database \"%0s\" cannot be read", {name}));
    parseBuffer(std::move(bytes), got, name);
}

void TLOMContainer::ParseText(std::string_view bytes, const std::string& reportedName) {
    auto copy = std::make_unique_for_overwrite<char[]>(bytes.size());
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    parseBuffer(std::move(copy), bytes.size(), reportedName);
}

namespace {

const char* skipLineEnd(const char* p, const char* end);

// Lines end at CR, LF or CR LF.
struct LineCursor {
    const char* p;
    const char* end;

    bool next(std::string_view& line) {
        if (p >= end) return false;
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* stop = lf ? lf : end;
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(stop - p)));
        const char* q = cr ? cr : stop;
        line = std::string_view(p, static_cast<std::size_t>(q - p));
        p = skipLineEnd(q, end);
        return true;
    }
};

int countLines(std::string_view bytes) {
    LineCursor cursor{bytes.data(), bytes.data() + bytes.size()};
    int count = 0;
    for (std::string_view line; cursor.next(line);) ++count;
    return count;
}

inline bool lineEnd(char c) { return c == '\r' || c == '\n'; }

// Control characters other than the line ends.
inline bool skipped(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 31 && !lineEnd(c);
}

// The first byte at or after `p` that is a separator or below 32, or `end`.
// Eight bytes are looked at together; the lowest byte a test flags is
// exact, which is the one wanted.
inline const char* nextStop(const char* p, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t high = 0x8080808080808080ull;
    for (; end - p >= 8; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
        const std::uint64_t pipe = w ^ (ones * '|');
        const std::uint64_t flags = (((w - ones * 32) & ~w) | ((pipe - ones) & ~pipe)) & high;
        if (flags) return p + std::countr_zero(flags) / 8;
    }
    while (p < end && static_cast<unsigned char>(*p) > 31 && *p != '|') ++p;
    return p;
}

// The field rule of data files: control characters (1..31) around fields are
// skipped and also end a field; a trailing separator adds no empty field.
// Splits the line starting at `p` (it ends at a CR or LF, or at `end`) and
// returns where it ends.
const char* splitFields(const char* p, const char* end, std::vector<std::string_view>& out) {
    out.clear();
    while (p < end && skipped(*p)) ++p;
    while (p < end && !lineEnd(*p)) {
        const char* start = p;
        p = nextStop(p, end);
        out.emplace_back(start, static_cast<std::size_t>(p - start));
        while (p < end && skipped(*p)) ++p;
        if (p < end && *p == '|') {
            ++p;
            while (p < end && skipped(*p)) ++p;
        }
    }
    return p;
}

// Past the line end at `p` (CR, LF or CR LF).
const char* skipLineEnd(const char* p, const char* end) {
    if (p < end && *p == '\r') ++p;
    if (p < end && *p == '\n') ++p;
    return p;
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
using FloatSetter = void (*)(TLOMEntry&, int index, double);
using FileText = TBaseLOMEntry::TFileText;

struct Column {
    TRTTIPropertyEditor* editor = nullptr;  // null: the column is not read
    PPropInfo prop = nullptr;
    ColumnKind kind = ColumnKind::Generic;
    StringSetter setString = nullptr;  // String columns that copy; the others refer
    FloatSetter setFloat = nullptr;    // Float columns whose setter is known; the others through the property
    int index = 0;                     // the property's index (the currency of a price)
    FileText fileText = FileText::Desc;
    TBaseLOMEntry::TDocList docList = TBaseLOMEntry::dlInstall_Inst;
    bool store = true;  // false: the value is checked, not kept
};

// The texts an entry keeps as views of the file, and those it copies (they
// live in the rarely used part of the entry).
bool fileTextFor(std::string_view name, FileText& field) {
    static const std::pair<const char*, FileText> table[] = {
        {"BegFreq", FileText::BegFreq},       {"EndingFreq", FileText::EndingFreq},
        {"DefaultPartNo", FileText::DefaultPartNo}, {"Desc", FileText::Desc},
        {"ProdCat", FileText::ProdCat},       {"Avail_Code", FileText::Avail_Code},
        {"SmartPartNo", FileText::SmartPartNo},
    };
    for (const auto& [n, f] : table)
        if (name == n) {
            field = f;
            return true;
        }
    return false;
}

StringSetter stringSetterFor(std::string_view name) {
    struct Entry {
        const char* name;
        StringSetter set;
    };
    static const Entry table[] = {
        {"DiscGrps", [](TLOMEntry& e, std::string_view v) { e.SetDiscGrpsText(v); }},
        {"DiscCats", [](TLOMEntry& e, std::string_view v) { e.SetDiscCats(v); }},
        {"XRef", [](TLOMEntry& e, std::string_view v) { e.SetXRef(v); }},
        {"SecondXRef", [](TLOMEntry& e, std::string_view v) { e.SetSecondXRef(v); }},
        {"Specmaster", [](TLOMEntry& e, std::string_view v) { e.SetSpecmaster(v); }},
    };
    for (const Entry& e : table)
        if (name == e.name) return e.set;
    return nullptr;
}

// The setters behind the entry's number properties, called without going
// through the property's value.
FloatSetter floatSetterFor(const TPropInfo& prop) {
    const std::string& name = prop.Name;
    if (name == "Price") return [](TLOMEntry& e, int, double v) { e.SetPrice(v); };
    if (name == "Discount") return [](TLOMEntry& e, int, double v) { e.SetDiscount(v); };
    if (name == "LucentListPrice") return [](TLOMEntry& e, int, double v) { e.SetLucentListPrice(v); };
    if (name == "AddtlCost") return [](TLOMEntry& e, int, double v) { e.SetAddtlCost(v); };
    if (!prop.Index) return nullptr;
    if (name.ends_with("_meas")) return [](TLOMEntry& e, int i, double v) { e.SetMeasPrice(i, v); };
    if (name == "USPrice" || name.ends_with("_price")) return [](TLOMEntry& e, int i, double v) { e.SetCurrencyPrice(i, v); };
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
        else if (fileTextFor(name, col.fileText)) col.kind = ColumnKind::String;
        else if ((col.setString = stringSetterFor(name))) col.kind = ColumnKind::String;
    } else if (cls == TPartNoPropertyEditor::StaticClass() && name == "PartNo") {
        col.kind = ColumnKind::PartNo;
    } else if (cls == TFloatProperty::StaticClass()) {
        col.kind = ColumnKind::Float;
        col.setFloat = floatSetterFor(*col.prop);
        col.index = col.prop->Index.value_or(0);
    } else if (cls == TIntegerProperty::StaticClass()) {
        col.kind = ColumnKind::Integer;
        // Checked like every column, but an entry never takes its sort index from the file.
        col.store = name != "SortIndex";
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

bool fitsDouble(long double v) {
    return std::isfinite(v) && std::fabs(v) <= static_cast<long double>(std::numeric_limits<double>::max());
}

// The plain decimal numbers of the file ("1234.56", "-7", ".5") read without
// the general reader: the digits as an integer below 2^64 over a power of ten
// that long double holds exactly, one correctly rounded division. This is the
// value the general reader gives (also correctly rounded). False for anything
// else (blanks, exponents, more than 19 digits), which goes the general way.
bool plainDecimal(std::string_view s, char separator, long double& out) {
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
        mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
    if (i < s.size() && s[i] == separator)
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits, ++fraction)
            mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
    if (i != s.size() || digits == 0 || digits > 19) return false;
    static constexpr long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                              1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                              1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
    long double v = static_cast<long double>(mantissa);
    if (fraction > 0) v /= kPowers[fraction];
    out = negative ? -v : v;
    return true;
}

// Applies the values of one line to an entry.
class LineApplier {
public:
    // `record` is the header's parse record, which the generic editors write.
    explicit LineApplier(TLOMEntry& record) : record_(record), separator_(FormatSettings().DecimalSeparator) {}

    // Applies one value; false when the column's conversion rejects it.
    bool apply(const Column& col, std::string_view value, TLOMEntry& entry) {
        switch (col.kind) {
        case ColumnKind::Ignore: return true;
        case ColumnKind::String:
            if (col.setString) col.setString(entry, value);
            else entry.ReferFileText(col.fileText, value);
            return true;
        case ColumnKind::PartNo: entry.ReferFileText(FileText::PartNo, value); return true;
        case ColumnKind::Graphic:
            if (!value.empty()) entry.SetGraphicFile(value);
            return true;
        case ColumnKind::Float: {
            long double v = 0;
            if (!value.empty() && !plainDecimal(value, separator_, v) && !TryStrToFloat(value, v)) return false;
            // The properties are doubles: a larger number would become infinite.
            if (!fitsDouble(v)) return false;
            if (col.setFloat) col.setFloat(entry, col.index, static_cast<double>(v));
            else col.prop->Set(&entry, TValue(v));
            return true;
        }
        case ColumnKind::Integer: {
            std::int64_t v = 0;
            if (!TryStrToInt64(value, v)) return false;
            const TTypeInfo* type = col.prop->PropType;
            if (v < type->MinValue || v > type->MaxValue) return false;
            if (col.store) col.prop->Set(&entry, TValue(v));
            return true;
        }
        case ColumnKind::DocList:
            // An empty value leaves the list as it is (and the entry without one).
            if (!value.empty()) setDocumentList(entry.DocList(col.docList), value);
            return true;
        case ColumnKind::Generic:
            // The editor writes the parse record; the entry takes the property from it.
            try {
                col.editor->SetValue(std::string(value));
                if (col.prop->Name != "SortIndex") col.prop->Set(&entry, col.prop->Get(&record_));
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }
        return false;
    }

private:
    TLOMEntry& record_;
    char separator_;
};

}  // namespace

void TLOMContainer::parseBuffer(std::unique_ptr<char[]> buffer, std::size_t size, const std::string& reportedName) {
    std::string_view bytes(buffer.get(), size);
    // A zero byte ends the text.
    if (const auto* zero = static_cast<const char*>(std::memchr(bytes.data(), 0, bytes.size())))
        bytes = bytes.substr(0, static_cast<std::size_t>(zero - bytes.data()));
    const int lineCount = countLines(bytes);
    if (lineCount == 0) throw ENoLOMData(Format("The product database \"%0s\" is empty", {reportedName}));

    LineCursor cursor{bytes.data(), bytes.data() + bytes.size()};
    std::string_view line;
    cursor.next(line);
    TNoExceptPartProps header(TLOMEntry::StaticClass(), true, FFields);
    try {
        header.readHeader(std::string(line));
    } catch (const EInvalidFieldName& e) {
        OnLoadError(Format("%0s in File \"%0s\" does not exist", {e.Message(), reportedName}));
        return;
    }
    auto* record = as<TLOMEntry>(header.Prototype());
    if (!record) throw EYarvException("The parse record is not a TLOMEntry");

    std::vector<Column> columns;
    columns.reserve(static_cast<std::size_t>(header.Count()));
    for (int k = 0; k < header.Count(); ++k) columns.push_back(bindColumn(header.EditorAt(k)));
    // A first line that names no column that is read is not a header of this
    // file (an empty line, another file's header, binary data): no line could
    // give a part.
    if (std::none_of(columns.begin(), columns.end(), [](const Column& c) { return c.editor != nullptr; }))
        throw ENoLOMData(Format("The product database \"%0s\" names no known column in its first line",
                                {reportedName}));
    const bool anyGeneric =
        std::any_of(columns.begin(), columns.end(), [](const Column& c) { return c.editor && c.kind == ColumnKind::Generic; });

    FParts->OnListStart(reportedName);
    // The entries refer to the buffer's texts: the part list keeps it.
    FParts->KeepFileText(std::move(buffer));

    LineApplier applier(*record);
    std::vector<std::string_view> values;
    std::array<TLOMBaseNode*, 7> lastOfLevel{};
    TLOMBaseNode* current = nullptr;
    // Each data line is read into a fresh entry in its place in the part list's
    // blocks; a line that gives no part leaves it fresh for the next one.
    TLOMEntry* entry = nullptr;

    // A data line's values go to a fresh entry, which the part list takes
    // when the line gives a part.
    auto takeValues = [&](int lineNo) {
        if (!entry) entry = FParts->MakeNew();
        if (anyGeneric) record->clearAllFields();
        const std::size_t n = std::min(values.size(), columns.size());
        bool ok = true;
        for (std::size_t k = 0; k < n && ok; ++k) {
            const Column& col = columns[k];
            if (!col.editor) continue;
            if (!applier.apply(col, values[k], *entry)) {
                ok = false;
                const std::string message = Format("Invalid Field Value \"%0s\" = \"%0s\"",
                                                   {col.editor->GetName(), std::string(values[k])});
                OnLoadError(Format("%0s in File %0s at line %0d", {message, reportedName, lineNo}));
            }
        }
        if (ok && current && !entry->Desc().empty()) {
            FParts->AppendNew(entry);
            current->Parts().AddPart(entry);
            entry = nullptr;
        } else {
            FParts->ResetNew(entry);
        }
    };

    cursor.next(line);  // line 2 is not read
    const char* const end = bytes.data() + bytes.size();
    for (int i = 2; cursor.p < end; ++i) {
        const char c = *cursor.p;
        if (static_cast<unsigned char>(c) > 32 && c != ';' && headerLevel(c) == 0) {
            // Most lines: a part, split while it is read.
            cursor.p = skipLineEnd(splitFields(cursor.p, end, values), end);
            takeValues(i);
        } else {
            cursor.next(line);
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
            } else if (!line.empty() && c != ' ' && c != ';' && !blankLine(line)) {
                splitFields(line.data(), line.data() + line.size(), values);
                takeValues(i);
            }
        }
        if (i % 256 == 255) FParts->OnStatus(i, lineCount);
    }
    if (entry) FParts->DropNew(entry);
    FParts->OnStatus(lineCount, lineCount);
    FParts->RebuildIndexes();
}

}  // namespace vyn
