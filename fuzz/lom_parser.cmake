vyn_fuzz_target(lom_parser SOURCE lom_parser_fuzz.cpp DEPS vyn_lom CORPUS lom)
