/*
 * Adds its controls in dialog units, then has the base class place them.
 */
#include "app/version_dlg.h"

#include "app/app_icon.h"

CVersionDlg::CVersionDlg(QWidget* parent)
    : CTemplateDialog(parent, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), 97, 61)
{
    AddStatic({7, 7, 53, 8}, QStringLiteral("簡易Korvelショー"));
    const QIcon icon = AppIcon();
    // Without an icon its place stays empty; the texts do not move.
    if (!icon.isNull())
        AddIcon({7, 23, 18, 21}, icon);
    AddStatic({32, 19, 30, 8}, QStringLiteral("Ver 1.0"));
    AddButton({58, 40, 32, 14}, QStringLiteral("OK"), QDialog::Accepted, true);
    FinishLayout();
}
