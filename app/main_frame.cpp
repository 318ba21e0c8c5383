#include "app/main_frame.h"

#include <QMenuBar>

#include "app/korvel_view.h"

namespace {

// Every command is always available: nothing greys or checks an item, and no
// item moves to a platform menu of its own.
QAction* AddCommand(QWidget* menu, const QString& text, const QKeySequence& keys = {})
{
    auto* action = new QAction(text, menu);
    action->setShortcut(keys);
    action->setMenuRole(QAction::NoRole);
    menu->addAction(action);
    return action;
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), view(new CKorvelView(this))
{
    setWindowTitle(QStringLiteral("Korvelショー - 解答ツール"));
    setCentralWidget(view);
    CreateMenus();
}

// The accelerators are Ctrl+O and Ctrl+P, and the function keys of the tools
// menu. Undo, cut, copy, paste and
// pane switching have no meaning for the board, and the generic new and save
// document commands are not offered: the puzzle is saved and loaded through
// the file commands alone.
void CMainFrame::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    connect(AddCommand(file, QStringLiteral("ﾃﾞｰﾀを読み込む(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, view, &CKorvelView::OnLoadPuzzle);
    connect(AddCommand(file, QStringLiteral("ﾃﾞｰﾀを保存する(&W)")), &QAction::triggered, view,
            &CKorvelView::OnSavePuzzle);
    file->addSeparator();
    connect(AddCommand(file, QStringLiteral("印刷(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, view, &CKorvelView::OnFilePrint);
    connect(AddCommand(file, QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ(&V)")), &QAction::triggered, view,
            &CKorvelView::OnFilePrintPreview);
    printSetupAction = AddCommand(file, QStringLiteral("ﾌﾟﾘﾝﾀの設定(&R)"));
    file->addSeparator();
    connect(AddCommand(file, QStringLiteral("終了(&X)")), &QAction::triggered, this,
            &QWidget::close);

    // The size command acts from the menu bar itself.
    connect(AddCommand(menuBar(), QStringLiteral("ｻｲｽﾞ変更(&S)")), &QAction::triggered, view,
            &CKorvelView::OnSizeChange);

    CreateToolsMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    connect(AddCommand(help, QStringLiteral("ﾙｰﾙ説明")), &QAction::triggered, view,
            &CKorvelView::OnHelpRules);
    help->addSeparator();
    connect(AddCommand(help, QStringLiteral("操作説明(作成時)")), &QAction::triggered, view,
            &CKorvelView::OnHelpCreate);
    connect(AddCommand(help, QStringLiteral("操作説明(解答時)")), &QAction::triggered, view,
            &CKorvelView::OnHelpSolve);
    help->addSeparator();
    aboutAction = AddCommand(help, QStringLiteral("ﾊﾞｰｼﾞｮﾝ(&V)"));
}

// The tools answer the player's and the creator's questions. Their keys are
// function keys that nothing else takes: F6 and Shift+F6 are the old pane
// keys, which still do nothing, and Ctrl+N and Ctrl+S stay unused.
void CMainFrame::CreateToolsMenu()
{
    QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
    connect(AddCommand(tools, QStringLiteral("問題をチェック(&C)"), QKeySequence(Qt::Key_F7)),
            &QAction::triggered, view, &CKorvelView::OnCheckPuzzle);
    connect(AddCommand(tools, QStringLiteral("答え合わせ(&A)"), QKeySequence(Qt::Key_F8)),
            &QAction::triggered, view, &CKorvelView::OnCheckAnswer);
    connect(AddCommand(tools, QStringLiteral("ヒント(&H)"), QKeySequence(Qt::Key_F9)),
            &QAction::triggered, view, &CKorvelView::OnHint);
    tools->addSeparator();
    connect(AddCommand(tools, QStringLiteral("新しい問題(&N)..."), QKeySequence(Qt::Key_F2)),
            &QAction::triggered, view, &CKorvelView::OnNewPuzzle);
}
