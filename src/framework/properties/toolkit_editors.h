// toolkit_editors.h - editors of the toolkit's types: character sets, colours,
// cursors, shortcuts and fonts.
#pragma once

#include <framework/properties/class_editors.h>
#include <framework/properties/ordinal_editors.h>

namespace vyn {

/// A character-set name, else the decimal value.
class TFontCharsetProperty : public TIntegerProperty {
    VYN_CLASS(TFontCharsetProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paMultiSelect | paSortList | paReadOnly;
    }
};

/// A colour name, else "$" and eight hexadecimal digits; Edit opens the colour dialog.
class TColorProperty : public TIntegerProperty {
    VYN_CLASS(TColorProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paDialog | paMultiSelect | paRevertable;
    }
    void Edit() override;
};

/// Where the colour dialog's custom colours are kept between sessions.
extern const char* const kCustomColorsKey;
extern const char* const kCustomColorsSection;

/// A cursor name, else the number.
class TCursorProperty : public TIntegerProperty {
    VYN_CLASS(TCursorProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paMultiSelect | paSortList | paRevertable;
    }
};

/// "(None)" or the key text such as "Ctrl+A".
class TShortCutProperty : public TOrdinalProperty {
    VYN_CLASS(TShortCutProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paMultiSelect | paReadOnly | paRevertable;
    }
};

/// A font: sub-editors as any object, and the font dialog.
class TFontProperty : public TClassProperty {
    VYN_CLASS(TFontProperty)
public:
    TPropertyAttributes GetAttributes() const override {
        return paSubProperties | paDialog | paMultiSelect | paReadOnly;
    }
    void Edit() override;
};

}  // namespace vyn
