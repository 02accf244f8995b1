vyn_fuzz_target(schedule_file SOURCE schedule_file_fuzz.cpp fuzz_app.cpp DEPS vyn_container CORPUS schedule_file)
