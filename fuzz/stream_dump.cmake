vyn_fuzz_target(stream_dump SOURCE stream_dump_fuzz.cpp DEPS vyn_stream_dump CORPUS stream_dump)
