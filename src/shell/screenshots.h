// screenshots.h - pictures of every window of the program, drawn offscreen, for
// checking their layout (vynplanner --screenshot DIR).
#pragma once

#include <QString>

namespace vyn {

struct TStartup;

/// Writes splash.png, main.png, about.png, about-credits.png, sales-contact.png,
/// sales-entity.png, message.png and feedback.png into `folder`. False when one failed.
bool writeScreenshots(const QString& folder, TStartup& start);

}  // namespace vyn
