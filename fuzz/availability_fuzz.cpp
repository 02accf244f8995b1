// availability_fuzz.cpp - libFuzzer entry point for the availability-code table
// ("Avl_Code.dat"): the table loaded and prepared (its part and replacement
// expressions parsed and linked to an obsolete-parts table and the sample
// database), then the availability check of a quotation naming its parts,
// with a wizard that makes a choice on every record.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <container/data_container.h>
#include <datasets/availability.h>
#include <datasets/availability_wizard.h>
#include <datasets/datasets_startup.h>
#include <datasets/quote_dataset.h>
#include <framework/base/platform.h>
#include <lom/lom_node_data.h>
#include <lom/obsolete_parts.h>
#include <lom/quote_list.h>

#include "fuzz_app.h"

namespace {

using namespace vyn;

/// Chooses on every record: the option after the first one the record
/// offers (by its place in the list), one of its ticks undone, the first
/// original group; confirms when the wizard lets it.
class ChoosingWizard : public IAvailabilityWizardService {
public:
    int ShowModal(TAvailabilityWizardModel& wizard) override {
        for (int record = 0; record < 256; ++record) {
            wizard.Next();
            if (TGroupList* groups = wizard.Replacements().Groups(); groups && groups->Count() > 0) {
                const int g = (record + 1) % groups->Count();
                for (int i = 0; i < groups->Count(); ++i) (void)wizard.Replacements().HeaderText(i);
                wizard.Replacements().Press(g, true, -1);
                wizard.Replacements().Press(g, false, 0);
            }
            if (TGroupList* own = wizard.Original().Groups(); own && own->Count() > 0) {
                wizard.Original().Press(0, true, -1);
                (void)wizard.Original().OriginalTotal();
            }
            (void)wizard.ExternalNotes();
            if (!wizard.NextEnabled()) break;
        }
        return wizard.OKEnabled() ? mrOk : mrCancel;
    }
};

struct Tables {
    TObsoleteParts obsolete{nullptr};
    ChoosingWizard wizard;
    Tables() {
        startDatasets();
        // The obsolete parts the seed tables name (those of the explorer's test table among them).
        const char* const parts[][2] = {{"XF-18-OLD", "3400"}, {"XF-KIT-OLD", "260"}, {"MNT-OLD", "950"},
                                        {"PAD-OLD", "1900"},   {"OLD-A", "500"},      {"OLD-B", "100"}};
        for (const auto& p : parts) {
            auto* part = new TObsoletePart;
            part->SetPartNo(p[0]);
            part->SetDesc(std::string("obsolete ") + p[0]);
            part->SetCurrencyPrice(0, std::stod(p[1]));
            obsolete.Parts()->Add(part);
        }
        setAvailabilityWizardService(&wizard);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TDataContainer& container = fuzz::fuzzContainer();
    static Tables* tables = new Tables;
    static const std::string file = fuzz::fuzzAppFolder() + "data/Avl_Code.dat";
    static const std::string quoteFile = fuzz::fuzzAppFolder() + "quotes/avail.mzt";
    fuzz::writeInput(file, data, size);
    fuzz::clearPlatform();

    TAvailabilityCodes codes(nullptr);
    applyUsualSettings(codes);
    codes.SetDataPath(rpDefaultPath);
    codes.SetObsoleteParts(&tables->obsolete);
    codes.SetLOMData(container.LOMNodeData());
    try {
        codes.Load();
    } catch (const std::exception&) {
        return 0;
    }

    // A quotation of the parts the table names (at most 16), checked on loading.
    TQuoteDataset source(nullptr);
    const TAvailabilityCodeList& list = codes.Codes();
    for (int i = 0; i < list.Count() && i < 16; ++i) {
        const TAvailabilityCode* code = list.Items(i);
        if (!code || code->PartNum.empty()) continue;
        TLOMQuoteEntry* entry = source.QuoteList().AddNew();
        entry->SetPartNo(code->PartNum);
        entry->SetQuantity(2);
    }
    if (source.QuoteList().Count() == 0) return 0;
    source.SaveQuotationFile(quoteFile);
    TQuoteDataset checked(nullptr);
    checked.SetLOMNodeData(container.LOMNodeData());
    checked.SetAvailability(&codes);
    checked.SetCheckAvailability(true);
    checked.LoadQuotationFile(quoteFile);
    TLOMQuoteList& quote = checked.QuoteList();
    for (int i = 0; i < quote.Count(); ++i)
        if (TLOMQuoteEntry* entry = quote.Items(i)) (void)entry->Extended();
    return 0;
}
