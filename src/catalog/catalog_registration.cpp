// catalog_registration.cpp - the catalog's class and field-editor registrations.
#include <catalog/catalog_registration.h>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/catalog_editors.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>

namespace vyn {

namespace {

// Registers every catalog base, record, list, component and editor class in a single
// RegisterClasses call. A class left out of this list cannot be created by name when a stream or
// stored description names it.
void registerCatalogClasses() {
    RegisterClasses({
        // bases
        TKerrowPart::StaticClass(), TVynDataList::StaticClass(), TKerrowPartList::StaticClass(),
        // records
        TDataAntennaSizes::StaticClass(), TVynMotorData::StaticClass(), TVynAntennaData::StaticClass(),
        TAxisPolKit::StaticClass(), TDescListData::StaticClass(), TDescPart::StaticClass(),
        TVynFeedData::StaticClass(), TMotorAccessData::StaticClass(), TImageData::StaticClass(),
        TFeedHeat::StaticClass(), TAntennaMountData::StaticClass(), TSTDOptionsData::StaticClass(),
        TSTDSparesData::StaticClass(), TIFLCable::StaticClass(), TDehydrator::StaticClass(),
        TVynTypeApproved::StaticClass(), TSnowShields::StaticClass(), TAntiIce::StaticClass(),
        THotAirDeIce::StaticClass(), TAntennaIFL::StaticClass(), TFeedImage::StaticClass(),
        TAntHeatData::StaticClass(), TOptionData::StaticClass(),
        // lists
        TAntennaSizesList::StaticClass(), TVynMotorDataList::StaticClass(), TVynAntennaDataList::StaticClass(),
        TAxisPolKitList::StaticClass(), TDescListDataList::StaticClass(), TDescPartsList::StaticClass(),
        TFeedDataList::StaticClass(), TMotorAccessDataList::StaticClass(), TImageDataList::StaticClass(),
        TFeedHeatList::StaticClass(), TAntennaMountsList::StaticClass(), TSTDOptionsDataList::StaticClass(),
        TSTDSparesDataList::StaticClass(), TIFLCableList::StaticClass(), TDehydratorList::StaticClass(),
        TTypeApprovedList::StaticClass(), TSnowShieldsList::StaticClass(), TAntiIceList::StaticClass(),
        THotAirDeIceList::StaticClass(), TAntennaIFLList::StaticClass(), TFeedImageList::StaticClass(),
        // components
        TAntennaSizesData::StaticClass(), TMotorData::StaticClass(), TAntennaData::StaticClass(),
        TAxisPolKitData::StaticClass(), TDescData::StaticClass(), TDescParts::StaticClass(),
        TFeedData::StaticClass(), TMotorAccess::StaticClass(), TImageInfo::StaticClass(),
        TFeedHeatData::StaticClass(), TAntennaMounts::StaticClass(), TSTDOptions::StaticClass(),
        TSTDSpares::StaticClass(), TIFLCableData::StaticClass(), TDehydratorData::StaticClass(),
        TTypeApprovedData::StaticClass(), TSnowShieldsData::StaticClass(), TAntiIceData::StaticClass(),
        THotAirDeIceData::StaticClass(), TAntennaIFLData::StaticClass(), TFeedImages::StaticClass(),
        TOptionsData::StaticClass(),
        // editors
        TAntennaSizeProperty::StaticClass(), TAntennaSizeDataFilePropertyEditor::StaticClass(),
        TExpandedEnumPropertyEditor::StaticClass(), TDeIceTypeDataPE::StaticClass(),
        TReflectorHeaterPE2::StaticClass(), TPipeMountPE::StaticClass(),
        TMotorSpeedDataPropertyEditor::StaticClass(), TMotorSpeedsDataPropertyEditor::StaticClass(),
        TBandPropertyEditor::StaticClass(), TAntennaDatTypeApprovedPropertyEditor::StaticClass(),
        TMotorVoltagePropertyEditor::StaticClass(), TCableTypeDFPE::StaticClass(), TRequiredPE::StaticClass(),
        TYesNoPE::StaticClass(),
    });
}

// Each registration is keyed by value type, owning class and property name. Example: the first
// call below gives a TAntennaSize property on any class the TAntennaSizeProperty editor. A
// property called "Size" on TVynMotorData instead gets TAntennaSizeDataFilePropertyEditor through
// the loop that follows.
void registerCatalogEditors() {

    // The type descriptors used several times are looked up once here.
    const TTypeInfo* size = TypeInfo<TAntennaSize>();
    const TTypeInfo* boolean = ti::Boolean();
    // Forwards to RegisterPropertyEditor unchanged; it only keeps the many calls below short.
    auto reg = [](const TTypeInfo* type, const TClass* cls, const char* name, const TClass* editor) {
        RegisterPropertyEditor(type, cls, name, editor);
    };

    // Sizes read as identifiers or numbers wherever no catalog editor says otherwise.
    reg(size, nullptr, "", TAntennaSizeProperty::StaticClass());

    // These thirteen record classes name their size field "Size". Because a registration matches
    // on the property name, a class that names the field differently needs its own entry.
    for (const TClass* cls :
         {TVynMotorData::StaticClass(), TVynAntennaData::StaticClass(), TAxisPolKit::StaticClass(),
          TVynFeedData::StaticClass(), TMotorAccessData::StaticClass(), TSTDOptionsData::StaticClass(),
          TAntiIce::StaticClass(), TSnowShields::StaticClass(), THotAirDeIce::StaticClass(),
          TAntennaIFL::StaticClass(), TSTDSparesData::StaticClass(), TAntennaMountData::StaticClass(),
          TVynTypeApproved::StaticClass()})
        reg(size, cls, "Size", TAntennaSizeDataFilePropertyEditor::StaticClass());
    // These three record classes name the field "AntennaSize" rather than "Size", so they are
    // registered separately with the same data-file editor.
    for (const TClass* cls : {TImageData::StaticClass(), TFeedHeat::StaticClass(), TAntHeatData::StaticClass()})
        reg(size, cls, "AntennaSize", TAntennaSizeDataFilePropertyEditor::StaticClass());

    // Only the IFLCable flag of TAntennaIFL gets the required editor. Other boolean properties
    // keep whatever the standard registrations give them.
    reg(boolean, TAntennaIFL::StaticClass(), "IFLCable", TRequiredPE::StaticClass());
    reg(TypeInfo<TVyn2DeIceType>(), THotAirDeIce::StaticClass(), "DeIce_Type", TDeIceTypeDataPE::StaticClass());

    // The band editor is registered for the set type TBands. A property is matched only when its
    // type is that set as well as its class and name.
    const TTypeInfo* bands = TypeInfo<TBands>();
    for (const TClass* cls : {TAxisPolKit::StaticClass(), TSTDOptionsData::StaticClass(),
                              TVynAntennaData::StaticClass(), TFeedHeat::StaticClass()})
        reg(bands, cls, "Bands", TBandPropertyEditor::StaticClass());
    // Same editor under the single name "Band", still keyed to the set type TBands.
    reg(bands, TIFLCable::StaticClass(), "Band", TBandPropertyEditor::StaticClass());
    // Never chosen: TVynTypeApproved.Band is a single TBand, so the plain enumeration editor reads it.
    reg(bands, TVynTypeApproved::StaticClass(), "Band", TBandPropertyEditor::StaticClass());

    // These three boolean fields, each on its own class, are shown with the yes/no editor.
    reg(boolean, THotAirDeIce::StaticClass(), "Feedheater_Incl", TYesNoPE::StaticClass());
    reg(boolean, TAntHeatData::StaticClass(), "FeedHeatIncl", TYesNoPE::StaticClass());
    reg(boolean, TMotorAccessData::StaticClass(), "SatelliteTracking", TYesNoPE::StaticClass());
    // Reflector heater and pipe mount each have one field with a dedicated editor.
    reg(TypeInfo<TVyn2ReflectorHeater>(), TAntHeatData::StaticClass(), "ReflectorHeater",
        TReflectorHeaterPE2::StaticClass());
    reg(TypeInfo<TPipeMount>(), TAntennaMountData::StaticClass(), "MountOption", TPipeMountPE::StaticClass());

    // The type-approval set editor serves the TypeApproved field of both the antenna records and
    // the antenna size records.
    const TTypeInfo* approved = TypeInfo<TTypeApproved>();
    for (const TClass* cls : {TVynAntennaData::StaticClass(), TDataAntennaSizes::StaticClass()})
        reg(approved, cls, "TypeApproved", TAntennaDatTypeApprovedPropertyEditor::StaticClass());
    // TVynAntennaData.Speed is a set of speeds (TMotorSpeeds). TVynMotorData.MotorSpeed below is a
    // single TMotorSpeed, so each gets its own editor class.
    reg(TypeInfo<TMotorSpeeds>(), TVynAntennaData::StaticClass(), "Speed",
        TMotorSpeedsDataPropertyEditor::StaticClass());
    reg(TypeInfo<TMotorSpeed>(), TVynMotorData::StaticClass(), "MotorSpeed",
        TMotorSpeedDataPropertyEditor::StaticClass());
    // Voltage and cable type each have one field with a dedicated editor.
    reg(TypeInfo<TMotorVoltage>(), TVynMotorData::StaticClass(), "Voltage",
        TMotorVoltagePropertyEditor::StaticClass());
    reg(TypeInfo<TCableType>(), TIFLCable::StaticClass(), "CableType", TCableTypeDFPE::StaticClass());
}

}  // namespace

// The lambda runs once, guarded by a function-local static. Its C++ initialisation is thread-safe,
// and if it throws, the next call runs it again. Standard editors are registered before the
// catalog's own, so the catalog's registrations are added after them.
void startCatalog() {
    static const bool done = [] {
        registerStandardPropertyEditors();
        registerCatalogClasses();
        registerCatalogEditors();
        return true;
    }();
    (void)done;
}

}  // namespace vyn
