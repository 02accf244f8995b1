// toolkit_editors_test.cpp - the colour and font dialogs and the platform's
// font and input-method lists.
#include <gtest/gtest.h>

#include <framework/base/platform.h>
#include <framework/properties/toolkit_editors.h>

#include "framework/properties/sample_classes.h"

namespace vyn {
namespace {

// Tests the dialog-based Color and Font editors and the font and input-method lists that come from
// the platform, using a TRecordingPlatform. The recorder keeps what each dialog was shown along
// with the help contexts, and it returns preset answers. SetUp installs a new recorder as the
// current platform and TearDown puts back whichever platform was installed before, so no state
// carries over between tests. Custom colours are kept as name=value strings under colorsKey_.
class ToolkitEditors : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerStandardPropertyEditors(); }
    void SetUp() override { previous_ = setPlatform(&platform_); }
    void TearDown() override { setPlatform(previous_); }

    TRecordingPlatform platform_;
    IPlatformServices* previous_ = nullptr;
    const std::string colorsKey_ = "\\Software\\YARVSYS\\ZEVIVODOD\\1.0\\Custom Colors";
};

TEST_F(ToolkitEditors, ColorDialogReadsAndWritesCustomColors) {
    TSample s;
    s.FColor = 0x0000FF;
    // Only ColorA and ColorC are stored before the dialog opens, and those are the ones shown; the
    // dialog's answer adds ColorB, which Edit writes back.
    platform_.writeString(colorsKey_, "ColorA", "FFFFFF");
    platform_.writeString(colorsKey_, "ColorC", "00FF00");
    platform_.customColorsAnswer = {"ColorA=FFFFFF", "ColorB=123456", "ColorC=00FF00"};
    platform_.colorAnswer = 0x00FF00;
    auto editor = CreatePropertyEditor(&s, GetPropInfo(&s, "Color"));
    editor->Edit();
    EXPECT_EQ(platform_.customColorsShown, (std::vector<std::string>{"ColorA=FFFFFF", "ColorC=00FF00"}));
    // One dialog opened, so one help context is recorded.
    EXPECT_EQ(platform_.helpContexts, (std::vector<int>{25010}));
    EXPECT_EQ(platform_.readString(colorsKey_, "ColorB"), "123456");
    // The answer 0x00FF00 is stored in the field and reads back as clLime.
    EXPECT_EQ(s.FColor, 0x00FF00);
    EXPECT_EQ(editor->GetValue(), "clLime");
}

TEST_F(ToolkitEditors, CancelledColorDialogKeepsTheColorButSavesCustomColors) {
    TSample s;
    s.FColor = 0x0000FF;
    // No colorAnswer is set, so the dialog counts as cancelled, yet the custom colours it returns
    // are still saved.
    platform_.customColorsAnswer = {"ColorD=ABCDEF"};
    auto editor = CreatePropertyEditor(&s, GetPropInfo(&s, "Color"));
    editor->Edit();
    EXPECT_EQ(s.FColor, 0x0000FF);
    EXPECT_EQ(platform_.readString(colorsKey_, "ColorD"), "ABCDEF");
}

TEST_F(ToolkitEditors, FontDialogAssignsTheChosenFont) {
    TSample s;
    s.FFont->FName = "Arial";
    s.FFont->FSize = 10;
    s.FFont->FStyle = {fsItalic};
    TFontSpec chosen;
    chosen.name = "Courier New";
    chosen.size = 12;
    chosen.color = 0x0000FF;
    chosen.charset = 0;
    chosen.bold = true;
    auto editor = CreatePropertyEditor(&s, GetPropInfo(&s, "Font"));
    editor->Edit();  // cancelled: nothing changes
    // The dialog is seeded from the current font, its italic style included.
    ASSERT_TRUE(platform_.fontShown.has_value());
    EXPECT_EQ(platform_.fontShown->name, "Arial");
    EXPECT_TRUE(platform_.fontShown->italic);
    EXPECT_EQ(s.FFont->FName, "Arial");
    platform_.fontAnswer = chosen;
    TFont* before = s.FFont.get();
    editor->Edit();
    // The chosen spec is assigned into the existing TFont, not swapped for a new object.
    EXPECT_EQ(s.FFont.get(), before);
    EXPECT_EQ(s.FFont->FName, "Courier New");
    EXPECT_EQ(s.FFont->FSize, 12);
    // The style is rebuilt from the spec: bold is set and the italic from the old font is cleared.
    EXPECT_EQ(s.FFont->FStyle, (TFontStyles{fsBold}));
    EXPECT_EQ(platform_.helpContexts, (std::vector<int>{25000, 25000}));
    // The font's own properties are sub-editors.
    ASSERT_EQ(editor->SubPropertyCount(), 5);
    EXPECT_EQ(editor->SubProperty(1)->GetName(), "Color");
    // The spec's colour 0x0000FF reads back through the Color sub-editor as clRed.
    EXPECT_EQ(editor->SubProperty(1)->GetValue(), "clRed");
    EXPECT_EQ(editor->SubProperty(4)->GetValue(), "[fsBold]");
}

TEST_F(ToolkitEditors, FontAndInputMethodNamesComeFromThePlatform) {
    platform_.screenFonts = {"Sans", "Mono", "Serif"};
    platform_.inputMethods = {"ibus"};
    TFont font;
    auto name = CreatePropertyEditor(&font, GetPropInfo(&font, "Name"));
    std::vector<std::string> fonts;
    name->GetValues([&](const std::string& s) { fonts.push_back(s); });
    EXPECT_EQ(fonts, platform_.screenFonts);
    EXPECT_EQ(name->GetAttributes(), paValueList | paMultiSelect | paSortList | paReadOnly | paRevertable);

    // The copied Name property is retyped as TImeName, so the lookup by type picks
    // TImeNameProperty.
    TPropInfo ime = *GetPropInfo(&font, "Name");
    ime.PropType = ti::TImeName();
    auto imeEditor = CreatePropertyEditor(&font, &ime);
    EXPECT_EQ(imeEditor->ClassName(), "TImeNameProperty");
    std::vector<std::string> methods;
    imeEditor->GetValues([&](const std::string& s) { methods.push_back(s); });
    EXPECT_EQ(methods, platform_.inputMethods);
    // Unlike the font-name editor, this one lacks paRevertable.
    EXPECT_EQ(imeEditor->GetAttributes(), paValueList | paMultiSelect | paSortList | paReadOnly);
}

}  // namespace
}  // namespace vyn
