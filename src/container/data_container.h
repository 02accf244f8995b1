// data_container.h - TDataContainer: the components every window shares (the
// catalog tables, the product database, the quote datasets, the container's
// planner controller, the shared file dialogs) created in their fixed order,
// with the catalog loaded by its list controller. It needs no window: the
// command line and the tests create it on an application folder.
//
//   initFrameworkPaths(root);
//   TDataContainer container(nullptr, onListStart, onStatus);   // loads every list
//   if (container.LoadErrors().Count() > 0) ...                 // one line per failed list
//   container.Planner()->LoadFromFile("job.uvk");
#pragma once

#include <string>
#include <vector>

#include <framework/persist/list_controller.h>
#include <framework/persist/list_events.h>
#include <framework/properties/object.h>
#include <framework/properties/string_list.h>
#include <planner/planner_tables.h>

namespace vyn {

class TLOMNodeData;
class TQuoteDataset;
class TVynPlannerController2;
class TFileDialogSettings;
class TSalesContactInformation;

/// The application's title, shown in the main window and the error window.
inline constexpr const char* kApplicationTitle = "Vyn Planner";

class TDataContainer : public TComponent {
    VYN_CLASS(TDataContainer)
public:
    /// Creates every component with its settings, registers the container as
    /// "DataContainer" for qualified references, hands the two handlers to the
    /// list controller and loads the lists. Returns when each list has been
    /// loaded or has failed.
    TDataContainer(TComponent* owner, TListStartLoad onListStart = {}, TListStatus onStatus = {});
    ~TDataContainer() override;

    /// A component by name (ignoring case) when it is of class T; null otherwise.
    template <class T> T* component(std::string_view name) const { return as<T>(FindComponent(name)); }

    TYARVListController* ListController() const { return FListController; }
    /// One line per list that failed to load, with the list component as the line's object.
    const TStringList& LoadErrors() const { return FListController->LoadErrors(); }
    TVynPlannerController2* Planner() const { return FPlanner; }
    /// The catalog tables, the product database and the charges, looked up now
    /// (a table removed since is null).
    TPlannerTables Tables() const { return PlannerTablesOf(*this); }
    TLOMNodeData* LOMNodeData() const { return FLOMNodeData; }
    TQuoteDataset* QuoteDataset() const { return FQuoteDataset; }
    TQuoteDataset* ReportDataset() const { return FReportDataset; }
    TFileDialogSettings* SaveDialog() const { return FSaveDialog; }
    TFileDialogSettings* OpenDialog() const { return FOpenDialog; }
    /// The seller's company and salesperson, read at start and saved at exit when edited.
    TSalesContactInformation* SalesContactInformation() const { return FSalesContactInformation; }

private:
    TYARVListController* FListController = nullptr;
    TVynPlannerController2* FPlanner = nullptr;
    TLOMNodeData* FLOMNodeData = nullptr;
    TQuoteDataset* FQuoteDataset = nullptr;
    TQuoteDataset* FReportDataset = nullptr;
    TFileDialogSettings* FSaveDialog = nullptr;
    TFileDialogSettings* FOpenDialog = nullptr;
    TSalesContactInformation* FSalesContactInformation = nullptr;
};

/// The splash window's line for a list that starts loading:
/// Loading : "FileName"  File FileNo of Files.
std::string listStartText(const std::string& fileName, int fileNo, int files);
/// The splash meter's position: Number * 100 / Count, truncated.
int listStatusPercent(int number, int count);
/// The error window's heading with the application title filled in.
std::string loadErrorHeading();

}  // namespace vyn
