// data_container.cpp - the data container's components, their settings and wiring.
#include <container/data_container.h>

#include <map>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/catalog_set.h>
#include <catalog/description_tables.h>
#include <catalog/options_data.h>
#include <container/container_components.h>
#include <datasets/attach_dataset.h>
#include <datasets/data_source.h>
#include <datasets/field_sets.h>
#include <datasets/quote_dataset.h>
#include <framework/base/format.h>
#include <lom/add_charges.h>
#include <lom/lom_node_data.h>
#include <lom/quote_list.h>
#include <lom/sales_contact.h>
#include <planner/planner_controller.h>

namespace vyn {

// Builds the shared data container: every component is created in a fixed order and given its name
// and settings. The components are then wired to each other, and only after that told they have
// loaded; then the list controller loads the catalog lists. Catalog tables are created by name
// from the catalog component specs. The other components go through make, which puts each in its
// loading state and records it in pending. Reference setters run after the last component exists,
// then Loaded is called on pending in creation order. The remaining functions build the splash and
// error texts.
VYN_IMPLEMENT_CLASS(TDataContainer, TComponent) {}

namespace {

const char* const kSaveFilter =
    "(Supported Files *.mzt, *.uvk, *.ozw)|*.mzt;*.uvk|(Kerrow Quotation File *.mzt)|*.mzt|"
    "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*";
const char* const kOpenFilter =
    "(Supported Files *.mzt, *.uvk)|*.mzt;*.uvk|(Kerrow Quotation File *.mzt)|*.mzt|"
    "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*";

/// A component in its loading state with its name; Loaded comes when all exist.
template <class T> T* make(TComponent* owner, const char* name, std::vector<TComponent*>& pending) {
    auto* c = new T(owner);
    c->BeginLoading();
    c->SetName(name);
    // The constructor later calls Loaded on the entries of pending in the order they are pushed
    // here, which is creation order.
    pending.push_back(c);
    return c;
}

// Shared by the quote and report datasets, which differ only in their field set; both read from
// the same product database.
void setUpQuoteDataset(TQuoteDataset& ds, TLOMNodeData* db, std::vector<TFieldDef> fields) {
    ds.SetDelimiter('\0');
    ds.SetStringWidth(300);
    ds.SetMakeCopies(true);
    ds.SetCheckAvailability(false);
    ds.SetLOMNodeData(db);
    ds.SetFieldSet(std::move(fields));
}

/// The selling company printed on quotations until the user enters another.
void setMakersOwnCompany(TCompanyContact& entity) {
    entity.CompanyName = "Kerrow Antenna Systems";
    entity.Address1 = "2400 Meridian Parkway";
    entity.City = "Dayton";
    entity.State = "OH";
    entity.Country = "USA";
    entity.ZipCode = "45402";
    entity.Phone = "(937) 555-0140";
}

}  // namespace

TDataContainer::TDataContainer(TComponent* owner, TListStartLoad onListStart, TListStatus onStatus)
    : TComponent(owner) {
    SetName("DataContainer");
    RegisterGlobalComponent(this);

    // Specs are keyed by name for table(); at() throws std::out_of_range for a name not in
    // catalogComponentSpecs, which stops construction.
    std::map<std::string, const TCatalogComponentSpec*> specs;
    for (const TCatalogComponentSpec& spec : catalogComponentSpecs()) specs[spec.Name] = &spec;
    // Tables made this way are never added to pending, so this constructor never calls Loaded on
    // them.
    auto table = [&](const char* name) { return createCatalogComponent(this, *specs.at(name)); };
    std::vector<TComponent*> pending;

    // The components in the container's own order: files and the component table
    // list them so, and each is loaded after the ones before it.
    auto* locale = make<TLocaleSaver>(this, "LocaleSaver1", pending);
    // Apart from the currency string and AutoSet, these repeat the member defaults; AutoSet on
    // makes the Loaded call below apply them.
    locale->FCurrencyString = "$";
    locale->FCurrencyFormat = 0;
    locale->FNegCurrFormat = 0;
    locale->FThousandSeparator = ',';
    locale->FDecimalSeparator = '.';
    locale->FCurrencyDecimals = 2;
    locale->FAutoSet = true;
    // The formats apply as soon as the locale saver is loaded, before any file is read.
    locale->Loaded();
    // Removing the locale saver from pending keeps the final loop from calling its Loaded a second
    // time.
    pending.pop_back();

    table("AntennaSizesData1");
    table("MotorData1");
    table("AntennaData1");
    table("AxisPolKitData1");
    table("DescData1");
    table("FeedData1");
    FLOMNodeData = make<TLOMNodeData>(this, "LOMNodeData1", pending);
    applyDataContainerSettings(*FLOMNodeData);
    table("DescParts1");
    FQuoteDataset = make<TQuoteDataset>(this, "QuoteDataset1", pending);
    setUpQuoteDataset(*FQuoteDataset, FLOMNodeData, QuoteFieldSet());
    auto* quoteSource = make<TDataSource>(this, "QuoteDataSource", pending);
    FSaveDialog = make<TFileDialogSettings>(this, "SaveDialog1", pending);
    // Only the save dialog sets FSave; the open dialog keeps false and so opens.
    FSaveDialog->FSave = true;
    FSaveDialog->FDefaultExt = "jqv";
    FSaveDialog->FFilter = kSaveFilter;
    FSaveDialog->FOptions = "ofOverwritePrompt,ofHideReadOnly,ofPathMustExist,ofEnableSizing";
    FOpenDialog = make<TFileDialogSettings>(this, "OpenDialog1", pending);
    FOpenDialog->FDefaultExt = "jqv";
    FOpenDialog->FFilter = kOpenFilter;
    // The open dialog starts at filter index 0, while the save dialog keeps the default of 1.
    FOpenDialog->FFilterIndex = 0;
    FOpenDialog->FOptions = "ofHideReadOnly,ofPathMustExist,ofFileMustExist,ofEnableSizing";
    table("OptionsData1");
    table("MotorAccess1");
    table("ImageInfo1");
    auto* charges = make<TAddChargesData>(this, "AddChargesData1", pending);
    applyDataContainerSettings(*charges, FLOMNodeData);
    auto* strings = make<TStringContainer>(this, "StringContainer1", pending);
    // The list was already sorted by its constructor. Sorting keeps the four group names in order
    // whatever order they are added in, and a repeated name would be dropped.
    strings->SetSorted(true);
    for (const char* group : {"Antenna Components", "Feed Components", "Motorization Components",
                              "Optional Components"})
        strings->Strings().Add(group);
    table("FeedHeatData1");
    table("AntennaMounts1");
    table("STDOptions1");
    table("STDSpares1");
    table("IFLCableData1");
    table("DehydratorData1");
    FPlanner = make<TVynPlannerController2>(this, "VynPlannerController21", pending);
    FSalesContactInformation = make<TSalesContactInformation>(this, "SalesContactInformation1", pending);
    setMakersOwnCompany(*FSalesContactInformation->SalesEntity());
    FSalesContactInformation->SetPath("bin\\");
    FSalesContactInformation->SetFileName("SalesContact.dat");
    FSalesContactInformation->SetIniFileName("SalesContact.INI");
    auto* salesInfo = make<TAttachPropDataSet>(this, "SalesContactInfo", pending);
    salesInfo->SetDelimiter('\0');
    salesInfo->SetStringWidth(128);
    // The dataset's fields are read from the SalesContact property of the sales contact component
    // created just above.
    salesInfo->AttachClass().SetComponent(FSalesContactInformation);
    salesInfo->AttachClass().SetProp("SalesContact");
    salesInfo->SetFieldSet(SalesContactFieldSet());
    table("TypeApprovedData1");
    FReportDataset = make<TQuoteDataset>(this, "ReportDataset", pending);
    setUpQuoteDataset(*FReportDataset, FLOMNodeData, ReportFieldSet());
    auto* contactSource = make<TDataSource>(this, "ContactDataSource", pending);
    auto* reportSource = make<TDataSource>(this, "ReportDatasource", pending);
    auto* salesSource = make<TDataSource>(this, "SalesContactDatasource", pending);
    auto* contactInfo = make<TAttachPropDataSet>(this, "ContactInfoDataset", pending);
    contactInfo->SetDelimiter('\0');
    contactInfo->SetStringWidth(300);
    // The contact dataset is attached to the report dataset, not the quote dataset, through the
    // property named QuoteList.ContactInfo.
    contactInfo->AttachClass().SetComponent(FReportDataset);
    contactInfo->AttachClass().SetProp("QuoteList.ContactInfo");
    contactInfo->SetFieldSet(ContactFieldSet());
    table("HotAirDeIceData1");
    table("SnowShieldsData1");
    table("AntiIceData1");
    FListController = make<TYARVListController>(this, "YARVListController1", pending);
    // Loading on the calling thread is what lets the constructor return only after each list has
    // loaded or failed.
    FListController->SetMultiThreaded(false);
    table("FeedImages1");
    table("AntennaIFLData1");

    // References, resolved once every component exists.
    FQuoteDataset->SetAddCharges(charges);
    quoteSource->SetDataSet(FQuoteDataset);
    contactSource->SetDataSet(contactInfo);
    reportSource->SetDataSet(FReportDataset);
    salesSource->SetDataSet(salesInfo);
    FPlanner->SetQuoteDataSet(FQuoteDataset);
    FPlanner->SetDestinationQDS(FQuoteDataset);
    // Tables() looks the tables up by name at this point, so every table created above is already
    // there to be linked.
    LinkPlannerTables(*FPlanner, Tables(), TPlannerLinks::MainWindow);
    // By now every reference is set, so each component's Loaded sees its links in place.
    for (TComponent* c : pending) c->Loaded();

    // The handlers are set just before LoadLists, so they receive the start and status of every
    // list.
    FListController->OnStatus = onStatus;
    FListController->OnListStart = onListStart;
    FListController->LoadLists();
}

TDataContainer::~TDataContainer() {
    // Unregistering first means the container's name no longer resolves to it while its components
    // are destroyed.
    UnregisterGlobalComponent(this);
    // Every component must still be able to tell the others it goes.
    DestroyComponents();
}

std::string listStartText(const std::string& fileName, int fileNo, int files) {
    // For example, a fileName of parts.dat, fileNo 2 and files 5 give: Loading : "parts.dat"  File
    // 2 of 5.
    return Format("Loading : \"%0s\"  File %0d of %0d", {fileName, fileNo, files});
}

// A count of zero or less gives 0 rather than dividing by zero; 7 of 9 gives 700 / 9 = 77.
int listStatusPercent(int number, int count) { return count > 0 ? number * 100 / count : 0; }

std::string loadErrorHeading() {
    // The heading ends with CR LF, so the error lines that follow it start on a new line.
    return Format("The following error(s) occured during initialization.  \r\n%0s will not able to operate correctly.",
                  {std::string(kApplicationTitle)});
}

}  // namespace vyn
