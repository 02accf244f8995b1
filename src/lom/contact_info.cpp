// contact_info.cpp - customer contact and site information records.
#include <lom/contact_info.h>

#include <framework/properties/assign_published.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TContactInformation, TYarvPersistent) {
    using C = TContactInformation;
    b.field("Contact", &C::Contact);
    b.field("CompanyName", &C::CompanyName);
    b.field("JobNumber", &C::JobNumber);
    b.field("ProposalNumber", &C::ProposalNumber);
    b.field("Address1", &C::Address1);
    b.field("Address2", &C::Address2);
    b.field("City", &C::City);
    b.field("State", &C::State);
    b.field("Country", &C::Country);
    // ValidDate is registered with an explicit date type descriptor rather than as a plain number.
    b.field("ValidDate", &C::ValidDate, ti::TDateTime());
    b.field("IncoTerms", &C::IncoTerms);
    b.field("PaymentTerms", &C::PaymentTerms);
    b.field("ZipCode", &C::ZipCode);
    // PageCount is registered but marked not stored, so it is left out of streams; Clear still
    // resets it to -1.
    b.field("PageCount", &C::PageCount).stored(false);
    b.field("Phone", &C::Phone);
    b.field("Fax", &C::Fax);
    b.field("Title", &C::Title);
}

// The member default of 0 is replaced, so a new record carries its creation moment.
TContactInformation::TContactInformation() : ValidDate(Now()) {}

void TContactInformation::Assign(const TPersistent* source) {
    // When AssignPublished does not handle the source it returns false, and the base class Assign
    // decides instead.
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

void TContactInformation::Clear() {
    // This hand-kept list must name every text member; a text member left out would keep its value
    // across Clear.
    for (std::string* s : {&Contact, &CompanyName, &JobNumber, &ProposalNumber, &Address1, &Address2, &City, &State,
                           &Country, &IncoTerms, &PaymentTerms, &ZipCode, &Phone, &Fax, &Title})
        s->clear();
    ValidDate = Now();
    PageCount = -1;
}

VYN_IMPLEMENT_CLASS(TContactInformationList, TYarvPersistList) {}

VYN_IMPLEMENT_CLASS(TQuarnSiteInformation, TYarvPersistent) {
    using S = TQuarnSiteInformation;
    b.field("CompanyName", &S::CompanyName);
    b.field("Author", &S::Author);
    b.field("SiteName", &S::SiteName);
    b.field("SiteNumber", &S::SiteNumber);
    b.field("SpecialInstructions", &S::SpecialInstructions);
    b.field("Address1", &S::Address1);
    b.field("Address2", &S::Address2);
    b.field("City", &S::City);
    b.field("Zip", &S::Zip);
    b.field("Phone", &S::Phone);
    b.field("Fax", &S::Fax);
    b.field("State", &S::State);
    b.field("Country", &S::Country);
}

void TQuarnSiteInformation::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

void TQuarnSiteInformation::Clear() {
    // Unlike the contact record, this record resets through the shared published-field helper,
    // with no hand-kept list.
    ResetPublished(*this);
}

}  // namespace vyn
