#pragma once

#include <QString>

namespace cli {

// The help text: how to call each command, its options, and every calculator with the controls
// that can be set.
QString usage();

} // namespace cli
