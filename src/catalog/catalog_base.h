// catalog_base.h - the bases of every catalog table: part records, the catalog
// data list with its record-line rule, and the typed list and component templates.
#pragma once

#include <memory>
#include <string>

#include <framework/persist/file_data_list.h>
#include <framework/persist/list_component.h>
#include <framework/persist/persistent.h>

namespace vyn {

/// A record holding a part number. PartNo is published by each descendant at its
/// own column position (TVynMotorData as "PartNo", TVynAntennaData as "Antenna").
class TKerrowPart : public TYarvPersistent {
    VYN_CLASS(TKerrowPart)
public:
    TKerrowPart() = default;

    void Assign(const TPersistent* source) override;

    const std::string& PartNo() const { return FPartNo; }
    /// Calls PartNoChanged when the value differs.
    void SetPartNo(const std::string& value);

protected:
    /// Runs after PartNo changed; nothing here.
    virtual void PartNoChanged() {}

private:
    std::string FPartNo;
};

/// A text data file list whose record lines are the non-empty lines that do not
/// start with a blank or one of "#;[^`{~".
class TVynDataList : public TYARVFileDataList {
    VYN_CLASS(TVynDataList)
public:
    bool AcceptLine(const std::string& line) override;
};

/// A catalog list of part records.
class TKerrowPartList : public TVynDataList {
    VYN_CLASS(TKerrowPartList)
public:
    const TClass* ItemClass() const override { return TKerrowPart::StaticClass(); }
};

/// Typed access for a list of records of class R (the list class itself is
/// described by the concrete class deriving from this template).
template <class R, class Base = TVynDataList> class TCatalogList : public Base {
public:
    const TClass* ItemClass() const override { return R::StaticClass(); }
    /// The record at `index` in file order; raises EListError when out of range.
    R* Items(int index) const { return static_cast<R*>(TYarvPersistList::Items(index)); }
    R* operator[](int index) const { return Items(index); }

protected:
    /// Index of the first record satisfying `match`; -1 when none.
    template <class P> int findFirst(P match) const {
        for (int i = 0; i < this->Count(); ++i)
            if (match(*Items(i))) return i;
        return -1;
    }
};

/// A catalog list component that creates its list of class L when constructed.
template <class L> class TCatalogListComponent : public TYARVBaseListComponent {
public:
    explicit TCatalogListComponent(TComponent* owner) : TYARVBaseListComponent(owner) {
        TCatalogListComponent::CreateList();
    }
    void CreateList() override { setList(std::make_unique<L>()); }
    /// The typed data list.
    L* List() const { return static_cast<L*>(GetList()); }
};

}  // namespace vyn
