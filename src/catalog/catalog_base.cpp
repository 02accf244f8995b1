// catalog_base.cpp - part records and the catalog record-line rule.
#include <catalog/catalog_base.h>

#include <string_view>

namespace vyn {

VYN_IMPLEMENT_CLASS(TKerrowPart, TYarvPersistent) {}
VYN_IMPLEMENT_CLASS(TVynDataList, TYARVFileDataList) {}
VYN_IMPLEMENT_CLASS(TKerrowPartList, TVynDataList) {}

// From another part only the part number is taken, through SetPartNo so PartNoChanged runs when it
// differs; any other source goes to the base Assign.
void TKerrowPart::Assign(const TPersistent* source) {
    if (auto* part = as<TKerrowPart>(source)) {
        SetPartNo(part->FPartNo);
        return;
    }
    TYarvPersistent::Assign(source);
}

void TKerrowPart::SetPartNo(const std::string& value) {
    if (value == FPartNo) return;
    FPartNo = value;
    PartNoChanged();
}

// Only the first character is tested: "#note" and " x" are rejected, while "x#y" is accepted as a
// record line.
bool TVynDataList::AcceptLine(const std::string& line) {
    static constexpr std::string_view kSkipped = " #;[^`{~";
    return !line.empty() && kSkipped.find(line.front()) == std::string_view::npos;
}

}  // namespace vyn
