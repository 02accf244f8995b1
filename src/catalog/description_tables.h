// description_tables.h - the description building blocks: which description
// parts a part uses ("DescList.dat") and the text of each part ("DescPart.dat").
#pragma once

#include <string>
#include <vector>

#include <catalog/catalog_base.h>

namespace vyn {

class TDescListData : public TYarvPersistent {
    VYN_CLASS(TDescListData)
public:
    void Assign(const TPersistent* source) override;

    const std::string& DescIDPart() const { return FDescIDPart; }
    /// Stores the comma-separated identifier list and its integers; an entry that
    /// is not an integer raises EConvertError and changes nothing.
    void SetDescIDPart(const std::string& value);
    /// The identifiers of DescIDPart, in the same order (empty entries skipped).
    const std::vector<int>& DescIDs() const { return FDescIDs; }

    std::string FPartID;

private:
    std::string FDescIDPart;
    std::vector<int> FDescIDs;
};

class TDescListDataList : public TCatalogList<TDescListData> {
    VYN_CLASS(TDescListDataList)
public:
    /// Index of the first row whose PartID equals `partNo` ignoring case; -1 when none.
    int indexOfPart(const std::string& partNo) const;
};

class TDescData : public TCatalogListComponent<TDescListDataList> {
    VYN_CLASS(TDescData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

class TDescPart : public TYarvPersistent {
    VYN_CLASS(TDescPart)
public:
    void Assign(const TPersistent* source) override;

    int FDescIDPart = 0;
    std::string FDescDesc;
};

class TDescPartsList : public TCatalogList<TDescPart> {
    VYN_CLASS(TDescPartsList)
public:
    /// Index of the first row whose DescIDPart equals `id`; -1 when none.
    int indexOfId(int id) const;
};

class TDescParts : public TCatalogListComponent<TDescPartsList> {
    VYN_CLASS(TDescParts)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

}  // namespace vyn
