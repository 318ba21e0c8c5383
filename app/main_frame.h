// The main window: the menu bar and the board view, with no toolbar and no
// status bar. Its size is set by the view's painting, not here.
#pragma once

#include <QMainWindow>

class CKorvelView;
class QAction;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    CKorvelView* View() const { return view; }

    // The commands that belong to the application rather than to the view.
    QAction* AboutAction() const { return aboutAction; }
    QAction* PrintSetupAction() const { return printSetupAction; }

private:
    void CreateMenus();
    void CreateToolsMenu();

    CKorvelView* view;
    QAction* aboutAction = nullptr;
    QAction* printSetupAction = nullptr;
};
