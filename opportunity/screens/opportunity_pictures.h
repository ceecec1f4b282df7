#pragma once

// The Windows of Opportunity's tabs, banner titles and NEXT and BACK.
void RegisterOpportunityPictures();
