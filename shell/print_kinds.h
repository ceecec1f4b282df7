#pragma once

// What Print Screen and Print Section print for the shown screen.
int PrintScreenKind(int group, int screen);
int PrintSectionKind(int group);
bool CanPrintScreen(int group, int screen);
bool CanPrintSection(int group, int screen);

// The ZUVI print options dialog's mode for a ZUVI screen; 0 when it is not asked.
int ZuviPrintOptionsMode(int group, int screen);
