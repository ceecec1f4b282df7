#pragma once

// Draws the journal's page buttons and banner and registers them by number.
void RegisterJournalPictures();

// The communication plan's page buttons and banner.
void RegisterCommunicationPictures();
