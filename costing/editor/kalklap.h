#pragma once
// The costing sheet of a calculation: a banded report over the engine's
// cost lines with the calculation's heading, the part headings, the totals
// and margins, the notes, the installation sections and the paper
// statistics; printed, previewed, written to PDF or to a spreadsheet. A
// kit prints its own sheet and one per active component in one run.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class TDataSet;
class TField;
class TTervixQuery;
class TQuickRep;
class TQRBand;
class TQRLabel;
class TQRMemo;
class TQRCompositeReport;
class TQRSubDetail;

namespace KalkLap {

// Page width inside the margins and the height of a text row, report pixels.
constexpr double Szel = 718;
constexpr double Sor = 17;

// A label on a band (report pixels); right-aligned when Jobbra.
TQRLabel* Felirat(TQRBand* Band, double X, double Y, double W, const QString& Szoveg, bool Felkover = false,
                  bool Jobbra = false);
// The calculation query with the engine's calculated fields, closed.
TTervixQuery* KalkMunkaQuery(QObject* Owner);
// The partner, contact, clerk and date of a calculation's quote or job bag.
struct TFejlec {
    QString Cimsor, Megrendelo, Belso, Kapcsolattarto, Kalkulalta, Kelt, Kiajanlott, Egyseg, Rendszam;
    QString Taskaszam, MegrendeloTel, Ugyintezo, UgyintezoTel;
    int Partner = -1;
    bool SajatMargo = false;
    // The quote or job bag is in simple mode (the flexo quantity exception).
    bool Egyszerumod = false;
    double Fed = 0, FedAnyag = 0, FedAlv = 0;
};
TFejlec MunkaFejlec(TDataSet* Munka);
// The report printed or previewed from a fresh run: a shared report keeps
// the pages of its last run (an export, a kit) and would print those.
void Nyomtatas(TQuickRep* Report);
void Megtekintes(TQuickRep* Report);
// A date field as the sheets print it; empty when null.
QString Datum(TField* Mezo);

}  // namespace KalkLap

class TRKalkLapForm : public QObject {
    Q_OBJECT
public:
    // Komponens: a kit component's sheet (title-only heading).
    explicit TRKalkLapForm(QObject* AOwner = nullptr, bool Komponens = false);
    ~TRKalkLapForm() override;

    int FMunkakod = 0;
    int Pkod = -1;
    TTervixQuery* Kalkmunka = nullptr;
    TTervixQuery* TagSQL = nullptr;
    TTervixQuery* AnyagSQL = nullptr;
    TTervixQuery* PelmosFixKg = nullptr;
    TQuickRep* Report = nullptr;
    TQRCompositeReport* KitLap = nullptr;

    // Reopens Kalkmunka on the calculation.
    void Megnyitas(int Munkakod);
    // The kit's sheet with its components' sheets.
    void KitKalkulacioslap(int Munkakod, bool Nyomtat, const QString& Fajlnev);
    // Parts whose heading could not be built in the last run, one line each.
    const QStringList& Hibak() const { return FHibak; }
    // The part line and material line of a part code of the cost lines.
    QString TagFejlec(int Tagkod, QString& Anyagsor);

private:
    void Beallitas();
    void Elokeszites();
    void Zaras();
    void FejlecSav();
    void KtgSavok();
    void OsszesitoSavok();
    void JegyzetSavok();
    void StatisztikaSavok();
    void Sav431();
    void Sav325();
    double Mf(const char* Nev) const;
    QString Md(const char* Nev) const;
    bool FKomponens = false;
    // Installation 325: the calculated price, the discount value and the
    // grammage column only for users with right code 2.
    bool FJog2 = true;
    KalkLap::TFejlec FFejlec;
    QStringList FHibak;
    QList<TRKalkLapForm*> FKomponensek;
};

namespace RKalkLap {

// Prints (Nyomtat), previews or, with a file name, writes the spreadsheet
// of the calculation's costing sheet; the installation-1 family prints its
// own sheet. Errors are shown through the framework's message.
void KalkulaciosLapNyomtatas(int Munkakod, bool Nyomtat, const QString& Fajlnev = QString());
// The shared sheet holder, created on first use.
TRKalkLapForm* GetKalkLapForm();
void KalkLapFelszabaditas();

}  // namespace RKalkLap
