/*
 * Creates the application, opens its window, then runs the event loop.
 */
#include "app/korvel_app.h"

int main(int argc, char** argv)
{
    CKorvelApp app(argc, argv);
    if (!app.InitInstance(app.arguments()))
        return 1;
    return app.exec();
}
