// The application: start-up and the two commands that belong to the program
// as a whole (the version dialog and the printer set-up). The puzzle itself
// lives in the global `board`, and the main window's view keeps its journal
// and its file.
#pragma once

#include <QApplication>
#include <QStringList>
#include <memory>

class CMainFrame;
class QPrinter;

class CKorvelApp : public QApplication {
    Q_OBJECT

public:
    CKorvelApp(int& argc, char** argv);
    ~CKorvelApp() override;

    // Creates the main window and shows it. `commandLine` is the program's
    // arguments, its own name first; a puzzle file named after it (`korvel
    // FILE.kvs`, as a file manager starts the program) is loaded as the load
    // command loads it, onto the empty start board, so a file that cannot be
    // read shows the read-error message.
    bool InitInstance(const QStringList& commandLine = {});

    CMainFrame* MainFrame() const { return mainFrame.get(); }

    // The printer that printing uses and the set-up configures, created when
    // first needed.
    static QPrinter& Printer();

public slots:
    void OnAppAbout();
    void OnFilePrintSetup();

private:
    void LoadQtTranslation();

    std::unique_ptr<CMainFrame> mainFrame;
    std::unique_ptr<QPrinter> printer;
};
