// fuzz_dict.cpp - writes the libFuzzer dictionaries of the fuzz targets from
// the class registry, so that they follow the classes: the signatures, the
// stream's value-type bytes and framing, and every class, property, enumeration
// value and component name a target's reader accepts, each in the form the
// file holds it (a property name with its length byte, an enumeration value as
// an identifier value ...).
//
//   fuzz_dict --write fuzz/dict     regenerates the checked-in files
//   fuzz_dict --check fuzz/dict     fails when one of them is out of date
//
// Runs in the build's bin folder: the planner's dictionary names the data
// container's components, so the container is made on the sample copied there.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <catalog/catalog_set.h>
#include <catalog/catalog_registration.h>
#include <container/data_container.h>
#include <datasets/availability.h>
#include <datasets/quote_dataset.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/persist/object_stream.h>
#include <framework/persist/stream_tokenizer.h>
#include <lom/contact_info.h>
#include <lom/custom_discounts.h>
#include <lom/obsolete_parts.h>
#include <lom/quote_list.h>
#include <lom/sales_contact.h>
#include <planner/planner_controller.h>
#include <planner/planner_startup.h>

#include "fuzz_records.h"

namespace {

using namespace vyn;

/// Raw: the signatures and words only (the envelope, whose body is cipher text).
enum class Form { Stream, Ini, DataFile, Raw };

/// What one target's dictionary is made of.
struct Profile {
    std::string Target;
    Form Kind = Form::Stream;
    std::vector<std::string> Signatures;
    /// Classes whose properties the reader sets (nested objects followed).
    std::vector<const TClass*> Classes;
    /// Component names a reference may give, and other words of the format.
    std::vector<std::string> Names;
    std::vector<std::string> Words;
};

// libFuzzer refuses a dictionary with a longer entry.
constexpr std::size_t kMaxEntry = 64;

std::string lengthPrefixed(std::string_view text) {
    return std::string(1, static_cast<char>(text.size())) + std::string(text);
}

std::string identValue(std::string_view text) { return std::string(1, static_cast<char>(vaIdent)) + lengthPrefixed(text); }

template <class T> std::string signatureOf(const T& object) {
    TSignature s{};
    object.GetSignature(s);
    return std::string(s.data(), s.size());
}

/// Every property of `cls` with the prefix nested objects give their entries,
/// the value names of its enumerations and sets, the classes met.
struct Walk {
    std::set<std::string> properties, values, elements, classes;

    void classNames(const TClass* cls) {
        classes.insert(cls->name());
        if (std::string alias = ClassAliases().AliasOf(cls); !alias.empty()) classes.insert(alias);
    }

    void visit(const TClass* cls, const std::string& prefix, int depth) {
        classNames(cls);
        if (cls->inheritsFrom(TYarvPersistList::StaticClass())) properties.insert(prefix + "PL");
        for (PPropInfo prop : cls->properties()) {
            const TTypeInfo* type = prop->PropType;
            const std::string name = prefix + prop->Name;
            properties.insert(name);
            if (!type) continue;
            if (type->Kind == TTypeKind::tkEnumeration) {
                const TTypeInfo* base = type->BaseType ? type->BaseType : type;
                for (const std::string& v : base->NameList) values.insert(v);
            } else if (type->Kind == TTypeKind::tkSet && type->CompType) {
                const TTypeInfo* comp = type->CompType->BaseType ? type->CompType->BaseType : type->CompType;
                for (const std::string& v : comp->NameList) elements.insert(v);
            } else if (type->Kind == TTypeKind::tkClass && type->ClassType && depth < 4 &&
                       !type->ClassType->inheritsFrom(TComponent::StaticClass())) {
                // A nested persistent object writes its entries as "Prop.Name".
                visit(type->ClassType, name + ".", depth + 1);
            }
        }
    }
};

std::string escaped(const std::string& entry) {
    std::string out;
    for (unsigned char c : entry) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string dictionaryText(const Profile& p) {
    Walk walk;
    for (const TClass* cls : p.Classes) walk.visit(cls, "", 0);
    std::set<std::string> entries;
    auto add = [&](const std::string& e) {
        if (!e.empty() && e.size() <= kMaxEntry) entries.insert(e);
    };
    for (const std::string& s : p.Signatures)
        if (!s.empty() && s[0] != 0) add(s);
    for (const std::string& w : p.Words) add(w);
    switch (p.Kind) {
    case Form::Stream:
        for (int t = 0; t < kValueTypeCount; ++t) add(std::string(1, static_cast<char>(t)));
        // An object block's opening, a list's payload and its owns-items flag.
        add(std::string("\x01\x04", 2));
        add(std::string("\x07\x00\x07", 3));
        add(lengthPrefixed("PL") + "\x0A");
        add(std::string("\x01\x08", 2));
        add(std::string("\x01\x09", 2));
        for (const std::string& c : walk.classes) {
            add(identValue(c));     // an object block's class
            add(lengthPrefixed(c)); // a component record's class
        }
        for (const std::string& n : walk.properties) add(lengthPrefixed(n));
        for (const std::string& v : walk.values) add(identValue(v));
        for (const std::string& v : walk.elements) add(lengthPrefixed(v));
        for (const std::string& n : p.Names) {
            add(identValue(n));
            add(lengthPrefixed(n));
        }
        break;
    case Form::Ini:
        for (const std::string& n : walk.properties) add(n + "=");
        for (const std::string& c : walk.classes) add("Type=" + c);
        for (const std::string& v : walk.values) add(v);
        for (const std::string& v : walk.elements) add(v);
        break;
    case Form::DataFile:
        for (const std::string& n : walk.properties) add(n);
        for (const std::string& v : walk.values) add(v);
        for (const std::string& v : walk.elements) add(v);
        break;
    case Form::Raw:
        break;
    }
    std::string text = "# libFuzzer dictionary of the " + p.Target +
                        " fuzz target, written by fuzz_dict from the class registry; do not edit.\n";
    for (const std::string& e : entries) text += "\"" + escaped(e) + "\"\n";
    return text;
}

std::vector<std::string> componentNames(const TComponent& owner) {
    std::vector<std::string> names;
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        const std::string& name = owner.Components(i)->Name();
        if (name.empty()) continue;
        names.push_back(name);
        names.push_back(owner.Name() + "." + name);
    }
    return names;
}

std::vector<Profile> profiles(const TDataContainer& container) {
    const std::string oldPlanner("PRJU\xAA" "JRP", 8);
    const std::string envelope("ACTIV\0\0\0", 8);
    TLOMQuoteList quote;
    TCustomDiscount schedule;
    TSalesContact contact;
    fuzz::TFuzzRecord record;
    const std::string quoteSig = signatureOf(quote), scheduleSig = signatureOf(schedule);
    const std::string plannerSig = signatureOf(*container.Planner());

    const std::vector<const TClass*> quoteClasses = {TLOMQuoteList::StaticClass(), TLOMQuoteEntry::StaticClass(),
                                                     TContactInformation::StaticClass()};
    const std::vector<const TClass*> scheduleClasses = {TCustomDiscount::StaticClass(), TNodeDiscountItem::StaticClass(),
                                                        TPartDiscountItem::StaticClass(), TDiscount::StaticClass()};
    std::vector<const TClass*> catalogClasses;
    for (const TCatalogComponentSpec& spec : catalogComponentSpecs()) {
        const TComponent* table = container.FindComponent(spec.Name);
        if (auto* list = as<TYARVBaseListComponent>(table); list && list->GetList() && list->GetList()->ItemClass())
            catalogClasses.push_back(list->GetList()->ItemClass());
    }
    catalogClasses.push_back(TObsoletePart::StaticClass());

    std::vector<Profile> all;
    all.push_back({"object_stream", Form::Stream, {signatureOf(record)},
                   {fuzz::TFuzzRecord::StaticClass(), fuzz::TFuzzContact::StaticClass(), TYarvPersistList::StaticClass(),
                    TYarvPersistent::StaticClass()},
                   {}, {}});
    all.push_back({"component_stream", Form::Stream, {},
                   {fuzz::TFuzzComponent::StaticClass()},
                   {"Form1", "Buddy1", "Form1.Buddy1", "Comp1", "Inner", "Comp1.Inner", "HandleChange"}, {}});
    // The envelope's bytes after its header are cipher text: only the framing helps.
    all.push_back({"envelope", Form::Raw, {envelope, signatureOf(record)}, {}, {}, {}});
    std::vector<const TClass*> dumpClasses = quoteClasses;
    dumpClasses.insert(dumpClasses.end(), scheduleClasses.begin(), scheduleClasses.end());
    all.push_back({"stream_dump", Form::Stream, {quoteSig, scheduleSig, plannerSig, oldPlanner}, dumpClasses, {}, {}});
    all.push_back({"planner_file", Form::Stream, {plannerSig, oldPlanner},
                   {container.Planner()->ClassType(), TContactInformation::StaticClass()},
                   componentNames(container), {}});
    all.push_back({"quotation_file", Form::Stream, {quoteSig}, quoteClasses, {}, {}});
    all.push_back({"quotation_report", Form::Stream, {quoteSig}, quoteClasses, {}, {}});
    all.push_back({"schedule_file", Form::Stream, {scheduleSig}, scheduleClasses, {}, {}});
    all.push_back({"ini_file", Form::Ini, {signatureOf(contact)},
                   {TSalesContact::StaticClass(), TCompanyContact::StaticClass()}, {},
                   {"[SalesContact", "[SalesEntity", "[Setup]", "Item Count=", " - ", "]\r\n", "\r\n", "=",
                    "Left=", "Top=", "Width=", "Height=", "PartWidth=", "TotalWidth=", "NetPriceWidth=",
                    "QuantityWidth=", "PaperSize=", "[Software\\Kerrow\\Common Files]", "Path=", "0x"}});
    all.push_back({"catalog_file", Form::DataFile, {}, catalogClasses, {}, {"|", "\r\n", ";", "[", "]"}});
    all.push_back({"availability", Form::DataFile, {}, {TAvailabilityCode::StaticClass()}, {},
                   {"|", "\r\n", "(", ")", " AND ", " OR ", "XF-18-OLD", "XF-KIT-OLD", "MNT-OLD", "PAD-OLD", "OLD-A", "OLD-B"}});
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "--write" && mode != "--check") {
        std::cerr << "usage: fuzz_dict --write|--check DIR\n";
        return 2;
    }
    const std::string dir = IncludeTrailingPathDelimiter(argv[2]);
    TRecordingPlatform platform;
    setPlatform(&platform);
    startPlanner();
    fuzz::registerFuzzRecords();
    TDataContainer container(nullptr);
    int stale = 0;
    for (const Profile& p : profiles(container)) {
        const std::string file = dir + p.Target + ".dict";
        const std::string text = dictionaryText(p);
        if (mode == "--write") {
            writeFileAtomically(file, text);
            std::cout << "wrote " << file << "\n";
        } else if (!FileExists(file) || readFileBytes(file) != text) {
            std::cerr << file << " is out of date: run fuzz_dict --write " << dir << "\n";
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}
