// The program's name, icon and version.
#pragma once

#include "app/template_dialog.h"

class CVersionDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CVersionDlg(QWidget* parent = nullptr);
};
