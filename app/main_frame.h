// The main window: the menu bar and the board view, with no toolbar and no
// status bar. Its size is set by the view, which fits it to the board. Its
// title names the file the board belongs to, marked while the board holds
// changes not saved; closing it, like anything else that would lose such
// changes, asks first. A puzzle file dropped on it is loaded.
#pragma once

#include <QMainWindow>

#include "app/recent_files.h"

class CKorvelView;
class QAction;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    CKorvelView* View() const { return view; }

    // The commands that belong to the application rather than to the view.
    QAction* AboutAction() const { return aboutAction; }
    QAction* PrintSetupAction() const { return printSetupAction; }

    const RecentFiles& Recent() const { return recent; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateToolsMenu();
    void CreateHelpMenu();
    void FillRecentMenu();
    void OpenRecent(const QString& path);
    void ShowDocument();

    CKorvelView* view;
    RecentFiles recent;
    QMenu* recentMenu = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* printSetupAction = nullptr;
};
