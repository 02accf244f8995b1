// quote_rules.h - the rules that turn a planner's selections into its quote.
#pragma once

#include <string>
#include <vector>

namespace vyn {

class TPartList;
class TVynPlannerController2;

/// One build of a planner's quote, section by section. The planner's
/// BuildQuote decides whether to rebuild, empties the list (keeping the
/// customer), runs Build, then sorts the lines and describes the quote.
class TQuoteBuilder {
public:
    explicit TQuoteBuilder(TVynPlannerController2& planner) : planner_(planner) {}

    /// Works out the application and feed port of the chosen antenna or feed,
    /// then adds the antenna, feeds, motorization, mount, heating, standard
    /// options and spares, interfacility link and dehydrator, in that order.
    void Build();

private:
    void addAntenna();
    void addFeeds();
    void addMotorization();
    void addMount();
    void addHeating();
    void addStandardParts(TPartList& parts, const std::string& group, bool catchFailures,
                          std::vector<std::string>& unknown);
    void addInterfacilityLink();
    void addDehydrator();

    TVynPlannerController2& planner_;
};

}  // namespace vyn
