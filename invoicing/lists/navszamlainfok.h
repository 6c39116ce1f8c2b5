#pragma once
// The overview of the active company's invoices by reporting state: one
// page per state over the issue dates of a period, each refreshed on its
// own, with the transaction log of the current invoice, its view, the
// transaction-id lookup, the spreadsheet export and the submission of an
// invoice that has no reporting attempt in process.

#include "framework/tervixformdevexunit.h"
#include "platform/grid/gridprint.h"
#include "ui_navszamlainfok.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace NAV_Onl_Szamla_Infok {

// The submission screen of an invoice number (true: a submission or record
// was made); unset, the submit button stays hidden.
extern std::function<bool(const QString& Szamlaszam, const QString& Verzio)> NAVSzamlaFeladasProc;

// Asks for a transaction id and shows the number of its invoice.
void SzamlaszamTranzakciobol();
void NAVOnlineSzamlaInfokMegjelenitese();

}  // namespace NAV_Onl_Szamla_Infok

struct TLapInfok {
    QString Nev;
    QWidget* Lap = nullptr;
    TTervixQuery* Query = nullptr;
    TDataSource* Source = nullptr;
    TcxGrid* Grid = nullptr;
    TcxGridDBTableView* View = nullptr;
    QString AlapSQL, KodMezo = QStringLiteral("kod"),
                     OrderBy = QStringLiteral("szamfo.kelt, szamfo.szamlaszam");
    QString Statusz;  // the status the page's query binds, when it has one
};

class Tfrm_NAV_Onl_Szamla_Infok : public TTervixDevExForm, public Ui::Tfrm_NAV_Onl_Szamla_Infok {
    Q_OBJECT
public:
    explicit Tfrm_NAV_Onl_Szamla_Infok(QObject* AOwner = nullptr);
    ~Tfrm_NAV_Onl_Szamla_Infok() override;

    std::vector<std::unique_ptr<TLapInfok>> FLapok;

    // The page "HIBÁS" in front and every page refreshed.
    void Megnyitas();
    void MindentFrissit();
    // False when the page's query failed (its box shown).
    bool LapFrissites(TLapInfok* Lap);
    TLapInfok* AktualisLap() const;
    // Every invoice of the page "nem feladandó" issued from 2021 on reported
    // with the reason of the bulk submission.
    void btnTomegesClick();
    // The bulk submission's day limit is checked against this date.
    QDate FMa;
    TLapInfok* LapNevvel(const QString& Nev) const;

    void btnHistoriaClick();
    void btnMegtekintesClick();
    void btnFeladasClick();
    void btnExportClick();
    // The current page's grid in the print preview, titled with the page
    // and the period.
    void btnNyomtatasClick();
    TGridPageSetup FNyomtatas;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LapHozzaadas(const QString& Felirat, const QString& Nev, const QString& SQL, const QString& Statusz = {},
                      const QString& OrderBy = {});
};
