#include "app/korvel_app.h"

int main(int argc, char** argv)
{
    CKorvelApp app(argc, argv);
    if (!app.InitInstance(app.arguments()))
        return 1;
    const int result = app.exec();
    app.ExitInstance();
    return result;
}
