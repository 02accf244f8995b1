// data_file_fuzz.cpp - libFuzzer entry point for the text data-file loader:
// the bytes become a file that a data list reads into records.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/ini/framework_startup.h>
#include <framework/persist/file_data_list.h>
#include <framework/properties/class_builder.h>
#include <framework/properties/set.h>

namespace vyn::fuzz {

// Gives the rows an enumeration column; with the set type over it, the loader has to turn value
// names found in the file into these enumerators.
enum TFuzzFeed { ffPrime, ffOffset, ffCassegrain };
using TFuzzFeeds = TSet<TFuzzFeed>;

}  // namespace vyn::fuzz

namespace vyn {
VYN_DECLARE_TYPE(fuzz::TFuzzFeed);
VYN_DECLARE_TYPE(fuzz::TFuzzFeeds);
VYN_ENUM_TYPE(fuzz::TFuzzFeed, "ffPrime", "ffOffset", "ffCassegrain")
VYN_SET_TYPE(fuzz::TFuzzFeeds, fuzz::TFuzzFeed)
}  // namespace vyn

namespace vyn::fuzz {

/// One column of each kind a data file fills.
class TFuzzRow : public TYarvPersistent {
    VYN_CLASS(TFuzzRow)
public:
    std::string FPartNo, FDesc;
    int FQty = 0;
    std::int64_t FBig = 0;
    double FPrice = 0;
    bool FActive = false;
    TFuzzFeed FFeed = ffPrime;
    TFuzzFeeds FFeeds;
    char FGrade = 'A';

    // Copies all nine columns when the source is another TFuzzRow; any other source goes to the
    // base class's Assign.
    void Assign(const TPersistent* source) override {
        if (auto* o = as<TFuzzRow>(source)) {
            FPartNo = o->FPartNo;
            FDesc = o->FDesc;
            FQty = o->FQty;
            FBig = o->FBig;
            FPrice = o->FPrice;
            FActive = o->FActive;
            FFeed = o->FFeed;
            FFeeds = o->FFeeds;
            FGrade = o->FGrade;
            return;
        }
        TYarvPersistent::Assign(source);
    }
};

// Publishes each column under the name a data file uses. PartNo takes the part-number type and Big
// an explicit Int64 type; the others take the type their field implies.
VYN_IMPLEMENT_CLASS(TFuzzRow, TYarvPersistent) {
    b.field("PartNo", &TFuzzRow::FPartNo, ti::TPartNumber());
    b.field("Desc", &TFuzzRow::FDesc);
    b.field("Qty", &TFuzzRow::FQty);
    b.field("Big", &TFuzzRow::FBig, ti::Int64());
    b.field("Price", &TFuzzRow::FPrice);
    b.field("Active", &TFuzzRow::FActive);
    b.field("Feed", &TFuzzRow::FFeed);
    b.field("Feeds", &TFuzzRow::FFeeds);
    b.field("Grade", &TFuzzRow::FGrade);
}

class TFuzzRowList : public TYARVFileDataList {
    VYN_CLASS(TFuzzRowList)
public:
    // Tells the file data list which class to create for each record it reads.
    const TClass* ItemClass() const override { return TFuzzRow::StaticClass(); }
};

VYN_IMPLEMENT_CLASS(TFuzzRowList, TYARVFileDataList) {}

}  // namespace vyn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    // One file per process, removed at exit.
    static const struct TempFile {
        std::string path;
        TempFile() : path("/tmp/vyn_data_file_fuzz_" + IntToStr(::getpid()) + ".dat") {
            startFramework();
            RegisterClasses({fuzz::TFuzzRow::StaticClass(), fuzz::TFuzzRowList::StaticClass()});
        }
        ~TempFile() { DeleteFile(path); }
    } temp;
    const std::string& path = temp.path;
    {
        // The inner scope closes the stream, flushing the bytes before LoadFromFile opens the
        // file; trunc keeps a longer earlier input's tail out of this one.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Only std::exception errors are caught, so a malformed file ends the input quietly while
    // crashes still surface.
    try {
        fuzz::TFuzzRowList list;
        list.LoadFromFile(path);
        // Each loaded record is fetched, so indexed access runs over whatever loading produced.
        for (int i = 0; i < list.Count(); ++i) (void)list.Items(i);
    } catch (const std::exception&) {
    }
    return 0;
}
