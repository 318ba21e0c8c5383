// What the mouse and the two buttons do while a puzzle is being solved.
#pragma once

#include "app/info_dialog.h"

class CSolveHelpDlg : public CInfoDialog {
    Q_OBJECT

public:
    explicit CSolveHelpDlg(QWidget* parent = nullptr);
};
