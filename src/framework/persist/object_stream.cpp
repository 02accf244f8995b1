// object_stream.cpp - the object stream: values, object blocks, component
// records, reference fix-ups and class aliases.
#include <framework/persist/object_stream.h>

#include <framework/base/cp1252.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>
#include <framework/properties/float_types.h>
#include <framework/properties/string_list.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace vyn {

namespace {

// A value of the wrong kind for its property, or a name the property does not
// know: the property reader skips such an entry.
constexpr std::string_view kInvalidValue = "Invalid property value";
// Always throws an EReadError whose text is exactly kInvalidValue. readProperty compares the
// message with that constant to tell a skippable mismatch from a fatal error, so any change to the
// text must keep the two identical.
[[noreturn]] void invalidValue() { throw EReadError(std::string(kInvalidValue)); }

// Appends sizeof(T) bytes, least significant first. Converting to the unsigned type first keeps
// the shifts defined for negative values: an int16 of -2 becomes 0xFFFE and is written as FE FF.
template <class T> void putLE(std::string& out, T value) {
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Always returns at least one part. "Font.Size" gives {"Font","Size"}, "" gives {""}, and "a."
// gives {"a",""}. Only the last part names the property; the earlier parts are walked as nested
// objects.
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

// TYarvPersistent is tested first, so its Loaded is the one called when that cast succeeds. An
// object that is neither type gets no call.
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

// Chooses the smallest signed form that holds the value, and writes the type byte and the payload
// in a single call. For example, 200 does not fit in 8 bits, so it becomes vaInt16 followed by C8
// 00. -128 still takes the 8-bit form.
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

// Scales by 10000 and rounds to the nearest whole number, giving an 8-byte integer. For example,
// 1.23456 is stored as 12346. floatOf divides by 10000 on reading, which gives back 1.2346.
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

// A length of 255 or less fits the one-byte short form. Anything longer takes a 32-bit length: 300
// characters become vaLString, then 2C 01 00 00, then the text.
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

// The count is in 16-bit units, not bytes. Each unit follows as two little-endian bytes, so the
// payload is twice the count.
void TYarvWriter::WriteWideString(std::string_view value) {
    const std::u16string units = cp1252ToUtf16(value);
    std::string out;
    out.push_back(static_cast<char>(vaWString));
    putLE(out, static_cast<std::int32_t>(units.size()));
    for (char16_t u : units) putLE(out, static_cast<std::uint16_t>(u));
    writeBytes(out.data(), out.size());
}

// The four reserved words become a single type byte with no text. Any other identifier goes
// through WriteStr, which throws for more than 255 characters.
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

// An empty name ends the set, so an empty set is the vaSet byte followed by a single zero byte.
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

// The size field is written as zero first and patched once the block is complete, so the stream
// must support Position and SetPosition. The patched size counts every byte from the list-begin
// byte to the closing null byte.
void TYarvWriter::WriteObjectBlock(const TPersistent& object, std::string_view ident) {
    const std::int64_t start = stream_.Position();
    WriteListBegin();
    WriteValue(vaInt32);
    const std::int32_t zero = 0;
    writeBytes(&zero, 4);
    WriteIdent(ident);
    // A registered alias is written in place of the class name. resolveStreamClass checks aliases
    // first when reading, so the block resolves back to the same class.
    std::string alias = ClassAliases().AliasOf(object.ClassType());
    WriteIdent(alias.empty() ? object.ClassName() : alias);
    WriteProperties(object);
    WriteListEnd();
    const std::int64_t end = stream_.Position();
    std::string size;
    putLE(size, static_cast<std::int32_t>(end - start));
    // Skips the vaList byte and the vaInt32 type byte, landing on the four placeholder bytes.
    stream_.SetPosition(start + 2);
    writeBytes(size.data(), 4);
    // Returns to the end of the block so that later writes append after it instead of overwriting
    // it.
    stream_.SetPosition(end);
}

// Writes in a fixed order: published properties, then the "Strings" lines, then the defined binary
// properties. The reader looks each entry up by name, so it does not depend on this order.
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
        // Nested persistent objects recurse through WriteProperties with a longer prefix. The
        // outer prefix is saved and restored so that each object's defined properties carry that
        // object's own prefix.
        const std::string saved = definePrefix_;
        definePrefix_ = prefix;
        // Describing the extra properties does not change the object.
        const_cast<TYarvPersistent*>(p)->DefineProperties(*this);
        definePrefix_ = saved;
    }
}

// The payload is produced into a memory stream first because WriteBinary needs its length before
// the bytes. When hasData is false or there is no writer, nothing is written for the property, not
// even its name.
void TYarvWriter::DefineBinaryProperty(const std::string& name, TStreamProc, TStreamProc writeData, bool hasData) {
    if (!hasData || !writeData) return;
    TMemoryStream payload;
    writeData(payload);
    WritePropName(definePrefix_ + name);
    WriteBinary(payload.bytes());
}

void TYarvWriter::writeProperty(const TPersistent& object, PPropInfo prop, const std::string& prefix) {
    // Only properties that are readable, writable and stored are written. Read-only properties
    // could not be set back on reading.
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
        // Only the ordinal kinds compare against a declared Default. The other kinds below skip on
        // zero or empty instead.
        if (prop->Default && *prop->Default == v) return;
        WritePropName(name);
        switch (prop->kind()) {
        case TTypeKind::tkInteger: {
            std::string ident;
            // Integer types that have named constants are written as identifiers. The reader turns
            // them back into numbers with IdentToInt.
            if (IntToIdent(type, v, ident)) WriteIdent(ident);
            else WriteInteger(v);
            break;
        }
        case TTypeKind::tkChar:
        // A character is written as a one-character short string. The reader accepts either that
        // form or an integer.
        case TTypeKind::tkWChar: WriteString(std::string(1, static_cast<char>(v))); break;
        case TTypeKind::tkEnumeration: WriteIdent(GetEnumName(type, v)); break;
        default: {
            std::vector<std::string> names;
            // Only bits 0 to 31 are examined, and bit n becomes the name of ordinal n of the
            // element type. For example, v = 5 writes the names of ordinals 0 and 2.
            for (int bit = 0; bit < 32; ++bit)
                if ((static_cast<std::uint64_t>(v) >> bit) & 1u) names.push_back(GetEnumName(type->CompType, bit));
            WriteSet(names);
        }
        }
        return;
    }
    case TTypeKind::tkFloat: {
        const long double v = GetFloatProp(&object, prop);
        // Zero floats are omitted, so on reading such a property keeps whatever value it already
        // had.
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
            // Unnamed components cannot be referred to by name, so the property is not written.
            if (component->Name().empty()) return;
            WritePropName(name);
            TComponent* owner = component->Owner();
            // A component that has no owner, or is owned by Root, is written by its plain name.
            // Any other gets "Owner.Name", which FixupReferences splits at the first dot.
            if (!owner || owner == Root) WriteIdent(component->Name());
            else WriteIdent(owner->Name() + "." + component->Name());
        } else if (auto* nested = dynamic_cast<TPersistent*>(value)) {
            // A nested persistent object that is not a component is written without a block of its
            // own. Its properties are written inline under "Prop." names, which readProperty walks
            // back through splitDots.
            WriteProperties(*nested, name + ".");
        }
        return;
    }
    case TTypeKind::tkMethod: {
        const TMethod m = GetMethodProp(&object, prop);
        // Only handlers bound to Root and carrying a name are written. The name is all that gets
        // stored.
        if (!m.assigned() || !Root || m.Data != Root || m.Name.empty()) return;
        WritePropName(name);
        WriteIdent(m.Name);
        return;
    }
    default: return;
    }
}

// The class name and component name carry no type bytes. The first list end closes the properties
// and the second closes an empty child list; ReadComponentRecord expects this exact layout.
void TYarvWriter::WriteComponentRecord(const TComponent& component) {
    WriteStr(component.ClassName());
    WriteStr(component.Name());
    WriteProperties(component);
    WriteListEnd();
    WriteListEnd();  // child components: none
}

// ---- TYarvReader ----

TYarvReader::TYarvReader(TStream& stream) : stream_(stream), tokens_(stream) {}

TYarvReader::~TYarvReader() = default;

TValueType TYarvReader::ReadValue() { return tokens_.ReadType(); }

TValueType TYarvReader::NextValue() { return tokens_.PeekType(); }

bool TYarvReader::EndOfList() { return tokens_.EndOfList(); }

void TYarvReader::ReadListBegin() { tokens_.ExpectType(vaList, "a list"); }

void TYarvReader::ReadListEnd() { tokens_.ExpectType(vaNull, "the end of the list"); }

// The value readers below take any form their kind allows; a value of another
// kind is a value that does not fit (skipped by the property reader), while a
// stream that ends or is not an object stream fails with its offset.

std::int64_t TYarvReader::ReadInteger() {
    const TStreamToken t = tokens_.ReadValue("an integer");
    // Accepts any of the integer forms; a value of any other kind is the skippable mismatch.
    if (!t.isInteger()) invalidValue();
    return t.Int;
}

std::int64_t TYarvReader::ReadInt64() { return ReadInteger(); }

namespace {
// The number a float, currency, date or integer value holds; false for other values.
bool floatOf(const TStreamToken& t, long double& v) {
    // Integers widen to long double. Currency tokens hold the scaled integer, so 12346 becomes
    // 1.2346.
    if (t.isInteger()) v = static_cast<long double>(t.Int);
    else if (t.Type == vaExtended || t.Type == vaSingle || t.Type == vaDate) v = t.Float;
    else if (t.Type == vaCurrency) v = static_cast<long double>(t.Int) / 10000.0L;
    else return false;
    return true;
}
}  // namespace

long double TYarvReader::ReadFloat() {
    long double v = 0;
    if (!floatOf(tokens_.ReadValue("a number"), v)) invalidValue();
    return v;
}

std::string TYarvReader::ReadString() {
    TStreamToken t = tokens_.ReadValue("a string");
    switch (t.Type) {
    case vaString:
    case vaLString: return std::move(t.Text);
    // The text of a wide string is held as UTF-8 and is converted back to the single-byte code
    // page used everywhere else.
    case vaWString: return utf8ToCp1252(t.Text);
    default: invalidValue();
    }
}

std::string TYarvReader::ReadIdent() {
    TStreamToken t = tokens_.ReadValue("an identifier");
    std::string text;
    if (!TStreamTokenizer::IdentText(t, text)) invalidValue();
    return text;
}

bool TYarvReader::ReadBoolean() {
    const TStreamToken t = tokens_.ReadValue("False or True");
    if (t.Type != vaFalse && t.Type != vaTrue) invalidValue();
    return t.Type == vaTrue;
}

std::string TYarvReader::ReadBinary() {
    TStreamToken t = tokens_.ReadValue("binary data");
    if (t.Type != vaBinary) invalidValue();
    return std::move(t.Text);
}

std::vector<std::string> TYarvReader::ReadSet() {
    TStreamToken t = tokens_.ReadValue("a set");
    if (t.Type != vaSet) invalidValue();
    return std::move(t.Names);
}

std::string TYarvReader::ReadStr() { return tokens_.ReadStr("a name"); }

void TYarvReader::SkipValue() { tokens_.SkipValue(); }

TPersistent* TYarvReader::ReadObjectBlock(TPersistent* object, const std::string* expectedIdent) {
    // The size field is read but ignored, because the block is parsed token by token up to its
    // closing byte.
    TStreamTokenizer::Nesting nested(tokens_);
    tokens_.ExpectType(vaList, "an object block");
    tokens_.ReadInteger("the size of the object block");  // not needed to read it
    const std::string ident = tokens_.ReadIdent("the identifier of the object");
    // The identifier is checked before the class is resolved, so a mismatch throws EIDMismatch
    // without creating anything.
    if (expectedIdent && *expectedIdent != ident) throw EIDMismatch("Invalid ID");
    const std::int64_t classOffset = tokens_.Offset();
    const std::string className = tokens_.ReadIdent("the class of the object");
    // A newly created object stays owned by `created` until the block has been read completely. If
    // property reading throws, the new object is freed; an object passed in by the caller is never
    // freed here.
    std::unique_ptr<TPersistent> created;
    try {
        const TClass* cls = resolveStreamClass(className);
        if (!object) {
            TObject* item = nullptr;
            // The list gets the first chance to supply the item. The class's own create is used
            // only when CreateItem leaves item null.
            if (List) List->CreateItem(ident, item, cls);
            if (!item) item = cls->create(nullptr);
            auto* persistent = dynamic_cast<TPersistent*>(item);
            if (!persistent) {
                // The object created is not a TPersistent and cannot be read into, so it is
                // deleted before the error is thrown.
                delete item;
                throw EReadError(Format("Cannot create an instance of %s", {cls->name()}));
            }
            created.reset(persistent);
            object = persistent;
        }
    } catch (Exception& e) {
        // What cannot be made of a class is told at the class's place in the stream.
        if (!dynamic_cast<EStreamError*>(&e) || e.Message().rfind("Invalid object stream", 0) != 0)
            e.SetMessage(TStreamTokenizer::At(classOffset, e.Message()));
        throw;
    }
    readProperties(*object);
    // Consumes the block's closing byte. Loaded runs only after this point, so it always sees
    // every property that was read.
    tokens_.ReadByte("the end of the object block");
    callLoaded(*object);
    return created ? created.release() : object;
}

void TYarvReader::readProperties(TPersistent& object) {
    while (!tokens_.EndOfList()) readProperty(object);
}

void TYarvReader::readProperty(TPersistent& object) {
    // The name's offset is kept so that a fatal failure is reported at the start of the entry
    // rather than somewhere inside its value.
    const std::int64_t nameOffset = tokens_.Offset();
    const std::string name = tokens_.ReadStr("a property name");
    const std::vector<std::string> path = splitDots(name);
    // Walk the dotted path through nested persistent objects.
    TObject* instance = &object;
    std::string failure;
    // Every part except the last must be a readable class property holding a persistent object
    // that is not a component; components are references, not nested objects. The walk stops at
    // the first part that fails.
    for (std::size_t i = 0; i + 1 < path.size() && failure.empty(); ++i) {
        PPropInfo p = GetPropInfo(instance, path[i]);
        TObject* nested = (p && p->kind() == TTypeKind::tkClass && p->readable()) ? GetObjectProp(instance, p) : nullptr;
        if (!nested || dynamic_cast<TComponent*>(nested) || !dynamic_cast<TPersistent*>(nested))
            failure = Format("Property %s does not exist", {name});
        else instance = nested;
    }
    if (failure.empty()) {
        if (PPropInfo prop = GetPropInfo(instance, path.back())) {
            // The value is read from the stream first: a damaged stream or a
            // number its property cannot hold is fatal, a value of another
            // kind or an unknown name is not.
            const std::int64_t valueStart = tokens_.Offset();
            try {
                readPropValue(*instance, prop);
                return;
            } catch (const EReadError& e) {
                // Only the exact invalid-value message is skippable. Any other read error, and any
                // stream error, propagates.
                if (std::string_view(e.what()) != kInvalidValue) throw;
                failure = e.what();
            } catch (const EStreamError&) {
                throw;
            } catch (const std::exception& e) {
                failure = e.what();
            }
            tokens_.Seek(valueStart);
        } else if (auto* strings = dynamic_cast<TStrings*>(instance); strings && SameText(path.back(), "Strings")) {
            ReadListBegin();
            strings->Clear();
            while (!EndOfList()) strings->Add(ReadString());
            ReadListEnd();
            return;
        } else if (auto* p = dynamic_cast<TYarvPersistent*>(instance)) {
            // Tells DefineBinaryProperty which name to consume. defineFound_ reports afterwards
            // whether any definition took the value.
            defineName_ = path.back();
            defineFound_ = false;
            p->DefineProperties(*this);
            if (defineFound_) return;
            failure = Format("Property %s does not exist", {name});
        } else {
            failure = Format("Property %s does not exist", {name});
        }
    }
    // The value is skipped before OnError is called, so the stream is positioned at the next entry
    // whatever the handler decides.
    tokens_.SkipValue();
    bool handled = false;
    if (OnError) OnError(failure, handled);
    // OnError is asked even when SkipUnreadable is true. The read fails only when neither
    // SkipUnreadable nor the handler lets the entry go.
    if (!SkipUnreadable && !handled) tokens_.Fail(nameOffset, failure);
}

void TYarvReader::DefineBinaryProperty(const std::string& name, TStreamProc readData, TStreamProc, bool) {
    // Only the first definition whose name matches (ignoring case) takes the value. Definitions
    // for other names are ignored during this call.
    if (defineFound_ || !SameText(name, defineName_) || !readData) return;
    defineFound_ = true;
    const TStreamToken data = tokens_.ReadValue("binary data");
    if (data.Type != vaBinary)
        tokens_.Expected(data.Offset, "the binary data of " + name, TStreamTokenizer::describe(data.Type));
    // Adding 5 skips the type byte and the 4-byte length. Offsets inside the payload then line up
    // with offsets in the stream.
    TPayloadStream payload(data.Text, data.Offset + 5);  // after the type byte and the length
    readData(payload);
}

void TYarvReader::checkOrdinal(const TStreamToken& value, std::int64_t v, PPropInfo prop) {
    const TTypeInfo* type = prop->PropType;
    std::int64_t low = type->MinValue, high = type->MaxValue;
    // A wide character's type carries no range, so the full 16-bit span is used.
    if (type->Kind == TTypeKind::tkWChar) low = 0, high = 0xFFFF;  // described without a range
    // An integer outside the range goes through Expected, one of the fatal cases named in
    // readProperty. For example, 300 for a property whose range is 0 to 255 fails at the value's
    // offset.
    if (v < low || v > high)
        tokens_.Expected(value.Offset,
                         Format("an integer from %d to %d for %s",
                                {static_cast<long long>(low), static_cast<long long>(high), prop->Name}),
                         IntToStr(v));
}

void TYarvReader::readPropValue(TObject& instance, PPropInfo prop) {
    const TTypeInfo* type = prop->PropType;
    // Thrown before any token is taken, so readProperty's seek back is a no-op and the value is
    // then skipped.
    if (!prop->writable()) {
        throw EPropertyError(Format("Property %s is read-only", {prop->Name}));
    }
    switch (prop->kind()) {
    case TTypeKind::tkInteger: {
        const TStreamToken t = tokens_.ReadValue("an integer");
        std::int64_t v = t.Int;
        // An identifier is accepted here only when the type names it as a constant, matching the
        // writer's IntToIdent.
        if (t.Type == vaIdent) {
            if (!IdentToInt(type, t.Text, v)) invalidValue();
        } else if (!t.isInteger()) {
            invalidValue();
        }
        checkOrdinal(t, v, prop);
        SetOrdProp(&instance, prop, v);
        return;
    }
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar: {
        const TStreamToken t = tokens_.ReadValue("a character");
        std::int64_t v = t.Int;
        // Strings must hold exactly one character. A wide string is converted first, so it counts
        // only if it becomes a single byte.
        if (t.Type == vaString || t.Type == vaLString) {
            if (t.Text.size() != 1) invalidValue();
            v = static_cast<unsigned char>(t.Text[0]);
        } else if (t.Type == vaWString) {
            const std::string s = utf8ToCp1252(t.Text);
            if (s.size() != 1) invalidValue();
            v = static_cast<unsigned char>(s[0]);
        } else if (t.Type != vaInt8 && t.Type != vaInt16 && t.Type != vaInt32) {
            invalidValue();
        }
        checkOrdinal(t, v, prop);
        SetOrdProp(&instance, prop, v);
        return;
    }
    case TTypeKind::tkEnumeration: {
        const std::int64_t v = GetEnumValue(type, ReadIdent());
        // A negative result, or a value outside the type's range, is refused as a skippable
        // mismatch.
        if (v < 0 || v < type->MinValue || v > type->MaxValue) invalidValue();
        SetOrdProp(&instance, prop, v);
        return;
    }
    case TTypeKind::tkSet: {
        std::int64_t bits = 0;
        for (const auto& n : ReadSet()) {
            const std::int64_t v = GetEnumValue(type->CompType, n);
            // Each element must map to bit 0 to 31 of the mask, the same range the writer uses.
            if (v < 0 || v >= 32) invalidValue();
            bits |= std::int64_t(1) << v;
        }
        SetOrdProp(&instance, prop, bits);
        return;
    }
    case TTypeKind::tkFloat: {
        const TStreamToken t = tokens_.ReadValue("a number");
        long double v = 0;
        if (!floatOf(t, v)) invalidValue();
        // A number too large for the property's float type is fatal, like an out-of-range integer.
        if (!floatFits(v, type->FloatType))
            tokens_.Expected(t.Offset, Format("a number of the type %s for %s", {floatTypeName(type->FloatType), prop->Name}),
                             FloatToStr(v, 18));
        SetFloatProp(&instance, prop, v);
        return;
    }
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: SetStrProp(&instance, prop, ReadString()); return;
    case TTypeKind::tkInt64: {
        const TStreamToken t = tokens_.ReadValue("an integer");
        if (!t.isInteger()) invalidValue();
        SetInt64Prop(&instance, prop, t.Int);
        return;
    }
    case TTypeKind::tkClass: {
        const TValueType t = NextValue();
        if (t == vaNil) {
            ReadValue();
            SetObjectProp(&instance, prop, nullptr);
        } else if (t == vaIdent) {
            // References are only noted here. The property is not set until FixupReferences runs
            // after the read; without that call it keeps its old value.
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
        // A stored name that matches the handler already bound leaves the property unchanged. The
        // stream cannot bind handlers itself.
        if (current.assigned() && SameText(current.Name, handler)) return;
        if (OnUnknownMethod && OnUnknownMethod(handler)) return;
        throw EPropertyError(Format("Method '%s' not found", {handler}));
    }
    default: invalidValue();
    }
}

void TYarvReader::ReadComponentRecord(TComponent& component) {
    const std::int64_t classOffset = tokens_.Offset();
    const std::string className = tokens_.ReadStr("the class name of a component record");
    // Only an empty class name is refused. The name is not resolved or compared with the
    // component's class.
    if (className.empty()) tokens_.Expected(classOffset, "the class name of a component record", "an empty name");
    tokens_.ReadStr("the name of the component");  // not applied
    readProperties(component);
    tokens_.ReadByte("the end of the properties");
    // Child components: none for the components that save themselves; skip any.
    while (!tokens_.EndOfList()) {
        TStreamTokenizer::Nesting nested(tokens_);
        tokens_.ReadStr("the class name of a child component");
        tokens_.ReadStr("the name of a child component");
        while (!tokens_.EndOfList()) {
            tokens_.ReadStr("a property name");
            tokens_.SkipValue();
        }
        tokens_.ReadByte("the end of the properties");
        while (!tokens_.EndOfList()) tokens_.SkipValue();
        tokens_.ReadByte("the end of the child components");
    }
    tokens_.ReadByte("the end of the child components");
}

void TYarvReader::FixupReferences() {
    // A plain name resolves to Root itself or to a component Root owns. A dotted name splits at
    // its first dot, so "A.B.C" looks for owner "A" and child "B.C". The owner is searched as
    // Root, one of Root's components, Root's owner, then the global components.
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
    // The pending list is moved out first, so fixups_ is left empty even if a fixup throws.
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
    // Adding the same alias for the same class again is a no-op. Mapping it to a different class
    // throws.
    auto [it, inserted] = aliases_.emplace(alias, cls);
    if (!inserted && it->second != cls) throw EStringListError("String list does not allow duplicates");
}

void TClassAlias::Remove(const std::string& alias) { aliases_.erase(alias); }

const TClass* TClassAlias::Find(std::string_view alias) const {
    // The lookup is an exact, case-sensitive map match, unlike the SameText comparisons used
    // elsewhere in this file.
    auto it = aliases_.find(std::string(alias));
    return it == aliases_.end() ? nullptr : it->second;
}

std::string TClassAlias::AliasOf(const TClass* cls) const {
    // A linear scan of the alias table. When one class has several aliases, the map's sort order
    // makes the alphabetically first one win.
    for (const auto& [alias, c] : aliases_)
        if (c == cls) return alias;
    return {};
}

TClassAlias& ClassAliases() {
    // The table is built once, on first use, through function-local static initialisation.
    // Building it also registers the two base classes.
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
    // Aliases are checked before the class registry, so an alias takes precedence over a
    // registered class with the same name.
    if (const TClass* cls = ClassAliases().Find(name)) return cls;
    return FindClass(name);
}

}  // namespace vyn
