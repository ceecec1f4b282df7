#pragma once

#include <array>
#include <string>

class CContact;

// A contact as the Address/Phone pages print it: three columns of labelled
// texts (name, address and info; key, assistant and family; the phones and
// e-mail).
std::array<std::string, 3> ContactCardColumns(const CContact& contact);
