// float_types.h - whether a number fits a float property's type.
#pragma once

#include <framework/properties/typinfo.h>

namespace vyn {

/// Whether a property of the float type can hold `value`: it is a finite number
/// and stays finite once rounded to the type (Comp and Currency: their 64-bit
/// integers hold it). Too small a number is no obstacle: it rounds to 0.
bool floatFits(long double value, TFloatType type);
/// The type's name in messages ("Single", "Double", "Extended", "Comp", "Currency").
const char* floatTypeName(TFloatType type);

}  // namespace vyn
