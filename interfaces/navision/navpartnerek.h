#pragma once
// What NAV must hold before it takes a job bag's data: the partner as a NAV
// customer (matched by Tervix_ID = partner code), the job bag as a NAV job
// (No = job-bag number) with its main job bag and its product category
// (Code = the category's article number). Also the customer's financial
// figures and whether NAV knows a job.

#include <QString>

class QWidget;

namespace NavPartnerek {

// Creates or updates the NAV customer of the partner; false at once (no
// window, no error line) when there is no such partner.
bool ifTervixNav_GetPartnerSync(int PartnerKod, QWidget* Owner, bool Silent);
// The warnings of a partner's empty fields, one "\r  ..." line each, in the
// fixed order; empty when every field is filled.
QString PartnerFigyelmeztetesek(int PartnerKod);
// Credit limit, balance and open orders; all 0 when NAV has no such
// customer. Never shows the window.
bool ifTervixNav_GetPartnerBalances(int PartnerKod, double& Hitelkeret, double& Egyenleg, double& Nyitott);
// Whether NAV knows the job; every error counts as "no".
bool ifJobExists(const QString& Taskaszam);
bool ifTervixNav_SendProductCategories(int KategKod, QWidget* Owner, bool Silent);
// The job bag with its partner, main job bag and category. A job bag is
// sent once per top-level call, also when main job bags point back to it.
bool ifTervixNav_SendJob(const QString& Taskaszam, QWidget* Owner, bool Nested, bool Silent);

}  // namespace NavPartnerek

namespace NavisionInit {

// Assigns the hooks of the partner form, the partner pages, the job bag and
// the sheet-paper pickers' item list,
// and the invoices' queued step "NAVISION".
void Initialization();

}  // namespace NavisionInit
