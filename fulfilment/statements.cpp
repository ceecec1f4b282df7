/*
 * Hands back a reference into the plan itself, so writing to the result changes the plan's own
 * text.
 */
#include "fulfilment/statements.h"

#include "core/plan.h"

std::string& StatementText(Plan& plan, Statement which) {
  switch (which) {
    case Statement::Identity: return plan.identity;
    case Statement::CodeOfConduct: return plan.codeOfConduct;
    case Statement::Vision: return plan.vision;
    case Statement::Purpose: return plan.purpose;
    case Statement::GoalsWhy: break;
  }
  return plan.goalsWhy;
}
