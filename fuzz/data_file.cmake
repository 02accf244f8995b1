vyn_fuzz_target(data_file SOURCE data_file_fuzz.cpp DEPS vyn_persist vyn_ini CORPUS data_file)
