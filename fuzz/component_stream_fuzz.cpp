// component_stream_fuzz.cpp - libFuzzer entry point for component records: a
// persist component with published properties of several kinds and a
// reference to a sibling component by name.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <framework/ini/framework_startup.h>
#include <framework/persist/persist_component.h>
#include <framework/persist/stream.h>
#include <framework/properties/class_builder.h>
#include <framework/properties/set.h>

namespace vyn::fuzz {

enum TFuzzMode { fmNone, fmFast, fmSafe };
using TFuzzModes = TSet<TFuzzMode>;

}  // namespace vyn::fuzz

namespace vyn {
VYN_DECLARE_TYPE(fuzz::TFuzzMode);
VYN_DECLARE_TYPE(fuzz::TFuzzModes);
VYN_ENUM_TYPE(fuzz::TFuzzMode, "fmNone", "fmFast", "fmSafe")
VYN_SET_TYPE(fuzz::TFuzzModes, fuzz::TFuzzMode)
}  // namespace vyn

namespace vyn::fuzz {

class TFuzzComponent : public TYARVPersistComponent {
    VYN_CLASS(TFuzzComponent)
public:
    using TYARVPersistComponent::TYARVPersistComponent;
    int FLevel = 0;
    std::string FCaption;
    double FRatio = 0;
    TFuzzMode FMode = fmNone;
    TFuzzModes FModes;
    bool FEnabled = false;
    std::int64_t FBig = 0;
    TComponent* FBuddy = nullptr;
    TNotifyEvent FOnChange;
};

VYN_IMPLEMENT_CLASS(TFuzzComponent, TYARVPersistComponent) {
    b.field("Level", &TFuzzComponent::FLevel).def(0);
    b.field("Caption", &TFuzzComponent::FCaption);
    b.field("Ratio", &TFuzzComponent::FRatio);
    b.field("Mode", &TFuzzComponent::FMode).def(fmNone);
    b.field("Modes", &TFuzzComponent::FModes).def(TFuzzModes{});
    b.field("Enabled", &TFuzzComponent::FEnabled).def(false);
    b.field("Big", &TFuzzComponent::FBig, ti::Int64());
    b.field("Buddy", &TFuzzComponent::FBuddy);
    b.field("OnChange", &TFuzzComponent::FOnChange);
}

}  // namespace vyn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    using namespace vyn::fuzz;
    static const bool started = [] {
        startFramework();
        RegisterClass(TFuzzComponent::StaticClass());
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
