// framework_startup.cpp - the framework's start-up registrations in one call.
#include <framework/ini/framework_startup.h>

#include <framework/ini/ini_objects.h>
#include <framework/persist/object_stream.h>
#include <framework/properties/property_editor.h>

namespace vyn {

void startFramework() {
    registerStandardPropertyEditors();
    registerPersistClasses();
    registerIniSupport();
}

}  // namespace vyn
