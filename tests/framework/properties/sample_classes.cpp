// sample_classes.cpp - published properties of the test classes.
#include "framework/properties/sample_classes.h"

namespace vyn {

VYN_ENUM_TYPE(TSampleBand, "sbC", "sbKu", "sbKa")
VYN_ENUM_TYPE(TSampleLetter, "a", "b", "c")
VYN_SET_TYPE(TSampleLetters, TSampleLetter)

namespace sample {
const TTypeInfo* SmallRange() {
    // The range 0..10 is stored in an unsigned byte; the function-local static builds the type
    // once, so each call returns the same pointer.
    static const TTypeInfo* t = makeIntegerType("TSmallRange", 0, 10, TOrdType::otUByte);
    return t;
}
const TTypeInfo* Code8() {
    // A short string type limited to 8 characters.
    static const TTypeInfo* t = makeStringType("TCode8", TTypeKind::tkString, 8);
    return t;
}
const TTypeInfo* UpperBands() {
    // Covers sbKu..sbKa, ordinals 1 and 2, which is why its list has two entries starting at
    // ordinal 1.
    static const TTypeInfo* t = makeEnumSubrange("TUpperBands", TypeInfo<TSampleBand>(), sbKu, sbKa);
    return t;
}
}  // namespace sample

// Note is declared before Level, so name-ordered lists reverse them.
VYN_IMPLEMENT_CLASS(TSampleDetail, TPersistent) {
    b.field("Note", &TSampleDetail::FNote);
    b.field("Level", &TSampleDetail::FLevel);
}

// Detail and Font are created at construction, so the flattened lists always find objects behind
// those properties.
TSample::TSample() : FDetail(std::make_unique<TSampleDetail>()), FFont(std::make_unique<TFont>()) {}
TSample::~TSample() = default;

// Types are inferred from the fields unless one is passed, as for Small, Code, UpperBand and the
// toolkit types. Total has no setter and is read-only, and Detail and Font are read and written
// through accessors.
VYN_IMPLEMENT_CLASS(TSample, TPersistent) {
    b.field("Count", &TSample::FCount);
    b.field("Small", &TSample::FSmall, sample::SmallRange());
    b.field("Letter", &TSample::FLetter);
    b.field("Band", &TSample::FBand);
    b.field("UpperBand", &TSample::FUpperBand, sample::UpperBands());
    b.field("Flag", &TSample::FFlag);
    b.field("Ratio", &TSample::FRatio);
    b.field("Weight", &TSample::FWeight);
    b.field("Big", &TSample::FBig);
    b.field("Name", &TSample::FName);
    b.field("Code", &TSample::FCode, sample::Code8());
    b.field("Letters", &TSample::FLetters);
    b.field("When", &TSample::FWhen, ti::TDateTime());
    b.field("Color", &TSample::FColor, ti::TColor());
    b.field("Cursor", &TSample::FCursor, ti::TCursor());
    b.field("Charset", &TSample::FCharset, ti::TFontCharset());
    b.field("Key", &TSample::FKey, ti::TShortCut());
    b.field("Caption", &TSample::FCaption, ti::TCaption());
    b.field("OnChange", &TSample::FOnChange);
    b.prop("Detail", &TSample::Detail, &TSample::SetDetail);
    b.prop("Font", &TSample::Font, &TSample::SetFont);
    b.prop("Total", &TSample::Total, nullptr);
}

// Shares names with TSample but has no set or method properties, so the kind-filtered custom list
// becomes empty on Rebuild.
VYN_IMPLEMENT_CLASS(TOtherSample, TPersistent) {
    b.field("Count", &TOtherSample::FCount);
    b.field("Name", &TOtherSample::FName);
    b.field("Ratio", &TOtherSample::FRatio);
}

// Broken is published with a setter, so writes to it go through SetBroken rather than straight to
// the field.
VYN_IMPLEMENT_CLASS(TCheckedComponent, TComponent) {
    b.field("Good", &TCheckedComponent::FGood);
    b.prop("Broken", &TCheckedComponent::FBroken, &TCheckedComponent::SetBroken);
}

VYN_IMPLEMENT_CLASS(TSampleChild, TSample) {}

}  // namespace vyn
