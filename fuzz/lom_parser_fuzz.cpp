// lom_parser_fuzz.cpp - libFuzzer entry point for the product database parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <framework/base/text.h>
#include <lom/lom_container.h>
#include <lom/lom_startup.h>

// startLom runs once per process, on the first input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    static const bool started = (startLom(), true);
    (void)started;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TLOMNoLoadContainer db;
    int errors = 0;
    // Each load error the parser reports only bumps this count.
    db.OnLoadError.set([&](const std::string&) { ++errors; });
    try {
        // Only ENoLOMData counts as a rejected input; other exceptions reach the fuzzer.
        db.ParseText(bytes, "fuzz.dat");
    } catch (const ENoLOMData&) {
        return 0;
    }
    // Full names must exist before the final loop looks nodes up by them.
    db.BuildFullNames();
    TLOMPartList& parts = db.Parts();
    for (int i = 0; i < parts.Count(); ++i) {
        const std::string_view partNo = parts.Items(i)->PartNo();
        // A duplicate part number may resolve to another index, so only a case-insensitive match
        // is required, not found == i.
        const int found = parts.IndexOfPartNo(partNo);
        if (found < 0 || !SameText(parts.Items(found)->PartNo(), partNo)) __builtin_trap();
        (void)parts.Items(i)->PriceText();
    }
    for (int i = 0; i < db.Count(); ++i)
        if (db.IndexOfPath(db.Nodes(i)->FullName()) < 0) __builtin_trap();
    return 0;
}
