// part_props.h - TPartProps: the header line of a data file bound to the
// properties of its record class, and the step that applies one record line.
#pragma once

#include <memory>
#include <string>

#include <framework/persist/part_strings.h>
#include <framework/properties/component_editor.h>

namespace vyn {

/// The field names of a header line; each name carries, as its object, the
/// property editor of the record class's property of that name (ignoring case),
/// or none when the column is not bound. Record lines are applied to a
/// prototype record through those editors.
class TPartProps : public TPartStrings {
    VYN_CLASS(TPartProps)
public:
    /// `strict`: an unknown field name or a rejected value raises (data files always are).
    TPartProps(const TClass* recordClass, bool strict);
    ~TPartProps() override;

    /// Creates the prototype and its editor, splits `line` into the field names
    /// and binds them. Raises EInvalidFieldName "Invalid Field Name - Field \"%0s\""
    /// for a strict header with an unknown name.
    void readHeader(const std::string& line);
    /// Applies one record line to the prototype; answers whether the line was a
    /// record. Blank lines and lines starting with one of "#;[^`{~" are not.
    /// A strict header raises EInvalidFieldValue "Invalid Field Value \"%0s\" = \"%0s\""
    /// when an editor rejects a value.
    virtual bool applyLine(const std::string& line);

    virtual void CreatePrototype();
    /// The editor bound to field `index`; null when unbound or out of range.
    virtual TRTTIPropertyEditor* EditorAt(int index) const;
    virtual void BindFields();

    const TClass* RecordClass() const { return recordClass_; }
    bool Strict() const { return strict_; }
    TPersistent* Prototype() const { return prototype_.get(); }

protected:
    /// The editor of the record property named `name` (ignoring case); null when none.
    TRTTIPropertyEditor* findEditor(const std::string& name) const;

private:
    const TClass* recordClass_;
    bool strict_;
    std::unique_ptr<TPersistent> prototype_;
    std::unique_ptr<TComponentPropertyEditor> editor_;
    TPartStrings values_;
};

/// A header whose columns are limited to a list of permitted field names
/// (compared as that list compares); other columns are ignored.
class TNoExceptPartProps : public TPartProps {
    VYN_CLASS(TNoExceptPartProps)
public:
    TNoExceptPartProps(const TClass* recordClass, bool strict, const TStrings& permitted);

    void BindFields() override;
    TStringList& Permitted() { return permitted_; }

private:
    TStringList permitted_;
};

}  // namespace vyn
