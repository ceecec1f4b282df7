#include "journal/screens/communication_screen.h"

#include "shell/screen_table.h"

CCommunicationScreen::CCommunicationScreen(ScreenContext& context, QWidget* parent)
    : CModuleWnd(group::kCommunication, ScreensOf(group::kCommunication), SectionPrintingOf(group::kCommunication),
                 context, parent) {}
