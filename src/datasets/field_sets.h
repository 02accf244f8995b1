// field_sets.h - the field sets that the data container and the wizard declare
// for their datasets (bound by name to the published properties).
//
//   quoteDataset.SetFieldSet(QuoteFieldSet());
#pragma once

#include <vector>

#include <datasets/field.h>

namespace vyn {

/// `QuoteDataset1` of the data container and of the wizard.
std::vector<TFieldDef> QuoteFieldSet();
/// `ReportDataset`: the quote fields without Price, Extended and Total, with
/// TotalCost as currency, followed by the report's own fields.
std::vector<TFieldDef> ReportFieldSet();
/// `SalesContactInfo`: twelve required texts of 128 characters.
std::vector<TFieldDef> SalesContactFieldSet();
/// `ContactInfoDataset` declares none: its fields are the contact
/// information's published properties.
std::vector<TFieldDef> ContactFieldSet();
/// The wizard's `ContactInfo`: the customer's contact fields, all required.
std::vector<TFieldDef> WizardContactFieldSet();

}  // namespace vyn
