// planner_startup.cpp - the planner layer's registrations, in order.
#include <planner/planner_startup.h>

#include <datasets/datasets_startup.h>
#include <planner/planner_controller.h>
#include <planner/planner_editors.h>

namespace vyn {

void startPlanner() {
    static const bool done = [] {
        startDatasets();
        registerPlannerClasses();
        registerPlannerEditors();
        return true;
    }();
    (void)done;
}

}  // namespace vyn
