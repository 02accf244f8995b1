// catalog_files_test.cpp - single catalog files: record-line rule, reset values,
// size columns, load errors, record copies, part numbers and the options file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/base/temp_folder.h>
#include <framework/persist/app_paths.h>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>
#include <catalog/record_text.h>

#include "catalog_test_support.h"

namespace vyn {
namespace {

/// Loads one file's text into a stand-alone component of class C; collects its load errors.
template <class C> struct Loaded {
    // The file is written first. The component is made without an owner and with auto-load off, so
    // nothing is read before the file name and path are set. The error handler is attached before
    // Load(), so every load error lands in errors instead of going elsewhere.
    Loaded(const vyn::testing::TempFolder& folder, const std::string& fileName, const std::string& text) {
        writeFileAtomically(folder / fileName, text);
        component = std::make_unique<C>(nullptr);
        component->SetAutoLoad(false);
        component->SetFileName(fileName);
        component->SetPath(folder.path());
        component->OnLoadError.set([this](TObject*, const std::string& msg) { errors.push_back(msg); });
        component->Load();
    }
    // Each record's published property texts, joined with '|' in property order, give one
    // comparable string per record. Empty fields leave adjacent bars, as in "F-DIGIT|||".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int i = 0; i < component->List()->Count(); ++i) {
            std::string row;
            for (auto& [name, text] : publishedTexts(component->List()->Items(i))) row += (row.empty() ? "" : "|") + text;
            out.push_back(row);
        }
        return out;
    }
    std::unique_ptr<C> component;
    std::vector<std::string> errors;
};

// Every test gets a fresh temporary folder and has the standard size names registered for its
// whole run, so size names in files resolve.
class CatalogFileTest : public ::testing::Test {
protected:
    vyn::testing::TempFolder folder_;
    testing::RegisteredSizes sizes_{testing::standardSizes()};
};

// Only lines whose first character is a letter or digit are records. Lines starting with a blank,
// punctuation or nothing are skipped without any error. "unknown size" is a record with an
// unrecognised size, which takes as12MeterTamsel without an error. Columns absent from the header,
// such as Polarization=Circular and Application=RX, keep their initial values.
TEST_F(CatalogFileTest, OnlyLinesStartingWithALetterOrDigitAreRecords) {
    Loaded<TFeedData> feeds(folder_, "Feeds.dat",
                            "Size|Band|Port|Feed\n"
                            "s|b|p|f\n"
                            "3.7 Meter|Ku|4|F-DIGIT\n"
                            " 3.7 Meter|Ku|4|F-BLANK\n"
                            "#3.7 Meter|Ku|4|F-HASH\n"
                            ";3.7 Meter|Ku|4|F-SEMI\n"
                            "[3.7 Meter|Ku|4|F-BRACKET\n"
                            "^3.7 Meter|Ku|4|F-CARET\n"
                            "`3.7 Meter|Ku|4|F-GRAVE\n"
                            "{3.7 Meter|Ku|4|F-BRACE\n"
                            "~3.7 Meter|Ku|4|F-TILDE\n"
                            "\n"
                            "unknown size|X|2|F-LETTER\n");
    EXPECT_TRUE(feeds.errors.empty());
    EXPECT_EQ(feeds.rows(), (std::vector<std::string>{"as37Meter|Ku|4|Circular|RX|F-DIGIT|||",
                                                      "as12MeterTamsel|X|2|Circular|RX|F-LETTER|||"}));
    // So a set in the first column is written without its brackets.
    Loaded<TAntennaData> antennas(folder_, "Antennas.dat", "Bands|Antenna\nb|a\n[Ku]|A1\nKu,Ka|A2\n");
    // The "[Ku]|A1" line starts with a bracket and is skipped, leaving only A2, whose "Ku,Ka" is
    // read as the set [Ku,Ka].
    EXPECT_EQ(antennas.rows(), (std::vector<std::string>{"[Ku,Ka]|Motorized|A2|[]|as12MeterTamsel|||[]"}));
}

// A line with fewer fields than the header gives its missing columns the class's reset values. The
// second feed's LNA ends up empty, and the second kit's XPOL ends up empty.
TEST_F(CatalogFileTest, MissingColumnsTakeTheResetValues) {
    Loaded<TFeedData> feeds(folder_, "Feeds.dat",
                            "Size|Band|Port|Feed|LNA\ns|b|p|f|l\n3.7 Meter|Ku|4|F1|LNA-1\n1.2 Meter Tamsel|C|2|F2\n");
    EXPECT_EQ(feeds.rows(), (std::vector<std::string>{"as37Meter|Ku|4|Circular|RX|F1|||LNA-1",
                                                      "as12MeterTamsel|C|2|Circular|RX|F2|||"}));
    Loaded<TAxisPolKitData> kits(folder_, "Axis_pol_kits.dat",
                                 "Size|Bands|XAXIS|XPOL\ns|b|x|p\n3.7 Meter|[Ku]|XA|XP\n2.4M Prime Focus|[C]|XA2\n");
    // Port shows 2 although no Port column exists, because 2 is the kit's reset port (compare
    // Port=2 in the Clear cases).
    EXPECT_EQ(kits.rows(), (std::vector<std::string>{"as37Meter|[Ku]|2|XA|XP", "as24MPrimeFocusTypeApproved|[C]|2|XA2|"}));
    // A table without reset values keeps the previous line's value.
    Loaded<TSnowShieldsData> shields(folder_, "SnowShields.dat",
                                     "Size|SnowShield|Controller\ns|s|c\n3.7 Meter|SS-1|SC-(*)\n1.2 Meter Tamsel|SS-2\n");
    // SC-(*) carries over from the first line to the second because snow shields have no reset
    // values.
    EXPECT_EQ(shields.rows(), (std::vector<std::string>{"as37Meter|SS-1|SC-(*)", "as12MeterTamsel|SS-2|SC-(*)"}));
    // Kept columns of reset tables too: the antenna's part number and motorization.
    Loaded<TAntennaData> antennas(folder_, "Antennas.dat",
                                  "Antenna|Motorized|Size|Template\na|m|s|t\nANT-1|Fixed|3.7 Meter|T1\nANT-2\n");
    EXPECT_TRUE(antennas.errors.empty());
    // ANT-2 keeps Fixed from the line before, while its Size resets to as12MeterTamsel and its
    // Template to empty, all without load errors.
    EXPECT_EQ(antennas.rows(), (std::vector<std::string>{"[]|Fixed|ANT-1|[]|as37Meter||T1|[]",
                                                         "[]|Fixed|ANT-2|[]|as12MeterTamsel|||[]"}));
}

// In Antenna_Sizes.dat, the Size column takes size identifiers in any case and plain numbers; 17
// has no identifier and prints as a number. In Feeds.dat an identifier is not a size name, so
// F-IDENT silently gets the reset as12MeterTamsel.
TEST_F(CatalogFileTest, SizeIdentifiersOnlyInTheSizesFile) {
    Loaded<TAntennaSizesData> sizes(folder_, "Antenna_Sizes.dat",
                                    "Antenna|Size\na|s\nPrime|as24mprimefocustypeapproved\nBig|AS93METER\nOdd|17\n");
    EXPECT_EQ(sizes.rows(), (std::vector<std::string>{"Prime|[]|as24MPrimeFocusTypeApproved|0|False",
                                                      "Big|[]|as93Meter|0|False", "Odd|[]|17|0|False"}));
    Loaded<TFeedData> feeds(folder_, "Feeds.dat",
                            "Size|Feed\ns|f\n2.4m prime focus|F-NAME\nas24mprimefocustypeapproved|F-IDENT\n");
    EXPECT_EQ(feeds.rows(), (std::vector<std::string>{"as24MPrimeFocusTypeApproved|C|0|Circular|RX|F-NAME|||",
                                                      "as12MeterTamsel|C|0|Circular|RX|F-IDENT|||"}));
}

TEST_F(CatalogFileTest, StepTrackSpellingDependsOnTheTable) {
    Loaded<TAntennaData> antennas(folder_, "Antennas.dat", "Antenna|Speed\na|s\nA1|Step Track\n");
    EXPECT_TRUE(antennas.errors.empty());
    EXPECT_EQ(antennas.component->List()->Items(0)->FSpeed, TMotorSpeeds{msStepTrack});
    Loaded<TMotorData> motors(folder_, "motors.dat", "PartNo|MotorSpeed\np|s\nM1|StepTrack\nM2|Step Track\n");
    ASSERT_EQ(motors.errors.size(), 1u);
    EXPECT_EQ(motors.errors[0], "Invalid Field Value \"MotorSpeed\" = \"Step Track\" at line 3  in file " +
                                    folder_.path() + "motors.dat with Object TVynMotorData");
    EXPECT_EQ(motors.component->List()->Items(0)->FMotorSpeed, msStepTrack);
}

// A broken Feeds.dat text and the single load error it must produce.
struct BadFileCase {
    const char* name;
    const char* text;
    const char* message;  // "{file}" stands for the full file name
};

// Each parameter case also gets the fixture's own folder and registered sizes.
class CatalogBadFileTest : public CatalogFileTest, public ::testing::WithParamInterface<BadFileCase> {};

// The expected message has its {file} placeholder replaced by the full path of Feeds.dat in this
// test's folder.
TEST_P(CatalogBadFileTest, FailsWithItsMessage) {
    const BadFileCase& c = GetParam();
    Loaded<TFeedData> feeds(folder_, "Feeds.dat", c.text);
    ASSERT_EQ(feeds.errors.size(), 1u);
    EXPECT_EQ(feeds.errors[0], StringReplace(c.message, "{file}", folder_ / "Feeds.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Catalog, CatalogBadFileTest,
    ::testing::Values(
        BadFileCase{"UnknownColumn", "Size|Colour\ns|c\n3.7 Meter|red\n", "Invalid Field Name - Field \"Colour\""},
        BadFileCase{"UnconvertibleValue", "Size|Band|Port\ns|b|p\n3.7 Meter|Ku|4\n3.7 Meter|Ku|4\n3.7 Meter|Q|4\n",
                    "Invalid Field Value \"Band\" = \"Q\" at line 4  in file {file} with Object TVynFeedData"},
        BadFileCase{"BadPolarization", "Polarization\np\nCircular\nCirc\n",
                    "Invalid Field Value \"Polarization\" = \"Circ\" at line 3  in file {file} with Object TVynFeedData"},
        BadFileCase{"TooFewLines", "Size|Band\ns|b\n",
                    "{file} has 2 lines; a data file has the names of its columns, a second line and its records"},
        BadFileCase{"ShortSecondLine", "Size|Band|Port|Feed\ns|b\n3.7 Meter|Ku|4|F\n", "List index out of bounds (2)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- records ----

/// Gives every published property a value other than the initial one.
void fill(TObject* record) {
    // Every writable published property gets a value that differs from a fresh record's.
    // DescIDPart gets "5,6" because its setter parses comma-separated integers and throws
    // EConvertError on "1,x". Sets get bits 1 and 2 (0b110), enumerations get their maximum or, if
    // already at the maximum, one below it, and other ordinals get 7.
    for (PPropInfo prop : GetPropList(record->ClassType())) {
        if (!prop->writable()) continue;
        const TTypeInfo* type = prop->PropType;
        if (prop->Name == "DescIDPart" && type->isString()) SetStrProp(record, prop, "5,6");
        else if (type->isString()) SetStrProp(record, prop, "v-" + prop->Name);
        else if (type == TypeInfo<TAntennaSize>()) SetOrdProp(record, prop, as45Meter);
        else if (type->Kind == TTypeKind::tkSet) SetOrdProp(record, prop, 0b110);
        else if (type->Kind == TTypeKind::tkEnumeration)
            SetOrdProp(record, prop, GetOrdProp(record, prop) == type->MaxValue ? type->MaxValue - 1 : type->MaxValue);
        else SetOrdProp(record, prop, 7);
    }
}

// The record's published properties as "name=text" strings, in property order.
std::vector<std::string> texts(TObject* record) {
    std::vector<std::string> out;
    for (auto& [name, text] : publishedTexts(record)) out.push_back(name + "=" + text);
    return out;
}

// Every catalog record class whose field copying AssignCopiesEveryField checks.
const TClass* const kRecordClasses[] = {
    TDataAntennaSizes::StaticClass(), TVynMotorData::StaticClass(),   TVynAntennaData::StaticClass(),
    TAxisPolKit::StaticClass(),       TDescListData::StaticClass(),   TDescPart::StaticClass(),
    TVynFeedData::StaticClass(),      TMotorAccessData::StaticClass(), TImageData::StaticClass(),
    TFeedHeat::StaticClass(),         TAntennaMountData::StaticClass(), TSTDOptionsData::StaticClass(),
    TSTDSparesData::StaticClass(),    TIFLCable::StaticClass(),       TDehydrator::StaticClass(),
    TVynTypeApproved::StaticClass(),  TSnowShields::StaticClass(),    TAntiIce::StaticClass(),
    THotAirDeIce::StaticClass(),      TAntennaIFL::StaticClass(),     TFeedImage::StaticClass(),
    TAntHeatData::StaticClass()};

// For each class, the test first checks that fill changed every field, so a field that Assign
// fails to copy would show as a difference. It then checks that Assign reproduces all the filled
// texts. A TFeedImage copy's Image() is the application folder, then the image path, then the file
// name, e.g. appFolder() + "pictures/x.bmp".
TEST_F(CatalogFileTest, AssignCopiesEveryField) {
    for (const TClass* cls : kRecordClasses) {
        SCOPED_TRACE(cls->name());
        std::unique_ptr<TPersistent> source(static_cast<TPersistent*>(cls->create()));
        std::unique_ptr<TPersistent> copy(static_cast<TPersistent*>(cls->create()));
        const auto initial = texts(copy.get());
        fill(source.get());
        const auto filled = texts(source.get());
        // The fresh and filled lists are compared index by index; both come from the same class,
        // so their property order matches.
        for (std::size_t i = 0; i < filled.size(); ++i) EXPECT_NE(filled[i], initial[i]);
        copy->Assign(source.get());
        EXPECT_EQ(texts(copy.get()), filled);
    }
    TFeedImage image, imageCopy;
    image.SetImagePath("pictures/");
    image.SetImage("x.bmp");
    imageCopy.Assign(&image);
    EXPECT_EQ(imageCopy.Image(), appFolder() + "pictures/x.bmp");
}

// After fill and Clear, only the reset fields return to their reset values, and the rest keep
// their filled texts. For example, Antenna=v-Antenna and PartNo=v-PartNo remain, and TSnowShields
// keeps every field including as45Meter.
TEST_F(CatalogFileTest, ClearRestoresTheResetValuesOnly) {
    struct Case {
        const TClass* cls;
        std::vector<std::string> afterClear;
    };
    const Case cases[] = {
        {TDataAntennaSizes::StaticClass(),
         {"Antenna=v-Antenna", "TypeApproved=[]", "Size=as12MeterTamsel", "SortOrder=0", "Supported=False"}},
        {TVynMotorData::StaticClass(),
         {"Size=as12MeterTamsel", "MotorSpeed=msFixed", "Voltage=mv208Volts", "PartNo=v-PartNo"}},
        {TVynAntennaData::StaticClass(),
         {"Bands=[]", "Motorized=SemiFixed", "Antenna=v-Antenna", "Speed=[]", "Size=as12MeterTamsel",
          "AnchorBoltKit=", "Template=", "TypeApproved=[]"}},
        {TAxisPolKit::StaticClass(), {"Size=as12MeterTamsel", "Bands=[]", "Port=2", "XAXIS=", "XPOL="}},
        {TVynFeedData::StaticClass(),
         {"Size=as12MeterTamsel", "Band=C", "Port=0", "Polarization=Circular", "Application=RX", "Feed=",
          "LNASupportKit1=", "LNASupportKit2=", "LNA="}},
        {TMotorAccessData::StaticClass(),
         {"Size=as12MeterTamsel", "SatelliteTracking=False", "LocalMotorControlKit=", "PolarizationDrive=",
          "Controller=", "ResolveKit=", "RemoteControlCable="}},
        {TAntennaMountData::StaticClass(),
         {"Size=as12MeterTamsel", "MountOption=pmVerticalPipeMountAndFoot", "PartNo="}},
        {TSTDOptionsData::StaticClass(), {"Size=as12MeterTamsel", "Bands=[]", "PartNo="}},
        {TSTDSparesData::StaticClass(), {"Size=as12MeterTamsel", "Lom_Spare_Cats="}},
        {TIFLCable::StaticClass(),
         {"CableType=ctTransmit", "Band=[]", "Cable=", "Connector=", "Tool=", "Grounding=", "CableTie=",
          "Angle_Adpapter_Kit=", "Hanger_Kit=", "WallRoof_FeedThru="}},
        {TDehydrator::StaticClass(),
         {"Dehydrator_115V=", "Dehydrator_220V=", "Tubing=", "Regulator=", "Manifold_4P=", "PressureInlet=",
          "Dessicator="}},
        {TVynTypeApproved::StaticClass(),
         {"Size=as12MeterTamsel", "Band=C", "Port=0", "Application=Unknown", "PartNo="}},
        {TSnowShields::StaticClass(), {"Size=as45Meter", "SnowShield=v-SnowShield", "Controller=v-Controller"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls->name());
        // Clear() is called through TYarvPersistent, so each class must derive from it.
        std::unique_ptr<TYarvPersistent> record(static_cast<TYarvPersistent*>(c.cls->create()));
        fill(record.get());
        record->Clear();
        EXPECT_EQ(texts(record.get()), c.afterClear);
    }
}

// The raw text is kept exactly as given, spaces included. DescIDs() holds the parsed integers,
// with spaces and empty items skipped, so " 4, 10,,7 " gives {4, 10, 7}. A bad item throws
// EConvertError and leaves the previously parsed list in place.
TEST(CatalogRecords, DescIdentifiersAreParsedBesideTheText) {
    TDescListData row;
    row.SetDescIDPart(" 4, 10,,7 ");
    EXPECT_EQ(row.DescIDPart(), " 4, 10,,7 ");
    EXPECT_EQ(row.DescIDs(), (std::vector<int>{4, 10, 7}));
    EXPECT_THROW(row.SetDescIDPart("1,x"), EConvertError);
    EXPECT_EQ(row.DescIDs(), (std::vector<int>{4, 10, 7}));  // unchanged
}

// A part that counts how often its PartNoChanged hook runs.
class CountingPart : public TKerrowPart {
public:
    int changes = 0;

protected:
    void PartNoChanged() override { ++changes; }
};

// The hook runs only when the number actually changes: "A", "A", "B" gives 2 calls. On
// TVynAntennaData, writing the Antenna property sets the part number. Assigning that antenna to a
// plain part copies the part number and fires the copy's hook exactly once.
TEST(CatalogRecords, PartNumberChangesCallTheHook) {
    CountingPart part;
    part.SetPartNo("A");
    part.SetPartNo("A");
    part.SetPartNo("B");
    EXPECT_EQ(part.changes, 2);
    TVynAntennaData antenna;
    auto* prop = GetPropInfo(&antenna, "Antenna");
    SetStrProp(&antenna, prop, "ANT-1");
    EXPECT_EQ(antenna.PartNo(), "ANT-1");
    CountingPart copy;
    copy.Assign(&antenna);
    EXPECT_EQ(copy.PartNo(), "ANT-1");
    EXPECT_EQ(copy.changes, 1);
}

// ---- the options file ----

TEST(OptionsFile, EntriesAndTheirLines) {
    // Text before the first bracketed heading is ignored, and each "[name]" starts a new entry.
    // Whitespace-only lines are dropped, while other lines keep their inner and edge spaces. "[]"
    // makes an entry with an empty name, which gives 3 entries in all.
    TOptionsData options(nullptr);
    options.parseOptions("before any entry\r\n[as18MeterTamsel]\r\nAntenna\r\n   \r\n  Feed  \r\n[as12MeterTamsel]\r\n[]\r\nx\r\n");
    ASSERT_EQ(options.Count(), 3);
    EXPECT_EQ(options.Items(0)->FName, "as18MeterTamsel");
    EXPECT_EQ(options.Items(0)->FLines.Text(), "Antenna\r\n  Feed  \r\n");
    EXPECT_EQ(options.Items(1)->FLines.Count(), 0);
    EXPECT_EQ(options.Items(2)->FName, "");
    // the first entry not smaller than the key
    EXPECT_EQ(options.indexOfEntry("as12MeterTamsel"), 0);
    EXPECT_EQ(options.indexOfEntry("AS18METERTAMSEL"), 0);
    EXPECT_EQ(options.indexOfEntry("as93Meter"), -1);
}

// Loaded() reads data/VynOptions.dat from the current working directory first and from the
// application folder second. If neither exists, the list stays empty and nothing is shown through
// the platform. The Windows-style "data\\" path still finds data/ on this system.
TEST(OptionsFile, CurrentFolderFirstThenApplicationFolderSilentlyNone) {
    vyn::testing::TempFolder app, current;
    // Sets the application folder that the second lookup uses.
    initFrameworkPaths(app.path());
    ForceDirectories(app / "data");
    ForceDirectories(current / "data");
    writeFileAtomically(app / "data/VynOptions.dat", "[fromApp]\nA\n");
    writeFileAtomically(current / "data/VynOptions.dat", "[fromCurrent]\nC\n");
    // The working directory is saved, changed to the current folder so the first lookup finds its
    // file, and changed back at the end.
    char saved[4096];
    ASSERT_NE(::getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(::chdir(current.path().c_str()), 0);
    // The recording platform replaces the services for this test so that any message the loader
    // tries to show is captured; the previous services are restored afterwards.
    TRecordingPlatform platform;
    IPlatformServices* previous = setPlatform(&platform);
    // BeginLoading, then setting the fields directly, then Loaded() mimics a component being
    // streamed in, and Loaded() is what triggers the file read.
    auto read = [] {
        TOptionsData options(nullptr);
        options.BeginLoading();
        options.FFileName = "VynOptions.dat";
        options.FPath = "data\\";
        options.Loaded();
        return options.Count() ? options.Items(0)->FName : std::string("(none)");
    };
    EXPECT_EQ(read(), "fromCurrent");
    // Once the current folder's file is gone, the loader falls back to the application folder's
    // copy.
    DeleteFile(current / "data/VynOptions.dat");
    EXPECT_EQ(read(), "fromApp");
    DeleteFile(app / "data/VynOptions.dat");
    EXPECT_EQ(read(), "(none)");
    EXPECT_TRUE(platform.messages.empty());
    setPlatform(previous);
    ASSERT_EQ(::chdir(saved), 0);
}

}  // namespace
}  // namespace vyn
