// quotation_file_fuzz.cpp - libFuzzer entry point for quotation files (.mzt):
// the explorer's Open LOM on the data container's quote dataset, the preview's
// preparation, Save LOM and reading the saved file back; then the file as
// `vyn quote show` reads it, into a quote list of its own.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <catalog/record_text.h>
#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <lom/quote_list.h>
#include <rules/explorer_window_rules.h>

#include "fuzz_app.h"

namespace {

/// Every figure and text a view of the quotation shows.
void readEverything(vyn::TLOMQuoteList& quote) {
    (void)vyn::publishedTexts(&quote);
    (void)vyn::publishedTexts(&quote.ContactInfo());
    for (int i = 0; i < quote.Count(); ++i) {
        vyn::TLOMQuoteEntry* entry = quote.Items(i);
        if (!entry) continue;
        (void)vyn::publishedTexts(entry);
        (void)entry->GetPartNo();
        (void)entry->GetPrice();
        (void)entry->Extended();
        (void)entry->GetExtendedPrice();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    TDataContainer& container = fuzz::fuzzContainer();
    static const std::string file = fuzz::fuzzAppFolder() + "quotes/input.mzt";
    static const std::string saved = fuzz::fuzzAppFolder() + "quotes/saved.mzt";
    fuzz::writeInput(file, data, size);
    fuzz::clearPlatform();

    TExplorerWindowRules explorer(container);
    bool opened = false;
    try {
        opened = explorer.OpenLOMFile(file);
    } catch (const std::exception&) {
    }
    if (opened) {
        TQuoteDataset& quotes = explorer.Quotes();
        explorer.Start();
        (void)explorer.AddToGroupItems();
        quotes.RefreshDiscounts();
        explorer.PreparePreview();
        readEverything(quotes.QuoteList());
        // Save LOM writes what was read; it must read back whole.
        const int count = quotes.QuoteList().Count();
        explorer.SaveLOMTo(saved);
        TLOMQuoteList back;
        try {
            back.LoadFromFile(saved);
        } catch (const std::exception&) {
            __builtin_trap();
        }
        if (back.Count() != count) __builtin_trap();
    }
    explorer.ClearLOM();

    try {
        TLOMQuoteList quote;
        quote.LoadFromFile(file);
        readEverything(quote);
    } catch (const std::exception&) {
    }
    return 0;
}
