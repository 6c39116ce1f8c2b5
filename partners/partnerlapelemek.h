#pragma once
// The controls of the register's pages beyond the plain fields: the data
// sheet's rating, country, company and parent-company controls, the company
// data, the responsible users, machines, commission, labels, stamp orders,
// notifications and product-fee declarations, the commerce page's margin,
// delivery, colour, label-template and job-bag text controls, the billing
// page's debt refresh and exposure, and the buttons of the bottom bar
// (postings, the outside job system's menu, the network, the portal
// invitation, the web-shop products, the customer's files).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QMenu;
class QWidget;
class TDataSet;
class TDataSource;
class TPartnerForm;

namespace PartnerLapElemek {


// --- Data sheet ----------------------------------------------------------------
// The country button: the chosen country's code and name into the row.
bool OrszagValasztas(TDataSet* Partner);
// The company combo: another company's index into cegkod.
void CegValtozas(TDataSet* Partner, int Index);
// The rating button: the background statistics of the partner, then the
// ratings and the list reopened.
void Minosites(TPartnerForm* Form);
// The Dodez customer code search over the partner row (MezoVan: the field
// is bound to a column). True when a code was stored.
bool DodezKodKereses(TDataSet* Partner, bool MezoVan);

// --- Satellite pages -------------------------------------------------------------
// Responsible users "Új" (Uj) and "Módosítás": the row appended (the
// logged-on user) or edited, the one-row dialog; OK posts and reopens on
// the row, cancel cancels.
bool UgyintezoSzerkesztes(TDataSet* Ugyintezok, int PartnerKod, bool Uj);
// Commission "Új sor" and "Módosítás": the right appended or edited, then
// the commission dialog; OK posts, cancel cancels.
bool JutalekSzerkesztes(TDataSet* Jogok, int PartnerKod, int Ugyintezo, int ListaUser, bool Uj);
// "Törlés" of a satellite row after the delete question.
bool SorTorles(TDataSet* Sorok);
// "Készlet" of the stamp orders: the stock group's stock, or the error.
bool BelyegzoKeszlet(int KeszletPartner);
// "Értesítések": the event rules of the partner (job bag 0), modal.
void Ertesitesek(int PartnerKod);
// The declarations' "Anyagtípusok": the material codes ticked in a check
// list (Kodok: kod, nev); true when the row took the choice.
bool Anyagtipusok(TDataSet* Nyilatkozat, TDataSet* Kodok);

// --- Commerce --------------------------------------------------------------------
// "Saját fedezet:": the three margin fields follow the box.
void SajatFedezetAllapot(QCheckBox* LFED, const QList<QWidget*>& Mezok);
// The job-bag text tabs' columns, in tab order.
QStringList TaskaSzovegMezok();
QStringList TaskaSzovegFulek();
// The label template: picked (first button) or cleared (second), posted.
bool EtikettValasztas(TDataSet* Partner);
bool EtikettTorles(TDataSet* Partner);
// The default colour cleared (-1).
void SzinTorles(TDataSet* Partner);

// The JDF posting modes (code, name) the partner's "JDF feladási mód:"
// offers.
QList<QPair<int, QString>> JDFFeladasiModok();

// --- Billing ---------------------------------------------------------------------
// The outstanding debt recomputed; the list reopened on the partner when
// it changed. Failures shown.
bool TartozasFrissites(TPartnerForm* Form);

// --- Bottom bar ------------------------------------------------------------------
// "Feladás": the Navision synchronisation (when active; failures end the
// step silently) and on the 427 family the posting-folder file.
void Feladas(TDataSet* Partner, QWidget* Ablak, bool NavisionAktiv, bool Csalad427);
// "Partner feladása a NM felé": after the question, the posting, its log
// written in every case, the success message or the error shown. True on
// success.
bool NMPartnerFeladas(int PartnerKod);
// The menu of "NM funkciók".
QMenu* NMMenu(QWidget* Gomb, std::function<int()> Partner);
// "Meghívó": the recipient chosen among the contacts (starting at NevKod),
// asked, then registered and invited. True when the invitation went out.
bool Meghivo(int PartnerKod, int NevKod);
// The web registration of the invitation: the partner registered, then the
// invitation sent; each failure logged and shown. True when it was sent.
bool PortalMeghivo(int PartnerKod, const QString& Nev, const QString& Email);

// The controls built into the register window, once.
void Epites(TPartnerForm* Form);

}  // namespace PartnerLapElemek
