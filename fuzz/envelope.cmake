vyn_fuzz_target(envelope SOURCE envelope_fuzz.cpp fuzz_records.cpp DEPS vyn_persist vyn_ini CORPUS envelope)
