// What the mouse and the two buttons do while a puzzle is being made.
#pragma once

#include "app/info_dialog.h"

class CCreateHelpDlg : public CInfoDialog {
    Q_OBJECT

public:
    explicit CCreateHelpDlg(QWidget* parent = nullptr);
};
