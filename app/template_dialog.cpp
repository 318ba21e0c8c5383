#include "app/template_dialog.h"

#include "app/dialog_frame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

// The dialogs were designed for a 9-point Japanese gothic face.
QFont TemplateFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")});
    font.setPointSize(9);
    return font;
}

// The average width of the Latin letters, rounded the way dialog templates
// have always measured it.
int AverageCharWidth(const QFontMetrics& metrics)
{
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (alphabet / 26 + 1) / 2;
}

}  // namespace

CTemplateDialog::CTemplateDialog(QWidget* parent, const QString& caption, int width, int height)
    : QDialog(parent, DialogFrameFlags() | Qt::MSWindowsFixedSizeDialogHint),
      dialogRect{0, 0, width, height}
{
    setWindowTitle(caption);
    setFont(TemplateFont());
}

QWidget* CTemplateDialog::Add(QWidget* control, TemplateRect rect, bool keepsText)
{
    controls.push_back({control, rect, keepsText});
    return control;
}

QLabel* CTemplateDialog::AddStatic(TemplateRect rect, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Add(label, rect, true);
    return label;
}

QLineEdit* CTemplateDialog::AddEdit(TemplateRect rect)
{
    auto* edit = new QLineEdit(this);
    Add(edit, rect, false);
    return edit;
}

QPushButton* CTemplateDialog::AddButton(TemplateRect rect, const QString& text,
                                        QDialog::DialogCode result, bool isDefault)
{
    auto* button = new QPushButton(text, this);
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    connect(button, &QPushButton::clicked, this,
            result == QDialog::Accepted ? &QDialog::accept : &QDialog::reject);
    Add(button, rect, false);
    return button;
}

QLabel* CTemplateDialog::AddIcon(TemplateRect rect, const QIcon& icon)
{
    auto* label = new QLabel(this);
    label->setPixmap(icon.pixmap(32, 32));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Add(label, rect, false);
    return label;
}

void CTemplateDialog::AddControl(QWidget* control, TemplateRect rect) { Add(control, rect, false); }

// Pixels per horizontal unit: from the font, or more where this font's text
// would not fit its rectangle, so that the whole template widens evenly and
// no text runs into the control beside it.
double CTemplateDialog::HorizontalScale() const
{
    double scale = AverageCharWidth(QFontMetrics(font())) / 4.0;
    for (const Placed& placed : controls) {
        if (placed.keepsText && placed.rect.width > 0) {
            scale = std::max(scale, double(placed.control->sizeHint().width()) / placed.rect.width);
        }
    }
    return scale;
}

// The window system draws the caption in its own font beside the window's
// icon and its buttons. This leaves room for the caption in the desktop's
// font, bold as caption bars mostly draw it, and for five boxes of the
// caption bar's height: the icon, the close box, the frame's padding and,
// since some window managers show them on every window whatever it asks
// for, a minimise and a maximise button.
int CTemplateDialog::CaptionBarWidth() const
{
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const QFontMetrics metrics(captionFont);
    const int box = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height());
    return metrics.horizontalAdvance(windowTitle()) + 5 * box;
}

void CTemplateDialog::FinishLayout()
{
    const double scaleX = HorizontalScale();
    const double scaleY = QFontMetrics(font()).height() / 8.0;
    const auto toPixels = [&](TemplateRect rect) {
        return QRect(int(rect.x * scaleX), int(rect.y * scaleY), int(rect.width * scaleX),
                     int(rect.height * scaleY));
    };
    // A caption wider than the template widens the dialog, so that it is not
    // cut short; the controls keep their places among themselves, centred.
    const QSize templateSize = toPixels(dialogRect).size();
    const int width = std::max(templateSize.width(), CaptionBarWidth());
    const int shift = (width - templateSize.width()) / 2;
    for (const Placed& placed : controls) {
        QRect pixels = toPixels(placed.rect).translated(shift, 0);
        // An icon keeps its picture's size whatever the units make of its box.
        if (auto* label = qobject_cast<QLabel*>(placed.control); label && !label->pixmap().isNull())
            pixels.setSize(pixels.size().expandedTo(label->pixmap().deviceIndependentSize().toSize()));
        placed.control->setGeometry(pixels);
    }
    setFixedSize(width, templateSize.height());
}
