// lom_editors.h - the property editors that read product-database columns:
// part numbers and the document lists.
#pragma once

#include <string_view>

#include <framework/properties/text_editors.h>

namespace vyn {

class TStrings;

/// Writes PartNo (with its hash) and DefaultPartNo from the same text.
class TPartNoPropertyEditor : public TStringProperty {
    VYN_CLASS(TPartNoPropertyEditor)
public:
    void SetValue(const std::string& value) override;
};

/// A document list as comma text. An empty value leaves the list; otherwise the
/// list is replaced by the items and every item without a file extension gets
/// ".html".
class TBaseLOMEntryPropertyEditor : public TRTTIPropertyEditor {
    VYN_CLASS(TBaseLOMEntryPropertyEditor)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
};

/// Reads comma text into `list` (replacing its lines): items are separated by
/// "," or blanks, a double-quoted item may hold both ("" stands for a quote).
void setCommaText(TStrings& list, std::string_view text);
/// The document-list rule of TBaseLOMEntryPropertyEditor applied to one list.
void setDocumentList(TStrings& list, std::string_view value);

/// Registers the entry classes, the node container's stream classes and the
/// editors above. Part of startLom (lom_startup.h).
void registerLomClasses();

}  // namespace vyn
