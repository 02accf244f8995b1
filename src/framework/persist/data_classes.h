// data_classes.h - registration of the data-file classes that are created by name.
#pragma once

namespace vyn {

/// Registers the data lists, index nodes and list components with the class
/// registry; runs once, later calls do nothing.
void registerDataFileClasses();

}  // namespace vyn
