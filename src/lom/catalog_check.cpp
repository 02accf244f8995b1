// catalog_check.cpp - finds what would make a planner rule come up empty in a
// data set: names that lead nowhere between the tables, the product database,
// the pictures and the discount schedules.
#include <lom/catalog_check.h>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/catalog_set.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/part_strings.h>
#include <framework/persist/stream_tokenizer.h>
#include <lom/add_charges.h>
#include <lom/custom_discounts.h>
#include <lom/graphic_files.h>
#include <lom/lom_node_data.h>

#include <exception>
#include <memory>
#include <set>
#include <string_view>

namespace vyn {

namespace {

// The texts the controller's cable rule reads as markers, not as part numbers.
constexpr std::string_view kNotRequired = "NOTREQUIRED";
constexpr std::string_view kCableKit = "CCK-";
constexpr std::string_view kCableKitPattern = "CCK-(*)";
constexpr std::string_view kPatternSuffix = "-(*)";

// The pictures the wizard's motorization page loads by name.
constexpr const char* kWizardPictures[] = {"images/ORV300 Antenna Controller.gif",
                                           "images/ORV100 Antenna Controller.gif"};

// The text is wrapped in double quotes with no escaping; quotes inside it appear unchanged.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A Checker is used once. run loads every table and then applies the checks in a fixed order,
// collecting one readable line per problem.
class Checker {
public:
    std::vector<std::string> run();

private:
    // Problems are kept in the order they are found.
    void problem(std::string line) { FProblems.push_back(std::move(line)); }
    std::string dataFile(const TCatalogComponentSpec& spec) const {
        // The path is the application folder followed by the spec's normalized Path plus FileName.
        return appFolder() + normalizePath(std::string(spec.Path) + spec.FileName);
    }
    template <class T>
    T* table(const char* name) const {
        return FCatalog->component<T>(name);
    }

    void loadEverything();
    void checkRecordLines();
    void checkOptionEntries();
    void checkSupportedSizes();
    void checkChoicesLeadSomewhere();
    void checkPartNumbers();
    void checkSpares();
    void checkDescriptions();
    void checkPictures();
    void checkSchedules();

    /// Reports `partNo` when it is not empty and the product database lacks it.
    void part(const char* file, int record, const char* column, const std::string& partNo);
    // A part is known when the product database's part list has it by IndexOfPartNo.
    bool known(const std::string& partNo) const { return FDb->Parts().IndexOfPartNo(partNo) >= 0; }
    std::string sizeName(TAntennaSize size) const;

    // FCatalog holds the catalog tables, FDb the product database and FCharges the charges table.
    // FCharges points into FDb, so it has to be released first.
    std::unique_ptr<TCatalogSet> FCatalog;
    std::unique_ptr<TLOMNodeData> FDb;
    std::unique_ptr<TAddChargesData> FCharges;
    std::vector<std::string> FProblems;
};

std::vector<std::string> Checker::run() {
    // Loading must come first, because every check reads the tables it fills.
    loadEverything();
    checkRecordLines();
    checkOptionEntries();
    checkSupportedSizes();
    checkChoicesLeadSomewhere();
    // Without any part every name would be reported; one line says why instead.
    const bool haveParts = FDb->Parts().Count() > 0;
    // An empty database is reported only when its file exists. A missing file was already reported
    // while loading.
    if (!haveParts && FileExists(appFolder() + "data/" + FDb->FileName()))
        problem("data/" + FDb->FileName() + ": holds no parts");
    if (haveParts) {
        checkPartNumbers();
        checkSpares();
    }
    checkDescriptions();
    checkPictures();
    // Schedule items may name part numbers, so they are checked only when parts exist.
    if (haveParts) checkSchedules();
    // The charges table refers to the database; it goes first.
    FCharges.reset();
    // The list is moved out, leaving the Checker with nothing to return again.
    return std::move(FProblems);
}

void Checker::loadEverything() {
    // A missing table loads as an empty one without a word at start-up; here
    // it is a gap in the data set.
    for (const TCatalogComponentSpec& spec : catalogComponentSpecs())
        if (!FileExists(dataFile(spec))) problem("data/" + std::string(spec.FileName) + ": file not found");

    FCatalog = std::make_unique<TCatalogSet>(nullptr);
    // Each load error becomes one line. An error without a list is shown as "?", and an empty
    // message as "could not be read".
    for (const TCatalogLoadError& error : FCatalog->loadAll()) {
        const std::string file = error.List ? error.List->FileName() : std::string("?");
        problem("data/" + file + ": " + (error.Message.empty() ? std::string("could not be read") : error.Message));
    }

    FDb = std::make_unique<TLOMNodeData>(nullptr);
    // The settings are applied between BeginLoading and Loaded, and only then does Load read the
    // file.
    FDb->BeginLoading();
    applyDataContainerSettings(*FDb);
    // The database of the application folder itself, not of a per-user folder.
    FDb->SetDataPath(rpDefaultPath);
    FDb->SetPath(appFolder() + "data/");
    FDb->Loaded();
    const std::string lomFile = appFolder() + "data/" + FDb->FileName();
    if (!FileExists(lomFile)) problem("data/" + FDb->FileName() + ": file not found");
    // The handler is set before Load, so read failures become problem lines and loading continues.
    // A missing file was reported just above.
    FDb->OnLoadError.set([this](TObject*, const std::string& message) {
        problem("data/" + FDb->FileName() + ": " + (message.empty() ? std::string("could not be read") : message));
    });
    FDb->Load();

    FCharges = std::make_unique<TAddChargesData>(nullptr);
    // The charges table is linked to FDb the way the data container does it. Its load errors are
    // reported in the same way as the database's.
    applyDataContainerSettings(*FCharges, FDb.get());
    const std::string chargesFile = appFolder() + "data/" + FCharges->FileName();
    if (!FileExists(chargesFile)) problem("data/" + FCharges->FileName() + ": file not found");
    FCharges->OnLoadError.set([this](TObject*, const std::string& message) {
        problem("data/" + FCharges->FileName() + ": " + (message.empty() ? std::string("could not be read") : message));
    });
    FCharges->Load();
}

std::string Checker::sizeName(TAntennaSize size) const {
    const std::string name = table<TAntennaSizesData>("AntennaSizesData1")->List()->nameOfSize(size);
    // When the sizes table has no name for the size, the identifier from antennaSizeIdent is shown
    // instead.
    return name.empty() ? antennaSizeIdent(size) : name;
}

// The size columns hold a size's name, and the field editor turns a name it
// does not know into size 0 without a word; so the names are checked as the
// file spells them. Lines the record rule skips although they hold fields are
// reported as well.
void Checker::checkRecordLines() {
    const TAntennaSizesList* sizes = table<TAntennaSizesData>("AntennaSizesData1")->List();
    for (const TCatalogComponentSpec& spec : catalogComponentSpecs()) {
        // The sizes file is the reference list itself, and the options file is checked by
        // checkOptionEntries.
        if (std::string_view(spec.Name) == "AntennaSizesData1" || std::string_view(spec.Name) == "OptionsData1")
            continue;
        const std::string path = dataFile(spec);
        if (!FileExists(path)) continue;
        std::string bytes;
        try {
            bytes = readFileBytes(path);
        } catch (const std::exception&) {
            // An unreadable file is skipped here.
            continue;  // reported with the load errors
        }
        // Everything from the first NUL byte on is ignored, so "a|b\0junk" is checked as "a|b".
        if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);

        // Lines end at CR, LF or CR LF, as the loader reads them.
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find_first_of("\r\n", start);
            if (end == std::string::npos) end = bytes.size();
            lines.push_back(bytes.substr(start, end - start));
            // CR LF advances by 2, and a lone CR or LF by 1. "x\r\ny" gives "x" and "y", while
            // "x\n\ny" gives "x", "", "y". A trailing line break adds no empty last line.
            start = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        }
        // Records start at the third line, after the header line and the one below it, so a file
        // with fewer than three lines has no records to check.
        if (lines.size() < 3) continue;

        TPartStrings fields;
        // Header names match ignoring case. When both "Size" and "AntennaSize" appear, the later
        // column wins.
        fields.SetLine(lines[0]);
        int column = -1;
        for (int i = 0; i < fields.Count(); ++i)
            if (SameText(fields.Strings(i), "Size") || SameText(fields.Strings(i), "AntennaSize")) column = i;
        for (std::size_t i = 2; i < lines.size(); ++i) {
            // The record-line rule of the catalog lists. A line with fields that
            // starts with a bracket (a set written first) is silently no record.
            if (lines[i].empty() || std::string_view(" #;[^`{~").find(lines[i][0]) != std::string_view::npos) {
                // Only lines starting with one of the bracket-like characters and holding a '|'
                // are reported. Lines starting with a space, '#' or ';' are comments. Line numbers
                // count from 1.
                if (!lines[i].empty() && std::string_view("[^`{~").find(lines[i][0]) != std::string_view::npos &&
                    lines[i].find('|') != std::string::npos)
                    problem(std::string(spec.FileName) + " line " + std::to_string(i + 1) +
                            ": not read, a record line must not begin with \"" + lines[i][0] + "\"");
                continue;
            }
            // A file with no size column gets only the skipped-line check.
            if (column < 0) continue;
            fields.SetLine(lines[i]);
            // A line with fewer fields than the size column is skipped.
            if (column >= fields.Count()) continue;
            const std::string& name = fields.Strings(column);
            // The name is checked exactly as the file spells it, before any field editor can turn
            // it into size 0.
            if (sizes->indexOfName(name) < 0)
                problem(std::string(spec.FileName) + " line " + std::to_string(i + 1) + ": size " + quoted(name) +
                        " is not in Antenna_Sizes.dat");
        }
    }
}

void Checker::checkOptionEntries() {
    const TAntennaSizesList* sizes = table<TAntennaSizesData>("AntennaSizesData1")->List();
    const TOptionsData* options = table<TOptionsData>("OptionsData1");
    for (int i = 0; i < options->Count(); ++i) {
        const std::string& name = options->Items(i)->FName;
        TAntennaSize size{};
        // An entry is reported both when its name does not parse as a size and when the parsed
        // size has no row in Antenna_Sizes.dat.
        if (!antennaSizeFromText(name, size) || sizes->indexOfSize(size) < 0)
            problem("VynOptions.dat: entry [" + name + "] names no antenna size of Antenna_Sizes.dat");
    }
}

void Checker::checkSupportedSizes() {
    const TAntennaSizesList* sizes = table<TAntennaSizesData>("AntennaSizesData1")->List();
    const TVynAntennaDataList* antennas = table<TAntennaData>("AntennaData1")->List();
    for (int i = 0; i < sizes->Count(); ++i) {
        const TDataAntennaSizes* row = sizes->Items(i);
        // Unsupported sizes are skipped. A supported size needs at least one antenna record with
        // the same FSize.
        if (!row->FSupported) continue;
        bool found = false;
        for (int k = 0; k < antennas->Count() && !found; ++k) found = antennas->Items(k)->FSize == row->FSize;
        if (!found)
            problem("Antenna_Sizes.dat: supported size " + quoted(row->FAntenna) +
                    " has no antenna model in Antennas.dat");
    }
}

// Choices the wizard offers must lead to parts: a band an antenna offers
// without type approval needs a feed of its size, and the motor rule must find
// a motor for tracking (a medium or step-track one) and for non-tracking.
void Checker::checkChoicesLeadSomewhere() {
    const TVynAntennaDataList* antennas = table<TAntennaData>("AntennaData1")->List();
    const TFeedDataList* feeds = table<TFeedData>("FeedData1")->List();
    // Each (size, band) pair is reported once, even when several antennas of that size lack the
    // same feed.
    std::set<std::pair<int, int>> reported;
    // An empty table is missing or unreadable, which is reported already.
    for (int i = 0; i < antennas->Count() && feeds->Count() > 0; ++i) {
        const TVynAntennaData& a = *antennas->Items(i);
        // Only antennas whose type approvals include NotRequired are checked.
        if (!a.FTypeApproved.contains(TTypeApproval::NotRequired)) continue;
        // Bands are tried by enum value, from 0 up to Uku inclusive.
        for (int b = 0; b <= static_cast<int>(TBand::Uku); ++b) {
            const auto band = static_cast<TBand>(b);
            if (!a.FBands.contains(band)) continue;
            bool fed = false;
            for (int k = 0; k < feeds->Count() && !fed; ++k)
                fed = feeds->Items(k)->FSize == a.FSize && feeds->Items(k)->FBand == band;
            if (!fed && reported.insert({static_cast<int>(a.FSize), b}).second)
                problem("Antennas.dat record " + std::to_string(i + 1) + ": band " + quoted(displayText(band)) +
                        " of size " + quoted(sizeName(a.FSize)) + " has no feed in Feeds.dat");
        }
    }
    const TMotorAccessDataList* access = table<TMotorAccess>("MotorAccess1")->List();
    const TVynMotorDataList* motors = table<TMotorData>("MotorData1")->List();
    // An empty motor table is skipped, like the empty feed table above.
    for (int i = 0; i < access->Count() && motors->Count() > 0; ++i) {
        const bool tracking = access->Items(i)->FSatelliteTracking;
        const TAntennaSize size = access->Items(i)->FSize;
        bool motor = false;
        for (int k = 0; k < motors->Count() && !motor; ++k) {
            const TVynMotorData& m = *motors->Items(k);
            // Non-tracking rows accept any motor of the size, while tracking rows need a Medium or
            // StepTrack one. A size whose only motor has another speed fails for tracking rows
            // only.
            motor = m.FSize == size && (!tracking || m.FMotorSpeed == msMedium || m.FMotorSpeed == msStepTrack);
        }
        if (!motor)
            problem("MotorAccess.dat record " + std::to_string(i + 1) + ": " +
                    (tracking ? "tracking" : "non-tracking") + " for size " + quoted(sizeName(size)) +
                    " takes no motor: motors.dat has no " + (tracking ? "Medium or StepTrack " : "") +
                    "motor for it");
    }
}

void Checker::part(const char* file, int record, const char* column, const std::string& partNo) {
    // An empty column is not a reference and is skipped. Records are shown counting from 1.
    if (partNo.empty() || known(partNo)) return;
    problem(std::string(file) + " record " + std::to_string(record + 1) + ": " + column + " " + quoted(partNo) +
            " is not in the product database");
}

void Checker::checkPartNumbers() {
    // Each table's list is checked only when List() returns one.
    if (auto* l = table<TMotorData>("MotorData1")->List())
        for (int i = 0; i < l->Count(); ++i) part("motors.dat", i, "PartNo", l->Items(i)->PartNo());
    if (auto* l = table<TAntennaData>("AntennaData1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            part("Antennas.dat", i, "Antenna", l->Items(i)->PartNo());
            part("Antennas.dat", i, "AnchorBoltKit", l->Items(i)->FAnchorBoltKit);
            part("Antennas.dat", i, "Template", l->Items(i)->FTemplate);
        }
    if (auto* l = table<TAxisPolKitData>("AxisPolKitData1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            part("Axis_pol_kits.dat", i, "XAXIS", l->Items(i)->FXAXIS);
            part("Axis_pol_kits.dat", i, "XPOL", l->Items(i)->FXPOL);
        }
    if (auto* l = table<TDescData>("DescData1")->List())
        for (int i = 0; i < l->Count(); ++i) part("DescList.dat", i, "PartID", l->Items(i)->FPartID);
    if (auto* l = table<TFeedData>("FeedData1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            const TVynFeedData* r = l->Items(i);
            part("Feeds.dat", i, "Feed", r->FFeed);
            part("Feeds.dat", i, "LNASupportKit1", r->FLNASupportKit1);
            part("Feeds.dat", i, "LNASupportKit2", r->FLNASupportKit2);
            part("Feeds.dat", i, "LNA", r->FLNA);
        }
    if (auto* l = table<TMotorAccess>("MotorAccess1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            const TMotorAccessData* r = l->Items(i);
            part("MotorAccess.dat", i, "LocalMotorControlKit", r->FLocalMotorControlKit);
            part("MotorAccess.dat", i, "PolarizationDrive", r->FPolarizationDrive);
            part("MotorAccess.dat", i, "ResolveKit", r->FResolveKit);
            // The quote rule compares RemoteControlCable exactly: the two markers
            // quote the controller itself, the control-cable kit only with "CCK-";
            // any other text quotes the controller's cable pattern instead.
            if (r->FRemoteControlCable == kNotRequired || r->FRemoteControlCable == kCableKit) {
                part("MotorAccess.dat", i, "Controller", r->FController);
                // For "CCK-", the part checked is the literal pattern "CCK-(*)".
                if (r->FRemoteControlCable == kCableKit)
                    part("MotorAccess.dat", i, "RemoteControlCable", std::string(kCableKitPattern));
            } else {
                // A controller "ABC" with any other cable text is checked as "ABC-(*)".
                part("MotorAccess.dat", i, "Controller", r->FController + std::string(kPatternSuffix));
            }
        }
    if (auto* l = table<TFeedHeatData>("FeedHeatData1")->List())
        for (int i = 0; i < l->Count(); ++i) part("FeedHeat.dat", i, "PartNo", l->Items(i)->FPartNo);
    if (auto* l = table<TAntennaMounts>("AntennaMounts1")->List())
        for (int i = 0; i < l->Count(); ++i) part("Ant_Mount.dat", i, "PartNo", l->Items(i)->FPartNo);
    if (auto* l = table<TSTDOptions>("STDOptions1")->List())
        for (int i = 0; i < l->Count(); ++i) part("STD_Options.dat", i, "PartNo", l->Items(i)->FPartNo);
    if (auto* l = table<TIFLCableData>("IFLCableData1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            const TIFLCable* r = l->Items(i);
            part("IFL_Cable.dat", i, "Cable", r->FCable);
            part("IFL_Cable.dat", i, "Connector", r->FConnector);
            part("IFL_Cable.dat", i, "Tool", r->FTool);
            part("IFL_Cable.dat", i, "Grounding", r->FGrounding);
            part("IFL_Cable.dat", i, "CableTie", r->FCableTie);
            part("IFL_Cable.dat", i, "Angle_Adpapter_Kit", r->FAngle_Adpapter_Kit);
            part("IFL_Cable.dat", i, "Hanger_Kit", r->FHanger_Kit);
            part("IFL_Cable.dat", i, "WallRoof_FeedThru", r->FWallRoof_FeedThru);
        }
    if (auto* l = table<TDehydratorData>("DehydratorData1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            const TDehydrator* r = l->Items(i);
            part("Dehydrators.dat", i, "Dehydrator_115V", r->FDehydrator_115V);
            part("Dehydrators.dat", i, "Dehydrator_220V", r->FDehydrator_220V);
            part("Dehydrators.dat", i, "Tubing", r->FTubing);
            part("Dehydrators.dat", i, "Regulator", r->FRegulator);
            part("Dehydrators.dat", i, "Manifold_4P", r->FManifold_4P);
            part("Dehydrators.dat", i, "PressureInlet", r->FPressureInlet);
            part("Dehydrators.dat", i, "Dessicator", r->FDessicator);
        }
    if (auto* l = table<TTypeApprovedData>("TypeApprovedData1")->List())
        for (int i = 0; i < l->Count(); ++i) part("typeapproved.dat", i, "PartNo", l->Items(i)->FPartNo);
    if (auto* l = table<TSnowShieldsData>("SnowShieldsData1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            part("SnowShields.dat", i, "SnowShield", l->Items(i)->FSnowShield);
            part("SnowShields.dat", i, "Controller", l->Items(i)->FController);
        }
    if (auto* l = table<TAntiIceData>("AntiIceData1")->List())
        for (int i = 0; i < l->Count(); ++i) {
            part("Anti_Ice.dat", i, "Anti_Ice", l->Items(i)->FAnti_Ice);
            part("Anti_Ice.dat", i, "AI_Controller1", l->Items(i)->FAI_Controller1);
            part("Anti_Ice.dat", i, "AI_Controller2", l->Items(i)->FAI_Controller2);
        }
    if (auto* l = table<THotAirDeIceData>("HotAirDeIceData1")->List())
        for (int i = 0; i < l->Count(); ++i)
            part("HotAir_DeIce.dat", i, "Hotair_deicing", l->Items(i)->FHotair_deicing);
    // The charge part itself comes with its own description and price.
    if (auto* l = FCharges->Charges())
        for (int i = 0; i < l->Count(); ++i) part("Add_Charges.dat", i, "SourcePart", l->Items(i)->SourcePart);
}

void Checker::checkSpares() {
    const TSTDSparesDataList* spares = table<TSTDSpares>("STDSpares1")->List();
    TLOMNoLoadContainer& nodes = FDb->Nodes();
    for (int i = 0; i < spares->Count(); ++i) {
        const TSTDSparesData* row = spares->Items(i);
        // The database node for a spares row is looked up by the size's display name.
        const std::string name = sizeName(row->FSize);
        const std::string where = "STD_Spares.dat record " + std::to_string(i + 1) + ": ";
        const int n = nodes.IndexOfName(name);
        if (n < 0) {
            problem(where + "the product database has no node " + quoted(name) + " for its spares");
            continue;
        }
        const TLOMBaseNode* node = nodes.Nodes(n);
        // Split as the controller does: at commas, each name trimmed, empty ones skipped.
        const std::string& cats = row->FLom_Spare_Cats;
        std::size_t start = 0;
        // Using "<=" lets the segment after the last comma be handled too. "A, B,,C" gives "A",
        // "B", "" and "C", and the empty one is skipped. An empty string gives one empty segment.
        while (start <= cats.size()) {
            std::size_t comma = cats.find(',', start);
            if (comma == std::string::npos) comma = cats.size();
            const std::string cat = Trim(std::string_view(cats).substr(start, comma - start));
            start = comma + 1;
            if (!cat.empty() && node->Children().IndexOfName(cat) < 0)
                problem(where + "spares category " + quoted(cat) + " is missing under node " + quoted(name));
        }
    }
}

void Checker::checkDescriptions() {
    const TDescListDataList* lists = table<TDescData>("DescData1")->List();
    const TDescPartsList* texts = table<TDescParts>("DescParts1")->List();
    // Every description ID of a list record must exist in DescPart.dat.
    for (int i = 0; i < lists->Count(); ++i)
        for (int id : lists->Items(i)->DescIDs())
            if (texts->indexOfId(id) < 0)
                problem("DescList.dat record " + std::to_string(i + 1) + ": description " + std::to_string(id) +
                        " of " + quoted(lists->Items(i)->FPartID) + " is not in DescPart.dat");
}

void Checker::checkPictures() {
    const std::string app = appFolder();
    // Paths inside the application folder are shown relative to it; any other path is shown in
    // full.
    auto relative = [&app](const std::string& path) {
        return path.compare(0, app.size(), app) == 0 ? path.substr(app.size()) : path;
    };
    const TImageInfo* sizePictures = table<TImageInfo>("ImageInfo1");
    for (int i = 0; i < sizePictures->List()->Count(); ++i) {
        // The picture path is the application folder plus the normalized FImagePath and file name.
        const std::string path =
            app + normalizePath(sizePictures->FImagePath + sizePictures->List()->Items(i)->FTypesImage);
        if (!FileExists(path))
            problem("images.dat record " + std::to_string(i + 1) + ": picture " + quoted(relative(path)) +
                    " does not exist");
    }
    const TFeedImageList* feedPictures = table<TFeedImages>("FeedImages1")->List();
    for (int i = 0; i < feedPictures->Count(); ++i)
        if (!FileExists(feedPictures->Items(i)->Image()))
            problem("feedimages.dat record " + std::to_string(i + 1) + ": picture " +
                    quoted(relative(feedPictures->Items(i)->Image())) + " does not exist");
    for (const char* picture : kWizardPictures)
        if (!FileExists(app + picture)) problem(std::string("wizard picture ") + quoted(picture) + " does not exist");

    // The database's pictures lie in "images/" below the picture folder
    // setting, the application folder while that is empty. A name without an
    // extension stands for the first of .gif, .jpg, .jpeg, .bmp that exists.
    std::string base = registryPath(rpHTML);
    if (base.empty()) base = app;
    base = IncludeTrailingPathDelimiter(normalizePath(base)) + "images/";
    std::set<int> reported;
    const TLOMPartList& parts = FDb->Parts();
    for (int i = 0; i < parts.Count(); ++i) {
        const TLOMEntry* entry = parts.Items(i);
        // Each graphic index is reported at most once, however many parts share the picture.
        if (!entry->HasGraphic() || reported.count(entry->GraphicIndex())) continue;
        const std::string& name = GraphicFiles().Names(entry->GraphicIndex());
        const std::string path = base + normalizePath(name);
        bool exists = false;
        // A dot anywhere in the name counts as an extension, so that name alone is checked.
        if (name.find('.') != std::string::npos) {
            exists = FileExists(path);
        } else {
            // The search stops at the first extension whose file exists.
            for (const char* ext : {".gif", ".jpg", ".jpeg", ".bmp"}) exists = exists || FileExists(path + ext);
        }
        if (!exists) {
            reported.insert(entry->GraphicIndex());
            problem("M_lom.dat: picture " + quoted(name) + " of part " + quoted(entry->PartNo()) +
                    " does not exist in " + quoted(relative(base)));
        }
    }
}

void Checker::checkSchedules() {
    // Files are listed from the full folder path, while messages show the shorter path.
    const std::string folder = appFolder() + normalizePath(FDb->CustomDiscountsPath());
    const std::string shown = normalizePath(FDb->CustomDiscountsPath());
    for (const std::string& file : listFiles(folder, "*.wkdf")) {
        const std::string path = folder + file;
        std::unique_ptr<TCustomDiscount> schedule;
        try {
            // A file that cannot be read as a schedule gives one line, with the file path removed
            // from the error text, and the next file is tried.
            schedule = TYarvPersistList::CreateFromFile<TCustomDiscount>(path, true);
        } catch (const std::exception& e) {
            problem(shown + file + ": not a readable discount schedule (" + messageWithoutFile(e, path) + ")");
            continue;
        }
        for (int i = 0; i < schedule->Count(); ++i) {
            const TBaseDiscountItem* item = schedule->Items(i);
            // A null item means the entry did not load as a discount item.
            if (!item) {
                problem(shown + file + ": item " + std::to_string(i + 1) + " is no discount item");
                continue;
            }
            // An item passes when its path is either a node path or a known part number.
            if (FDb->Nodes().IndexOfPath(item->Path()) < 0 && !known(item->Path()))
                problem(shown + file + ": item " + quoted(item->Path()) +
                        " matches neither a node path nor a part number");
            // A discount is a fraction of the list price; beyond 0..1 prices turn negative or grow.
            if (!(item->Discount() >= 0 && item->Discount() <= 1))
                problem(shown + file + ": item " + quoted(item->Path()) + " has the discount " +
                        FloatToStr(item->Discount()) + ", not a fraction from 0 to 1");
        }
    }
}

}  // namespace

std::vector<std::string> checkCatalog() {
    // Each call builds a fresh Checker, so nothing carries over between runs.
    return Checker().run();
}

}  // namespace vyn
