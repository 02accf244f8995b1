vyn_fuzz_target(availability SOURCE availability_fuzz.cpp fuzz_app.cpp DEPS vyn_container vyn_datasets CORPUS availability)
