// container_components.h - the data container's own small components: the
// process-wide number formats, a sorted string list and the settings of the
// two shared file dialogs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <framework/properties/object.h>
#include <framework/properties/string_list.h>

namespace vyn {

/// Holds number and currency formats; once loaded at run time with AutoSet on,
/// they become the process-wide formats. While designed it takes the current ones.
class TLocaleSaver : public TComponent {
    VYN_CLASS(TLocaleSaver)
public:
    explicit TLocaleSaver(TComponent* owner) : TComponent(owner) {}

    void Loaded() override;
    /// Copies the six formats into the process-wide settings.
    void apply() const;

    std::string FCurrencyString;
    /// 0: the currency string directly before the amount.
    std::uint8_t FCurrencyFormat = 0;
    /// 0: a negative amount in parentheses.
    std::uint8_t FNegCurrFormat = 0;
    char FThousandSeparator = ',';
    char FDecimalSeparator = '.';
    std::uint8_t FCurrencyDecimals = 2;
    bool FAutoSet = false;
};

/// Owns one string list, created sorted; a line already present is not added again.
class TStringContainer : public TComponent {
    VYN_CLASS(TStringContainer)
public:
    explicit TStringContainer(TComponent* owner);

    TStringList& Strings() const { return *FStrings; }
    /// Copies the lines.
    void SetStrings(TStrings* value);
    bool Sorted() const { return FStrings->Sorted(); }
    void SetSorted(bool on) { FStrings->SetSorted(on); }

private:
    std::unique_ptr<TStringList> FStrings;
};

/// The settings of a shared file dialog, kept as data for the window that shows it.
/// Options are the dialog's flags by name ("ofOverwritePrompt", "ofHideReadOnly", ...).
class TFileDialogSettings : public TComponent {
    VYN_CLASS(TFileDialogSettings)
public:
    explicit TFileDialogSettings(TComponent* owner) : TComponent(owner) {}

    std::string FDefaultExt;
    /// "(description)|masks|..." pairs; callers overwrite it before each use.
    std::string FFilter;
    int FFilterIndex = 1;
    /// Comma-separated option names.
    std::string FOptions;
    /// Whether the dialog saves (else it opens).
    bool FSave = false;
};

}  // namespace vyn
