#include "journal/screens/a_to_z_screen.h"

#include <QPainter>

#include "framework/by_when_dlg.h"
#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "framework/screen_context.h"
#include "journal/a_to_z_lists.h"
#include "journal/contact_card.h"
#include "journal/screens/contact_form.h"

namespace {

constexpr int kListShareOf550 = 176;
constexpr int kGap = 3;
constexpr int kFormWidth = 371;
constexpr int kFormHeight = 231;
constexpr int kNotesTop = kFormHeight + kGap;
// How far a printed contact's texts stand inside its frame.
constexpr int kCardInset = 20;

void PrintCard(CPrintContext& ctx, const CContact& contact, const WinRect& band) {
  ctx.DrawFrame(band);
  const WinRect inner{band.left + kCardInset, band.top - kCardInset, band.right - kCardInset,
                      band.bottom + kCardInset};
  const int first = inner.left + inner.Width() / 3;
  const int second = inner.left + inner.Width() * 2 / 3;
  const WinRect columns[] = {{inner.left, inner.top, first, inner.bottom},
                             {first, inner.top, second, inner.bottom},
                             {second, inner.top, inner.right, inner.bottom}};
  const auto texts = ContactCardColumns(contact);
  QPainter& painter = *ctx.GetPainter();
  painter.save();
  painter.setFont(ctx.cellFont());
  painter.setPen(Qt::black);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    painter.drawText(columns[k].ToPainter(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs,
                     QString::fromStdString(texts[k]));
  }
  painter.restore();
}

}  // namespace

CContactListPane::CContactListPane(ScreenContext& context, QWidget* parent)
    : CModelPane(context, ContactRows::Columns(), PaneOptions{.selection = SelectionMode::Row}, parent) {
  setObjectName(QStringLiteral("contactListPane"));
}

ContactRows* CContactListPane::rows() const { return static_cast<ContactRows*>(model()); }

void CContactListPane::SetView(int group, int screen, velm::Time date) {
  if (group != group::kCommunication || screen != screen::kAToZ) return;
  context().ReadPalmUser();
  Bind(std::make_unique<ContactRows>(context().Document().plan(), ByWhenDialogs(), date, context().Palm(),
                                     velm::ScreenUi()));
  Renew();
}

void CContactListPane::SelectCurrent() {
  if (!model()) return;
  GetGrid()->SelectItem(0, 0, context().Document().GetContactList().GetCurrentIndex());
  RefreshAll();
}

int CContactListPane::OnItemCustomAction(int s, int c, int i) {
  if (!model()) return 0;
  const velm::GridCell cell = CellAt(s, c, i);
  Apply(rows()->Choose(cell), cell);
  return 0;
}

void CContactListPane::OnItemContextMenu(int s, int c, int i, const QRect& cell) {
  OnItemCustomAction(s, c, i);
  CModelPane::OnItemContextMenu(s, c, i, cell);
}

void CContactListPane::OnPageChanged() { emit contactChanged(); }

int CContactListPane::PreparePrinting(CPrintContext* ctx) {
  const int contacts = context().Document().GetContactList().GetCount();
  const int pages = (contacts + kContactsPerPage - 1) / kContactsPerPage;
  return std::min(pages, ctx->GetPageLimit());
}

// Four bands of equal height down the page, a contact in each.
void CContactListPane::PrintPage(CPrintContext* ctx) {
  if (!ctx->GetPainter()) return;
  const CContactList& contacts = context().Document().GetContactList();
  WinRect page;
  ctx->GetPageRect(&page);
  const int band = page.Height() / kContactsPerPage;
  const int first = (ctx->GetPageInSection() - 1) * kContactsPerPage;
  for (int k = 0; k < kContactsPerPage; ++k) {
    const CContact* contact = contacts.GetAt(first + k);
    if (!contact) break;
    const int top = page.top + k * band;
    PrintCard(*ctx, *contact, {page.left, top, page.right, top + band});
  }
}

CContactNotesPane::CContactNotesPane(ScreenContext& context, QWidget* parent)
    : CModelPane(context, ContactNotes::Columns(), PaneOptions{.selection = SelectionMode::Cell}, parent) {
  setObjectName(QStringLiteral("contactNotesPane"));
}

void CContactNotesPane::SetView(int group, int screen, velm::Time) {
  if (group != group::kCommunication || screen != screen::kAToZ) return;
  Bind(std::make_unique<ContactNotes>(context().Document().plan(), ByWhenDialogs()));
  Renew();
}

void CContactNotesPane::OnPageChanged() { emit contactChanged(); }

CAtoZScreen::CAtoZScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      doc_(context.Document()),
      list_(new CContactListPane(context, this)),
      form_(new CContactForm(context, this)),
      notes_(new CContactNotesPane(context, this)) {
  list_->Create(QRect(), this);
  notes_->Create(QRect(), this);
  connect(list_, &CContactListPane::contactChanged, this, [this] {
    RefreshList();
    RefreshContact();
  });
  connect(notes_, &CContactNotesPane::contactChanged, this, &CAtoZScreen::RefreshList);
  connect(form_, &CContactForm::contactChanged, this, [this](bool deleted) {
    RefreshList();
    if (deleted) RefreshContact();
  });
  doc_.AddRecordHolder(this);
}

CAtoZScreen::~CAtoZScreen() { doc_.RemoveRecordHolder(this); }

void CAtoZScreen::SetView(int group, int screen, velm::Time date) {
  list_->SetView(group, screen, date);
  notes_->SetView(group, screen, date);
  form_->SetView(group, screen);
  if (group != group::kCommunication || screen != screen::kAToZ) return;
  list_->SelectCurrent();
  form_->Refresh();
}

void CAtoZScreen::SetScreenFont(const QFont& font) {
  list_->SetFont(font);
  notes_->SetFont(font);
}

std::vector<PrintSection> CAtoZScreen::PrintedSections() {
  return {TitledSection(kPrintMarker, {list_}, QStringLiteral("Address/Phone"))};
}

void CAtoZScreen::PlanReplaced() { form_->Forget(); }

void CAtoZScreen::HandOverTypedText() { form_->CommitFocusedField(); }

void CAtoZScreen::RefreshList() { list_->SelectCurrent(); }

void CAtoZScreen::RefreshContact() {
  form_->Refresh();
  notes_->Renew();
}

void CAtoZScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const int list = static_cast<int>(kListShareOf550 * (static_cast<float>(cx) / 550.0f));
  list_->setGeometry(0, 0, list, cy);
  form_->setGeometry(list + kGap, 0, kFormWidth, kFormHeight);
  notes_->setGeometry(list + kGap, kNotesTop, cx - list - kGap, cy - kNotesTop);
}

void CAtoZScreen::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), palette().button()); }
