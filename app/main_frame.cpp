#include "app/main_frame.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

#include "app/korvel_view.h"

namespace {

const QString kTitle = QStringLiteral("Korvelショー - 解答ツール");

// No item moves to a platform menu of its own.
QAction* AddCommand(QWidget* menu, const QString& text, const QKeySequence& keys = {})
{
    auto* action = new QAction(text, menu);
    action->setShortcut(keys);
    action->setMenuRole(QAction::NoRole);
    menu->addAction(action);
    return action;
}

// The first local puzzle file among what is dragged, or nothing.
QString DroppedPuzzle(const QMimeData* data)
{
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".kvs"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), view(new CKorvelView(this))
{
    setCentralWidget(view);
    setAcceptDrops(true);
    CreateFileMenu();
    CreateEditMenu();
    // The size command acts from the menu bar itself.
    connect(AddCommand(menuBar(), QStringLiteral("ｻｲｽﾞ変更(&S)")), &QAction::triggered, view,
            &CKorvelView::OnSizeChange);
    CreateToolsMenu();
    CreateHelpMenu();
    connect(view, &CKorvelView::DocumentChanged, this, &CMainFrame::ShowDocument);
    connect(view, &CKorvelView::FileUsed, this, [this](const QString& path) { recent.Add(path); });
    ShowDocument();
}

// The keys of the file menu are Ctrl+O, Ctrl+S and Ctrl+P. Cut, copy, paste
// and pane switching have no meaning for the board, and the generic new
// document command is not offered: a new board is the size command's.
void CMainFrame::CreateFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    connect(AddCommand(file, QStringLiteral("ﾃﾞｰﾀを読み込む(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, view, &CKorvelView::OnLoadPuzzle);
    recentMenu = file->addMenu(QStringLiteral("最近使ったファイル"));
    connect(recentMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentMenu);
    connect(AddCommand(file, QStringLiteral("上書き保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, view, &CKorvelView::OnSave);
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
}

// Undo and redo take back and bring back any change of the board; they are
// greyed when there is nothing to take back or bring back.
void CMainFrame::CreateEditMenu()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    undoAction = AddCommand(edit, QStringLiteral("元に戻す(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction, &QAction::triggered, view, &CKorvelView::OnUndo);
    redoAction = AddCommand(edit, QStringLiteral("やり直し(&R)"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redoAction, &QAction::triggered, view, &CKorvelView::OnRedo);
}

// The tools answer the player's and the creator's questions. Their keys are
// function keys that nothing else takes: F6 and Shift+F6 are the old pane
// keys, which still do nothing, and Ctrl+N stays unused.
void CMainFrame::CreateToolsMenu()
{
    QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
    connect(AddCommand(tools, QStringLiteral("問題をチェック(&C)"), QKeySequence(Qt::Key_F7)),
            &QAction::triggered, view, &CKorvelView::OnCheckPuzzle);
    connect(AddCommand(tools, QStringLiteral("答え合わせ(&A)"), QKeySequence(Qt::Key_F8)),
            &QAction::triggered, view, &CKorvelView::OnCheckAnswer);
    connect(AddCommand(tools, QStringLiteral("ヒント(&H)"), QKeySequence(Qt::Key_F9)),
            &QAction::triggered, view, &CKorvelView::OnHint);
    connect(AddCommand(tools, QStringLiteral("唯一解にする点を探す")), &QAction::triggered, view,
            &CKorvelView::OnSuggestDot);
    tools->addSeparator();
    connect(AddCommand(tools, QStringLiteral("新しい問題(&N)..."), QKeySequence(Qt::Key_F2)),
            &QAction::triggered, view, &CKorvelView::OnNewPuzzle);
}

void CMainFrame::CreateHelpMenu()
{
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

void CMainFrame::FillRecentMenu()
{
    recentMenu->clear();
    int number = 0;
    for (const QString& path : recent.Files()) {
        // An & in a folder's name is no mnemonic.
        const QString text = QStringLiteral("&%1 %2").arg(++number).arg(
            QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
        connect(AddCommand(recentMenu, text), &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
}

// A file that is gone says so as any unreadable file does, and leaves the list.
void CMainFrame::OpenRecent(const QString& path)
{
    if (!QFileInfo::exists(path))
        recent.Remove(path);
    view->LoadPuzzle(path);
}

// With no file the title is the program's alone; with one, its name comes
// first, marked ("[*]") while the board holds changes not saved to it.
// Unsaved work without a file is still asked about, but has no mark.
void CMainFrame::ShowDocument()
{
    const BoardJournal& journal = view->Journal();
    const QString file = QString::fromStdString(journal.File());
    setWindowTitle(file.isEmpty() ? kTitle : QFileInfo(file).fileName() + QStringLiteral("[*] - ") + kTitle);
    setWindowModified(!file.isEmpty() && !journal.IsSaved());
    undoAction->setEnabled(journal.CanUndo());
    redoAction->setEnabled(journal.CanRedo());
    recentMenu->setEnabled(!recent.Files().isEmpty());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    view->StopTool();
    if (view->AskToSaveChanges())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedPuzzle(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = DroppedPuzzle(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Not inside the drop: the question about unsaved work would hold up the
    // program the file came from.
    QTimer::singleShot(0, view, [view = view, path] { view->LoadPuzzle(path); });
}
