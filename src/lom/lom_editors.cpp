// lom_editors.cpp - editors of product-database columns, and the library's registrations.
#include <lom/lom_editors.h>

#include <framework/base/paths.h>
#include <framework/properties/string_list.h>
#include <lom/lom_entry.h>
#include <lom/lom_lists.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TPartNoPropertyEditor, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TBaseLOMEntryPropertyEditor, TRTTIPropertyEditor) {}

// SetStrValue writes the PartNo text to every selected instance through its property. Each
// instance that is also a TBasePartEntry then gets the same text as DefaultPartNo, so both fields
// always leave this editor equal.
void TPartNoPropertyEditor::SetValue(const std::string& value) {
    SetStrValue(value);
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        if (auto* entry = as<TBasePartEntry>(instance)) entry->SetDefaultPartNo(value);
    }
}

// Shows the list of the first selected object as comma text. It answers an empty string when the
// property object is not a TStrings.
std::string TBaseLOMEntryPropertyEditor::GetValue() const {
    auto* list = as<TStrings>(GetObjectValue());
    return list ? list->CommaText() : std::string();
}

void TBaseLOMEntryPropertyEditor::SetValue(const std::string& value) {
    if (value.empty()) return;
    // Each selected instance has its own list rewritten. Instances whose property object is not a
    // TStrings are skipped.
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        if (auto* list = as<TStrings>(GetObjectProp(instance, prop))) setDocumentList(*list, value);
    }
}

void setCommaText(TStrings& list, std::string_view text) {
    // Spaces and control characters count as blanks, but NUL does not. Text is never read past the
    // first NUL anyway.
    auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    list.Clear();
    std::size_t p = 0;
    // Only the text before the first NUL byte is parsed.
    const std::size_t n = text.find('\0') == std::string_view::npos ? text.size() : text.find('\0');
    while (p < n && blank(text[p])) ++p;
    while (p < n) {
        std::string item;
        // In a quoted item a doubled quote adds one quote and a single quote ends the item. An
        // unclosed quote runs to the end of the text, so `"a""b` gives the item a"b.
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            // An unquoted item stops at the first blank, control character or comma.
            const std::size_t start = p;
            while (p < n && static_cast<unsigned char>(text[p]) > ' ' && text[p] != ',') ++p;
            item.assign(text.substr(start, p - start));
        }
        list.Add(item);
        while (p < n && blank(text[p])) ++p;
        // An empty item comes only from two commas in a row. Tracing `c,,d`: after c the first
        // comma is skipped, the next item starts at the second comma and is empty, then d follows,
        // giving c, "", d.
        if (p < n && text[p] == ',') {
            // A comma at the very end stands for one more, empty item.
            if (p + 1 == n) list.Add(std::string());
            do ++p;
            while (p < n && blank(text[p]));
        }
    }
}

void setDocumentList(TStrings& list, std::string_view value) {
    if (value.empty()) return;
    setCommaText(list, value);
    // Each item gets ".html" only when ExtractFileExt finds no extension. For example "guide"
    // becomes "guide.html" while "spec.pdf" stays as it is.
    for (int i = 0; i < list.Count(); ++i)
        if (ExtractFileExt(list.Strings(i)).empty()) list.Put(i, list.Strings(i) + ".html");
}

void registerLomClasses() {
    RegisterClasses({TLOMEntry::StaticClass(), TLOMPartList::StaticClass(), TPartNoPropertyEditor::StaticClass(),
                     TBaseLOMEntryPropertyEditor::StaticClass()});
    // This editor is bound to PartNo properties of the part-number type on TBasePartEntry. That
    // type is the one TLOMEntry registers for its PartNo property.
    RegisterPropertyEditor(ti::TPartNumber(), TBasePartEntry::StaticClass(), "PartNo",
                           TPartNoPropertyEditor::StaticClass());
    const TTypeInfo* strings = TStrings::StaticClass()->typeInfo();
    // These four names are the document-list properties that addDocList registers on TLOMEntry.
    for (const char* name : {"Install_Inst", "App_Briefs", "Instr_Bulletins", "Ref_Info"})
        RegisterPropertyEditor(strings, TBaseLOMEntry::StaticClass(), name,
                               TBaseLOMEntryPropertyEditor::StaticClass());
}

}  // namespace vyn
