// The rules of the puzzle, as the program states them.
#pragma once

#include "app/info_dialog.h"

class CRulesDlg : public CInfoDialog {
    Q_OBJECT

public:
    explicit CRulesDlg(QWidget* parent = nullptr);
};
