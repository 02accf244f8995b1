vyn_fuzz_target(quotation_file SOURCE quotation_file_fuzz.cpp fuzz_app.cpp DEPS vyn_container vyn_rules CORPUS quotation_file)
