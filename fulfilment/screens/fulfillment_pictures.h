#pragma once

// The More Fulfillment tabs, banners and the master category chooser's
// face, drawn by code and registered under their resource numbers; once is
// enough, more is harmless.
void RegisterFulfillmentPictures();
