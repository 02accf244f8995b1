// data_container_test.cpp - the data container: its components in order with
// their settings, the loading of the 23 lists with progress and load errors,
// and the process-wide number formats.
#include <container/data_container.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_tables.h>
#include <container/container_components.h>
#include <datasets/attach_dataset.h>
#include <datasets/data_source.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <lom/add_charges.h>
#include <lom/lom_node_data.h>
#include <lom/sales_contact.h>
#include <planner/planner_controller.h>

#include "framework/base/temp_folder.h"

namespace vyn {
namespace {

namespace fs = std::filesystem;

// Each test gets its own copy of the sample data folder in a temporary folder, with the recording
// platform installed and the framework paths aimed at that copy. The fixture also records every
// list-start callback and counts the status callbacks that the container makes while it loads.
class DataContainerTest : public ::testing::Test {
protected:
    // setPlatform answers the platform it replaces, which the destructor puts back. platform_ is
    // declared before previous_, so it already exists when its address is taken here.
    DataContainerTest() : previous_(setPlatform(&platform_)) {
        fs::create_directories(folder_.path() + "app");
        // The sample data is copied again for each test, so tests that overwrite or remove a list
        // file cannot affect one another.
        fs::copy(std::string(VYN_SOURCE_DIR) + "/sample/data", folder_.path() + "app/data",
                 fs::copy_options::recursive);
        root_ = folder_.path() + "app/";
        // root_ ends with a slash, and write() and the error checks build paths from it. The paths
        // must be set before any container is created, because creation reads the lists at once.
        initFrameworkPaths(root_);
    }
    ~DataContainerTest() override {
        // Creating a container overwrites the process-wide number formats, as
        // NumbersReadWithTheContainersFormats shows, so they are put back to their defaults before
        // the next test runs.
        resetFormatSettings();
        setPlatform(previous_);
    }

    // This replaces one list file in the copied data folder. It only has an effect when it is
    // called before create(), because the container reads its lists while it is being constructed.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ + "data/" + name, std::ios::binary) << text;
    }

    // Holds the three arguments of one list-start callback. The defaulted == lets the whole
    // recorded vector be compared with an expected one in a single check.
    struct Start {
        std::string file;
        int no, files;
        bool operator==(const Start&) const = default;
    };
    std::vector<Start> starts_;
    // All loading happens inside this constructor, so starts_, statusCalls_ and LoadErrors() are
    // already complete when create() returns. The callbacks capture this, so the fixture must
    // outlive the container, which every test here ensures.
    std::unique_ptr<TDataContainer> create() {
        return std::make_unique<TDataContainer>(
            nullptr, TListStartLoad([this](const std::string& f, int no, int n) { starts_.push_back({f, no, n}); }),
            TListStatus([this](int number, int count) { ++statusCalls_; }));
    }

    TRecordingPlatform platform_;
    IPlatformServices* previous_;
    testing::TempFolder folder_;
    std::string root_;
    int statusCalls_ = 0;
};

// Components are read by index, and each is written as "Name:ClassName". Both the order and the
// duplicated class names, such as the several TDataSource and TQuoteDataset entries, are part of
// what is checked.
TEST_F(DataContainerTest, ComponentsInTheirOrder) {
    auto container = create();
    std::vector<std::string> names;
    for (int i = 0; i < container->ComponentCount(); ++i)
        names.push_back(container->Components(i)->Name() + ":" + container->Components(i)->ClassName());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "LocaleSaver1:TLocaleSaver",
                         "AntennaSizesData1:TAntennaSizesData",
                         "MotorData1:TMotorData",
                         "AntennaData1:TAntennaData",
                         "AxisPolKitData1:TAxisPolKitData",
                         "DescData1:TDescData",
                         "FeedData1:TFeedData",
                         "LOMNodeData1:TLOMNodeData",
                         "DescParts1:TDescParts",
                         "QuoteDataset1:TQuoteDataset",
                         "QuoteDataSource:TDataSource",
                         "SaveDialog1:TFileDialogSettings",
                         "OpenDialog1:TFileDialogSettings",
                         "OptionsData1:TOptionsData",
                         "MotorAccess1:TMotorAccess",
                         "ImageInfo1:TImageInfo",
                         "AddChargesData1:TAddChargesData",
                         "StringContainer1:TStringContainer",
                         "FeedHeatData1:TFeedHeatData",
                         "AntennaMounts1:TAntennaMounts",
                         "STDOptions1:TSTDOptions",
                         "STDSpares1:TSTDSpares",
                         "IFLCableData1:TIFLCableData",
                         "DehydratorData1:TDehydratorData",
                         "VynPlannerController21:TVynPlannerController2",
                         "SalesContactInformation1:TSalesContactInformation",
                         "SalesContactInfo:TAttachPropDataSet",
                         "TypeApprovedData1:TTypeApprovedData",
                         "ReportDataset:TQuoteDataset",
                         "ContactDataSource:TDataSource",
                         "ReportDatasource:TDataSource",
                         "SalesContactDatasource:TDataSource",
                         "ContactInfoDataset:TAttachPropDataSet",
                         "HotAirDeIceData1:THotAirDeIceData",
                         "SnowShieldsData1:TSnowShieldsData",
                         "AntiIceData1:TAntiIceData",
                         "YARVListController1:TYARVListController",
                         "FeedImages1:TFeedImages",
                         "AntennaIFLData1:TAntennaIFLData",
                     }));
    // While it exists the container is registered globally under "DataContainer", and destroying
    // it removes that registration.
    EXPECT_EQ(FindGlobalComponent("DataContainer"), container.get());
    container.reset();
    EXPECT_EQ(FindGlobalComponent("DataContainer"), nullptr);
}

TEST_F(DataContainerTest, LoadsTheTwentyThreeListsInOrder) {
    auto container = create();
    EXPECT_EQ(container->LoadErrors().Count(), 0);
    // These are the list files in the order the container loads them. OptionsData1 has no file
    // here, yet it still ends up with entries.
    const char* files[] = {"Antenna_Sizes.dat", "motors.dat",       "Antennas.dat",      "Axis_pol_kits.dat",
                           "DescList.dat",      "Feeds.dat",        "M_lom.dat",         "DescPart.dat",
                           "MotorAccess.dat",   "images.dat",       "Add_Charges.dat",   "FeedHeat.dat",
                           "Ant_Mount.dat",     "STD_Options.dat",  "STD_Spares.dat",    "IFL_Cable.dat",
                           "Dehydrators.dat",   "typeapproved.dat", "HotAir_DeIce.dat",  "SnowShields.dat",
                           "Anti_Ice.dat",      "feedimages.dat",   "ant_ifl.dat"};
    std::vector<Start> expected;
    // Each file is expected once, numbered from 1 and with a total of 23: {"Antenna_Sizes.dat", 1,
    // 23} first and {"ant_ifl.dat", 23, 23} last.
    for (int i = 0; i < 23; ++i) expected.push_back({files[i], i + 1, 23});
    EXPECT_EQ(starts_, expected);
    EXPECT_GT(statusCalls_, 0);
    EXPECT_GT(container->component<TFeedData>("FeedData1")->List()->Count(), 0);
    EXPECT_GT(container->LOMNodeData()->Parts().Count(), 0);
    EXPECT_GT(container->component<TOptionsData>("OptionsData1")->Count(), 0);  // loads itself
}

TEST_F(DataContainerTest, AMissingListIsNoError) {
    // A list whose file is absent loads as an empty list and records no load error.
    fs::remove(root_ + "data/Feeds.dat");
    auto container = create();
    EXPECT_EQ(container->LoadErrors().Count(), 0);
    EXPECT_EQ(container->component<TFeedData>("FeedData1")->List()->Count(), 0);
}

TEST_F(DataContainerTest, MalformedListsAreReportedInLoadingOrder) {
    // The header line is valid, but the record "Warp" does not fit its column. In Dehydrators.dat
    // it is the header itself that names an unknown column.
    write("motors.dat", "Size|MotorSpeed|Voltage|PartNo\r\nx|x|x|x\r\n1.2 Meter Tamsel|Warp|208|M-1\r\n");
    write("Dehydrators.dat", "NoSuchColumn|Other\r\nx|x\r\nA|B\r\n");
    auto container = create();
    const TStringList& errors = container->LoadErrors();
    ASSERT_EQ(errors.Count(), 2);
    // The errors follow the loading order, motors second and dehydrators seventeenth, and each one
    // carries the component whose list failed as its object.
    EXPECT_EQ(errors.Objects(0), container->component<TComponent>("MotorData1"));
    EXPECT_EQ(errors.Objects(1), container->component<TComponent>("DehydratorData1"));
    EXPECT_FALSE(errors.Strings(0).empty());
    // A failing list does not stop the loading: all 23 start callbacks still arrive.
    EXPECT_EQ(starts_.size(), 23u);  // the other lists still load
}

TEST_F(DataContainerTest, NumbersReadWithTheContainersFormats) {
    // The separators are set to comma-decimal values before creation. The file's "1.5" still reads
    // as 1.5 because creation installs the container's own formats first.
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    FormatSettings().CurrencyString = "EUR";
    write("Add_Charges.dat", "SourcePart|AddPart|Description|Price\r\na|b|c|d\r\nP-1|C-1|Charge|1.5\r\n");
    auto container = create();
    ASSERT_EQ(container->LoadErrors().Count(), 0);
    auto* charges = container->component<TAddChargesData>("AddChargesData1")->Charges();
    ASSERT_EQ(charges->Count(), 1);
    EXPECT_DOUBLE_EQ(charges->Items(0)->Price, 1.5);
    // After creation the process keeps the container's formats, which are '.', ',', "$", 2
    // decimals and negative format 0.
    EXPECT_EQ(FormatSettings().DecimalSeparator, '.');
    EXPECT_EQ(FormatSettings().ThousandSeparator, ',');
    EXPECT_EQ(FormatSettings().CurrencyString, "$");
    EXPECT_EQ(FormatSettings().CurrencyDecimals, 2);
    EXPECT_EQ(FormatSettings().NegCurrFormat, 0);
}

TEST_F(DataContainerTest, TheControllersWiring) {
    auto container = create();
    TVynPlannerController2& p = *container->Planner();
    EXPECT_EQ(p.QuoteDataSet(), container->QuoteDataset());
    EXPECT_EQ(p.DestinationQDS(), container->QuoteDataset());
    EXPECT_EQ(p.GetLOMData(), container->LOMNodeData());
    EXPECT_EQ(p.FeedData(), container->component<TFeedData>("FeedData1"));
    TStringList missing;
    // Five data connections are left unset by the container, so the check answers false and lists
    // one line for each, with CRLF endings and in this order.
    EXPECT_FALSE(p.CheckDataConnections(missing));
    EXPECT_EQ(missing.Text(), "No Data Connection for Type Approved Data\r\n"
                              "No Data Connection for Hot Air Deice\r\n"
                              "No Data Connection for Icing Data\r\n"
                              "No Data Connection for Snow Shields\r\n"
                              "No Data Connection for Ant I F L\r\n");
    EXPECT_EQ(container->QuoteDataset()->AddCharges(), container->component<TAddChargesData>("AddChargesData1"));
    // Only the quote dataset is linked to the add-charges data. The report dataset has none and a
    // string width of 300.
    EXPECT_EQ(container->ReportDataset()->AddCharges(), nullptr);
    EXPECT_EQ(container->ReportDataset()->StringWidth(), 300);
    EXPECT_EQ(container->component<TDataSource>("ReportDatasource")->DataSet(), container->ReportDataset());
    auto* contact = container->component<TAttachPropDataSet>("ContactInfoDataset");
    EXPECT_EQ(contact->AttachedObject(), &container->ReportDataset()->QuoteList().ContactInfo());
    EXPECT_EQ(container->LOMNodeData()->RootName(), "Vyn List of Materials");
}

TEST_F(DataContainerTest, SharedDialogsAndGroups) {
    auto container = create();
    EXPECT_EQ(container->SaveDialog()->FDefaultExt, "jqv");
    EXPECT_EQ(container->SaveDialog()->FFilter,
              "(Supported Files *.mzt, *.uvk, *.ozw)|*.mzt;*.uvk|(Kerrow Quotation File *.mzt)|*.mzt|"
              "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*");
    EXPECT_EQ(container->OpenDialog()->FFilterIndex, 0);
    auto* groups = container->component<TStringContainer>("StringContainer1");
    // "Feed Components" is already in the container, so adding it again leaves one copy. The text
    // shows the list kept sorted, with the new "Added Components" placed first among the five.
    groups->Strings().Add("Feed Components");
    groups->Strings().Add("Added Components");
    EXPECT_EQ(groups->Strings().Text(), "Added Components\r\nAntenna Components\r\nFeed Components\r\n"
                                        "Motorization Components\r\nOptional Components\r\n");
}

TEST_F(DataContainerTest, SalesContactInformationAndItsDataset) {
    auto container = create();
    auto* info = container->component<TSalesContactInformation>("SalesContactInformation1");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(container->SalesContactInformation(), info);
    // The stored path uses a backslash separator regardless of the platform running the test.
    EXPECT_EQ(info->Path(), "bin\\");
    EXPECT_EQ(info->FileName(), "SalesContact.dat");
    EXPECT_EQ(info->IniFileName(), "SalesContact.INI");
    EXPECT_FALSE(info->Modified());
    // The maker's own company until the user enters another; every address piece is set.
    const TCompanyContact& entity = *info->SalesEntity();
    // Each of these seven fields of the sales entity must be non-empty on a fresh container.
    for (const std::string* piece : {&entity.CompanyName, &entity.Address1, &entity.City, &entity.State,
                                     &entity.Country, &entity.ZipCode, &entity.Phone})
        EXPECT_FALSE(piece->empty());
    EXPECT_EQ(info->SalesContact()->Contact, "");
    auto* dataset = container->component<TAttachPropDataSet>("SalesContactInfo");
    // The dataset is bound to the "SalesContact" property of the information component and shows
    // that component's SalesContact object.
    EXPECT_EQ(dataset->AttachClass().Component(), info);
    EXPECT_EQ(dataset->AttachClass().Prop(), "SalesContact");
    EXPECT_EQ(dataset->AttachedObject(), info->SalesContact());
    EXPECT_EQ(container->component<TDataSource>("SalesContactDatasource")->DataSet(), dataset);
    EXPECT_EQ(GetClass("TSalesContact"), TSalesContact::StaticClass());
}

TEST_F(DataContainerTest, SalesContactReadAtStartAndWrittenAtExitWhenEdited) {
    TSalesContact saved;
    saved.Contact = "Ivy";
    // The contact file is saved in the bin folder before creation, so it is read while the
    // container starts.
    saved.SaveToFile(binFolder() + "SalesContact.dat");
    auto container = create();
    auto* info = container->SalesContactInformation();
    EXPECT_EQ(info->SalesContact()->Contact, "Ivy");
    const std::string company = info->SalesEntity()->CompanyName;
    container.reset();
    // Destroying a container without an edit writes no INI file.
    EXPECT_FALSE(fs::exists(binFolder() + "SalesContact.INI"));  // nothing was edited

    // This stands in for the contact window: it changes the contact and answers mrOk, which makes
    // Edit() report true and marks the information as edited.
    RegisterSalesContactWindow("TfrmSalesContactInformation", [](TSalesContactForm& form) {
        form.Information()->SalesContact()->Contact = "Ian";
        return int(mrOk);
    });
    container = create();
    EXPECT_TRUE(container->SalesContactInformation()->Edit());
    RegisterSalesContactWindow("TfrmSalesContactInformation", {});
    container.reset();
    // Destroying the container after an edit writes the INI file, and the next creation reads the
    // edited contact back while keeping the same company name.
    ASSERT_TRUE(fs::exists(binFolder() + "SalesContact.INI"));

    container = create();
    EXPECT_EQ(container->SalesContactInformation()->SalesContact()->Contact, "Ian");
    EXPECT_EQ(container->SalesContactInformation()->SalesEntity()->CompanyName, company);
}

TEST(DataContainerTexts, SplashAndErrorWindow) {
    EXPECT_EQ(listStartText("Feeds.dat", 6, 23), "Loading : \"Feeds.dat\"  File 6 of 23");
    // The percentage is truncated rather than rounded: 2 of 3 gives 66, and 3 of 3 gives 100.
    EXPECT_EQ(listStatusPercent(2, 3), 66);
    EXPECT_EQ(listStatusPercent(3, 3), 100);
    EXPECT_EQ(loadErrorHeading(),
              "The following error(s) occured during initialization.  \r\nVyn Planner will not able to operate correctly.");
}

}  // namespace
}  // namespace vyn
