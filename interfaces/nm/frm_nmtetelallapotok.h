#pragma once
// "NM tételek állapota": what became of the postings of one partner, job bag
// or invoice in the transfer tables: the transfer rows, newest first, and a
// short text about the newest one.

#include "framework/tervixformdevexunit.h"
#include "ui_frm_nmtetelallapotok.h"

#include <QString>
#include <QStringList>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace NMTetelAllapotok {

// The kinds of item the form shows.
enum TTetelTipus { ttPartner = 0, ttTaska = 1, ttSzamla = 2 };

// The lines about a transfer row: its state, the processing flag and what
// it means, the error text and, for invoices, the outside side's ids.
QStringList AllapotSorok(TDataSet* Sor, int Tipus);

// Opens the form modally on the page of the kind for the item's code (for
// invoices with KonkretKod the invoice's internal code, else its number).
void NMTetelAllapotLekeres(int Tipus, const QString& TetelKod, bool KonkretKod);

}  // namespace NMTetelAllapotok

class Tfrm_NMTetelAllapotokLekerese : public TTervixDevExForm, public Ui::Tfrm_NMTetelAllapotokLekerese {
    Q_OBJECT
public:
    explicit Tfrm_NMTetelAllapotokLekerese(QObject* AOwner = nullptr);
    ~Tfrm_NMTetelAllapotokLekerese() override;

    int FTipus = 0;
    QString FTetelKod;
    bool FKonkretKod = false;

    TTervixQuery *q_partnerek, *q_partner, *q_taska;
    TClientDataSet* cd_szamla;
    TDataSource *ds_partnerek, *ds_partner, *ds_taska, *ds_szamla;
    TcxGridDBTableView *tv_partner, *tv_taska, *tv_szamla;

    // Shows only the page of FTipus and fills it from the opening values.
    void Prepare();
    void b_partner_frissitClick();
    void b_taska_frissitClick();
    void b_szamla_frissitesClick();
    void TervixPNGButton3Click();
};
