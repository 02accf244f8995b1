// framework_startup.h - the framework's start-up registrations in one call.
#pragma once

namespace vyn {

/// Registers the standard property editors, the framework's classes and the
/// INI handlers. Idempotent; every program and test that reads files calls it
/// before the first load.
void startFramework();

}  // namespace vyn
