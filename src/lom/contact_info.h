// contact_info.h - the customer contact of a quotation, lists of them, and the
// site information record that streams may name.
#pragma once

#include <string>

#include <framework/base/datetime.h>
#include <framework/persist/persistent.h>

namespace vyn {

/// Stored except PageCount; ValidDate is the moment of creation or clearing.
class TContactInformation : public TYarvPersistent {
    VYN_CLASS(TContactInformation)
public:
    TContactInformation();
    void Assign(const TPersistent* source) override;
    /// Empties every text; ValidDate becomes now and PageCount -1.
    void Clear() override;

    std::string Contact, CompanyName, JobNumber, ProposalNumber, Address1, Address2, City, State, Country;
    TDateTime ValidDate = 0;
    std::string IncoTerms, PaymentTerms, ZipCode;
    int PageCount = -1;
    std::string Phone, Fax, Title;
};

class TContactInformationList : public TYarvPersistList {
    VYN_CLASS(TContactInformationList)
public:
    explicit TContactInformationList(bool ownsItems = true) : TYarvPersistList(ownsItems) {}
    TContactInformation* Items(int index) const { return ItemAs<TContactInformation>(index); }
};

/// A site's address record; all texts, all stored.
class TQuarnSiteInformation : public TYarvPersistent {
    VYN_CLASS(TQuarnSiteInformation)
public:
    void Assign(const TPersistent* source) override;
    void Clear() override;

    std::string CompanyName, Author, SiteName, SiteNumber, SpecialInstructions, Address1, Address2, City, Zip,
        Phone, Fax, State, Country;
};

}  // namespace vyn
