#include "journal/screens/communication_log_screen.h"

#include <QPainter>

#include "core/velm_doc.h"
#include "framework/by_when_dlg.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"
#include "journal/communication_lists.h"

namespace {

constexpr int kGap = 3;
// On paper the commitments start this far below the log's end.
constexpr int kPrintedGap = 249;
constexpr int kLogLines = 2;

// Columns side by side from the page's left edge, each a share of its width.
std::vector<WinRect> PrintedColumns(const WinRect& page, int top, int bottom, std::initializer_list<double> shares) {
  std::vector<WinRect> columns;
  int left = page.left;
  for (const double share : shares) {
    const int width = static_cast<int>(page.Width() * share);
    columns.push_back({left, top, left + width, bottom});
    left += width;
  }
  return columns;
}

// Where the log ends on paper: half way down, less the gap above the commitments.
int PrintedDivide(const WinRect& page) { return page.top + (page.Height() + kPrintedGap) / 2; }

}  // namespace

CCommunicationLogPane::CCommunicationLogPane(ScreenContext& context, QWidget* parent)
    : CModelPane(context, CommunicationLogRows::Columns(), PaneOptions{.selection = SelectionMode::Cell}, parent) {
  setObjectName(QStringLiteral("communicationLogPane"));
  SetPrintLayout([](CPrintContext& ctx) {
    WinRect page;
    ctx.GetPageRect(&page);
    return PrintedColumns(page, page.top, PrintedDivide(page), {0.1, 0.3, 0.2, 0.2, 0.2});
  });
}

void CCommunicationLogPane::SetView(int group, int screen, velm::Time) {
  if (group != group::kCommunication || screen != screen::kCommunicationLog) return;
  Bind(std::make_unique<CommunicationLogRows>(context().Document().GetContactList()));
  Renew();
}

int CCommunicationLogPane::GetItemHeight(int s, int, int i) {
  int tallest = GetLinesHeight(s, 0, kLogLines);
  const auto* rows = static_cast<const CommunicationLogRows*>(model());
  if (!rows || !rows->HasContact()) return tallest;
  // The time counts too: on paper its column is too narrow for two lines.
  for (const int text : {CommunicationLogRows::kTime, CommunicationLogRows::kItem, CommunicationLogRows::kOutcome,
                         CommunicationLogRows::kPurpose, CommunicationLogRows::kFollowUp}) {
    const int c = ColumnOf(text);
    const int height = CalcItemHeight(s, c, i, kLogLines);
    tallest = IsPrinting() ? std::min(tallest, height) : std::max(tallest, height);
  }
  return tallest;
}

CCommitmentsPane::CCommitmentsPane(ScreenContext& context, QWidget* parent)
    : CModelPane(context, ContactCommitments::Columns(), PaneOptions{.selection = SelectionMode::Cell}, parent) {
  setObjectName(QStringLiteral("commitmentsPane"));
  SetPrintLayout([](CPrintContext& ctx) {
    WinRect page;
    ctx.GetPageRect(&page);
    return PrintedColumns(page, PrintedDivide(page) - kPrintedGap, page.bottom, {0.4, 0.1, 0.4, 0.1});
  });
}

void CCommitmentsPane::SetView(int group, int screen, velm::Time) {
  if (group != group::kCommunication || screen != screen::kCommunicationLog) return;
  Bind(std::make_unique<ContactCommitments>(context().Document().plan(), ByWhenDialogs(), velm::ScreenUi()));
  Renew();
}

CCommunicationLogScreen::CCommunicationLogScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      log_(new CCommunicationLogPane(context, this)),
      commitments_(new CCommitmentsPane(context, this)) {
  log_->Create(QRect(), this);
  commitments_->Create(QRect(), this);
}

void CCommunicationLogScreen::SetView(int group, int screen, velm::Time date) {
  log_->SetView(group, screen, date);
  commitments_->SetView(group, screen, date);
}

void CCommunicationLogScreen::SetScreenFont(const QFont& font) {
  log_->SetFont(font);
  commitments_->SetFont(font);
}

std::vector<PrintSection> CCommunicationLogScreen::PrintedSections() {
  PrintSection section;
  section.marker = kPrintMarker;
  section.panes = {log_, commitments_};
  section.header = [this] {
    const CContact* contact = context_.Document().GetContactList().GetCurrent(false);
    const QString name = contact ? QString::fromStdString(contact->Text(ContactText::LastName) + ", " +
                                                          contact->Text(ContactText::FirstName))
                                 : QString();
    return std::pair{QStringLiteral("Communication Log"), name};
  };
  // Without a current contact its page holds only the footer.
  section.filled = [this] { return context_.Document().GetContactList().GetCurrent(false) != nullptr; };
  return {section};
}

void CCommunicationLogScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const int upper = (cy - kGap) / 2;
  log_->setGeometry(0, 0, cx, upper);
  commitments_->setGeometry(0, upper + kGap, cx, cy - upper - kGap);
}

void CCommunicationLogScreen::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), palette().button()); }
