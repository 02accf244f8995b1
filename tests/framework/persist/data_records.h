// data_records.h - record classes, data lists and list components used by the data-file tests.
#pragma once

#include <memory>
#include <string>

#include <framework/persist/data_list_component.h>
#include <framework/persist/file_data_list.h>

namespace vyn::datatest {

enum TDishBand { dbC, dbKu, dbKa };

/// A catalog-like record; its Clear keeps every value (as the base does).
class TFoo : public TYarvPersistent {
    VYN_CLASS(TFoo)
public:
    TFoo() = default;
    void Assign(const TPersistent* source) override;

    std::string PartNo, Desc;
    double Price = 0;
    int Qty = 0;
    TDishBand Band = dbC;
    bool Active = false;
    std::string ReadOnlyText = "fixed";
};

/// A record whose Clear resets the description.
class TResetFoo : public TFoo {
    VYN_CLASS(TResetFoo)
public:
    TResetFoo() = default;
    void Clear() override { Desc.clear(); }
};

class TFooList : public TYARVFileDataList {
    VYN_CLASS(TFooList)
public:
    TFooList() = default;
    const TClass* ItemClass() const override { return TFoo::StaticClass(); }
    TFoo* Foo(int index) const { return ItemAs<TFoo>(index); }
};

class TResetFooList : public TFooList {
    VYN_CLASS(TResetFooList)
public:
    TResetFooList() = default;
    const TClass* ItemClass() const override { return TResetFoo::StaticClass(); }
};

/// A data list without a record class.
class TNoClassList : public TYARVFileDataList {
    VYN_CLASS(TNoClassList)
public:
    TNoClassList() = default;
};

/// A small registered record for the list components (they copy lists through streams).
class TDataRow : public TYarvPersistent {
    VYN_CLASS(TDataRow)
public:
    TDataRow() = default;
    void Assign(const TPersistent* source) override;

    std::string Code;
    int Value = 0;
};

class TDataRowList : public TYARVFileDataList {
    VYN_CLASS(TDataRowList)
public:
    TDataRowList() = default;
    const TClass* ItemClass() const override { return TDataRow::StaticClass(); }
    TDataRow* Row(int index) const { return ItemAs<TDataRow>(index); }
};

class TDataRowComponent : public TKerrowDataListComponent {
    VYN_CLASS(TDataRowComponent)
public:
    explicit TDataRowComponent(TComponent* owner);
    void CreateList() override;
    TDataRowList& Rows() const { return *static_cast<TDataRowList*>(GetList()); }
};

/// Registers the classes above that streams create by name; once.
void registerDataTestClasses();

/// Makes `folder` the current folder until destroyed.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::string previous_;
};

/// Writes `bytes` to `path` as they are.
void writeTextFile(const std::string& path, const std::string& bytes);

}  // namespace vyn::datatest

namespace vyn {
VYN_DECLARE_TYPE(datatest::TDishBand);
}
