// The new-puzzle dialog: the board size, read and checked as the size dialog
// reads it, and the grade of the unique puzzle to make. It remembers what was
// last asked for, in the profile, for the next time.
#pragma once

#include "app/template_dialog.h"
#include "solver/analysis.h"

class QComboBox;
class QLineEdit;

class CNewPuzzleDlg : public CTemplateDialog {
    Q_OBJECT

public:
    // The boxes start at the size and grade last asked for; the first time,
    // at the given size (brought into the ranges offered) and 初級.
    CNewPuzzleDlg(int width, int height, QWidget* parent = nullptr);

    // Taken only when each box holds a size in its label's range; otherwise
    // the dialog says so, as the size dialog does, and stays open.
    void accept() override;

    // What the user confirmed; valid after the dialog was accepted.
    int Width() const { return width; }
    int Height() const { return height; }
    Difficulty Grade() const;

    // The boxes, for tests that fill them in.
    QLineEdit* WidthBox() const { return widthBox; }
    QLineEdit* HeightBox() const { return heightBox; }
    QComboBox* GradeBox() const { return gradeBox; }

private:
    int width;
    int height;
    QLineEdit* widthBox;
    QLineEdit* heightBox;
    QComboBox* gradeBox;
};
