// planner_file_test.cpp - the planner image, the controller's load and save
// operations, file kinds and the main window's Open, Save and Save As steps.
#include <planner/planner_file.h>

#include <gtest/gtest.h>

#include <framework/base/exceptions.h>
#include <framework/streams/stream.h>
#include <planner/planner_controller.h>

#include "planner_test_support.h"

namespace vyn {
namespace {

using testing::PlannerWorld;
using testing::partNumbersOf;

// The planner signature. Every saved image begins with these eight bytes. DetectFileKind tells the
// three kinds apart by these leading bytes only.
const std::string kPlannerSignature = "WIZU\xAAZIW";
const std::string kOldPlannerSignature = "PRJU\xAAJRP";
const std::string kQuotationSignature = "LOMU\xAAMOL";

// Saves the controller into a fresh memory stream and returns the raw bytes, so that two images
// can be compared as plain strings.
std::string imageOf(const TVynPlannerController2& c) {
    TMemoryStream stream;
    c.SaveToStream(stream);
    return stream.bytes();
}

// A byte search over an image, used to see which property, component and handler names were
// written.
bool contains(const std::string& bytes, const std::string& text) { return bytes.find(text) != std::string::npos; }

class PlannerFileTest : public ::testing::Test {
protected:
    // The world's owner is registered for the life of each test, so that component names stored in
    // an image can be looked up while it is read. The destructor removes it again.
    PlannerFileTest() { RegisterGlobalComponent(world.owner.get()); }
    ~PlannerFileTest() override { UnregisterGlobalComponent(world.owner.get()); }

    /// A 3.7 m station whose run counts and option choices differ from what the feed sets.
    void plan(TVynPlannerController2& c) {
        // Each value below is later checked after a round trip, so it must differ from what a
        // freshly linked reader would hold.
        c.SetBand(TBand::Ku);
        c.SetAntennaSize(as37Meter);
        c.SetPartNumber(kAntennaSelection, "ANT37-MT");
        c.SetPartNumber(kFeedSystem, "FD37-2R");
        c.SetLBandCableRuns(3);
        c.SetRunCount(kTransmitWaveGuide, 5);
        c.SetCableLength(kLBand75Ohm, 175);
        // A zero length must still come back as 0 after reading.
        c.SetMotorCableLength(0);
        c.SetOptionAdd(2, oaDoNotAdd);
        c.SetAntennasDiscount(0.125);
        // The wizard file name has no extension. SavePlannerFiles derives the station.uvk and
        // station.mzt names from it.
        c.SetWizardFileName(world.folder.path() + "station");
        // These choices are written straight into the part lists' items, bypassing the setters, so
        // only item-level data in the image can carry them.
        c.StandardOptions().Items(1)->FOptionAdd = oaAddToQuote;
        c.StandardSpares().Items(0)->FOptionAdd = oaDoNotAdd;
    }

    // A path inside the fixture's temporary folder.
    std::string file(const std::string& name) const { return world.folder.path() + name; }

    PlannerWorld world;
    // The world's controller is named VynPlannerController21. The tests rename images to and from
    // that 22-character name before comparing them.
    TVynPlannerController2& planner = *world.planner;
};

// Only the leading bytes decide the kind. A missing or empty file, a seven-byte prefix, a changed
// last byte and a folder all give fkUnknown. Bytes after a full signature do not matter, and the
// old signature alone is enough.
TEST_F(PlannerFileTest, FileKinds) {
    struct Case {
        const char* name;
        std::string bytes;  // not written for "missing"
        TFileKind kind;
    };
    const Case cases[] = {
        {"missing", "", fkUnknown},
        {"empty", "", fkUnknown},
        {"seven", kPlannerSignature.substr(0, 7), fkUnknown},
        {"old", kOldPlannerSignature, fkOldPlanner},
        {"quote", kQuotationSignature + "rest", fkQuotation},
        {"planner", kPlannerSignature + "rest", fkPlanner},
        {"other", "WIZU\xAAZIX", fkUnknown},
    };
    for (const Case& c : cases) {
        // The "missing" case is never written, so DetectFileKind is given a path that does not
        // exist.
        if (std::string(c.name) != "missing") PlannerWorld::writeFile(file(c.name), c.bytes);
        EXPECT_EQ(DetectFileKind(file(c.name)), c.kind) << c.name;
    }
    EXPECT_EQ(DetectFileKind(world.folder.path()), fkUnknown);  // a folder
}

TEST_F(PlannerFileTest, AnImageReadsBackUnchanged) {
    plan(planner);
    world.quote().ContactInfo().CompanyName = "Customer Inc";
    const std::string image = imageOf(planner);
    // The image opens with the planner signature.
    EXPECT_EQ(image.substr(0, 8), kPlannerSignature);
    EXPECT_TRUE(contains(image, "TVynPlannerController2"));
    EXPECT_TRUE(contains(image, "AntennaData1"));
    // Links to tables of the writer's own owner are stored as bare names, and AntennaSizeString is
    // not among the stored properties.
    EXPECT_FALSE(contains(image, "DataContainer.AntennaData1"));  // same owner: bare names
    EXPECT_FALSE(contains(image, "AntennaSizeString"));

    TVynPlannerController2 reader(world.owner.get());
    // The name has the same length as the writer's. The replace near the end can then swap 22
    // characters without shifting anything else.
    reader.SetName("VynPlannerController22");
    world.linkAll(reader);
    TQuoteDataset otherQuotes(world.owner.get());
    // The reader starts linked to a separate dataset. This shows that the stored link, not the
    // reader's own link, decides where the contact goes.
    reader.SetQuoteDataSet(&otherQuotes);
    int loaded = 0;
    // Counts wizard-loaded events. One load must raise exactly one.
    reader.OnWizardLoaded.set([&](TObject*) { ++loaded; });
    // The contact is cleared first, so the name found afterwards can only have come from the
    // image.
    world.quote().ContactInfo().CompanyName.clear();
    TMemoryStream stream(image);
    reader.LoadPlanner(stream);
    EXPECT_EQ(loaded, 1);
    // The stored link names the owner's dataset, which then receives the contact.
    EXPECT_EQ(reader.QuoteDataSet(), world.quotes);
    EXPECT_EQ(world.quote().ContactInfo().CompanyName, "Customer Inc");
    EXPECT_EQ(reader.GetRunCount(kTransmitWaveGuide), 5);  // not what the feed would set
    EXPECT_EQ(reader.LBandCableRuns(), 3);
    EXPECT_EQ(reader.GetCableLength(kLBand75Ohm), 175);
    EXPECT_EQ(reader.MotorCableLength(), 0);
    EXPECT_EQ(reader.GetOptionAdd(2), oaDoNotAdd);
    EXPECT_DOUBLE_EQ(reader.AntennasDiscount(), 0.125);
    EXPECT_EQ(reader.StandardOptions().Items(1)->FOptionAdd, oaAddToQuote);
    EXPECT_EQ(reader.StandardSpares().Items(0)->FOptionAdd, oaDoNotAdd);
    EXPECT_EQ(partNumbersOf(reader.StandardOptions()), partNumbersOf(planner.StandardOptions()));
    // Read items get their catalog entries looked up again rather than staying unlinked.
    EXPECT_NE(reader.StandardOptions().Items(0)->Entry(), nullptr);  // relinked
    EXPECT_TRUE(reader.DeIceAvailable());
    // After a read the quote is marked stale, since it no longer matches the loaded selections.
    EXPECT_TRUE(reader.QuoteStale());
    EXPECT_EQ(otherQuotes.QuoteList().ContactInfo().CompanyName, "");
    // The reader's image is the same but for the component's name.
    std::string again = imageOf(reader);
    // Gives the reader's image the writer's name. Any other byte that differs then fails the
    // comparison.
    again.replace(again.find("VynPlannerController22"), 22, "VynPlannerController21");
    EXPECT_EQ(again, image);
}

TEST_F(PlannerFileTest, NothingOfAnEarlierPlannerSurvivesTheNextRead) {
    // Planner A sets what files leave out when empty or zero.
    plan(planner);
    // Planner A sets values that an image omits when they are empty or zero. Reading B must clear
    // them rather than leave A's values behind.
    planner.SetQuoteFileName(file("a.mzt"));
    planner.SetExcelFileName(file("a"));
    planner.SetPartNumber(kAntiIceController, "AIC-1");
    planner.SetCableDiscount(0.05);
    world.quote().ContactInfo().CompanyName = "Acme";
    world.quote().ContactInfo().Fax = "555-FAX";
    const std::string a = imageOf(planner);

    // Planner B: a plain station with none of these.
    TVynPlannerController2 other(world.owner.get());
    other.SetName("Other");
    world.linkAll(other);
    other.SetAntennaSize(as24MeterTamsel);
    // B has no quote dataset, so its image carries no contact block at all.
    other.SetQuoteDataSet(nullptr);
    const std::string b = imageOf(other);

    // A is read first, then B, into the same controller.
    for (const std::string& image : {a, b}) {
        TMemoryStream stream(image);
        planner.LoadPlanner(stream);
    }
    EXPECT_DOUBLE_EQ(planner.AntennasDiscount(), 0);
    EXPECT_DOUBLE_EQ(planner.CableDiscount(), 0);
    EXPECT_EQ(planner.QuoteFileName(), "");
    EXPECT_EQ(planner.WizardFileName(), "");
    EXPECT_EQ(planner.GetPartNumber(kAntennaSelection), "");
    EXPECT_EQ(planner.GetPartNumber(kAntiIceController), "");
    EXPECT_EQ(world.quote().ContactInfo().CompanyName, "");
    EXPECT_EQ(world.quote().ContactInfo().Fax, "");

    // Exactly what B gives a controller that never held anything.
    TVynPlannerController2 fresh(world.owner.get());
    fresh.SetName("VynPlannerController23");
    world.linkAll(fresh);
    TMemoryStream stream(b);
    fresh.LoadPlanner(stream);
    std::string afterA = imageOf(planner);
    // After the rename, reading B over A must match reading B into a controller that never held A.
    afterA.replace(afterA.find("VynPlannerController21"), 22, "VynPlannerController23");
    EXPECT_EQ(afterA, imageOf(fresh));
}

TEST_F(PlannerFileTest, PartListsStoredAsNotOwnedStillOwnTheirParts) {
    // Every item list of the image says "does not own its items". The part
    // lists read that way still own their parts: the planner adds spares and
    // options of its own to them after reading, which nothing else would free
    // (the leak checker of the test run sees any it drops).
    plan(planner);
    std::string image = imageOf(planner);
    // The items property of a list: "PL", or "Owner.PL" of a nested one, binary.
    const std::string listStart("PL\x0A", 3);
    int flipped = 0;
    for (std::size_t at = image.find(listStart); at != std::string::npos; at = image.find(listStart, at + 1)) {
        // Skips matches inside longer names. The byte before a real match must be '.' or 0x02.
        if (at == 0 || (image[at - 1] != '.' && image[at - 1] != '\x02')) continue;
        // The flag index is the match position plus 3 name bytes, 4 length bytes and 1 list
        // marker. The marker byte just before the flag must be 0x01.
        const std::size_t flag = at + listStart.size() + 4 + 1;  // past the length and the list marker
        ASSERT_EQ(image[flag - 1], '\x01');
        // Each list whose flag is 0x09 gets 0x08, the "does not own" form the opening comment
        // describes. At least two lists must be changed for the test to mean anything.
        if (image[flag] == '\x09') {
            image[flag] = '\x08';
            ++flipped;
        }
    }
    ASSERT_GE(flipped, 2);

    // A second read must free or replace what the first read put in the lists.
    for (int round = 0; round < 2; ++round) {  // the second read replaces what the first left
        TMemoryStream stream(image);
        planner.LoadPlanner(stream);
        for (TPartList* parts : {&planner.StandardOptions(), &planner.StandardSpares()}) {
            EXPECT_TRUE(parts->OwnsItems());
            EXPECT_GT(parts->Count(), 0);
        }
    }
    // Deleting and clearing run through item ownership. Anything freed twice or never freed shows
    // up here or in the leak checker.
    planner.StandardSpares().Delete(0);
    planner.StandardOptions().Clear();
    // The rest of the image was read normally despite the edited flags.
    EXPECT_EQ(planner.AntennaSize(), as37Meter);
}

TEST_F(PlannerFileTest, ReadingStoresEverySelectionAsItWasSaved) {
    // The user's way there: no motor with the upgrade, then the motor after all.
    // Read onto a new controller, the setters' side effects must not rewrite
    // what was read before them.
    planner.SetAntennaSize(as37Meter);
    planner.SetIncludeMotorization(TVyn2IncludeMotorization::No);
    planner.SetMotorUpgrade(muCanBeUpgradedToMotorized);
    // After this sequence the motorization comes from the earlier upgrade choice. The reader must
    // not recompute it from the order in which it applies the setters.
    planner.SetIncludeMotorization(TVyn2IncludeMotorization::Yes);
    ASSERT_EQ(planner.Motorization(), TVynAntennaMotorization::Motorized);
    // A type approval makes the station transmit; a later quote takes the
    // application from the approved system.
    planner.SetTypeApproval(TTypeApproval::INTELSAT);
    planner.SetApplication(TReceiveTransmit::RX);
    const std::string image = imageOf(planner);

    TVynPlannerController2 reader(world.owner.get());
    reader.SetName("VynPlannerController22");
    world.linkAll(reader);
    TMemoryStream stream(image);
    reader.LoadPlanner(stream);
    // Each selection reads back as saved, and the reader's image matches byte for byte after the
    // rename.
    EXPECT_EQ(reader.IncludeMotorization(), TVyn2IncludeMotorization::Yes);
    EXPECT_EQ(reader.Motorization(), TVynAntennaMotorization::Motorized);
    EXPECT_EQ(reader.MotorUpgrade(), muCanBeUpgradedToMotorized);
    EXPECT_EQ(reader.Application(), TReceiveTransmit::RX);
    std::string again = imageOf(reader);
    again.replace(again.find("VynPlannerController22"), 22, "VynPlannerController21");
    EXPECT_EQ(again, image);
}

TEST_F(PlannerFileTest, TheContainersControllerReadsTheWizardsImage) {
    // A second owner with no parent, not registered. Links from its controller to the data
    // container's tables are therefore stored with the owner's name in front.
    TComponent wizard(nullptr);
    wizard.SetName("frmVynWizard");
    auto* wizardQuotes = new TQuoteDataset(&wizard);
    wizardQuotes->SetName("QuoteDataset1");
    wizardQuotes->SetLOMNodeData(world.lom);
    auto* wizardPlanner = new TVynPlannerController2(&wizard);
    wizardPlanner->SetName("VynPlannerController21");
    world.linkAll(*wizardPlanner);
    wizardPlanner->SetQuoteDataSet(wizardQuotes);
    wizardPlanner->SetDestinationQDS(world.quotes);
    // The handlers are bound to the wizard with method names, so those names end up in the image.
    wizardPlanner->OnChange.set([](TObject*) {}, &wizard, "VynPlannerController21Change");
    wizardPlanner->OnAntennaChange.set([](TObject*) {}, &wizard, "VynPlannerController21AntennaChange");
    plan(*wizardPlanner);
    wizardQuotes->QuoteList().ContactInfo().Contact = "Pat Doe";

    const std::string image = imageOf(*wizardPlanner);
    EXPECT_TRUE(contains(image, "DataContainer.AntennaData1"));
    EXPECT_TRUE(contains(image, "DataContainer.QuoteDataset1"));
    EXPECT_TRUE(contains(image, "VynPlannerController21AntennaChange"));

    // The container's controller, with none of its table links set.
    TVynPlannerController2& reader = planner;
    // The five links are cleared, so any value found after the read came from the qualified names
    // in the image.
    reader.SetLOMData(nullptr);
    reader.SetAntennaData(nullptr);
    reader.SetFeedData(nullptr);
    reader.SetIFLCable(nullptr);
    reader.SetAntIFL(nullptr);
    TMemoryStream stream(image);
    reader.LoadPlanner(stream);
    EXPECT_EQ(reader.AntennaData(), world.table<TAntennaData>("AntennaData1"));
    EXPECT_EQ(reader.FeedData(), world.table<TFeedData>("FeedData1"));
    EXPECT_EQ(reader.IFLCable(), world.table<TIFLCableData>("IFLCableData1"));
    EXPECT_EQ(reader.AntIFL(), world.table<TAntennaIFLData>("AntennaIFLData1"));
    EXPECT_EQ(reader.GetLOMData(), world.lom);
    // "frmVynWizard.QuoteDataset1" cannot be found from here: the link stays.
    EXPECT_EQ(reader.QuoteDataSet(), world.quotes);
    EXPECT_EQ(reader.DestinationQDS(), world.quotes);
    // Handler names of another owner bind nothing here, so both events stay unset.
    EXPECT_FALSE(reader.OnChange);
    EXPECT_FALSE(reader.OnAntennaChange);
    EXPECT_EQ(world.quote().ContactInfo().Contact, "Pat Doe");
    EXPECT_EQ(reader.LBandCableRuns(), 3);

    // And back: bare names are not the wizard's, so it keeps its own links.
    auto* ownAntennas = new TAntennaData(&wizard);
    ownAntennas->SetName("AntennaData9");
    wizardPlanner->SetAntennaData(ownAntennas);
    TMemoryStream back(imageOf(reader));
    wizardPlanner->LoadPlanner(back);
    EXPECT_EQ(wizardPlanner->AntennaData(), ownAntennas);
    EXPECT_EQ(wizardPlanner->QuoteDataSet(), wizardQuotes);
    EXPECT_TRUE(wizardPlanner->OnChange);  // its own handler stays bound
}

TEST_F(PlannerFileTest, WithoutQuoteDatasetThereIsNoContactBlockAndTheContactReadsEmpty) {
    plan(planner);
    world.quote().ContactInfo().CompanyName = "Saved";
    const std::string withContact = imageOf(planner);
    planner.SetQuoteDataSet(nullptr);
    const std::string without = imageOf(planner);
    // Without a quote dataset the contact block is left out, so the image is shorter.
    EXPECT_LT(without.size(), withContact.size());

    TVynPlannerController2 reader(world.owner.get());
    TQuoteDataset quotes(world.owner.get());
    // A preset contact, so the clearing by the read can be seen.
    quotes.QuoteList().ContactInfo().CompanyName = "Untouched";
    reader.SetQuoteDataSet(&quotes);
    TMemoryStream stream(without);
    reader.LoadPlanner(stream);
    // The planner has no contact, so none of an earlier planner's is left.
    EXPECT_EQ(quotes.QuoteList().ContactInfo().CompanyName, "");
    EXPECT_EQ(reader.LBandCableRuns(), 3);

    // Bytes after the contact block are ignored. The stored link replaces the
    // reader's, and that dataset receives the contact.
    world.quote().ContactInfo().CompanyName.clear();
    // The extra bytes after the contact block neither fail the read nor change what is read.
    TMemoryStream padded(withContact + "trailing bytes");
    reader.LoadPlanner(padded);
    EXPECT_EQ(reader.QuoteDataSet(), world.quotes);
    EXPECT_EQ(world.quote().ContactInfo().CompanyName, "Saved");
    // The reader is now linked to world.quotes through the stored link. Reading again must leave
    // the dataset it was first given untouched.
    quotes.QuoteList().ContactInfo().CompanyName = "Untouched";
    TMemoryStream again(withContact);
    reader.LoadPlanner(again);
    EXPECT_EQ(quotes.QuoteList().ContactInfo().CompanyName, "Untouched") << "not the dataset read into";
}

TEST_F(PlannerFileTest, AnOldPlannerSignatureIsRefusedNamingTheFile) {
    plan(planner);
    std::string bytes = imageOf(planner);
    // Only the first eight bytes are swapped for the old signature. The rest is a valid planner
    // image.
    bytes.replace(0, 8, kOldPlannerSignature);
    const std::string name = file("old.uvk");
    PlannerWorld::writeFile(name, bytes);

    // The controller's own file load stays silent and changes nothing.
    TVynPlannerController2 reader(world.owner.get());
    reader.SetBand(TBand::X);
    // LoadFromFile neither throws nor shows a message, and the band set before stays.
    EXPECT_NO_THROW(reader.LoadFromFile(name));
    EXPECT_EQ(reader.Band(), TBand::X);

    // Open says why, names the file and keeps what was held.
    TPlannerDocument doc;
    doc.Image = "held";
    int statusUpdates = 0;
    TPlannerFileHooks hooks;
    hooks.UpdateStatus = [&] { ++statusUpdates; };
    // OpenFile returns the detected kind and shows one message. The document, its file name, the
    // section tree and the status all stay as they were.
    EXPECT_EQ(OpenFile(doc, reader, name, hooks), fkOldPlanner);
    EXPECT_EQ(doc.Image, "held");
    EXPECT_FALSE(doc.SectionTreeEnabled);
    EXPECT_EQ(doc.PlannerFileName, "");
    EXPECT_EQ(statusUpdates, 0);
    ASSERT_EQ(world.platform.platform.messages.size(), 1u);
    // The message is the exception's text, then " : ", then the file name.
    EXPECT_EQ(world.platform.platform.messages[0].text, "Invalid File Type in TVynPlannerController2 : " + name);
    EXPECT_EQ(reader.Band(), TBand::X);

    TMemoryStream image(bytes);
    try {
        reader.LoadPlanner(image);
        FAIL() << "no exception";
    } catch (const EInvalidFileSignature& e) {
        EXPECT_STREQ(e.what(), "Invalid File Type in TVynPlannerController2");
    }
    // The loading flag is reset even when the read ends in an exception.
    EXPECT_FALSE(reader.LoadingFlag());
}

TEST_F(PlannerFileTest, ADamagedOrMissingPlannerLoadsWhatItCanWithoutAMessage) {
    plan(planner);
    const std::string image = imageOf(planner);
    const std::string name = file("damaged.uvk");
    // Only the first half of the image is written.
    PlannerWorld::writeFile(name, image.substr(0, image.size() / 2));

    TVynPlannerController2 reader(world.owner.get());
    world.linkAll(reader);
    EXPECT_NO_THROW(reader.LoadFromFile(name));
    // Values early in the record are still applied before the read fails. Later ones are not
    // reached.
    EXPECT_EQ(reader.AntennaSize(), as37Meter);     // early in the record
    EXPECT_EQ(reader.WizardFileName(), "");         // late in the record
    EXPECT_FALSE(reader.LoadingFlag());
    // A missing file is also silent. Neither failure adds a message.
    EXPECT_NO_THROW(reader.LoadFromFile(file("missing.uvk")));
    EXPECT_TRUE(world.platform.platform.messages.empty());

    TMemoryStream damaged(image.substr(0, image.size() / 2));
    // The same truncated bytes read from a stream raise an exception instead.
    EXPECT_THROW(reader.LoadPlanner(damaged), std::exception);
}

TEST_F(PlannerFileTest, OpenOfADamagedPlannerNamesItAndKeepsThePlannerHeldBefore) {
    plan(planner);
    const std::string image = imageOf(planner);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"half.uvk", image.substr(0, image.size() / 2)},
        {"signature-only.uvk", image.substr(0, 8)},
        {"garbage.uvk", image.substr(0, 8) + std::string(64, '\x7F')},
    };
    world.quote().ContactInfo().CompanyName = "Held Inc";
    // The image the controller holds before each open, contact included.
    const std::string held = imageOf(planner);
    for (const Case& c : cases) {
        PlannerWorld::writeFile(file(c.name), c.bytes);
        world.platform.platform.messages.clear();
        TPlannerDocument doc;
        doc.Image = "held";
        doc.PlannerFileName = file("held.uvk");
        // The signature matches, so the kind is fkPlanner even though the load then fails. One
        // message names the file.
        EXPECT_EQ(OpenFile(doc, planner, file(c.name), {}), fkPlanner) << c.name;
        ASSERT_EQ(world.platform.platform.messages.size(), 1u) << c.name;
        const std::string& text = world.platform.platform.messages[0].text;
        EXPECT_NE(text.find(" : " + file(c.name)), std::string::npos) << text;
        EXPECT_EQ(doc.Image, "held");
        EXPECT_EQ(doc.PlannerFileName, file("held.uvk"));
        // After the failed read, the controller, the document and the contact are all back as they
        // were before the open.
        EXPECT_EQ(imageOf(planner), held) << c.name << ": the controller is as it was";
        EXPECT_EQ(world.quote().ContactInfo().CompanyName, "Held Inc");
    }
}

TEST_F(PlannerFileTest, OpenHandsQuotationsOnAndRefusesUnknownFiles) {
    TPlannerDocument doc;
    doc.Image = "kept";
    std::vector<std::string> quotations;
    TPlannerFileHooks hooks;
    // Records the names handed to the quotation hook.
    hooks.OpenQuotation = [&](const std::string& name) { quotations.push_back(name); };
    PlannerWorld::writeFile(file("q.mzt"), kQuotationSignature + "x");
    // A quotation is handed to the hook, and the planner document stays unchanged.
    EXPECT_EQ(OpenFile(doc, planner, file("q.mzt"), hooks), fkQuotation);
    EXPECT_EQ(quotations, std::vector<std::string>{file("q.mzt")});
    EXPECT_EQ(doc.Image, "kept");

    PlannerWorld::writeFile(file("notes.txt"), "hello world");
    // Unknown content produces one message naming the file, and the document is not touched.
    EXPECT_EQ(OpenFile(doc, planner, file("notes.txt"), hooks), fkUnknown);
    ASSERT_EQ(world.platform.platform.messages.size(), 1u);
    EXPECT_EQ(world.platform.platform.messages[0].text, "Unknown File Type : " + file("notes.txt"));
    EXPECT_EQ(doc.Image, "kept");
}

TEST_F(PlannerFileTest, OpenLoadsThePlannerAndBuildsItsQuote) {
    TComponent wizard(nullptr);
    // The source belongs to an unregistered owner and has no quote dataset, so its file has no
    // contact block.
    TVynPlannerController2 source(&wizard);
    world.linkAll(source);
    source.SetQuoteDataSet(nullptr);
    plan(source);
    source.SaveToFile(file("station.uvk"));

    TPlannerDocument doc;
    EXPECT_EQ(OpenFile(doc, planner, file("station.uvk"), {}), fkPlanner);
    // The document's image is exactly the bytes of the opened file.
    EXPECT_EQ(doc.Image, PlannerWorld::readFile(file("station.uvk")));
    EXPECT_TRUE(doc.SectionTreeEnabled);
    EXPECT_EQ(planner.AntennaSize(), as37Meter);
    // Open also builds the quote, so it is no longer stale and holds the antenna part.
    EXPECT_FALSE(planner.QuoteStale());
    EXPECT_NE(testing::entryOf(world.quote(), "ANT37-MT"), nullptr);
    EXPECT_EQ(world.quote().Description(), "3.7 Meter Vyn, Ku-Band,Receive");
}

TEST_F(PlannerFileTest, SaveAsTakesThePlannerExtensionAndKeepsTheSelections) {
    TComponent wizard(nullptr);
    TVynPlannerController2 source(&wizard);
    world.linkAll(source);
    plan(source);
    TPlannerDocument doc;
    doc.Image = imageOf(source);

    // The save dialog will answer with this name, which has the wrong extension.
    world.platform.platform.fileAnswers = {file("renamed.txt")};
    // The document has no file name yet, so Save goes through Save As.
    ASSERT_TRUE(SavePlanner(doc, planner, {}));  // no name yet: Save As
    // The extension is replaced by .uvk, and no file is written under the name the dialog gave.
    EXPECT_EQ(doc.PlannerFileName, file("renamed.uvk"));
    EXPECT_EQ(planner.WizardFileName(), file("renamed.uvk"));
    EXPECT_EQ(PlannerWorld::readFile(file("renamed.uvk")), doc.Image);
    EXPECT_FALSE(std::filesystem::exists(file("renamed.txt")));
    EXPECT_EQ(DetectFileKind(file("renamed.uvk")), fkPlanner);

    TVynPlannerController2 check(world.owner.get());
    world.linkAll(check);
    // The file written, kept as doc.Image, carries the new wizard file name along with the
    // selections.
    check.LoadFromFile(file("renamed.uvk"));
    EXPECT_EQ(check.LBandCableRuns(), 3);
    EXPECT_EQ(check.GetRunCount(kTransmitWaveGuide), 5);
    EXPECT_EQ(check.StandardOptions().Items(1)->FOptionAdd, oaAddToQuote);
    EXPECT_EQ(check.WizardFileName(), file("renamed.uvk"));

    // Save writes the image to the same name again; a cancelled Save As changes nothing.
    doc.Image = imageOf(source);
    // With a name now set, Save asks nothing and rewrites the same file.
    EXPECT_TRUE(SavePlanner(doc, planner, {}));
    EXPECT_EQ(PlannerWorld::readFile(file("renamed.uvk")), doc.Image);
    // With no answer left the dialog counts as cancelled, so Save As returns false and keeps the
    // name.
    world.platform.platform.fileAnswers.clear();
    EXPECT_FALSE(SavePlannerAs(doc, planner, {}));
    EXPECT_EQ(doc.PlannerFileName, file("renamed.uvk"));
}

TEST_F(PlannerFileTest, WizardFinishSavesPlannerAndQuotation) {
    plan(planner);
    planner.SetQuoteFileName(file("station.txt"));
    // The quote is built before saving, so the quotation file has lines to compare.
    planner.BuildQuote();
    planner.SavePlannerFiles();
    EXPECT_EQ(DetectFileKind(file("station.uvk")), fkPlanner);
    EXPECT_EQ(DetectFileKind(file("station.mzt")), fkQuotation);
    TLOMQuoteList saved;
    saved.LoadFromFile(file("station.mzt"));
    // The quotation file holds as many entries as the quote in memory.
    EXPECT_EQ(saved.Count(), world.quote().Count());

    // No names: nothing is written.
    TVynPlannerController2 unnamed(world.owner.get());
    // With no file names set, nothing is written and no exception is thrown.
    EXPECT_NO_THROW(unnamed.SavePlannerFiles());
}

}  // namespace
}  // namespace vyn
