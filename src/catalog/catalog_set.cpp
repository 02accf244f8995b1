// catalog_set.cpp - the data container's catalog components and their headless loading.
#include <catalog/catalog_set.h>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>

namespace vyn {

// The set publishes no fields of its own.
VYN_IMPLEMENT_CLASS(TCatalogSet, TComponent) {}

namespace {

// The spec table stores a pointer to this function, so StaticClass is called only when a component
// is created, not while the table itself is built.
template <class T> const TClass* classOf() { return T::StaticClass(); }

// A property the component does not publish is skipped without error, so one call pattern serves
// every kind of catalog component.
void setStrProp(TObject* object, const char* name, const char* value) {
    if (PPropInfo prop = GetPropInfo(object, name)) SetStrProp(object, prop, value);
}

}  // namespace

// Built once on first use. Entry order is the creation order in the constructor and therefore the
// loading order. Each FileName is read from Path, which the entries spell with either "\\" or "/".
const std::vector<TCatalogComponentSpec>& catalogComponentSpecs() {
    static const std::vector<TCatalogComponentSpec> specs = {
        {"AntennaSizesData1", classOf<TAntennaSizesData>, "Antenna_Sizes.dat", "data\\", nullptr},
        {"MotorData1", classOf<TMotorData>, "motors.dat", "data\\", nullptr},
        {"AntennaData1", classOf<TAntennaData>, "Antennas.dat", "data\\", nullptr},
        {"AxisPolKitData1", classOf<TAxisPolKitData>, "Axis_pol_kits.dat", "data\\", nullptr},
        {"DescData1", classOf<TDescData>, "DescList.dat", "data\\", nullptr},
        {"FeedData1", classOf<TFeedData>, "Feeds.dat", "data\\", nullptr},
        {"DescParts1", classOf<TDescParts>, "DescPart.dat", "data\\", nullptr},
        {"OptionsData1", classOf<TOptionsData>, "VynOptions.dat", "data\\", nullptr},
        {"MotorAccess1", classOf<TMotorAccess>, "MotorAccess.dat", "data\\", nullptr},
        {"ImageInfo1", classOf<TImageInfo>, "images.dat", "data\\", "images\\"},
        {"FeedHeatData1", classOf<TFeedHeatData>, "FeedHeat.dat", "data\\", nullptr},
        {"AntennaMounts1", classOf<TAntennaMounts>, "Ant_Mount.dat", "data\\", nullptr},
        {"STDOptions1", classOf<TSTDOptions>, "STD_Options.dat", "data\\", nullptr},
        {"STDSpares1", classOf<TSTDSpares>, "STD_Spares.dat", "data\\", nullptr},
        {"IFLCableData1", classOf<TIFLCableData>, "IFL_Cable.dat", "data/", nullptr},
        {"DehydratorData1", classOf<TDehydratorData>, "Dehydrators.dat", "data\\", nullptr},
        {"TypeApprovedData1", classOf<TTypeApprovedData>, "typeapproved.dat", "data\\", nullptr},
        {"HotAirDeIceData1", classOf<THotAirDeIceData>, "HotAir_DeIce.dat", "data/", nullptr},
        {"SnowShieldsData1", classOf<TSnowShieldsData>, "SnowShields.dat", "data\\", nullptr},
        {"AntiIceData1", classOf<TAntiIceData>, "Anti_Ice.dat", "data\\", nullptr},
        {"FeedImages1", classOf<TFeedImages>, "feedimages.dat", "data\\", "images\\"},
        {"AntennaIFLData1", classOf<TAntennaIFLData>, "ant_ifl.dat", "data\\", nullptr},
    };
    return specs;
}

// Creating the component with `owner` makes the owner free it, so the returned pointer is not for
// the caller to delete. Settings are applied between BeginLoading and Loaded, the way a streamed
// component receives them. AutoLoad is switched off before Loaded runs, and the optional ImagePath
// is set only for the two picture tables.
TComponent* createCatalogComponent(TComponent* owner, const TCatalogComponentSpec& spec) {
    auto* component = as<TComponent>(spec.ComponentClass()->create(owner));
    component->BeginLoading();
    component->SetName(spec.Name);
    if (auto* list = as<TYARVBaseListComponent>(component)) list->SetAutoLoad(false);
    setStrProp(component, "FileName", spec.FileName);
    setStrProp(component, "Path", spec.Path);
    if (spec.ImagePath) setStrProp(component, "ImagePath", spec.ImagePath);
    component->Loaded();
    return component;
}

// All catalog components exist before the controller is created and named as in the data
// container.
TCatalogSet::TCatalogSet(TComponent* owner) : TComponent(owner) {
    for (const TCatalogComponentSpec& spec : catalogComponentSpecs()) createCatalogComponent(this, spec);
    FController = new TYARVListController(this);
    FController->SetName("YARVListController1");
}

// DestroyComponents runs here, while the derived object is still intact, rather than being left to
// the base destructor.
TCatalogSet::~TCatalogSet() {
    // The controller must still hear of every list that goes.
    DestroyComponents();
}

// Only errors added by this call are returned. Example: with 2 lines already recorded and 1 added
// by LoadLists, the loop visits index 2 alone. Each line's object is cast to a list component, and
// the cast gives null when it is not one.
std::vector<TCatalogLoadError> TCatalogSet::loadAll() {
    const int before = FController->LoadErrors().Count();
    FController->LoadLists();
    std::vector<TCatalogLoadError> errors;
    const TStringList& lines = FController->LoadErrors();
    for (int i = before; i < lines.Count(); ++i)
        errors.push_back({as<TYARVBaseListComponent>(lines.Objects(i)), lines.Strings(i)});
    return errors;
}

}  // namespace vyn
