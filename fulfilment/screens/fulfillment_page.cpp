/*
 * Describes how a More Fulfillment page prints: a single section made of its hidden print pane.
 * The pane is null until SetPrintPane is called, so that has to happen before the sections are
 * asked for.
 */
#include "fulfilment/screens/fulfillment_page.h"

#include "core/text_prefix.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"

namespace {
constexpr std::size_t kHeaderNameLength = 20;
}  // namespace

CFulfillmentPage::CFulfillmentPage(ScreenContext& context, int printMarker, QWidget* parent)
    : QWidget(parent), context_(context), printMarker_(printMarker) {}

std::vector<PrintSection> CFulfillmentPage::PrintedSections() {
  // The header is a callback that looks up the category's name when it runs, so it follows a later
  // choice. It refers to the context, not to this page, and the context must outlive it.
  PrintSection section{printMarker_, {print_}, [&context = context_] {
                         CVELMDoc& doc = context.Document();
                         const std::string name = doc.GetFulfillmentContext().GetSelection().CurrentName(&doc);
                         return std::pair{QStringLiteral("More Fulfillment "),
                                          QString::fromStdString(velm::FirstCharacters(name, kHeaderNameLength))};
                       }};
  section.footer = false;
  return {section};
}
