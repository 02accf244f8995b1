// ini_file_fuzz.cpp - libFuzzer entry point for INI files: the sales contact's
// "SalesContact.INI" (objects in numbered sections) and, without it, its older
// single-object file; the explorer's "VynPlanner.INI"; the per-user settings
// file; and the INI text itself, which must read back as it was written.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <catalog/record_text.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/ini/ini_file.h>
#include <framework/ini/ini_sections.h>
#include <framework/persist/app_paths.h>
#include <framework/properties/string_list.h>
#include <lom/lom_startup.h>
#include <lom/sales_contact.h>
#include <rules/explorer_window_rules.h>

#include "fuzz_app.h"

namespace {

/// The component as the data container sets it up, read at the end of loading.
void readSalesContact() {
    using namespace vyn;
    auto info = std::make_unique<TSalesContactInformation>(nullptr);
    info->BeginLoading();
    info->SetPath("bin\\");
    info->SetFileName("SalesContact.dat");
    info->SetIniFileName("SalesContact.INI");
    info->Loaded();
    (void)publishedTexts(info->SalesContact());
    (void)publishedTexts(info->SalesEntity());
    std::string address;
    info->SalesEntity()->AddressText(address);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    static const bool started = [] {
        fuzz::fuzzAppFolder();
        startLom();
        return true;
    }();
    (void)started;
    fuzz::clearPlatform();
    const std::string bin = fuzz::fuzzAppFolder() + "bin/";
    const std::string contactIni = bin + "SalesContact.INI";
    const std::string contactOld = bin + "SalesContact.dat";

    fuzz::writeInput(contactIni, data, size);
    readSalesContact();
    DeleteFile(contactIni);
    fuzz::writeInput(contactOld, data, size);
    readSalesContact();
    DeleteFile(contactOld);

    fuzz::writeInput(TExplorerWindowRules::settingsFileName(), data, size);
    (void)TExplorerWindowRules::ReadSettings();

    const std::string registryFile = bin + "registry.ini";
    fuzz::writeInput(registryFile, data, size);
    {
        TFileRegistryStore store(registryFile);
        for (TRegistryPaths path : {rpCommonFiles, rpHTML, rpDesigner, rpPricing, rpDocuments, rpSupport})
            (void)store.readString(registryKey(path), "Path");
        (void)store.openKey("Software\\Kerrow", false);
    }

    // Written once, the text is in its stored form: reading and writing it
    // again changes nothing.
    TYARVINIFile ini(bin + "none.ini");
    ini.SetText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string once = ini.Text();
    TStringList names;
    ini.ReadSections(names);
    for (int i = 0; i < names.Count(); ++i) {
        TStringList lines;
        ini.ReadSectionValues(names.Strings(i), lines);
        TYARVSectionINIFile numbered(names.Strings(i), &ini);
        numbered.Extract();
        numbered.Flush();
    }
    TYARVINIFile again(bin + "none.ini");
    again.SetText(once);
    if (again.Text() != once) __builtin_trap();
    return 0;
}
