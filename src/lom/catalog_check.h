// catalog_check.h - the consistency check of an application folder's data set:
// catalog tables, product database, additional charges, pictures and discount
// schedules, loaded as start-up loads them.
//
//   initFrameworkPaths(root);
//   for (const std::string& line : checkCatalog()) std::cout << line << "\n";
#pragma once

#include <string>
#include <vector>

namespace vyn {

/// Loads the data set of the application folder noted at start-up (appFolder())
/// and answers one line per problem, in this order: missing files and load
/// errors; table lines with fields that the record rule skips (a line starting
/// with "[" and the like); sizes a table names that the antenna-sizes table lacks; options
/// entries naming no size; supported sizes without antenna models; choices that
/// lead to nothing (a band of an antenna without a feed of its size, tracking or
/// non-tracking without a motor the motor rule takes); part numbers
/// named by catalog rows (the cable patterns the quote rules look up included,
/// the marker texts of RemoteControlCable excepted) that the product database
/// lacks; spares categories missing under their size's node; description
/// identifiers missing from DescPart.dat; picture files that do not exist;
/// schedule files that cannot be read (with the offset and the reason: a number
/// its value cannot hold among them), schedule items that match neither a node
/// path nor a part number, and discounts that are not a fraction from 0 to 1.
/// Empty when the data set is clean.
std::vector<std::string> checkCatalog();

}  // namespace vyn
