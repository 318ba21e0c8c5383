// The board size dialog. OK is taken only when each box holds a whole
// number in its label's range; otherwise the dialog says so, puts the focus
// on that box and stays open.
#pragma once

#include "app/template_dialog.h"

class QLineEdit;

class CSizeDlg : public CTemplateDialog {
    Q_OBJECT

public:
    // The boxes start at the given size.
    CSizeDlg(int width, int height, QWidget* parent = nullptr);

    void accept() override;

    // The size the user confirmed; valid after the dialog was accepted.
    int m_width = 0;
    int m_height = 0;

    // The two boxes, for tests that type into them.
    QLineEdit* WidthBox() const { return widthBox; }
    QLineEdit* HeightBox() const { return heightBox; }

private:
    QLineEdit* widthBox;
    QLineEdit* heightBox;
};
