// object_stream.h - the binary object stream: value encoding, object blocks,
// component records and the class-alias table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <framework/persist/persistent.h>
#include <framework/persist/stream_tokenizer.h>
#include <framework/properties/object.h>
#include <framework/properties/string_list.h>
#include <framework/streams/stream.h>

namespace vyn {


/// Defines the extra (non-published) properties of an object: a name with a
/// reader and a writer of its binary payload.
class TFiler {
public:
    using TStreamProc = std::function<void(TStream&)>;
    virtual ~TFiler() = default;
    /// `hasData` false: the writer writes nothing for this property.
    virtual void DefineBinaryProperty(const std::string& name, TStreamProc readData, TStreamProc writeData,
                                      bool hasData) = 0;
};

/// Writes values and object blocks to a seekable stream (the size field of a
/// block is patched when the block is complete).
class TYarvWriter : public TFiler {
public:
    explicit TYarvWriter(TStream& stream);

    /// The component whose methods and owned components are referred to by name.
    TComponent* Root = nullptr;

    void WriteValue(TValueType value);
    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }
    /// Smallest of the 8-, 16- and 32-bit forms; the 64-bit form beyond 32 bits.
    void WriteInteger(std::int64_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(long double value);
    void WriteSingle(float value);
    /// `value` in currency units (written times 10000).
    void WriteCurrency(long double value);
    void WriteDate(double value);
    /// Short string below 256 characters, long string otherwise.
    void WriteString(std::string_view value);
    /// A wide string of 16-bit characters (each byte widened).
    void WriteWideString(std::string_view value);
    /// "False", "True", "Null", "nil" (any case) become the bytes 8, 9, 0, 13.
    void WriteIdent(std::string_view ident);
    void WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }
    void WriteBinary(std::string_view bytes);
    void WriteSet(const std::vector<std::string>& names);
    /// Length byte and characters, no type byte (names of properties, classes, components).
    void WriteStr(std::string_view text);
    void WritePropName(std::string_view name) { WriteStr(name); }

    /// One object block: list begin, size, identifier, class alias, properties,
    /// extra properties, end of list.
    void WriteObjectBlock(const TPersistent& object, std::string_view ident = {});
    /// The published properties of `object` that are written, each name prefixed.
    void WriteProperties(const TPersistent& object, const std::string& prefix = {});
    /// A component record: class name, name, properties, 0, children (none), 0.
    void WriteComponentRecord(const TComponent& component);

    void DefineBinaryProperty(const std::string& name, TStreamProc readData, TStreamProc writeData,
                              bool hasData) override;

    TStream& stream() { return stream_; }

private:
    void writeProperty(const TPersistent& object, PPropInfo prop, const std::string& prefix);
    void writeBytes(const void* data, std::size_t n) { stream_.WriteBuffer(data, static_cast<std::int64_t>(n)); }
    TStream& stream_;
    std::string definePrefix_;
};

/// Reads values and object blocks through a TStreamTokenizer: a stream that
/// ends early or holds something other than the format fails with the offset
/// and what was expected there, as does a number its property cannot hold.
class TYarvReader : public TFiler {
public:
    explicit TYarvReader(TStream& stream);
    ~TYarvReader() override;

    /// The component against which component references and handler names resolve.
    TComponent* Root = nullptr;
    /// The list whose items are being read (its CreateItem supplies them).
    TYarvPersistList* List = nullptr;
    /// Asked about each property that cannot be read; the entry is skipped
    /// when it answers handled (or, with SkipUnreadable, in any case).
    TReaderErrorHandler OnError;
    /// true: objects skip unreadable entries; false: the error propagates (components).
    bool SkipUnreadable = true;
    /// Answers whether an unknown handler name is tolerated (the property is then left alone).
    std::function<bool(const std::string& name)> OnUnknownMethod;

    /// The type byte of the next value (taken, or only looked at).
    TValueType ReadValue();
    TValueType NextValue();
    bool EndOfList();
    void ReadListBegin();
    void ReadListEnd();
    /// Any integer form.
    std::int64_t ReadInteger();
    std::int64_t ReadInt64();
    /// Extended, single, currency, date or integer forms.
    long double ReadFloat();
    /// Short, long or wide string.
    std::string ReadString();
    /// Identifier, or the bytes 8, 9, 0, 13 as "False", "True", "Null", "nil".
    std::string ReadIdent();
    bool ReadBoolean();
    std::string ReadBinary();
    std::vector<std::string> ReadSet();
    std::string ReadStr();
    /// Skips one value of any type.
    void SkipValue();

    /// Reads one object block into `object`, or into a new object when it is
    /// null (created through List's CreateItem first, then the class). Returns
    /// the object read; a new object belongs to the caller.
    TPersistent* ReadObjectBlock(TPersistent* object, const std::string* expectedIdent = nullptr);
    /// Reads a component record into `component` (class name and name are read
    /// and checked to be present; the name is not applied).
    void ReadComponentRecord(TComponent& component);
    /// Resolves the component references noted during the read.
    void FixupReferences();

    void DefineBinaryProperty(const std::string& name, TStreamProc readData, TStreamProc writeData,
                              bool hasData) override;

    TStream& stream() { return stream_; }
    TStreamTokenizer& tokens() { return tokens_; }

private:
    void readProperties(TPersistent& object);
    void readProperty(TPersistent& object);
    void readPropValue(TObject& instance, PPropInfo prop);
    /// Refuses an integer outside the range of the property's type.
    void checkOrdinal(const TStreamToken& value, std::int64_t v, PPropInfo prop);

    struct Fixup {
        TObject* instance;
        PPropInfo prop;
        std::string name;
    };
    TStream& stream_;
    TStreamTokenizer tokens_;
    std::vector<Fixup> fixups_;
    // While DefineProperties runs for one entry: the wanted name and whether it was found.
    std::string defineName_;
    bool defineFound_ = false;
};

/// Maps alias names to classes (sorted, duplicates rejected).
class TClassAlias {
public:
    void Add(const std::string& alias, const TClass* cls);
    void Remove(const std::string& alias);
    /// The class of an alias (exact name); null when not an alias.
    const TClass* Find(std::string_view alias) const;
    /// The alias registered for exactly this class; empty when none.
    std::string AliasOf(const TClass* cls) const;

private:
    std::map<std::string, const TClass*> aliases_;
};

/// The process-wide alias table: "TYP" for TYarvPersistent and "TYPL" for TYarvPersistList.
TClassAlias& ClassAliases();
/// Registers the class with the class registry and adds the alias.
void RegisterClassAlias(const TClass* cls, const std::string& alias);
void UnregisterClassAlias(const std::string& alias);
/// The class of a name read from a stream: an alias, else the class registry
/// (EClassNotFound "Class %s not found").
const TClass* resolveStreamClass(std::string_view name);

/// Registers the classes of this library with the class registry.
void registerPersistClasses();

}  // namespace vyn
