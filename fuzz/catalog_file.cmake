vyn_fuzz_target(catalog_file SOURCE catalog_file_fuzz.cpp fuzz_app.cpp DEPS vyn_container CORPUS catalog_file)
