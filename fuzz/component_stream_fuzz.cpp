// component_stream_fuzz.cpp - libFuzzer entry point for component records: a
// persist component with published properties of several kinds and a
// reference to a sibling component by name.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <framework/ini/framework_startup.h>
#include <framework/streams/stream.h>

#include "fuzz_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    using namespace vyn::fuzz;
    static const bool started = [] {
        startFramework();
        registerFuzzRecords();
        return true;
    }();
    (void)started;

    // The form owns the component and the buddy it may refer to by name; the
    // component owns a child of its own ("Comp1.Inner").
    TComponent form(nullptr);
    form.SetName("Form1");
    auto* buddy = new TComponent(&form);
    buddy->SetName("Buddy1");
    auto* comp = new TFuzzComponent(&form);
    comp->SetName("Comp1");
    auto* inner = new TComponent(comp);
    inner->SetName("Inner");
    comp->FOnChange.set([](TObject*) {}, &form, "HandleChange");

    TMemoryStream s(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        comp->LoadFromStream(s);
        TMemoryStream out;
        comp->SaveToStream(out);
    } catch (const std::exception&) {
    }
    return 0;
}
