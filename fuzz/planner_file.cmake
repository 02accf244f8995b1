vyn_fuzz_target(planner_file SOURCE planner_file_fuzz.cpp fuzz_app.cpp DEPS vyn_container vyn_rules CORPUS planner_file)
