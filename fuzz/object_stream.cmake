vyn_fuzz_target(object_stream SOURCE object_stream_fuzz.cpp fuzz_records.cpp DEPS vyn_persist vyn_ini CORPUS object_stream)
