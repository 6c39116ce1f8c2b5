#pragma once
// "NM számlák listája": the program's invoices and the outside side's
// invoice heads side by side, matched on (kind, invoice id), with the
// posting state of each row.

#include "framework/tervixformdevexunit.h"
#include "ui_frm_nmszamlaklistaja.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace NMSzamlakListaja {

// The conditions of one search; a QString or QDate left empty, a code 0 or
// below does not count.
struct TFeltetelek {
    QString Szamlaszam;   // "*" is a wildcard
    QString Taskaszam;
    int Partner = 0;
    QDate Tol, Ig;
    int User = 0;
    QList<int> Tipusok{3, 1, 2, 4};
    QList<int> Kiegyenlitesek{0, 1, 2};
    int Feladas = 0;   // 0 any, 1 not posted, 2 posted, 3 taken over, 4 invoiced outside
};

// The search as one statement with every value bound; its rows carry the
// state columns c_all, c_all_nev and c_all_szin (0xRRGGBB, 0: the button face).
QString KeresesSQL(const TFeltetelek& F);
void Kereses(TTervixQuery* Q, const TFeltetelek& F);

// The display formats of an invoice head's money and times, for
// kxdstools::SetFieldFormatsOnOpen.
QStringList Formatumok();

// The cards of both sides.
void NMSzamlaMegtekintesProc(int TetelKod);

void NMSzamlakListajaMegnyitas(const QString& Szamlaszam, int PartnerKod);

}  // namespace NMSzamlakListaja

class Tfrm_NMSzamlakListaja : public TTervixDevExForm, public Ui::Tfrm_NMSzamlakListaja {
    Q_OBJECT
public:
    explicit Tfrm_NMSzamlakListaja(QObject* AOwner = nullptr);
    ~Tfrm_NMSzamlakListaja() override;

    TTervixQuery *q_adat, *q_partnerek, *q_userek;
    TDataSource *ds_adat, *ds_partnerek, *ds_userek;
    TcxGridDBTableView* cxGrid1DBTableView1;

    NMSzamlakListaja::TFeltetelek Feltetelek() const;
    void b_eloreClick();
    void b_nm_stornoClick();
};
