// ini_objects.cpp - objects <-> numbered INI sections, and the procedure registry.
#include <framework/ini/ini_objects.h>

#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>
#include <framework/ini/find_file.h>
#include <framework/ini/persistent_storage.h>
#include <framework/persist/persist_component.h>
#include <framework/persist/persist_ini_forms.h>
#include <framework/persist/persistent.h>
#include <framework/properties/collection.h>
#include <framework/properties/ordinal_editors.h>
#include <framework/properties/property_list.h>
#include <framework/properties/string_list.h>

#include <algorithm>
#include <memory>

namespace vyn {

namespace {

// Class names from the root down to `cls`: sorting by it puts a class after its
// bases and unrelated classes by name.
std::vector<std::string> ancestry(const TClass* cls) {
    // Walks up through parent() and then reverses, so for a class C with parent B and root A the
    // result is the uppercased [A, B, C]. A base's chain is a prefix of its descendant's chain and
    // so compares less.
    std::vector<std::string> chain;
    for (const TClass* c = cls; c; c = c->parent()) chain.push_back(UpperCase(c->name()));
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Scans from the back, so among the entries the class inherits from it returns the one sorted
// last. Because Register orders each list by ancestry, that is the nearest registered ancestor, or
// the class itself.
const TINISpecialProp* lastMatch(const std::vector<TINISpecialProp>& list, const TClass* cls) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (cls->inheritsFrom(it->ClassType)) return &*it;
    return nullptr;
}

// Provides the description for a section header. A TYarvPersistent supplies its own INI name; any
// other object gives its class name.
std::string iniNameOf(const TObject* object) {
    if (auto* p = as<TYarvPersistent>(object)) {
        std::string name;
        p->GetININame(name);
        return name;
    }
    return object->ClassName();
}

// Number of the section an entry names: the entry without the prefix (any case).
bool sectionNumberOf(const TYARVSectionINIFile& ini, const std::string& entry, int& number) {
    // Parses as 64 bits and range-checks the result, so an oversized number is rejected rather
    // than cut down to int. With prefix "Cfg", "Cfg12" gives 12 and "CfgX" fails.
    std::int64_t n = 0;
    if (!TryStrToInt64(StringReplace(entry, ini.Prefix(), "", true), n) || n < INT32_MIN || n > INT32_MAX)
        return false;
    number = static_cast<int>(n);
    return true;
}

// Inverse of sectionNumberOf: prefix "Cfg" and 12 give "Cfg12", the form that property entries use
// to point at another section.
std::string sectionRef(const TYARVSectionINIFile& ini, int number) { return ini.Prefix() + IntToStr(number); }

// "Type" and the properties; answers the section written to.
TINISection* writeProperties(TObject* object, TYARVSectionINIFile& ini, TINISection* section) {
    // Without a given section, the object takes the next number from the counter.
    if (!section) section = ini.NextSection(iniNameOf(object));
    section->WriteString("Type", object->ClassName());
    for (PPropInfo prop : GetPropList(object->ClassType(), tkAny, true)) {
        try {
            if (!IsStoredProp(object, prop)) continue;
            if (prop->kind() == TTypeKind::tkClass) {
                TObject* value = GetObjectProp(object, prop);
                if (!value || value->is<TComponent>()) continue;  // components are never entered
                // The counter before the write is the number of the nested object's first section.
                // If the write used no number, for instance because no procedure is registered for
                // its class, no entry is made. For example, counter 5 and a nested object writing
                // sections 5 and 6 give the entry "<prefix>5".
                const int first = ini.Counter();
                WriteObjectToINI(value, ini, nullptr);
                if (ini.Counter() > first) section->WriteString(prop->Name, sectionRef(ini, first));
                continue;
            }
            std::string text;
            if (INIPropertyText(object, prop, text)) section->WriteString(prop->Name, text);
        } catch (const std::exception&) {
            // A value without an INI form is left out.
        }
    }
    return section;
}

// Mirror of writeProperties. Only entries present in the section, for stored properties, are
// applied. A nested object is read in place into the instance the property already returns, from
// the section its entry names.
void readProperties(TObject* object, TYARVSectionINIFile& ini, TINISection& section) {
    for (PPropInfo prop : GetPropList(object->ClassType(), tkAny, true)) {
        try {
            if (!section.ValueExists(prop->Name) || !IsStoredProp(object, prop)) continue;
            const std::string text = section.ReadString(prop->Name, "");
            if (prop->kind() == TTypeKind::tkClass) {
                TObject* value = GetObjectProp(object, prop);
                if (!value || value->is<TComponent>()) continue;
                int number = 0;
                if (!sectionNumberOf(ini, text, number)) continue;
                if (TINISection* nested = ini.FindByNumber(number)) ReadObjectFromINI(value, ini, *nested);
                continue;
            }
            SetINIPropertyText(object, prop, text);
        } catch (const std::exception&) {
            // An entry that does not fit its property is skipped.
        }
    }
}

// Ends a read. A TYarvPersistent gets its Loaded; a TComponent gets its own only when it is not a
// TYarvPersistent; any other object gets nothing.
void callLoaded(TObject* object) {
    if (auto* p = as<TYarvPersistent>(object)) p->Loaded();
    else if (auto* c = as<TComponent>(object)) c->Loaded();
}

// ---- lists ----

void writeList(TYarvPersistList& list, TYARVSectionINIFile& ini, TINISection* section) {
    section = writeProperties(&list, ini, section);
    const int count = list.Count();
    // An empty list writes no "List Items" or "Owns Object" entry, and readList then finds no
    // range and adds no items.
    if (count == 0) return;
    // Numbers are reserved first. For example, counter 4 and three items give item sections 4, 5
    // and 6, the entry "List Items=4-6", and counter 7 for whatever the items nest.
    const int first = ini.Counter();
    ini.SetCounter(first + count);  // the items' own sections come first, nested objects after them
    section->WriteString("List Items", Format("%0d-%0d", {first, first + count - 1}));
    section->WriteBool("Owns Object", list.OwnsItems());
    for (int i = 0; i < count; ++i) {
        TPersistent* item = list.Items(i);
        // Each item receives its reserved number directly through AddSection, and its write
        // procedure fills that section instead of drawing a new number.
        TINISection* itemSection = ini.AddSection(first + i);
        itemSection->SetDescription(iniNameOf(item));
        WriteObjectToINI(item, ini, itemSection);
    }
}

bool listRange(const TINISection& section, int& first, int& last) {
    const std::string range = section.ReadString("List Items", "");
    // The search starts at index 1, so a minus sign opening the first number is not taken for the
    // separator: "-2-3" splits into -2 and 3, and "4-6" into 4 and 6.
    const auto dash = range.find('-', 1);
    if (dash == std::string::npos) return false;
    std::int64_t a = 0, b = 0;
    if (!TryStrToInt64(range.substr(0, dash), a) || !TryStrToInt64(range.substr(dash + 1), b)) return false;
    if (a < INT32_MIN || b > INT32_MAX) return false;
    first = static_cast<int>(a);
    last = static_cast<int>(b);
    return true;
}

void readList(TYarvPersistList& list, TYARVSectionINIFile& ini, TINISection& section) {
    // Existing items are removed before the list's own properties and items are read.
    list.Clear();
    readProperties(&list, ini, section);
    // last = -1 keeps the loop empty when the range is missing or malformed.
    int first = 0, last = -1;
    if (listRange(section, first, last)) {
        for (int n = first; n <= last; ++n) {
            TINISection* itemSection = ini.FindByNumber(n);
            // An item section is skipped when it is missing, has no "Type", names an unknown or
            // non-creatable class, or creates an object that is not a TPersistent. In the last
            // case the unique_ptr deletes the object.
            if (!itemSection || !itemSection->ValueExists("Type")) continue;
            const TClass* cls = GetClass(itemSection->ReadString("Type", ""));
            if (!cls || !cls->canCreate()) continue;
            std::unique_ptr<TObject> item(cls->create());
            if (!as<TPersistent>(item.get())) continue;
            // A nested list takes its ownership from its own section, defaulting to owning.
            if (auto* nested = as<TYarvPersistList>(item.get()))
                nested->SetOwnsItems(itemSection->ReadBool("Owns Object", true));
            TObject* added = item.get();
            list.Add(added);
            // An owning list now holds the item; a list that does not own its items
            // leaves it to whoever takes the items over.
            item.release();
            ReadObjectFromINI(added, ini, *itemSection);
        }
    }
    // Loaded runs once, after all items have been read.
    list.Loaded();
}

// ---- start-up procedures ----

void writeCollection(TObject* object, TYARVSectionINIFile& ini, TINISection* section) {
    auto* collection = static_cast<TCollection*>(object);
    // The collection takes its number before any of its items, so its section has the smallest
    // number of the group.
    section = writeProperties(collection, ini, section ? section : ini.NextSection(collection->ClassName()));
    section->WriteInteger("Item Count", collection->Count());
    for (int i = 0; i < collection->Count(); ++i) {
        TCollectionItem* item = collection->Items(i);
        TINISection* itemSection = ini.NextSection(item->ClassName());
        WriteObjectToINI(item, ini, itemSection);
        // Item i is referenced by the entry "i", which holds the item section's name, e.g.
        // "0=Cfg7".
        section->WriteString(IntToStr(i), sectionRef(ini, itemSection->Number()));
    }
}

void readCollection(TObject* object, TYARVSectionINIFile& ini, TINISection& section) {
    auto* collection = static_cast<TCollection*>(object);
    readProperties(collection, ini, section);
    // The count comes from "Item Count", read after the collection's properties, and the existing
    // items are cleared only then.
    const int count = section.ReadInteger("Item Count", 0);
    collection->Clear();
    for (int i = 0; i < count; ++i) {
        const std::string key = IntToStr(i);
        if (!section.ValueExists(key)) continue;
        // An index with no entry adds no item. An entry whose reference does not parse or resolve
        // still adds an item, left as Add created it.
        TCollectionItem* item = collection->Add();
        int number = 0;
        if (!sectionNumberOf(ini, section.ReadString(key, ""), number)) continue;
        if (TINISection* itemSection = ini.FindByNumber(number)) ReadObjectFromINI(item, ini, *itemSection);
    }
}

void writeStrings(TObject* object, TYARVSectionINIFile& ini, TINISection* section) {
    auto* strings = static_cast<TStrings*>(object);
    section = writeProperties(strings, ini, section ? section : ini.NextSection(strings->ClassName()));
    // Lines are kept inline in the object's own section as "0=...", "1=...", with the count beside
    // them.
    section->WriteInteger("Line Count", strings->Count());
    for (int i = 0; i < strings->Count(); ++i) section->WriteString(IntToStr(i), strings->Strings(i));
}

void readStrings(TObject* object, TYARVSectionINIFile& ini, TINISection& section) {
    auto* strings = static_cast<TStrings*>(object);
    readProperties(strings, ini, section);
    strings->Clear();
    const int count = section.ReadInteger("Line Count", 0);
    // An index with no entry is skipped, so the list can end up shorter than "Line Count".
    for (int i = 0; i < count; ++i) {
        const std::string key = IntToStr(i);
        if (section.ValueExists(key)) strings->Add(section.ReadString(key, ""));
    }
}

// ---- the INI forms behind TYarvPersistent's virtual INI operations ----

void persistentWrite(TYarvPersistent& object, TYARVSectionINIFile& ini, TINISection* section) {
    // Calls WritePersistentToINI directly rather than going back through WriteObjectToINI, whose
    // TYarvPersistent entry would call the object's WriteToINI again.
    if (auto* list = as<TYarvPersistList>(&object)) writeList(*list, ini, section);
    else WritePersistentToINI(&object, ini, section);
}

void persistentRead(TYarvPersistent& object, TYARVSectionINIFile& ini, TINISection& section) {
    if (auto* list = as<TYarvPersistList>(&object)) readList(*list, ini, section);
    else ReadPersistentFromINI(&object, ini, section);
}

std::string prefixFor(const TYarvPersistent& object, const std::string& prefix) {
    // An empty prefix falls back to the object's own INI section name.
    if (!prefix.empty()) return prefix;
    std::string section;
    object.GetINISection(section);
    return section;
}

}  // namespace

// ---- TINISpecialProps ----

TINISpecialProps& TINISpecialProps::Instance() {
    // Function-local static: it is built on first use and shared by the whole process.
    static TINISpecialProps registry;
    return registry;
}

void TINISpecialProps::Register(const TClass* cls, TINIWriteProc write, TINIReadProc read) {
    // The list is chosen by whether the class derives from TYarvPersistent. Any earlier entry for
    // the same class is dropped first, which is how a second Register replaces the first.
    auto& list = cls->inheritsFrom(TYarvPersistent::StaticClass()) ? persistent_ : others_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const TINISpecialProp& e) { return e.ClassType == cls; }),
               list.end());
    const auto key = ancestry(cls);
    // upper_bound on the ancestry chain keeps each list sorted, so a class lands after its bases.
    // Unrelated classes order by the uppercased names along their chains.
    auto at = std::upper_bound(list.begin(), list.end(), key,
                               [](const std::vector<std::string>& k, const TINISpecialProp& e) { return k < ancestry(e.ClassType); });
    list.insert(at, TINISpecialProp{cls, std::move(write), std::move(read)});
}

const TINISpecialProp* TINISpecialProps::Find(const TClass* cls) const {
    if (!cls) return nullptr;
    // A TYarvPersistent class with no match in its own list falls back to the other list; all
    // other classes look only there.
    if (cls->inheritsFrom(TYarvPersistent::StaticClass()))
        if (auto* e = lastMatch(persistent_, cls)) return e;
    return lastMatch(others_, cls);
}

void WriteObjectToINI(TObject* object, TYARVSectionINIFile& ini, TINISection* section) {
    // A class with no registered ancestor, or an entry whose procedure is empty, leaves both the
    // object and the file untouched.
    if (auto* e = TINISpecialProps::Instance().Find(object->ClassType()); e && e->WriteProc)
        e->WriteProc(object, ini, section);
}

void ReadObjectFromINI(TObject* object, TYARVSectionINIFile& ini, TINISection& section) {
    if (auto* e = TINISpecialProps::Instance().Find(object->ClassType()); e && e->ReadProc)
        e->ReadProc(object, ini, section);
}

void WritePersistentToINI(TObject* object, TYARVSectionINIFile& ini, TINISection* section) {
    writeProperties(object, ini, section);
}

void ReadPersistentFromINI(TObject* object, TYARVSectionINIFile& ini, TINISection& section) {
    // Loaded runs only after every property, nested objects included, has been set.
    readProperties(object, ini, section);
    callLoaded(object);
}

// ---- property text ----

bool INIPropertyText(const TObject* object, PPropInfo prop, std::string& text) {
    const TTypeInfo* type = prop->PropType;
    switch (prop->kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkInt64:
        text = IntToStr(GetOrdProp(object, prop));
        return true;
    case TTypeKind::tkEnumeration:
        text = GetEnumName(type, GetOrdProp(object, prop));
        return true;
    case TTypeKind::tkSet: {
        // Each set bit i becomes the name of element i, so bits 0b101 give the names of elements 0
        // and 2 joined by a comma. Only the low 32 bits are considered.
        const auto bits = static_cast<std::uint32_t>(GetOrdProp(object, prop));
        text.clear();
        for (int i = 0; i < 32; ++i)
            if (bits & (1u << i)) {
                if (!text.empty()) text += ",";
                text += GetEnumName(type->CompType, i);
            }
        // An empty set is written as "[]", which SetINIPropertyText reads back as no elements.
        if (text.empty()) text = "[]";
        return true;
    }
    case TTypeKind::tkFloat:
        text = FloatToStr(GetFloatProp(object, prop), 15);
        return true;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        text = GetStrProp(object, prop);
        return true;
    // Other kinds have no text form, and writeProperties then writes no entry for them.
    default:
        return false;
    }
}

void SetINIPropertyText(TObject* object, PPropInfo prop, const std::string& text) {
    const TTypeInfo* type = prop->PropType;
    switch (prop->kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkInt64: {
        const std::int64_t v = StrToInt64(text);
        // A number wider than the property would wrap around.
        if (prop->kind() == TTypeKind::tkInteger || prop->kind() == TTypeKind::tkChar) checkOrdinalRange(type, v);
        SetOrdProp(object, prop, v);
        return;
    }
    case TTypeKind::tkEnumeration: {
        const std::int64_t v = GetEnumValue(type, text);
        // The value found for the name must lie within the type's own range; otherwise the call
        // raises.
        if (v < type->MinValue || v > type->MaxValue)
            throw EPropertyConvertError("Invalid property value");
        SetOrdProp(object, prop, v);
        return;
    }
    case TTypeKind::tkSet: {
        std::string_view rest(text);
        // At most one bracket is stripped from each end. Names may be separated by commas, spaces
        // or both: "[a, c]" yields a, an empty name that is skipped, and c.
        if (!rest.empty() && rest.front() == '[') rest.remove_prefix(1);
        if (!rest.empty() && rest.back() == ']') rest.remove_suffix(1);
        std::uint32_t bits = 0;
        std::size_t pos = 0;
        while (pos < rest.size()) {
            const std::size_t end = std::min(rest.find_first_of(", ", pos), rest.size());
            const std::string_view name = rest.substr(pos, end - pos);
            pos = end + 1;
            if (name.empty()) continue;
            const std::int64_t v = GetEnumValue(type->CompType, name);
            // An element beyond bit 31 cannot fit the 32-bit mask, so it raises.
            if (v < 0 || v > 31) throw EPropertyConvertError(Format("Invalid property element: %s", {name}));
            bits |= 1u << v;
        }
        SetOrdProp(object, prop, bits);
        return;
    }
    case TTypeKind::tkFloat:
        SetFloatProp(object, prop, StrToFloat(text));
        return;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        SetStrProp(object, prop, text);
        return;
    default:
        throw EPropertyConvertError("Invalid property value");
    }
}

// ---- files ----

void SaveToOpenINIFile(TYarvPersistent& object, TYARVINIFile& file, const std::string& prefix) {
    // Old sections under the prefix are removed from the file before anything is written, so a
    // save replaces earlier data rather than merging with it.
    TYARVSectionINIFile ini(prefixFor(object, prefix), &file);
    ini.ClearPrefix();
    // Section 0 is the header, and numbering of the object's own sections starts at 1.
    TINISection* header = ini.AddSection(0);
    ini.SetCounter(1);
    object.WriteToINI(ini, nullptr);
    // The final counter equals the number of sections used, header included. An object occupying
    // sections 1 to 3 leaves counter 4, and LoadFromINIFile checks that four sections come back.
    header->WriteInteger("Item Count", ini.Counter());
    // Flush only appends to the file held in memory; SaveToINIFile, or the caller of
    // SaveToOpenINIFile, writes it out with UpdateFile.
    ini.Flush();
}

void SaveToINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix) {
    TYARVINIFile file(fileName);
    SaveToOpenINIFile(object, file, prefix);
    file.UpdateFile();
}

void LoadFromINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix) {
    TYARVINIFile file(fileName);
    TYARVSectionINIFile ini(prefixFor(object, prefix), &file);
    // Moves the prefixed sections out of the file's section list and into ini.
    ini.Extract();
    // A file without this prefix has recorded nothing: the object stays as it is.
    if (ini.Sections().Count() == 0) return;
    // The first extracted section is taken as the header; Flush writes sections in number order,
    // so this is section 0. A count that differs raises before the object is changed.
    if (ini.Sections().Items(0)->ReadInteger("Item Count", 0) != ini.Sections().Count())
        throw EItemCountMismatch("Number of Items Does Not Match Those Recorded");
    // The object starts at section 1; if section 1 is missing, the object is left unchanged.
    if (TINISection* first = ini.FindByNumber(1)) object.ReadFromINI(ini, *first);
}

void ReadINIProperties(TObject& object, TYARVSectionINIFile& ini, int sectionNumber) {
    TINISection* section = ini.FindByNumber(sectionNumber);
    if (!section) return;
    // Each entry of the property list is matched first by its full path and, failing that, by its
    // display caption.
    TPropertyList items(&object);
    for (int i = 0; i < items.Count(); ++i) {
        TProperty& item = items.Items(i);
        try {
            if (const std::string path = item.FullPath(); section->ValueExists(path))
                item.SetValue(section->ReadString(path, ""));
            else if (const std::string caption = item.DisplayCaption(); section->ValueExists(caption))
                item.SetValue(section->ReadString(caption, ""));
        } catch (const std::exception&) {
            // As with every INI read, an entry that does not fit is skipped.
        }
    }
}

void SaveComponentToINI(TComponent& component, const std::string& fileName, const std::string& prefix) {
    TYARVINIFile file(fileName);
    TYARVSectionINIFile ini(prefix, &file);
    ini.ClearPrefix();
    TINISection* header = ini.AddSection(0);
    ini.SetCounter(1);
    // The counter is still 1, so the header maps the component's Name to "<prefix>1", the number
    // the following NextSection hands out.
    header->WriteString(component.Name(), sectionRef(ini, ini.Counter()));
    // Calls the plain form directly, because the registry's TComponent entry does nothing.
    WritePersistentToINI(&component, ini, ini.NextSection(component.ClassName()));
    header->WriteInteger("Item Count", ini.Counter());
    ini.Flush();
    file.UpdateFile();
}

void LoadComponentFromINI(TComponent& component, const std::string& fileName, const std::string& prefix) {
    TYARVINIFile file(fileName);
    TYARVSectionINIFile ini(prefix, &file);
    ini.Extract();
    // The component's section is found through the header entry under its Name. If any link in
    // that chain is missing, the component is left unchanged.
    TINISection* header = ini.FindByNumber(0);
    int number = 0;
    if (!header || !header->ValueExists(component.Name()) ||
        !sectionNumberOf(ini, header->ReadString(component.Name(), ""), number))
        return;
    TINISection* section = ini.FindByNumber(number);
    if (!section) return;
    const std::string type = section->ReadString("Type", "");
    bool fits = false;
    // The recorded Type must match, ignoring case, the component's class or one of its ancestors.
    // A section saved from a base class is therefore read into a derived instance, while an
    // unrelated type is ignored.
    for (const TClass* c = component.ClassType(); c && !fits; c = c->parent()) fits = SameText(c->name(), type);
    if (fits) ReadPersistentFromINI(&component, ini, *section);
}

// ---- start-up ----

namespace {

// What the persist library's objects and components do in INI form.
class TIniForms final : public IPersistIniForms {
public:
    void WriteToINI(TYarvPersistent& object, TYARVSectionINIFile& ini, TINISection* section) override {
        persistentWrite(object, ini, section);
    }
    void ReadFromINI(TYarvPersistent& object, TYARVSectionINIFile& ini, TINISection& section) override {
        persistentRead(object, ini, section);
    }
    // Each override forwards to a free function. The vyn:: qualifier is needed because, inside the
    // class, an unqualified name would find the member of the same name.
    void SaveToINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix) override {
        vyn::SaveToINIFile(object, fileName, prefix);
    }
    void LoadFromINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix) override {
        vyn::LoadFromINIFile(object, fileName, prefix);
    }
    void ReadINIProperties(TYarvPersistent& object, TYARVSectionINIFile& ini, int sectionNumber) override {
        vyn::ReadINIProperties(object, ini, sectionNumber);
    }
    void SaveComponentToINI(TYARVPersistComponent& component, const std::string& fileName,
                            const std::string& section) override {
        vyn::SaveComponentToINI(component, fileName, section);
    }
    void LoadComponentFromINI(TYARVPersistComponent& component, const std::string& fileName,
                              const std::string& section) override {
        vyn::LoadComponentFromINI(component, fileName, section);
    }
};

}  // namespace

void registerIniSupport() {
    // The static's initializer runs the registration once, on the first call; later calls only
    // read done.
    static const bool done = [] {
        // forms is static so the pointer handed to SetPersistIniForms stays valid for the rest of
        // the process.
        static TIniForms forms;
        SetPersistIniForms(&forms);

        auto& specials = TINISpecialProps::Instance();
        // The order of these calls does not matter, since Register sorts each entry into place by
        // ancestry.
        specials.Register(TPersistent::StaticClass(), WritePersistentToINI, ReadPersistentFromINI);
        specials.Register(TCollection::StaticClass(), writeCollection, readCollection);
        specials.Register(TStrings::StaticClass(), writeStrings, readStrings);
        // TYarvPersistent objects go through their virtual WriteToINI and ReadFromINI, which
        // TIniForms routes to persistentWrite and persistentRead.
        specials.Register(
            TYarvPersistent::StaticClass(),
            [](TObject* o, TYARVSectionINIFile& ini, TINISection* s) { static_cast<TYarvPersistent*>(o)->WriteToINI(ini, s); },
            [](TObject* o, TYARVSectionINIFile& ini, TINISection& s) { static_cast<TYarvPersistent*>(o)->ReadFromINI(ini, s); });
        // Components are never entered.
        specials.Register(TComponent::StaticClass(), [](TObject*, TYARVSectionINIFile&, TINISection*) {},
                          [](TObject*, TYARVSectionINIFile&, TINISection&) {});

        // Registered so that GetClass can find these classes by the name a "Type" entry holds, as
        // readList does.
        RegisterClasses({TFindFile::StaticClass(), TStringPersistentStorage::StaticClass()});
        return true;
    }();
    (void)done;
}

} // namespace vyn
