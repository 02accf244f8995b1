// data_problems.h - the one rule of every `vyn` command for the application
// folder's data files: a file that cannot be read, or that holds a value that
// cannot be read, ends the command (exit 1) with one line per such problem,
// each naming the file and what is wrong. Nothing is computed from data that
// is only partly there. `vyn catalog check`, whose task is to list problems,
// reports them as its output instead.
#pragma once

#include <string>
#include <vector>

namespace vyn {
class TDataContainer;
class TLOMNodeData;
}  // namespace vyn

namespace vyn::cli {

/// "data/<file>: <what is wrong>" for every list of the container that failed
/// to load, then the discount schedules its product database could not read.
std::vector<std::string> dataProblems(const TDataContainer& container);
/// The discount schedules `db` could not read: "Discounts/<file>: <what is wrong>".
std::vector<std::string> scheduleProblems(const TLOMNodeData& db);
/// Raises the CliError of the rule when there is any problem.
void refuseDataProblems(const std::vector<std::string>& problems);

}  // namespace vyn::cli
