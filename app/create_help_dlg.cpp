#include "app/create_help_dlg.h"

// The ideographic spaces before the colons line the colons up.
CCreateHelpDlg::CCreateHelpDlg(QWidget* parent)
    : CInfoDialog(parent, "操作説明(作成時)", {0, 0, 169, 77}, {130, 56, 32, 14},
                  {
                      {{7, 7, 104, 10}, "マウス左クリック：○をセットします"},
                      {{7, 20, 104, 9}, "マウス右クリック：●をセットします"},
                      {{57, 31, 105, 9}, "既に○●がある場合はクリアします"},
                      {{7, 45, 124, 9}, "「全クリア」\u3000\u3000：全ての黒マスをクリアします"},
                      {{7, 57, 120, 10}, "「解答モードへ」：解答モードへ移行します"},
                  })
{
}
