// A dialog that only tells something: lines of text and an OK button. OK,
// Esc and the close box all just close it.
#pragma once

#include <initializer_list>

#include "app/template_dialog.h"

struct InfoLine {
    TemplateRect rect;
    const char* text;  // UTF-8
};

class CInfoDialog : public CTemplateDialog {
    Q_OBJECT

protected:
    CInfoDialog(QWidget* parent, const char* caption, TemplateRect size, TemplateRect okButton,
                std::initializer_list<InfoLine> lines);
};
