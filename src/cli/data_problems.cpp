// data_problems.cpp - data-file problems end every command the same way.
#include <cli/data_problems.h>

#include <cli/cli_context.h>
#include <container/data_container.h>
#include <framework/base/cp1252.h>
#include <framework/base/paths.h>
#include <framework/persist/list_component.h>
#include <lom/custom_discounts.h>
#include <lom/lom_node_data.h>

namespace vyn::cli {

std::vector<std::string> dataProblems(const TDataContainer& container) {
    std::vector<std::string> problems;
    const TStringList& errors = container.LoadErrors();
    for (int i = 0; i < errors.Count(); ++i) {
        const auto* list = as<TYARVBaseListComponent>(errors.Objects(i));
        const std::string& message = errors.Strings(i);
        // A load error whose object is not a list component is reported under the bare "data"
        // prefix, and an empty message becomes "could not be read".
        problems.push_back((list ? "data/" + list->FileName() : std::string("data")) + ": " +
                           (message.empty() ? std::string("could not be read") : message));
    }
    // Schedule problems are added only when the container holds a product database, and they
    // always come after the load errors.
    if (const TLOMNodeData* db = container.LOMNodeData())
        for (std::string& line : scheduleProblems(*db)) problems.push_back(std::move(line));
    return problems;
}

std::vector<std::string> scheduleProblems(const TLOMNodeData& db) {
    std::vector<std::string> problems;
    const std::string folder = normalizePath(db.CustomDiscountsPath());
    for (const TCustomDiscounts::TProblem& p : db.CustomDiscounts().Problems())
        problems.push_back(folder + ExtractFileName(p.FileName) + ": " + p.Message);
    return problems;
}

void refuseDataProblems(const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    std::string text = "the application folder's data could not be loaded:";
    // Each problem is converted from Windows-1252 to UTF-8 and indented on its own line under the
    // heading.
    for (const std::string& line : problems) text += "\n  " + cp1252ToUtf8(line);
    throw CliError(text);
}

}  // namespace vyn::cli
