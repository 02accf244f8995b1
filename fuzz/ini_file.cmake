vyn_fuzz_target(ini_file SOURCE ini_file_fuzz.cpp fuzz_app.cpp DEPS vyn_container vyn_rules CORPUS ini_file)
