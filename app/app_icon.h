// The program's icon, for the window, the version dialog and the desktop.
#pragma once

#include <QIcon>

// From the program's resources; null when they hold no icon.
QIcon AppIcon();
