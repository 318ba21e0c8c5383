#include "app/korvel_app.h"

#include <QLibraryInfo>
#include <QPrinter>
#include <QTranslator>

#include "app/app_icon.h"
#include "app/korvel_view.h"
#include "app/main_frame.h"
#include "app/printing.h"
#include "app/version_dlg.h"

CKorvelApp::CKorvelApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Also the caption of the program's message boxes and the profile's name.
    setApplicationName(QStringLiteral("korvel"));
    setOrganizationName(QStringLiteral("korvel"));
    setApplicationVersion(QStringLiteral("1.0"));
    setDesktopFileName(QStringLiteral("korvel"));
    setWindowIcon(AppIcon());
    LoadQtTranslation();
}

// The window goes before the printer it may still refer to.
CKorvelApp::~CKorvelApp()
{
    mainFrame.reset();
    printer.reset();
}

bool CKorvelApp::InitInstance(const QStringList& commandLine)
{
    mainFrame = std::make_unique<CMainFrame>();
    connect(mainFrame->AboutAction(), &QAction::triggered, this, &CKorvelApp::OnAppAbout);
    connect(mainFrame->PrintSetupAction(), &QAction::triggered, this, &CKorvelApp::OnFilePrintSetup);
    mainFrame->show();
    if (commandLine.size() > 1)
        mainFrame->View()->LoadPuzzle(commandLine.at(1));
    return true;
}

// Every text of ours is Japanese, so Qt's own texts (the buttons and labels
// of the file, print and page set-up dialogs) are Japanese too, whatever
// language the desktop runs in. Without the catalogue they stay English.
void CKorvelApp::LoadQtTranslation()
{
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

QPrinter& CKorvelApp::Printer()
{
    auto* app = static_cast<CKorvelApp*>(instance());
    if (!app->printer)
        app->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *app->printer;
}

void CKorvelApp::OnAppAbout()
{
    CVersionDlg dialog(mainFrame.get());
    dialog.exec();
}

void CKorvelApp::OnFilePrintSetup() { SetUpPrinter(Printer(), mainFrame.get()); }
