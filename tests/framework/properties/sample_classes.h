// sample_classes.h - published classes the property tests edit.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <framework/properties/object.h>
#include <framework/properties/toolkit_types.h>

namespace vyn {

// A fixed underlying type lets tests store ordinals outside the named values.
enum TSampleBand : std::uint8_t { sbC, sbKu, sbKa };
enum TSampleLetter { slA, slB, slC };
using TSampleLetters = TSet<TSampleLetter>;
VYN_DECLARE_TYPE(TSampleBand);
VYN_DECLARE_TYPE(TSampleLetter);
VYN_DECLARE_TYPE(TSampleLetters);

namespace sample {
/// Integer subrange 0..10.
const TTypeInfo* SmallRange();
/// string[8]
const TTypeInfo* Code8();
/// Subrange sbKu..sbKa of TSampleBand.
const TTypeInfo* UpperBands();
}  // namespace sample

/// A nested, non-component object.
class TSampleDetail : public TPersistent {
    VYN_CLASS(TSampleDetail)
public:
    std::string FNote;
    int FLevel = 0;
};

/// One property of (nearly) every kind.
class TSample : public TPersistent {
    VYN_CLASS(TSample)
public:
    TSample();
    ~TSample() override;

    int FCount = 0;
    int FSmall = 0;
    char FLetter = 'A';
    TSampleBand FBand = sbC;
    int FUpperBand = sbKu;
    bool FFlag = false;
    double FRatio = 0;
    float FWeight = 0;
    long double FBig = 0;
    std::string FName;
    std::string FCode;
    TSampleLetters FLetters;
    double FWhen = 0;
    int FColor = 0;
    int FCursor = 0;
    int FCharset = 1;
    int FKey = 0;
    std::string FCaption;
    TNotifyEvent FOnChange;
    std::unique_ptr<TSampleDetail> FDetail;
    std::unique_ptr<TFont> FFont;

    TSampleDetail* Detail() const { return FDetail.get(); }
    void SetDetail(TSampleDetail* d) { FDetail->Assign(d); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* f) { FFont->Assign(f); }
    int Total() const { return FCount * 2; }
};

/// Shares some property names with TSample, lacks others, and has one of the
/// same name but another type.
class TOtherSample : public TPersistent {
    VYN_CLASS(TOtherSample)
public:
    int FCount = 0;
    std::string FName;
    std::string FRatio;  // same name as TSample::Ratio, other type
};

/// A component that asks the editor to check its properties; "Broken" fails
/// to write back what it reads.
class TCheckedComponent : public TComponent {
    VYN_CLASS(TCheckedComponent)
public:
    explicit TCheckedComponent(TComponent* owner) : TComponent(owner) { setStyle(ComponentStyle() | csCheckPropAvail); }
    int FGood = 0;
    int FBroken = 0;
    void SetBroken(int) { throw std::runtime_error("refused"); }
};

/// Descendant of TSample for class-specific editor registrations.
class TSampleChild : public TSample {
    VYN_CLASS(TSampleChild)
};

}  // namespace vyn
