// The frame every dialog of the program gets: a caption and a close box,
// nothing else. No minimise, maximise or help button: a dialog is a short
// question over the main window, not a window of its own.
#pragma once

#include <QWidget>

// The window flags for that frame. The customise hint makes the window
// system honour this list instead of adding its defaults.
constexpr Qt::WindowFlags DialogFrameFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowCloseButtonHint;
}

// Gives a dialog made elsewhere (Qt's own file and print dialogs) that frame.
// Call before it is shown.
inline void UseDialogFrame(QWidget* dialog) { dialog->setWindowFlags(DialogFrameFlags()); }
