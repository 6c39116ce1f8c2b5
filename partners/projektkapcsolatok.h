#pragma once
// The records a project's tabs list: the SQL of each data set (parameter
// :kod the project code; the detail sets take the current master row) and
// the computed columns of their totals.

#include <QString>
#include <QVariant>

namespace ProjektKapcsolatok {

// Job bags of the project with partner, manager, contact and the to-do
// states 8, 1 and 7 (-1 when none).
QString TaskakSQL();
// Details of the current job bag: :szam its key, :taskaszam its number.
QString VisszaigazolasokSQL();   // :szam
QString AlvallalkozasokSQL();    // :taskaszam
QString SzallitasokSQL();        // :taskaszam
// Details of the current subcontract (:alvrend).
QString AlvMegrendelesekSQL();
QString BeszallitasokSQL();
// Invoices and post-calculation items of the project's job bags.
QString BejovoSzamlakSQL();
QString KimenoSzamlakSQL();
QString UtokalkTetelekSQL();
QString UtokalkSzamlakSQL();
// Problems of the project's job bags; only the unsolved ones when CsakAktiv.
QString ProblemakSQL(bool CsakAktiv);
QString HibalapokSQL();
// Quotes with state, colour and open versions; versions of the current quote (:ajanlat).
QString AjanlatokSQL();
QString VerziokSQL();
// The offer letters and the requests for quotation of the current quote (:ajanlat).
QString LevelekSQL();
QString AjanlatkeresekSQL();
// The quote states for the quote-state menu.
QString AjanlatAllapotokSQL();
// Efforts as stored (editable), and the project log.
QString RaforditasokSQL();
QString NaploSQL();
// Attachments of the partner, the quotes, the job bags, their dies and
// the project itself, each with its title (:kod the project, :partner its partner).
QString OsszesFajlSQL();

// Incoming line total in HUF: rate x net unit price x quantity, rounded
// to whole forints, halves to even.
double BejovoTotal(double Arfolyam, double Netto, double Db);
// Outgoing line total: net unit price x quantity.
double KimenoTotal(double Netto, double Db);
// Paid percentage of an invoice; null unless net + VAT is above 0.
QVariant FizetettPerc(double Fizetett, double Netto, double Afa);
// Post-calculation invoice total: net x quantity made whole by the nudged rounding.
double UtokalkSzamlaOsszesen(double Netto, double Brutto);
// "TSK" "Táska", "AJ" "Ajánlat", "PRJ" "Project", "STN" "Szerszám", "PAR" "Partner".
QString FajlTipusNev(const QString& Tipus);

}  // namespace ProjektKapcsolatok
