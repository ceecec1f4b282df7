#pragma once

// Draws the journal's page buttons and banner and registers them by number.
void RegisterJournalPictures();
