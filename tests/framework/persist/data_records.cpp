// data_records.cpp - the test record classes.
#include "data_records.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <framework/persist/data_classes.h>
#include <framework/properties/property_editor.h>

namespace vyn {
// Names the three TDishBand values in declaration order for the framework's type information,
// which TFoo's Band field relies on.
VYN_ENUM_TYPE(datatest::TDishBand, "dbC", "dbKu", "dbKa")
}

namespace vyn::datatest {

VYN_IMPLEMENT_CLASS(TFoo, TYarvPersistent) {
    // PartNo is the only field given an extra type descriptor, ti::TPartNumber; the other fields
    // take their type from the member alone.
    b.field("PartNo", &TFoo::PartNo, ti::TPartNumber());
    b.field("Desc", &TFoo::Desc);
    b.field("Price", &TFoo::Price);
    b.field("Qty", &TFoo::Qty);
    b.field("Band", &TFoo::Band);
    b.field("Active", &TFoo::Active);
    // ReadOnlyText is published through prop with nullptr as the last argument, and Assign below
    // leaves it out, so a copy keeps its own value ("fixed" unless changed).
    b.prop("ReadOnlyText", &TFoo::ReadOnlyText, nullptr);
}

// Copies the six published fields when source is a TFoo or a subclass such as TResetFoo; any other
// source falls through to TYarvPersistent::Assign.
void TFoo::Assign(const TPersistent* source) {
    if (auto* other = as<TFoo>(source)) {
        PartNo = other->PartNo;
        Desc = other->Desc;
        Price = other->Price;
        Qty = other->Qty;
        Band = other->Band;
        Active = other->Active;
        return;
    }
    TYarvPersistent::Assign(source);
}

// These classes add no published fields; they differ only by the Clear and ItemClass overrides in
// data_records.h.
VYN_IMPLEMENT_CLASS(TResetFoo, TFoo) {}
VYN_IMPLEMENT_CLASS(TFooList, TYARVFileDataList) {}
VYN_IMPLEMENT_CLASS(TResetFooList, TFooList) {}
VYN_IMPLEMENT_CLASS(TNoClassList, TYARVFileDataList) {}

VYN_IMPLEMENT_CLASS(TDataRow, TYarvPersistent) {
    b.field("Code", &TDataRow::Code);
    b.field("Value", &TDataRow::Value);
}

// Same pattern as TFoo::Assign: both fields from a TDataRow, anything else to the base.
void TDataRow::Assign(const TPersistent* source) {
    if (auto* other = as<TDataRow>(source)) {
        Code = other->Code;
        Value = other->Value;
        return;
    }
    TYarvPersistent::Assign(source);
}

VYN_IMPLEMENT_CLASS(TDataRowList, TYARVFileDataList) {}

VYN_IMPLEMENT_CLASS(TDataRowComponent, TKerrowDataListComponent) {}

// The CreateList call in the constructor body resolves to this class's override, so Rows() is
// usable on a fresh component before any load.
TDataRowComponent::TDataRowComponent(TComponent* owner) : TKerrowDataListComponent(owner) { CreateList(); }

// Rows() static_casts GetList() to TDataRowList, which holds because this is the only list the
// component sets.
void TDataRowComponent::CreateList() { setList(std::make_unique<TDataRowList>()); }

// The two registration calls run on every call; only the RegisterClasses block is guarded, by a
// function-local static that C++ initializes once.
void registerDataTestClasses() {
    registerStandardPropertyEditors();
    registerDataFileClasses();
    static const bool done = [] {
        RegisterClasses({TDataRow::StaticClass(), TDataRowList::StaticClass()});
        return true;
    }();
    (void)done;
}

// previous_ is captured before the change; if switching to folder throws, the constructor throws
// and no destructor runs, so nothing needs restoring.
CurrentFolder::CurrentFolder(const std::string& folder) : previous_(std::filesystem::current_path().string()) {
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing; a failed restore is silently
    // ignored.
    std::filesystem::current_path(previous_, ec);
}

void writeTextFile(const std::string& path, const std::string& bytes) {
    // Binary mode writes the bytes with no newline translation, and trunc replaces any existing
    // file; a failed open also leaves out false, so both cases throw.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace vyn::datatest
