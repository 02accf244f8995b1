// description_tables.cpp - description lists and description parts.
#include <catalog/description_tables.h>

#include <framework/base/numbers.h>
#include <framework/base/text.h>
#include <framework/properties/assign_published.h>

namespace vyn {

// Neither record resets its fields between lines.

VYN_IMPLEMENT_CLASS(TDescListData, TYarvPersistent) {
    b.field("PartID", &TDescListData::FPartID);
    // DescIDPart is streamed through its setter, so every value read from a line is parsed into
    // DescIDs.
    b.prop("DescIDPart", &TDescListData::DescIDPart, &TDescListData::SetDescIDPart);
}
VYN_IMPLEMENT_CLASS(TDescListDataList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TDescData, TYARVBaseListComponent) {}

// Splits on commas and trims each entry; empty entries are skipped. Because the loop runs while
// start <= size, the last entry is still visited. Example: " 3, ,7," gives {3, 7}, and "" gives an
// empty list. Both fields are stored only after every entry has converted, so a failing StrToInt
// leaves the previous text and list in place.
void TDescListData::SetDescIDPart(const std::string& value) {
    std::vector<int> ids;
    std::size_t start = 0;
    while (start <= value.size()) {
        std::size_t comma = value.find(',', start);
        if (comma == std::string::npos) comma = value.size();
        const std::string entry = Trim(std::string_view(value).substr(start, comma - start));
        if (!entry.empty()) ids.push_back(StrToInt(entry));
        start = comma + 1;
    }
    FDescIDPart = value;
    FDescIDs = std::move(ids);
}

// Falls back to the base Assign when AssignPublished does not handle the source.
void TDescListData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Linear scan; the PartID match ignores case.
int TDescListDataList::indexOfPart(const std::string& partNo) const {
    return findFirst([&](const TDescListData& r) { return SameText(r.FPartID, partNo); });
}

VYN_IMPLEMENT_CLASS(TDescPart, TYarvPersistent) {
    b.field("DescIDPart", &TDescPart::FDescIDPart);
    b.field("DescDesc", &TDescPart::FDescDesc);
}
VYN_IMPLEMENT_CLASS(TDescPartsList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TDescParts, TYARVBaseListComponent) {}

void TDescPart::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Exact integer match on DescIDPart.
int TDescPartsList::indexOfId(int id) const {
    return findFirst([&](const TDescPart& r) { return r.FDescIDPart == id; });
}

}  // namespace vyn
