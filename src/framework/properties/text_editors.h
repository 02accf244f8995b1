// text_editors.h - editors of float, string and date-time properties and the
// string editors of names and captions.
#pragma once

#include <framework/properties/property_editor.h>

namespace vyn {

/// General float format with 7, 15 or 18 significant digits by float width.
class TFloatProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TFloatProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    bool AllEqual() const override;
};

/// Significant digits of a float type's text: 7 single, 15 double, 18 otherwise.
int floatPrecision(const TTypeInfo* type);

/// The string unchanged in both directions.
class TStringProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TStringProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    bool AllEqual() const override;
    int GetEditLimit() const override;
};

/// Local date-and-time text; 0 is empty text.
class TDateTimeProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TDateTimeProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    bool AllEqual() const override;
};

class TComponentNameProperty : public TStringProperty {
    VYN_CLASS(TComponentNameProperty)
public:
    TPropertyAttributes GetAttributes() const override { return 0; }
    int GetEditLimit() const override { return 63; }
};

class TCaptionProperty : public TStringProperty {
    VYN_CLASS(TCaptionProperty)
public:
    TPropertyAttributes GetAttributes() const override { return paMultiSelect | paAutoUpdate | paRevertable; }
    int GetEditLimit() const override { return 255; }
};

/// Offers the screen's font names.
class TFontNameProperty : public TStringProperty {
    VYN_CLASS(TFontNameProperty)
public:
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paMultiSelect | paSortList | paReadOnly | paRevertable;
    }
    int GetEditLimit() const override { return 255; }
};

/// Offers the installed input-method names.
class TImeNameProperty : public TStringProperty {
    VYN_CLASS(TImeNameProperty)
public:
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paMultiSelect | paSortList | paReadOnly;
    }
    int GetEditLimit() const override { return 255; }
};

}  // namespace vyn
