// object_stream.cpp - the object stream: values, object blocks, component
// records, reference fix-ups and class aliases.
#include <framework/persist/object_stream.h>

#include <framework/base/cp1252.h>
#include <framework/base/format.h>
#include <framework/base/text.h>
#include <framework/properties/string_list.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace vyn {

static_assert(std::numeric_limits<long double>::digits == 64, "extended floats need the 80-bit long double");

namespace {

// Deeply nested blocks (lists inside lists) come from hostile files only; stop
// before the recursion exhausts the stack.
constexpr int kMaxNesting = 200;
thread_local int nesting = 0;

struct NestingGuard {
    NestingGuard() {
        if (++nesting > kMaxNesting) {
            --nesting;
            throw EReadError("Invalid stream format");
        }
    }
    ~NestingGuard() { --nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

[[noreturn]] void invalidValue() { throw EReadError("Invalid property value"); }

template <class T> void putLE(std::string& out, T value) {
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

std::vector<std::string> splitDots(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

void callLoaded(TObject& object) {
    if (auto* p = dynamic_cast<TYarvPersistent*>(&object)) p->Loaded();
    else if (auto* c = dynamic_cast<TComponent*>(&object)) c->Loaded();
}

}  // namespace

// ---- TYarvWriter ----

TYarvWriter::TYarvWriter(TStream& stream) : stream_(stream) {}

void TYarvWriter::WriteValue(TValueType value) {
    const auto b = static_cast<std::uint8_t>(value);
    writeBytes(&b, 1);
}

void TYarvWriter::WriteInteger(std::int64_t value) {
    std::string out;
    if (value >= -128 && value <= 127) {
        out.push_back(static_cast<char>(vaInt8));
        putLE(out, static_cast<std::int8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        out.push_back(static_cast<char>(vaInt16));
        putLE(out, static_cast<std::int16_t>(value));
    } else if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
        out.push_back(static_cast<char>(vaInt32));
        putLE(out, static_cast<std::int32_t>(value));
    } else {
        out.push_back(static_cast<char>(vaInt64));
        putLE(out, value);
    }
    writeBytes(out.data(), out.size());
}

void TYarvWriter::WriteInt64(std::int64_t value) { WriteInteger(value); }

void TYarvWriter::WriteFloat(long double value) {
    WriteValue(vaExtended);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    writeBytes(bytes, 10);  // x86-64 long double: the 10 bytes of the 80-bit format, then padding
}

void TYarvWriter::WriteSingle(float value) {
    WriteValue(vaSingle);
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    std::string out;
    putLE(out, bits);
    writeBytes(out.data(), out.size());
}

void TYarvWriter::WriteCurrency(long double value) {
    WriteValue(vaCurrency);
    std::string out;
    putLE(out, static_cast<std::int64_t>(std::llround(value * 10000.0L)));
    writeBytes(out.data(), out.size());
}

void TYarvWriter::WriteDate(double value) {
    WriteValue(vaDate);
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    std::string out;
    putLE(out, bits);
    writeBytes(out.data(), out.size());
}

void TYarvWriter::WriteString(std::string_view value) {
    std::string out;
    if (value.size() <= 255) {
        out.push_back(static_cast<char>(vaString));
        out.push_back(static_cast<char>(value.size()));
    } else {
        out.push_back(static_cast<char>(vaLString));
        putLE(out, static_cast<std::int32_t>(value.size()));
    }
    out.append(value);
    writeBytes(out.data(), out.size());
}

void TYarvWriter::WriteWideString(std::string_view value) {
    const std::u16string units = cp1252ToUtf16(value);
    std::string out;
    out.push_back(static_cast<char>(vaWString));
    putLE(out, static_cast<std::int32_t>(units.size()));
    for (char16_t u : units) putLE(out, static_cast<std::uint16_t>(u));
    writeBytes(out.data(), out.size());
}

void TYarvWriter::WriteIdent(std::string_view ident) {
    if (SameText(ident, "False")) WriteValue(vaFalse);
    else if (SameText(ident, "True")) WriteValue(vaTrue);
    else if (SameText(ident, "Null")) WriteValue(vaNull);
    else if (SameText(ident, "nil")) WriteValue(vaNil);
    else {
        WriteValue(vaIdent);
        WriteStr(ident);
    }
}

void TYarvWriter::WriteBinary(std::string_view bytes) {
    std::string out;
    out.push_back(static_cast<char>(vaBinary));
    putLE(out, static_cast<std::int32_t>(bytes.size()));
    out.append(bytes);
    writeBytes(out.data(), out.size());
}

void TYarvWriter::WriteSet(const std::vector<std::string>& names) {
    WriteValue(vaSet);
    for (const auto& n : names) WriteStr(n);
    WriteStr("");
}

void TYarvWriter::WriteStr(std::string_view text) {
    if (text.size() > 255) throw EWriteError("Stream write error");  // a length byte cannot say more
    const auto n = static_cast<std::uint8_t>(text.size());
    writeBytes(&n, 1);
    writeBytes(text.data(), text.size());
}

void TYarvWriter::WriteObjectBlock(const TPersistent& object, std::string_view ident) {
    const std::int64_t start = stream_.Position();
    WriteListBegin();
    WriteValue(vaInt32);
    const std::int32_t zero = 0;
    writeBytes(&zero, 4);
    WriteIdent(ident);
    std::string alias = ClassAliases().AliasOf(object.ClassType());
    WriteIdent(alias.empty() ? object.ClassName() : alias);
    WriteProperties(object);
    WriteListEnd();
    const std::int64_t end = stream_.Position();
    std::string size;
    putLE(size, static_cast<std::int32_t>(end - start));
    stream_.SetPosition(start + 2);
    writeBytes(size.data(), 4);
    stream_.SetPosition(end);
}

void TYarvWriter::WriteProperties(const TPersistent& object, const std::string& prefix) {
    for (PPropInfo prop : object.ClassType()->properties()) writeProperty(object, prop, prefix);
    // A string list keeps its lines in the extra property "Strings": a list of strings.
    if (auto* strings = dynamic_cast<const TStrings*>(&object); strings && strings->Count() > 0) {
        WritePropName(prefix + "Strings");
        WriteListBegin();
        for (int i = 0; i < strings->Count(); ++i) WriteString(strings->Strings(i));
        WriteListEnd();
    }
    if (auto* p = dynamic_cast<const TYarvPersistent*>(&object)) {
        const std::string saved = definePrefix_;
        definePrefix_ = prefix;
        // Describing the extra properties does not change the object.
        const_cast<TYarvPersistent*>(p)->DefineProperties(*this);
        definePrefix_ = saved;
    }
}

void TYarvWriter::DefineBinaryProperty(const std::string& name, TStreamProc, TStreamProc writeData, bool hasData) {
    if (!hasData || !writeData) return;
    TMemoryStream payload;
    writeData(payload);
    WritePropName(definePrefix_ + name);
    WriteBinary(payload.bytes());
}

void TYarvWriter::writeProperty(const TPersistent& object, PPropInfo prop, const std::string& prefix) {
    if (!prop->readable() || !prop->writable() || !IsStoredProp(&object, prop)) return;
    const TTypeInfo* type = prop->PropType;
    const std::string name = prefix + prop->Name;
    switch (prop->kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet: {
        const std::int64_t v = GetOrdProp(&object, prop);
        if (prop->Default && *prop->Default == v) return;
        WritePropName(name);
        switch (prop->kind()) {
        case TTypeKind::tkInteger: {
            std::string ident;
            if (IntToIdent(type, v, ident)) WriteIdent(ident);
            else WriteInteger(v);
            break;
        }
        case TTypeKind::tkChar:
        case TTypeKind::tkWChar: WriteString(std::string(1, static_cast<char>(v))); break;
        case TTypeKind::tkEnumeration: WriteIdent(GetEnumName(type, v)); break;
        default: {
            std::vector<std::string> names;
            for (int bit = 0; bit < 32; ++bit)
                if ((static_cast<std::uint64_t>(v) >> bit) & 1u) names.push_back(GetEnumName(type->CompType, bit));
            WriteSet(names);
        }
        }
        return;
    }
    case TTypeKind::tkFloat: {
        const long double v = GetFloatProp(&object, prop);
        if (v == 0) return;
        WritePropName(name);
        WriteFloat(v);
        return;
    }
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: {
        const std::string v = GetStrProp(&object, prop);
        if (v.empty()) return;
        WritePropName(name);
        WriteString(v);
        return;
    }
    case TTypeKind::tkInt64: {
        const std::int64_t v = GetInt64Prop(&object, prop);
        if (v == 0) return;
        WritePropName(name);
        WriteInteger(v);
        return;
    }
    case TTypeKind::tkClass: {
        TObject* value = GetObjectProp(&object, prop);
        if (!value) return;
        if (auto* component = dynamic_cast<TComponent*>(value)) {
            if (component->Name().empty()) return;
            WritePropName(name);
            TComponent* owner = component->Owner();
            if (!owner || owner == Root) WriteIdent(component->Name());
            else WriteIdent(owner->Name() + "." + component->Name());
        } else if (auto* nested = dynamic_cast<TPersistent*>(value)) {
            WriteProperties(*nested, name + ".");
        }
        return;
    }
    case TTypeKind::tkMethod: {
        const TMethod m = GetMethodProp(&object, prop);
        if (!m.assigned() || !Root || m.Data != Root || m.Name.empty()) return;
        WritePropName(name);
        WriteIdent(m.Name);
        return;
    }
    default: return;
    }
}

void TYarvWriter::WriteComponentRecord(const TComponent& component) {
    WriteStr(component.ClassName());
    WriteStr(component.Name());
    WriteProperties(component);
    WriteListEnd();
    WriteListEnd();  // child components: none
}

// ---- TYarvReader ----

TYarvReader::TYarvReader(TStream& stream) : stream_(stream) {}

TYarvReader::~TYarvReader() = default;

TValueType TYarvReader::ReadValue() {
    std::uint8_t b;
    readBytes(&b, 1);
    if (b >= kValueTypeCount) throw EReadError("Invalid stream format");
    return static_cast<TValueType>(b);
}

TValueType TYarvReader::NextValue() {
    const TValueType v = ReadValue();
    stream_.Seek(-1, soCurrent);
    return v;
}

// The byte that follows a property is the length of the next property's name,
// which need not be a value type: only the terminating zero is looked for.
bool TYarvReader::EndOfList() {
    std::uint8_t b;
    readBytes(&b, 1);
    stream_.Seek(-1, soCurrent);
    return b == vaNull;
}

void TYarvReader::ReadListBegin() {
    if (ReadValue() != vaList) invalidValue();
}

void TYarvReader::ReadListEnd() {
    if (ReadValue() != vaNull) invalidValue();
}

namespace {
template <class T> T readLE(TStream& s) {
    unsigned char b[sizeof(T)];
    s.ReadBuffer(b, sizeof(T));
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<std::make_unsigned_t<T>>(b[i]) << (8 * i);
    return static_cast<T>(u);
}
}  // namespace

std::int64_t TYarvReader::ReadInteger() {
    switch (ReadValue()) {
    case vaInt8: return readLE<std::int8_t>(stream_);
    case vaInt16: return readLE<std::int16_t>(stream_);
    case vaInt32: return readLE<std::int32_t>(stream_);
    case vaInt64: return readLE<std::int64_t>(stream_);
    default: invalidValue();
    }
}

std::int64_t TYarvReader::ReadInt64() { return ReadInteger(); }

long double TYarvReader::ReadFloat() {
    const TValueType t = NextValue();
    switch (t) {
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64: return static_cast<long double>(ReadInteger());
    default: break;
    }
    ReadValue();
    switch (t) {
    case vaExtended: {
        unsigned char bytes[sizeof(long double)] = {};
        readBytes(bytes, 10);
        long double v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    case vaSingle: {
        const std::uint32_t bits = readLE<std::uint32_t>(stream_);
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    case vaCurrency: return static_cast<long double>(readLE<std::int64_t>(stream_)) / 10000.0L;
    case vaDate: {
        const std::uint64_t bits = readLE<std::uint64_t>(stream_);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    default: invalidValue();
    }
}

namespace {
// A length read from the stream may not promise more bytes than are left.
std::int64_t checkedLength(TStream& s, std::int64_t length, std::int64_t unit = 1) {
    if (length < 0 || length * unit > s.Size() - s.Position()) throw EReadError("Stream read error");
    return length;
}
}  // namespace

std::string TYarvReader::ReadString() {
    switch (ReadValue()) {
    case vaString: return ReadStr();
    case vaLString: {
        const std::int64_t n = checkedLength(stream_, readLE<std::int32_t>(stream_));
        return stream_.readBytes(n);
    }
    case vaWString: {
        const std::int64_t n = checkedLength(stream_, readLE<std::int32_t>(stream_), 2);
        std::u16string units;
        for (std::int64_t i = 0; i < n; ++i) units.push_back(static_cast<char16_t>(readLE<std::uint16_t>(stream_)));
        return utf8ToCp1252(utf16ToUtf8(units));
    }
    default: invalidValue();
    }
}

std::string TYarvReader::ReadIdent() {
    switch (ReadValue()) {
    case vaIdent: return ReadStr();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    case vaNull: return "Null";
    default: invalidValue();
    }
}

bool TYarvReader::ReadBoolean() {
    switch (ReadValue()) {
    case vaFalse: return false;
    case vaTrue: return true;
    default: invalidValue();
    }
}

std::string TYarvReader::ReadBinary() {
    if (ReadValue() != vaBinary) invalidValue();
    const std::int64_t n = checkedLength(stream_, readLE<std::int32_t>(stream_));
    return stream_.readBytes(n);
}

std::vector<std::string> TYarvReader::ReadSet() {
    if (ReadValue() != vaSet) invalidValue();
    std::vector<std::string> names;
    for (std::string n = ReadStr(); !n.empty(); n = ReadStr()) names.push_back(n);
    return names;
}

std::string TYarvReader::ReadStr() {
    std::uint8_t n;
    readBytes(&n, 1);
    return stream_.readBytes(n);
}

void TYarvReader::SkipValue() {
    NestingGuard guard;
    auto skip = [&](std::int64_t n) { stream_.Seek(checkedLength(stream_, n), soCurrent); };
    switch (ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: return;
    case vaList:
        while (!EndOfList()) SkipValue();
        ReadListEnd();
        return;
    case vaInt8: skip(1); return;
    case vaInt16: skip(2); return;
    case vaInt32:
    case vaSingle: skip(4); return;
    case vaInt64:
    case vaCurrency:
    case vaDate: skip(8); return;
    case vaExtended: skip(10); return;
    case vaString:
    case vaIdent: ReadStr(); return;
    case vaBinary:
    case vaLString: skip(readLE<std::int32_t>(stream_)); return;
    case vaWString: skip(checkedLength(stream_, readLE<std::int32_t>(stream_), 2) * 2); return;
    case vaSet:
        while (!ReadStr().empty()) {
        }
        return;
    case vaCollection:
        while (!EndOfList()) {
            const TValueType t = NextValue();
            if (t == vaInt8 || t == vaInt16 || t == vaInt32) ReadInteger();
            ReadListBegin();
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        return;
    }
}

TPersistent* TYarvReader::ReadObjectBlock(TPersistent* object, const std::string* expectedIdent) {
    NestingGuard guard;
    ReadListBegin();
    ReadInteger();  // the block's size: not needed to read it
    const std::string ident = ReadIdent();
    if (expectedIdent && *expectedIdent != ident) throw EIDMismatch("Invalid ID");
    const TClass* cls = resolveStreamClass(ReadIdent());
    std::unique_ptr<TPersistent> created;
    if (!object) {
        TObject* item = nullptr;
        if (List) List->CreateItem(ident, item, cls);
        if (!item) item = cls->create(nullptr);
        auto* persistent = dynamic_cast<TPersistent*>(item);
        if (!persistent) {
            delete item;
            throw EReadError(Format("Cannot create an instance of %s", {cls->name()}));
        }
        created.reset(persistent);
        object = persistent;
    }
    readProperties(*object);
    ReadListEnd();
    callLoaded(*object);
    return created ? created.release() : object;
}

void TYarvReader::readProperties(TPersistent& object) {
    while (!EndOfList()) readProperty(object);
}

void TYarvReader::readProperty(TPersistent& object) {
    const std::string name = ReadStr();
    const std::vector<std::string> path = splitDots(name);
    // Walk the dotted path through nested persistent objects.
    TObject* instance = &object;
    std::string failure;
    for (std::size_t i = 0; i + 1 < path.size() && failure.empty(); ++i) {
        PPropInfo p = GetPropInfo(instance, path[i]);
        TObject* nested = (p && p->kind() == TTypeKind::tkClass && p->readable()) ? GetObjectProp(instance, p) : nullptr;
        if (!nested || dynamic_cast<TComponent*>(nested) || !dynamic_cast<TPersistent*>(nested))
            failure = Format("Property %s does not exist", {name});
        else instance = nested;
    }
    if (failure.empty()) {
        if (PPropInfo prop = GetPropInfo(instance, path.back())) {
            // The value is read from the stream first: a stream error is fatal,
            // a value that does not fit the property is not.
            const std::int64_t valueStart = stream_.Position();
            try {
                readPropValue(*instance, prop);
                return;
            } catch (const EReadError& e) {
                if (std::string_view(e.what()) != "Invalid property value") throw;
                failure = e.what();
            } catch (const EStreamError&) {
                throw;
            } catch (const std::exception& e) {
                failure = e.what();
            }
            stream_.SetPosition(valueStart);
        } else if (auto* strings = dynamic_cast<TStrings*>(instance); strings && SameText(path.back(), "Strings")) {
            ReadListBegin();
            strings->Clear();
            while (!EndOfList()) strings->Add(ReadString());
            ReadListEnd();
            return;
        } else if (auto* p = dynamic_cast<TYarvPersistent*>(instance)) {
            defineName_ = path.back();
            defineFound_ = false;
            p->DefineProperties(*this);
            if (defineFound_) return;
            failure = Format("Property %s does not exist", {name});
        } else {
            failure = Format("Property %s does not exist", {name});
        }
    }
    SkipValue();
    bool handled = false;
    if (OnError) OnError(failure, handled);
    if (!SkipUnreadable && !handled) throw EReadError(failure);
}

void TYarvReader::DefineBinaryProperty(const std::string& name, TStreamProc readData, TStreamProc, bool) {
    if (defineFound_ || !SameText(name, defineName_) || !readData) return;
    defineFound_ = true;
    TMemoryStream payload(ReadBinary());
    readData(payload);
}

void TYarvReader::readPropValue(TObject& instance, PPropInfo prop) {
    const TTypeInfo* type = prop->PropType;
    if (!prop->writable()) {
        throw EPropertyError(Format("Property %s is read-only", {prop->Name}));
    }
    switch (prop->kind()) {
    case TTypeKind::tkInteger: {
        const TValueType t = NextValue();
        std::int64_t v;
        if (t == vaIdent) {
            if (!IdentToInt(type, ReadIdent(), v)) invalidValue();
        } else {
            v = ReadInteger();
        }
        SetOrdProp(&instance, prop, v);
        return;
    }
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar: {
        const TValueType t = NextValue();
        std::int64_t v;
        if (t == vaInt8 || t == vaInt16 || t == vaInt32) v = ReadInteger();
        else {
            const std::string s = ReadString();
            if (s.size() != 1) invalidValue();
            v = static_cast<unsigned char>(s[0]);
        }
        SetOrdProp(&instance, prop, v);
        return;
    }
    case TTypeKind::tkEnumeration: {
        const std::int64_t v = GetEnumValue(type, ReadIdent());
        if (v < 0 || v < type->MinValue || v > type->MaxValue) invalidValue();
        SetOrdProp(&instance, prop, v);
        return;
    }
    case TTypeKind::tkSet: {
        std::int64_t bits = 0;
        for (const auto& n : ReadSet()) {
            const std::int64_t v = GetEnumValue(type->CompType, n);
            if (v < 0 || v >= 32) invalidValue();
            bits |= std::int64_t(1) << v;
        }
        SetOrdProp(&instance, prop, bits);
        return;
    }
    case TTypeKind::tkFloat: SetFloatProp(&instance, prop, ReadFloat()); return;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: SetStrProp(&instance, prop, ReadString()); return;
    case TTypeKind::tkInt64: SetInt64Prop(&instance, prop, ReadInteger()); return;
    case TTypeKind::tkClass: {
        const TValueType t = NextValue();
        if (t == vaNil) {
            ReadValue();
            SetObjectProp(&instance, prop, nullptr);
        } else if (t == vaIdent) {
            fixups_.push_back({&instance, prop, ReadIdent()});
        } else {
            invalidValue();  // collections: no class of this system stores one
        }
        return;
    }
    case TTypeKind::tkMethod: {
        const std::string handler = ReadIdent();
        if (SameText(handler, "nil")) {
            SetMethodProp(&instance, prop, TMethod{});
            return;
        }
        // Handlers are bound in code; a stored name that matches the bound
        // handler keeps it, any other name is asked about.
        const TMethod current = GetMethodProp(&instance, prop);
        if (current.assigned() && SameText(current.Name, handler)) return;
        if (OnUnknownMethod && OnUnknownMethod(handler)) return;
        throw EPropertyError(Format("Method '%s' not found", {handler}));
    }
    default: invalidValue();
    }
}

void TYarvReader::ReadComponentRecord(TComponent& component) {
    const std::string className = ReadStr();
    if (className.empty()) throw EReadError("Invalid stream format");
    ReadStr();  // the component's name
    readProperties(component);
    ReadListEnd();
    // Child components: none for the components that save themselves; skip any.
    while (!EndOfList()) {
        ReadStr();
        ReadStr();
        while (!EndOfList()) {
            ReadStr();
            SkipValue();
        }
        ReadListEnd();
        while (!EndOfList()) SkipValue();
        ReadListEnd();
    }
    ReadListEnd();
}

void TYarvReader::FixupReferences() {
    auto find = [this](const std::string& name) -> TComponent* {
        if (!Root) return nullptr;
        const std::size_t dot = name.find('.');
        if (dot == std::string::npos) {
            if (SameText(Root->Name(), name)) return Root;
            return Root->FindComponent(name);
        }
        const std::string ownerName = name.substr(0, dot);
        const std::string child = name.substr(dot + 1);
        TComponent* owner = SameText(Root->Name(), ownerName) ? Root : Root->FindComponent(ownerName);
        if (!owner && Root->Owner() && SameText(Root->Owner()->Name(), ownerName)) owner = Root->Owner();
        if (!owner) owner = FindGlobalComponent(ownerName);
        return owner ? owner->FindComponent(child) : nullptr;
    };
    std::vector<Fixup> pending;
    pending.swap(fixups_);
    for (const Fixup& f : pending) {
        TComponent* target = find(f.name);
        if (!target) continue;  // unresolved references leave the property as it was
        try {
            SetObjectProp(f.instance, f.prop, target);
        } catch (const std::exception& e) {
            bool handled = false;
            if (OnError) OnError(e.what(), handled);
            if (!SkipUnreadable && !handled) throw;
        }
    }
}

// ---- class aliases ----

void TClassAlias::Add(const std::string& alias, const TClass* cls) {
    auto [it, inserted] = aliases_.emplace(alias, cls);
    if (!inserted && it->second != cls) throw EStringListError("String list does not allow duplicates");
}

void TClassAlias::Remove(const std::string& alias) { aliases_.erase(alias); }

const TClass* TClassAlias::Find(std::string_view alias) const {
    auto it = aliases_.find(std::string(alias));
    return it == aliases_.end() ? nullptr : it->second;
}

std::string TClassAlias::AliasOf(const TClass* cls) const {
    for (const auto& [alias, c] : aliases_)
        if (c == cls) return alias;
    return {};
}

TClassAlias& ClassAliases() {
    static TClassAlias table = [] {
        RegisterClasses({TYarvPersistent::StaticClass(), TYarvPersistList::StaticClass()});
        TClassAlias t;
        t.Add("TYP", TYarvPersistent::StaticClass());
        t.Add("TYPL", TYarvPersistList::StaticClass());
        return t;
    }();
    return table;
}

void RegisterClassAlias(const TClass* cls, const std::string& alias) {
    RegisterClass(cls);
    ClassAliases().Add(alias, cls);
}

void UnregisterClassAlias(const std::string& alias) { ClassAliases().Remove(alias); }

const TClass* resolveStreamClass(std::string_view name) {
    if (const TClass* cls = ClassAliases().Find(name)) return cls;
    return FindClass(name);
}

}  // namespace vyn
