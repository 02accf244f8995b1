// lom_database.h - the product database of the application folder, opened the
// way the data container sets it up; shared by the commands that price parts.
#pragma once

#include <memory>
#include <string>

#include <cli/cli_context.h>
#include <lom/lom_node_data.h>

namespace vyn::cli {

/// The database read from <root>/data/M_lom.dat with the data container's
/// settings; the schedules of <root>/Discounts/ are read as well. A missing
/// file, a load error or a schedule file that cannot be read is a CliError
/// (data_problems.h).
std::unique_ptr<TLOMNodeData> openDatabase(const CliContext& ctx);

/// Applies the schedule named `name` (UTF-8; letter case ignored), or removes
/// every discount for "Default". A name no schedule has is a CliError listing
/// the names there are.
void applySchedule(TLOMNodeData& db, const std::string& name);

}  // namespace vyn::cli
