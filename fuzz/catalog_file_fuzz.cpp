// catalog_file_fuzz.cpp - libFuzzer entry point for the catalog's data files:
// the bytes read as the file of every catalog table (each made as the data
// container makes it, the sample's antenna sizes registered), as the
// obsolete-parts table, and as the options file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <catalog/catalog_set.h>
#include <catalog/options_data.h>
#include <catalog/record_text.h>
#include <container/data_container.h>
#include <framework/persist/list_component.h>
#include <lom/obsolete_parts.h>

#include "fuzz_app.h"

namespace {

using namespace vyn;

/// Loads the component's file and reads every record's texts.
void loadAndRead(TYARVBaseListComponent& list) {
    // Load never raises: what it cannot read goes to OnLoadError.
    list.OnLoadError.set([](TObject*, const std::string&) {});
    list.Load();
    if (TYARVObjectList* records = list.GetList())
        for (int i = 0; i < records->Count(); ++i) (void)publishedTexts(records->Items(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzing folder starts every layer; the container loads the sample's sizes table.
    fuzz::fuzzContainer();
    static const std::string file = fuzz::fuzzAppFolder() + "data/input.dat";
    fuzz::writeInput(file, data, size);
    fuzz::clearPlatform();

    for (TCatalogComponentSpec spec : catalogComponentSpecs()) {
        spec.FileName = "input.dat";
        std::unique_ptr<TComponent> component(createCatalogComponent(nullptr, spec));
        if (auto* list = as<TYARVBaseListComponent>(component.get())) loadAndRead(*list);
        // The options file is read when its component has finished loading.
        if (auto* options = as<TOptionsData>(component.get())) {
            for (const char* name : {"", "as37Meter", "zzz"}) (void)options->indexOfEntry(name);
            for (int i = 0; i < options->Count(); ++i) (void)options->Items(i)->FLines.Text();
        }
    }

    TObsoleteParts obsolete(nullptr);
    applyUsualSettings(obsolete);
    obsolete.SetDataPath(rpDefaultPath);
    obsolete.SetFileName("input.dat");
    loadAndRead(obsolete);
    return 0;
}
