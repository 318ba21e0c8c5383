// A modal dialog laid out from a template: control rectangles in dialog
// units, which scale with the dialog's font. A horizontal unit is a quarter of
// the font's average character width and a vertical unit an eighth of its
// line height, so a template keeps its proportions whatever font the desktop
// supplies.
#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// A control's place in the template: (x, y, width, height) in dialog units.
struct TemplateRect {
    int x;
    int y;
    int width;
    int height;
};

class CTemplateDialog : public QDialog {
    Q_OBJECT

protected:
    // Width and height of the whole dialog, in dialog units.
    CTemplateDialog(QWidget* parent, const QString& caption, int width, int height);

    QLabel* AddStatic(TemplateRect rect, const QString& text);
    QLineEdit* AddEdit(TemplateRect rect);
    // An Accepted button is OK and a Rejected one cancels; the default
    // button answers Enter.
    QPushButton* AddButton(TemplateRect rect, const QString& text, QDialog::DialogCode result,
                           bool isDefault);
    QLabel* AddIcon(TemplateRect rect, const QIcon& icon);
    // Any other control, made by the dialog with the dialog as its parent.
    void AddControl(QWidget* control, TemplateRect rect);

    // Places every control and fixes the dialog's size. Call once, after the
    // last control was added.
    void FinishLayout();

private:
    struct Placed {
        QWidget* control;
        TemplateRect rect;
        bool keepsText;  // a text that must not be cut short
    };

    QWidget* Add(QWidget* control, TemplateRect rect, bool keepsText);
    double HorizontalScale() const;
    // The narrowest width at which the window system shows the whole caption.
    int CaptionBarWidth() const;

    TemplateRect dialogRect;
    std::vector<Placed> controls;
};
