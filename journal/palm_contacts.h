#pragma once

#include "journal/contact_list.h"
#include "palm/address_sync.h"

// The communication plan's contacts as the address-book synchronisation
// reads and adds to them.
class PlanContactDirectory : public velm::palm::ContactDirectory {
 public:
  explicit PlanContactDirectory(CContactList& contacts) : contacts_(contacts) {}

  int Count() const override { return contacts_.GetCount(); }
  velm::palm::PalmContact Get(int index) const override;
  void Add(const velm::palm::PalmContact& contact) override;

 private:
  CContactList& contacts_;
};
