// part_edit_logic.h - the part-number edit's behaviour: a property-edit control
// that also shows the chosen part's description from the product database and
// empties its property when no part is allowed any more.
#pragma once

#include <functional>
#include <string>

#include <framework/editing/property_edit_logic.h>

namespace vyn {

class TLOMNodeData;

/// (var Part): turns the shown text into the part number to look up.
using TOnFilterPart = std::function<void(std::string& part)>;

/// Shown as the text when the list of allowed parts is empty.
inline constexpr const char* kNoMatchingPart = "No Matching Part";

class TPartEditLogic : public TPropertyEditLogic {
    VYN_CLASS(TPartEditLogic)
public:
    explicit TPartEditLogic(TComponent* owner);
    ~TPartEditLogic() override;

    TLOMNodeData* ListOfMaterials() const { return FListOfMaterials; }
    /// Not owned; forgotten when that component is removed.
    void SetListOfMaterials(TLOMNodeData* value);
    std::string Description;
    std::string ErrorMessage;
    TOnFilterPart OnFilterPart;

    /// The description of a part as the list shows it: filtered, looked up, the
    /// raw text when the database does not know it.
    std::string ItemDescription(const std::string& partNo) const;

    void LoadProperty() override;
    void propertyChanged(TComponent* notifier, int code) override;
    void propertyInit(TComponent* notifier) override;

protected:
    void DoPropChange() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    /// The description of the filtered text; false when the database has no such part.
    bool lookUp(const std::string& text, std::string& description) const;
    TLOMNodeData* FListOfMaterials = nullptr;
};

}  // namespace vyn
