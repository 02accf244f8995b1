vyn_fuzz_target(stream_dump SOURCE stream_dump_fuzz.cpp DEPS vyn_persist CORPUS stream_dump)
