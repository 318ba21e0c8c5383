// The new-puzzle dialog: the board size, starting at the current one, and the
// grade of the unique puzzle to make.
#pragma once

#include "app/template_dialog.h"
#include "solver/analysis.h"

class QComboBox;
class QSpinBox;

class CNewPuzzleDlg : public CTemplateDialog {
    Q_OBJECT

public:
    // The boxes start at the given size, clamped to the ranges offered.
    CNewPuzzleDlg(int width, int height, QWidget* parent = nullptr);

    // What the boxes hold; read after the dialog was accepted.
    int Width() const;
    int Height() const;
    Difficulty Grade() const;

    // The boxes, for tests that fill them in.
    QSpinBox* WidthBox() const { return widthBox; }
    QSpinBox* HeightBox() const { return heightBox; }
    QComboBox* GradeBox() const { return gradeBox; }

private:
    QSpinBox* widthBox;
    QSpinBox* heightBox;
    QComboBox* gradeBox;
};
